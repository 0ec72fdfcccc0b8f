#pragma once

#include "module/ScriptInterface.h"

#include <string>

// An exercise module loaded with dlopen, its exports resolved. Unloading it (the destructor)
// runs the module's own clean-up, which puts its application and screen objects back.
class ModuleLibrary {
public:
    // Throws std::runtime_error naming the file and what failed when the library cannot be
    // loaded or lacks an export.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    script::GetScriptInfo getScriptInfo = nullptr;
    script::InitializeScriptForms initializeScriptForms = nullptr;
    script::SetCallbackFunction setCallbackFunction = nullptr;
    script::GetPanelAddress getPanelAddress = nullptr;
    script::GetPropFormAddress getPropFormAddress = nullptr;
    script::GetExerFormAddress getExerFormAddress = nullptr;
    script::ShowExerForm showExerForm = nullptr;
    script::FinalizeScriptForms finalizeScriptForms = nullptr;
    script::IsSoundAvailable isSoundAvailable = nullptr;

    // Any other symbol of the module (the data exports), or nullptr.
    void* symbol(const char* name) const;

private:
    template <class F> void resolve(F& into, const char* name);

    std::string m_path;
    void* m_handle = nullptr;
};
