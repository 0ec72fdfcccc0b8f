#pragma once

#include "widgets/Component.h"

#include <exception>
#include <functional>
#include <string>

class TForm;

// The application object: it owns the forms made with createForm, shows exceptions that
// escape event handlers (onException, or an error message box by default) and knows the
// executable's path. The module's "folder of the host program's executable" is the folder of
// the current application's exeName().
class TApplication : public TComponent {
public:
    // exePath "" reads the running program's path from /proc/self/exe.
    explicit TApplication(std::string exePath = "");
    ~TApplication() override;

    const std::string& exeName() const { return m_exeName; }
    void setExeName(const std::string& path) { m_exeName = path; }
    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }

    template <class T, class... Args> T* createForm(Args&&... args)
    {
        T* form = new T(this, std::forward<Args>(args)...);
        if (!m_mainForm)
            setMainForm(form);
        return form;
    }
    TForm* mainForm() const { return m_mainForm; }
    void setMainForm(TForm* form);

    // The exception display. Handlers see the message as Windows-1250 text.
    std::function<void(TObject* sender, const std::exception& e)> onException;
    void handleException(const std::exception& e);
    void showException(const std::exception& e);
    int exceptionsShown() const { return m_exceptionsShown; }

    // A message box with platform-style flags (MB_OK, MB_ICONERROR...); returns IDOK etc.
    int messageBox(const std::string& text, const std::string& caption, unsigned flags);

    void processMessages();
    // Shows the main form and runs the loop until it is closed or terminate() is called.
    void run();
    void terminate();
    bool terminated() const;

protected:
    void notification(TComponent* destroyed) override;

private:
    std::string m_exeName;
    std::string m_title = "Lexoria";
    TForm* m_mainForm = nullptr;
    int m_exceptionsShown = 0;
};

// Flags and results of TApplication::messageBox.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The current application object, installable and restorable like the screen. Installing one
// also makes support's executablePath() follow it.
TApplication& Application();
TApplication* installApplication(TApplication* application);
