#pragma once

#include "server/base/Columns.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace server {

/// A piece of SQL that was written in the source. Whatever comes from outside can only be bound to its `?`s.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    std::string_view text;
};

/// Keeps rows in SQLite. A row is a struct with a `kTable`, an `Id id`, and a `fields` that lists its other members.
/// It is for one thread at a time.
class Database {
public:
    /// Reads a database that exists before anything is written to it, and refuses one that may not be served.
    using Inspection = std::function<void(Database& readOnly)>;

    /// The table of a row, and its columns besides the id.
    struct Table {
        std::string_view name;
        std::vector<std::string> columns;
    };

    /// Opens the file, or makes a new database where there is none. One that cannot be written, that is damaged or
    /// that the inspection refuses is refused by its name, and left as it was with nothing made beside it.
    explicit Database(const std::filesystem::path& file, const Inspection& inspect = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Throws, naming the file and what is wrong with it.
    [[noreturn]] void refuse(std::string_view reason) const;

    /// Keeps everything that the work changes or, when it throws, nothing.
    void transact(const std::function<void()>& work);

    /// Copies what the log beside the file holds into the file itself, so that a copy of the file alone holds it.
    /// Does nothing when nothing has changed since it last did.
    void foldLog();

    /// The version of the rows' layout, which a new database has as 0.
    [[nodiscard]] int version();
    void setVersion(int version);
    /// Which program's database it is, which a new database has as 0.
    [[nodiscard]] int32_t mark();
    void setMark(int32_t mark);

    /// The names of the tables that the file holds, besides SQLite's own.
    [[nodiscard]] std::vector<std::string> tables();
    /// The columns of the table in the file; none when it has no such table.
    [[nodiscard]] std::vector<std::string> columnsOf(std::string_view table);

    template <typename Row>
    static const Table& tableOf() {
        static const Table table = [] {
            Table described{Row::kTable, {}};
            const Row row{};
            forEachColumn(row, [&](const std::string& name, const auto&) { described.columns.push_back(name); });
            return described;
        }();
        return table;
    }

    /// Creates the table, and an index for each list of columns, unless they exist.
    void createTable(const Table& table, const std::vector<Sql>& indexes);

    /// Inserts or updates the row. One without an id gets the table's next.
    template <typename Row>
    void save(Row& row) {
        SqlValues values{row.id};
        forEachColumn(row, [&](const std::string&, const auto& member) { values.push_back(toSql(member)); });
        row.id = save(tableOf<Row>(), values);
    }

    /// The rows that meet the condition, which may end in ORDER BY and LIMIT.
    template <typename Row>
    [[nodiscard]] std::vector<Row> all(Sql condition, const auto&... arguments) {
        std::vector<Row> rows;
        for (SqlValues& values : select(tableOf<Row>(), condition, {toSql(arguments)...})) {
            Row& row = rows.emplace_back();
            auto value = values.begin();
            fromSql(*value, row.id);
            forEachColumn(row, [&](const std::string&, auto& member) { fromSql(*++value, member); });
        }
        return rows;
    }

    /// The first row that meets the condition.
    template <typename Row>
    [[nodiscard]] std::optional<Row> find(Sql condition, const auto&... arguments) {
        std::vector<Row> rows = all<Row>(condition, arguments...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <typename Row>
    [[nodiscard]] std::optional<Row> find(Id id) {
        return find<Row>("id = ?", id);
    }

    /// The row with that id; throws when there is none.
    template <typename Row>
    [[nodiscard]] Row get(Id id) {
        return find<Row>(id).value();
    }

    template <typename Row>
    [[nodiscard]] int count(Sql condition, const auto&... arguments) {
        return count(Row::kTable, condition, {toSql(arguments)...});
    }

    template <typename Row>
    [[nodiscard]] bool contains(Sql condition, const auto&... arguments) {
        return count<Row>(condition, arguments...) > 0;
    }

    template <typename Row>
    void remove(Sql condition, const auto&... arguments) {
        remove(Row::kTable, condition, {toSql(arguments)...});
    }

    template <typename Row>
    void remove(const Row& row) {
        remove<Row>("id = ?", row.id);
    }

private:
    struct Connection;

    void requireDatabase() const;
    void requireWritable(bool exists) const;
    void inspect(const Inspection& inspection);
    void open(int flags);
    Id save(const Table& table, const SqlValues& values);
    std::vector<SqlValues> select(const Table& table, Sql condition, const SqlValues& arguments);
    int count(std::string_view table, Sql condition, const SqlValues& arguments);
    void remove(std::string_view table, Sql condition, const SqlValues& arguments);
    std::vector<SqlValues> execute(const std::string& sql, const SqlValues& arguments = {});

    std::filesystem::path m_file;
    std::unique_ptr<Connection> m_connection;
    /// The changes that the connection had made when the log was last folded into the file.
    int m_foldedChanges = 0;
};

} // namespace server
