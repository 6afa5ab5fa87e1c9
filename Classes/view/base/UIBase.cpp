/*
 * Builds a screen or dialog from its layout file and carries it through entering, leaving and
 * switching. init loads the layout, has it translated and lets the derived class bind its widgets;
 * entering dims a parent screen, and leaving undoes that and drops the event subscriptions. The
 * Back history and the table of looping sounds are static, so all screens share them. Dialogs,
 * message boxes and the busy indicator are added as child nodes.
 */
#include "Classes/view/base/UIBase.h"

#include "Classes/logic/model/Game.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/Toast.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/base/UIMessageBox.h"
#include "engine/app/Director.h"
#include "engine/layout/LayoutNode.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/device/RateHelper.h"

#include <algorithm>

namespace {

constexpr int kMatchAdLocation = 2;
constexpr int kDimActionTag = 1;
constexpr float kDimSeconds = 0.4f;
constexpr Color kDimColor{89, 89, 89};

// An empty result marks a value outside the list, which switchTo refuses. None yields an engaged 0
// instead, so it passes that test and switches with a duration of 0.
std::optional<float> durationOf(Transition transition) {
    constexpr float kMoveSeconds = 0.3f;
    constexpr float kFlipOrFadeSeconds = 0.4f;
    switch (transition) {
    case Transition::None: return 0;
    case Transition::MoveInFromLeft:
    case Transition::MoveInFromRight:
    case Transition::MoveInFromBottom:
    case Transition::MoveInFromTop:
    case Transition::SlideInFromLeft:
    case Transition::SlideInFromRight:
    case Transition::SlideInFromBottom:
    case Transition::SlideInFromTop: return kMoveSeconds;
    case Transition::FlipLeftOver:
    case Transition::FlipRightOver:
    case Transition::FadeThroughBlack:
    case Transition::FadeThroughWhite: return kFlipOrFadeSeconds;
    }
    return std::nullopt;
}

} // namespace

UIBase::UIBase(std::string layoutFile, PanelId panelID) : m_panelID(panelID), m_layoutFile(std::move(layoutFile)) {
    setTag(kScreenTag);
}

// Covers a screen that subscribed in doInit but never entered a scene, so that onExit did not run.
// After onExit the list is already empty.
UIBase::~UIBase() {
    stopListening();
}

bool UIBase::init() {
    const auto layout = engine::layout::LayoutNode::load(m_layoutFile);
    m_rootWidget = layout ? dynamic_cast<ui::Widget*>(layout->getChildren().front().get()) : nullptr;
    if (!m_rootWidget)
        return false;
    m_layout = layout;
    m_rootWidget->setContentSize(getWinSize());
    addChild(layout);

    // Translation comes before the layout pass, so widgets are arranged around the translated
    // text. The second pass at the end takes in what onAdjustLayout and doInit changed.
    localize();
    m_rootWidget->doLayout();
    onAdjustLayout();
    doInit();
    // A pointer to a virtual member still dispatches virtually, so a dialog's own onBtnClose is
    // the one called.
    if (ui::Widget* close = getControlByPath("ImageView_Back/Button_Close"))
        onClick(*close, &UIBase::onBtnClose);
    m_rootWidget->doLayout();
    return true;
}

void UIBase::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (UIBase* parent = getParentScreen())
        parent->doDark(true);
    if (m_isMatch) {
        Game::getInstance().returnedFromMatch = true;
        qel::AdLogicMan::getInstance().showAd(kMatchAdLocation, /*force=*/false, /*noDelay=*/true);
    }
    // onExit tests the same two flags to make the matching call, so they must keep their values
    // while the screen is shown.
    if (m_isMatch || m_isPlaying)
        qel::AdLogicMan::getInstance().onEnterPlaying();
}

void UIBase::onExit() {
    stopListening();
    // This dialog is still among the parent's children here, so a count of 1 means it is the last.
    // With two open, closing one finds 2 and the parent stays dark.
    if (UIBase* parent = getParentScreen(); parent && parent->getChildPanelCount() == 1)
        parent->doDark(false);
    Layer::onExit();
    if (m_isMatch || m_isPlaying)
        qel::AdLogicMan::getInstance().onExitPlaying();
    if (m_isMatch)
        qel::RateHelper::checkPrompt();
    stopAllLoopSounds();
}

void UIBase::stopListening() {
    for (const auto& [dispatcher, owner] : std::exchange(m_subscriptions, {}))
        dispatcher->removeAllForListener(owner);
}

Size UIBase::getWinSize() {
    return engine::Director::getInstance().getWinSize();
}

void UIBase::doDark(bool dark) {
    // A tint still running would go on recolouring the widget after it was set to white.
    m_rootWidget->stopActionsByTag(kDimActionTag);
    if (dark)
        m_rootWidget->runAction(engine::tagged(kDimActionTag, engine::tintTo(kDimSeconds, kDimColor)));
    else
        m_rootWidget->setColor(engine::kWhite);
}

void UIBase::onBtnClose(Ref*) {
    if (UIBase* parent = getParentScreen())
        parent->hideDialog(this);
}

void UIBase::showDialog(RefPtr<UIBase> dialog, bool onlyIfFocused) {
    // haveFocus also sees the busy indicator, so a dialog shown with onlyIfFocused is dropped
    // while one is up on this screen.
    if (!onlyIfFocused || haveFocus())
        addChild(dialog);
}

int UIBase::getChildPanelCount() const {
    return static_cast<int>(std::ranges::count_if(getChildren(), [](const Node* child) {
        return dynamic_cast<const UIBase*>(child) && !dynamic_cast<const UILoading*>(child);
    }));
}

void UIBase::openMsgBox(std::string text, MsgBoxType type, MsgBoxCallback callback) {
    addChild(UIMessageBox::create(std::move(text), type, std::move(callback)));
}

void UIBase::startIndicator(const std::string& text, float timeoutSeconds, std::function<void()> stopHandler) {
    // An indicator that is already up is reused where it stands: caption, time-out and handler are
    // replaced, and the earlier handler is not run.
    if (UILoading* indicator = UILoading::show(this)) {
        indicator->setLabel(text);
        indicator->setTimeout(timeoutSeconds);
        indicator->setStopHandler(std::move(stopHandler));
    }
}

void UIBase::stopIndicator() {
    if (UILoading::isShowing())
        UILoading::getCurrent()->stop();
}

void UIBase::showHints(const std::string& text) {
    showToast(*this, text);
}

void UIBase::switchTo(RefPtr<UIBase> next, Transition transition, History history) {
    const std::optional<float> seconds = durationOf(transition);
    if (m_isSwitching || !next || !seconds)
        return;
    auto scene = engine::Scene::create();
    scene->addChild(next);
    if (history == History::Push)
        m_FromStack->push_back(m_panelID == PanelId::None ? PanelId::Hub : m_panelID);
    engine::Director::getInstance().replaceScene(scene, transition, *seconds);
    m_isSwitching = true;
}

// Some screens are reached without a history, such as the friends from a chat whose match has just ended; their Back
// button still leads somewhere.
void UIBase::goBack(Transition transition) {
    // Checked here as well as in switchTo because getLastPanel pops: a second press would
    // otherwise lose an entry. With a history of Hub, then A, one Back opens A and leaves Hub.
    if (m_isSwitching)
        return;
    const PanelId last = getLastPanel();
    switchTo(createPanelByID(last == PanelId::None ? PanelId::Hub : last), transition);
}

PanelId UIBase::getLastPanel() {
    const PanelId last = m_FromStack->empty() ? PanelId::None : m_FromStack->back();
    popLastPanel();
    return last;
}

void UIBase::popLastPanel() {
    if (!m_FromStack->empty())
        m_FromStack->pop_back();
}

void UIBase::playSound(const std::string& file, bool loop) {
    if (loop && m_loopAudioMap->contains(file))
        return;
    const auto effect = engine::AudioEngine::getInstance().playEffect(file, loop);
    if (loop)
        (*m_loopAudioMap)[file] = effect;
}

void UIBase::stopLoopSound(const std::string& file) {
    // extract also forgets the entry, so playSound can start the same loop again. An unknown file
    // gives an empty handle, and nothing is stopped.
    if (const auto entry = m_loopAudioMap->extract(file))
        engine::AudioEngine::getInstance().stopEffect(entry.mapped());
}

void UIBase::stopAllLoopSounds() {
    for (const auto& [file, effect] : std::exchange(*m_loopAudioMap, {}))
        engine::AudioEngine::getInstance().stopEffect(effect);
}

void UIBase::popUp(Preset preset) {
    playActionByID(*this, preset);
    playSound("audio/pop_dlg.mp3");
}

void UIBase::playAction(std::string_view name, std::function<void()> done) {
    m_layout->playTimeline(name, std::move(done));
}

void UIBase::stopAction(std::string_view name) {
    m_layout->stopTimeline(name);
}
