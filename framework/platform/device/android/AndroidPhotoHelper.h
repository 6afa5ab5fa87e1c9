#pragma once

namespace qel {

/// The calls to the Java part's photo picker.
class AndroidPhotoHelper {
public:
    static void init();
    [[nodiscard]] static bool isCameraAvailable();
    static void takePhoto(float width, float height);
    static void takeFromLibrary(float width, float height);
};

} // namespace qel
