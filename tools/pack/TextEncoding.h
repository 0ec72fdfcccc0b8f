#pragma once

#include <string>
#include <string_view>

// How the texts of a material are encoded, for the checks of tavik-pack.
namespace textencoding {

// True when the bytes are well-formed UTF-8 (ASCII alone is).
bool isUtf8(std::string_view bytes);
// True when the bytes are well-formed UTF-8 and hold at least one character beyond ASCII:
// a file in Windows-1250 practically never is.
bool looksLikeUtf8(std::string_view bytes);
// The first character of a UTF-8 line that Windows-1250 cannot hold, empty when there is none.
std::string firstCharacterOutsideCp1250(std::string_view utf8Line);
// The first byte of a Windows-1250 text that the code page leaves undefined, -1 when none.
int firstUndefinedCp1250Byte(std::string_view bytes);

} // namespace textencoding
