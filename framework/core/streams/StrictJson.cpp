#include "framework/core/streams/StrictJson.h"

#include <json/value.h>
#include <nlohmann/json.hpp>

#include <cmath>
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
            return isWrittenWhole(value, text) ? Json::Value(static_cast<Json::Int64>(value)) : Json::Value(value);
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
    /// Digits with a fraction of zeros, within the integers that a value holds.
    static bool isWrittenWhole(double value, const std::string& text) {
        constexpr double kIntegerLimit = 0x1p63;
        return text.find_first_of("eE") == std::string::npos && std::trunc(value) == value && value >= -kIntegerLimit &&
               value < kIntegerLimit;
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
