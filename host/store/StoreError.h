#pragma once

#include <stdexcept>
#include <string>

// What went wrong in the store, for the caller to decide (fall back to the file, ask again for a
// name) and for the therapist to read: what() is a complete Polish sentence that says what
// happened and what can be done.
enum class StoreErrorKind {
    CannotOpen,    // the file or its folder cannot be opened or created (missing, no permission)
    ReadOnly,      // the file or its folder is read-only
    InUse,         // another program holds the database locked past the busy timeout
    DiskFull,      // the disk (or the database's page limit) is full
    NotADatabase,  // the file is not a database, or it is damaged
    TooNew,        // the schema is of a newer program version than this one
    EmptyName,     // a patient's name is empty (or only spaces)
    InvalidName,   // a patient's name holds a control character or is not valid UTF-8
    DuplicateName, // another patient already has this name
    NotFound,      // no patient or training of that id
    Io,            // any other failure of the database or of a file
};

class StoreError : public std::runtime_error {
public:
    StoreError(StoreErrorKind kind, const std::string& message)
        : std::runtime_error(message)
        , m_kind(kind)
    {
    }

    StoreErrorKind kind() const { return m_kind; }

    // Whether the database cannot take a record now, so that the record goes to the fallback
    // file; false for a refused input (an empty or duplicate name, an unknown id).
    bool isStorageFailure() const
    {
        return m_kind != StoreErrorKind::EmptyName && m_kind != StoreErrorKind::InvalidName
            && m_kind != StoreErrorKind::DuplicateName && m_kind != StoreErrorKind::NotFound;
    }

private:
    StoreErrorKind m_kind;
};
