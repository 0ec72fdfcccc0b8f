/*
 * Checks the search for photos and recordings that loaded material names but the archive lacks.
 * audit packs three lists and some entry names into an archive, loads it, runs the logging audit
 * and then the plain search, and hands back both the missing list and the log. The tests compare
 * the list as text through lines, which turns names back into UTF-8. The last test fills the
 * material by hand instead of loading it.
 */
#include "material/AuditResources.h"
#include "material/LoadMaterial.h"
#include "resources/Resdatfile.h"
#include "tests/material/MaterialFixture.h"

namespace {

struct Audit {
    std::vector<MissingResource> missing;
    std::vector<std::string> log;
};

Audit audit(const std::string& expressions, const std::string& sentences, const std::string& verbs,
    const std::vector<std::string>& entries)
{
    // The capture must stand before auditResources runs, and its folder holds the archive, so it
    // is declared first and outlives the archive object.
    LogCapture log;
    std::vector<std::string> names;
    for (const std::string& e : entries)
        names.push_back(cp(e));
    RESDATFILE archive(writeMaterialArchive(log.dir(), cp(expressions), cp(sentences), cp(verbs), names));
    CVektorPoziomow m;
    LevelCounts counts;
    EXPECT_TRUE(loadMaterial(archive, m, counts, nullptr));
    Audit a;
    auditResources(archive, m);
    a.missing = findMissingResources(archive, m);
    a.log = log.entries();
    return a;
}

std::string lines(const std::vector<MissingResource>& missing)
{
    std::string out;
    for (const MissingResource& m : missing)
        out += std::to_string(m.level) + " " + std::to_string(m.set) + " " + cp1250::toUtf8(m.name) + "\n";
    return out;
}

} // namespace

TEST(AuditResources, EverythingPresentGivesTheBareEntry)
{
    // Entry names match without regard to case, so FOT\MA_KOTA.JPG serves the picture ma_kota.
    Audit a = audit("POZIOM\n1. pies szczeka\n", "POZIOM\n1. Ala <ma> kota [x] ma_kota\n", "POZIOM\n1. biegać\n",
        { "fot\\szczeka pies.jpg", "wav\\Tavik\\pies_szczeka.wav", "FOT\\MA_KOTA.JPG", "wav\\tavik\\ALA_MA_KOTA.wav",
            "fot\\biegać.jpg", "Wav\\Tavik\\Biegać.wav" });
    EXPECT_TRUE(a.missing.empty()) << lines(a.missing);
    EXPECT_EQ(a.log.back(), "Lista brakujących zasobów:");
}

TEST(AuditResources, LooksUpPhotosBothWaysAndSoundsWithUnderscoresOnly)
{
    // Level 1 (real 0): expressions; level 15 of the file is not audited at all.
    std::string expressions = "POZIOM\n1. książkę czytać\n2. pies szczeka\n";
    // With the first marker these make fifteen expression levels, so the line added next lands in
    // real level 14.
    for (int i = 0; i < 14; ++i)
        expressions += "POZIOM\n";
    expressions += "1. nikt tego nie sprawdza\n";
    // Real levels 15 and 16: sentences, the first without a picture (no bracket pair).
    std::string sentences = "POZIOM\n1. Kot <śpi>\nPOZIOM\n1. A <b> c [x] obraz\n2. D <e> [x] f\n3. G <h> [x] obraz\n";
    // Real level 17: a verb without a sound (only a picture after the "/").
    std::string verbs = "POZIOM\n1. / tylko_obraz\n";
    Audit a = audit(expressions, sentences, verbs,
        { "fot\\czytać_książkę.jpg", "wav\\Tavik\\książkę_czytać.wav", "fot\\szczeka pies.jpg",
            "wav\\Tavik\\pies szczeka.wav", "fot\\obraz.jpg", "wav\\Tavik\\a_b_c.wav", "fot\\f.jpg" });
    // Levels and sets are reported counting from 1, so real 16 reads as 17. "pies szczeka.wav" is
    // present but with a blank, hence the first entry. "Kot śpi" has no picture, and its absent
    // recording is not reported.
    EXPECT_EQ(lines(a.missing),
        "1 2 wav\\Tavik\\pies_szczeka.wav\n"
        "17 2 wav\\Tavik\\D_e.wav\n"
        "17 3 wav\\Tavik\\G_h.wav\n"
        "18 1 fot\\tylko_obraz.jpg\n");
}

TEST(AuditResources, LogEntryListsEveryMissingResource)
{
    Audit a = audit("POZIOM\nPOZIOM\n1. a b\n2. c d\n3. ma kota\n", "", "", {});
    ASSERT_EQ(a.missing.size(), 6u);
    EXPECT_EQ(lines({ a.missing[4], a.missing[5] }), "2 3 fot\\kota_ma.jpg\n2 3 wav\\Tavik\\ma_kota.wav\n");
    std::string text = missingListText({ a.missing[4], a.missing[5] });
    EXPECT_EQ(text, "\nPoziom: 2\t3:\tfot\\kota_ma.jpg\nPoziom: 2\t3:\twav\\Tavik\\ma_kota.wav");
    // The log drops the module's code from every entry, "Tavik" of the recording folder too.
    EXPECT_EQ(a.log.back(),
        "Lista brakujących zasobów:\nPoziom: 2\t1:\tfot\\b_a.jpg\nPoziom: 2\t1:\twav\\\\a_b.wav"
        "\nPoziom: 2\t2:\tfot\\d_c.jpg\nPoziom: 2\t2:\twav\\\\c_d.wav"
        "\nPoziom: 2\t3:\tfot\\kota_ma.jpg\nPoziom: 2\t3:\twav\\\\ma_kota.wav");
}

TEST(AuditResources, ChecksAllSixElementsOfASet)
{
    TempDir dir;
    RESDATFILE archive(writeMaterialArchive(dir, "", "", "", { "fot\\a.jpg" }));
    CVektorPoziomow m;
    m.addLevel(CPoziom());
    CZestaw set;
    set.elements[0].picture = "a";
    set.elements[4].picture = "b";
    // elementCount is still 0 here, so the walk must not stop at it. Element 4 is reported for
    // both sets, while the recording of element 5 is left out because that element has no picture.
    set.elements[5].sound = "only a sound";
    m.addSet(0, set);
    m.addSet(0, set);
    EXPECT_EQ(lines(findMissingResources(archive, m)), "1 1 fot\\b.jpg\n1 2 fot\\b.jpg\n");
}
