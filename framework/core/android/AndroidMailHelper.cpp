#include "framework/core/android/AndroidMailHelper.h"

#include "engine/base/Renewable.h"
#include "framework/core/android/UtilsBridge.h"

namespace qel {

AndroidMailHelper& AndroidMailHelper::getInstance() {
    static engine::Renewable<AndroidMailHelper> instance;
    return *instance;
}

void AndroidMailHelper::sendMail(const std::string& recipient, const std::string& subject,
                                 const std::string& body) const {
    qel_android_mail_send(recipient, subject, body);
}

} // namespace qel
