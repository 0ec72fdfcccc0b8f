#pragma once

struct sqlite3;

// The database's layout as numbered steps, kept in one place: step N takes a database of
// version N-1 to version N (PRAGMA user_version), each in a transaction of its own.
namespace schema {

// The version the newest step leaves.
int currentVersion();

// The version the database has.
int versionOf(sqlite3* db);

// Runs the steps from the database's version up to the newest one. Throws StoreError
// (TooNew) for a version past the newest; path is for the message.
void migrate(sqlite3* db, const char* path);

// Runs the steps up to version (for tests that need a database of an older version).
void migrateTo(sqlite3* db, int version);

} // namespace schema
