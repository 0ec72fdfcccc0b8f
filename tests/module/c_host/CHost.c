/*
 * tavik-c-host: a host program written in plain C, as a host that cannot make the widget
 * layer's objects would be. It loads the module with dlopen, checks its description, runs one
 * training with null host objects (on a display; Esc ends it) and checks the bytes of the
 * record the callback receives, then finalises and unloads.
 *
 *   tavik-c-host MODULE [--keep-loaded]
 *
 * --keep-loaded ends the program after the training without FinalizeScriptForms and without
 * unloading the module. Prints "initialize: N", "sound: N", "training: shown", then
 * "show: N" and "ok"; a failed check prints "check failed: ..." and gives exit status 1.
 * Without a display InitializeScriptForms fails: "initialize: -1" and exit status 3.
 */
#include "module/lxr_Tavik.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            printf("check failed: %s (line %d)\n", #condition, __LINE__);                                              \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

struct Exports {
    lxr_GetScriptInfo getScriptInfo;
    lxr_InitializeScriptForms initializeScriptForms;
    lxr_SetCallbackFunction setCallbackFunction;
    lxr_GetPanelAddress getPanelAddress;
    lxr_GetExerFormAddress getExerFormAddress;
    lxr_ShowExerForm showExerForm;
    lxr_FinalizeScriptForms finalizeScriptForms;
    lxr_IsSoundAvailable isSoundAvailable;
};

static struct Exports module;

static unsigned char delivered[sizeof(TRN_RESULTS)];
static char deliveredProps[4096];
static int deliveries = 0;
static int showInsideCallback = 0;

static void onResults(TRN_RESULTS* results)
{
    ++deliveries;
    memcpy(delivered, results, sizeof delivered);
    deliveredProps[0] = '\0';
    if (results->Props)
        strncat(deliveredProps, results->Props, sizeof deliveredProps - 1);
    /* A host's mistake: another training from inside the callback is refused at once. */
    showInsideCallback = module.showExerForm(1, 1);
}

/* dlsym gives an object pointer; POSIX guarantees it converts to a function pointer. */
static void* resolve(void* library, const char* name)
{
    void* found = dlsym(library, name);
    if (!found)
        printf("check failed: no export %s\n", name);
    return found;
}

static int resolveAll(void* library)
{
    void* p[8];
    size_t i;
    const char* names[8] = { "GetScriptInfo", "InitializeScriptForms", "SetCallbackFunction", "GetPanelAddress",
        "GetExerFormAddress", "ShowExerForm", "FinalizeScriptForms", "IsSoundAvailable" };
    for (i = 0; i < 8; ++i) {
        p[i] = resolve(library, names[i]);
        if (!p[i])
            return 0;
    }
    memcpy(&module.getScriptInfo, &p[0], sizeof p[0]);
    memcpy(&module.initializeScriptForms, &p[1], sizeof p[1]);
    memcpy(&module.setCallbackFunction, &p[2], sizeof p[2]);
    memcpy(&module.getPanelAddress, &p[3], sizeof p[3]);
    memcpy(&module.getExerFormAddress, &p[4], sizeof p[4]);
    memcpy(&module.showExerForm, &p[5], sizeof p[5]);
    memcpy(&module.finalizeScriptForms, &p[6], sizeof p[6]);
    memcpy(&module.isSoundAvailable, &p[7], sizeof p[7]);
    return 1;
}

static void checkDescription(void)
{
    SCRIPT_INIT record;
    unsigned char expected[160];
    memset(expected, 0, sizeof expected);
    memcpy(expected, "Pojmowanie", 10);
    memcpy(expected + 50, "Tavik - Pojmowanie", 18);
    memcpy(expected + 130, "Tavik", 5);
    memset(&record, 0xAA, sizeof record);
    CHECK(module.getScriptInfo(NULL) == NULL);
    CHECK(module.getScriptInfo(&record) == &record);
    CHECK(memcmp(&record, expected, sizeof expected) == 0);
}

static int32_t int32At(size_t offset)
{
    int32_t value;
    memcpy(&value, delivered + offset, sizeof value);
    return value;
}

static double doubleAt(size_t offset)
{
    double value;
    memcpy(&value, delivered + offset, sizeof value);
    return value;
}

/* The record of a training broken off with Esc before any answer. */
static void checkRecord(void)
{
    CHECK(deliveries == 1);
    CHECK(showInsideCallback == -1);
    CHECK(doubleAt(0) > 45000.0);   /* startTime: a date after 2023 */
    CHECK(doubleAt(8) > 0.0);       /* workTime */
    CHECK(int32At(24) == 20240607); /* hostValue1 */
    CHECK(int32At(28) == -42);      /* hostValue2 */
    CHECK(int32At(32) == 100);      /* LevelStart without answers */
    CHECK(int32At(48) == 0);        /* Total */
    CHECK(doubleAt(104) == 0.0);    /* Percent */
    CHECK(delivered[112] == 1);     /* UsrBreak */
    CHECK(strstr(deliveredProps, "TavikUDNoElements=") != NULL);
}

int main(int argc, char** argv)
{
    void* library;
    int initialized, shown;
    int keepLoaded = argc > 2 && strcmp(argv[2], "--keep-loaded") == 0;
    setvbuf(stdout, NULL, _IOLBF, 0); /* each line reaches a test that reads the pipe */
    if (argc < 2) {
        fprintf(stderr, "usage: tavik-c-host MODULE [--keep-loaded]\n");
        return 2;
    }
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        printf("check failed: cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    if (!resolveAll(library))
        return 1;
    checkDescription();
    CHECK(module.showExerForm(1, 2) == -1);

    initialized = module.initializeScriptForms(NULL, NULL);
    printf("initialize: %d\n", initialized);
    fflush(stdout);
    if (initialized != 0) {
        CHECK(module.getExerFormAddress() == NULL);
        CHECK(module.showExerForm(1, 2) == -1);
        module.finalizeScriptForms();
        dlclose(library);
        return failures ? 1 : 3;
    }
    CHECK(module.initializeScriptForms(NULL, NULL) == -1);
    CHECK(module.getPanelAddress() != NULL);
    printf("sound: %d\n", module.isSoundAvailable());
    CHECK(module.setCallbackFunction(onResults) == 0);

    printf("training: shown\n");
    fflush(stdout);
    shown = module.showExerForm(20240607, -42);
    printf("show: %d\n", shown);
    fflush(stdout);
    CHECK(shown == 0);
    checkRecord();
    if (keepLoaded) {
        printf(failures ? "failed\n" : "ok\n");
        return failures ? 1 : 0;
    }

    module.finalizeScriptForms();
    CHECK(module.getExerFormAddress() == NULL);
    CHECK(module.showExerForm(1, 2) == -1);
    module.finalizeScriptForms();
    CHECK(dlclose(library) == 0);
    printf(failures ? "failed\n" : "ok\n");
    return failures ? 1 : 0;
}
