#pragma once

#include "server/base/Database.h"

namespace server {

/// SQLite's application id of a world, which marks its file as one.
inline constexpr int32_t kWorldMark = 0x54564558;
/// The version of the world's tables that this server keeps. 1: identities are kept as digests.
inline constexpr int kWorldVersion = 1;

/// Refuses, read before anything is written, a database that is not a whole world of a version that this server knows.
void requireWorld(Database& db);

/// Creates the tables and indexes that the database lacks, brings the rows of an earlier version up to date, and marks
/// it as a world of this version.
void createSchema(Database& db);

} // namespace server
