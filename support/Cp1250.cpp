#include "support/Cp1250.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace cp1250 {
namespace {

// Unicode code points of the bytes 0x80 to 0xFF; 0 marks the bytes the code page leaves out.
constexpr std::array<char16_t, 128> kHighHalf = { 0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1,
    0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9,
    0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9 };

char32_t codePoint(unsigned char c)
{
    if (c < 0x80)
        return c;
    char16_t u = kHighHalf[c - 0x80];
    return u != 0 ? u : c;
}

struct LowerTable {
    std::array<unsigned char, 256> map {};
    LowerTable()
    {
        for (int c = 0; c < 256; ++c)
            map[c] = static_cast<unsigned char>(c);
        for (int c = 'A'; c <= 'Z'; ++c)
            map[c] = static_cast<unsigned char>(c + 32);
        // The capitals above 0x7F whose small letters the code page also holds.
        constexpr std::pair<unsigned char, unsigned char> kPairs[]
            = { { 0x8A, 0x9A }, { 0x8C, 0x9C }, { 0x8D, 0x9D }, { 0x8E, 0x9E }, { 0x8F, 0x9F }, { 0xA3, 0xB3 },
                  { 0xA5, 0xB9 }, { 0xAA, 0xBA }, { 0xAF, 0xBF }, { 0xBC, 0xBE } };
        for (auto [upper, lower] : kPairs)
            map[upper] = lower;
        // 0xC0 to 0xDE map to 0xE0 to 0xFE, all but the multiplication sign 0xD7.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7)
                map[c] = static_cast<unsigned char>(c + 0x20);
    }
};

const LowerTable& lowerTable()
{
    static const LowerTable table;
    return table;
}

const std::unordered_map<char32_t, unsigned char>& reverseTable()
{
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> result;
        for (int c = 0x80; c < 0x100; ++c)
            result.emplace(codePoint(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
        return result;
    }();
    return table;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is malformed.
size_t decodeUtf8(std::string_view text, size_t i, char32_t& cp)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    static constexpr unsigned char kLeadMask[] = { 0, 0x7F, 0x1F, 0x0F, 0x07 };
    cp = lead & kLeadMask[length];
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

unsigned char toLower(unsigned char c)
{
    return lowerTable().map[c];
}

std::string toLower(std::string_view text)
{
    const auto& map = lowerTable().map;
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    return result;
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        appendUtf8(out, codePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8, bool* lossy)
{
    std::string out;
    out.reserve(utf8.size());
    bool lost = false;
    const auto& reverse = reverseTable();
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        size_t length = decodeUtf8(utf8, i, cp);
        if (length == 0) {
            out += '?';
            lost = true;
            ++i;
            continue;
        }
        i += length;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        auto found = reverse.find(cp);
        if (found == reverse.end()) {
            out += '?';
            lost = true;
        } else {
            out += static_cast<char>(found->second);
        }
    }
    if (lossy)
        *lossy = lost;
    return out;
}

} // namespace cp1250
