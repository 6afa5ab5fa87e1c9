#include "framework/core/util/CommonUtils.h"

#include "framework/core/util/Random.h"

#include <regex.h>

#include <chrono>
#include <climits>

namespace qel {
namespace {

constexpr char kWhiteSpace[] = " \t\n\v\f\r";
constexpr char kLineEnds[] = "\r\n";
constexpr char kEmailPattern[] = R"(^[A-Za-z0-9\._%\+\-]+@[A-Za-z0-9\.\-]+\.[A-Za-z]{2,6}$)";

struct EmailExpression {
    regex_t compiled{};
    int error = regcomp(&compiled, kEmailPattern, REG_EXTENDED | REG_NOSUB);
};

const EmailExpression& emailExpression() {
    static const EmailExpression expression;
    return expression;
}

void changeCase(std::string& text, char fromA, char toA) {
    for (char& letter : text) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = static_cast<char>(letter - fromA + toA);
    }
}

std::chrono::sys_days localDate(std::time_t time) {
    constexpr int kFirstYear = 1900;
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::year(kFirstYear + local.tm_year) / (local.tm_mon + 1) / local.tm_mday;
}

} // namespace

void CommonUtils::ltrim(std::string& text) {
    text.erase(0, text.find_first_not_of(kWhiteSpace));
}

void CommonUtils::rtrim(std::string& text) {
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

void CommonUtils::trim(std::string& text) {
    ltrim(text);
    rtrim(text);
}

void CommonUtils::toLowerCase(std::string& text) {
    changeCase(text, 'A', 'a');
}

void CommonUtils::toUpperCase(std::string& text) {
    changeCase(text, 'a', 'A');
}

bool CommonUtils::readLinesFromContent(const std::string& text, const LineCallback& callback) {
    for (size_t start = text.find_first_not_of(kLineEnds); start != std::string::npos;) {
        const size_t end = text.find_first_of(kLineEnds, start);
        std::string line = text.substr(start, end - start);
        if (!callback(line))
            return false;
        start = text.find_first_not_of(kLineEnds, end);
    }
    return true;
}

bool CommonUtils::readLinesFromFile(const std::string& path, const LineCallback& callback) {
    const auto text = readFile(path);
    return text && readLinesFromContent(*text, callback);
}

void CommonUtils::splitString(const std::string& text, const std::string& separator, bool skipEmpty,
                              std::vector<std::string>& pieces) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > start || !skipEmpty)
            pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::string& CommonUtils::randomStr(std::string& out, unsigned length, const std::string& alphabet) {
    out.resize(length);
    for (char& character : out) {
        character = alphabet.empty() ? static_cast<char>(Random::i32RandomUniform(UCHAR_MAX))
                                     : alphabet[Random::i32RandomUniform(alphabet.size() - 1)];
    }
    return out;
}

int CommonUtils::datediff(std::time_t t1, std::time_t t2) {
    return static_cast<int>((localDate(t1) - localDate(t2)).count());
}

int CommonUtils::init() {
    return emailExpression().error;
}

bool CommonUtils::isValidEmail(const std::string& text) {
    // regexec would not see what follows a zero byte.
    return init() == 0 && text.find('\0') == std::string::npos &&
           regexec(&emailExpression().compiled, text.c_str(), 0, nullptr, 0) == 0;
}

} // namespace qel
