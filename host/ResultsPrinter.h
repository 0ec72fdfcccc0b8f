#pragma once

#include <string>

struct TRN_RESULTS;

// The results record a training hands to the host, as UTF-8 lines "results: NAME=VALUE ..."
// for the standard output: the counts and levels, the times, the settings text and the script.
std::string formatResults(const TRN_RESULTS& results);
