#pragma once

#include "framework/core/streams/StreamObj.h"

#include <memory>

namespace qel {

/// One message between game and server, known by its id; also the registry that makes a message from an id.
class Protocol : public StreamObj {
public:
    using Factory = std::unique_ptr<Protocol> (*)();

    explicit Protocol(int messageType = 0) : type(messageType) {}

    /// Replaces any earlier factory of that type. The registry may be used from any thread.
    static void registerProtocol(int type, Factory factory);
    /// An empty message of that type; null when it has no factory.
    [[nodiscard]] static std::unique_ptr<Protocol> create(int type);
    /// The message that a JSON object holds; null when its type has no factory. Throws when it does not decode.
    [[nodiscard]] static std::unique_ptr<Protocol> read(const JsonStream& stream);

    /// A copy; null for the kinds of message that are never copied.
    [[nodiscard]] virtual std::unique_ptr<Protocol> clone() const { return nullptr; }

    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
    void encode(BinaryStream& stream) const override;
    void decode(const BinaryStream& stream) override;
    void encode(KeyedStream& stream) const override;
    void decode(const KeyedStream& stream) override;

    int type;
};

} // namespace qel
