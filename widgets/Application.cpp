/*
 * Keeps the current application object and implements its main form, exception display, message
 * boxes and run loop. Application() falls back to a built-in object while none is installed. An
 * escaped exception goes from handleException to the handler, or through showException and
 * messageBox to a modal request. The loop itself belongs to EventLoop; run() adds the condition
 * that the main form still exists and is visible.
 */
#include "widgets/Application.h"

#include "support/ProcessInfo.h"
#include "widgets/EventLoop.h"
#include "widgets/Form.h"
#include "widgets/MessageDialog.h"

#include <climits>
#include <unistd.h>

namespace {

std::string procSelfExe()
{
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink adds no terminating zero, so the string is built from the returned length; a
    // failure gives an empty path.
    return n > 0 ? std::string(buffer, size_t(n)) : std::string();
}

// Returns a reference to the pointer so that installApplication and the destructor can change it.
TApplication*& current()
{
    static TApplication* installed = nullptr;
    return installed;
}

TApplication& own()
{
    static TApplication application;
    static bool hooked = [] {
        // The provider calls Application() at each query instead of keeping an object, so a later
        // installation changes the answer. The static initializer registers it once.
        setExecutablePathProvider([] { return Application().exeName(); });
        return true;
    }();
    (void)hooked;
    return application;
}

} // namespace

TApplication& Application()
{
    TApplication* app = current();
    return app ? *app : own();
}

TApplication* installApplication(TApplication* application)
{
    // Never null, since Application() falls back to the built-in object. Installing nullptr
    // returns to that fallback.
    TApplication* previous = &Application();
    own(); // makes sure the path provider follows the current application
    current() = application;
    return previous;
}

TApplication::TApplication(std::string exePath)
    : TComponent(nullptr)
    , m_exeName(std::move(exePath))
{
    if (m_exeName.empty())
        m_exeName = procSelfExe();
}

TApplication::~TApplication()
{
    // Without this, Application() would return a dangling reference after the current object is
    // gone.
    if (current() == this)
        current() = nullptr;
    // Runs in this destructor's body, while the members and the notification override still exist.
    destroyComponents();
}

void TApplication::setMainForm(TForm* form)
{
    // The old form's notification is cancelled before the pointer to it is replaced.
    if (m_mainForm)
        removeFreeNotification(m_mainForm);
    m_mainForm = form;
    if (form)
        freeNotification(form);
}

void TApplication::notification(TComponent* destroyed)
{
    if (destroyed == m_mainForm)
        m_mainForm = nullptr;
}

void TApplication::handleException(const std::exception& e)
{
    // A handler replaces the default display entirely: the box is not shown and the count does not
    // change.
    if (onException) {
        onException(this, e);
        return;
    }
    showException(e);
}

void TApplication::showException(const std::exception& e)
{
    ++m_exceptionsShown;
    std::string text = e.what();
    if (!text.empty() && text.back() != '.')
        text += '.';
    messageBox(text, m_title, MB_OK | MB_ICONERROR);
}

int TApplication::messageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    // The second hex digit selects the icon and the lowest one the buttons: 0x14 is 0x10, an error
    // icon, with 0x4, Yes and No.
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        request.icon = MessageBoxRequest::Icon::error;
        break;
    case MB_ICONQUESTION:
        request.icon = MessageBoxRequest::Icon::question;
        break;
    case MB_ICONWARNING:
        request.icon = MessageBoxRequest::Icon::warning;
        break;
    case MB_ICONINFORMATION:
        request.icon = MessageBoxRequest::Icon::information;
        break;
    default:
        break;
    }
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        request.buttons = mbOK | mbCancel;
        break;
    case MB_YESNO:
        request.buttons = mbYes | mbNo;
        break;
    default:
        request.buttons = mbOK;
    }
    TModalResult r = showMessageBox(request);
    // Results other than OK, Yes and No become IDCANCEL, even for a box without a Cancel button.
    return r == mrOk ? IDOK : r == mrYes ? IDYES : r == mrNo ? IDNO : IDCANCEL;
}

void TApplication::processMessages()
{
    EventLoop::processMessages();
}

void TApplication::run()
{
    if (!m_mainForm)
        return;
    m_mainForm->show();
    // The pointer is tested before isVisible() because the form can be destroyed while the loop
    // runs, and notification() then clears it.
    EventLoop::runUntil([this] { return EventLoop::isTerminated() || !m_mainForm || !m_mainForm->isVisible(); });
}

void TApplication::terminate()
{
    EventLoop::terminate();
}

bool TApplication::terminated() const
{
    return EventLoop::isTerminated();
}
