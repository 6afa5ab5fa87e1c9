/*
 * Declares the free functions through which C++ starts Facebook actions on Android: logging in,
 * reading the user's data and friends, game requests, sharing and invites. The calls marked
 * nodiscard answer at once through their return value, while the void ones leave the caller
 * nothing to test when they return.
 */
#pragma once

// The calls to the Java wrappers of the Facebook SDK. Their answers go to FBReqQueue, on the main thread.

#include "framework/platform/social/facebook/FBConnectHelper.h"

void qel_android_facebook_initSDK(const char* appId);
[[nodiscard]] bool qel_android_facebook_isFBAppInstalled();
void qel_android_facebook_init();
[[nodiscard]] bool qel_android_facebook_hasLoggedIn();
// Being a set, the permissions reach this call and the login without duplicates and in sorted
// order, however the caller added them.
[[nodiscard]] bool qel_android_facebook_checkPermission(const std::set<std::string>& permissions);
void qel_android_facebook_login(const std::set<std::string>& permissions, bool read);
void qel_android_facebook_logout();
[[nodiscard]] std::string qel_android_facebook_getSelfId();
void qel_android_facebook_getSelfInfo();
void qel_android_facebook_getInvitableFriends(const std::set<std::string>& ids, int count);
void qel_android_facebook_gameRequest(const std::set<std::string>& recipients, const std::string& title,
                                      const std::string& message, const std::string& data, int count);
void qel_android_facebook_shareLinkByDialog(const qel::FBConnectHelper::ShareLinkByDialog& content);
void qel_android_facebook_shareImageByDialog(const qel::FBConnectHelper::ShareImageByDialog& content);
void qel_android_facebook_shareContentByGraph(const qel::FBConnectHelper::ShareContentByGraph& content);
[[nodiscard]] bool qel_android_facebook_canAppInvites();
void qel_android_facebook_appInvites(const std::string& appLinkUrl, const std::string& previewImageUrl);
