/*
 * Folds a tree of named byte strings into one string and unfolds it again. A node's payload holds
 * its own values before folding, and its children as well afterwards.
 */
#include "framework/core/streams/KeyedStream.h"

namespace qel {
namespace {

/// A deeper tree counts as malformed, so that no input can overflow the stack.
constexpr int kMaxDepth = 1000;

} // namespace

KeyedStream::KeyedStream(std::string data) : m_payload(std::move(data)) {
    if (!m_payload.data().empty())
        beginPop();
}

void KeyedStream::swap(KeyedStream& other) {
    m_children.swap(other.m_children);
    m_payload.swap(other.m_payload);
}

void KeyedStream::push(const KeyedStreamObj& object) {
    object.encode(*this);
    finishPush();
}

void KeyedStream::finishPush() {
    // Children fold first, because a child is written as its payload alone and its own children
    // would otherwise be lost.
    for (auto& [name, child] : m_children)
        child.finishPush();
    BinaryStream node;
    node << m_children << m_payload;
    m_payload.swap(node);
}

void KeyedStream::pop(const std::string& name, KeyedStreamObj& object) const {
    if (const auto child = m_children.find(name); child != m_children.end())
        object.decode(child->second);
}

void KeyedStream::unfold(int depth) {
    // The root has depth 0, so a node at depth 1000 still unfolds and one at 1001 throws.
    if (depth > kMaxDepth)
        throw BinaryStreamException();
    {
        BinaryStream node;
        node.swap(m_payload);
        node.beginRead();
        node >> m_children >> m_payload;
    }
    for (auto& [name, child] : m_children)
        child.unfold(depth + 1);
}

} // namespace qel
