#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Whether a slash path ends in those whole names.
[[nodiscard]] bool endsInNames(std::string_view path, std::string_view names);

/// What the running scene shows at one moment: its layouts, and its widgets and loose labels by path.
class Survey {
public:
    struct Entry {
        engine::RefPtr<engine::Node> node;
        /// The names from its layout's root down to it.
        std::string path;
        std::string text;
        bool enabled = false;
        /// How many layouts lie below it, its own included.
        size_t level = 0;
    };

    Survey();

    /// The first entry, in the topmost layout that has one, whose path ends in those names. "#2" at the end asks for
    /// the second.
    [[nodiscard]] const Entry* findWidget(std::string_view path) const;
    /// The root of the topmost layout whose file ends in those names.
    [[nodiscard]] const Entry* findLayout(std::string_view file) const;

    /// One line.
    [[nodiscard]] std::string toJson() const;

private:
    struct Layout {
        std::string file;
        size_t rootIndex = 0;
        /// A layout in a scroll view is one of its rows, and no level of its own.
        bool isRow = false;
    };

    struct Place {
        std::string path;
        size_t level = 0;
        bool scrolls = false;
    };

    void visit(engine::Node& node, Place place);

    std::vector<Layout> m_layouts;
    std::vector<Entry> m_entries;
    size_t m_topLevel = 0;
};

} // namespace host
