#include "support/Convert.h"

#include "support/EConvertError.h"

#include <cstdint>

std::optional<int> tryStrToInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'         ? c - '0'
            : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
            : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

int StrToInt(std::string_view text)
{
    if (auto value = tryStrToInt(text))
        return *value;
    // "'abc' nie jest poprawną liczbą całkowitą" in Windows-1250.
    throw EConvertError("'" + std::string(text) + "' nie jest poprawn\xB9 liczb\xB9 ca\xB3kowit\xB9");
}

std::string IntToStr(long long value)
{
    return std::to_string(value);
}
