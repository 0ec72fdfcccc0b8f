#pragma once

#include <string>

// Where exports and reports go unless the therapist says otherwise: the user's documents
// folder as xdg-user-dir DOCUMENTS names it, else the home folder (else the current folder).
std::string defaultExportFolder();

// A file name for a patient's export or report made today: "Anna Kowalska – historia
// 2026-12-31.csv", with the characters a file name cannot hold ("/", control characters)
// replaced by "_". extension without the dot.
std::string suggestedExportName(
    const std::string& patientName, const std::string& what, double today, const std::string& extension);
