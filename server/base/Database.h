#pragma once

#include "server/base/Columns.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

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
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Keeps everything that the work changes or, when it throws, nothing.
    void transact(const std::function<void()>& work);

    /// The version of the rows' layout, which a new database has as 0.
    [[nodiscard]] int version();
    void setVersion(int version);

    /// Creates the row's table, and an index for each list of columns, unless they exist.
    template <typename Row>
    void createTable(std::initializer_list<Sql> indexes = {}) {
        createTable(tableOf<Row>(), indexes);
    }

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
    struct Table {
        std::string_view name;
        std::vector<std::string> columns;
    };
    struct Connection;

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

    void createTable(const Table& table, std::initializer_list<Sql> indexes);
    Id save(const Table& table, const SqlValues& values);
    std::vector<SqlValues> select(const Table& table, Sql condition, const SqlValues& arguments);
    int count(std::string_view table, Sql condition, const SqlValues& arguments);
    void remove(std::string_view table, Sql condition, const SqlValues& arguments);
    std::vector<SqlValues> execute(const std::string& sql, const SqlValues& arguments = {});

    std::unique_ptr<Connection> m_connection;
};

} // namespace server
