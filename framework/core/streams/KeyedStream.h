#pragma once

#include "framework/core/streams/BinaryStream.h"

namespace qel {

/// A tree of named byte strings, from which values can be read back by name and in any order.
class KeyedStream : public BinaryStreamObj {
public:
    KeyedStream() = default;
    /// Parses the bytes of a finished stream; throws `BinaryStreamException` when they are malformed.
    explicit KeyedStream(std::string data);

    /// The bytes of the whole tree, once it is finished.
    [[nodiscard]] const std::string& data() const { return m_payload.data(); }
    void swap(KeyedStream& other);

    template <FixedSize T>
    void push(const std::string& name, T value) {
        m_children[name].m_payload << value;
    }
    void push(const std::string& name, std::string_view text) { m_children[name].m_payload << text; }
    void push(const std::string& name, const KeyedStreamObj& object) { object.encode(m_children[name]); }
    /// Writes the object as the root and finishes the tree.
    void push(const KeyedStreamObj& object);
    /// Folds the tree into `data`.
    void finishPush();

    /// Leaves the value unchanged when nothing was pushed under that name.
    template <FixedSize T>
    void pop(const std::string& name, T& value) const {
        popPrimaryType(name, value);
    }
    /// Appends to the text.
    void pop(const std::string& name, std::string& text) const { popPrimaryType(name, text); }
    void pop(const std::string& name, KeyedStreamObj& object) const;
    void pop(KeyedStreamObj& object) const { object.decode(*this); }
    /// Unfolds `data` into the tree.
    void beginPop() { unfold(0); }

    void encode(BinaryStream& stream) const override { stream << m_payload; }
    void decode(const BinaryStream& stream) override { stream >> m_payload; }

private:
    template <typename T>
    void popPrimaryType(const std::string& name, T& value) const {
        if (const auto child = m_children.find(name); child != m_children.end()) {
            child->second.m_payload.beginRead();
            child->second.m_payload >> value;
        }
    }

    void unfold(int depth);

    std::map<std::string, KeyedStream> m_children;
    BinaryStream m_payload;
};

} // namespace qel
