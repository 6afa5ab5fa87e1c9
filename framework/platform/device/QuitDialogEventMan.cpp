/*
 * Listens to its own quit event and answers it by sending the current application to the
 * background.
 */
#include "framework/platform/device/QuitDialogEventMan.h"

#include "engine/app/Application.h"

QuitDialogEventMan& QuitDialogEventMan::getInstance() {
    static engine::Renewable<QuitDialogEventMan> instance;
    return *instance;
}

QuitDialogEventMan::QuitDialogEventMan() {
    // Registered on construction, so even the dispatch that first creates the instance finds its
    // listener.
    addEventListener(kEventTypeApplicationWillQuit, this, &QuitDialogEventMan::onAppWillQuit);
}

void QuitDialogEventMan::onAppWillQuit() {
    if (engine::Application* application = engine::Application::getCurrent())
        application->onEnterBackground();
}
