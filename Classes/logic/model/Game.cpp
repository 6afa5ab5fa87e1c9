#include "Classes/logic/model/Game.h"

#include "BuildSettings.h"
#include "framework/core/config/Localization.h"
#include "framework/core/util/CommonUtils.h"

Game& Game::getInstance() {
    static engine::Renewable<Game> s_instance;
    return *s_instance;
}

bool Game::load(const std::string& path) {
    reset();
    const bool loaded = qel::CommonUtils::loadObjectFromFile(path, *this, settings::kAccountKey, settings::kSaveOffset,
                                                             settings::kSaveMask, true);
    if (!loaded)
        reset();
    return loaded;
}

bool Game::save(const std::string& path) {
    player.chat.purgeObsoleteData();
    return qel::CommonUtils::saveObjectToFile(path, *this, settings::kAccountKey, settings::kSaveOffset,
                                              settings::kSaveMask, true);
}

void Game::reset() {
    player.resetData();
    email.clear();
    lastAnnounceId = -1;
    token.clear();
    boughtProducts.clear();
}

void Game::setHelpDocServer(const std::string& server) {
    helpUrl = server + "/help-" + qel::Localization::getInstance().getCurrentLanguage() + ".html";
}
