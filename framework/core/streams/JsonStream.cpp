#include "framework/core/streams/JsonStream.h"

#include <json/value.h>

#include <cstdlib>

namespace qel {

int64_t parseLeadingInteger(const std::string& text) {
    constexpr int kDecimal = 10;
    return std::strtoll(text.c_str(), nullptr, kDecimal);
}

void JsonStream::swap(JsonStream& other) {
    m_value->swap(*other.m_value);
}

JsonStream JsonStream::at(std::string_view key) const {
    // Only a stream that refuses what is not an integer tells a missing member from a null one.
    const bool isMissing = m_fractions == Fractions::Refuse &&
                           (!m_value->isObject() || !m_value->find(key.data(), key.data() + key.size()));
    JsonStream member(*m_value->demand(key.data(), key.data() + key.size()), m_fractions);
    member.m_isMissing = isMissing;
    return member;
}

JsonStream JsonStream::at(size_t index) const {
    return JsonStream((*m_value)[static_cast<Json::ArrayIndex>(index)], m_fractions);
}

size_t JsonStream::arraySize() const {
    return m_value->isArray() ? m_value->size() : 0;
}

void JsonStream::writeNull() {
    if (!m_value->isNull())
        *m_value = Json::Value();
}

void JsonStream::writeBool(bool value) {
    *m_value = value;
}

void JsonStream::writeInteger(int64_t value) {
    *m_value = Json::Int64{value};
}

void JsonStream::writeReal(double value) {
    *m_value = value;
}

void JsonStream::writeText(std::string_view value) {
    *m_value = value.empty() ? Json::Value(Json::stringValue) : Json::Value(value.data(), value.data() + value.size());
}

void JsonStream::writeValue(const Json::Value& value) {
    *m_value = value;
}

bool JsonStream::readBool() const {
    switch (m_value->type()) {
    case Json::stringValue: return !m_value->asString().empty();
    case Json::arrayValue:
    case Json::objectValue: return !m_value->empty();
    default: return m_value->asBool();
    }
}

void JsonStream::checkInteger() const {
    const bool isInteger = m_value->type() == Json::intValue || m_value->type() == Json::uintValue;
    if (m_fractions == Fractions::Refuse && !isInteger && !m_isMissing)
        throw std::runtime_error("The value is not an integer");
}

int JsonStream::readInt() const {
    checkInteger();
    return m_value->asInt();
}

int64_t JsonStream::readInt64() const {
    checkInteger();
    return m_value->asInt64();
}

double JsonStream::readReal() const {
    return m_value->asDouble();
}

std::string JsonStream::readText() const {
    if (m_value->isNumeric())
        throw std::runtime_error("A number is not convertible to a string");
    return m_value->asString();
}

void JsonStream::readValue(Json::Value& value) const {
    value = *m_value;
}

std::vector<std::pair<int64_t, JsonStream>> JsonStream::numberedEntries() const {
    std::vector<std::pair<int64_t, JsonStream>> entries;
    entries.reserve(m_value->size());
    for (auto entry = m_value->begin(); entry != m_value->end(); ++entry)
        entries.emplace_back(m_value->isArray() ? entry.index() : parseLeadingInteger(entry.name()),
                             JsonStream(*entry, m_fractions));
    return entries;
}

} // namespace qel
