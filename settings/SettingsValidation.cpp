/*
 * Decides whether the text of a number field is acceptable and tells the user in a modal box why
 * it is not. checkNumberField trims the text, turns it into a number and compares that with the
 * up-down's limits, which it reads afresh on each call. A refusal changes no text beyond the
 * trimming.
 */
#include "settings/SettingsValidation.h"

#include "settings/PolishText.h"
#include "widgets/Edit.h"
#include "widgets/MessageDialog.h"
#include "widgets/UpDown.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace validation {

namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The number of a text of digits, saturated far above any range a field has; nullopt when
// the text is empty or holds anything but the digits 0 to 9.
std::optional<int64_t> digitsValue(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // The cap holds value at 2^40 at most, so value * 10 + 9 fits 64 bits however long the
        // text is; once the cap is reached, further digits leave it there.
        value = std::min<int64_t>(value * 10 + (c - '0'), INT64_C(1) << 40);
    }
    return value;
}

} // namespace

std::string trimmed(std::string_view text)
{
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string notANumberMessage(const std::string& text)
{
    return pl("Nieprawidłowa wartość: ") + text + "." + pl("\nMusi być wprowadzona wartość numeryczna dodatnia.");
}

std::string outOfRangeMessage(const std::string& text, int min, int max)
{
    return pl("Wartość poza zakresem: ") + text + "." + "\nDopuszczalny zakres to: " + std::to_string(min) + " - "
        + std::to_string(max) + ".";
}

bool checkNumberField(TEdit& edit, const TUpDown& range)
{
    std::string text = trimmed(edit.text());
    // Written back before the checks, so even a refused field holds the trimmed text that the
    // message quotes.
    edit.setText(text);
    std::optional<int64_t> value = digitsValue(text);
    if (!value) {
        messageDlg(notANumberMessage(text), TMsgDlgType::mtError, mbCancel);
        return false;
    }
    if (*value < range.min() || *value > range.max()) {
        messageDlg(outOfRangeMessage(text, range.min(), range.max()), TMsgDlgType::mtError, mbCancel);
        return false;
    }
    return true;
}

} // namespace validation
