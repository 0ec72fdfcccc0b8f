#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A patient as the store keeps and lists them. Texts are UTF-8; dates are ISO 8601 local time
// ("2026-12-31T09:15:03.250").
struct Patient {
    int64_t id = 0;
    std::string name;                // unique among all patients, archived ones included
    std::string note;                // free text, "" when none
    bool isArchived = false;         // hidden from the list unless archived ones are asked for
    std::string createdAt;           // when the patient was added
    std::string lastTrainingAt;      // start of the newest training, "" when none
    std::optional<double> lastScore; // score of that training (-100 to 100), none without one
    int trainingCount = 0;           // trainings stored for the patient
};

// One control of the settings panel as stored with a patient: its component name and the value
// text the host read from it (an edit's text, "0"/"1" for a check box, an index, a position).
struct SettingValue {
    std::string name;
    std::string value;

    bool operator==(const SettingValue&) const = default;
};

// A name without the spaces around it, as the store keeps it.
std::string trimmedName(const std::string& name);

// Whether a trimmed name can be a patient's: not empty, well-formed UTF-8, no control character.
bool isValidPatientName(const std::string& name);
