#pragma once

#include "framework/core/streams/StreamObj.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace qel {

/// The kinds of member that a JSON stream can write and read.
namespace shape {

/// A record, or an adaptor that gives a member another JSON form.
template <typename T>
concept SelfCoding = requires(const T& value, JsonStream& stream) {
    value.encode(stream);
};

template <typename T>
concept Integer = std::integral<T> || std::is_enum_v<T>;

template <typename T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <typename T>
concept Map = std::integral<typename T::key_type> && requires {
    typename T::mapped_type;
};

template <typename T>
concept Set = std::same_as<typename T::key_type, typename T::value_type>;

template <typename T>
concept FixedArray = requires {
    std::tuple_size<T>::value;
};

} // namespace shape

/// What reading makes of a value other than an integer where an integer belongs.
enum class Fractions {
    /// Cut a number toward zero and take a bool or null as a number, as the client reads its replies.
    Truncate,
    /// Throw for anything but an integer, as the server reads its requests; a member that is missing still reads as
    /// zero. Of the texts that `parseStrictJson` reads, `2.0` is an integer and `1e0` is not.
    Refuse,
};

/// A view of one JSON value, through which records write (`push`) and read (`pop`) their members.
///
/// A member may be a bool, a number, an enum, a string, a record, a `Json::Value`, or a `shared_ptr`, vector, deque,
/// list, array, set or integer-keyed map of any of these. An empty container is written as null. A missing member
/// reads as zero, false or empty text. Reading adds to a container without clearing it, and skips a value that is no
/// container. Any other mismatch throws a `std::exception`; the functions of JsonText.h and the coders catch it.
class JsonStream {
public:
    /// The value must outlive the stream. Reading gives it a null for each member that it lacks.
    explicit JsonStream(Json::Value& value, Fractions fractions = Fractions::Truncate)
        : m_value(&value), m_fractions(fractions) {}

    /// Swaps the contents of the two viewed values.
    void swap(JsonStream& other);

    /// Views a member of the object, or an element of the array, creating it when it is missing.
    [[nodiscard]] JsonStream at(std::string_view key) const;
    [[nodiscard]] JsonStream at(size_t index) const;
    /// The number of elements; zero unless the value is an array.
    [[nodiscard]] size_t arraySize() const;

    /// Replaces the member with that name, or the element with that index.
    template <typename Key, typename T>
    JsonStream& push(const Key& key, const T& value) {
        JsonStream member = at(key);
        member.writeNull();
        member.push(value);
        return *this;
    }

    template <typename Key, typename T>
    const JsonStream& pop(const Key& key, T&& value) const {
        at(key).pop(value);
        return *this;
    }

    /// Writes into the viewed value itself.
    template <typename T>
    void push(const T& value);
    /// Reads the viewed value itself.
    template <typename T>
    void pop(T& value) const;

private:
    void writeNull();
    void writeBool(bool value);
    void writeInteger(int64_t value);
    void writeReal(double value);
    void writeText(std::string_view value);
    void writeValue(const Json::Value& value);

    [[nodiscard]] bool readBool() const;
    [[nodiscard]] int readInt() const;
    [[nodiscard]] int64_t readInt64() const;
    [[nodiscard]] double readReal() const;
    [[nodiscard]] std::string readText() const;
    void readValue(Json::Value& value) const;
    /// An object's members under the numbers that their names spell, or an array's elements under their indexes.
    [[nodiscard]] std::vector<std::pair<int64_t, JsonStream>> numberedEntries() const;

    template <typename Container>
    void popElements(Container& container) const;

    /// Throws when this stream refuses a value that is no integer, and the value is one.
    void checkInteger() const;

    Json::Value* m_value;
    Fractions m_fractions;
    /// Whether the value was made by the reading, for a member that the object lacked.
    bool m_isMissing = false;
};

/// The number that a text begins with, after any blanks; zero when it begins with none.
[[nodiscard]] int64_t parseLeadingInteger(const std::string& text);

template <typename T>
void JsonStream::push(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writeBool(value);
    } else if constexpr (shape::Integer<T>) {
        writeInteger(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writeReal(value);
    } else if constexpr (std::same_as<T, Json::Value>) {
        writeValue(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        writeText(value);
    } else if constexpr (shape::SelfCoding<T>) {
        value.encode(*this);
    } else if constexpr (shape::SharedPointer<T>) {
        if (value)
            push(*value);
    } else if constexpr (shape::Map<T>) {
        for (const auto& [key, entry] : value)
            push(std::to_string(key), entry);
    } else {
        size_t index = 0;
        for (const typename T::value_type& element : value)
            push(index++, element);
    }
}

template <typename T>
void JsonStream::pop(T& value) const {
    if constexpr (std::same_as<T, bool>) {
        value = readBool();
    } else if constexpr (shape::Integer<T>) {
        value = static_cast<T>(sizeof(T) > sizeof(int) ? readInt64() : readInt());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(readReal());
    } else if constexpr (std::same_as<T, Json::Value>) {
        readValue(value);
    } else if constexpr (std::same_as<T, std::string>) {
        value = readText();
    } else if constexpr (shape::SelfCoding<T>) {
        value.decode(*this);
    } else if constexpr (shape::SharedPointer<T>) {
        if (!value)
            value = std::make_shared<typename T::element_type>();
        pop(*value);
    } else if constexpr (shape::Map<T>) {
        for (const auto& [key, entry] : numberedEntries())
            entry.pop(value[static_cast<typename T::key_type>(key)]);
    } else {
        popElements(value);
    }
}

template <typename Container>
void JsonStream::popElements(Container& container) const {
    using Element = typename Container::value_type;
    size_t count = arraySize();
    if constexpr (shape::FixedArray<Container>)
        count = std::min(count, container.size());
    else if constexpr (requires { container.reserve(count); })
        container.reserve(container.size() + count);

    for (size_t index = 0; index < count; ++index) {
        if constexpr (shape::FixedArray<Container>) {
            pop(index, container[index]);
        } else if constexpr (shape::Set<Container> || std::is_scalar_v<Element>) {
            Element element{};
            pop(index, element);
            container.insert(container.end(), std::move(element));
        } else {
            pop(index, container.emplace_back());
        }
    }
}

} // namespace qel
