/*
 * Opens the system's zlib and a library that does not exist, and checks that lookups fill typed
 * function pointers or report failure, first one by one and then through a struct that is loaded
 * once.
 */
#include "engine/base/SharedLibrary.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <zlib.h>

namespace {

using engine::SharedLibrary;

TEST(SharedLibrary, GivesTheFunctionsOfALibraryThatIsThereAndNothingOfOneThatIsNot) {
    const SharedLibrary zlib("libz.so.1");
    decltype(&zlibVersion) version = nullptr;
    ASSERT_TRUE(zlib.isOpen());
    ASSERT_TRUE(zlib.find(version, "zlibVersion"));
    EXPECT_STREQ(version(), ZLIB_VERSION);
    // Starts as a valid pointer, so the null below shows that a failed find clears it.
    auto nothing = version;
    EXPECT_FALSE(zlib.find(nothing, "noSuchFunction"));
    EXPECT_EQ(nothing, nullptr);

    const test::LogCapture log;
    const SharedLibrary missing("libnosuchlibrary.so.1");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.find(version, "zlibVersion"));
    EXPECT_THAT(log.text(), testing::HasSubstr("error:SharedLibrary, cannot open libnosuchlibrary.so.1"));
}

TEST(SharedLibrary, FillsTheFunctionsOfACallSiteOnceAndNoneWhereOneIsMissing) {
    struct Zlib {
        decltype(&zlibVersion) version = nullptr;
    };
    int finds = 0;
    const auto open = [&] {
        return engine::loadFunctions<Zlib>("libz.so.1", [&](const SharedLibrary& library, Zlib& zlib) {
            ++finds;
            return library.find(zlib.version, "zlibVersion");
        });
    };
    const Zlib* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->version(), ZLIB_VERSION);
    EXPECT_EQ(open(), first);
    EXPECT_EQ(finds, 1);

    // Struct and library name are the same as above, yet the earlier result is not handed out:
    // this lambda has a type of its own, and its failed lookup gives null.
    EXPECT_EQ(engine::loadFunctions<Zlib>("libz.so.1",
                                          [](const SharedLibrary& library, Zlib& zlib) {
                                              return library.find(zlib.version, "noSuchFunction");
                                          }),
              nullptr);
}

} // namespace
