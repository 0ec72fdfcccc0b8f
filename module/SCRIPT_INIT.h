#pragma once

#include <cstddef>

// The module's description as the host receives it by copy: three NUL-filled Windows-1250
// texts at fixed offsets, 160 bytes in all.
struct SCRIPT_INIT {
    char category[50]; // the group of exercises the module belongs to
    char title[80];    // the full title the host shows
    char code[30];     // the short module code
};

static_assert(sizeof(SCRIPT_INIT) == 160);
static_assert(offsetof(SCRIPT_INIT, category) == 0);
static_assert(offsetof(SCRIPT_INIT, title) == 50);
static_assert(offsetof(SCRIPT_INIT, code) == 130);
