#pragma once

#include "framework/core/streams/Protocol.h"

#include <string>

namespace qel {

/// Turns a message into text or bytes, and those into a new message of the type that they name.
class ProtocolCoder {
public:
    virtual ~ProtocolCoder() = default;
    virtual void encode(const Protocol& protocol, std::string& out) const = 0;
    /// Null when the text cannot be read or its type has no factory.
    [[nodiscard]] virtual std::unique_ptr<Protocol> decode(const std::string& text) const = 0;
};

/// Codes messages as styled JSON, the form in which they travel.
class JsonProtocolCoder : public ProtocolCoder {
public:
    static const JsonProtocolCoder& getDefaultInstance();

    void encode(const Protocol& protocol, std::string& out) const override;
    [[nodiscard]] std::unique_ptr<Protocol> decode(const std::string& text) const override;
};

/// Codes messages through a `BinaryStream`.
class BinaryProtocolCoder : public ProtocolCoder {
public:
    void encode(const Protocol& protocol, std::string& out) const override;
    [[nodiscard]] std::unique_ptr<Protocol> decode(const std::string& text) const override;
};

/// Codes messages through a `KeyedStream`.
class KeyedProtocolCoder : public ProtocolCoder {
public:
    void encode(const Protocol& protocol, std::string& out) const override;
    [[nodiscard]] std::unique_ptr<Protocol> decode(const std::string& text) const override;
};

} // namespace qel
