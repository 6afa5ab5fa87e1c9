/*
 * Turns messages into JSON, binary or keyed bytes, and back into a new object of the type named
 * within. Encoding hands over to the code that serves any stream object. Decoding takes two steps
 * inside `guardedDecode`: a bare header gives the type id, then the message made for that id reads
 * the whole stream.
 */
#include "framework/core/streams/ProtocolCoder.h"

#include "engine/base/Immortal.h"
#include "framework/core/streams/GuardedDecode.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/KeyedStream.h"
#include "framework/core/streams/StreamCoder.h"

#include <json/value.h>

namespace qel {

const JsonProtocolCoder& JsonProtocolCoder::getDefaultInstance() {
    static engine::Immortal<JsonProtocolCoder> instance;
    return *instance;
}

void JsonProtocolCoder::encode(const Protocol& protocol, std::string& out) const {
    out = encodeJson(protocol);
}

std::unique_ptr<Protocol> JsonProtocolCoder::decode(const std::string& text) const {
    return guardedDecode("JsonProtocolCoder", [&] {
        Json::Value root;
        // Text that is not JSON gives null directly, while text nested too deeply throws out of
        // the lambda.
        return parseJsonUnguarded(text, root) ? Protocol::read(JsonStream(root)) : nullptr;
    });
}

void BinaryProtocolCoder::encode(const Protocol& protocol, std::string& out) const {
    BinaryStreamCoder().encode(protocol, out);
}

std::unique_ptr<Protocol> BinaryProtocolCoder::decode(const std::string& text) const {
    return guardedDecode("BinaryProtocolCoder", [&] {
        const BinaryStream stream(text);
        Protocol header;
        stream >> header;
        auto message = Protocol::create(header.type);
        // The header has already consumed the id, which the message expects to read again as its
        // own first member.
        stream.beginRead();
        if (message)
            stream >> *message;
        return message;
    });
}

void KeyedProtocolCoder::encode(const Protocol& protocol, std::string& out) const {
    KeyedStreamCoder().encode(protocol, out);
}

std::unique_ptr<Protocol> KeyedProtocolCoder::decode(const std::string& text) const {
    return guardedDecode("KeyedProtocolCoder", [&] {
        const KeyedStream stream(text);
        Protocol header;
        // Needs no rewind afterwards, because each pop by name starts reading its child from the
        // beginning.
        stream.pop(header);
        auto message = Protocol::create(header.type);
        if (message)
            stream.pop(*message);
        return message;
    });
}

} // namespace qel
