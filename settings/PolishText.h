#pragma once

#include "support/Cp1250.h"

#include <string>
#include <string_view>

// The panel's texts are written in the sources as UTF-8 and used as Windows-1250, the code
// page of every string inside the module.
inline std::string pl(std::string_view utf8)
{
    return cp1250::fromUtf8(utf8);
}
