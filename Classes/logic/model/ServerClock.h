#pragma once

#include <cstdint>

/// The server's clock, in seconds since 1970: the time base of every record.
int64_t serverNow();
