#pragma once

#include "framework/core/streams/StreamObj.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace qel {

/// Thrown by a read that needs more bytes than remain.
class BinaryStreamException : public std::exception {};

template <typename T>
concept FixedSize = std::is_arithmetic_v<T>;

/// A little-endian byte buffer with a read cursor: values are read back in the order in which they were written.
class BinaryStream : public BinaryStreamObj {
    static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

public:
    explicit BinaryStream(std::string data = {}) : m_buffer(std::move(data)) {}

    [[nodiscard]] const std::string& data() const { return m_buffer; }
    void beginRead() const { m_position = 0; }
    [[nodiscard]] size_t remainingBytes() const { return m_buffer.size() - m_position; }
    /// Returns the number of bytes that remain, and throws when that is less than `count`.
    size_t verifyRemainingBytes(size_t count) const;
    void swap(BinaryStream& other);

    template <FixedSize T>
    BinaryStream& operator<<(T value) {
        m_buffer.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    BinaryStream& operator<<(std::string_view text);
    BinaryStream& operator<<(const BinaryStreamObj& object);
    template <typename T, typename Compare>
    BinaryStream& operator<<(const std::map<std::string, T, Compare>& map) {
        *this << static_cast<Length>(map.size());
        for (const auto& [key, value] : map)
            *this << key << value;
        return *this;
    }

    template <FixedSize T>
    void pop(T& value) const {
        const std::string_view bytes = take(sizeof value);
        if constexpr (std::same_as<T, bool>)
            value = bytes.front() != 0;
        else
            std::memcpy(&value, bytes.data(), sizeof value);
    }
    template <FixedSize T>
    const BinaryStream& operator>>(T& value) const {
        pop(value);
        return *this;
    }
    /// Appends to the text.
    const BinaryStream& operator>>(std::string& text) const;
    const BinaryStream& operator>>(BinaryStreamObj& object) const;
    template <typename T, typename Compare>
    const BinaryStream& operator>>(std::map<std::string, T, Compare>& map) const {
        Length count = 0;
        for (pop(count); count > 0; --count) {
            std::string key;
            *this >> key;
            *this >> map[key];
        }
        return *this;
    }

    void encode(BinaryStream& stream) const override { stream << m_buffer; }
    void decode(const BinaryStream& stream) override { stream >> m_buffer; }

private:
    using Length = uint32_t;

    std::string_view take(size_t count) const;

    std::string m_buffer;
    mutable size_t m_position = 0;
};

} // namespace qel
