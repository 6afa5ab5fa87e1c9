/*
 * Deletes an object once its last owning `RefPtr` lets go.
 */
#include "engine/base/Ref.h"

namespace engine {

void Ref::release() const {
    if (--m_references == 0)
        delete this;
}

} // namespace engine
