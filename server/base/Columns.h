#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace server {

/// The key of a row, which is never 0.
using Id = int64_t;
/// A span of time, or a time counted from 1970.
using Seconds = int64_t;

using Blob = std::vector<signed char>;
using SqlValue = std::variant<int64_t, std::string, Blob>;
using SqlValues = std::vector<SqlValue>;

template <typename T>
concept SqlInteger = std::integral<T> || std::is_enum_v<T>;

template <typename T>
SqlValue toSql(const T& value) {
    if constexpr (SqlInteger<T>)
        return static_cast<int64_t>(value);
    else if constexpr (std::same_as<T, Blob>)
        return value;
    else
        return std::string(value);
}

template <typename T>
void fromSql(SqlValue& value, T& target) {
    if constexpr (SqlInteger<T>)
        target = static_cast<T>(std::get<int64_t>(value));
    else
        target = std::move(std::get<T>(value));
}

/// Visits each number, text and blob of a record. Those inside arrays and nested records are named by their path, such
/// as "seats_0_userId".
template <typename T, typename Visitor>
void forEachColumn(T& value, const Visitor& visit, const std::string& name = {}) {
    using Plain = std::remove_const_t<T>;
    if constexpr (SqlInteger<Plain> || std::same_as<Plain, std::string> || std::same_as<Plain, Blob>) {
        visit(name, value);
    } else if constexpr (requires { std::tuple_size<Plain>::value; }) {
        for (std::size_t i = 0; i < value.size(); ++i)
            forEachColumn(value[i], visit, name + '_' + std::to_string(i));
    } else {
        Plain::fields(value, [&](const char* key, auto& member) {
            forEachColumn(member, visit, name.empty() ? key : name + '_' + key);
        });
    }
}

} // namespace server
