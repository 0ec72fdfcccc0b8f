/*
 * Opens a shared library and fills the function pointers from its exports, so a constructed object
 * has them all set; the destructor closes the library, after which none of them may be called.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>
#include <stdexcept>

ModuleLibrary::ModuleLibrary(const std::string& path)
    : m_path(path)
{
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        throw std::runtime_error("nie można wczytać modułu " + path + ": " + (why ? why : "nieznany błąd"));
    }
    // A constructor that throws never reaches the destructor, so the handle must be closed here.
    try {
        resolve(getScriptInfo, "GetScriptInfo");
        resolve(initializeScriptForms, "InitializeScriptForms");
        resolve(setCallbackFunction, "SetCallbackFunction");
        resolve(getPanelAddress, "GetPanelAddress");
        resolve(getPropFormAddress, "GetPropFormAddress");
        resolve(getExerFormAddress, "GetExerFormAddress");
        resolve(showExerForm, "ShowExerForm");
        resolve(finalizeScriptForms, "FinalizeScriptForms");
        resolve(isSoundAvailable, "IsSoundAvailable");
    } catch (...) {
        dlclose(m_handle);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary()
{
    dlclose(m_handle);
}

void* ModuleLibrary::symbol(const char* name) const
{
    return dlsym(m_handle, name);
}

template <class F> void ModuleLibrary::resolve(F& into, const char* name)
{
    void* found = symbol(name);
    if (!found)
        throw std::runtime_error("moduł " + m_path + " nie udostępnia funkcji " + name);
    // The cast is unchecked: F must match the export's real signature.
    into = reinterpret_cast<F>(found);
}
