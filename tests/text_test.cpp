#include <array>
#include <string>

#include <gtest/gtest.h>

#include "command/valider.h"
#include "date/tables.h"
#include "message_texts.h"
#include "support.h"
#include "text/codage.h"
#include "text/fichier_texte.h"
#include "text/text.h"

using namespace calendar;

namespace {

// Bytes 0x80..0x9F as the Windows-1252 code chart gives them; "" for the five undefined ones.
constexpr std::array<std::string_view, 32> kChart = {
    "€", "",  "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "", "Ž", "",
    "",  "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "", "ž", "Ÿ",
};

TEST(Cp1252, HighControlRangeBothWays) {
    int defined = 0;
    for (int b = 0x80; b <= 0x9F; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string_view utf8 = kChart[b - 0x80];
        if (utf8.empty()) {
            EXPECT_EQ(Cp1252ToUtf8(byte), "\uFFFD");
            continue;
        }
        ++defined;
        EXPECT_EQ(Cp1252ToUtf8(byte), utf8);
        EXPECT_EQ(Utf8ToCp1252(utf8), byte);
    }
    EXPECT_EQ(defined, 27);
}

TEST(Cp1252, Latin1RangeRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        if (b >= 0x80 && b <= 0x9F)
            continue;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    }
    EXPECT_EQ(Cp1252ToUtf8("Vend\xE9miaire"), "Vendémiaire");
    EXPECT_EQ(Utf8ToCp1252("Août ÿ"), "Ao\xFBt \xFF");
}

TEST(Cp1252, RefusesWhatItCannotRepresent) {
    for (std::string_view bad : {
             "\xC3",             // truncated
             "\x80",             // lone continuation byte
             "\xC0\xA9",         // overlong
             "\xE0\x80\xA9",     // overlong
             "\xED\xA0\x80",     // surrogate
             "\xF4\x90\x80\x80", // past U+10FFFF
             "\xFF",
             "Ā",        // U+0100
             "\xC2\x81", // U+0081, undefined in Windows-1252
             "😀",
         })
        EXPECT_FALSE(Utf8ToCp1252(bad)) << Cp1252ToUtf8(bad);
}

TEST(Completion, FirstItemBeginningWithTypedText) {
    struct Case {
        std::string_view typed; // UTF-8
        int want;
    };
    for (const auto& [typed, want] : std::initializer_list<Case>{
             {"V", 0},
             {"ven", 0},
             {"VENDÉ", 0},
             {"vendémiaire", 0},
             {"Vent", 5},
             {"f", 2},
             {"fl", 7},
             {"fr", 2},
             {"FRU", 11},
             {"complémentaire", 12},
             {"Vendemiaire", -1},
             {"nivo", -1},
             {"x", -1},
             {"Brumaires", -1},
         }) {
        EXPECT_EQ(Completer(items::MoisRep, W(typed)), want) << typed;
    }
    EXPECT_EQ(Completer(items::JourRep, "3"), 2);
    EXPECT_EQ(Completer(items::JourRep, "31"), -1);
    EXPECT_EQ(Completer(items::AnRep, "x"), 9);
}

TEST(Completion, AccentsOptionalOnRequest) {
    constexpr Pliage m = Pliage::CasseEtAccents;
    EXPECT_EQ(Completer(items::MoisRep, "nivose", m), 3);
    EXPECT_EQ(Completer(items::MoisRep, "COMPLEMENTAIRE", m), 12);
    EXPECT_EQ(Completer(items::MoisRep, W("NIVÔ"), m), 3);
    EXPECT_EQ(Completer(items::MoisGreg, "fevrier", m), 1);
    EXPECT_EQ(Completer(items::MoisGreg, "aout", m), 7);
    EXPECT_EQ(Completer(items::MoisGreg, "decembre", m), 11);
}

// The item lists and messages as the user reads them, one per entry.
TEST(Texts, ItemsAsWritten) {
    constexpr std::array<std::string_view, 13> moisRep = {
        "Vendémiaire", "Brumaire",  "Frimaire",      "Nivôse",   "Pluviôse",
        "Ventôse",     "Germinal",  "Floréal",       "Prairial", "Messidor",
        "Thermidor",   "Fructidor", "Complémentaire"};
    constexpr std::array<std::string_view, 12> moisGreg = {
        "Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
        "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    constexpr std::array<std::string_view, 14> romains = {
        "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV"};

    ASSERT_EQ(items::MoisRep.Nombre(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(Cp1252ToUtf8(items::MoisRep[i]), moisRep[i]);
    ASSERT_EQ(items::MoisGreg.Nombre(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Cp1252ToUtf8(items::MoisGreg[i]), moisGreg[i]);
    ASSERT_EQ(items::AnRep.Nombre(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(items::AnRep[i], romains[i]);
    ASSERT_EQ(items::AnGreg.Nombre(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(items::AnGreg[i], std::to_string(1792 + i));
    ASSERT_EQ(items::JourRep.Nombre(), 30);
    ASSERT_EQ(items::JourGreg.Nombre(), 31);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(items::JourGreg[i], std::to_string(i + 1));
        EXPECT_EQ(items::JourRep[i], i < 30 ? std::to_string(i + 1) : "");
    }
}

TEST(Texts, MessagesAsWritten) {
    using namespace messages;
    const std::pair<std::string, std::string_view> texts[] = {
        {std::string(kRemplir), texte::kRemplir},
        {std::string(kErreur), texte::kErreur},
        {std::string(kRepInvalide), texte::kRepInvalide},
        {std::string(kErreurSaisie), texte::kErreurSaisie},
        {TropDeJoursCompl(5), texte::kCinqJours},
        {TropDeJoursCompl(6), texte::kSixJours},
        {std::string(kErreurDate), texte::kErreurDate},
        {std::string(kFin), texte::kFin},
        {std::string(kDateLimite), texte::kDateLimite},
        {std::string(kGregInvalide), texte::kGregInvalide},
        {std::string(kMoisCourt), texte::kMoisCourt},
        {std::string(kDateInvalide), texte::kDateInvalide},
        {std::string(kDebut), texte::kDebut},
        {std::string(kGregorienneInvalide), texte::kGregorienneInvalide},
    };
    for (const auto& [cp1252, utf8] : texts)
        EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
}

// The program's own text in each encoding of a copy: exactly where the encoding has the
// character, else its nearest ASCII form, else "?"; or else, for a TEI copy, a character
// reference.
TEST(Codage, OwnTextInEachEncoding) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view utf8;
        Codage codage;
        std::string_view octets;
        Substitut substitut = Substitut::Approche;
    };
    constexpr Substitut kReference = Substitut::Reference; // as a TEI copy writes
    for (const auto& [utf8, codage, octets, substitut] : std::initializer_list<Case>{
             {"14 août 1794 – œuvre", Codage::Cp1252, "14 ao\xFBt 1794 \x96 \x9Cuvre"},
             {"é ✓ Ł ’ ő", Codage::Cp1252, "\xE9 ? L \x92 o"},
             {"a\xFF"
              "b",
              Codage::Cp1252, "a?b"},
             {"Date grégorienne : 14 août 1794 – « Œuvre »", Codage::Ascii,
              "Date gregorienne : 14 aout 1794 - \" OEuvre \""},
             {"1792 – 1794 …", Codage::Ansel, "1792 - 1794 ..."},
             {"ŵ", Codage::Ansel, "w"},
             {"é✓", Codage::Utf8, "é✓"},
             {"é𝄞", Codage::Utf16Le, "\xE9\x00\x34\xD8\x1E\xDD"sv},
             {"é", Codage::Utf16Be, "\x00\xE9"sv},
             {"l'été – Œuvre 𝄞 <a>", Codage::Ascii,
              "l'&#233;t&#233; &#8211; &#338;uvre &#119070; <a>", kReference},
             {"été ✓", Codage::Cp1252, "\xE9t\xE9 &#10003;", kReference},
             {"été 𝄞", Codage::Utf8, "été 𝄞", kReference},
             {"é𝄞", Codage::Utf16Be, "\x00\xE9\xD8\x34\xDD\x1E"sv, kReference},
         })
        EXPECT_EQ(EnCodage(utf8, codage, substitut), octets) << utf8;
}

// What a copy writes reads back the same in each encoding that has its characters.
TEST(Codage, OwnTextReadsBack) {
    const std::string_view texte = "Date grégorienne : 14 août 1794, « Ventôse » – Œuvre";
    for (Codage codage :
         {Codage::Utf8, Codage::Utf8Bom, Codage::Utf16Le, Codage::Utf16Be, Codage::Cp1252})
        EXPECT_EQ(EnUtf8(EnCodage(texte, codage), codage), texte) << static_cast<int>(codage);
    EXPECT_EQ(EnUtf8(EnCodage("grégorienne, août, ventôse", Codage::Ansel), Codage::Ansel),
              "grégorienne, août, ventôse");
}

// A text file's encoding, from its bytes whole or given in two blocks cut anywhere: UTF-16 only
// with its mark and whole after it, UTF-8 only when strict; anything else Windows-1252. Its
// text holds U+0000 as its encoding reads it.
TEST(Codage, OfATextFileWholeOrInBlocks) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view octets;
        Codage codage;
        std::size_t marque;
        bool nul;
    };
    for (const auto& [octets, codage, marque, nul] : std::initializer_list<Case>{
             {""sv, Codage::Utf8, 0, false},
             {"26 messidor"sv, Codage::Utf8, 0, false},
             {"\xEF\xBB\xBF"
              "ao\xC3\xBBt"sv,
              Codage::Utf8Bom, 3, false},
             {"\xEF\xBB\xBF"
              "ao\xFBt"sv,
              Codage::Cp1252, 0, false},
             {"ao\xFBt\0"sv, Codage::Cp1252, 0, true},
             {"\xFF\xFE"sv, Codage::Utf16Le, 2, false},
             {"\xFF\xFE"
              "a\0\xE9\0\x3D\xD8\x1C\xDC"sv,
              Codage::Utf16Le, 2, false},
             {"\xFE\xFF\0a\0\xE9\xD8\x3D\xDC\x1C"sv, Codage::Utf16Be, 2, false},
             {"\xFE\xFF\0a\0\0"sv, Codage::Utf16Be, 2, true},
             {"\xFF\xFE"
              "a\0\0"sv,
              Codage::Cp1252, 0, true}, // half a unit
             {"\xFF\xFE"
              "a\0\x3D\xD8"sv,
              Codage::Cp1252, 0, true}, // a high surrogate alone
             {"\xFF\xFE\x1C\xDC"
              "a\0"sv,
              Codage::Cp1252, 0, true},           // a low one alone
             {"a\0b\0"sv, Codage::Utf8, 0, true}, // UTF-16 without its mark
         }) {
        EXPECT_EQ(CodageDe(octets), codage) << testing::PrintToString(octets);
        EXPECT_EQ(ContientNul(octets, codage), nul) << testing::PrintToString(octets);
        for (std::size_t cut = 0; cut <= octets.size(); ++cut) {
            ExamenCodage examen;
            examen.Ajouter(octets.substr(0, cut));
            examen.Ajouter(octets.substr(cut));
            EXPECT_EQ(examen.Trouve(), codage) << testing::PrintToString(octets) << " " << cut;
            EXPECT_EQ(examen.Marque(), marque) << testing::PrintToString(octets) << " " << cut;
            EXPECT_EQ(examen.Nul(), nul) << testing::PrintToString(octets) << " " << cut;
        }
    }
}

// UTF-16 read through blocks cut anywhere, a surrogate pair's units included, is its text read
// whole; what is cut at the end is U+FFFD.
TEST(Codage, Utf16ThroughBlocks) {
    using namespace std::string_view_literals;
    const std::string_view utf8 = "é𝄞 26 messidor\r\n";
    for (const Codage codage : {Codage::Utf16Le, Codage::Utf16Be}) {
        const std::string octets = EnCodage(utf8, codage) + "\x3D";
        for (std::size_t cut = 0; cut <= octets.size(); ++cut) {
            LectureEnUtf8 lecture(codage);
            std::string lu(lecture.Ajouter(std::string_view(octets).substr(0, cut)));
            lu += lecture.Ajouter(std::string_view(octets).substr(cut));
            lu += lecture.Finir();
            EXPECT_EQ(lu, std::string(utf8) + "\xEF\xBF\xBD") << cut;
            EXPECT_EQ(TailleEn(utf8, codage), octets.size() - 1);
        }
    }
    EXPECT_EQ(TailleEn("é€", Codage::Cp1252), 2u);
    EXPECT_EQ(TailleEn("é€", Codage::Utf8), 5u);
}

} // namespace
