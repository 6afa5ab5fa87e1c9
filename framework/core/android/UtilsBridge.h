#pragma once

#include <cstdint>
#include <string>

// The device and its other apps, through the Java classes "qel/utils/Utils", "Mail" and "QuitDialog".

std::string qel_android_utils_getUDID();
std::string qel_android_utils_createUUID();
std::string qel_android_utils_getCurrentLanguage();
std::string qel_android_utils_getMobileISOCountryCode();
std::string qel_android_utils_getSimCardISOCountryCode();
std::string qel_android_utils_getLocaleISOCountryCode();
std::string qel_android_utils_getLocalizedAppName();
int qel_android_utils_getIconId();
int64_t qel_android_utils_sysUpTimeMillis();
bool qel_android_utils_openURL(const std::string& url);

void qel_android_mail_send(const std::string& recipient, const std::string& subject, const std::string& body);

void qel_android_quitdialog_init(const std::string& title, const std::string& content, const std::string& confirm,
                                 const std::string& cancel, bool flag);
void qel_android_quitdialog_show();
