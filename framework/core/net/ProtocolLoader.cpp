/*
 * Turns both outcomes of a request into the same completion event, which points to the reply on
 * success and to nothing on failure.
 */
#include "framework/core/net/ProtocolLoader.h"

namespace qel {

std::shared_ptr<ProtocolLoader> ProtocolLoader::newInstance() {
    return std::make_shared<ProtocolLoader>();
}

void ProtocolLoader::onResponseSuccess(const HttpReq&, const Protocol& reply) {
    dispatchOutcome(ProtocolLoaderCompleteEvent(&reply));
}

void ProtocolLoader::onResponseFailed(const HttpReq&) {
    dispatchOutcome(ProtocolLoaderCompleteEvent(nullptr));
}

} // namespace qel
