/*
 * Opens a URL by passing it to a static Java method.
 */
#include "Classes/logic/services/WebViewHelper.h"

#include "engine/jni/Jni.h"

void WebViewHelper::openURL(const std::string& url) {
    jni::callStatic("qel/tumblevex/WebViewHelper", "openUrl", url);
}
