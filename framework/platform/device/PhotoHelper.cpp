/*
 * Keeps the wanted picture size and path, and passes the size to the Android picker at each
 * request. Nothing is returned by a request; success comes back later through onSelectComplete.
 */
#include "framework/platform/device/PhotoHelper.h"

#include "framework/core/util/ClientUtils.h"
#include "framework/platform/device/android/AndroidPhotoHelper.h"

namespace qel {

PhotoHelper& PhotoHelper::getInstance() {
    static engine::Renewable<PhotoHelper> instance;
    return *instance;
}

PhotoHelper::PhotoHelper() : m_photoPath(ClientUtils::getInternalDocumentDirectory() + "/localportrait.jpg") {}

void PhotoHelper::init() {
    AndroidPhotoHelper::init();
}

// Only stores the values, so it must be called before the pick it is meant for.
void PhotoHelper::setScaleSize(int mode, float width, float height) {
    m_scaleMode = mode;
    m_scaleWidth = width;
    m_scaleHeight = height;
}

// The source size plays no part: by default a 1280 by 720 picture gives 640 by 640.
void PhotoHelper::getScaledSize(float /*sourceWidth*/, float /*sourceHeight*/, float& width, float& height) const {
    width = m_scaleWidth;
    height = m_scaleHeight;
}

bool PhotoHelper::isCameraAvailable() const {
    return AndroidPhotoHelper::isCameraAvailable();
}

void PhotoHelper::takePhoto() {
    AndroidPhotoHelper::takePhoto(m_scaleWidth, m_scaleHeight);
}

void PhotoHelper::takeFromLibrary() {
    AndroidPhotoHelper::takeFromLibrary(m_scaleWidth, m_scaleHeight);
}

} // namespace qel
