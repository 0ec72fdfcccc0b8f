/*
 * Shows a borrowed settings panel in a dialog above its start and close buttons. The constructor
 * remembers the panel's parent and moves the panel in; returnPanel() moves it back, at the latest
 * from the destructor. Free notifications clear either pointer if the panel or its home is
 * destroyed first.
 */
#include "host/HostSettingsWindow.h"

#include "support/Cp1250.h"

#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 28;

} // namespace

HostSettingsWindow::HostSettingsWindow(TComponent* owner, const std::string& title, TPanel* panel)
    : TForm(owner)
    , m_panel(panel)
{
    setCaption(title);
    setBorderStyle(TFormBorderStyle::bsDialog);
    setPosition(TPosition::poScreenCenter);
    int panelWidth = panel ? panel->width() : 300;
    int panelHeight = panel ? panel->height() : 0;
    if (panel) {
        m_panelHome = panel->parent();
        panel->freeNotification(this);
        if (m_panelHome)
            m_panelHome->freeNotification(this);
        panel->setParent(this);
        panel->setBounds(kMargin, kMargin, panelWidth, panelHeight);
        panel->show();
    }
    int buttonsTop = kMargin + panelHeight + kMargin;
    // Without a panel the width is max(300, 288) + 16 = 316 and the height 16 + 28 + 8 = 52.
    setClientWidth(std::max(panelWidth, 2 * kButtonWidth + kMargin) + 2 * kMargin);
    setClientHeight(buttonsTop + kButtonHeight + kMargin);

    m_close = new TButton(this);
    m_close->setParent(this);
    m_close->setCaption("Zamknij");
    m_close->setBounds(clientWidth() - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    m_close->setCancel(true);
    m_close->setModalResult(mrCancel);

    m_start = new TButton(this);
    m_start->setParent(this);
    m_start->setCaption(cp1250::fromUtf8("Rozpocznij trening"));
    // Placed from the close button's left edge, so that button must be laid out first.
    m_start->setBounds(m_close->left() - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    m_start->setDefault(true);
    // onStart is looked up at the click, so it can be set after construction or left empty.
    m_start->onClick = [this](TObject*) {
        if (onStart)
            onStart();
    };
}

HostSettingsWindow::~HostSettingsWindow()
{
    // Must happen before the base class is torn down, while the panel is still a child of this
    // window.
    returnPanel();
}

void HostSettingsWindow::returnPanel()
{
    // Makes a second call harmless: the destructor calls this again after an earlier return.
    if (!m_panel)
        return;
    m_panel->removeFreeNotification(this);
    m_panel->setParent(m_panelHome);
    m_panel = nullptr;
}

void HostSettingsWindow::notification(TComponent* destroyed)
{
    TForm::notification(destroyed);
    if (destroyed == m_panel)
        m_panel = nullptr;
    if (destroyed == m_panelHome)
        m_panelHome = nullptr;
}
