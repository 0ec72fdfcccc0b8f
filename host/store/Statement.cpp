/*
 * Wraps SQLite's C calls in objects that release what they hold and report failures by exception.
 * Failures in preparing, binding, stepping and executing go through throwSqliteError to errorFor,
 * which chooses the StoreErrorKind and its message. A Statement is bound, stepped, read while a
 * row is current, and reset before it is bound again. A Transaction brackets several statements
 * and rolls back unless its commit succeeded.
 */
#include "host/store/Statement.h"

#include "host/store/StoreError.h"
#include "host/store/StoreTexts.h"

#include <cerrno>
#include <sqlite3.h>

namespace {

StoreError errorFor(sqlite3* db, int code, const std::string& path)
{
    // The low byte is the primary code and extended codes add detail above it:
    // SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff = 5, which is SQLITE_BUSY.
    const int primary = code & 0xff;
    std::string name = path;
    // Without a path from the caller, the message names the connection's main database file.
    if (name.empty() && db && sqlite3_db_filename(db, "main"))
        name = sqlite3_db_filename(db, "main");
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreError(StoreErrorKind::InUse, storetext::inUse(name));
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreError(StoreErrorKind::ReadOnly, storetext::readOnly(name));
    case SQLITE_FULL:
        return StoreError(StoreErrorKind::DiskFull, storetext::diskFull(name));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreError(StoreErrorKind::NotADatabase, storetext::notADatabase(name));
    case SQLITE_CANTOPEN:
        return StoreError(StoreErrorKind::CannotOpen, storetext::cannotOpen(name));
    default:
        break;
    }
    // A write the disk refused for want of space comes back as an I/O error.
    if (db && sqlite3_system_errno(db) == ENOSPC)
        return StoreError(StoreErrorKind::DiskFull, storetext::diskFull(name));
    const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return StoreError(StoreErrorKind::Io, storetext::ioError(name, detail ? detail : sqlite3_errstr(code)));
}

} // namespace

void throwSqliteError(sqlite3* db, int code, const std::string& path)
{
    throw errorFor(db, code, path);
}

Statement::Statement(sqlite3* db, std::string_view sql)
    : m_db(db)
{
    int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr);
    if (code != SQLITE_OK) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // released here; finalizing null does nothing.
        sqlite3_finalize(m_stmt);
        throwSqliteError(db, code);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement& Statement::bind(int index, int64_t value)
{
    int code = sqlite3_bind_int64(m_stmt, index, value);
    if (code != SQLITE_OK)
        throwSqliteError(m_db, code);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    int code = sqlite3_bind_double(m_stmt, index, value);
    if (code != SQLITE_OK)
        throwSqliteError(m_db, code);
    return *this;
}

Statement& Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary string may be
    // gone before step() runs.
    int code = sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        throwSqliteError(m_db, code);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    int code = sqlite3_bind_null(m_stmt, index);
    if (code != SQLITE_OK)
        throwSqliteError(m_db, code);
    return *this;
}

bool Statement::step()
{
    int code = sqlite3_step(m_stmt);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    throwSqliteError(m_db, code);
}

void Statement::run()
{
    while (step()) { }
}

void Statement::reset()
{
    // SQLite refuses new bindings on a stepped statement until it is reset. Clearing the old ones
    // turns a parameter that is not bound again into NULL instead of the previous run's value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int64_t Statement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

std::string Statement::text(int column) const
{
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
    // NULL reads as ""; isNull() tells the two apart.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!data)
        return "";
    return std::string(data, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

void execute(sqlite3* db, const char* sql)
{
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throwSqliteError(db, code);
}

Transaction::Transaction(sqlite3* db)
    : m_db(db)
{
    // IMMEDIATE takes the write lock now, so what is checked inside the transaction still holds
    // when it writes. SQLite does not nest BEGIN: a second Transaction on the same connection
    // throws here.
    execute(db, "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // The result is ignored because a destructor must not throw, least of all while a StoreError
    // is unwinding.
    if (m_isOpen)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    execute(m_db, "COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the flag stays set and the destructor
    // rolls back.
    m_isOpen = false;
}
