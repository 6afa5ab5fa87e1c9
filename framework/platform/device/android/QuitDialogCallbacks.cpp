#include "engine/jni/Jni.h"
#include "framework/platform/device/QuitDialogEventMan.h"

// Returns only when the game has saved, after which the Java part ends the app.
extern "C" JNIEXPORT void Java_qel_utils_QuitDialog_applicationWillQuit(JNIEnv*, jclass) {
    QuitDialogEventMan::getInstance().dispatchEvent(kEventTypeApplicationWillQuit);
}
