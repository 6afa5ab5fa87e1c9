#pragma once

#include <string>

namespace qel {

/// Opens the device's mail composer.
class AndroidMailHelper {
public:
    static AndroidMailHelper& getInstance();

    void sendMail(const std::string& recipient, const std::string& subject, const std::string& body) const;
};

} // namespace qel
