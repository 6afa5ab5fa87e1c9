#pragma once

#include "framework/core/streams/Protocol.h"

#include <memory>

namespace qel {

/// The handler of one type of message; also the registry of those handlers.
class Processor {
public:
    virtual ~Processor() = default;

    /// Replaces any earlier processor of that type.
    static void registerProcessor(int type, std::shared_ptr<const Processor> processor);
    /// Null when the type has none. The result stays valid even if `process` registers the processors anew.
    [[nodiscard]] static std::shared_ptr<const Processor> getProcessor(int type);

    /// The message lives only as long as this call.
    virtual void process(const Protocol& protocol) const = 0;
};

} // namespace qel
