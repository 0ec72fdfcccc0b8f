#pragma once

#include <stdexcept>
#include <string>

// A report or export that could not be written; what() is a Polish sentence for the therapist
// that names the file, the reason and what can be done.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to path so that the file is either the old one or the whole new one: into a
// temporary file beside it (0600, the caseload is private), flushed to the disk, then renamed
// over the path. Throws ReportError; the temporary file is removed on failure.
void writeFileAtomically(const std::string& path, const std::string& bytes);
