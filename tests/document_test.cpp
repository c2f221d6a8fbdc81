// lire's reading of a text: the forms records write, with the days each names.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "document/finder.h"
#include "document/read_text.h"
#include "document/text_document.h"
#include "document_cases.h"
#include "text/text.h"

namespace {

using namespace document_cases;

std::string Lire(std::string_view texte, std::optional<Plage>* jours = nullptr) {
    std::string out;
    RepondreTexte(texte, Format::Court, out, jours);
    return out;
}

// The forms real records write, each with the day it names, and the refusals beside them.
TEST(Records, FormsAndTheDaysTheyName) {
    struct Case {
        std::string_view texte;
        std::optional<Attendu> jour;
        std::string_view refus = {};
    };
    for (const auto& [texte, jour, refus] : std::initializer_list<Case>{
             // the other calendar's date beside it
             {"18 brumaire an VIII (9 novembre 1799)", Attendu{C::Republicain, Rep(18, 2, 8)}},
             {"15 Brumaire an VII (5/11/1798)", Attendu{C::Republicain, Rep(15, 2, 7)}},
             {"brumaire an IV [octobre 1795]",
              Attendu{C::Republicain, Rep(1, 2, 4), Rep(30, 2, 4)}},
             {"27 pluviôse an VI-15 février 1798", Attendu{C::Republicain, Rep(27, 5, 6)}},
             {"30 ventôse an XII, 21 mars 1804", Attendu{C::Republicain, Rep(30, 6, 12)}},
             {"13 brumaire de l'an IV, soit le 4 novembre 1795",
              Attendu{C::Republicain, Rep(13, 2, 4)}},
             {"9 novembre 1799, 18 brumaire an VIII", Attendu{C::Gregorien, 1799y / 11 / 9}},
             {"(samedi 9 novembre 1793)", Attendu{C::Gregorien, 1793y / 11 / 9}},
             {"le 5 messidor an II, c'est-à-dire le 23 juin 1794",
              Attendu{C::Republicain, Rep(5, 10, 2)}},
             {"4 germinal an III ou 24 mars 1795", Attendu{C::Republicain, Rep(4, 7, 3)}},
             {"le 22 fructidor an III (20 août 1795)", std::nullopt,
              "Lecture: le 22 fructidor an III est le 8 septembre 1795, pas le 20 août 1795"},
             {"18 brumaire an VIII (octobre 1799)", std::nullopt,
              "Lecture: le 18 brumaire an VIII est le 9 novembre 1799, pas en octobre 1799"},
             {"brumaire an IV (mars 1795)", std::nullopt,
              "Lecture: brumaire an IV et mars 1795 n'ont aucun jour en commun"},
             {"31 ventôse an II (21 mars 1794)", std::nullopt, kRepInvalide},
             // an equivalent that names no day of the period: both halves named
             {"18 brumaire an VIII (31 février 1799)", std::nullopt,
              "Lecture: le 18 brumaire an VIII est le 9 novembre 1799, pas « 31 février 1799 »"},
             {"14 juillet 1794 (31 messidor an II)", std::nullopt,
              "Lecture: le 14 juillet 1794 est le 26 messidor an II, pas « 31 messidor an II »"},
             {"1er vendémiaire an I (21 septembre 1792)", std::nullopt,
              "Lecture: le 1er vendémiaire an I est le 22 septembre 1792, pas « 21 septembre "
              "1792 »"},
             // the year first, as registers open
             {"L'an deux de la République française une et indivisible, le vingt-six messidor",
              Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"l'an quatorze de la République française, le huit nivôse",
              Attendu{C::Republicain, Rep(8, 4, 14)}},
             {"l'an mil sept cent quatre-vingt-douze, le 3 novembre",
              Attendu{C::Gregorien, 1792y / 11 / 3}},
             // the words around the date
             {"Ce jourd'hui 5 thermidor an VII", Attendu{C::Republicain, Rep(5, 11, 7)}},
             {"La loi du 22 thermidor an 5 sur la police des cultes",
              Attendu{C::Republicain, Rep(22, 11, 5)}},
             {"Acte de naissance de Marie Lenoir, 11 messidor an II",
              Attendu{C::Republicain, Rep(11, 10, 2)}},
             {"Le 25 décembre 1793 à Nogent-le-Rotrou, à dix heures du matin",
              Attendu{C::Gregorien, 1793y / 12 / 25}},
             {"Il fut arrêté le 18 brumaire an VIII (9 novembre 1799) à Saint-Cloud",
              Attendu{C::Republicain, Rep(18, 2, 8)}},
             // transcription marks
             {"23 ventôse añ 12", Attendu{C::Republicain, Rep(23, 6, 12)}},
             {"le vingt-six messidor an deux*", Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"« 18 brumaire an VIII »", Attendu{C::Republicain, Rep(18, 2, 8)}},
             // period spellings and transcription marks
             {"5 termidor an VII", Attendu{C::Republicain, Rep(5, 11, 7)}},
             {"3 nivos an III", Attendu{C::Republicain, Rep(3, 4, 3)}},
             {"2 sanculotides an II", Attendu{C::Republicain, Rep(2, 13, 2)}},
             {"26 messidor an II de la République Françoise",
              Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"le 26 messidor de la 2ème année", Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"26 messidor, 2.e année de la République", Attendu{C::Republicain, Rep(26, 10, 2)}},
             {"1° vendémiaire an III", Attendu{C::Republicain, Rep(1, 1, 3)}},
             {"4°. jour de frimaire an II", Attendu{C::Republicain, Rep(4, 3, 2)}},
             // months counted before they had names, vendémiaire the first
             {"seizième jour du premier mois de l'an second",
              Attendu{C::Republicain, Rep(16, 1, 2)}},
             {"23 du neuvième mois de la seconde année", Attendu{C::Republicain, Rep(23, 9, 2)}},
             {"1er jour du 1er. mois de la troisième année", Attendu{C::Republicain, Rep(1, 1, 3)}},
             // the last complementary day: the fifth of An X, the sixth of An III
             {"dernier jour complémentaire an X", Attendu{C::Republicain, Rep(5, 13, 10)}},
             {"dernier jour complémentaire an III", Attendu{C::Republicain, Rep(6, 13, 3)}},
             {"dernier messidor an II", std::nullopt,
              "Lecture: « dernier » ne se dit que des jours complémentaires"},
             // glosses, and the words that say which calendar
             {"15 vendémiaire (mois des vendanges) an II", Attendu{C::Republicain, Rep(15, 1, 2)}},
             {"20 décembre 1793, vieux style", Attendu{C::Gregorien, 1793y / 12 / 20}},
             {"22 septembre 1792 de l'ère vulgaire", Attendu{C::Gregorien, 1792y / 9 / 22}},
             {"18-Brumaire an VIII du calendrier révolutionnaire",
              Attendu{C::Republicain, Rep(18, 2, 8)}},
             {"15 brumaire (mois des vendanges) an II", std::nullopt,
              "Lecture: « (mois des vendanges) » n'est pas à sa place"},
             {"18 brumaire an VIII, vieux style", std::nullopt,
              "Lecture: « vieux style » ne va pas avec une date républicaine"},
             // the Republic's year as counted before the calendar, from 1 January 1793: a gloss
             {"Quatre mars mil sept cent quatre-vingt-treize, l'an deuxième de la République "
              "Française",
              Attendu{C::Gregorien, 1793y / 3 / 4}},
             {"3 octobre 1794, l'an III de la République", Attendu{C::Gregorien, 1794y / 10 / 3}},
             {"4 mars 1793, l'an III de la République", std::nullopt,
              "Lecture: l'an III de la République ne va pas avec le 4 mars 1793"},
             {"3 octobre 1794, l'an II de la République", std::nullopt,
              "Lecture: l'an II de la République ne va pas avec le 3 octobre 1794"},
             // refused by the command, as their three words are
             {"le 12 nivôse an XIV, à midi", std::nullopt, kFin},
             // no date, whatever words stand around
             {"Germinal, le roman", std::nullopt,
              "Lecture: « roman » n'est ni un jour, ni un mois, ni une année"},
             {"en mai 1968", std::nullopt,
              "Lecture: « en » n'est ni un jour, ni un mois, ni une année"},
             {"vingt-six ans et deux mois", std::nullopt,
              "Lecture: « ans » n'est ni un jour, ni un mois, ni une année"},
             // a text that names more than the one date found in it is not read as that date
             {"BET @#DFRENCH R@ 1 VEND 3 AND 1 JAN 1796", std::nullopt,
              "Lecture: les deux dates ne sont pas du même calendrier"},
             {"le 3 ou le 5 nivôse an III", std::nullopt,
              "Lecture: « ou » n'est ni un jour, ni un mois, ni une année"},
             {"le décret du 4 frimaire an I1?", std::nullopt, // "an II", OCR'd
              "Lecture: « décret » n'est ni un jour, ni un mois, ni une année"},
             {"4 frimaire an I1", std::nullopt, "Lecture: « 1 » est de trop après la date"},
         }) {
        std::optional<Plage> jours;
        EXPECT_EQ(Lire(texte, &jours), jour ? jour->Texte() : std::string(refus)) << texte;
        EXPECT_EQ(jours, jour ? std::optional(jour->Jours()) : std::nullopt) << texte;
    }
}

} // namespace
