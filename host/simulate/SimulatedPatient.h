#pragma once

#include <cstdint>
#include <random>
#include <vector>

// How a simulated patient answers: how often right, how fast, how often not at all.
struct PatientModel {
    std::vector<double> accuracy { 0.8 }; // share of correct answers, by level from 1; the last holds above
    double reactionMedian = 2.0;          // seconds from the start of the target's recording
    double reactionSpread = 0.3;          // sigma of the reaction time's logarithm
    double lateShare = 0.0;               // share of targets left without an answer (time-outs)
};

// One answer of the simulated patient to one target.
struct SimulatedAnswer {
    enum class Kind { Correct, Wrong, None };
    Kind kind = Kind::None;
    double seconds = 0; // the reaction time; for None, how long the patient stays silent
};

// A patient drawn from a model with a generator of its own, so that the same seed gives the
// same answers on every machine: the draws are made from the 32-bit Mersenne Twister's output
// alone (the standard distributions may differ between libraries).
class SimulatedPatient {
public:
    SimulatedPatient(PatientModel model, uint32_t seed);

    // The answer to a target of the level (1-based, as the user counts it).
    SimulatedAnswer answer(int level);
    // One of count choices (0 when there are none), for the photo of a wrong answer; a draw
    // is taken even for a single choice, so the answers after it do not shift.
    int pick(int count);

    const PatientModel& model() const { return m_model; }

private:
    double uniform();        // in (0, 1)
    double standardNormal(); // mean 0, deviation 1
    double accuracyAt(int level) const;

    PatientModel m_model;
    std::mt19937 m_random;
    bool m_hasSpare = false;
    double m_spare = 0;
};
