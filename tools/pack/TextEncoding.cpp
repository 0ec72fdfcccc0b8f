/*
 * Tells UTF-8 from Windows-1250 by the bytes alone. The UTF-8 functions step through a text with
 * characterLength, whose result of 0 means that the bytes do not form a character.
 */
#include "tools/pack/TextEncoding.h"

#include "support/Cp1250.h"

namespace {

// The length of the well-formed UTF-8 character at the start of bytes, 0 when it is not one.
size_t characterLength(std::string_view bytes)
{
    // Reads the first byte at once, so bytes must not be empty; both callers loop only while text
    // is left.
    auto c = static_cast<unsigned char>(bytes[0]);
    size_t length = c < 0x80     ? 1
        : c >= 0xC2 && c <= 0xDF ? 2
        : c >= 0xE0 && c <= 0xEF ? 3
        : c >= 0xF0 && c <= 0xF4 ? 4
                                 : 0;
    if (length == 0 || length > bytes.size())
        return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

namespace textencoding {

bool isUtf8(std::string_view bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        size_t length = characterLength(bytes.substr(at));
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool looksLikeUtf8(std::string_view bytes)
{
    // Plain ASCII gives false, because it reads the same in both encodings and proves nothing.
    for (unsigned char c : bytes)
        if (c >= 0x80)
            return isUtf8(bytes);
    return false;
}

std::string firstCharacterOutsideCp1250(std::string_view utf8Line)
{
    for (size_t at = 0; at < utf8Line.size();) {
        size_t length = characterLength(utf8Line.substr(at));
        // Malformed input comes back as its single raw byte, so a caller has to ask isUtf8 to tell
        // it from a character that has no place in Windows-1250.
        if (length == 0)
            return std::string(1, utf8Line[at]);
        bool lossy = false;
        cp1250::fromUtf8(utf8Line.substr(at, length), &lossy);
        if (lossy)
            return std::string(utf8Line.substr(at, length));
        at += length;
    }
    return {};
}

int firstUndefinedCp1250Byte(std::string_view bytes)
{
    for (unsigned char c : bytes)
        if (c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
            return c;
    return -1;
}

} // namespace textencoding
