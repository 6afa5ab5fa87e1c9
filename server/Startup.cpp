/*
 * Answers a loading client's questions about addresses, versions and settings from the call's
 * origin, the catalog and one small text file. An answer may take several messages: describeServer
 * sends the game's configuration, if needed, and the advertising settings ahead of its own reply.
 */
#include "server/Startup.h"

#include "server/rewards/Shop.h"

#include <fstream>

namespace server::startup {
namespace {

constexpr auto kNewestClientVersion = "1.0.0";
constexpr auto kLatestResourcesFile = "latest.txt";

void sendAdConfig(Call& call) {
    // The policy finds only the locations that came before it.
    for (const qel::AdLocationConfig& config : call.catalog.adLocations) {
        S2CAdLocationConfig location;
        location.config = config;
        call.send(location);
    }
    S2CAdLogicConfig policy;
    policy.config = call.catalog.adPolicy;
    call.send(policy);
}

} // namespace

void listServers(Call& call, const C2SGetServerList&) {
    S2CGetServerList reply;
    reply.logicServers = {call.origin};
    reply.resServers = {call.origin + "/resources"};
    reply.helpDocServer = call.origin + "/help";
    call.send(reply);
}

void checkVersion(Call& call, const C2SCheckVersion&) {
    S2CCheckVersion reply;
    reply.version = kNewestClientVersion;
    // Read anew for each request, so a changed file counts without a restart. Both values end at
    // white space and so cannot contain any. If the file is missing, both fields stay as they were
    // constructed.
    std::ifstream(call.catalog.resourceDir / kLatestResourcesFile) >> reply.resMetaFileDir >> reply.resMetaFileMD5;
    call.send(reply);
}

void describeServer(Call& call, const C2SGetServerInfo& request) {
    // Any difference counts, not just an older version, so a client with a newer configuration is
    // also sent this one.
    if (request.configVersion != call.config().gameConfigVersion)
        call.send(call.catalog.game);
    sendAdConfig(call);

    S2CGetServerInfo reply;
    reply.serverTime = call.now;
    reply.rateParam = call.catalog.rating;
    // The reply names only platforms that the client listed itself; one that it did not list is
    // not mentioned, even if nothing is sold through it.
    for (const int platform : request.supportedPurchasePlatforms) {
        if (!shop::sellsThrough(platform, request))
            reply.forbidPurchasePlatforms.push_back(platform);
    }
    call.send(reply);
}

} // namespace server::startup
