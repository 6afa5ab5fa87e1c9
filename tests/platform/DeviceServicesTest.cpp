/*
 * Exercises the photo picker, the share service and the quit dialog against simulated device
 * services. Each test steers the next device answer through the sandbox where it needs one, calls
 * the helper, settles so that the answer arrives, and then checks the journal together with the
 * events heard. The steering calls have to come before the action that they influence.
 */
#include "engine/app/Application.h"
#include "engine/render/Image.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/device/PhotoHelper.h"
#include "framework/platform/device/UMengShareHelper.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

using namespace qel;
using namespace test;
using namespace testing;

using DeviceServicesTest = SandboxTest;

TEST_F(DeviceServicesTest, APickedPhotoIsASmallJpegOfTheSizeAskedFor) {
    PhotoHelper& photos = PhotoHelper::getInstance();
    listenTo(photos, {kEventTypeSelectPhotoOK});
    // Settles first because the photo arrives after the call has returned. FF D8 is the marker
    // that opens a JPEG file, and decoding the file proves that the picture really has the size,
    // not just that it was requested.
    const auto expectPhotoOfSize = [&](int width, int height) {
        settle();
        const std::string bytes = CommonUtils::readFile(photos.getPhotoPath()).value();
        EXPECT_THAT(bytes, AllOf(StartsWith("\xFF\xD8"), SizeIs(Lt(30'000))));
        EXPECT_EQ(engine::Image::decode(bytes).value().getBounds(), (engine::PixelRect{0, 0, width, height}));
    };
    photos.init();
    EXPECT_TRUE(photos.isCameraAvailable());

    photos.takeFromLibrary();
    // No scale size has been set yet, so this is the default of 640 by 640.
    expectPhotoOfSize(640, 640);
    photos.setScaleSize(0, 200, 100);
    photos.takePhoto();
    expectPhotoOfSize(200, 100);
    // A cancelled picture still reaches the device, which gives the fourth journal line, but
    // announces nothing: three requests were made after init and two events are heard.
    sandbox::cancelNext("Photo");
    photos.takePhoto();
    settle();

    EXPECT_THAT(heard(), SizeIs(2));
    EXPECT_THAT(sandbox::callsOf("Photo"), ElementsAre("init()", "takeFromLibrary(640.0, 640.0)",
                                                       "takePhoto(200.0, 100.0)", "takePhoto(200.0, 100.0)"));
}

// The first share follows a failed init and leaves no journal line. The failure does not last: a
// second init with another key goes through, and both later shares are sent and announced.
TEST_F(DeviceServicesTest, TheShareServiceWorksOnlyAfterASuccessfulInit) {
    UMengShareHelper& service = UMengShareHelper::getInstance();
    listenTo(service, {kEventTypeShareSuccess});
    sandbox::failNext("UMengShare");
    service.init(0, "bad", {}, {}, {}, {});
    service.share("a", "b", "c", nullptr);

    const engine::Image image(4, 4);
    service.init(0, "key", {2, 1}, {{1, "one"}}, {}, {});
    service.share("a", "b", "c", nullptr);
    service.share("a", "b", "c", &image);
    settle();

    // An image crosses to the service as the path of a JPEG in the temporary directory; without an
    // image the path is empty.
    const std::string file = ClientUtils::getInternalTempDirectory() + "/snapshot.jpg";
    EXPECT_THAT(sandbox::callsOf("UMengShare"),
                ElementsAre(R"(init("bad", [], {}))", R"(init("key", [2, 1], {1: "one"}))",
                            R"(share("a", "b", "c", ""))", R"(share("a", "b", "c", ")" + file + "\")"));
    EXPECT_TRUE(CommonUtils::isFileExist(file));
    EXPECT_THAT(heard(), SizeIs(2));
}

TEST_F(DeviceServicesTest, TheAppEndsOnlyWhenThePlayerConfirmsAndTheGameHasSaved) {
    // The object is not passed to anything. Constructing it is enough for the engine to call it
    // back, as the count of saves shows.
    struct Game : engine::Application {
        int saves = 0;

        bool onLaunched() override { return true; }
        void onEnterBackground() override {
            // Checked while the game is saving: the request to quit may be made after this
            // callback, not before, or progress could be lost.
            EXPECT_FALSE(device().wantsToQuit());
            ++saves;
        }
        void onEnterForeground() override {}
    } game;
    AndroidUtils::initQuitDialogText("Leave?", "Sure?", "Quit", "Stay", true);

    // Chooses the button for the next dialog, so it must precede the call that shows one. "Stay"
    // has to leave the application running and the game unsaved.
    sandbox::pressNext("Stay");
    AndroidUtils::showQuitDialog();
    settle();
    EXPECT_THAT(sandbox::callsOf("Dialog"), ElementsAre(R"(ask("Leave?", "Sure?", ["Quit", "Stay"]))"));
    EXPECT_FALSE(device().wantsToQuit());

    sandbox::pressNext("Quit");
    AndroidUtils::showQuitDialog();
    settle();
    EXPECT_EQ(game.saves, 1);
    EXPECT_TRUE(device().wantsToQuit());
}

} // namespace
