/*
 * Carries the chat lines that two players write to each other and keeps track of which ones the
 * receiver has read. Every line is a `ChatLine` row that starts out unread; `deliver` turns rows
 * into reply items and is the one place here that clears the flag. `say` and `poll` both collect
 * the partner's waiting lines with `findUnread` and send them through `sendNew`, while
 * `showHistory` pages through the whole conversation by line id.
 */
#include "server/social/Chat.h"

#include "Classes/logic/rules/Codes.h"
#include "server/base/Text.h"
#include "server/base/Timers.h"
#include "server/house/House.h"
#include "server/matches/LiveMatches.h"
#include "server/matches/TurnMatches.h"
#include "server/social/Friends.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace server::chat {
namespace {

constexpr int kLinesPerPage = 10;
constexpr std::size_t kMaxLineLength = 500;

// Friendship is not required: having met in either kind of match is enough to chat.
bool knowEachOther(World& world, Id one, Id other) {
    return friends::areFriends(world, one, other) || haveMet<TurnMatch>(world, one, other) ||
           haveMet<LiveMatch>(world, one, other);
}

/// The lines as the caller gets them, who has thereby read them.
std::vector<GamblingChatItem> deliver(Call& call, std::vector<ChatLine> lines) {
    std::vector<GamblingChatItem> items;
    for (ChatLine& line : lines) {
        GamblingChatItem& item = items.emplace_back();
        item.recordId = line.id;
        item.senderId = line.senderId;
        item.content = line.text;
        item.createTime = line.writtenAt;
        // The caller's own lines keep their flag, which belongs to the other player.
        // `std::exchange` yields the old value, so a line that was read before is not saved again.
        if (line.receiverId == call.userId && std::exchange(line.unread, false))
            call.db.save(line);
    }
    return items;
}

// Ordered by id, so oldest first; `poll` relies on that when it cuts the list short.
std::vector<ChatLine> findUnread(Call& call, Id partnerId) {
    return call.db.all<ChatLine>("receiverId = ? AND senderId = ? AND unread ORDER BY id", call.userId, partnerId);
}

void sendNew(Call& call, Id partnerId, std::vector<ChatLine> lines) {
    S2CGamblingChat reply;
    reply.opponentId = partnerId;
    reply.gamblingChatItemList = deliver(call, std::move(lines));
    call.send(reply);
}

} // namespace

// The returned line is the saved one, so `say` can use its id for the timer.
ChatLine write(World& world, Id senderId, Id receiverId, const std::string& text) {
    ChatLine line{.senderId = senderId, .receiverId = receiverId, .text = text, .writtenAt = world.now};
    world.db.save(line);
    return line;
}

void sendMarks(Call& call) {
    S2CGamblingNewChatMark reply;
    // Grouping by sender leaves one row for each partner, however many lines that partner has
    // waiting.
    for (const ChatLine& line : call.db.all<ChatLine>("receiverId = ? AND unread GROUP BY senderId", call.userId))
        reply.opponentIdList.push_back(line.senderId);
    call.send(reply);
}

void say(Call& call, const C2SGamblingChat& request) {
    const User partner = users::withId(call, request.opponentId);
    require(isPlainLine(request.content, kMaxLineLength) && knowEachOther(call, call.userId, partner.id),
            ServerError::GamblingChatError);

    // The client shows lines as they arrive, so what the partner has said before must come first.
    std::vector<ChatLine> lines = findUnread(call, partner.id);
    // Nine waiting lines and the new one make a full page of 10. With ten or more waiting, the
    // reply holds the new line alone, and the others stay unread because `deliver` never gets
    // them.
    if (lines.size() >= kLinesPerPage)
        lines.clear();
    lines.push_back(write(call, call.userId, partner.id, request.content));
    // The timer takes its id from the last line, so it must be set before the list is moved into
    // `sendNew`.
    if (partner.house)
        setTimer(call, Alarm::HouseAnswersChat, lines.back().id, house::kAnswerTime);
    sendNew(call, partner.id, std::move(lines));
}

// Sends nothing when nothing waits. Lines beyond the page stay unread for the next polls: 23
// waiting lines arrive as 10, 10 and 3.
void poll(Call& call, const C2SGamblingChatProgress& request) {
    std::vector<ChatLine> lines = findUnread(call, request.opponentId);
    if (lines.size() > kLinesPerPage)
        lines.resize(kLinesPerPage);
    if (!lines.empty())
        sendNew(call, request.opponentId, std::move(lines));
}

void showHistory(Call& call, const C2SGamblingChatRecord& request) {
    const auto page = static_cast<ChatPage>(request.recordType);
    require(page == ChatPage::Older || page == ChatPage::Newest, ServerError::GamblingChatError);
    // An older page ends just before the line the client names. Without such an id, the largest
    // possible one serves as the bound, so the page starts from the latest line.
    const Id before =
        page == ChatPage::Older && request.recordId > 0 ? request.recordId : std::numeric_limits<Id>::max();
    auto lines = call.db.all<ChatLine>("((receiverId = ?1 AND senderId = ?2) OR (receiverId = ?2 AND senderId = ?1)) "
                                       "AND id < ?3 ORDER BY id DESC LIMIT ?4",
                                       call.userId, request.opponentId, before, kLinesPerPage);
    // The query has to run newest first for the limit to keep the latest lines. The newest page is
    // turned round to read oldest first; an older page goes out newest first.
    if (page == ChatPage::Newest) {
        std::ranges::reverse(lines);
        // Unread lines before this page are history now: a poll would put them after it.
        deliver(call, findUnread(call, request.opponentId));
    }

    S2CGamblingChatRecord reply;
    reply.opponentId = request.opponentId;
    reply.recordType = request.recordType;
    reply.gamblingChatItemList = deliver(call, std::move(lines));
    call.send(reply);
}

} // namespace server::chat
