/*
 * Holds the work of the loading steps: finding the servers, checking version and resources,
 * reading the configuration, taking the server's settings and handing over to the login. Each step
 * starts in doExecute and ends through complete or failed, either at once or from a later reply,
 * prompt or updater event. What a step learns goes into shared singletons such as MsgMan,
 * ResUpdateMan, ConfigMan and Game, where later steps find it, so the order of the steps matters.
 */
#include "Classes/logic/loading/LoadingTasks.h"

#include "BuildSettings.h"
#include "Classes/logic/ClientVersion.h"
#include "Classes/logic/app/AppId.h"
#include "Classes/logic/app/EndProcess.h"
#include "Classes/logic/app/InitMan.h"
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/services/Track.h"
#include "Classes/logic/text/BadWordsFilter.h"
#include "Classes/logic/text/Localize.h"
#include "engine/base/Log.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/resources/ResUpdateEvents.h"
#include "framework/core/resources/ResUpdateMan.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/device/RateHelper.h"
#include "framework/platform/shop/ShopMan.h"

using qel::ResUpdateMan;

// --- The server list

std::string GetServerListTask::s_gateHost = settings::kGateHost;

void GetServerListTask::doExecute() {
    engine::log("info:GetServerListTask::execute");
    MsgMan::getInstance().init(s_gateHost + "/dice/gateserver/api");
    MsgMan::getInstance().getServerList(awaitReply(&GetServerListTask::onGetServerList));
}

void GetServerListTask::onGetServerList(const S2CGetServerList& reply) {
    if (reply.quit)
        endProcess(EXIT_SUCCESS);
    // A non-zero retcode leaves the servers as they are, but the chain still goes on.
    if (reply.retcode == 0)
        takeServers(reply);
    complete();
}

void GetServerListTask::takeServers(const S2CGetServerList& reply) {
    MsgMan& requests = MsgMan::getInstance();
    // A failed step runs the whole chain again, so the list is taken only while there is none;
    // otherwise each pass would add the same servers once more. The shop callbacks are set up in
    // the pass that brings the first logic server.
    if (!requests.hasLogicServer()) {
        for (const std::string& entry : reply.logicServers)
            requests.addLogicServerUrl(getLogicServerUrl(entry));
        if (requests.hasLogicServer())
            InitMan::getInstance().initShopManCallbacks();
    }
    ResUpdateMan& updater = ResUpdateMan::getInstance();
    if (!updater.hasResServer()) {
        for (const std::string& entry : reply.resServers)
            updater.addResServer(getResServerUrl(entry));
    }
    Game::getInstance().setHelpDocServer(reply.helpDocServer);
}

// Appends product, store and version to the entry. For AppId::kTumblevex on Google Play the path
// is "/tumblevex_googleplay_", then kClientVersion, then "/api"; a platform other than the two
// stores adds no store part.
std::string GetServerListTask::getLogicServerUrl(const std::string& entry) {
    const qel::QELConfig& channel = qel::QELConfigMan::getConfig();
    std::string url = entry + "/";
    if (channel.appId == AppId::kTumblevex)
        url += "tumblevex";
    if (channel.releasePlatform == qel::ReleasePlatform::GooglePlay)
        url += "_googleplay";
    else if (channel.releasePlatform == qel::ReleasePlatform::AppStore)
        url += "_appstore";
    return url + "_" + kClientVersion + "/api";
}

// --- Version and resources

CheckUpdateTask::~CheckUpdateTask() {
    // ResUpdateMan outlives the step and was given a plain pointer to it, so the listeners must go
    // before the step does.
    ResUpdateMan::getInstance().removeAllForListener(this);
}

void CheckUpdateTask::doExecute() {
    engine::log("info:CheckUpdateTask::execute");
    if (!MsgMan::getInstance().checkVersion(awaitReply(&CheckUpdateTask::onCheckVersion)))
        failed();
}

void CheckUpdateTask::onCheckVersion(const S2CCheckVersion& reply) {
    // Any difference counts, not just a newer version. While the prompt is shown the step stays
    // open, and the callback given to offerUpdate completes it. Without a root screen the step
    // completes without updating resources; if a prompt is already open, it goes on to the
    // resources.
    if (reply.version != kClientVersion) {
        switch (Screens::getInstance().offerUpdate(whileAlive(&CheckUpdateTask::complete))) {
        case Screens::Prompt::Shown: return;
        case Screens::Prompt::NoRootScreen: return complete();
        case Screens::Prompt::AlreadyOpen: break;
        }
    }
    if (reply.resMetaFileMD5.empty())
        complete();
    else
        updateResources(reply);
}

void CheckUpdateTask::updateResources(const S2CCheckVersion& reply) {
    // Stored before the check starts, because onResUpdateFailed reads it, even when checkUpdate
    // returns false below.
    m_forced = reply.resForceUpdate;
    ResUpdateMan& updater = ResUpdateMan::getInstance();
    updater.addEventListener(qel::kEventTypeResUpdateComplete, this, &CheckUpdateTask::onResUpdateComplete);
    updater.addEventListener(qel::kEventTypeResUpdateFailed, this, &CheckUpdateTask::onResUpdateFailed);
    updater.addEventListener(qel::kEventTypeResUpdateFileComplete, this, &CheckUpdateTask::onResUpdateFileComplete);
    if (!updater.checkUpdate(reply.resMetaFileDir, reply.resMetaFileMD5))
        onResUpdateFailed();
}

void CheckUpdateTask::onResUpdateComplete(const qel::ResUpdateCompleteEvent& event) {
    if (event.updated)
        Track::update(ResUpdateMan::getInstance().getResVersion());
    // complete can destroy this step, so nothing may touch its members afterwards.
    complete();
}

// An update that is not forced can wait: the game goes on with the resources that it has.
void CheckUpdateTask::onResUpdateFailed() {
    if (m_forced)
        failed();
    else
        complete();
}

void CheckUpdateTask::onResUpdateFileComplete() {
    const ResUpdateMan& updater = ResUpdateMan::getInstance();
    const auto total = static_cast<float>(updater.getToDownloadSize());
    // Maps the downloaded share onto this step's part of the bar, 20 to 80: 30 of 120 gives 0.25,
    // and so 20 + 0.25 * 60 = 35. A total of zero counts as done, which avoids a division by zero.
    const float share = total > 0 ? static_cast<float>(updater.getDownloadedSize()) / total : 1;
    reportProgress(m_startPercent + share * (m_endPercent - m_startPercent), "");
}

// --- Configuration files

void InitConfigsTask::doExecute() {
    engine::log("info:InitConfigsTask::execute");
    initConfigs();
    // Nothing is awaited here, so the step ends inside execute. The local pointer in runNextTask
    // keeps it alive until execute returns.
    complete();
}

// A configuration that cannot be read has no version, so the server sends its own in the next step.
void InitConfigsTask::initConfigs() {
    ConfigMan::getInstance().loadFile();
    BadWordsFilter::getInstance().loadBadWords();
}

// --- The server's information

void GetServerInfoTask::doExecute() {
    engine::log("info:GetServerInfoTask::execute");
    if (!MsgMan::getInstance().getServerInfo(awaitReply(&GetServerInfoTask::onGetServerInfo)))
        failed();
}

void GetServerInfoTask::onGetServerInfo(const S2CGetServerInfo& reply) {
    if (reply.quit)
        endProcess(EXIT_SUCCESS);
    // Adding the offset to a later sysUpTime gives the server's time: with a server time of 5000
    // at an uptime of 200 the offset is 4800, and at an uptime of 260 the sum is 5060.
    Game::getInstance().clockOffset = reply.serverTime - qel::ClientUtils::sysUpTime();

    const RateParam& rate = reply.rateParam;
    ConfigMan::getInstance().setRateReward(rate.rateReward);
    // A reward below 1 selects the text that names no reward.
    qel::RateHelper::setMessage(rate.rateReward < 1 ? localize("rate.msg") : localize("rate.msg2", rate.rateReward));
    qel::RateHelper::init(rate.usesUntilPrompt, rate.eventsUntilPrompt, rate.daysUntilPrompt, rate.daysUntilRemind,
                          rate.promptAtLaunch);

    for (const int platform : reply.forbidPurchasePlatforms)
        qel::ShopMan::activateShopMan(platform, false);
    // The listeners have run when raise returns, so they see the values set above before the next
    // step is started.
    EventMan::raise(kEventTypeGetServerInfo);
    complete();
}

// --- The end

void FinishLoadingTask::doExecute() {
    engine::log("info:FinishLoadingTask::execute");
    LogicMan::getInstance().onFinishLoading();
    // This step reports no progress, so complete calls executeTask without a pause; with the queue
    // empty, that starts nothing.
    complete();
}
