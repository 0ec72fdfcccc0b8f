#!/bin/sh
# Runs a program with the arguments help2man gives it (--help, --version) and renames the
# headings of its help, Polish or English, to the ones help2man knows, so that the man page
# gets its SYNOPSIS and OPTIONS sections: "użycie: " or "usage: " starts the synopsis, the
# indented lines below it continue it, "opcje:" or "options:" heads the options. Everything
# else passes unchanged.
program=$1
shift
"$program" "$@" | sed -e '1s/^\(użycie\|usage\): /Usage: /' -e '2,/^$/s/^ \{7,8\}\([^ ]\)/  or:  \1/' \
  -e 's/^\(opcje\|options\):$/Options:/'
