#pragma once

#include <string>

/// The app's web view.
class WebViewHelper {
public:
    WebViewHelper() = delete;

    static void openURL(const std::string& url);
};
