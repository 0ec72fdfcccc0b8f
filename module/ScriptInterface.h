#pragma once

#include "engine/TRN_RESULTS.h"
#include "module/SCRIPT_INIT.h"

#include <cstdint>

class TApplication;
class TScreen;
class TPanel;
class TTavikMainForm;
class TTavikPanelForm;

// The exports of an exercise module as a host resolves them with dlsym, in the order the host
// calls them: GetScriptInfo at any time; InitializeScriptForms once; SetCallbackFunction;
// GetPanelAddress, GetPropFormAddress and GetExerFormAddress; ShowExerForm once per training
// (the callback is made from inside it); FinalizeScriptForms before unloading. No export
// throws; failures are -1 or null. IsSoundAvailable, after InitializeScriptForms, tells whether
// the recordings can be heard. Hosts in C use lxr_Tavik.h.
namespace script {

using InitializeScriptForms = int (*)(TApplication* application, TScreen* screen); // 0, or -1
using ShowExerForm = int (*)(int32_t first, int32_t second);                       // 0, or -1
using GetExerFormAddress = TTavikMainForm* (*)();
using GetPropFormAddress = TTavikPanelForm* (*)();
using GetPanelAddress = TPanel* (*)();
using FinalizeScriptForms = void (*)();
using GetScriptInfo = SCRIPT_INIT* (*)(SCRIPT_INIT* record);
using SetCallbackFunction = int (*)(ResultsCallback callback); // always 0
using IsSoundAvailable = int (*)();                            // 1, or 0 without a sound output

// The file of the module, in the folder of the host's executable.
constexpr const char* kLibraryFile = "lxr_Tavik.so";

} // namespace script
