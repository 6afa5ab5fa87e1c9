#pragma once

#include "server/base/Database.h"

namespace server {

/// Creates the tables and indexes that the database lacks, and brings the rows of an earlier version up to date.
void createSchema(Database& db);

} // namespace server
