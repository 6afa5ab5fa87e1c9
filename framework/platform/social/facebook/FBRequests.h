#pragma once

#include "framework/platform/social/facebook/FBConnectHelper.h"

namespace qel {

class JsonStreamObj;

/// A request that the Java part carries out and answers in JSON.
class AndroidFBReq : public FBReq {
protected:
    /// False when the text is not JSON, or not of the record's shape.
    [[nodiscard]] static bool parseResult(const std::string& text, JsonStreamObj& answer);
};

/// The base of the requests on this platform.
using FBBaseReq = AndroidFBReq;

/// A request that Facebook serves in a dialog of its own, for which the game needs no permission.
class FBDialogReq : public FBBaseReq {
protected:
    void getRequiredPermissions(FBPermissions&, bool&) const override {}
};

/// Logs the player in and asks for permissions.
class FBLoginReq : public FBDialogReq {
public:
    FBLoginReq(const FBPermissions* permissions, bool read);

private:
    bool doSubmit() override;

    FBPermissions m_permissions;
    bool m_read;
};

/// Fetches the player's own profile.
class FBGetSelfInfoReq : public FBBaseReq {
public:
    bool onResponse(const std::string& response) override;
    const FBSelfInfoRes* getResult() const override { return &m_result; }

private:
    bool doSubmit() override;

    FBSelfInfoRes m_result;
};

/// Lists friends who could be invited.
class FBGetInvitableFriendsReq : public FBBaseReq {
public:
    FBGetInvitableFriendsReq(std::set<std::string> ids, int count) : m_ids(std::move(ids)), m_count(count) {}

    bool onResponse(const std::string& response) override;
    const FBInvitableFriendsRes* getResult() const override { return &m_result; }

private:
    bool doSubmit() override;

    std::set<std::string> m_ids;
    int m_count;
    FBInvitableFriendsRes m_result;
};

/// Sends a game request to friends. What its texts mean is the Java part's business.
class FBSendGameRequestReq : public FBBaseReq {
public:
    FBSendGameRequestReq(std::set<std::string> recipients, std::string textA, int count, std::string textB,
                         std::string textC);

    bool onResponse(const std::string& response) override;
    const FBSendGameRequestRes* getResult() const override { return &m_result; }

private:
    bool doSubmit() override;

    std::set<std::string> m_recipients;
    std::string m_textA;
    std::string m_textB;
    std::string m_textC;
    int m_count;
    FBSendGameRequestRes m_result;
};

/// Invites friends to install the app.
class FBAppInvitesReq : public FBDialogReq {
public:
    FBAppInvitesReq(std::string appLinkUrl, std::string previewImageUrl)
        : m_appLinkUrl(std::move(appLinkUrl)), m_previewImageUrl(std::move(previewImageUrl)) {}

private:
    bool doSubmit() override;

    std::string m_appLinkUrl;
    std::string m_previewImageUrl;
};

/// Shares a link.
class FBShareLinkByDialogReq : public FBDialogReq {
public:
    explicit FBShareLinkByDialogReq(FBConnectHelper::ShareLinkByDialog content) : m_content(std::move(content)) {}

private:
    bool doSubmit() override;

    FBConnectHelper::ShareLinkByDialog m_content;
};

/// Shares pictures.
class FBShareImageByDialogReq : public FBDialogReq {
public:
    explicit FBShareImageByDialogReq(FBConnectHelper::ShareImageByDialog content) : m_content(std::move(content)) {}

private:
    bool doSubmit() override;

    FBConnectHelper::ShareImageByDialog m_content;
};

/// Publishes a story in the player's name.
class FBShareByGraphReq : public FBBaseReq {
public:
    explicit FBShareByGraphReq(FBConnectHelper::ShareContentByGraph content) : m_content(std::move(content)) {}

private:
    void getRequiredPermissions(FBPermissions& permissions, bool& read) const override;
    bool doSubmit() override;

    FBConnectHelper::ShareContentByGraph m_content;
};

} // namespace qel
