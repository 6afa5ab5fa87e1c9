#pragma once

#include <cstdint>
#include <string>

// The device's storage, through the Java class "qel/utils/IO".

std::string qel_android_getInternalFilesDir();
std::string qel_android_getInternalCacheDir();
bool qel_android_isExternalReadable();
bool qel_android_isExternalWritable();
std::string qel_android_getExternalFilesDir();
std::string qel_android_getExternalCacheDir();
std::string qel_android_getExternalStorageDir();
int64_t qel_android_getInternalTotalSpace();
int64_t qel_android_getInternalFreeSpace();
int64_t qel_android_getExternalTotalSpace();
int64_t qel_android_getExternalFreeSpace();
bool qel_android_rmdir(const std::string& path);
bool qel_android_getAssetStartOffsetSize(const std::string& path, int64_t& start, int64_t& size);
