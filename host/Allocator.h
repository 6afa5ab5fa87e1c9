#pragma once

namespace host {

/// Sets up the allocator for the game's process, before it starts any thread.
void setUpAllocator();

} // namespace host
