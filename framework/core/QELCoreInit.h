#pragma once

namespace qel {

/// Readies the framework: resource lookup, the main thread's event queue, the HTTP service and the design resolution.
/// Call it once, on the engine's main thread, before anything else of the framework is used.
///
/// `hd` prefers the resources in "resources-iphonehd" folders, and `autoLocalizeRes` those of the player's language.
void QELCoreInit(bool portrait, bool hd, bool autoLocalizeRes);

} // namespace qel
