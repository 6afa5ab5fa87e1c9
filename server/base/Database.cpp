#include "server/base/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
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

/// Refuses a file that SQLite's quick check finds damaged, and writes nothing to it: a world that is served from it
/// would fail request after request, or lose its players.
void requireIntact(const std::filesystem::path& file) {
    const auto refuse = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("the database {} {}; it has been left as it is", file.string(), reason));
    };
    if (std::filesystem::file_size(file) == 0)
        refuse("is empty");
    // SQLite takes a file too short for its header for a new database, and would make a new world in it.
    std::array<char, kHeader.size()> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    if (!std::ranges::equal(header, kHeader))
        refuse("is damaged (it is not a database)");

    // Reading opens the files of the log beside the database, which are left as they were found.
    std::vector<std::filesystem::path> madeFiles;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (auto beside = std::filesystem::path(file.string() + suffix); !std::filesystem::exists(beside))
            madeFiles.push_back(std::move(beside));
    }
    std::string verdict;
    try {
        SQLite::Database sqlite(file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement check(sqlite, "PRAGMA quick_check(1)");
        if (check.executeStep())
            verdict = check.getColumn(0).getString();
    } catch (const SQLite::Exception& error) {
        verdict = error.what();
    }
    for (const std::filesystem::path& made : madeFiles)
        std::filesystem::remove(made);
    if (verdict != "ok") {
        std::ranges::replace(verdict, '\n', ' ');
        refuse(fmt::format("is damaged ({})", verdict));
    }
}

} // namespace

struct Database::Connection {
    explicit Connection(const std::filesystem::path& file)
        : sqlite(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {}

    SQLite::Database sqlite;
    std::unordered_map<std::string, SQLite::Statement> prepared;
};

Database::Database(const std::filesystem::path& file) {
    if (std::filesystem::exists(file))
        requireIntact(file);
    m_connection = std::make_unique<Connection>(file);
    // A commit then outlives the process without waiting for the disk.
    m_connection->sqlite.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Database::~Database() {
    // Folds the log into the database, so that its file alone holds everything.
    m_connection->prepared.clear();
    static_cast<void>(m_connection->sqlite.tryExec("PRAGMA wal_checkpoint(TRUNCATE)"));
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

int Database::version() {
    return static_cast<int>(std::get<int64_t>(execute("PRAGMA user_version").front().front()));
}

void Database::setVersion(int version) {
    execute(fmt::format("PRAGMA user_version = {}", version));
}

void Database::createTable(const Table& table, std::initializer_list<Sql> indexes) {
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
