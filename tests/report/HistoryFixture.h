#pragma once

#include "host/store/Store.h"
#include "support/DateTime.h"

#include <cstdio>
#include <string>
#include <vector>

// A caseload of three patients with 60 trainings each, the values made here by rule so that a
// test can tell what each training must show without asking the code under test. Training i of
// patient p starts on 1 October 2026 + 1.5 i days, at 9:00 + p hours; kinds turn over verbs,
// expressions, sentences and level mode; every thirteenth training (i % 13 == 5) is too short
// to count.
struct HistoryFixture {
    static constexpr int patients = 3;
    static constexpr int trainingsEach = 60;

    static const char* name(int p)
    {
        static const char* const names[] = { "Anna Kowalska", "Zofia Żółć-Gęślak", "Jan \"Janek\", Wiśniewski" };
        return names[p];
    }
    static const char* note(int p)
    {
        static const char* const notes[] = { "", "Afazja, \"ruchowa\"\npo udarze", "Wizyty domowe" };
        return notes[p];
    }
    static double startOf(int p, int i) { return encodeDate(2026, 10, 1) + 1.5 * i + (9.0 + p) / 24; }
    static bool counts(int i) { return i % 13 != 5; }
    static int total(int i) { return counts(i) ? 10 + i % 7 : 2; }
    static int correct(int p, int i) { return total(i) * (40 + i + 5 * p) / 110; }
    static double score(int p, int i) { return counts(i) ? -10 + i * 1.5 + p * 4 + (i % 4) * 3 : 0; }
    static int levelStart(int i) { return 1 + i / 10; }
    static int levelStop(int i) { return 1 + (i + 4) / 10; }
    static double avgReaction(int p, int i) { return 7.5 - i * 0.05 - p * 0.3; }
    static int photos(int i) { return i % 2 ? 6 : 4; }
    // 0 verbs, 1 expressions, 2 sentences, 3 level mode
    static int kind(int i) { return i % 4; }

    static std::string props(int i)
    {
        int k = kind(i);
        std::string p = "TavikCBSzybkosc=normalne; TavikCkPoziom=" + std::string(k == 3 ? "1" : "0") + "; ";
        p += "TavikCkZestawy=" + std::string(k == 3 ? "0" : "1") + "; ";
        p += "TavikENoElements=" + std::to_string(photos(i)) + "; ";
        p += "TavikRBCzasownik=" + std::string(k == 0 ? "1" : "0") + "; ";
        p += "TavikRBWyrazenia=" + std::string(k == 1 ? "1" : "0") + "; ";
        p += "TavikRBZdania=" + std::string(k == 2 ? "1" : "0") + "; ";
        p += "TavikUDNoElements=" + std::to_string(photos(i)) + "; ";
        return p;
    }

    static TrainingRecord record(int p, int i)
    {
        TrainingRecord r;
        r.recordKey = "key-" + std::to_string(p) + "-" + std::to_string(i);
        r.startedAt = isoFromDateTime(startOf(p, i));
        r.workSeconds = 600 + 37.25 * i;
        r.pauseSeconds = i % 5 ? 0 : 45.5;
        r.hostValue1 = p + 1;
        r.hostValue2 = i + 1;
        r.LevelStart = counts(i) ? levelStart(i) : 100;
        r.LevelStop = counts(i) ? levelStop(i) : 0;
        r.Total = total(i);
        r.Correct = correct(p, i);
        r.Incorrect = r.Total - r.Correct;
        r.TimeExp = i % 3;
        r.Pauses = i % 5 ? 0 : 1;
        r.RepetUsed = i % 4;
        r.CorrectionUsed = i % 2;
        r.score = score(p, i);
        r.minReaction = 1.5;
        r.maxReaction = 12 + i % 9;
        r.avgReaction = avgReaction(p, i);
        r.Props = props(i);
        r.Percent = counts(i) ? 99 : 0;
        r.UsrBreak = i % 11 == 0;
        r.producer = { "lxr_Tavik", "1.0", "lexoria 0.1" };
        return r;
    }

    // Fills the database at path; the patients' ids in the order above.
    static std::vector<int64_t> fill(const std::string& path, int trainings = trainingsEach)
    {
        std::unique_ptr<Store> store = Store::open(path);
        std::vector<int64_t> ids;
        for (int p = 0; p < patients; ++p) {
            ids.push_back(store->addPatient(name(p), note(p)));
            for (int i = 0; i < trainings; ++i)
                store->addTraining(ids.back(), record(p, i));
        }
        return ids;
    }
};
