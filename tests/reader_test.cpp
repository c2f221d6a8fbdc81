/*
 * Tests the date reader from end to end. Texts go through Lire, through RepondreLecture (by way of
 * Repondre) and through JourEntier, and each result is compared with what its case expects: a Lu
 * variant, an answer line or an optional DateLue. Refusal answers are built from the message texts
 * with texte::Refus, so the expected lines follow those texts. One test walks each day from
 * kPremierJour to kDernierJour through the word writers and both GEDCOM formats and reads each
 * writing back. Other tests cover French number words and roman numerals, the word limit, and
 * reading token spans of a longer text cut by the lexer.
 */
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "day_words.h"
#include "message_texts.h"
#include "reader/answer.h"
#include "reader/reader.h"
#include "records/format.h"
#include "records/number_words.h"

using namespace calendar;

namespace {

using namespace histoire;

// Built at namespace scope, before any test runs. Each joins a heading to a reason from the
// message texts, so the tests compare whole answer lines.
const std::string kRepInvalide = texte::Refus(texte::kErreurSaisie, texte::kRepInvalide);
const std::string kGregInvalide = texte::Refus(texte::kErreurSaisie, texte::kGregInvalide);
const std::string kFin = texte::Refus(texte::kDateLimite, texte::kFin);
const std::string kDebut = texte::Refus(texte::kGregorienneInvalide, texte::kDebut);
const std::string kMoisCourt = texte::Refus(texte::kDateInvalide, texte::kMoisCourt);

// Gathers everything RepondreLecture writes into an empty string, so a case checks one whole line.
// Court is the default because most cases expect that form.
std::string Repondre(std::string_view texte, Format format = Format::Court) {
    std::string out;
    RepondreLecture(texte, format, out);
    return out;
}

// Every form the reader understands, and the refusals, with the answer each gets: the days as
// history dates them (26 messidor II is 14 July 1794, An II ended on 21 September 1794, An III
// had six complementary days up to 22 September 1795).
TEST(Lire, TextsAndTheirAnswers) {
    // Only the GEDCOM cases name a format; the rest take the Court default.
    struct Case {
        std::string_view texte;
        std::string reponse; // some are made from the message texts: a view would outlive them
        Format format = Format::Court;
    };
    // Named, as a temporary in the list would be gone before the loop reads it.
    const std::string cinqJours = texte::Refus(texte::kErreurDate, texte::kCinqJours);
    // The range-for binds the initializer_list, so its backing array, and the std::string answers
    // the cases own, live until the loop ends.
    for (const auto& [texte, reponse, format] : std::initializer_list<Case>{
             // Republican dates
             {"le vingt-six messidor an deux de la République française, une et indivisible",
              "14 Juillet 1794"},
             {"26 mess. an 2", "14 Juillet 1794"},
             {"26 Messidor II", "14 Juillet 1794"},
             {"  LE 26   MESSIDOR, L’AN II. ", "14 Juillet 1794"},
             {"ce vingt-sixième jour du mois de messidor de l'an second", "14 Juillet 1794"},
             {"26 messidor an deuxième de la République", "14 Juillet 1794"},
             {"sextidi 26 messidor an II", "14 Juillet 1794"},
             {"1er vendémiaire an I", "22 Septembre 1792"},
             {"premier vendemiaire an un", "22 Septembre 1792"},
             {"11 niv. an III", "31 Décembre 1794"},
             {"vingt et un prair. an II", "9 Juin 1794"},
             {"décadi 10 ventôse an IV", "29 Février 1796"},
             {"trente fructidor an deux", "16 Septembre 1794"},
             {"1er jour complémentaire an II", "17 Septembre 1794"},
             {"cinquième jour complémentaire de l'an II", "21 Septembre 1794"},
             {"troisième sans-culottide an II", "19 Septembre 1794"},
             {"jour de la Vertu an II", "17 Septembre 1794"},
             {"fête du Génie an III", "18 Septembre 1795"},
             {"jour de la Révolution an III", "22 Septembre 1795"},
             {"6 complémentaire III", "22 Septembre 1795"},
             {"10 nivôse an XIV", "31 Décembre 1805"},
             // Gregorian dates
             {"14 juillet 1794", "26 Messidor II"},
             {"lundi 14 juillet 1794", "26 Messidor II"},
             {"1er janvier 1800", "11 Nivôse VIII"},
             {"mercredi 1er janvier 1800", "11 Nivôse VIII"},
             {"14/07/1794", "26 Messidor II"},
             {"1794-07-14", "26 Messidor II"},
             {"quatorze juillet mil sept cent quatre-vingt-quatorze", "26 Messidor II"},
             {"le quatorze juillet dix-sept cent quatre-vingt-quatorze", "26 Messidor II"},
             {"premier janvier mil huit cent cinq", "11 Nivôse XIII"},
             {"22 sept. 1792", "1 Vendémiaire I"},
             {"vingt-deux 7bre 1792", "1 Vendémiaire I"},
             {"sept messidor an II", "25 Juin 1794"},
             {"dix-sept sept 1795", "1 Complémentaire III"},
             {"31 déc 1805", "10 Nivôse XIV"},
             // Partial dates
             {"messidor an II", "19 Juin 1794 – 18 Juillet 1794"},
             {"l'an XIV", "23 Septembre 1805 – 31 Décembre 1805"},
             {"an quatorze", "23 Septembre 1805 – 31 Décembre 1805"},
             {"les sans-culottides de l'an III", "17 Septembre 1795 – 22 Septembre 1795"},
             {"juillet 1794", "13 Messidor II – 13 Thermidor II"},
             {"7bre 1794", "15 Fructidor II – 9 Vendémiaire III"},
             {"1792", "1 Vendémiaire I – 11 Nivôse I"},
             {"mil sept cent quatre-vingt-douze", "1 Vendémiaire I – 11 Nivôse I"},
             // GEDCOM values
             {"@#DFRENCH R@ 26 MESS 2", "14 Juillet 1794"},
             {"@#DFRENCH R@ 26 MESS AN II", "14 Juillet 1794"},
             {"FRENCH_R 26 MESS 2", "14 JUL 1794", Format::Gedcom7},
             {"@#DGREGORIAN@ 14 JUL 1794", "@#DFRENCH R@ 26 MESS 2", Format::Gedcom},
             {"14 JUL 1794", "FRENCH_R 26 MESS 2", Format::Gedcom7},
             {"@#DFRENCH R@ MESS 2", "BET 19 JUN 1794 AND 18 JUL 1794", Format::Gedcom},
             {"@#DFRENCH R@ 2", "22 Septembre 1793 – 21 Septembre 1794"},
             {"ABT 14 JUL 1794", "vers 26 Messidor II"},
             {"ABT 14 JUL 1794", "ABT @#DFRENCH R@ 26 MESS 2", Format::Gedcom},
             {"CAL 14 JUL 1794", "calculé 26 Messidor II"},
             {"EST @#DFRENCH R@ 26 MESS 2", "estimé 14 Juillet 1794"},
             {"BEF 1 JAN 1800", "BEF @#DFRENCH R@ 11 NIVO 8", Format::Gedcom},
             {"AFT FRENCH_R 26 MESS 2", "AFT 14 JUL 1794", Format::Gedcom7},
             {"après 14 juillet 1794", "après 26 Messidor II"},
             {"BET 14 JUL 1794 AND 20 JUL 1794",
              "BET @#DFRENCH R@ 26 MESS 2 AND @#DFRENCH R@ 2 THER 2", Format::Gedcom},
             {"BET 14 JUL 1794 AND 20 JUL 1794", "26 Messidor II – 2 Thermidor II"},
             {"FROM @#DFRENCH R@ MESS 2 TO @#DFRENCH R@ THER 2", "FROM 19 JUN 1794 TO 17 AUG 1794",
              Format::Gedcom},
             {"FROM @#DFRENCH R@ MESS 2 TO @#DFRENCH R@ THER 2", "19 Juin 1794 – 17 Août 1794"},
             {"BET 1794 AND 1795", "BET @#DFRENCH R@ 12 NIVO 2 AND @#DFRENCH R@ 10 NIVO 4",
              Format::Gedcom},
             // Read, but refused by the command as the three words of the same date are
             {"jour de la Révolution an II", cinqJours},
             {"11 nivôse an XIV", kFin},
             {"1er vendémiaire an XV", kRepInvalide},
             {"31 messidor an II", kRepInvalide},
             {"an XV", kRepInvalide},
             {"pluviôse an XIV", kFin},
             {"21 septembre 1792", kDebut},
             {"août 1792", kDebut},
             {"31 juin 1794", kMoisCourt},
             {"29 février 1800", kMoisCourt},
             {"1er janvier 1806", kGregInvalide},
             {"32/07/1794", kGregInvalide},
             {"14/13/1794", kGregInvalide},
             {"1810", kGregInvalide},
             {"BET 1 VEND 1 AND @#DFRENCH R@ 1 VEND 15", kRepInvalide},
             // Not read
             {"26 messidori an II",
              "Lecture: « messidori » n'est ni un jour, ni un mois, ni une année"},
             {"26 messidor", "Lecture: il manque l'année"},
             {"26 an II", "Lecture: il manque le mois après « 26 »"},
             {"26", "Lecture: il manque le mois après « 26 »"},
             {"an", "Lecture: il manque l'année après « an »"},
             {"sextidi messidor an II", "Lecture: il manque le jour après « sextidi »"},
             {"", "Lecture: le texte est vide"},
             {"de la République française, une et indivisible",
              "Lecture: le texte ne nomme aucune date"},
             {"octidi 26 messidor an II",
              "Lecture: le 26 messidor an II est un sextidi, pas un octidi"},
             {"mardi 14 juillet 1794", "Lecture: le 14 juillet 1794 est un lundi, pas un mardi"},
             {"lundi 26 messidor an II", "Lecture: « lundi » ne va pas avec une date républicaine"},
             {"primidi 1er jour complémentaire an II",
              "Lecture: les jours complémentaires n'ont pas de nom de décade"},
             {"14 juillet an II", "Lecture: « II » n'est pas une année grégorienne"},
             {"@#DFRENCH R@ 14 JUL 1794", "Lecture: « JUL » n'est pas un mois républicain"},
             {"@#DJULIAN@ 1 JAN 1794",
              "Lecture: « @#DJULIAN@ » : seuls les calendriers républicain et grégorien sont lus"},
             {"quatre deux messidor an II", "Lecture: « quatre deux » n'est pas un nombre"},
             {"vingt un messidor an II", "Lecture: « vingt un » n'est pas un nombre"},
             {"14-07-1794",
              "Lecture: « 14-07-1794 » : une date en chiffres s'écrit 14/07/1794 ou 1794-07-14"},
             {"26 messidor an II ; 14 juillet",
              "Lecture: le caractère « ; » n'a pas sa place dans une date"},
             {"26 messidor an II 14", "Lecture: « 14 » est de trop après la date"},
             // a quote closed after a year is no elision of it
             {"'26 messidor an II'", "14 Juillet 1794"},
             // the words within brackets that say a date's calendar, as without them
             {"20 décembre 1793 (vieux style)", "30 Frimaire II"},
             {"18 brumaire an VIII (vieux style)",
              "Lecture: « (vieux style) » ne va pas avec une date républicaine"},
             {"sept sept mil sept cent quatre-vingt-quatorze",
              "Lecture: « sept » peut être le mois de septembre ou un nombre"},
             {"sept mil huit cent cinq",
              "Lecture: « sept » peut être le mois de septembre ou un nombre"},
             {"ABT 1794", "Lecture: « ABT » ne se lit que devant un jour entier"},
             {"BET 1795 AND 1794", "Lecture: la seconde date vient avant la première"},
             {"BET 14 JUL 1794 AND @#DFRENCH R@ 2 THER 2",
              "Lecture: les deux dates ne sont pas du même calendrier"},
             {"BET 1794", "Lecture: il manque « AND » et la seconde date"},
             {"TO 1794", "Lecture: « TO » sans « FROM » n'est pas lu"},
             {"INT 14 JUL 1794", "Lecture: « INT » : une date interprétée n'est pas lue"},
         }) {
        // Streaming the text makes a failing case name itself among the many in the list.
        EXPECT_EQ(Repondre(texte, format), reponse) << texte;
    }
}

// French number words as grammar books give them.
TEST(Lire, NumberWords) {
    struct Case {
        std::vector<std::string_view> mots;
        // nullopt marks a word sequence the grammar must refuse, such as "vingt un" without "et"
        // or "quatre vingt et un".
        std::optional<int> valeur;
    };
    for (const auto& [mots, valeur] : std::initializer_list<Case>{
             {{"vingt", "et", "un"}, 21},
             {{"soixante", "et", "onze"}, 71},
             {{"soixante", "dix", "sept"}, 77},
             {{"quatre", "vingts"}, 80},
             {{"quatre", "vingt", "un"}, 81},
             {{"quatre", "vingt", "dix", "neuf"}, 99},
             {{"cent", "un"}, 101},
             {{"deux", "cents"}, 200},
             {{"mil", "huit", "cent", "cinq"}, 1805},
             {{"dix", "sept", "cent", "quatre", "vingt", "douze"}, 1792},
             {{"deux", "mille"}, 2000},
             {{"vingt", "et", "unieme"}, 21},
             {{"trentieme"}, 30},
             {{"premier"}, 1},
             {{"vingt", "un"}, std::nullopt},
             {{"deux", "trois"}, std::nullopt},
             {{"sept", "sept"}, std::nullopt},
             {{"un", "mille"}, std::nullopt},
             {{"cent", "cent"}, std::nullopt},
             {{"unieme"}, std::nullopt},
             {{"deuxieme", "trois"}, std::nullopt},
             {{"premier", "deux"}, std::nullopt},
             {{"quatre", "vingt", "et", "un"}, std::nullopt},
         }) {
        std::vector<nombres::Mot> lus;
        // The optional from MotDeNombre is dereferenced unchecked, so every word listed must be
        // one it knows, written without accents as "unieme" and "trentieme" are.
        for (std::string_view m : mots)
            lus.push_back(*nombres::MotDeNombre(m));
        const auto lu = nombres::Lire(lus);
        // The result is mapped to an optional<int>, so a refused sequence compares equal to
        // nullopt. The first word labels a failure.
        EXPECT_EQ(lu ? std::optional(lu->valeur) : std::nullopt, valeur) << mots.front();
    }
    // Romain gives 0 for anything it refuses. "iiii" and "vx" are refused, and so are "xl" and
    // "l", although "xxxix" gives 39. Words spelt with roman letters, "dix" and "mil", give 0 as
    // well.
    for (const auto& [romain, valeur] :
         std::initializer_list<std::pair<std::string_view, int>>{{"i", 1},
                                                                 {"iv", 4},
                                                                 {"ix", 9},
                                                                 {"xiv", 14},
                                                                 {"xxxix", 39},
                                                                 {"iiii", 0},
                                                                 {"vx", 0},
                                                                 {"xl", 0},
                                                                 {"l", 0},
                                                                 {"dix", 0},
                                                                 {"mil", 0}})
        EXPECT_EQ(nombres::Romain(romain), valeur) << romain;
}

// The DateLue the reader should give for a Republican day: its calendar tag, then jour, mois and
// an in that order.
DateLue Lue(const DateRep& d) {
    return {Calendrier::Republicain, d.jour, d.mois, d.an};
}
// The same for a Gregorian day, with the Gregorian tag.
DateLue Lue(const DateGreg& d) {
    return {Calendrier::Gregorien, d.jour, d.mois, d.an};
}

void ExpectLu(std::string_view texte, const DateLue& date) {
    const Lu lu = Lire(texte);
    // On an ErreurLecture the reason is reported and the function returns. Going on,
    // std::get<Lecture> would throw bad_variant_access.
    if (const auto* erreur = std::get_if<ErreurLecture>(&lu)) {
        ADD_FAILURE() << texte << ": " << erreur->raison;
        return;
    }
    // Only `date` is set, so every other field of the Lecture read must keep its default.
    EXPECT_EQ(std::get<Lecture>(lu), Lecture{.date = date}) << texte;
}

// Every day in words in both calendars, and the GEDCOM values the formats write of it.
TEST(Lire, EveryDayInWordsAndInGedcom) {
    // Counts the days walked. The check at the end also catches a loop cut short by the break
    // below.
    int count = 0;
    // Advances one day at a time and includes kDernierJour itself.
    for (sys_days day = kPremierJour; day <= kDernierJour; day += days{1}, ++count) {
        const DateRep rep = RepOf(day);
        const DateGreg greg = GregOf(day);
        // The words written for each calendar must read back as that calendar's own date.
        ExpectLu(mots::Rep(rep), Lue(rep));
        ExpectLu(mots::Greg(greg), Lue(greg));
        for (Format format : {Format::Gedcom, Format::Gedcom7}) {
            // Ecrire writes the other calendar's GEDCOM value, as the Gedcom answers above show
            // ("14 JUL 1794" gives "@#DFRENCH R@ 26 MESS 2"). So a day taken as Gregorian is
            // written in Republican and must read back as `rep`, and the reverse holds on the next
            // line.
            ExpectLu(Ecrire(JourOf(day, Calendrier::Gregorien), format), Lue(rep));
            ExpectLu(Ecrire(JourOf(day, Calendrier::Republicain), format), Lue(greg));
        }
        // Stops at the first failing day, so one fault does not report thousands of times.
        if (HasFailure())
            break;
    }
    // 4848 matches 22 September 1792 to 31 December 1805 inclusive, the span the answers above
    // accept. There are 4747 days to 22 September 1805 (13 years, with leap days in 1796 and 1804
    // but not 1800), 100 more to 31 December, and the first day counted.
    EXPECT_EQ(count, 4848);
}

// A whole date read is given to the command as its three words typed would be: a number that
// names no item leaves its field without one.
TEST(Lire, NumbersBeyondTheLists) {
    // Lire checks no ranges: the three numbers come through as typed, and refusing them is left to
    // the answer.
    EXPECT_EQ(Lire("32 juillet 1810"), Lu(Lecture{.date = {Calendrier::Gregorien, 32, 7, 1810}}));
    // Month 10 is messidor, as the other cases show. Day 0 and year 15 still read.
    EXPECT_EQ(Lire("0 messidor an XV"), Lu(Lecture{.date = {Calendrier::Republicain, 0, 10, 15}}));
    // "180" typed into AnGreg would complete to 1800; read, it is the year 180.
    EXPECT_EQ(Repondre("14 juillet 180"), kGregInvalide);
}

// A text is too long for a date past the words a date can hold, however many signs part them:
// a date whose words stand among hundreds of commas is read, wherever the end of what the lexer
// cuts at once falls among its tokens ("l'", "1°").
TEST(Lire, OnlyWordsMakeATextTooLong) {
    // `s` repeated `n` times; an empty string when n is 0.
    const auto fois = [](std::string_view s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const Lu juin = Lu(Lecture{.date = {Calendrier::Republicain, 1, 10, 2}}); // 19 June 1794
    // From no commas to 300 commas, placed first before the date and then between each of its
    // words. Each text must still read as 1 messidor an II.
    for (int n = 0; n <= 300; ++n) {
        const std::string virgules = fois(",", n);
        EXPECT_EQ(Lire(virgules + "l'an II, le 1° messidor"), juin) << n;
        EXPECT_EQ(Lire("l'an " + virgules + " II " + virgules + " le 1° " + virgules + " messidor"),
                  juin)
            << n;
    }
    // The commas between month and year are spaced out here, so each one stands apart, and the
    // answer is still read.
    EXPECT_EQ(Repondre("26 messidor" + fois(" ,", 300) + " an II"), "14 Juillet 1794");

    // The refusal given once a text holds more words than a date can.
    const Lu tropLong = Lu(ErreurLecture{"le texte est trop long pour une date"});
    // 64 words and 65, each followed by five commas.
    EXPECT_NE(Lire(fois("le,,,,, ", 60) + "26 messidor an II"), tropLong);
    EXPECT_EQ(Lire(fois("le,,,,, ", 61) + "26 messidor an II"), tropLong);
    // The same 65 words with no commas between them are refused the same way.
    EXPECT_EQ(Lire(fois("le ", 61) + "26 messidor an II"), tropLong);
    // 100000 commas come before only 65 words, and it is the words that make the text too long.
    EXPECT_EQ(Lire(fois(", ", 100000) + fois("le ", 65)), tropLong);
}

// What a paste into the window fills: a whole date its fields can hold, and nothing else.
TEST(Lire, WholeDayForTheFields) {
    using C = Calendrier;
    struct Case {
        std::string_view texte;
        // nullopt where a paste fills no field.
        std::optional<DateLue> jour;
    };
    // JourEntier gives a DateLue only for a single whole day. Month or year alone, ABT, BET, a
    // lone number, "32 juillet 1794" and "1er vendémiaire an XV" all give nothing.
    for (const auto& [texte, jour] : std::initializer_list<Case>{
             {"26 messidor an II", DateLue{C::Republicain, 26, 10, 2}},
             {"@#DFRENCH R@ 6 COMP 3", DateLue{C::Republicain, 6, 13, 3}},
             {"14/07/1794", DateLue{C::Gregorien, 14, 7, 1794}},
             {"31 juin 1794", DateLue{C::Gregorien, 31, 6, 1794}}, // for "Valider" to refuse
             {"messidor an II", std::nullopt},
             {"1794", std::nullopt},
             {"ABT 14 JUL 1794", std::nullopt},
             {"BET 14 JUL 1794 AND 20 JUL 1794", std::nullopt},
             {"32 juillet 1794", std::nullopt},
             {"1er vendémiaire an XV", std::nullopt},
             {"messidor", std::nullopt},
             {"26", std::nullopt},
         })
        EXPECT_EQ(JourEntier(texte), jour) << texte;
}

} // namespace

// The tokens of a longer text, read where they lie: a date among other words reads as the date
// alone does, its faults quoted from the text; pieces read one after the other, with the month
// and year the text around implies, read as the whole date written out.
TEST(Lire, TokensWhereTheyLie) {
    const std::string_view texte =
        "Fait à Paris le 26 messidor an XX, et le 3 et le 5 thermidor an II.";
    const lecteur::Lexeur lexeur(texte);
    const auto jetons = lexeur.Jetons();
    // Finds the first token equal to `premier`, searching from index `apres`, then the first token
    // equal to `dernier` from there on. It returns the span including both. Both must be present,
    // or the search indexes past the end of `jetons`. For example, run("26", "XX") gives the
    // tokens of "26 messidor an XX".
    const auto run = [&](std::string_view premier, std::string_view dernier,
                         std::size_t apres = 0) {
        std::size_t a = apres;
        while (texte.substr(jetons[a].debut, jetons[a].fin - jetons[a].debut) != premier)
            ++a;
        std::size_t b = a;
        while (texte.substr(jetons[b].debut, jetons[b].fin - jetons[b].debut) != dernier)
            ++b;
        return jetons.subspan(a, b - a + 1);
    };
    // A span of the longer text reads exactly as the same words given alone.
    EXPECT_EQ(Lire(texte, run("26", "XX")), Lire("26 messidor an XX"));
    // The fault quotes the token as the text spells it ("Paris").
    EXPECT_EQ(Lire(texte, run("Paris", "XX")),
              Lu(ErreurLecture{"« Paris » n'est ni un jour, ni un mois, ni une année"}));
    // The search starts at token 12. With no year in the span up to "thermidor", the reading asks
    // for one.
    EXPECT_EQ(Lire(texte, run("5", "thermidor", 12)), Lu(ErreurLecture{"il manque l'année"}));

    const auto thermidor = run("thermidor", "II");
    const auto trois = run("3", "3");
    // The pieces "3" and "thermidor an II" are read one after the other, as if written together.
    EXPECT_EQ(Lire(Morceaux{texte, {trois, thermidor}}), Lire("3 thermidor an II"));
    // The third member gives the year the text implies when the pieces carry none, here 3.
    EXPECT_EQ(Lire(Morceaux{texte, {trois, run("thermidor", "thermidor")}, {.an = 3}}),
              Lire("3 thermidor an 3"));
    // Only the day is read from the text; month 11 and year 2 come from the implied values, and 11
    // is thermidor.
    EXPECT_EQ(Lire(Morceaux{texte, {trois}, {.mois = 11, .an = 2}}), Lire("3 THER an 2"));
}
