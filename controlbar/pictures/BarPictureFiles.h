#pragma once

#include <filesystem>

namespace barpictures {

// Writes the drawings of the bar's pictures as BMP files below folder (std/_głośnik.bmp and
// every tile picture of the clock), named as the bar reads them from the archive. False when
// a file cannot be written.
bool writeFiles(const std::filesystem::path& folder);

} // namespace barpictures
