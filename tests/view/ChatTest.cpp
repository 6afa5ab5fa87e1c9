/*
 * Drives the chat panel with real taps and reads back the rows of its list. Lines go straight into
 * the player's chat record, and the panel picks them up when it opens or when a ChatMsgUpdateEvent
 * is raised. What it asks of the server is read from the scripted server's log.
 */
#include "Classes/protocol/ChatMessages.h"
#include "Classes/view/social/UIChat.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr int64_t kPartner = 9;

class Chat : public ScreenTest {
protected:
    void openChat() {
        // The partner has to be set first, because create() is not told whose chat to show.
        logic().setChatOppId(kPartner);
        chat = open(UIChat::create());
    }

    /// Each line's text is its record id.
    static void store(int recordId, int64_t seconds, bool isNew = true) {
        // Only the record changes here, so a test whose panel is already open raises
        // ChatMsgUpdateEvent itself.
        player().chat.addChatMessage(kPartner, recordId, player().id, std::to_string(recordId),
                                     ScriptedServer::kTime + seconds, isNew);
    }

    /// From the top; "-" stands for a date.
    std::vector<std::string> rows() {
        std::vector<std::string> texts;
        for (const ui::Widget* row : widget("ListView_Main").getChildWidgets()) {
            const ui::Widget* label = row->findByPath("ImageView_Chat/Label_Text");
            texts.push_back(label ? label->getVisibleText() : "-");
        }
        return texts;
    }

    ui::Widget& widget(const std::string& path) { return chat->get("ImageView_Back/" + path); }
    void press(const std::string& path) {
        tap(widget(path));
        play(0.1f);
    }

    RefPtr<UIChat> chat;
};

TEST_F(Chat, TheServerIsAskedForEarlierLinesOnlyWhenAllStoredOnesShow) {
    for (int id = 1; id <= 45; ++id)
        store(id, id);
    openChat();
    server.forget();

    // Row 0 is the date, so the oldest line is row 1. The 45 lines show in steps of 20: 26 to 45,
    // then from 6, then from 1. Only the third press finds nothing stored, and its request carries
    // id 1.
    for (const char* oldest : {"26", "6", "1"}) {
        EXPECT_EQ(rows().at(1), oldest);
        EXPECT_EQ(server.countOf(C2SGamblingChatRecord::kType), 0);
        press("ImageView_Top/Button_LoadEarlier");
    }
    EXPECT_EQ(server.last(C2SGamblingChatRecord::kType)["recordId"].asInt(), 1);

    UIBase::stopIndicator();
    press("ImageView_Top/Button_Clear");
    press("ImageView_Top/Button_LoadEarlier");
    EXPECT_THAT(rows(), ElementsAre());
    // With no line left to count back from, the request carries -1.
    EXPECT_EQ(server.last(C2SGamblingChatRecord::kType)["recordId"].asInt(), -1);
}

TEST_F(Chat, LinesWithinFiveMinutesShareADateAndNoDateShowsTwice) {
    openChat();
    store(5, 0);
    store(6, 300);
    store(7, 301);
    EventMan::raise(ChatMsgUpdateEvent(true));
    // The five minutes run from the dated line: 6 comes 300 s after 5 and shares its date, while 7
    // comes 301 s after 5 and gets a new one, though only 1 s after 6.
    EXPECT_THAT(rows(), ElementsAre("-", "5", "6", "-", "7"));
    EXPECT_EQ(widget("ListView_Main/Template_MyChat/ImageView_Chat").getContentSize(), (Size{130, 70}));

    for (const int id : {4, 3}) {
        store(id, (id - 5) * 1000, false);
        EventMan::raise(ChatMsgUpdateEvent(false));
    }
    EXPECT_THAT(rows(), ElementsAre("-", "3", "-", "4", "-", "5", "6", "-", "7"));

    openChat();
    // Laid out in one go on opening, 7 gets no date, so the dates depend on how the lines arrived.
    EXPECT_THAT(rows(), ElementsAre("-", "3", "-", "4", "-", "5", "6", "7"));
}

TEST_F(Chat, ALineIsSentTrimmedAndABlankOneNotAtAll) {
    openChat();
    auto& input = chat->get<ui::TextField>("ImageView_Back/ImageView_InputBack/TextField_Input");
    // Each pair is the typed text and what remains in the field after the press: a blank line
    // stays, a sent one is cleared.
    for (const auto& [typed, left] : {std::pair("  ", "  "), std::pair(" hi ", "")}) {
        input.setText(typed);
        press("ImageView_InputBack/Button_Send");
        EXPECT_EQ(input.getText(), left);
    }
    EXPECT_EQ(server.countOf(C2SGamblingChat::kType), 1);
    EXPECT_EQ(server.last(C2SGamblingChat::kType)["content"].asString(), "hi");
}

} // namespace
} // namespace test
