#pragma once

#include "resources/Resdatfile.h"

#include <memory>
#include <string>

// Opens the archive a subcommand was given. A missing or unreadable file is reported on stderr
// with the reason, and the result is empty; the subcommand then exits with 1.
std::unique_ptr<RESDATFILE> openArchive(const std::string& path);

// Prints "tavik-inspect: " + message on stderr and returns exit code 1.
int failWith(const std::string& message);

// Prints the usage of one subcommand on stderr and returns exit code 2.
int usageOf(const char* name, const char* arguments);
