#pragma once

#include <filesystem>
#include <string>

// A small material to start from (tavik-pack --new): one level of each kind, of twelve verbs
// and expressions (two full groups of six) and eight sentences of distinct designators, so
// that every screen of six photos fills from it, the lists in UTF-8, a placeholder photo for
// every item (a plain colour of its own) and a short recording, the prompt, the feedback
// sounds, the default photo and sound, and the control bar's pictures. It packs with
// --text-utf8 without any finding.
namespace skeleton {

// Writes the material into folder, which must not exist or be empty. False with a message
// (Polish) when it cannot.
bool create(const std::filesystem::path& folder, std::string& error);

} // namespace skeleton
