#pragma once

#include <functional>
#include <string>

// Where the running program lives. The application object of the widget layer installs its
// own provider, so a test can give its application another path; without one the path is
// read from /proc/self/exe.
std::string executablePath();

// The folder part of executablePath(), without a trailing "/".
std::string executableFolder();

// Installs the provider of the executable path and returns the previous one; an empty
// function restores /proc/self/exe.
std::function<std::string()> setExecutablePathProvider(std::function<std::string()> provider);

// The value of an environment variable, or "" when it is unset.
std::string environmentValue(const char* name);
