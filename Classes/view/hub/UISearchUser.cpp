/*
 * Lets the player pick a stake chip and type a name, then sends the invitation. A tap on a chip
 * only stores its stake; the search button resolves it, checks it against the player's gold and
 * sends the request. The start event then clears the panel away, shows the stake dialog and drops
 * the setup from the history. UIMatchBuddy builds on this class, so changes to the shared steps
 * reach it too.
 */
#include "Classes/view/hub/UISearchUser.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/view/base/Me.h"
#include "Classes/view/base/ShopOffer.h"
#include "Classes/view/base/TypedText.h"
#include "Classes/view/hub/UIMakeBet.h"
#include "framework/core/util/Random.h"

#include <algorithm>

namespace {

/// A chip on the bet panel.
struct Chip {
    // The widget's name within the bet panel; doInit looks each one up to attach its click.
    const char* name;
    int bet;
};

constexpr std::array<Chip, 12> kChips = {{{"ImageView_NoBet", 0},
                                          {"ImageView_Bet100", 100},
                                          {"ImageView_Bet200", 200},
                                          {"ImageView_Bet500", 500},
                                          {"ImageView_Bet1000", 1000},
                                          {"ImageView_Bet2000", 2000},
                                          {"ImageView_Bet5000", 5000},
                                          {"ImageView_Bet10000", 10000},
                                          {"ImageView_Bet20000", 20000},
                                          {"ImageView_Bet50000", 50000},
                                          {"ImageView_Bet100000", 100000},
                                          {"ImageView_AnyBet", UISearchUser::kAnyBet}}};
// Must stay in ascending order, because getRandomBet searches it with upper_bound.
constexpr std::array kRandomBets = {0, 10, 20, 50, 100, 200, 500, 1000};

constexpr float kGap = 10;
constexpr Vec2 kFlyAway{0, 600};
constexpr float kFlyAwaySeconds = 0.2f;

/// The panels hang from their tops.
float getTopUnder(const ui::Widget& panel) {
    // Gives the y for the next top edge: a panel at y 500 with height 120 gives 500 - 120 - 10 =
    // 370.
    return panel.getPosition().y - panel.getContentSize().height - kGap;
}

} // namespace

UISearchUser::UISearchUser(std::string presetName, PanelId panelID)
    : UIScreen("Cubehall/SearchUser.csb", panelID), m_presetName(std::move(presetName)) {}

void UISearchUser::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Top/ImageView_Title/Label_Text", "ImageView_BetPanel/Label_Title",
                              "ImageView_BetPanel/ImageView_NoBet/Label_Text",
                              "ImageView_BetPanel/ImageView_AnyBet/Label_Text", "ImageView_NamePanel/Label_Title",
                              "ImageView_NamePanel/TextField_BuddyName", "Button_Cancel", "Button_Search"});
}

void UISearchUser::onAdjustLayout() {
    ui::Widget& namePanel = get("ImageView_Back/ImageView_NamePanel");
    namePanel.setPositionY(getTopUnder(get("ImageView_Back/ImageView_BetPanel")));
    placeButtonsUnder(namePanel);
}

void UISearchUser::placeButtonsUnder(const ui::Widget& panel) {
    ui::Widget& cancel = get("ImageView_Back/Button_Cancel");
    // The button is placed by its middle, hence the half height. Search then takes the same y, to
    // keep the two in a row.
    cancel.setPositionY(getTopUnder(panel) - cancel.getContentSize().height / 2);
    get("ImageView_Back/Button_Search").setPositionY(cancel.getPosition().y);
}

bool UISearchUser::doInit() {
    DDX_EditBox(m_nameBox, "ImageView_Back/ImageView_NamePanel/TextField_BuddyName", "Cubehall/SearchUser/input.png");
    const ui::Widget& betPanel = get("ImageView_Back/ImageView_BetPanel");
    for (const Chip& chip : kChips)
        onClick(betPanel.get(chip.name), [this, chip](ui::Widget* sender) { onImgSelectBet(*sender, chip.bet); });
    // Both handlers are virtual, so these clicks reach the overrides of a derived panel.
    onClick("ImageView_Back/Button_Search", &UISearchUser::onBtnSearch);
    onClick("ImageView_Back/Button_Cancel", &UISearchUser::onBtnCancel);
    // The edit box has to be set up by DDX_EditBox before it can take the preset name.
    m_nameBox->setText(m_presetName);
    return true;
}

void UISearchUser::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    listen(kEventTypeStartNewGame, &UISearchUser::onEventStartGame);
}

void UISearchUser::onImgSelectBet(const ui::Widget& chip, int bet) {
    get("ImageView_Back/ImageView_BetPanel/ImageView_Selected").setPosition(chip.getPosition());
    m_selectedBet = bet;
}

int UISearchUser::getRandomBet() {
    // Counts the stakes that are no higher than the player's gold. With 150 gold these are 0, 10,
    // 20, 50 and 100, so the count is 5 and the highest index is 4.
    const auto affordable =
        static_cast<uint32_t>(std::ranges::upper_bound(kRandomBets, me().gold) - kRandomBets.begin());
    // Gold below zero affords not even the stake 0. The test also keeps the unsigned affordable -
    // 1 from wrapping round.
    return affordable == 0 ? 0 : kRandomBets[qel::Random::i32RandomUniform(affordable - 1)];
}

bool UISearchUser::checkCanPay(int bet) {
    if (me().gold >= bet)
        return true;
    // The offer is answered later, in onMsgBoxLackMoney. The caller gets false at once and must
    // drop its request, so the player has to search again after buying.
    offerShop(*this, ShopTab::Gold, localize("msgbox.lackmoney"),
              toCallback<MsgBoxResult>(&UISearchUser::onMsgBoxLackMoney));
    return false;
}

void UISearchUser::onMsgBoxLackMoney(MsgBoxResult result) {
    answerShopOffer(*this, ShopTab::Gold, result);
}

void UISearchUser::onBtnSearch(Ref*) {
    const std::string name = getTrimmedText(*m_nameBox);
    if (name.empty())
        return;
    // The invitation carries a definite stake, so kAnyBet is replaced before the check and the
    // request.
    const int bet = m_selectedBet == kAnyBet ? getRandomBet() : m_selectedBet;
    if (!checkCanPay(bet))
        return;
    MsgMan::getInstance().inviteOpponent(name, bet);
    startIndicator(localize("Matching..."));
}

void UISearchUser::onBtnCancel(Ref*) {
    goBack(Transition::MoveInFromLeft);
}

void UISearchUser::onEventStartGame(const StartGameEvent& event) {
    stopIndicator();
    const ui::Widget& back = get("ImageView_Back");
    // The parts of the panel rise and fade together, leaving the background behind the stake
    // dialog.
    for (const char* name : {"ImageView_BetPanel", "ImageView_NamePanel", "Button_Cancel", "Button_Search"})
        back.get(name).runAction(
            engine::spawn(engine::moveBy(kFlyAwaySeconds, kFlyAway), engine::fadeOut(kFlyAwaySeconds)));
    showDialog(UIMakeBet::create());
    // No Back leads to the setup of a match that has begun.
    popLastPanel();
    event.match->stakeShown = true;
    trackStart();
}

void UISearchUser::trackStart() const {
    // UIMatchBuddy presets an empty name and hides the field, so its matches arrive here without
    // one.
    const std::string name = getTrimmedText(*m_nameBox);
    // Friends are looked up first, so a friend's name typed by hand also counts as playing with
    // friends.
    if (me().friends.getFriendByName(name))
        Track::startGame(Track::GameKind::PlayWithFriends);
    else
        Track::startGame(name.empty() ? Track::GameKind::RandomMatch : Track::GameKind::SearchUser);
}
