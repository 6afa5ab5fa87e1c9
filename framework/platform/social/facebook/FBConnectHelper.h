#pragma once

#include "engine/base/Renewable.h"
#include "framework/platform/social/facebook/FBReq.h"

#include <memory>

namespace engine {
class Image;
}

namespace qel {

/// The door to Facebook: it makes the requests and queues them. Main thread only.
class FBConnectHelper : public WEventDispatcher {
public:
    using OnSuccess = std::function<void(const FBResult*)>;
    /// Also runs for a cancelled request.
    using OnFailure = std::function<void()>;

    struct ShareContentByDialog {
        /// The link that is shared.
        std::string contentUrl;
    };

    struct ShareLinkByDialog : ShareContentByDialog {
        std::string contentTitle;
        std::string contentDescription;
        std::string imageUrl;
    };

    struct ShareImageByDialog : ShareContentByDialog {
        struct Image {
            /// Without pixels, the picture at `imageUrl` is shared.
            std::shared_ptr<const engine::Image> image;
            std::string imageUrl;
            /// Android does not show it.
            std::string caption;
            bool userGenerated = false;
        };

        std::vector<Image> images;
    };

    /// A story that is published without a dialog.
    struct ShareContentByGraph {
        std::string actionType;
        std::string objectType;
        std::string title;
        std::string description;
        std::string imageUrl;
        std::string contentUrl;
    };

    static FBConnectHelper& getInstance();
    static bool initFBSDK(const char* appId);
    /// Adds the permissions that a plain login asks for, all of which only read.
    static void getDefaultPermissions(FBPermissions& permissions, bool& read);

    void init();
    [[nodiscard]] bool isFBAppInstalled() const { return fbAppInstalled; }
    [[nodiscard]] bool hasLoggedIn() const;
    /// True when all of them are granted.
    [[nodiscard]] bool checkPermissions(const FBPermissions& permissions) const;
    [[nodiscard]] bool canAppInvites() const;

    /// Logs in ahead of every other request; with the default permissions when none are given.
    void login(const FBPermissions* permissions, bool read);
    /// Also cancels every request.
    void logout();

    // Each of these queues a request and returns it, to be listened to until its outcome. Both actions are optional.
    WEventDispatcher* getSelfInfo(OnSuccess onSuccess = {}, OnFailure onFailure = {});
    WEventDispatcher* getInvitableFriends(const std::set<std::string>* ids, int count, OnSuccess onSuccess = {},
                                          OnFailure onFailure = {});
    WEventDispatcher* sendGameRequests(const std::set<std::string>& recipients, const std::string& textA, int count,
                                       const std::string& textB, const std::string& textC, OnSuccess onSuccess = {},
                                       OnFailure onFailure = {});
    WEventDispatcher* appInvites(const std::string& appLinkUrl, const std::string& previewImageUrl,
                                 OnSuccess onSuccess = {}, OnFailure onFailure = {});
    WEventDispatcher* shareByDialog(const ShareLinkByDialog& content, OnSuccess onSuccess = {},
                                    OnFailure onFailure = {});
    WEventDispatcher* shareByDialog(const ShareImageByDialog& content, OnSuccess onSuccess = {},
                                    OnFailure onFailure = {});
    WEventDispatcher* shareByGraphApi(const ShareContentByGraph& content, OnSuccess onSuccess = {},
                                      OnFailure onFailure = {});

private:
    friend engine::Renewable<FBConnectHelper>;

    FBConnectHelper() = default;

    WEventDispatcher* request(std::unique_ptr<FBReq> newRequest, OnSuccess onSuccess, OnFailure onFailure);

    static inline bool fbAppInstalled = false;
};

} // namespace qel
