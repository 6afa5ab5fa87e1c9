/*
 * Raises a worker's reply or failure as one event that the object itself listens for, so success
 * and failure meet in a single listener. A reply with a processor ends there; a failed request or
 * an unclaimed reply becomes an error event.
 */
#include "framework/core/net/EventHttpProtocolMan.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "framework/core/streams/Processor.h"

namespace qel {

EventHttpProtocolMan& EventHttpProtocolMan::getInstance() {
    // Held by a `shared_ptr` because posting and getting call `shared_from_this`, which needs a
    // shared owner.
    static engine::Immortal<std::shared_ptr<EventHttpProtocolMan>> instance(std::make_shared<EventHttpProtocolMan>());
    return **instance;
}

EventHttpProtocolMan::EventHttpProtocolMan() {
    addEventListener(kEventTypeHttpNewProtocol, this, &EventHttpProtocolMan::onNewProtocol);
}

void EventHttpProtocolMan::onResponseSuccess(const HttpReq& request, const Protocol& reply) {
    dispatchEvent(HttpProtocolEvent(request, &reply));
}

void EventHttpProtocolMan::onResponseFailed(const HttpReq& request) {
    engine::log("error:EventHttpProtocolMan, onResponseFailed");
    dispatchEvent(HttpProtocolEvent(request, nullptr));
}

void EventHttpProtocolMan::onNewProtocol(const HttpProtocolEvent& event) {
    if (event.protocol) {
        if (const auto processor = Processor::getProcessor(event.protocol->type))
            return processor->process(*event.protocol);
        engine::log("error:EventHttpProtocolMan fail to find processor for protocol {}", event.protocol->type);
    }
    // Reached with a null reply as well as with a type that has no processor. The event takes
    // copies of the URL and body, so it does not depend on the request's lifetime.
    dispatchEvent(HttpProtocolErrorEvent(kEventTypeHttpProtocolError, event.req.url, event.req.body));
}

} // namespace qel
