/*
 * Turns a message into a request, lets the backend answer it and, if it does not, builds a form
 * for it and shows that modally. messageDlg goes through messageRequest and showMessageBox, which
 * calls makeMessageForm only in the second case. The order of kButtons sets the order of the
 * buttons on the form, which of them is the default, and what defaultAnswer returns, so a change
 * there moves all three.
 */
#include "widgets/MessageDialog.h"

#include "widgets/Application.h"
#include "widgets/Button.h"
#include "widgets/EventLoop.h"
#include "widgets/Form.h"
#include "widgets/Label.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The icon of a message box: a red disc with a cross, or a blue disc with an "i".
class MessageIcon final : public TGraphicControl {
public:
    MessageIcon(TComponent* owner, MessageBoxRequest::Icon icon)
        : TGraphicControl(owner)
        , m_icon(icon)
    {
        setBounds(12, 12, 32, 32);
    }

    void paint() override
    {
        TCanvas& c = canvas();
        // Information and question share the blue disc; a warning gets a yellow one, with the same
        // "i".
        bool error = m_icon == MessageBoxRequest::Icon::error;
        TColor disc = error                              ? RGB(220, 40, 40)
            : m_icon == MessageBoxRequest::Icon::warning ? RGB(240, 190, 0)
                                                         : RGB(30, 100, 220);
        c.pen().setColor(disc);
        c.brush().setColor(disc);
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.ellipse(0, 0, 32, 32);
        c.brush().setColor(clWhite);
        if (error) {
            // Each step paints two blocks 3 wide and 2 high and moves a pixel down, so the blocks
            // overlap into two unbroken diagonals.
            for (int i = 0; i < 14; ++i) {
                c.fillRect(Rect(9 + i, 9 + i, 12 + i, 11 + i));
                c.fillRect(Rect(20 - i, 9 + i, 23 - i, 11 + i));
            }
            return;
        }
        c.fillRect(Rect(14, 7, 18, 11));
        c.fillRect(Rect(14, 13, 18, 25));
    }

private:
    MessageBoxRequest::Icon m_icon;
};

struct ButtonSpec {
    TMsgDlgBtn flag;
    const char* caption; // Windows-1250
    TModalResult result;
};

const ButtonSpec kButtons[]
    = { { mbOK, "OK", mrOk }, { mbYes, "Tak", mrYes }, { mbNo, "Nie", mrNo }, { mbCancel, "Anuluj", mrCancel } };

// Adds a button for each flag set, in table order whatever the order of the flags, and returns
// them for the caller to lay out. Bits not in the table are ignored, so the result can be empty.
std::vector<TButton*> addButtons(TForm& form, TMsgDlgButtons buttons)
{
    std::vector<TButton*> made;
    for (const ButtonSpec& button : kButtons) {
        if (!(buttons & button.flag))
            continue;
        auto* b = new TButton(&form);
        b->setParent(&form);
        b->setCaption(button.caption);
        b->setModalResult(button.result);
        b->setCancel(button.result == mrCancel || button.result == mrNo);
        made.push_back(b);
    }
    if (!made.empty())
        made.front()->setDefault(true);
    // A lone button is both default and cancel, so Escape closes a box that has just OK.
    if (made.size() == 1)
        made.front()->setCancel(true);
    return made;
}

} // namespace

std::unique_ptr<TForm> makeMessageForm(const MessageBoxRequest& request)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->setBorderStyle(TFormBorderStyle::bsDialog);
    form->setPosition(TPosition::poScreenCenter);
    form->setCaption(request.caption);
    if (!request.fontName.empty())
        form->font().setName(request.fontName);
    if (request.fontPoints > 0)
        form->font().setSize(request.fontPoints);
    int textLeft = 16;
    if (request.icon != MessageBoxRequest::Icon::none) {
        (new MessageIcon(form.get(), request.icon))->setParent(form.get());
        // The icon's left 12, its width 32 and a gap of 12.
        textLeft = 56;
    }
    auto* label = new TLabel(form.get());
    label->setParent(form.get());
    // An "&" in the message is text to show, not the mark of an accelerator.
    label->setShowAccelChar(false);
    label->setCaption(request.text);
    // The zero size leaves the label to size itself to its text; its width and height are read
    // below. The form's font is set earlier for the same reason.
    label->setBounds(textLeft, 16, 0, 0);
    std::vector<TButton*> buttons = addButtons(*form, request.buttons ? request.buttons : uint32_t(mbOK));
    // The layer's own font keeps the classic 75 x 25 buttons and one line per "\n"; a font of
    // the caller's grows the buttons with it and wraps long lines, so the box stays readable.
    int buttonWidth = 75;
    int buttonHeight = 25;
    if (request.fontPoints > 0 || !request.fontName.empty()) {
        constexpr int kWrapWidth = 560;
        if (label->width() > kWrapWidth) {
            label->setWordWrap(true);
            label->setBounds(textLeft, 16, kWrapWidth, 0);
        }
        // Measured with the form's font, which the buttons are to show. They all take the width of
        // the widest: a caption of 50 pixels makes 90, one of 30 stays at 75.
        TCanvas& c = label->canvas();
        c.font() = form->font();
        buttonHeight = std::max(buttonHeight, c.textHeight("Ag") + 16);
        for (TButton* b : buttons)
            buttonWidth = std::max(buttonWidth, c.textWidth(b->caption()) + 40);
    }
    // Two buttons of 75 make a row of 158, and the form is then at least 182 wide, which leaves 12
    // on either side of the row.
    int rowWidth = int(buttons.size()) * buttonWidth + (int(buttons.size()) - 1) * 8;
    int width = std::max({ label->left() + label->width() + 16, rowWidth + 24, 160 });
    // 44 is the icon's bottom edge (12 + 32), so the buttons stay clear of it beside a one-line
    // text.
    int top = std::max(label->top() + label->height(), 44) + 16;
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds((width - rowWidth) / 2 + int(i) * (buttonWidth + 8), top, buttonWidth, buttonHeight);
    form->setBounds(0, 0, width, top + buttonHeight + 12);
    if (!buttons.empty())
        form->setActiveControl(buttons.front());
    return form;
}

// Yes and Cancel together give mrYes. With no known flag it is mrOk, matching the OK button that
// makeMessageForm adds when the request has no buttons.
TModalResult defaultAnswer(TMsgDlgButtons buttons)
{
    for (const ButtonSpec& button : kButtons)
        if (buttons & button.flag)
            return button.result;
    return mrOk;
}

// The answer counts only when the backend reports that it gave one. Otherwise the form lives until
// showModal has returned its result.
TModalResult showMessageBox(const MessageBoxRequest& request)
{
    TModalResult answer = mrNone;
    EventLoop::releaseMouse();
    if (backend().answerMessageBox(request, answer))
        return answer;
    return makeMessageForm(request)->showModal();
}

MessageBoxRequest messageRequest(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    MessageBoxRequest request;
    request.text = text;
    request.caption = Application().title();
    switch (type) {
    case TMsgDlgType::mtError:
        request.icon = MessageBoxRequest::Icon::error;
        break;
    case TMsgDlgType::mtWarning:
        request.icon = MessageBoxRequest::Icon::warning;
        break;
    case TMsgDlgType::mtInformation:
        request.icon = MessageBoxRequest::Icon::information;
        break;
    case TMsgDlgType::mtConfirmation:
        request.icon = MessageBoxRequest::Icon::question;
        break;
    // mtCustom ends here and keeps the icon a new request starts with.
    default:
        break;
    }
    request.buttons = buttons;
    return request;
}

TModalResult messageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return showMessageBox(messageRequest(text, type, buttons));
}

void showMessage(const std::string& text)
{
    messageDlg(text, TMsgDlgType::mtCustom, mbOK);
}
