#pragma once

#include "host/Frames.h"
#include "host/script/Arguments.h"
#include "host/script/Survey.h"

#include <filesystem>

namespace host {

/// Plays the game by commands, with real touches and keys.
///
///     tap PATH              touches a widget, as Survey finds it, once it is at rest and in view
///     drag X1 Y1 X2 Y2      moves a finger, in design points
///     type TEXT             types into the focused edit box; "\n" is Enter and "\b" is Backspace
///     back                  the Back key
///     background, foreground
///     wait SECONDS          lets game time pass
///     await PATH or FILE    waits until that widget or layout shows and is at rest, and no transition runs
///     expect PATH TEXT      fails unless the widget shows that text; "\n" is a line break
///     dump                  the layouts and widgets that show, as JSON
///     shot FILE             writes the frame as a PNG
class ScriptDriver {
public:
    /// Screenshots with relative names go to `shotFolder`.
    explicit ScriptDriver(engine::MainLoop& loop, std::filesystem::path shotFolder = {})
        : m_loop(loop), m_frames(loop), m_shotFolder(std::move(shotFolder)) {}

    /// Gives the answer, "ok" or the dump, or throws a ScriptError.
    std::string execute(std::string_view line);

private:
    void tap(Arguments& arguments);
    void drag(Arguments& arguments);
    void type(Arguments& arguments);
    void back(Arguments& arguments);
    void background(Arguments& arguments);
    void foreground(Arguments& arguments);
    void wait(Arguments& arguments);
    void await(Arguments& arguments);
    void expect(Arguments& arguments);
    void shot(Arguments& arguments);

    void awaitRest(const engine::Node& node);
    void requireForeground() const;

    engine::MainLoop& m_loop;
    Frames m_frames;
    std::filesystem::path m_shotFolder;
};

} // namespace host
