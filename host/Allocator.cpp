#include "host/Allocator.h"

#include <malloc.h>

namespace host {

void setUpAllocator() {
    // The server's, the decoders' and the Java part's threads would each take an arena of their own, where the pictures
    // that one frees are of no use to the others: two arenas hold the game in megabytes less.
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
}

} // namespace host
