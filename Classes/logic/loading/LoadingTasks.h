#pragma once

#include "Classes/logic/loading/LoadingTask.h"
#include "Classes/protocol/StartupMessages.h"

namespace qel {
struct ResUpdateCompleteEvent;
}

/// Asks the gate server where the other servers are.
class GetServerListTask : public LoadingTask {
public:
    GetServerListTask() : LoadingTask(10, 20) {}

    static void setGateHost(const std::string& host) { s_gateHost = host; }
    /// The address at which a logic server serves this product, store and version.
    static std::string getLogicServerUrl(const std::string& entry);
    static std::string getResServerUrl(const std::string& entry) { return entry; }

private:
    void doExecute() override;
    void onGetServerList(const S2CGetServerList& reply);
    static void takeServers(const S2CGetServerList& reply);

    static std::string s_gateHost;
};

/// Offers a new version of the app, or else brings the resource files up to date.
class CheckUpdateTask : public LoadingTask {
public:
    CheckUpdateTask() : LoadingTask(20, 80) {}
    ~CheckUpdateTask() override;

private:
    void doExecute() override;
    void onCheckVersion(const S2CCheckVersion& reply);
    void updateResources(const S2CCheckVersion& reply);
    void onResUpdateComplete(const qel::ResUpdateCompleteEvent& event);
    void onResUpdateFailed();
    void onResUpdateFileComplete();

    bool m_forced = false;
};

/// Reads the game configuration and the list of bad words.
class InitConfigsTask : public LoadingTask {
public:
    InitConfigsTask() : LoadingTask(80, 90) {}

private:
    void doExecute() override;
    static void initConfigs();
};

/// Learns the server's clock, when to ask for a rating and which shops to keep shut.
class GetServerInfoTask : public LoadingTask {
public:
    GetServerInfoTask() : LoadingTask(90, 100) {}

private:
    void doExecute() override;
    void onGetServerInfo(const S2CGetServerInfo& reply);
};

/// Hands over to the automatic login.
class FinishLoadingTask : public LoadingTask {
private:
    void doExecute() override;
};
