#pragma once

#include "server/base/Database.h"

namespace server {

/// Creates the tables and indexes that the database lacks.
void createSchema(Database& db);

} // namespace server
