/*
 * Turns a configuration folder and an asset tree into one resource set, then writes it as an app
 * package, an update set or both. Exceptions from reading, building or writing end in an error
 * line and a failing exit code.
 */
#include "tools/packer/Outputs.h"
#include "tools/packer/Sources.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int pack(int argc, char** argv) {
    std::string tree;
    std::string configuration;
    std::string package;
    std::string updateSet;

    CLI::App app("Scrambles the rendered assets and lists them in a file map, for the app or for a resource server.");
    app.add_option("tree", tree, "The rendered assets")->required()->check(CLI::ExistingDirectory);
    app.add_option("config", configuration, "The folder of channel.json and game.json")
        ->required()
        ->check(CLI::ExistingDirectory);
    // At least one output is required; both may be given.
    auto* outputs = app.add_option_group("Outputs")->require_option();
    outputs->add_option("--package", package, "The app package to write");
    outputs->add_option("--update-set", updateSet, "The resource server's folder, to which this version is added");
    // Returns from pack() on bad arguments or --help, before any source is read.
    CLI11_PARSE(app, argc, argv);

    packer::Tree sources = packer::readConfiguration(configuration);
    // merge() keeps entries already present, so a "channel.cfg" in the tree cannot replace the
    // generated one.
    sources.merge(packer::readTree(tree));
    const packer::ResourceSet resources(sources);
    if (!package.empty())
        packer::writePackage(resources, package);
    if (!updateSet.empty())
        packer::writeUpdateSet(resources, updateSet);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return pack(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
