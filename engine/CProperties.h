#pragma once

#include <cstdint>

// The settings of the current training, taken from the settings panel each time a training
// starts. A field the reading leaves alone keeps the value below.
struct CProperties {
    int32_t Poziom = 1;         // virtual level as read, real index once a task is generated
    int32_t PoziomWirt = 0;     // the current virtual level
    int32_t CzasTreningu = 30;  // minutes; 1380 when switched off
    int32_t CzasReakcji = 5;    // seconds; 1380 when switched off
    int32_t LiczbaPoprawek = 2; // corrections per task; 0 when switched off
    int32_t MinLiczbaZadan = 3; // answered tasks for the training to count
    int32_t LiczbaPowtPrez = 3; // additional sound presentations per task
    int32_t PoziomNizszy = 60;  // percent
    int32_t PoziomWyzszy = 80;  // percent
    bool Klawiatura = true;
    bool Panel = false;
    bool Mysz = false;
    bool Ekran = false;   // touch screen; forces Mysz
    bool Analiza = false; // error information "analiza"
    bool Detekcja = true; // error information "detekcja", the negation of Analiza
    bool InformacjaWzrokowa = true;
    bool InformacjaSluchowa = false;
    bool InformacjaZmianyPoziomu = false;
    int32_t InfoPanelMode = 1; // 0 "brak", 1 "poziom", 2 "wszystko"
    int32_t Szybkosc = 1;      // 1 "wolne", 2 "normalne", 3 "szybkie"
    bool Zestawy = false;      // material chosen by kind and level instead of the level map
    int32_t RodzajMat = 0;     // kind code in sets mode
    int32_t PoziomMat = 0;     // level within that kind, 0-based
    int32_t Obrazkow = 0;      // photos per task, N
    bool Podpisy = false;
    bool PrezSluchowa = false;
    bool PonownaPrez = false;
    int32_t Opoznienie = 0;    // seconds
    bool Wykluczenia = false;  // no two sentences of one designator on a screen
    bool Uzupelnianie = false; // a found photo is replaced instead of disappearing
};
