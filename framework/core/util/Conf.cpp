#include "framework/core/util/Conf.h"

#include "engine/base/Log.h"
#include "framework/core/util/CommonUtils.h"

#include <cstdlib>

namespace qel {
namespace {

std::string trimmed(std::string text) {
    CommonUtils::trim(text);
    return text;
}

} // namespace

bool Conf::loadConfig(const std::string& path) {
    const auto text = CommonUtils::readFile(path);
    return text && loadContent(*text);
}

bool Conf::loadContent(const std::string& text) {
    std::string section;
    int lineCount = 0;
    return CommonUtils::readLinesFromContent(text, [&](std::string& line) {
        ++lineCount;
        CommonUtils::trim(line);
        if (parseLine(line, section))
            return true;
        engine::log("error:Conf::loadConfig, error in line {} : '{}'", lineCount, line);
        return false;
    });
}

bool Conf::parseLine(const std::string& line, std::string& section) {
    if (line.empty() || line.starts_with(';') || line.starts_with('#'))
        return true;

    if (line.starts_with('[')) {
        const size_t close = line.find(']');
        if (close == std::string::npos)
            return false;
        section = trimmed(line.substr(1, close - 1));
        m_sections.try_emplace(section);
        return true;
    }

    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key.empty() || value.empty())
        return false;
    put(section, key, value);
    return true;
}

const Conf::Section* Conf::getSection(const std::string& section) const {
    const auto found = m_sections.find(section);
    return found == m_sections.end() ? nullptr : &found->second;
}

void Conf::put(const std::string& section, const std::string& key, const std::string& value) {
    m_sections[section][key] = value;
}

const std::string* Conf::find(const std::string& section, const std::string& key) const {
    const Section* values = getSection(section);
    return values && values->contains(key) ? &values->at(key) : nullptr;
}

bool Conf::getString(const std::string& section, const std::string& key, std::string& out) const {
    const std::string* value = find(section, key);
    if (value)
        out = *value;
    return value != nullptr;
}

bool Conf::getInt(const std::string& section, const std::string& key, int& out) const {
    const std::string* value = find(section, key);
    if (value)
        out = std::atoi(value->c_str());
    return value != nullptr;
}

bool Conf::getFloat(const std::string& section, const std::string& key, float& out) const {
    const std::string* value = find(section, key);
    if (value)
        out = static_cast<float>(std::strtod(value->c_str(), nullptr));
    return value != nullptr;
}

} // namespace qel
