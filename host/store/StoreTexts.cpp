/*
 * Builds the Polish sentences for store errors, fallback saves and imports by joining fixed text
 * with the values passed in. Nothing is kept between calls and no input is checked, so paths,
 * names and details appear in the message as given. Sentences that count something get the number
 * and its noun from counted, which chooses the grammatical form.
 */
#include "host/store/StoreTexts.h"

namespace storetext {

namespace {

// The Polish form of a noun for a count: one, few (2-4 but not 12-14), many.
std::string counted(int n, const char* one, const char* few, const char* many)
{
    // Many is the default and covers 0, 5 and 21. 22 takes few, since 22 % 10 = 2 and 22 % 100 =
    // 22 lies outside 12-14; 12 and 112 end in 2 as well but stay with many.
    const char* form = many;
    if (n == 1)
        form = one;
    else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        form = few;
    return std::to_string(n) + " " + form;
}

} // namespace

std::string folderMissing(const std::string& folder)
{
    return "Folder bazy danych nie istnieje: " + folder + ". Sprawdź, czy dysk jest podłączony, albo wskaż inny plik.";
}

std::string cannotOpen(const std::string& path)
{
    return "Nie można otworzyć bazy danych " + path + ". Sprawdź uprawnienia do pliku i folderu.";
}

std::string readOnly(const std::string& path)
{
    return "Baza danych " + path
        + " jest tylko do odczytu (plik albo jego folder). Nowe wyniki nie mogą być w niej zapisane.";
}

std::string inUse(const std::string& path)
{
    return "Baza danych " + path
        + " jest używana przez inny program. Zamknij drugie okno programu Lexoria i spróbuj ponownie.";
}

std::string diskFull(const std::string& path)
{
    return "Brak miejsca na dysku dla bazy danych " + path + ". Zwolnij miejsce na dysku.";
}

std::string notADatabase(const std::string& path)
{
    return "Plik " + path + " nie jest bazą danych programu Lexoria albo jest uszkodzony.";
}

// The version is the number found in the database's data, shown so that the reader can compare it.
std::string tooNew(const std::string& path, int version)
{
    return "Baza danych " + path + " pochodzi z nowszej wersji programu (wersja danych " + std::to_string(version)
        + "). Zainstaluj nowszą wersję programu Lexoria.";
}

// The detail is set before the closing full stop, so it should not bring one of its own. It is
// SQLite's own text when errorFor calls this.
std::string ioError(const std::string& path, const std::string& detail)
{
    return "Błąd zapisu lub odczytu bazy danych " + path + ": " + detail + ".";
}

std::string emptyName()
{
    return "Podaj nazwę pacjenta.";
}

std::string invalidName()
{
    return "Nazwa pacjenta zawiera niedozwolony znak (na przykład koniec wiersza albo tabulator). Popraw nazwę.";
}

std::string duplicateName(const std::string& name)
{
    return "Pacjent o nazwie „" + name + "” już istnieje. Podaj inną nazwę.";
}

std::string patientNotFound()
{
    return "Nie ma takiego pacjenta w bazie danych.";
}

// The reason must be a complete sentence with its full stop, such as the what() of a StoreError,
// because the next sentence follows after a space.
std::string savedToFallback(const std::string& reason, const std::string& file)
{
    return reason + " Wynik treningu zapisano w pliku " + file
        + "; zostanie przeniesiony do bazy danych przy następnym uruchomieniu programu.";
}

std::string savedNowhere(const std::string& reason)
{
    return reason + " Wyniku treningu nie udało się zapisać również w pliku zapasowym; zanotuj wyniki z okna wyników.";
}

std::string imported(int records, int files)
{
    // The sentence needs the genitive, where few and many coincide, so the same form is passed
    // twice. The record count stands after a colon and needs no noun: 5 records from 2 files end
    // in "z 2 plików zapasowych do bazy danych: 5."
    return "Wyniki treningów przeniesione z "
        + counted(files, "pliku zapasowego", "plików zapasowych", "plików zapasowych")
        + " do bazy danych: " + std::to_string(records) + ".";
}

std::string importPatientsCreated(int patients)
{
    return "Dodano " + counted(patients, "pacjenta", "pacjentów", "pacjentów") + " z pliku zapasowego.";
}

std::string importUnreadable(int lines, const std::string& file)
{
    return "Nie udało się odczytać " + counted(lines, "wiersza", "wierszy", "wierszy") + " pliku " + file
        + "; pozostają w tym pliku.";
}

} // namespace storetext
