/*
 * Shows a reel of pictures through two sprites in a clipping node, and lets a Reel decide which
 * picture stands where. spinTo knows its target from the start, while spinUp leaves it empty and
 * the reel cruises until stopTo supplies one. Updates are scheduled only during a spin. The
 * picture list may change while the reel turns, so its current length goes to the reel on each
 * frame.
 */
#include "Classes/view/base/SpinImage.h"

#include "engine/render/TextureCache.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kAcceleration = 15;
constexpr float kTopSpeed = 15;
constexpr float kCruiseDuration = 3;

} // namespace

SpinImage::SpinImage() {
    addInnerChild(m_clipper);
    m_clipper->addInnerChild(m_shown);
    m_clipper->addInnerChild(m_next);
}

SpinImage::~SpinImage() {
    removeAllImages();
}

void SpinImage::addImage(const std::string& file) {
    m_images.push_back({file, TextureCache::getInstance().addImage(file)});
}

void SpinImage::removeImage(int index) {
    if (index < 0 || index >= getImageCount())
        return;
    const auto picture = m_images.begin() + index;
    TextureCache::getInstance().removeTexture(picture->file);
    m_images.erase(picture);
    // An empty list also has to end a running spin and drop the target, which removeAllImages
    // does.
    if (m_images.empty())
        return removeAllImages();
    if (m_curImage >= getImageCount())
        m_curImage = 0;
    // An empty optional compares as less than any number, so a missing target stays missing.
    if (m_targetImage >= getImageCount())
        m_targetImage = getImageCount() - 1;
}

void SpinImage::removeAllImages() {
    for (const Picture& picture : std::exchange(m_images, {}))
        TextureCache::getInstance().removeTexture(picture.file);
    m_hiddenImage.reset();
    m_curImage = 0;
    m_targetImage.reset();
    stopSpin();
}

void SpinImage::setCurImage(int index) {
    m_curImage = index;
    showImage(index, 0);
}

bool SpinImage::spinTo(int index, bool hideTarget) {
    if (m_isSpinning || index < 0 || index >= getImageCount())
        return false;
    // A lone picture stays on the reel, since hiding it would leave nothing to show. With 5
    // pictures and target 2, the reel turns through the other 4, and m_targetImage keeps the index
    // in the full list.
    if (hideTarget && getImageCount() > 1) {
        const auto picture = m_images.begin() + index;
        m_hiddenImage = *picture;
        m_images.erase(picture);
    }
    startSpin(index);
    return true;
}

void SpinImage::spinUp() {
    if (!m_isSpinning && !m_images.empty())
        startSpin({});
}

void SpinImage::stopTo(const std::string& file) {
    // The count before the addition is the index that the new picture gets.
    m_targetImage = getImageCount();
    addImage(file);
}

void SpinImage::startSpin(std::optional<int> target) {
    m_targetImage = target;
    m_isSpinning = true;
    m_reel.start({.position = static_cast<float>(m_curImage),
                  .acceleration = kAcceleration,
                  .topSpeed = kTopSpeed,
                  .cruiseTime = kCruiseDuration});
    scheduleUpdate();
}

void SpinImage::stopSpin() {
    unscheduleUpdate();
    m_isSpinning = false;
}

void SpinImage::onEnter() {
    Widget::onEnter();
    showImage(m_curImage, 0);
}

void SpinImage::update(float seconds) {
    // The reel starts to brake at the end of an update. On the next frame the target goes back to
    // its old index before the reel moves, so the landing distance is worked out on the full list.
    if (m_reel.isBraking() && m_hiddenImage) {
        m_images.insert(m_images.begin() + std::min(m_targetImage.value_or(0), getImageCount()), *m_hiddenImage);
        m_hiddenImage.reset();
    }
    m_reel.update(seconds, getImageCount(), m_targetImage);
    showImage(m_reel.getSymbol(), m_reel.getFraction());
    if (!m_reel.isStopped())
        return;
    // The handler is called through a copy, so it may replace itself. The spin still counts as
    // running at this point, and a spinTo from the handler returns false.
    if (const auto handler = m_endHandler)
        handler();
    setCurImage(m_targetImage.value_or(0));
    stopSpin();
}

void SpinImage::showImage(int index, float fraction) {
    if (index < 0 || index >= getImageCount())
        return;
    const Size size = getContentSize();
    const auto place = [&](Sprite& sprite, int image, float rise) {
        sprite.setTexture(m_images[static_cast<size_t>(image)].texture);
        sprite.setContentSize(size);
        sprite.setPosition(size.center() + Vec2{0, rise * size.height});
    };
    // At fraction 0.25 and height 100 the picture sits 25 below the centre and the next one 75
    // above it; the clipper cuts off what lies outside.
    place(*m_shown, index, -fraction);
    place(*m_next, (index + 1) % getImageCount(), 1 - fraction);
}

void SpinImage::copySpecialProperties(const Widget& original) {
    const auto& other = static_cast<const SpinImage&>(original);
    m_images = other.m_images;
    m_curImage = other.m_curImage;
    m_targetImage = other.m_targetImage;
    m_endHandler = other.m_endHandler;
}

void SpinImage::onSizeChanged() {
    Widget::onSizeChanged();
    m_clipper->setContentSize(getContentSize());
    showImage(m_curImage, 0);
}
