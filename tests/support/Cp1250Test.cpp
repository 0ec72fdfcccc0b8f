#include "support/Cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, LowerCaseCoversEveryCapitalOfTheCodePage)
{
    // Each capital with its small letter, as the code page defines them.
    const std::string upper = "ABCXYZ\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC\xC0\xC6\xCA\xD1\xD3\xD8\xDE";
    const std::string lower = "abcxyz\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBF\xBE\xE0\xE6\xEA\xF1\xF3\xF8\xFE";
    EXPECT_EQ(cp1250::toLower(upper), lower);
    EXPECT_EQ(cp1250::toLower(lower), lower);
}

TEST(Cp1250, LowerCaseLeavesEverythingElse)
{
    // Digits, punctuation, the backslash, the multiplication sign, sharp s and small letters.
    const std::string other = "019 .,;\\/_-\xD7\xDF\xE0\xFF\x80\x81\xA0";
    EXPECT_EQ(cp1250::toLower(other), other);
    for (int c = 0; c < 256; ++c) {
        unsigned char small = cp1250::toLower(static_cast<unsigned char>(c));
        EXPECT_EQ(cp1250::toLower(small), small) << "byte " << c;
    }
}

TEST(Cp1250, Utf8RoundTripOfEveryByte)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    bool lossy = true;
    EXPECT_EQ(cp1250::fromUtf8(cp1250::toUtf8(all), &lossy), all);
    EXPECT_FALSE(lossy);
}

TEST(Cp1250, PolishLettersConvert)
{
    EXPECT_EQ(cp1250::toUtf8("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"), "ĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(cp1250::fromUtf8("minął czas"), "min\xB9\xB3 czas");
    EXPECT_EQ(cp1250::toUtf8("\x80"), "€");
}

TEST(Cp1250, UnrepresentableAndMalformedBecomeQuestionMarks)
{
    struct Case {
        const char* utf8;
        const char* expected;
    } cases[] = {
        { "a\xE2\x82\xAC", "a\x80" },  // euro sign is in the code page
        { "日本", "??" },              // not in the code page
        { "x\xC3", "x?" },             // cut-off sequence
        { "\xC0\xAF", "??" },          // overlong form of "/"
        { "\xF0\x9F\x98\x80!", "?!" }, // four-byte character
    };
    for (const Case& c : cases) {
        bool lossy = false;
        EXPECT_EQ(cp1250::fromUtf8(c.utf8, &lossy), c.expected) << c.utf8;
        EXPECT_EQ(lossy, std::string(c.expected).find('?') != std::string::npos) << c.utf8;
    }
}
