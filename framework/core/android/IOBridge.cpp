#include "framework/core/android/IOBridge.h"

#include "engine/jni/Jni.h"

namespace {

constexpr char kIOClass[] = "qel/utils/IO";

} // namespace

std::string qel_android_getInternalFilesDir() {
    return jni::callStatic<std::string>(kIOClass, "getInternalFilesDir");
}

std::string qel_android_getInternalCacheDir() {
    return jni::callStatic<std::string>(kIOClass, "getInternalCacheDir");
}

bool qel_android_isExternalReadable() {
    return jni::callStatic<bool>(kIOClass, "isExternalReadable");
}

bool qel_android_isExternalWritable() {
    return jni::callStatic<bool>(kIOClass, "isExternalWritable");
}

std::string qel_android_getExternalFilesDir() {
    return jni::callStatic<std::string>(kIOClass, "getExternalFilesDir");
}

std::string qel_android_getExternalCacheDir() {
    return jni::callStatic<std::string>(kIOClass, "getExternalCacheDir");
}

std::string qel_android_getExternalStorageDir() {
    return jni::callStatic<std::string>(kIOClass, "getExternalStorageDir");
}

int64_t qel_android_getInternalTotalSpace() {
    return jni::callStatic<int64_t>(kIOClass, "getInternalTotalSpace");
}

int64_t qel_android_getInternalFreeSpace() {
    return jni::callStatic<int64_t>(kIOClass, "getInternalFreeSpace");
}

int64_t qel_android_getExternalTotalSpace() {
    return jni::callStatic<int64_t>(kIOClass, "getExternalTotalSpace");
}

int64_t qel_android_getExternalFreeSpace() {
    return jni::callStatic<int64_t>(kIOClass, "getExternalFreeSpace");
}

bool qel_android_rmdir(const std::string& path) {
    return jni::callStatic<bool>(kIOClass, "rmdir", path);
}

bool qel_android_getAssetStartOffsetSize(const std::string& path, int64_t& start, int64_t& size) {
    const auto startAndSize = jni::callStatic<std::vector<int64_t>>(kIOClass, "getAssetStartOffsetSize", path);
    if (startAndSize.size() != 2)
        return false;
    start = startAndSize.front();
    size = startAndSize.back();
    return true;
}
