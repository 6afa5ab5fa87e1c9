/*
 * Passes the installed configuration's language settings to Localization, with a blank
 * configuration standing in until one is installed.
 */
#include "framework/core/config/QELConfigMan.h"

#include "framework/core/config/Localization.h"

namespace qel {

void QELConfigMan::initLocalization() {
    const LocalizationConfig& config = getConfig().localizationConfig;
    // The blank configuration stops here too, leaving the language and texts as they were.
    if (config.supportedLangs.empty() || config.defaultLanguage.empty() || config.localizedStringFile.empty())
        return;
    Localization::getInstance().init(config.supportedLangs, config.defaultLanguage);
    Localization::getInstance().addLocalizedStringFile(config.localizedStringFile);
}

const QELConfig& QELConfigMan::getConfig() {
    static const QELConfig blank;
    return *_qelConfig ? **_qelConfig : blank;
}

} // namespace qel
