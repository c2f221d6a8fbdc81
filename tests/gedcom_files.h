// GEDCOM files written by hand for the tests, in each encoding and line end, and their readings.

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "document/gedcom_document.h"
#include "gedcom/fichier.h"
#include "gedcom_support.h"
#include "gedcom_values.h"
#include "text/ansel.h"
#include "text/codage.h"

namespace gedcom_essais {

using namespace calendar;

// The texts below are UTF-8; these write the few characters they hold in each encoding by hand.
enum class Jeu { Utf8, Utf8Bom, Utf16Le, Utf16LeBom, Utf16BeBom, Ansel, Ascii, Ansi };

struct Forme {
    std::string_view utf8;
    std::string_view ansel, ansi, ascii;
    char16_t unite;
};
inline constexpr Forme kFormes[] = {
    {"É",
     "\xE2"
     "E",
     "\xC9", "E", 0x00C9},
    {"é",
     "\xE2"
     "e",
     "\xE9", "e", 0x00E9},
    {"è",
     "\xE1"
     "e",
     "\xE8", "e", 0x00E8},
    {"û",
     "\xE3"
     "u",
     "\xFB", "u", 0x00FB},
};

inline void Unite(char16_t u, bool gros, std::string& out) {
    out += gros ? static_cast<char>(u >> 8) : static_cast<char>(u & 0xFF);
    out += gros ? static_cast<char>(u & 0xFF) : static_cast<char>(u >> 8);
}

inline std::string Encoder(std::string_view utf8, Jeu jeu) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Forme* forme = nullptr;
        for (const Forme& f : kFormes)
            if (utf8.substr(i, f.utf8.size()) == f.utf8)
                forme = &f;
        const bool seize = jeu == Jeu::Utf16Le || jeu == Jeu::Utf16LeBom || jeu == Jeu::Utf16BeBom;
        if (!forme && static_cast<unsigned char>(utf8[i]) >= 0x80)
            throw std::invalid_argument("no hand-made form for the text");
        if (seize) {
            Unite(forme ? forme->unite : static_cast<char16_t>(utf8[i]), jeu == Jeu::Utf16BeBom,
                  out);
        } else if (!forme || jeu == Jeu::Utf8 || jeu == Jeu::Utf8Bom) {
            out.append(forme ? forme->utf8 : utf8.substr(i, 1));
        } else {
            out.append(jeu == Jeu::Ansel  ? forme->ansel
                       : jeu == Jeu::Ansi ? forme->ansi
                                          : forme->ascii);
        }
        i += forme ? forme->utf8.size() : 1;
    }
    return out;
}

inline std::string_view Marque(Jeu jeu) {
    switch (jeu) {
    case Jeu::Utf8Bom:
        return "\xEF\xBB\xBF";
    case Jeu::Utf16LeBom:
        return "\xFF\xFE";
    case Jeu::Utf16BeBom:
        return "\xFE\xFF";
    default:
        return "";
    }
}

inline std::string_view Char(Jeu jeu) {
    switch (jeu) {
    case Jeu::Utf16Le:
    case Jeu::Utf16LeBom:
    case Jeu::Utf16BeBom:
        return "UNICODE";
    case Jeu::Ansel:
        return "ANSEL";
    case Jeu::Ascii:
        return "ASCII";
    case Jeu::Ansi:
        return "ANSI";
    default:
        return "UTF-8";
    }
}

// A file of `lignes` (UTF-8, without ends) in `jeu`, each line ended by `fin`; the last one
// too unless `finale` is false.
inline std::string Fichier(const std::vector<std::string>& lignes, Jeu jeu, std::string_view fin,
                           bool finale = true) {
    std::string out(Marque(jeu));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        out += Encoder(lignes[i], jeu);
        if (finale || i + 1 < lignes.size())
            out += Encoder(fin, jeu);
    }
    return out;
}

inline std::vector<std::string> Court(std::string_view charset) {
    return {"0 HEAD",       "1 GEDC",
            "2 VERS 5.5.1", "1 CHAR " + std::string(charset),
            "0 @I1@ INDI",  "1 NAME Élisabeth /Vigée/",
            "1 BIRT",       "2 DATE @#DFRENCH R@ 26 MESS 2",
            "2 PLAC Paris", "0 TRLR"};
}

inline ErreurGedcom Erreur(std::string_view octets) {
    auto lu = LireGedcom(octets, Format::Court);
    EXPECT_TRUE(std::holds_alternative<ErreurGedcom>(lu));
    return std::holds_alternative<ErreurGedcom>(lu) ? std::get<ErreurGedcom>(lu) : ErreurGedcom{};
}

inline std::string Annote(std::string_view octets) {
    auto copie = AnnoterGedcom(octets);
    if (const auto* e = std::get_if<ErreurGedcom>(&copie))
        ADD_FAILURE() << "ligne " << e->ligne << " : " << e->raison;
    return std::get_if<std::string>(&copie) ? std::get<std::string>(copie) : std::string{};
}

// `copie` without each occurrence of `ajout`, and how many there were.
inline std::pair<std::string, int> Sans(std::string copie, const std::string& ajout) {
    int n = 0;
    for (std::size_t i; (i = copie.find(ajout)) != std::string::npos; ++n)
        copie.erase(i, ajout.size());
    return {copie, n};
}

struct Fin {
    std::string_view nom, fin;
};
inline constexpr Fin kFins[] = {{"LF", "\n"}, {"CR", "\r"}, {"CRLF", "\r\n"}, {"LFCR", "\n\r"}};
inline constexpr Jeu kJeux[] = {Jeu::Utf8,       Jeu::Utf8Bom, Jeu::Utf16Le, Jeu::Utf16LeBom,
                                Jeu::Utf16BeBom, Jeu::Ansel,   Jeu::Ascii,   Jeu::Ansi};

} // namespace gedcom_essais
