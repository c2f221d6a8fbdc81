#include "document.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <sys/stat.h>

#include "document/gedcom_document.h"
#include "document/text_document.h"
#include "reader/answer.h"

using namespace calendar;

namespace {

// Beyond this a document would not fit the window's memory several times over.
constexpr qint64 kTailleMax = qint64(512) << 20;

// The steps of a read, each from its start to the next one's: the reader, the text
// put into the window's document, its dates marked, its lines made ready to be laid out.
enum Etape { kLecteur = 0, kTexte = 400, kMarques = 700, kLignes = 800, kFin = Avancement::kTout };

// Reports `fait` of `total` done in the step from `debut` to `fin`; false once cancelled.
bool Avancer(Avancement& avancement, int debut, int fin, std::size_t fait, std::size_t total) {
    if (total > 0)
        avancement.fait = debut + static_cast<int>((fin - debut) * (double(fait) / total));
    return !avancement.annule;
}

constexpr qsizetype kMorceau = 1 << 20; // characters put into the document at a time

QString DeUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The text as the window shows it, each line end as one line break, and each finding's place in
// it in UTF-16 units.
QString Montre(std::string_view utf8, const std::vector<Trouvaille>& trouvailles,
               Document& document) {
    document.positions.assign(trouvailles.size(), 0);
    document.longueurs.assign(trouvailles.size(), 0);
    std::vector<std::pair<std::size_t, int*>> reperes; // byte offsets to turn into positions
    for (std::size_t i = 0; i < trouvailles.size(); ++i) {
        reperes.emplace_back(trouvailles[i].debut, &document.positions[i]);
        reperes.emplace_back(trouvailles[i].debut + trouvailles[i].longueur,
                             &document.longueurs[i]);
    }
    std::sort(reperes.begin(), reperes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string sortie;
    sortie.reserve(utf8.size());
    int unites = 0;
    std::size_t r = 0;
    for (std::size_t i = 0; i <= utf8.size(); ++i) {
        for (; r < reperes.size() && reperes[r].first <= i; ++r)
            *reperes[r].second = unites;
        if (i == utf8.size())
            break;
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        sortie.push_back(c == '\r' ? '\n' : static_cast<char>(c));
        if ((c & 0xC0) != 0x80)
            unites += c >= 0xF0 ? 2 : 1;
    }
    for (std::size_t i = 0; i < trouvailles.size(); ++i)
        document.longueurs[i] -= document.positions[i];
    return DeUtf8(sortie);
}

bool Remplir(QTextDocument& texte, const QString& montre, Avancement& avancement) {
    QTextCursor fin(&texte);
    for (qsizetype debut = 0; debut < montre.size(); debut += kMorceau) {
        fin.insertText(montre.mid(debut, kMorceau));
        if (!Avancer(avancement, kTexte, kMarques, std::size_t(debut), std::size_t(montre.size())))
            return false;
    }
    return true;
}

bool Marquer(Document& document, Avancement& avancement) {
    QTextCursor curseur(document.texte.get());
    const auto n = document.trouvailles.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 1024 == 0 && !Avancer(avancement, kMarques, kLignes, i, n))
            return false;
        curseur.setPosition(document.positions[i]);
        curseur.setPosition(document.positions[i] + document.longueurs[i], QTextCursor::KeepAnchor);
        curseur.mergeCharFormat(Marque(document.trouvailles[i].issue));
    }
    return true;
}

// The window lays out the lines it shows, but first gives every line a layout of its own: made
// here, a million lines cost the window's thread a fraction of a second instead of seconds.
bool PreparerLignes(QTextDocument& texte, Avancement& avancement) {
    const auto n = std::size_t(texte.blockCount());
    std::size_t i = 0;
    for (QTextBlock b = texte.firstBlock(); b.isValid(); b = b.next(), ++i) {
        if (i % 4096 == 0 && !Avancer(avancement, kLignes, kFin, i, n))
            return false;
        b.layout();
    }
    return true;
}

Progression Suivre(Avancement& avancement) {
    return [&avancement](std::size_t fait, std::size_t total) {
        return Avancer(avancement, kLecteur, kTexte, fait, total);
    };
}

// The findings and the text decoded, or why there are none.
std::variant<std::pair<std::string, std::vector<Trouvaille>>, QString>
Lire(const std::string& octets, bool gedcom, Avancement& avancement) {
    if (!gedcom) {
        TexteLu lu = TrouverDansTexte(octets, Format::Prose, Suivre(avancement));
        return std::pair(std::move(lu.utf8), std::move(lu.trouvailles));
    }
    auto lu = LireGedcom(octets, Format::Prose, Suivre(avancement));
    if (const auto* erreur = std::get_if<ErreurGedcom>(&lu)) {
        const QString raison = DeUtf8(erreur->raison);
        return erreur->ligne > 0 ? QString("ligne %1 : %2").arg(erreur->ligne).arg(raison) : raison;
    }
    auto& g = std::get<GedcomLu>(lu);
    return std::pair(std::move(g.utf8), std::move(g.trouvailles));
}

} // namespace

std::optional<Identite> IdentiteDe(const QString& chemin) {
    struct stat s {};
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return std::nullopt;
    return Identite{static_cast<unsigned long long>(s.st_dev),
                    static_cast<unsigned long long>(s.st_ino)};
}

QTextCharFormat Marque(Issue issue) {
    QTextCharFormat f;
    switch (issue) {
    case Issue::Convertie:
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setUnderlineColor(QColor(0x1f, 0x5f, 0xbf));
        f.setBackground(QColor(0xe3, 0xee, 0xfb));
        break;
    case Issue::Refusee:
    case Issue::Illisible:
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        f.setUnderlineColor(QColor(0xc0, 0x1c, 0x28));
        f.setBackground(QColor(0xfb, 0xe3, 0xe4));
        f.setFontWeight(QFont::Bold);
        break;
    case Issue::Avertissement:
        f.setUnderlineStyle(QTextCharFormat::DotLine);
        f.setUnderlineColor(QColor(0xa3, 0x5d, 0x00));
        f.setBackground(QColor(0xfc, 0xf0, 0xd6));
        f.setFontItalic(true);
        break;
    }
    return f;
}

QString Bulle(const Trouvaille& t) {
    std::string complet;
    RepondreLecture(t.texte, Format::Complet, complet);
    QString bulle = DeUtf8(complet);
    if (t.issue == Issue::Avertissement)
        bulle += "\n" + DeUtf8(t.reponse);
    return bulle;
}

Ouverture LireDocument(std::string octets, const QString& nom, const QFont& police,
                       Avancement& avancement) {
    Document document;
    document.nom = nom;
    document.gedcom = EstGedcom(octets) || nom.endsWith(".ged", Qt::CaseInsensitive);
    if (!document.gedcom && octets.find('\0') != std::string::npos)
        return QString("ce n'est pas un texte : il contient des octets nuls");
    auto lu = Lire(octets, document.gedcom, avancement);
    if (avancement.annule)
        return Annulation{};
    if (const auto* raison = std::get_if<QString>(&lu))
        return *raison;
    auto& [utf8, trouvailles] = std::get<0>(lu);
    QString texte = Montre(utf8, trouvailles, document);
    utf8 = {};
    document.trouvailles = std::move(trouvailles);
    document.octets = std::move(octets);
    document.texte = std::make_unique<QTextDocument>();
    document.texte->setDefaultFont(police);
    document.texte->setUndoRedoEnabled(false);
    if (!Remplir(*document.texte, texte, avancement))
        return Annulation{};
    texte = {}; // the document holds its own copy
    if (!Marquer(document, avancement))
        return Annulation{};
    document.texte->setDocumentLayout(new QPlainTextDocumentLayout(document.texte.get()));
    if (!PreparerLignes(*document.texte, avancement))
        return Annulation{};
    document.texte->moveToThread(QCoreApplication::instance()->thread());
    avancement.fait = kFin;
    return document;
}

std::variant<std::string, QString> LireFichier(const QString& chemin) {
    const QFileInfo info(chemin);
    if (!info.exists())
        return QString("ce fichier n'existe pas");
    if (info.isDir())
        return QString("c'est un dossier");
    if (info.size() > kTailleMax)
        return QString("il est trop grand (plus de %1 Mo)").arg(kTailleMax >> 20);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QString("il ne peut être lu (droits d'accès refusés ?)");
    std::string octets(static_cast<std::size_t>(info.size()), '\0');
    const qint64 lus = fichier.read(octets.data(), info.size());
    if (lus < 0)
        return QString("il ne peut être lu");
    octets.resize(static_cast<std::size_t>(lus));
    return octets;
}

std::variant<std::string, QString> CopieAnnotee(const Document& document) {
    if (!document.gedcom)
        return AnnoterTexte(document.octets, Format::Prose);
    auto copie = AnnoterGedcom(document.octets);
    if (const auto* erreur = std::get_if<ErreurGedcom>(&copie))
        return DeUtf8(erreur->raison);
    return std::get<std::string>(std::move(copie));
}

std::optional<QString> Ecrire(const QString& chemin, const std::string& octets,
                              const Document* ouvert) {
    const auto cible = IdentiteDe(chemin);
    if (ouvert && cible && (cible == ouvert->identite || cible == IdentiteDe(ouvert->chemin)))
        return QString("c'est le document ouvert, qui n'est jamais remplacé");
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return QString("il ne peut être créé dans ce dossier");
    if (fichier.write(octets.data(), static_cast<qint64>(octets.size())) !=
            static_cast<qint64>(octets.size()) ||
        !fichier.commit())
        return QString("il n'a pu être écrit en entier (disque plein ?)");
    return std::nullopt;
}
