/*
 * Trims names and decides which are acceptable, decoding their UTF-8 by hand. The check expects a
 * name already trimmed and refuses one with spaces around it.
 */
#include "host/store/Patient.h"

#include <cstdint>

namespace {

// Whether a name is well-formed UTF-8 without control characters: a name is shown in lists
// and written to the fallback file, where neither would survive.
bool isPrintableUtf8(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char c = *p++;
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f)
                return false;
            continue;
        }
        // Bytes 0x80 to 0xc1 and those above 0xf4 cannot start a character and give -1.
        int extra = c >= 0xf0 && c <= 0xf4 ? 3 : c >= 0xe0 && c < 0xf0 ? 2 : c >= 0xc2 && c < 0xe0 ? 1 : -1;
        if (extra < 0 || end - p < extra)
            return false;
        // Keeps the lead byte's payload bits: for C3 A9, 0xc3 & 0x1f is 3, and the loop makes 3 <<
        // 6 | 0x29 = 0xe9.
        uint32_t code = c & (0x3f >> extra);
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xc0) != 0x80)
                return false;
            code = code << 6 | (*p & 0x3f);
        }
        // E0 80 AF decodes to 0x2f, below 0x800, so it is overlong. Two-byte overlong forms
        // already failed by their lead byte.
        bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || (code >= 0x80 && code < 0xa0))
            return false;
    }
    return true;
}

} // namespace

std::string trimmedName(const std::string& text)
{
    const char* spaces = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(spaces);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

bool isValidPatientName(const std::string& name)
{
    return !name.empty() && name == trimmedName(name) && isPrintableUtf8(name);
}
