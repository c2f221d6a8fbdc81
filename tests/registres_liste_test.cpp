// The document window's list: its sorting and its view of the problems alone.

#include "registres_fixture.h"

using namespace calendar;
using namespace registres_essais;

namespace {

TEST_F(Fenetre, SortsByAnyColumn) {
    ASSERT_TRUE(Ouvrir(kArbre));
    auto trouvailles = DuLecteur(kArbre);
    QHeaderView* titres = liste->horizontalHeader();
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {},
                      QPoint(titres->sectionViewportPosition(0) + 5, 5));
    // Sorted by line: the second click turns the order down.
    if (titres->sortIndicatorOrder() == Qt::AscendingOrder)
        QTest::mouseClick(titres->viewport(), Qt::LeftButton, {},
                          QPoint(titres->sectionViewportPosition(0) + 5, 5));
    std::stable_sort(trouvailles.begin(), trouvailles.end(),
                     [](const Trouvaille& a, const Trouvaille& b) { return a.ligne > b.ligne; });
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
    for (int c = 3; c < fenetre->Vue()->columnCount(); ++c) {
        liste->sortByColumn(c, Qt::AscendingOrder);
        QStringList vus = Colonne(c).split('|');
        QStringList tries = vus;
        std::stable_sort(tries.begin(), tries.end(), [](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
        });
        EXPECT_EQ(vus, tries) << "column " << c;
        EXPECT_EQ(fenetre->Vue()->rowCount(), int(trouvailles.size()));
    }
    // From the keyboard: "Trier par › Ligne", and again for the other way.
    QTest::keyClick(fenetre.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(fenetre.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
    QTest::keyClick(fenetre.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    std::reverse(trouvailles.begin(), trouvailles.end());
    EXPECT_EQ(Rangees(), Attendues(trouvailles, true));
}

// A day by its place in time, read apart from the window: its Gregorian year, month and day.
std::tuple<int, int, int> Quand(const Jour& j) {
    return {j.greg.an, j.greg.mois, j.greg.jour};
}

// "Texte" and "Réponse" sort by the day named, a span by its first day; a refused date, which
// names none, comes last in either order.
TEST_F(Fenetre, SortsTheDatesInTheOrderOfTheirDays) {
    ASSERT_TRUE(Ouvrir(kArbre));
    const Document* d = fenetre->Montre();
    QAbstractItemModel* vue = fenetre->Vue();
    for (int c : {1, 2}) {
        for (Qt::SortOrder ordre : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            liste->sortByColumn(c, ordre);
            std::vector<Trouvaille> vus;
            for (int r = 0; r < vue->rowCount(); ++r)
                vus.push_back(d->trouvailles[std::size_t(fenetre->TrouvailleDe(vue->index(r, 0)))]);
            const auto refuse =
                std::find_if(vus.begin(), vus.end(), [](const Trouvaille& t) { return !t.jours; });
            ASSERT_NE(refuse, vus.begin());
            EXPECT_TRUE(
                std::all_of(refuse, vus.end(), [](const Trouvaille& t) { return !t.jours; }))
                << "column " << c;
            EXPECT_TRUE(std::is_sorted(vus.begin(), refuse,
                                       [&](const Trouvaille& a, const Trouvaille& b) {
                                           const auto qa = Quand(a.jours->premier);
                                           const auto qb = Quand(b.jours->premier);
                                           return ordre == Qt::AscendingOrder ? qa < qb : qb < qa;
                                       }))
                << "column " << c << " order " << ordre;
        }
    }
}

// The order the issue found wrong, alphabetical, and spans, on findings made by hand.
TEST(VueTrouvailles, SortsByTheDayNamedThenByLine) {
    auto jour = [](int an, int mois, int j) {
        const DateGreg g{j, mois, an};
        return Jour{VersRepublicain(g), g, Calendrier::Gregorien};
    };
    auto trouvaille = [](int ligne, const char* texte, std::optional<Plage> jours) {
        Trouvaille t;
        t.ligne = ligne;
        t.texte = texte;
        t.jours = jours;
        t.issue = jours ? Issue::Convertie : Issue::Refusee;
        return t;
    };
    const Jour janvier94 = jour(1794, 1, 13), fevrier00 = jour(1800, 2, 17),
               octobre93 = jour(1793, 10, 21);
    const Trouvailles trouvailles(std::vector<Trouvaille>{
        trouvaille(1, "13 janvier 1794", Plage{janvier94, janvier94}),
        trouvaille(2, "31 ventôse an II", std::nullopt),
        trouvaille(3, "17 février 1800", Plage{fevrier00, fevrier00}),
        trouvaille(4, "entre le 13 janvier 1794 et 1800", Plage{janvier94, fevrier00}),
        trouvaille(5, "21 octobre 1793", Plage{octobre93, octobre93}),
        trouvaille(6, "13 janvier 1794", Plage{janvier94, janvier94}),
    });
    ModeleTrouvailles modele;
    modele.Montrer(&trouvailles, false);
    VueTrouvailles vue;
    vue.setSourceModel(&modele);
    auto lignes = [&] {
        QStringList l;
        for (int r = 0; r < vue.rowCount(); ++r)
            l << vue.index(r, ModeleTrouvailles::kLigne).data().toString();
        return l.join(' ');
    };
    for (int c : {ModeleTrouvailles::kTexte, ModeleTrouvailles::kReponse}) {
        vue.sort(c, Qt::AscendingOrder);
        EXPECT_EQ(lignes(), "5 1 6 4 3 2") << c;
        vue.sort(c, Qt::DescendingOrder);
        EXPECT_EQ(lignes(), "3 4 6 1 5 2") << c;
    }
}

TEST_F(Fenetre, ListsOnlyTheProblemsOnDemand) {
    for (const QString& chemin : {kActe, kArbre}) {
        ASSERT_TRUE(Ouvrir(chemin));
        const auto tout = DuLecteur(chemin);
        std::vector<Trouvaille> problemes;
        std::copy_if(tout.begin(), tout.end(), std::back_inserter(problemes), EstProbleme);
        ASSERT_FALSE(problemes.empty());
        Action("actionProblemes")->trigger();
        EXPECT_EQ(Rangees(), Attendues(problemes, chemin == kArbre));
        EXPECT_TRUE(Barre().contains("seuls les problèmes")) << Barre().toStdString();
        Action("actionProblemes")->trigger();
        EXPECT_EQ(Rangees(), Attendues(tout, chemin == kArbre));
    }
}

} // namespace

namespace {

auto Champs(const Trouvaille& t) {
    return std::tuple{t.ligne,   t.colonne, t.debut,        t.longueur, t.texte,
                      t.reponse, t.jours,   t.qualificatif, t.issue,    t.avecEquivalent,
                      t.entete,  t.ou,      t.anneeDe};
}

// Held tight as they are found, findings come back whole: those of a text with headings, days
// without their year, equivalents, qualifiers, refusals and answers shared, then a GEDCOM
// file's with their places.
TEST(Trouvailles, EachGivenBackAsFound) {
    const std::string texte = Octets(kActe) +
                              "\nSÉANCE DU 14 VENTÔSE AN II\nLe 3 germinal an II, le 31 ventôse "
                              "an II, le 5 thermidor suivant, le 3 et le 5 nivôse an III (23 "
                              "décembre 1794), le 18 brumaire an VIII, le 18 brumaire an VIII.\n";
    std::vector<Trouvaille> trouvees = TrouverDansTexte(texte, Format::Prose).trouvailles;
    for (Trouvaille& t : DuLecteur(kArbre))
        trouvees.push_back(std::move(t));
    const auto un = [&](auto&& oui) { return std::any_of(trouvees.begin(), trouvees.end(), oui); };
    ASSERT_TRUE(un([](const Trouvaille& t) { return t.anneeDe.has_value(); }));
    ASSERT_TRUE(un([](const Trouvaille& t) { return t.entete; }));
    ASSERT_TRUE(un([](const Trouvaille& t) { return !t.ou.empty(); }));
    ASSERT_TRUE(un([](const Trouvaille& t) { return t.issue == Issue::Refusee; }));
    Trouvailles tenues;
    for (Trouvaille t : trouvees)
        tenues.Ajouter(std::move(t));
    ASSERT_EQ(tenues.size(), trouvees.size());
    for (std::size_t i = 0; i < trouvees.size(); ++i) {
        EXPECT_EQ(Champs(tenues[i]), Champs(trouvees[i])) << i;
        EXPECT_EQ(tenues.Texte(i), trouvees[i].texte);
        EXPECT_EQ(tenues.Jours(i), trouvees[i].jours);
    }
}

} // namespace
