#pragma once

namespace qel {

class BinaryStream;
class JsonStream;
class KeyedStream;

/// Something that can write its members into a JSON value and read them back.
class JsonStreamObj {
public:
    virtual ~JsonStreamObj() = default;
    virtual void encode(JsonStream& stream) const = 0;
    virtual void decode(const JsonStream& stream) = 0;
};

/// Something that can write its members one after the other as bytes and read them back.
class BinaryStreamObj {
public:
    virtual ~BinaryStreamObj() = default;
    virtual void encode(BinaryStream& stream) const = 0;
    virtual void decode(const BinaryStream& stream) = 0;
};

/// Something that can write its members as named bytes and read them back.
class KeyedStreamObj {
public:
    virtual ~KeyedStreamObj() = default;
    virtual void encode(KeyedStream& stream) const = 0;
    virtual void decode(const KeyedStream& stream) = 0;
};

/// Something that fits all three streams, and is empty in those that it does not override.
class StreamObj : public JsonStreamObj, public BinaryStreamObj, public KeyedStreamObj {
public:
    void encode(JsonStream&) const override {}
    void decode(const JsonStream&) override {}
    void encode(BinaryStream&) const override {}
    void decode(const BinaryStream&) override {}
    void encode(KeyedStream&) const override {}
    void decode(const KeyedStream&) override {}
};

} // namespace qel
