#pragma once

#include <string>

// What the host prepares before it loads a module: the application-data folder the module logs
// below, and the user's locale for dates, times and numbers.
namespace hostenv {

// When APPDATA is unset or empty, sets it to the user's data home ($XDG_DATA_HOME, else
// $HOME/.local/share, else the home folder the password database gives the user); then creates
// Kalmor/Lexoria below it. Returns APPDATA, or "" when no folder could be found or made (the
// module then logs nothing); whyNot then says what was tried.
std::string prepareAppData(std::string* whyNot = nullptr);

// The user's data home: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share,
// else the password database's home folder + "/.local/share"; "" when none is known.
std::string dataHome();

// The home folder of the user running the program in the password database, or "".
std::string passwordDatabaseHome();

} // namespace hostenv
