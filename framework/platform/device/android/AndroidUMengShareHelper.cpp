/*
 * Hands sharing to the Java service and returns its success to UMengShareHelper. A picture is
 * first saved as a JPEG, so that only a path has to cross to Java.
 */
#include "framework/platform/device/android/AndroidUMengShareHelper.h"

#include "engine/jni/Jni.h"
#include "engine/render/Image.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {
namespace {

constexpr char kShareClass[] = "qel/umengshare/UMengShare";

} // namespace

bool AndroidUMengShareHelper::init(const char* appKey, const std::vector<int>& platforms,
                                   const UMengShareHelper::TextByPlatform& platformKeys) {
    return jni::callStatic<bool>(kShareClass, "init", appKey, jni::List<int>{platforms}, platformKeys);
}

void AndroidUMengShareHelper::share(const std::string& title, const std::string& text, const std::string& link,
                                    const engine::Image* image) {
    // The name is fixed, so each shared picture replaces the one before.
    const std::string path = ClientUtils::getInternalTempDirectory() + "/snapshot.jpg";
    // Checked from left to right, so a null image is never saved. If a step fails, the share still
    // goes out, but without the file's path.
    const bool hasFile = image && CommonUtils::mkdir(path) && image->save(path, engine::Image::Format::Jpeg);
    jni::callStatic(kShareClass, "share", title, text, link, hasFile ? path : "");
}

} // namespace qel

// Bound by name to onShareSuccess of the Java class.
extern "C" JNIEXPORT void Java_qel_umengshare_UMengShare_onShareSuccess(JNIEnv*, jclass) {
    qel::UMengShareHelper::getInstance().onShareSuccess();
}
