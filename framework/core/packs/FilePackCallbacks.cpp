/*
 * Tells Java where a packed file lies: the path of its pack, whether that is in the app package,
 * and the file's offset and size. The answer is null for a name that no opened pack holds, even if
 * a loose file has it.
 */
#include "engine/jni/Jni.h"
#include "framework/core/packs/FilePackLoader.h"

extern "C" JNIEXPORT jobject Java_qel_host_FilePacks_nativeGetFilePackRecord(JNIEnv* env, jclass, jstring path) {
    const qel::FilePack* pack = nullptr;
    const qel::FilePackRecord* record = nullptr;
    if (!qel::FilePackLoader::getFileInfo(jni::fromJava<std::string>(env, path), pack, record))
        return nullptr;

    const auto answer = jni::Object<"qel/host/FilePacks$FilePackRecord">::create();
    answer.call("setFilePath", pack->path);
    answer.call("setInBundle", pack->inBundle);
    answer.call("setStartOffset", record->offset);
    answer.call("setSize", record->size);
    return jni::toJava(env, answer);
}
