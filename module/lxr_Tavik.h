/*
 * lxr_Tavik.h: the interface of the exercise module lxr_Tavik.so for host programs in C (C99
 * or later) and C++, on x86-64 Linux. The host loads the library with dlopen and resolves the
 * exports with dlsym; the types below are those of the exports and of the records they
 * exchange. No export throws or aborts: failures are -1 or NULL, and every export may be
 * called in any order and state without harm.
 *
 * The exports, in the order a host calls them:
 *
 *   GetScriptInfo          any time: copies the module's description (SCRIPT_INIT).
 *   InitializeScriptForms  once after loading: creates the module's two windows. NULL for both
 *                          objects means the module's own application and screen: on a
 *                          display the module runs its own screen backend (a host in C passes
 *                          NULL, NULL); without one it returns -1 at once. 0, or -1 (a second
 *                          call without FinalizeScriptForms also gives -1 and changes nothing).
 *   IsSoundAvailable       after InitializeScriptForms: 1 when the recordings can be heard, 0
 *                          when there is no sound output (the training then runs silent; warn
 *                          the therapist).
 *   SetCallbackFunction    the results callback; called inside ShowExerForm when the training
 *                          window closes. Set during a training, it serves the next one.
 *   GetPanelAddress, GetPropFormAddress, GetExerFormAddress
 *                          the settings panel and the two windows, for hosts in C++ built on
 *                          the same widget layer; opaque to a host in C.
 *   ShowExerForm           once per training: shows the training window and returns when it
 *                          has closed (0); -1 without windows, or when called during a
 *                          training (from inside the callback, say).
 *   FinalizeScriptForms    once before unloading: destroys the windows. Called during a
 *                          training, it takes effect when the training window has closed.
 *
 * Unloading without FinalizeScriptForms is safe: the module releases its windows itself. The
 * data exports _TavikMainForm and _TavikPanelForm are the two window pointer variables.
 */
#ifndef LXR_TAVIK_H
#define LXR_TAVIK_H

#include <stddef.h>
#include <stdint.h>

#define LXR_TAVIK_LIBRARY "lxr_Tavik.so"

#ifdef __cplusplus
/* The widget layer's classes, for hosts in C++ built on it. */
class TApplication;
class TScreen;
class TPanel;
class TTavikMainForm;
class TTavikPanelForm;
extern "C" {
#else
typedef struct TApplication TApplication;
typedef struct TScreen TScreen;
typedef struct TPanel TPanel;
typedef struct TTavikMainForm TTavikMainForm;
typedef struct TTavikPanelForm TTavikPanelForm;
#endif

/*
 * The module's description, copied into the host's record: three NUL-filled Windows-1250
 * texts at fixed offsets, 160 bytes in all.
 */
typedef struct SCRIPT_INIT {
    char category[50]; /* the group of exercises: "Pojmowanie" */
    char title[80];    /* the title the host shows: "Tavik - Pojmowanie" */
    char code[30];     /* the short module code: "Tavik" */
} SCRIPT_INIT;

/*
 * The results of one training, handed to the callback. Times are date-time values (days since
 * 1899-12-30, the time of day as the fraction); the record is valid only during the call.
 */
typedef struct TRN_RESULTS {
    double startTime;       /* when ShowExerForm started the training */
    double workTime;        /* days */
    double pauseTime;       /* days */
    int32_t hostValue1;     /* the first value given to ShowExerForm, unchanged */
    int32_t hostValue2;     /* the second value, unchanged */
    int32_t LevelStart;     /* 1-based level the user sees; 100 without answers */
    int32_t LevelStop;      /* level of the last answer */
    int32_t Correct;        /* answers */
    int32_t Incorrect;      /* answers */
    int32_t Total;          /* answered tasks */
    int32_t TimeExp;        /* answers given after the time ran out */
    int32_t Pauses;         /* pauses */
    int32_t RepetUsed;      /* sound repetitions */
    int32_t CorrectionUsed; /* corrections */
    float score;            /* -100 to 100 */
    float minReaction;      /* whole seconds, at most 60 */
    float maxReaction;      /* whole seconds */
    float avgReaction;      /* seconds */
    int32_t reserved1;
    const char* Script; /* NUL-terminated Windows-1250, NULL when empty (always, here) */
    const char* Props;  /* the settings of the training as text, NULL when empty */
    double Percent;     /* 99 when the training counts, else 0 */
    uint8_t UsrBreak;   /* 1 when the user broke the training off */
    uint8_t reserved2[7];
} TRN_RESULTS;

/* The module passes the record by reference: a pointer, in the C calling convention. */
typedef void (*lxr_ResultsCallback)(TRN_RESULTS* results);

typedef int (*lxr_InitializeScriptForms)(TApplication* application, TScreen* screen);
typedef int (*lxr_ShowExerForm)(int32_t hostValue1, int32_t hostValue2);
typedef TTavikMainForm* (*lxr_GetExerFormAddress)(void);
typedef TTavikPanelForm* (*lxr_GetPropFormAddress)(void);
typedef TPanel* (*lxr_GetPanelAddress)(void);
typedef void (*lxr_FinalizeScriptForms)(void);
typedef SCRIPT_INIT* (*lxr_GetScriptInfo)(SCRIPT_INIT* record);
typedef int (*lxr_SetCallbackFunction)(lxr_ResultsCallback callback); /* always 0 */
typedef int (*lxr_IsSoundAvailable)(void);                            /* 1, or 0 */

/*
 * The layouts are fixed: the module writes the records by offset. A C99 compiler checks them
 * through array sizes that turn negative when an offset is wrong; C11 and C++ say it.
 */
#if defined(__cplusplus)
#define LXR_TAVIK_CHECK(name, condition) static_assert(condition, #name);
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define LXR_TAVIK_CHECK(name, condition) _Static_assert(condition, #name);
#else
#define LXR_TAVIK_CHECK(name, condition) typedef char lxr_tavik_check_##name[(condition) ? 1 : -1];
#endif

LXR_TAVIK_CHECK(script_init_size, sizeof(SCRIPT_INIT) == 160)
LXR_TAVIK_CHECK(script_init_title, offsetof(SCRIPT_INIT, title) == 50)
LXR_TAVIK_CHECK(script_init_code, offsetof(SCRIPT_INIT, code) == 130)
LXR_TAVIK_CHECK(results_size, sizeof(TRN_RESULTS) == 120)
LXR_TAVIK_CHECK(results_host_value1, offsetof(TRN_RESULTS, hostValue1) == 24)
LXR_TAVIK_CHECK(results_host_value2, offsetof(TRN_RESULTS, hostValue2) == 28)
LXR_TAVIK_CHECK(results_level_start, offsetof(TRN_RESULTS, LevelStart) == 32)
LXR_TAVIK_CHECK(results_total, offsetof(TRN_RESULTS, Total) == 48)
LXR_TAVIK_CHECK(results_correction_used, offsetof(TRN_RESULTS, CorrectionUsed) == 64)
LXR_TAVIK_CHECK(results_score, offsetof(TRN_RESULTS, score) == 68)
LXR_TAVIK_CHECK(results_avg_reaction, offsetof(TRN_RESULTS, avgReaction) == 80)
LXR_TAVIK_CHECK(results_script, offsetof(TRN_RESULTS, Script) == 88)
LXR_TAVIK_CHECK(results_props, offsetof(TRN_RESULTS, Props) == 96)
LXR_TAVIK_CHECK(results_percent, offsetof(TRN_RESULTS, Percent) == 104)
LXR_TAVIK_CHECK(results_usr_break, offsetof(TRN_RESULTS, UsrBreak) == 112)

#undef LXR_TAVIK_CHECK

#ifdef __cplusplus
}
#endif

#endif
