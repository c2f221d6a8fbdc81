// The reference GEDCOM files: each French value as expected, each file given back whole.

#include "gedcom_files.h"

using namespace calendar;
using namespace gedcom_essais;

namespace {

// The bounding days the answer in `gedcom` must hold, from the expected days of each French
// part: a span's first day and its last; a French end of a mixed span, the day on its side.
std::vector<std::string> Bornes(const ValeurPartagee& v) {
    std::vector<std::pair<std::string, std::string>> parts;
    std::string_view jours = v.jours;
    while (!jours.empty()) {
        const std::size_t fin = std::min(jours.find(" ; "), jours.size());
        const std::string_view part = jours.substr(0, fin);
        const std::size_t points = part.find("..");
        if (points == std::string_view::npos)
            parts.emplace_back(part, part);
        else
            parts.emplace_back(part.substr(0, points), part.substr(points + 2));
        jours.remove_prefix(std::min(fin + 3, jours.size()));
    }
    const std::string_view valeur = v.valeur;
    const std::size_t milieu = std::min(valeur.find(" AND "), valeur.find(" TO "));
    const bool deuxieme = milieu != std::string_view::npos &&
                          (valeur.substr(milieu).find("FRENCH") != std::string_view::npos ||
                           valeur.substr(milieu).find("_CALENDRIER") != std::string_view::npos);
    const bool premier = milieu == std::string_view::npos ||
                         valeur.substr(0, milieu).find("FRENCH") != std::string_view::npos;
    if (valeur.starts_with("FROM ") && milieu == std::string_view::npos)
        return {parts.front().first};
    if (valeur.starts_with("TO "))
        return {parts.back().second};
    if (premier && deuxieme)
        return {parts.front().first, parts.back().second};
    if (deuxieme)
        return {parts.back().second};
    if (milieu != std::string_view::npos)
        return {parts.front().first};
    return {parts.front().first, parts.back().second};
}

TEST(GedcomDate, EveryFrenchValueOfTheSharedFiles) {
    const std::string schema =
        "1 SCHMA\n2 TAG _CALENDRIER https://gedcom.io/terms/v7/cal-FRENCH_R\n"
        "2 TAG _JOUR https://gedcom.io/terms/v7/month-COMP\n";
    for (const ValeurPartagee& v : kValeursPartagees) {
        for (const std::string_view version : {"5.5", "5.5.1", "7.0"}) {
            if (v.versions != version &&
                !(v.versions.find(version) != std::string_view::npos && version != "5.5"))
                continue;
            SCOPED_TRACE(std::string(v.valeur) + " in " + std::string(version));
            const Trouvaille t = Seule(v.valeur, version, Format::Gedcom, schema);
            EXPECT_EQ(t.texte, v.valeur);
            if (!v.valide) {
                EXPECT_EQ(t.issue, Issue::Refusee) << t.reponse;
                continue;
            }
            EXPECT_NE(t.issue, Issue::Refusee) << t.reponse;
            for (const std::string& jour : Bornes(v))
                EXPECT_NE(t.reponse.find(jour), std::string::npos)
                    << t.reponse << " lacks " << jour;
            const bool sept = v.valeur.find("FRENCH_R") != std::string_view::npos;
            if (sept != (version == "7.0") || v.valeur.find("FRENCH") == std::string_view::npos) {
                EXPECT_EQ(t.issue, Issue::Avertissement) << t.reponse;
            }
        }
    }
}

std::filesystem::path Partage() {
    return std::filesystem::path(OVANTEL_SHARED_DATA) / "gedcom";
}

std::string Contenu(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The copy without the lines this program adds, for a file whose encoding writes ASCII as ASCII.
std::pair<std::string, int> SansAjouts(const std::string& copie) {
    std::string out;
    int n = 0;
    std::size_t i = 0;
    while (i < copie.size()) {
        std::size_t fin = copie.find_first_of("\r\n", i);
        fin = fin == std::string::npos ? copie.size() : fin + 1;
        if (fin < copie.size() && (copie[fin] == '\r' || copie[fin] == '\n') &&
            copie[fin] != copie[fin - 1])
            ++fin;
        const std::string_view ligne(copie.data() + i, fin - i);
        const std::size_t espace = ligne.find(' ');
        const std::string_view reste = ligne.substr(espace + 1);
        if (espace != std::string_view::npos && (reste.starts_with("NOTE Date grégorienne : ") ||
                                                 reste.starts_with("PHRASE Date grégorienne : ")))
            ++n;
        else
            out += ligne;
        i = fin;
    }
    return {out, n};
}

TEST(GedcomPartage, EachSharedFileComesBackByteForByte) {
    if (!std::filesystem::is_directory(Partage()))
        GTEST_SKIP() << Partage() << " is not there";
    int fichiers = 0;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(Partage())) {
        const std::string ext = entree.path().extension().string();
        if (ext != ".ged" && ext != ".GED")
            continue;
        SCOPED_TRACE(entree.path().string());
        ++fichiers;
        const std::string octets = Contenu(entree.path());
        EXPECT_TRUE(EstGedcom(octets));
        int converties = 0;
        for (const Trouvaille& t : Lu(octets).trouvailles)
            converties += t.issue == Issue::Convertie;
        const auto [sans, n] = SansAjouts(Annote(octets));
        EXPECT_EQ(sans, octets);
        EXPECT_LE(n, converties);
        if (converties > 0) {
            EXPECT_GT(n, 0);
        }
    }
    EXPECT_GT(fichiers, 0);
}

} // namespace
