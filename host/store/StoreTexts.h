/*
 * Declares functions that return finished sentences by value; the store's code uses them as
 * StoreError messages, so what() can be shown to the user unchanged.
 */
#pragma once

#include <string>

// The store's Polish texts for the therapist, each written once here.
namespace storetext {

std::string folderMissing(const std::string& folder);
std::string cannotOpen(const std::string& path);
std::string readOnly(const std::string& path);
std::string inUse(const std::string& path);
std::string diskFull(const std::string& path);
std::string notADatabase(const std::string& path);
std::string tooNew(const std::string& path, int version);
std::string ioError(const std::string& path, const std::string& detail);
std::string emptyName();
std::string invalidName();
std::string duplicateName(const std::string& name);
std::string patientNotFound();

// The reason is placed first in the result as a sentence of its own, typically the message of the
// error that stopped the save.
std::string savedToFallback(const std::string& reason, const std::string& file);
std::string savedNowhere(const std::string& reason);
std::string imported(int records, int files);
std::string importPatientsCreated(int patients);
std::string importUnreadable(int lines, const std::string& file);

} // namespace storetext
