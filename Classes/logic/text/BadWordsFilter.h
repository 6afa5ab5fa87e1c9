#pragma once

#include "engine/base/Renewable.h"

#include <string>
#include <vector>

/// The words that may not appear in chat lines and names. Case does not matter.
class BadWordsFilter {
public:
    static BadWordsFilter& getInstance();

    /// Reads the packaged list; false when it is missing or empty.
    bool loadBadWords();
    bool hasBadWords(std::string text) const;
    /// Overwrites every bad word with an asterisk per byte.
    void filterString(std::string& text) const;

private:
    friend engine::Renewable<BadWordsFilter>;

    BadWordsFilter() = default;

    std::vector<std::string> m_words;
};
