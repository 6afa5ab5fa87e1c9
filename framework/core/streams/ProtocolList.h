#pragma once

#include "framework/core/streams/Protocol.h"

#include <vector>

namespace qel {

/// The messages of a batch, in order. A copy holds clones of them.
class ProtocolList : public StreamObj {
public:
    ProtocolList() = default;
    ProtocolList(const ProtocolList& other);
    ProtocolList(ProtocolList&&) = default;
    ProtocolList& operator=(ProtocolList other);

    /// Appends a clone of the message, if it is of a kind that has one.
    void addProtocol(const Protocol& protocol);

    using StreamObj::decode;
    using StreamObj::encode;
    void encode(JsonStream& stream) const override;
    /// Skips messages whose type has no factory.
    void decode(const JsonStream& stream) override;

    std::vector<std::unique_ptr<Protocol>> protocols;
};

} // namespace qel
