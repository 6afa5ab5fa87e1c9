#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

namespace qel {

/// Raised when the picked picture lies at the photo path.
inline constexpr char kEventTypeSelectPhotoOK[] = "kEventTypeSelectPhotoOK";

/// Lets the player take or choose a picture. A pick that is cancelled raises nothing.
class PhotoHelper : public WEventDispatcher {
public:
    static PhotoHelper& getInstance();

    void init();

    /// The size in which pictures are delivered. Android has one way to scale, whatever the mode.
    void setScaleSize(int mode, float width, float height);
    void getScaledSize(float sourceWidth, float sourceHeight, float& width, float& height) const;
    /// Android picks a quality of its own.
    void setImageQuality(float quality) { m_imageQuality = quality; }
    [[nodiscard]] float getImageQuality() const { return m_imageQuality; }
    /// Where the game reads the picture. The Java part always writes to the initial path.
    void setPhotoPath(const std::string& path) { m_photoPath = path; }
    [[nodiscard]] const std::string& getPhotoPath() const { return m_photoPath; }

    [[nodiscard]] bool isCameraAvailable() const;
    [[nodiscard]] bool isPhotoLibraryAvailable() const { return true; }
    void takePhoto();
    void takeFromLibrary();

    void onSelectComplete() { dispatchEvent(kEventTypeSelectPhotoOK); }

private:
    friend engine::Renewable<PhotoHelper>;

    static constexpr float kDefaultSide = 640;

    PhotoHelper();

    std::string m_photoPath;
    int m_scaleMode = 0;
    float m_scaleWidth = kDefaultSide;
    float m_scaleHeight = kDefaultSide;
    float m_imageQuality = 0;
};

} // namespace qel
