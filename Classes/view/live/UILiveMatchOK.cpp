/*
 * Leads from a bet to the live board through a chain of animations and requests. For a random
 * opponent a reel of portraits spins, and its stop sets the panels moving; a friend's acceptance
 * sets them moving directly, and an accepted challenge goes straight to the face-off. All three
 * ways meet where the gold fills the pot. After that startGame either opens the board or keeps
 * asking for the match data until the start event arrives.
 */
#include "Classes/view/live/UILiveMatchOK.h"

#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/live/UILiveGameMatch.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kReelPictures = 6;
constexpr float kMove = StakeTable::kMoveSeconds;
constexpr float kMyWaitingX = 220;
constexpr float kOppWaitingX = 430;
constexpr float kMyExitX = -100;
constexpr float kOppExitX = 700;
constexpr float kFoundSpinSeconds = 1;
constexpr float kCloseDelay = 0.5f;

constexpr auto kEnterTimer = "periodEnterGame";
constexpr float kEnterInterval = 1;
constexpr int kMostEnterAttempts = 5;

TweenPtr slideTo(const Node& panel, float x) {
    // Only x changes; the panel keeps its height on the table.
    return moveTo(kMove, {x, panel.getPosition().y});
}

} // namespace

void UILiveMatchOK::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_CountDown/Label_Text", "ImageView_EntryFee/Label_Title", "Button_Cancel"});
}

bool UILiveMatchOK::doInit() {
    m_table.bind(getRootWidget());
    bindWidget(m_versus, "ImageView_Back/ImageView_VS");
    bindWidget(m_entryFee, "ImageView_Back/ImageView_EntryFee");
    bindWidget(m_countDown, "ImageView_Back/ImageView_CountDown");
    bindWidget(m_cancel, "ImageView_Back/Button_Cancel");
    onClick(*m_cancel, &UILiveMatchOK::onBtnCancel);

    ui::Widget& portrait = m_table.getPanel(Side::Opponent).get("ImageView_Portrait");
    // The reel takes the size and place of the opponent's portrait, and just one of the two is
    // visible.
    m_reel->setContentSize(portrait.getContentSize());
    m_reel->setPosition(portrait.getPosition());
    for (int picture = 1; picture <= kReelPictures; ++picture)
        m_reel->addImage(fmt::format("Cubehall/RealTime/spin_portrait/{}.png", picture));
    m_reel->setEndHandler([this] { onSpinImageStop(); });
    portrait.getParent()->addChild(m_reel);
    m_reel->setVisible(isRandom());
    portrait.setVisible(!isRandom());
    return true;
}

void UILiveMatchOK::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // While searching there is nobody to show yet, so a blank opponent fills the panel.
    m_table.showPlayers(m_mode == Mode::Searching ? Opponent{0, " ", ""} : m_pairing.opponent);
    showStakes();

    if (m_mode == Mode::Challenged) {
        // Nothing is left to wait for in this mode, so no waiting timers are started and the
        // versus sign and stakes appear in their final state.
        settle();
        m_versus->setPosition(get("ImageView_Back").getContentSize().center());
        m_countDown->setVisible(false);
        revealStakes();
        m_table.faceOff([this] { startGoldAnim(); });
    } else {
        m_table.slideIn(kMyWaitingX, kOppWaitingX);
        startWaiting();
    }
    if (isRandom())
        m_reel->spinUp();
    if (m_mode == Mode::Found) {
        // startWaiting has run for this mode too, and settling stops its timers again. The reel
        // then spins for a second before it is told where to stop.
        settle();
        scheduleOnce("onRandomMatchOK", kFoundSpinSeconds, [this] { onRandomMatchOK(); });
    }

    playSound("audio/pop_dlg.mp3");
    listen(kEventTypeLiveMatchMeResult, &UILiveMatchOK::onEventLiveMatchMeResult);
    listen(kEventTypeLiveMatchMeOK, &UILiveMatchOK::onEventLiveMatchMeOK);
    listen(kEventTypeLiveMatchFriendReply, &UILiveMatchOK::onEventLiveMatchFriendOK);
    listen(kEventTypeLiveMatchCancel, &UILiveMatchOK::onEventLiveMatchCancel);
    listen(kEventTypeLiveMatchStartGame, &UILiveMatchOK::onEventLiveMatchStartGame);
}

void UILiveMatchOK::showStakes() {
    m_table.showStake(m_pairing.bet);
    // The fee of both players together, doubled in 64 bits so that a large one cannot overflow.
    m_entryFee->get<ui::Text>("Label_Count").setString(std::to_string(2 * int64_t{m_pairing.entryFee}));
}

void UILiveMatchOK::revealStakes() {
    for (const Side side : {Side::Mine, Side::Opponent})
        m_table.getPanel(side).get("ImageView_Bet").setVisible(true);
    m_table.getPot().setVisible(true);
    m_entryFee->setVisible(true);
}

void UILiveMatchOK::startUIAnim() {
    revealStakes();
    m_versus->runAction(moveTo(kMove, get("ImageView_Back").getContentSize().center()));
    for (const Side side : {Side::Mine, Side::Opponent}) {
        Node& panel = m_table.getPanel(side);
        panel.runAction(slideTo(panel, side == Side::Mine ? StakeTable::kMyX : StakeTable::kOppX));
    }
    for (Node* coming : {&m_table.getPot(), m_entryFee}) {
        // revealStakes has just made these visible, so they must turn transparent before they can
        // fade in.
        coming->setOpacity(0);
        coming->runAction(fadeIn(kMove));
    }
    for (Node* going : {m_countDown, m_cancel})
        going->runAction(sequence(fadeOut(kMove), hide()));
    // The gold waits until the panels have arrived, which takes the same time.
    scheduleOnce("startGoldAnim", kMove, [this] { startGoldAnim(); });
}

void UILiveMatchOK::startGoldAnim() {
    m_table.fillPot(*m_entryFee, [this] { startGame(); });
}

void UILiveMatchOK::startGame() {
    // The pot can fill after the dialog has begun to close, and then no match is entered.
    if (m_stage == Stage::Closing)
        return;
    // The start event came before this dialog was opened, so there is no data to ask for.
    if (m_mode == Mode::Challenged)
        return openBoard();
    requestMatchData();
    schedule(kEnterTimer, kEnterInterval, [this] { periodEnterGame(); });
}

void UILiveMatchOK::requestMatchData() {
    MsgMan::getInstance().liveGamblingData(m_pairing.liveMatchId);
    startIndicator(localize("Entering..."));
    ++m_enterAttempts;
}

void UILiveMatchOK::periodEnterGame() {
    // While something else has the focus, a tick neither asks nor counts as an attempt.
    if (!haveFocus())
        return;
    // The request made by startGame is the first attempt and the timer adds four more, one a
    // second. The fifth tick finds the count at 5 and gives up.
    if (m_enterAttempts < kMostEnterAttempts)
        return requestMatchData();
    unschedule(kEnterTimer);
    showMsgBox(localize("livematch.enterfail"), MsgBoxType::Ok, &UILiveMatchOK::closeSoon);
}

void UILiveMatchOK::onEventLiveMatchStartGame() {
    stopIndicator();
    // Stopped before the board opens, so that no further request goes out for data already here.
    unschedule(kEnterTimer);
    openBoard();
}

void UILiveMatchOK::openBoard() {
    // The parent screen is what gets replaced, as this is only a dialog on top of it.
    if (UIBase* screen = getParentScreen())
        screen->switchTo(UILiveGameMatch::create(), Transition::MoveInFromRight);
}

void UILiveMatchOK::closeSoon() {
    // Set now and not just in close, so that a pot filling during the delay no longer starts the
    // game.
    m_stage = Stage::Closing;
    scheduleOnce("close", kCloseDelay, [this] { close(); });
}

void UILiveMatchOK::close() {
    m_stage = Stage::Closing;
    // A cancel event can call close while a delayed one is pending; without this the exit would
    // run twice.
    unschedule("close");
    for (const Side side : {Side::Mine, Side::Opponent}) {
        Node& panel = m_table.getPanel(side);
        panel.runAction(easeBackIn(slideTo(panel, side == Side::Mine ? kMyExitX : kOppExitX)));
    }
    getRootWidget().runAction(fadeOut(kMove));
    // Removal waits for the slide and the fade, which last equally long.
    runAction(sequence(delay(kMove), removeSelf()));
}
