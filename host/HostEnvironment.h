#pragma once

#include <string>

// What the host prepares before it loads a module: the application-data folder the module logs
// below, and the user's locale for dates, times and numbers.
namespace hostenv {

// When APPDATA is unset or empty, sets it to the user's data home ($XDG_DATA_HOME, else
// ~/.local/share); then creates Kalmor/Lexoria below it. Returns APPDATA, or "" when no folder
// could be found or made (the module then logs nothing).
std::string prepareAppData();

} // namespace hostenv
