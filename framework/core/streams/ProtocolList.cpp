/*
 * Copies a batch of messages and codes it as a JSON array under one key. Copying goes through
 * `clone`, and decoding through the factories in `Protocol`, so either may yield fewer messages
 * than it was given.
 */
#include "framework/core/streams/ProtocolList.h"

#include "framework/core/streams/JsonStream.h"

namespace qel {
namespace {

constexpr std::string_view kProtocolsKey = "protocols";

} // namespace

ProtocolList::ProtocolList(const ProtocolList& other) : StreamObj(other) {
    for (const auto& protocol : other.protocols)
        addProtocol(*protocol);
}

// The argument is already a separate list, so a swap suffices even for self-assignment, and the
// old messages die with it.
ProtocolList& ProtocolList::operator=(ProtocolList other) {
    protocols.swap(other.protocols);
    return *this;
}

void ProtocolList::addProtocol(const Protocol& protocol) {
    if (auto copy = protocol.clone())
        protocols.push_back(std::move(copy));
}

void ProtocolList::encode(JsonStream& stream) const {
    JsonStream elements = stream.at(kProtocolsKey);
    for (size_t index = 0; index < protocols.size(); ++index)
        elements.push(index, *protocols[index]);
}

// Appends to the messages already held. Of three elements whose second has an unknown type, two
// are added, without a gap.
void ProtocolList::decode(const JsonStream& stream) {
    const JsonStream elements = stream.at(kProtocolsKey);
    for (size_t index = 0; index < elements.arraySize(); ++index) {
        if (auto protocol = Protocol::read(elements.at(index)))
            protocols.push_back(std::move(protocol));
    }
}

} // namespace qel
