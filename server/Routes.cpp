/*
 * Finds the handler of each request in a table built at compile time, and the handler of each due
 * timer in a switch over its alarm. A request is decoded twice: first as a bare protocol, whose
 * type picks the route, then by that route as the full message. On routes that need a login, the
 * token is checked between the full decoding and the handler, so these handlers find the player in
 * call.userId. A request that does not decode ends in a thrown Refusal.
 */
#include "server/Routes.h"

#include "Classes/protocol/MessageTable.h"
#include "server/Hub.h"
#include "server/Startup.h"
#include "server/house/House.h"
#include "server/matches/LiveLobby.h"
#include "server/matches/LiveMatches.h"
#include "server/matches/TurnLobby.h"
#include "server/matches/TurnMatches.h"
#include "server/players/Accounts.h"
#include "server/players/Profile.h"
#include "server/players/Pushes.h"
#include "server/rewards/LuckCards.h"
#include "server/rewards/Rewards.h"
#include "server/rewards/Shop.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"
#include "server/social/Gifts.h"
#include "server/tournaments/Runs.h"
#include "server/tournaments/Standings.h"
#include "server/tournaments/Tournaments.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

// route() assumes LoggedIn, so a handler is open to strangers only where the table says Anyone.
enum class Access { LoggedIn, Anyone };

// The handler is held as a plain function pointer, not a std::function, so that the whole table
// can be a constant.
struct Route {
    int type;
    void (*serve)(Call&, const qel::JsonStream&);
};

// Turns a decoding failure that derives from std::exception into the one refusal for malformed
// requests. The request may then be half filled, but the throw keeps it from being used.
void read(const qel::JsonStream& stream, qel::Protocol& request) {
    try {
        request.decode(stream);
    } catch (const std::exception&) {
        throw Refusal{ServerError::InvalidProtocol};
    }
}

// Declared for its type alone and never called, so it needs no body: matching a handler against
// the parameter lets the compiler deduce Message. A handler of another shape, such as one that
// takes its request by value, fails to compile in route().
template <typename Message>
Message requestOf(void (*handler)(Call&, const Message&));

/// The route to a handler, from the type of request that it takes.
template <auto handler, Access access = Access::LoggedIn>
constexpr Route route() {
    using Message = decltype(requestOf(handler));
    // The lambda captures nothing, since handler and access are template arguments. That is what
    // lets it convert to the pointer in Route, and each handler gets a function of its own.
    return {Message::kType, [](Call& call, const qel::JsonStream& stream) {
                Message request;
                read(stream, request);
                // The token is known only after the decoding, and the handler relies on the user,
                // so this step must stay between the two. For Anyone, call.userId stays as the
                // caller of dispatch left it.
                if (access == Access::LoggedIn)
                    call.userId = accounts::authenticate(call, request.token);
                handler(call, request);
            }};
}

// The order of the entries has no effect, as each type occurs once; they are grouped for reading.
// A new handler cannot be reached by a request until it is listed here.
constexpr std::array kRoutes = {
    route<startup::listServers, Access::Anyone>(),
    route<startup::checkVersion, Access::Anyone>(),
    route<startup::describeServer, Access::Anyone>(),
    route<accounts::logIn, Access::Anyone>(),
    route<accounts::signUp, Access::Anyone>(),
    route<accounts::bindEmail>(),
    route<accounts::changePassword>(),
    route<pushes::registerDevice>(),

    route<profile::show>(),
    route<profile::showStats>(),
    route<profile::resetStats>(),
    route<profile::setName>(),
    route<profile::setPortrait>(),
    route<profile::setGender>(),
    route<profile::setAge>(),
    route<profile::adoptSocialProfile>(),

    route<hub::poll>(),
    route<hub::listEverything>(),
    route<hub::pollNotices>(),
    route<hub::refresh>(),

    route<turns::inviteByName>(),
    route<turns::inviteById>(),
    route<turns::inviteAnyone>(),
    route<turns::answerInvitation>(),
    route<turns::roll>(),
    route<turns::play>(),
    route<turns::giveUp>(),
    route<turns::showCards>(),
    route<turns::showEntry>(),

    route<live::search>(),
    route<live::pollSearch>(),
    route<live::cancelSearch>(),
    route<live::challenge>(),
    route<live::pollChallenge>(),
    route<live::cancelChallenge>(),
    route<live::answerChallenge>(),
    route<live::enter>(),
    route<live::roll>(),
    route<live::play>(),
    route<live::poll>(),
    route<live::giveUp>(),

    route<tournaments::show>(),
    route<runs::enter>(),
    route<runs::show>(),
    route<runs::roll>(),
    route<runs::play>(),
    route<standings::showToday>(),
    route<standings::showAllTime>(),
    route<standings::showHistory>(),

    route<friends::list>(),
    route<friends::invite>(),
    route<friends::listInvitations>(),
    route<friends::answerInvitation>(),
    route<chat::say>(),
    route<chat::poll>(),
    route<chat::showHistory>(),
    route<gifts::give>(),
    route<gifts::list>(),

    route<rewards::spin>(),
    route<rewards::claim>(),
    route<rewards::announce>(),
    route<luck::claim>(),
    route<luck::buyAnother>(),
    route<shop::verifyGooglePlay>(),
    route<shop::verifyAppStore>(),
    route<shop::listBought>(),
};
// dispatch takes the first route that matches, so a second one for the same type would never be
// reached. The build stops instead.
static_assert(namesEachTypeOnce(kRoutes), "a request has two routes");

} // namespace

// The same stream is read here for the type and again in serve for the whole message.
void dispatch(Call& call, const qel::JsonStream& request) {
    qel::Protocol header;
    read(request, header);
    const auto route = std::ranges::find(kRoutes, header.type, &Route::type);
    // An unknown type leaves route at the end of the table, where there is nothing to call, so
    // this check must come before serve.
    require(route != kRoutes.end(), ServerError::InvalidProtocol);
    route->serve(call, request);
}

void dispatch(World& world, const Timer& timer) {
    // There is no default, which lets a compiler warn when a new alarm has no case. What the
    // subject identifies depends on the alarm, and it is passed on unread.
    switch (timer.alarm) {
    case Alarm::MatchTurn: return turns::onTurnDue(world, timer.subject);
    case Alarm::LiveTurn: return live::onTurnDue(world, timer.subject);
    case Alarm::LiveRequest: return live::onRequestDue(world, timer.subject);
    case Alarm::TournamentEnd: return tournaments::onEnd(world, timer.subject);
    case Alarm::HouseAnswersInvitation: return friends::onHouseAnswers(world, timer.subject);
    case Alarm::HouseAnswersChat: return house::onChatLine(world, timer.subject);
    case Alarm::HouseReturnsGift: return gifts::onHouseReturns(world, timer.subject);
    }
}

} // namespace server
