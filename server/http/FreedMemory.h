#pragma once

namespace server {

/// Has the allocator give the system back, a moment from now, the memory that lies free in its heaps. The allocator
/// keeps what a thread frees for later allocations, and the tree of a large request is freed in small pieces all over
/// the heaps: without this the server would keep the size that its largest burst of such requests gave it.
void releaseFreedMemorySoon();

} // namespace server
