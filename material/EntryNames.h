#pragma once

#include <string>

// The archive names under which a material's photos and recordings are looked up, in
// Windows-1250: the one rule for the window, the audit, the tools, the demo and the benchmarks.
namespace entrynames {

// "fot\" + picture + ".jpg", and the same with every blank as "_", which the module also takes.
std::string photo(const std::string& picture);
std::string photoUnderscored(const std::string& picture);
// "wav\Tavik\" + sound with every blank as "_" + ".wav": the only name a recording is found by.
std::string recording(const std::string& sound);

// The same names written into a buffer the caller reuses.
void assignPhoto(std::string& name, const std::string& picture);
void assignRecording(std::string& name, const std::string& sound);
// Every blank of name as "_".
void blanksToUnderscores(std::string& name);

} // namespace entrynames
