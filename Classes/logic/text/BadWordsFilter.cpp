/*
 * Finds and masks listed words in text, comparing lower-case copies of both. The list must be
 * loaded first; until then nothing is found or masked.
 */
#include "Classes/logic/text/BadWordsFilter.h"

#include "engine/files/FileUtils.h"
#include "framework/core/util/CommonUtils.h"

#include <algorithm>

using qel::CommonUtils;

BadWordsFilter& BadWordsFilter::getInstance() {
    static engine::Renewable<BadWordsFilter> s_instance;
    return *s_instance;
}

bool BadWordsFilter::loadBadWords() {
    const std::string content = engine::FileUtils::getInstance().getStringFromFile("cfg/bad_words.txt");
    if (content.empty())
        return false;
    // Cleared only once new content is at hand, so a failed read keeps the earlier list.
    m_words.clear();
    return CommonUtils::readLinesFromContent(content, [this](std::string word) {
        CommonUtils::trim(word);
        CommonUtils::toLowerCase(word);
        // An empty word would match everywhere, and the loop in filterString() would never advance
        // past it.
        if (!word.empty())
            m_words.push_back(word);
        return true;
    });
}

bool BadWordsFilter::hasBadWords(std::string text) const {
    CommonUtils::toLowerCase(text);
    return std::ranges::any_of(m_words, [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

void BadWordsFilter::filterString(std::string& text) const {
    // The search runs on an unmasked copy so that overlapping words are all found: with "abc" and
    // "cd" listed, "abcd" becomes "****".
    std::string unmasked = text;
    CommonUtils::toLowerCase(unmasked);
    for (const std::string& word : m_words) {
        for (auto at = unmasked.find(word); at != std::string::npos; at = unmasked.find(word, at + word.size()))
            text.replace(at, word.size(), word.size(), '*');
    }
}
