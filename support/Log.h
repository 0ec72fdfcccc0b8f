#pragma once

#include <string>

// The module's daily log: one UTF-8 text file per module and day below the product family's
// data folder. Every entry opens the file, appends one line and closes it again; nothing is
// kept in memory between calls and no failure is ever reported.

// Where the log takes "now" from. The module follows the installed clock, so that a training
// on virtual time logs that time. A tool that runs the module's code on virtual time logs with
// the system clock, or not at all: its entries must never carry a made-up date, and the
// clean-up of old files must never run against one.
enum class LogMode {
    installedClock, // the default: Now()
    systemClock,    // the real date and time, whatever clock is installed
    off,            // no folders, no clean-up, no entries
};
void LogSetMode(LogMode mode);

// $APPDATA + "/Kalmor/Lexoria", or the executable's folder when APPDATA is unset or empty.
std::string LogBaseFolder();

// Creates base + "/Log" and base + "/Log/" + module, one level each; failures are ignored.
void LogCreateFolders(const std::string& module);

// Deletes the module's *.log files last written more than 92 days before today.
void LogDeleteOld(const std::string& module);

// Whether an entry of the module would be written now (its folder exists), so that a caller
// can skip building a long entry that would go nowhere.
bool LogIsWritten(const std::string& module);

// Appends "time > text" to today's file of the module (text in Windows-1250). Every "; "
// becomes ";" and every occurrence of the module's code (the name without its first four
// characters) is removed, ignoring case. Nothing is written while the module's folder is missing.
void LogWrite(std::string module, std::string text);
