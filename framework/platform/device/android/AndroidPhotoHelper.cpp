/*
 * Carries photo requests to the Java picker and brings its success back to PhotoHelper as an
 * event.
 */
#include "framework/platform/device/android/AndroidPhotoHelper.h"

#include "engine/jni/Jni.h"
#include "framework/platform/device/PhotoHelper.h"

namespace qel {
namespace {

constexpr char kPhotoClass[] = "qel/utils/Photo";

} // namespace

void AndroidPhotoHelper::init() {
    jni::callStatic(kPhotoClass, "init");
}

bool AndroidPhotoHelper::isCameraAvailable() {
    return jni::callStatic<bool>(kPhotoClass, "isCameraAvailable");
}

void AndroidPhotoHelper::takePhoto(float width, float height) {
    jni::callStatic(kPhotoClass, "takePhoto", width, height);
}

void AndroidPhotoHelper::takeFromLibrary(float width, float height) {
    jni::callStatic(kPhotoClass, "takeFromLibrary", width, height);
}

} // namespace qel

// JNI finds this function by its name, which spells the package, class and method. Renaming either
// side alone breaks the link.
extern "C" JNIEXPORT void Java_qel_utils_Photo_onTakePhotoSuccess(JNIEnv*, jclass) {
    qel::PhotoHelper::getInstance().onSelectComplete();
}
