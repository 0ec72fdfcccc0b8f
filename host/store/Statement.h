#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement whose values are bound by position (1-based), never spliced into the
// text. A failure throws StoreError mapped from SQLite's result code.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bindNull(int index);

    // Steps once: true while a row is there, false when done.
    bool step();
    // Steps to the end, for a statement that returns no rows.
    void run();
    // Makes the statement ready to be bound and run again.
    void reset();

    int64_t int64(int column) const;
    int integer(int column) const { return static_cast<int>(int64(column)); }
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Runs SQL text of the program's own (no values in it), statements separated by semicolons.
void execute(sqlite3* db, const char* sql);

// The StoreError for a SQLite result code on this connection, with the Polish message.
[[noreturn]] void throwSqliteError(sqlite3* db, int code, const std::string& path = "");

// BEGIN IMMEDIATE on construction, ROLLBACK on destruction unless commit() was called.
class Transaction {
public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    sqlite3* m_db;
    bool m_isOpen = true;
};
