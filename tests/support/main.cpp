#include "tests/support/FreshStart.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

/// Each test meets the process as a fresh launch does, as it does when it runs alone.
class FreshStarts : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { test::startFresh(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshStarts>().release());
    return RUN_ALL_TESTS();
}
