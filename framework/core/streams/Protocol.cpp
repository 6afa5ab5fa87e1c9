/*
 * Makes messages from type ids through a process-wide table of factories, and codes the id itself
 * in all three stream forms. `read` decodes a bare `Protocol` to learn the id, then has the
 * message made for it decode the same JSON in full.
 */
#include "framework/core/streams/Protocol.h"

#include "engine/base/Immortal.h"
#include "framework/core/streams/JsonStream.h"
#include "framework/core/streams/KeyedStream.h"
#include "framework/core/streams/TypeRegistry.h"

namespace qel {
namespace {

constexpr const char* kTypeKey = "type";

TypeRegistry<Protocol::Factory>& factories() {
    static engine::Immortal<TypeRegistry<Protocol::Factory>> registry;
    return *registry;
}

} // namespace

void Protocol::registerProtocol(int type, Factory factory) {
    factories().set(type, factory);
}

std::unique_ptr<Protocol> Protocol::create(int type) {
    const Factory factory = factories().find(type);
    return factory ? factory() : nullptr;
}

std::unique_ptr<Protocol> Protocol::read(const JsonStream& stream) {
    Protocol header;
    header.decode(stream);
    auto message = create(header.type);
    if (message)
        message->decode(stream);
    return message;
}

void Protocol::encode(JsonStream& stream) const {
    stream.push(kTypeKey, type);
}

void Protocol::decode(const JsonStream& stream) {
    stream.pop(kTypeKey, type);
}

void Protocol::encode(BinaryStream& stream) const {
    // The id has no name here, so its place counts: an override must write it first, since
    // `BinaryProtocolCoder` reads it from the start of the bytes.
    stream << type;
}

void Protocol::decode(const BinaryStream& stream) {
    stream >> type;
}

void Protocol::encode(KeyedStream& stream) const {
    stream.push(kTypeKey, type);
}

void Protocol::decode(const KeyedStream& stream) {
    stream.pop(kTypeKey, type);
}

} // namespace qel
