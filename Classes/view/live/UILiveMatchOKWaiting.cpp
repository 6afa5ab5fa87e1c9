/*
 * Waits for an opponent and settles the match once one is known. Timers poll for a result, bring
 * up the cancel button and end the wait, while the frame update only draws the countdown. Random
 * and friend matches share all this and differ in the messages they send. Settling marks the stage
 * and stops the timers, and the handlers for a found opponent or a friend's answer check that
 * stage first, so late or repeated news changes nothing.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/live/UILiveMatchOK.h"
#include "framework/core/util/CommonUtils.h"

#include <algorithm>

namespace {

constexpr auto kResultPollTimer = "checkMatchResult";
constexpr auto kCancelTimer = "delayShowCancel";
constexpr auto kTimeoutTimer = "onMatchTimeout";
constexpr float kResultPollInterval = 3;
constexpr float kCancelDelay = 10;

} // namespace

void UILiveMatchOK::startWaiting() {
    m_waitTimeLeft = static_cast<float>(ConfigMan::getInstance().getGlobalConfig().liveWaitMaxTime);
    // Shows the full time at once, without waiting for the first frame.
    update(0);
    scheduleUpdate();
    schedule(kResultPollTimer, kResultPollInterval, [this] { checkMatchResult(); });
    scheduleOnce(kCancelTimer, kCancelDelay, [this] { delayShowCancel(); });
    // The timeout has a timer of its own; the countdown reaching zero triggers nothing.
    scheduleOnce(kTimeoutTimer, m_waitTimeLeft, [this] { onMatchTimeout(); });
}

void UILiveMatchOK::stopWaiting() {
    for (const char* timer : {kResultPollTimer, kCancelTimer, kTimeoutTimer})
        unschedule(timer);
}

void UILiveMatchOK::update(float seconds) {
    m_waitTimeLeft = std::max(0.0f, m_waitTimeLeft - seconds);
    // Fractions are cut off, so 9.8 seconds show as 9.
    m_countDown->get<ui::Text>("Label_Time").setString(std::to_string(static_cast<int>(m_waitTimeLeft)));
}

void UILiveMatchOK::checkMatchResult() {
    // No polling while something else, such as the timeout box, has the focus.
    if (!haveFocus())
        return;
    if (isRandom())
        MsgMan::getInstance().liveMatchMeProgress();
    else
        MsgMan::getInstance().liveMatchFriendProgress();
}

void UILiveMatchOK::onMatchTimeout() {
    showMsgBox(localize("livematch.timeout"), MsgBoxType::Ok, &UILiveMatchOK::onMsgBoxTimeout);
}

// The opponent may have come while the box was open.
void UILiveMatchOK::onMsgBoxTimeout() {
    if (!isWaiting())
        return;
    requestCancel();
    closeSoon();
}

void UILiveMatchOK::onBtnCancel() {
    if (!isWaiting())
        return;
    requestCancel();
    // The dialog stays until the server's cancel event closes it.
    startIndicator(localize("Loading..."));
}

void UILiveMatchOK::requestCancel() const {
    if (isRandom())
        MsgMan::getInstance().liveMatchMeCancel();
    else
        MsgMan::getInstance().liveMatchFriendCancel();
}

void UILiveMatchOK::onEventLiveMatchCancel() {
    stopIndicator();
    stopWaiting();
    close();
}

void UILiveMatchOK::onEventLiveMatchMeResult(const LiveMatchMeResultEvent& event) {
    if (event.matched)
        onEventLiveMatchMeOK(LiveMatchMeOKEvent(LivePairing(event)));
}

// A match can be announced twice, by push and by poll; only the first settles it.
void UILiveMatchOK::onEventLiveMatchMeOK(const LiveMatchMeOKEvent& event) {
    if (!isWaiting() || !isRandom())
        return;
    settle();
    m_pairing = event;
    m_table.showPlayers(m_pairing.opponent);
    showStakes();

    // The download can outlast the dialog.
    const auto onFetched = [self = RefPtr(this)] {
        if (self->isRunning())
            self->onRandomMatchOK();
    };
    // The same handler is given for both callbacks, so the reel is told to stop whichever is
    // called.
    PortraitHelper::getInstance().loadPortrait(m_pairing.opponent.portrait, onFetched, onFetched);
}

void UILiveMatchOK::onRandomMatchOK() {
    const std::string& url = m_pairing.opponent.portrait;
    const std::string file = PortraitHelper::getInstance().getLocalPath(url);
    // An opponent without a portrait, or one whose file is not on the device, gets the default
    // picture.
    const bool isCached = !url.empty() && qel::CommonUtils::isFileExist(file);
    m_reel->stopTo(isCached ? file : PortraitHelper::kDefaultPortrait);
}

void UILiveMatchOK::onEventLiveMatchFriendOK(const LiveMatchFriendReply& event) {
    // A pending answer only says that the friend has not decided, and the wait goes on.
    if (!isWaiting() || event.result == ChallengeAnswer::Pending)
        return;
    stopWaiting();
    switch (event.result) {
    case ChallengeAnswer::Accepted:
        // The match id is the one thing missing from a friend's pairing until now, and the request
        // for the match data needs it.
        m_pairing.liveMatchId = event.liveMatchId;
        settle();
        return startUIAnim();
    case ChallengeAnswer::Refused:
        // The stage is still Waiting, so closing the box withdraws the challenge and closes the
        // dialog.
        return showMsgBox(localize("livematch.opprefuse"), MsgBoxType::Ok, &UILiveMatchOK::onMsgBoxTimeout);
    case ChallengeAnswer::Busy:
        return showMsgBox(localize("livematch.oppingame"), MsgBoxType::Ok, &UILiveMatchOK::onMsgBoxTimeout);
    // The timers are stopped by now, so the button has to appear here or nothing would offer a way
    // out.
    default: return delayShowCancel();
    }
}

void UILiveMatchOK::settle() {
    // From here on isWaiting is false, which turns the cancel button and a timeout box still open
    // into no-ops.
    m_stage = Stage::Settled;
    stopWaiting();
    unscheduleUpdate();
}
