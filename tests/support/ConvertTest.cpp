/*
 * Checks text to integer conversion in both forms: one returns an empty optional for unusable
 * text, the other throws an error quoting it.
 */
#include "support/Convert.h"
#include "support/EConvertError.h"

#include <gtest/gtest.h>

TEST(Convert, StrToIntAcceptsWhatTheSettingsType)
{
    // "$" marks hexadecimal, so $1F is 16 + 15 = 31. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        { "0", 0 },
        { "42", 42 },
        { "  7", 7 },
        { "-5", -5 },
        { "+3", 3 },
        { "$1F", 31 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "12a", std::nullopt },
        { "7 ", std::nullopt },
        { "-", std::nullopt },
        { "2147483648", std::nullopt },
        { "99999999999999999999", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tryStrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Convert, StrToIntThrowsNamingTheText)
{
    try {
        StrToInt("x1");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("'x1'"), std::string::npos);
    }
}
