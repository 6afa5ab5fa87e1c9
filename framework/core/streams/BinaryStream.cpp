#include "framework/core/streams/BinaryStream.h"

namespace qel {

size_t BinaryStream::verifyRemainingBytes(size_t count) const {
    if (remainingBytes() < count)
        throw BinaryStreamException();
    return remainingBytes();
}

void BinaryStream::swap(BinaryStream& other) {
    m_buffer.swap(other.m_buffer);
    std::swap(m_position, other.m_position);
}

BinaryStream& BinaryStream::operator<<(std::string_view text) {
    *this << static_cast<Length>(text.size());
    m_buffer += text;
    return *this;
}

BinaryStream& BinaryStream::operator<<(const BinaryStreamObj& object) {
    object.encode(*this);
    return *this;
}

const BinaryStream& BinaryStream::operator>>(std::string& text) const {
    Length length = 0;
    pop(length);
    text += take(length);
    return *this;
}

const BinaryStream& BinaryStream::operator>>(BinaryStreamObj& object) const {
    object.decode(*this);
    return *this;
}

std::string_view BinaryStream::take(size_t count) const {
    verifyRemainingBytes(count);
    const std::string_view bytes = std::string_view{m_buffer}.substr(m_position, count);
    m_position += count;
    return bytes;
}

} // namespace qel
