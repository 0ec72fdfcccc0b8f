#pragma once

#include "widgets/Backend.h"

#include <memory>
#include <string>

class TForm;

// Modal message boxes. The text is Windows-1250 with "\n" line breaks. On a screen backend
// they are real modal dialogs (Enter presses the default button, Escape the cancel one);
// the headless backend records them and answers through its responder.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint32_t { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = uint32_t;

// Shows the box and returns the result of the button pressed (mrOk, mrCancel, mrYes, mrNo);
// closing it otherwise gives mrCancel.
TModalResult messageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
// What messageDlg asks: titled with the application's title, with the type's icon; a caller
// may change it (its font) and show it with showMessageBox.
MessageBoxRequest messageRequest(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
// The dialog a screen backend shows for the request, not yet shown (to look at or measure).
std::unique_ptr<TForm> makeMessageForm(const MessageBoxRequest& request);
// An information box with an OK button, titled with the application's title.
void showMessage(const std::string& text);
TModalResult showMessageBox(const MessageBoxRequest& request);
// The answer of the first button offered (OK, then Cancel, Yes, No).
TModalResult defaultAnswer(TMsgDlgButtons buttons);
