/*
 * Converts whole objects to JSON, binary or keyed bytes and back. Encoders replace whatever the
 * output held; decoders build a stream from the text and let the object read itself from it,
 * inside `guardedDecode`, so that malformed input that throws ends as false.
 */
#include "framework/core/streams/StreamCoder.h"

#include "engine/base/Immortal.h"
#include "framework/core/streams/GuardedDecode.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/KeyedStream.h"

#include <json/value.h>

namespace qel {

const JsonStreamCoder& JsonStreamCoder::getDefaultInstance() {
    static engine::Immortal<JsonStreamCoder> instance;
    return *instance;
}

void JsonStreamCoder::encode(const StreamObj& object, std::string& out) const {
    out = encodeJson(object);
}

bool JsonStreamCoder::decode(const std::string& text, StreamObj& object) const {
    return guardedDecode("JsonStreamCoder", [&] {
        Json::Value root;
        // Leaves before the object is touched, so text that is not JSON does not change it.
        if (!parseJsonUnguarded(text, root))
            return false;
        JsonStream(root).pop(object);
        return true;
    });
}

void BinaryStreamCoder::encode(const StreamObj& object, std::string& out) const {
    BinaryStream stream;
    stream << object;
    out = stream.data();
}

bool BinaryStreamCoder::decode(const std::string& text, StreamObj& object) const {
    return guardedDecode("BinaryStreamCoder", [&] {
        BinaryStream(text) >> object;
        return true;
    });
}

void KeyedStreamCoder::encode(const StreamObj& object, std::string& out) const {
    KeyedStream stream;
    // This one-argument `push` also finishes the tree; without that step `data` would lack
    // everything stored under a name.
    stream.push(object);
    out = stream.data();
}

bool KeyedStreamCoder::decode(const std::string& text, StreamObj& object) const {
    return guardedDecode("KeyedStreamCoder", [&] {
        // The whole tree unfolds before the object reads from it, so bytes that fail to unfold
        // leave the object unchanged. Empty text is not unfolded and gives a tree in which no name
        // is found.
        KeyedStream(text).pop(object);
        return true;
    });
}

} // namespace qel
