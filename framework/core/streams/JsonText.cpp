#include "framework/core/streams/JsonText.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <cmath>

namespace qel {
namespace {

constexpr size_t kIndentWidth = 3;
constexpr size_t kInlineElementLimit = 25;
constexpr size_t kInlineWidthLimit = 74;

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char byte : text) {
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(byte) < ' ')
                out += fmt::format("\\u{:04X}", static_cast<int>(byte));
            else
                out += byte;
        }
    }
    out += '"';
}

/// Sixteen significant digits and always a point, whatever the locale.
std::string realText(double value) {
    if (!std::isfinite(value))
        return "null";
    const std::string text = fmt::format("{:.16g}", value);
    if (text.find('e') != std::string::npos)
        return fmt::format("{:.15e}", value);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

/// Lays a JSON value out as text. The writers of jsoncpp would escape every byte of UTF-8.
class StyledTextWriter {
public:
    std::string write(const Json::Value& root) && {
        writeValue(root);
        m_text += '\n';
        return std::move(m_text);
    }

private:
    void writeValue(const Json::Value& value) {
        switch (value.type()) {
        case Json::nullValue: m_text += "null"; break;
        case Json::realValue: m_text += realText(value.asDouble()); break;
        case Json::stringValue: appendQuoted(m_text, value.asString()); break;
        case Json::arrayValue: writeArray(value); break;
        case Json::objectValue: writeObject(value); break;
        default: m_text += value.asString();
        }
    }

    void writeObject(const Json::Value& object) {
        auto member = object.begin();
        writeBlock('{', object.size(), '}', [&](Json::ArrayIndex) {
            appendQuoted(m_text, member.name());
            m_text += " : ";
            writeValue(*member++);
        });
    }

    void writeArray(const Json::Value& array) {
        if (array.empty() || !writeInline(array))
            writeBlock('[', array.size(), ']', [&](Json::ArrayIndex index) { writeValue(array[index]); });
    }

    /// Writes a short, flat array on one line; any other is left unwritten.
    bool writeInline(const Json::Value& array) {
        const auto isNested = [](const Json::Value& element) {
            return (element.isArray() || element.isObject()) && !element.empty();
        };
        if (array.size() >= kInlineElementLimit || std::any_of(array.begin(), array.end(), isNested))
            return false;
        const size_t start = m_text.size();
        for (Json::ArrayIndex index = 0; index < array.size(); ++index) {
            m_text += index == 0 ? "[ " : ", ";
            writeValue(array[index]);
        }
        m_text += " ]";
        if (m_text.size() - start < kInlineWidthLimit)
            return true;
        m_text.resize(start);
        return false;
    }

    void writeBlock(char open, Json::ArrayIndex count, char close, const auto& writeEntry) {
        m_text += open;
        ++m_depth;
        for (Json::ArrayIndex index = 0; index < count; ++index) {
            if (index > 0)
                m_text += ',';
            startLine();
            writeEntry(index);
        }
        --m_depth;
        if (count > 0)
            startLine();
        m_text += close;
    }

    void startLine() {
        m_text += '\n';
        m_text.append(m_depth * kIndentWidth, ' ');
    }

    std::string m_text;
    size_t m_depth = 0;
};

} // namespace

std::string toStyledJson(const Json::Value& value) {
    return StyledTextWriter().write(value);
}

bool parseJsonUnguarded(std::string_view text, Json::Value& root) {
    return Json::Reader().parse(text.data(), text.data() + text.size(), root, true);
}

bool parseJson(std::string_view text, Json::Value& root) {
    try {
        return parseJsonUnguarded(text, root);
    } catch (const std::exception&) {
        return false;
    }
}

std::string encodeJson(const JsonStreamObj& record) {
    Json::Value root;
    JsonStream(root).push(record);
    return toStyledJson(root);
}

bool decodeJson(std::string_view text, JsonStreamObj& record) {
    Json::Value root;
    if (!parseJson(text, root))
        return false;
    try {
        JsonStream(root).pop(record);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qel
