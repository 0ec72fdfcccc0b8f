/*
 * Scans captions for "&" marks and breaks text into lines, one byte at a time. The two caption
 * functions must pair ampersands the same way, from the left, or the key and the shown caption
 * would disagree.
 */
#include "widgets/Text.h"

namespace text {

std::string stripAccelerator(std::string_view caption)
{
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "A&&B&C" comes out as "A&BC"; a lone "&" at the very end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

char acceleratorOf(std::string_view caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1];
        // Steps over the second "&" of a pair, so that in "A&&B" it does not mark B as the
        // accelerator.
        ++i;
    }
    return 0;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r')
                lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace text
