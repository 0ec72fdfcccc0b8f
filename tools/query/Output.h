#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The output conventions of tavik-inspect: UTF-8, one record per line, fields separated by a
// tab, and inside a field tab, carriage return, line feed and backslash written as \t, \r, \n
// and \\ so that every line stays parseable.

// A UTF-8 field escaped for output.
std::string escapeField(std::string_view utf8);

// Prints one record of Windows-1250 fields as a line of escaped UTF-8 fields.
void printRecord(std::initializer_list<std::string_view> fields);

// The command-line argument (UTF-8) as Windows-1250; false when it holds a character the code
// page cannot hold.
bool argumentToCp1250(const std::string& utf8, std::string& cp1250Text);
