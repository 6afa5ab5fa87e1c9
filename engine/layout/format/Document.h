#pragma once

#include "engine/layout/format/Attribute.h"

#include <functional>
#include <optional>

namespace engine::layout {

/// A node as a layout file describes it, with its styles and components worked in.
struct Element {
    Location location;
    std::string name;
    /// Empty when the name has to tell it.
    std::string kind;
    /// Each key once, in the order in which they were last given.
    std::vector<Attribute> attributes;
    std::vector<Element> children;
};

/// A layout file with its imports, variables and loops resolved.
struct Document {
    Element root;
    /// A timeline's children are its tracks, named by a path; theirs are the key frames, named by a time.
    std::vector<Element> timelines;
};

/// Gives the text of a file, or nothing when there is no such file.
using TextReader = std::function<std::optional<std::string>(const std::string& file)>;

/// Reads a layout file and what it imports; throws a LayoutError at the first mistake.
[[nodiscard]] Document readDocument(const std::string& file, const TextReader& readText);

} // namespace engine::layout
