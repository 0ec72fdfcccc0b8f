#pragma once

// The texts the control bar shows, in Windows-1250.
namespace bartext {

inline constexpr const char* kDobrze = "DOBRZE";
inline constexpr const char* kZle = "\x8FLE";                           // "ŹLE"
inline constexpr const char* kMinalCzas = "MIN\xA5\xA3 CZAS";           // "MINĄŁ CZAS"
inline constexpr const char* kProszePoprawic = "PROSZ\xCA POPRAWI\xC6"; // "PROSZĘ POPRAWIĆ"
inline constexpr const char* kPrawidlowe = "PRAWID\xA3OWE WYKONANIE";   // "PRAWIDŁOWE WYKONANIE"
inline constexpr const char* kDalej = "DALEJ";
inline constexpr const char* kTak = "TAK";
inline constexpr const char* kNie = "NIE";
inline constexpr const char* kGotowe = "GOTOWE";
inline constexpr const char* kNastepneZdanie = "NAST\xCAPNE ZDANIE";      // "NASTĘPNE ZDANIE"
inline constexpr const char* kNastepne = "NAST\xCAPNE";                   // "NASTĘPNE"
inline constexpr const char* kSpeakerPicture = "std\\_g\xB3o\x9Cnik.bmp"; // "std\_głośnik.bmp"

} // namespace bartext
