/*
 * Turns layout text written in a test into nodes of a running scene: the text goes to a file in a
 * temporary folder, is loaded from there and is added to the scene. That folder is the only search
 * path, so a layout finds just the files the test wrote. show has to succeed before root or get is
 * called, because both go through m_layout.
 */
#pragma once

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutNode.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widgets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempDir.h"

namespace test {

/// A scene that shows layouts written by the test. "red.png" is a red picture of 40 by 20.
class LayoutTest : public SceneTest {
protected:
    LayoutTest() {
        engine::FileUtils::getInstance().setSearchPaths({m_files.path()});
        engine::TextureCache::getInstance().addImage(engine::Image(40, 20, engine::Color::rgb(0xFF0000)), "red.png");
    }

    void write(const std::string& name, std::string_view text) { m_files.write(name, text); }

    engine::RefPtr<engine::layout::LayoutNode> load(std::string_view text) {
        // Every load writes over the same file.
        write("test.csb", text);
        return engine::layout::LayoutNode::load("test.csb");
    }

    void show(std::string_view text) {
        m_layout = load(text);
        // The captured log becomes the exception's text, so the test's output tells why the load
        // failed.
        if (!m_layout)
            throw std::runtime_error(m_log.text());
        add(m_layout);
    }

    // The cast is unchecked, so the first top node of the layout has to be a widget.
    [[nodiscard]] engine::ui::Widget& root() const {
        return static_cast<engine::ui::Widget&>(*m_layout->getChildren().front());
    }

    template <typename T = engine::ui::Widget>
    [[nodiscard]] T& get(std::string_view path) const {
        if (T* widget = root().find<T>(path))
            return *widget;
        throw std::runtime_error(m_log.text());
    }

    static engine::Vec2 centerOf(const engine::Node& node) { return node.getWorldBounds().center(); }

    LogCapture m_log;
    TempDir m_files;
    engine::RefPtr<engine::layout::LayoutNode> m_layout;
};

} // namespace test
