#include "framework/core/streams/StrictJson.h"

#include <json/value.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <vector>

namespace qel {
namespace {

using Sax = nlohmann::json;

/// The events of a parse, which both passes below hear. Each value comes as the means to make it, which the check
/// does not use.
template <typename Pass>
struct SaxEvents {
    bool null() {
        return self().add([] { return Json::Value(); });
    }
    bool boolean(bool value) {
        return self().add([value] { return Json::Value(value); });
    }
    bool number_integer(Sax::number_integer_t value) {
        return self().add([value] { return Json::Value(Json::Int64{value}); });
    }
    bool number_unsigned(Sax::number_unsigned_t value) {
        return self().add([value] {
            constexpr auto kLargestInt = static_cast<Sax::number_unsigned_t>(std::numeric_limits<Json::Int64>::max());
            return value <= kLargestInt ? Json::Value(static_cast<Json::Int64>(value))
                                        : Json::Value(Json::UInt64{value});
        });
    }
    bool number_float(Sax::number_float_t value, const Sax::string_t& text) {
        return self().add([value, &text] {
            const std::optional<Json::Int64> whole = wholeNumber(text);
            return whole ? Json::Value(*whole) : Json::Value(value);
        });
    }
    bool string(Sax::string_t& value) {
        return self().add([&value] { return Json::Value(value); });
    }
    bool binary(Sax::binary_t&) { return false; }
    bool start_object(std::size_t) { return self().open(Json::objectValue); }
    bool key(Sax::string_t& name) { return self().name(name); }
    bool end_object() { return self().close(); }
    bool start_array(std::size_t) { return self().open(Json::arrayValue); }
    bool end_array() { return self().close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// The integer of a number written as digits with a fraction of zeros, within the integers that a value holds.
    /// Read from the text, since its double may have rounded a fraction or a larger integer away.
    static std::optional<Json::Int64> wholeNumber(const std::string& text) {
        const std::size_t point = text.find('.');
        if (point == std::string::npos || text.find_first_not_of('0', point + 1) != std::string::npos)
            return std::nullopt;
        Json::Int64 whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + point, whole);
        if (error != std::errc() || end != text.data() + point)
            return std::nullopt;
        return whole;
    }

    Pass& self() { return static_cast<Pass&>(*this); }
};

/// Counts values and depth, building nothing, and stops at the first beyond the limits.
class ShapeCheck : public SaxEvents<ShapeCheck> {
public:
    explicit ShapeCheck(const JsonLimits& limits) : m_limits(limits) {}

    bool add(const auto& /*make*/) { return ++m_values <= m_limits.values; }
    bool open(Json::ValueType) { return ++m_values <= m_limits.values && ++m_depth <= m_limits.depth; }
    bool name(const std::string&) { return true; }
    bool close() {
        --m_depth;
        return true;
    }

private:
    const JsonLimits& m_limits;
    std::size_t m_values = 0;
    std::size_t m_depth = 0;
};

/// Builds the tree of a text that has passed the check, refusing a name that an object already has.
class TreeBuilder : public SaxEvents<TreeBuilder> {
public:
    explicit TreeBuilder(Json::Value& root) : m_root(root) {}

    bool add(const auto& make) {
        place(make());
        return true;
    }
    bool open(Json::ValueType type) {
        m_open.push_back(&place(Json::Value(type)));
        return true;
    }
    bool name(std::string& name) {
        m_name = std::move(name);
        return !m_open.back()->find(m_name.data(), m_name.data() + m_name.size());
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

private:
    Json::Value& place(Json::Value value) {
        if (m_open.empty())
            return m_root = std::move(value);
        Json::Value& container = *m_open.back();
        if (container.isArray())
            return container.append(std::move(value));
        return *container.demand(m_name.data(), m_name.data() + m_name.size()) = std::move(value);
    }

    Json::Value& m_root;
    std::vector<Json::Value*> m_open;
    std::string m_name;
};

} // namespace

bool parseStrictJson(std::string_view text, Json::Value& root, const JsonLimits& limits) {
    // The parser takes a zero byte for the end of the text and would read no further, while JSON has none but escaped.
    if (text.find('\0') != std::string_view::npos)
        return false;
    ShapeCheck check(limits);
    if (!Sax::sax_parse(text.begin(), text.end(), &check))
        return false;
    Json::Value tree;
    TreeBuilder builder(tree);
    if (!Sax::sax_parse(text.begin(), text.end(), &builder))
        return false;
    root.swap(tree);
    return true;
}

} // namespace qel
