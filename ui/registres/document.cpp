#include "document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <sys/stat.h>

#include "document/places.h"

using namespace calendar;

namespace {

// Beyond this a document would not fit the window's memory several times over.
constexpr qint64 kTailleMax = qint64(512) << 20;

// The steps of a read, each from its start to the next one's: the reader, the text decoded
// for the window and each date's place in it, its paragraphs.
enum Etape { kLecteur = 0, kTexte = 850, kParagraphes = 950, kFin = Avancement::kTout };

// Reports `fait` of `total` done in the step from `debut` to `fin`; false once cancelled.
bool Avancer(Avancement& avancement, int debut, int fin, std::size_t fait, std::size_t total) {
    if (total > 0)
        avancement.fait = debut + static_cast<int>((fin - debut) * (double(fait) / total));
    return !avancement.annule;
}

constexpr std::size_t kMorceau = std::size_t(1) << 20; // bytes written at a time

QString DeUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Each line end of `texte` as one line break, in place.
void UnSautParFin(QString& texte) {
    QChar* d = texte.data();
    const qsizetype n = texte.size();
    qsizetype e = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n')
            continue;
        d[e++] = d[i] == '\r' ? QChar('\n') : d[i];
    }
    texte.truncate(e);
}

// The text as the window shows it, and each finding's place in it in UTF-16 units; false once
// cancelled.
bool Montre(std::string_view utf8, const Trouvailles& trouvailles, Document& document,
            Avancement& avancement) {
    { // the places are let go before the text is decoded beside them
        const auto places = PlacesUtf16(
            utf8, trouvailles.size(),
            [&trouvailles](std::size_t i) {
                return std::pair(trouvailles.Debut(i), trouvailles.Longueur(i));
            },
            [&avancement](std::size_t fait, std::size_t total) {
                return Avancer(avancement, kTexte, kParagraphes, fait, total);
            });
        if (avancement.annule)
            return false;
        document.positions.resize(places.size());
        document.longueurs.resize(places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            document.positions[i] = places[i].first;
            document.longueurs[i] = places[i].second - places[i].first;
        }
    }
    document.texte = DeUtf8(utf8);
    UnSautParFin(document.texte);
    return !avancement.annule;
}

// Gives its memory back: `s = {}` would keep it.
void Liberer(std::string& s) {
    std::string().swap(s);
}

// Whether `texte` in UTF-8 is `octets`, compared a piece at a time.
bool EnUtf8(const QString& texte, std::string_view octets) {
    std::size_t o = 0;
    for (qsizetype fait = 0; fait < texte.size();) {
        qsizetype n = std::min<qsizetype>(1 << 20, texte.size() - fait);
        if (fait + n < texte.size() && texte[fait + n - 1].isHighSurrogate())
            --n;
        const QByteArray morceau = QStringView(texte).mid(fait, n).toUtf8();
        if (octets.substr(o, std::size_t(morceau.size())) !=
            std::string_view(morceau.data(), std::size_t(morceau.size())))
            return false;
        o += std::size_t(morceau.size());
        fait += n;
    }
    return o == octets.size();
}

// The marks of the text, by where they start.
std::vector<VueTexte::Repere> Reperes(const Document& document) {
    std::vector<VueTexte::Repere> reperes;
    reperes.reserve(document.trouvailles.size());
    for (std::size_t i = 0; i < document.trouvailles.size(); ++i)
        if (document.longueurs[i] > 0)
            reperes.push_back(
                {document.positions[i], document.longueurs[i], document.trouvailles.IssueDe(i)});
    const auto avant = [](const auto& a, const auto& b) { return a.debut < b.debut; };
    if (!std::is_sorted(reperes.begin(), reperes.end(), avant)) // as they are, most often
        std::stable_sort(reperes.begin(), reperes.end(), avant);
    return reperes;
}

Progression Suivre(Avancement& avancement) {
    return [&avancement](std::size_t fait, std::size_t total) {
        return Avancer(avancement, kLecteur, kTexte, fait, total);
    };
}

} // namespace

std::optional<Identite> IdentiteDe(const QString& chemin) {
    struct stat s {};
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return std::nullopt;
    return Identite{static_cast<unsigned long long>(s.st_dev),
                    static_cast<unsigned long long>(s.st_ino)};
}

Ouverture LireDocument(std::string octets, const QString& nom, Avancement& avancement) {
    Document document;
    document.nom = nom;
    document.genre = GenreDe(octets, nom);
    auto lu = LireGenre(octets, document.genre, Suivre(avancement));
    if (avancement.annule)
        return Annulation{};
    if (const auto* raison = std::get_if<QString>(&lu))
        return *raison;
    DocumentLu& l = std::get<DocumentLu>(lu);
    const bool memes = l.utf8 == octets; // then the text is shown from the file's own bytes
    if (memes)
        Liberer(l.utf8);
    if (!Montre(memes ? octets : l.utf8, l.trouvailles, document, avancement))
        return Annulation{};
    Liberer(l.utf8);
    document.trouvailles = std::move(l.trouvailles);
    document.propres = std::move(l.propres);
    // A file of UTF-8 and line breaks alone, as most are, is kept once: as its text.
    document.octetsDuTexte = memes && EnUtf8(document.texte, octets);
    document.octets = document.octetsDuTexte ? std::string() : std::move(octets);
    Liberer(octets);
    document.paragraphes = VueTexte::Paragraphes(document.texte, avancement.annule);
    if (avancement.annule)
        return Annulation{};
    document.reperes = Reperes(document);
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

std::string OctetsDe(const Document& document) {
    if (!document.octetsDuTexte)
        return document.octets;
    const QByteArray utf8 = document.texte.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}

std::variant<std::string, QString> CopieAnnotee(const Document& document, Avancement& avancement,
                                                int fin, OptionsTei tei) {
    const Progression progression = [&avancement, fin](std::size_t fait, std::size_t total) {
        return Avancer(avancement, 0, fin, fait, total);
    };
    return CopierGenre(OctetsDe(document), document.genre, progression, tei);
}

std::optional<QString> Ecrire(const QString& chemin, const std::string& octets,
                              const Document* ouvert, Avancement& avancement, int debut) {
    const auto cible = IdentiteDe(chemin);
    if (ouvert && cible && (cible == ouvert->identite || cible == IdentiteDe(ouvert->chemin)))
        return QString("c'est le document ouvert, qui n'est jamais remplacé");
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return QString("il ne peut être créé dans ce dossier");
    for (std::size_t fait = 0; fait < octets.size(); fait += kMorceau) {
        if (!Avancer(avancement, debut, Avancement::kTout, fait, octets.size())) {
            fichier.cancelWriting();
            return std::nullopt;
        }
        const auto n = static_cast<qint64>(std::min(kMorceau, octets.size() - fait));
        if (fichier.write(octets.data() + fait, n) != n)
            return QString("il n'a pu être écrit en entier (disque plein ?)");
    }
    if (!fichier.commit())
        return QString("il n'a pu être écrit en entier (disque plein ?)");
    return std::nullopt;
}
