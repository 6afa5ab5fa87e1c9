#include "server/base/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace server {
namespace {

/// What every SQLite database begins with, its closing zero included.
constexpr std::string_view kHeader("SQLite format 3\0", 16);

constexpr int kBusyTimeoutMs = 5000;

void bindValue(SQLite::Statement& statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        statement.bind(index, *number);
    else if (const auto* blob = std::get_if<Blob>(&value))
        statement.bind(index, blob->data(), static_cast<int>(blob->size()));
    else
        statement.bind(index, std::get<std::string>(value));
}

SqlValue readValue(const SQLite::Column& column) {
    if (column.isInteger())
        return column.getInt64();
    if (column.isText())
        return column.getString();
    const auto* bytes = static_cast<const signed char*>(column.getBlob());
    return Blob(bytes, bytes + column.getBytes());
}

/// The files of the log beside the database that a read would make, and that are removed again after it.
std::vector<std::filesystem::path> missingLogFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> missing;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (auto beside = std::filesystem::path(file.string() + suffix); !std::filesystem::exists(beside))
            missing.push_back(std::move(beside));
    }
    return missing;
}

/// Why this process may not use the path so; empty when it may.
std::string refusedAccess(const std::filesystem::path& path, int mode) {
    if (::access(path.c_str(), mode) == 0)
        return {};
    return std::error_code(errno, std::generic_category()).message();
}

} // namespace

struct Database::Connection {
    Connection(const std::filesystem::path& file, int flags) : sqlite(file.string(), flags, kBusyTimeoutMs) {}

    SQLite::Database sqlite;
    std::unordered_map<std::string, SQLite::Statement> prepared;
};

Database::Database(const std::filesystem::path& file, const Inspection& inspect) : m_file(file) {
    const bool exists = std::filesystem::exists(file);
    if (exists)
        requireDatabase();
    requireWritable(exists);
    if (exists)
        this->inspect(inspect);

    open(SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (sqlite3_db_readonly(m_connection->sqlite.getHandle(), "main") == 1)
        refuse("cannot be written");
    try {
        // A commit then outlives the process without waiting for the disk.
        m_connection->sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    } catch (const SQLite::Exception& error) {
        refuse(fmt::format("cannot be opened ({})", error.what()));
    }
    m_foldedChanges = m_connection->sqlite.getTotalChanges();
}

Database::~Database() {
    // Folds the log into the database, so that its file alone holds everything.
    m_connection->prepared.clear();
    static_cast<void>(m_connection->sqlite.tryExec("PRAGMA wal_checkpoint(TRUNCATE)"));
}

void Database::refuse(std::string_view reason) const {
    throw std::runtime_error(fmt::format("the database {} {}; it has been left as it is", m_file.string(), reason));
}

void Database::open(int flags) {
    try {
        m_connection = std::make_unique<Connection>(m_file, flags);
    } catch (const SQLite::Exception& error) {
        refuse(fmt::format("cannot be opened ({})", error.what()));
    }
}

void Database::requireDatabase() const {
    if (std::filesystem::file_size(m_file) == 0)
        refuse("is empty");
    // SQLite takes a file too short for its header for a new database, and would make a new world in it.
    std::array<char, kHeader.size()> header{};
    std::ifstream(m_file, std::ios::binary).read(header.data(), header.size());
    if (!std::ranges::equal(header, kHeader))
        refuse("is damaged (it is not a database)");
}

void Database::requireWritable(bool exists) const {
    // SQLite would open the database for reading only, and fail at the first write, or at the first read when it
    // cannot make the files of its log.
    if (const std::string why = refusedAccess(std::filesystem::absolute(m_file).parent_path(), W_OK | X_OK);
        !why.empty())
        refuse(fmt::format("lies in a folder that cannot be written ({}), where its log must be kept", why));
    if (const std::string why = exists ? refusedAccess(m_file, R_OK | W_OK) : std::string(); !why.empty())
        refuse(fmt::format("cannot be written ({})", why));
}

/// Refuses a file that SQLite's quick check finds damaged, or that the inspection refuses, and writes nothing to it:
/// a world that is served from it would fail request after request, or lose its players.
void Database::inspect(const Inspection& inspection) {
    // Reading opens the files of the log beside the database, which are left as they were found.
    const std::vector<std::filesystem::path> madeFiles = missingLogFiles(m_file);
    const auto leave = [&] {
        m_connection.reset();
        std::error_code ignored;
        for (const std::filesystem::path& made : madeFiles)
            std::filesystem::remove(made, ignored);
    };
    std::string damage;
    try {
        open(SQLite::OPEN_READONLY);
        if (auto verdict = std::get<std::string>(execute("PRAGMA quick_check(1)").front().front()); verdict != "ok")
            damage = std::move(verdict);
        else if (inspection)
            inspection(*this);
    } catch (const SQLite::Exception& error) {
        damage = error.what();
    } catch (...) {
        leave();
        throw;
    }
    leave();
    if (!damage.empty()) {
        std::ranges::replace(damage, '\n', ' ');
        refuse(fmt::format("is damaged ({})", damage));
    }
}

void Database::transact(const std::function<void()>& work) {
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself.
        static_cast<void>(m_connection->sqlite.tryExec("ROLLBACK"));
        throw;
    }
}

void Database::foldLog() {
    const int changes = m_connection->sqlite.getTotalChanges();
    if (changes == m_foldedChanges)
        return;
    // A passive checkpoint waits for no one, and here folds in the whole log: no other connection reads the file.
    const SqlValues outcome = execute("PRAGMA wal_checkpoint(PASSIVE)").front();
    if (const auto isBusy = std::get<int64_t>(outcome[0]); !isBusy && outcome[1] == outcome[2])
        m_foldedChanges = changes;
}

int Database::version() {
    return static_cast<int>(std::get<int64_t>(execute("PRAGMA user_version").front().front()));
}

void Database::setVersion(int version) {
    execute(fmt::format("PRAGMA user_version = {}", version));
}

int32_t Database::mark() {
    return static_cast<int32_t>(std::get<int64_t>(execute("PRAGMA application_id").front().front()));
}

void Database::setMark(int32_t mark) {
    execute(fmt::format("PRAGMA application_id = {}", mark));
}

std::vector<std::string> Database::tables() {
    std::vector<std::string> names;
    for (SqlValues& row : execute("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))
        names.push_back(std::move(std::get<std::string>(row.front())));
    return names;
}

std::vector<std::string> Database::columnsOf(std::string_view table) {
    std::vector<std::string> names;
    for (SqlValues& row : execute("SELECT name FROM pragma_table_info(?)", {std::string(table)}))
        names.push_back(std::move(std::get<std::string>(row.front())));
    return names;
}

void Database::createTable(const Table& table, const std::vector<Sql>& indexes) {
    execute(fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY AUTOINCREMENT, {})", table.name,
                        fmt::join(table.columns, ", ")));
    for (const Sql& columns : indexes)
        execute(fmt::format(R"(CREATE INDEX IF NOT EXISTS "{0} by {1}" ON {0} ({1}))", table.name, columns.text));
}

Id Database::save(const Table& table, const SqlValues& values) {
    const std::vector<std::string_view> blanks(table.columns.size(), "?");
    execute(fmt::format("REPLACE INTO {} (id, {}) VALUES (NULLIF(?, 0), {})", table.name,
                        fmt::join(table.columns, ", "), fmt::join(blanks, ", ")),
            values);
    return m_connection->sqlite.getLastInsertRowid();
}

std::vector<SqlValues> Database::select(const Table& table, Sql condition, const SqlValues& arguments) {
    return execute(
        fmt::format("SELECT id, {} FROM {} WHERE {}", fmt::join(table.columns, ", "), table.name, condition.text),
        arguments);
}

int Database::count(std::string_view table, Sql condition, const SqlValues& arguments) {
    const auto rows = execute(fmt::format("SELECT COUNT(*) FROM {} WHERE {}", table, condition.text), arguments);
    return static_cast<int>(std::get<int64_t>(rows.front().front()));
}

void Database::remove(std::string_view table, Sql condition, const SqlValues& arguments) {
    execute(fmt::format("DELETE FROM {} WHERE {}", table, condition.text), arguments);
}

std::vector<SqlValues> Database::execute(const std::string& sql, const SqlValues& arguments) {
    SQLite::Statement& statement = m_connection->prepared.try_emplace(sql, m_connection->sqlite, sql).first->second;
    static_cast<void>(statement.tryReset());
    int index = 0;
    for (const SqlValue& argument : arguments)
        bindValue(statement, ++index, argument);

    std::vector<SqlValues> rows;
    while (statement.executeStep()) {
        SqlValues& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(readValue(statement.getColumn(column)));
    }
    return rows;
}

} // namespace server
