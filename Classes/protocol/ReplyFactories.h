#pragma once

/// Lets `qel::Protocol::create` build every reply and push. It may be called again.
void registerReplyFactories();
