#pragma once

#include <cstdint>
#include <string>

// The text of the sentence panel and which of its words are drawn bold.
struct SentenceText {
    std::string caption;
    int32_t first = 0; // first bold word (0-based, words split at blanks)
    int32_t count = 0; // number of bold words

    // m with every token beginning with "..." replaced by w; the bold run is w.
    static SentenceText withWord(const std::string& m, const std::string& w);
    // The same for a sentence: a missing closing mark becomes ".".
    static SentenceText sentenceWithVerb(const std::string& m, const std::string& w);
    // s with its first occurrence of what replaced by "..." (s unchanged when absent).
    static std::string maskFirst(const std::string& s, const std::string& what);
};

// The text without leading and trailing blanks.
std::string trimBlanks(const std::string& text);
