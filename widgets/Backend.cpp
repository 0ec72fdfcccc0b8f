/*
 * Tracks the current backend and keeps the module's clock in step with it. backend() installs the
 * built-in headless one on demand, so callers always get a usable reference.
 */
#include "widgets/Backend.h"

#include "support/Clock.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/SoundDevice.h"

namespace {

Backend*& installed()
{
    static Backend* current = nullptr;
    return current;
}

Backend& builtIn()
{
    static HeadlessBackend headless;
    return headless;
}

} // namespace

Backend& backend()
{
    Backend* b = installed();
    if (b)
        return *b;
    Backend& own = builtIn();
    installed() = &own;
    installClock(&own.clock());
    return own;
}

Backend* installBackend(Backend* next)
{
    // Going through backend() makes the result non-null even on the first call, so a BackendScope
    // has something to restore.
    Backend* previous = &backend();
    Backend& chosen = next ? *next : builtIn();
    installed() = &chosen;
    installClock(&chosen.clock());
    return previous;
}

bool backendInstalled()
{
    // Reads the pointer directly, because asking through backend() would install the built-in one.
    return installed() && installed() != &builtIn();
}

void uninstallBackend(Backend* backend)
{
    if (!backend || installed() != backend)
        return;
    installed() = nullptr;
    installClock(nullptr);
}

int playSound(const void* data, size_t size, uint32_t flags)
{
    return backend().sound().play(data, size, flags);
}
