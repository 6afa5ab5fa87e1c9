#pragma once

#include "framework/core/streams/StreamObj.h"

#include <string>

namespace qel {

/// Turns a whole object into text or bytes, and back.
class StreamCoder {
public:
    virtual ~StreamCoder() = default;
    virtual void encode(const StreamObj& object, std::string& out) const = 0;
    /// False when the text cannot be read; the object may then be partly filled.
    [[nodiscard]] virtual bool decode(const std::string& text, StreamObj& object) const = 0;
};

/// Codes objects as styled JSON.
class JsonStreamCoder : public StreamCoder {
public:
    static const JsonStreamCoder& getDefaultInstance();

    void encode(const StreamObj& object, std::string& out) const override;
    [[nodiscard]] bool decode(const std::string& text, StreamObj& object) const override;
};

/// Codes objects through a `BinaryStream`.
class BinaryStreamCoder : public StreamCoder {
public:
    void encode(const StreamObj& object, std::string& out) const override;
    [[nodiscard]] bool decode(const std::string& text, StreamObj& object) const override;
};

/// Codes objects through a `KeyedStream`.
class KeyedStreamCoder : public StreamCoder {
public:
    void encode(const StreamObj& object, std::string& out) const override;
    [[nodiscard]] bool decode(const std::string& text, StreamObj& object) const override;
};

} // namespace qel
