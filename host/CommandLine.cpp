/*
 * Turns the program's arguments into one of three results: options to play, options to serve, or
 * an exit status. Playing is the top-level command and serving a subcommand, and each fills its
 * own structure while the parser runs. The small checkers reject bad values during parsing, so
 * that the parser reports them like any other usage error. The default data folder is worked out
 * separately, on request.
 */
#include "host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace host {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kLastPort = 65535;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// Accepts a number only if it fills the whole text and lies within the bounds, both included.
// "80a" fails because parsing ends before the "a"; empty text, a leading plus sign and a value too
// large for the type fail too.
template <typename Number>
std::optional<Number> numberIn(std::string_view text, Number low, Number high) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < low || number > high)
        return std::nullopt;
    return number;
}

engine::Size parseSize(std::string_view text) {
    const size_t cross = text.find('x');
    // Without an "x", `cross + 1` wraps round to 0, so "800" would be read as both width and
    // height; the test for `npos` below refuses it.
    const auto width = numberIn(text.substr(0, cross), kSmallestSide, kLargestSide);
    const auto height = numberIn(text.substr(cross + 1), kSmallestSide, kLargestSide);
    if (cross == std::string_view::npos || !width || !height)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    return {static_cast<float>(*width), static_cast<float>(*height)};
}

std::string checkGate(const std::string& text) {
    const size_t colon = text.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0 && text.find('/') == std::string::npos;
    // An empty string tells the parser that the value is valid; other text is the error message.
    return hasHost && numberIn(text.substr(colon + 1), 1, kLastPort) ? "" : "expected HOST:PORT";
}

void addSeed(CLI::App& app, std::optional<uint64_t>& seed) {
    // The lambda keeps a reference to `seed`, so the options must outlive the parsing.
    const auto parse = [&seed](const std::string& text) {
        seed = numberIn<uint64_t>(text, 0, UINT64_MAX);
        if (!seed)
            throw CLI::ValidationError("--seed", "expected a whole number");
    };
    app.add_option_function<std::string>("--seed", parse, "Makes the dice repeatable")->type_name("N");
}

void describe(CLI::App& app, PlayOptions& options) {
    app.add_option("--data", options.dataDir, "The device's storage and the embedded server's database")
        ->type_name("DIR");
    app.add_option("--gate", options.gate, "Plays on another server than the embedded one")
        ->type_name("HOST:PORT")
        ->check(checkGate);
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The screen, in pixels")
        ->type_name("WxH");
    addSeed(app, options.seed);
    app.add_flag("--headless", options.headless, "Opens no window; without a script, plays the tour");
    app.add_option("--script", options.script, "Plays by the commands in a file, or on standard input for -")
        ->type_name("FILE");
}

void describe(CLI::App& app, ServeOptions& options) {
    app.add_option("--port", options.port, "0 picks a free one")
        ->type_name("N")
        ->check(CLI::Range(0, kLastPort).description(""))
        ->capture_default_str();
    app.add_option("--listen", options.address, "The address to listen on")->type_name("ADDR")->capture_default_str();
    app.add_option("--data", options.dataDir, "The folder of the database")->type_name("DIR");
    addSeed(app, options.seed);
}

} // namespace

Command parseCommandLine(int count, const char* const* arguments) {
    PlayOptions play;
    ServeOptions serve;
    CLI::App app("Tumblevex, a game of five dice.", "play");
    describe(app, play);
    CLI::App* server = app.add_subcommand("server", "Runs the game server alone");
    describe(*server, serve);
    // Runs after the play options are declared, since it goes through those present: `--headless
    // server` is then a usage error rather than an ignored flag.
    for (CLI::Option* option : app.get_options())
        server->excludes(option);

    try {
        app.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the error. Help gives 0, and the library's various error codes
        // all become 2.
        return Exit{app.exit(error) == 0 ? 0 : kUsageStatus};
    }
    return server->parsed() ? Command(serve) : Command(play);
}

std::filesystem::path defaultDataDir(const std::string& name) {
    // A variable that is set but empty counts as unset. With only HOME=/home/me, the name
    // "tumblevex" gives /home/me/.local/share/tumblevex.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / name;
    throw std::runtime_error("there is no home folder to keep the data in; name a folder with --data");
}

} // namespace host
