/*
 * Loads each packaged layout and expects the log to stay empty.
 */
#include "engine/layout/LayoutNode.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/LogCapture.h"

using PackagedLayoutsTest = test::DeviceTest;

TEST_F(PackagedLayoutsTest, EveryLayoutLoadsWithAllItsPictures) {
    const test::LogCapture log;
    int layouts = 0;
    for (const auto& [path, file] : qel::FileMap::getFileMap()) {
        if (path.ends_with(".csb"))
            layouts += engine::layout::LayoutNode::load(path) ? 1 : 0;
    }
    EXPECT_EQ(log.text(), "");
    // Without this, a file map that lists no layouts would pass as well.
    EXPECT_GT(layouts, 0);
}
