/*
 * Turns Windows-1250 fields into escaped UTF-8 lines on stdout and converts arguments the opposite
 * way.
 */
#include "tools/query/Output.h"

#include "support/Cp1250.h"

#include <cstdio>

std::string escapeField(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        // Escaping the backslash too keeps a literal backslash followed by "t" distinct from an
        // escaped tab.
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void printRecord(std::initializer_list<std::string_view> fields)
{
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            line += '\t';
        first = false;
        // Fields are escaped before they are joined, so a raw tab in the line is always a
        // separator.
        line += escapeField(cp1250::toUtf8(field));
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

bool argumentToCp1250(const std::string& utf8, std::string& cp1250Text)
{
    bool lossy = false;
    cp1250Text = cp1250::fromUtf8(utf8, &lossy);
    return !lossy;
}
