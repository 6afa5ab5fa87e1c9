/*
 * Keeps one process-wide table from message type to handler, made on first use and reached under a
 * lock, so that handlers can be replaced while other threads look them up.
 */
#include "framework/core/streams/Processor.h"

#include "engine/base/Immortal.h"
#include "framework/core/streams/TypeRegistry.h"

namespace qel {
namespace {

using ProcessorRegistry = TypeRegistry<std::shared_ptr<const Processor>>;

ProcessorRegistry& processors() {
    static engine::Immortal<ProcessorRegistry> registry;
    return *registry;
}

} // namespace

void Processor::registerProcessor(int type, std::shared_ptr<const Processor> processor) {
    processors().set(type, std::move(processor));
}

std::shared_ptr<const Processor> Processor::getProcessor(int type) {
    return processors().find(type);
}

} // namespace qel
