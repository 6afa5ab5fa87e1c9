#pragma once

namespace engine {

/// Has the system hold the allocator's main heap in pages of two megabytes where it can. A still window's frame walks
/// the scene's nodes, its drawing and its pictures, scattered over that heap, after a sleep in which the processor
/// forgot where their pages lie: with small pages, finding them again costs a frame more than its work does, and more
/// so under a hypervisor. The heap's free memory should have been given back first, since its holes are filled.
void holdHeapInLargePages();

} // namespace engine
