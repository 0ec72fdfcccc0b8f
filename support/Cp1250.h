#pragma once

#include <string>
#include <string_view>

// Windows-1250 is the code page of every text inside the module: material, archive names,
// settings and results. These helpers convert it at the edges (screen, terminal, log files)
// and lower-case it the way the archive's name lookup needs.
namespace cp1250 {

// The small letter of a Windows-1250 byte; every other byte comes back unchanged.
unsigned char toLower(unsigned char c);

// The text with every capital of the code page (A-Z and the national capitals) made small.
std::string toLower(std::string_view text);

// UTF-8 of a Windows-1250 text. The five bytes the code page leaves undefined map to the C1
// control characters of the same number, so the conversion loses nothing.
std::string toUtf8(std::string_view text);

// Windows-1250 of a UTF-8 text. A character the code page cannot hold, and every byte of a
// malformed UTF-8 sequence, becomes "?"; *lossy (when given) tells whether that happened.
std::string fromUtf8(std::string_view utf8, bool* lossy = nullptr);

} // namespace cp1250
