#include "documents.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appel.h"
#include "batch.h"
#include "document/finder.h"
#include "document/text_document.h"
#include "entree.h"
#include "messages.h"
#include "records/format.h"
#include "request.h"
#include "text/codage.h"
#include "text/fichier_texte.h"
#include "text/text.h"

using namespace calendar;

namespace {

constexpr std::size_t kBloc = 1 << 20;

enum class Commande { Trouver, Annoter };

struct Demande {
    Commande commande;
    Format format;
    std::vector<std::string> fichiers; // none: standard input
    std::string erreur;
};

std::optional<Commande> CommandeNommee(std::string_view mot) {
    if (EstCommande(mot, "trouver"))
        return Commande::Trouver;
    if (EstCommande(mot, "annoter"))
        return Commande::Annoter;
    return std::nullopt;
}

// The command word, in any case; then its options and files as every command that takes files
// reads them. None when the command word is not one of these.
std::optional<Demande> LireDemande(int argc, char** argv) {
    const auto commande = CommandeNommee(MotDeCommande(argc, argv, {}));
    if (!commande)
        return std::nullopt;
    Appel lu = LireAppel(argc, argv, Ordre::Partout);
    const Format defaut = *commande == Commande::Annoter ? Format::Prose : Format::Court;
    if (!lu.mots.empty())
        lu.mots.erase(lu.mots.begin()); // the command word
    Demande demande{*commande, lu.formatNomme ? lu.format : defaut, std::move(lu.mots),
                    std::move(lu.erreur)};
    if (demande.erreur.empty() && demande.commande == Commande::Annoter &&
        demande.fichiers.size() > 1)
        demande.erreur = "ovantel-convert : annoter ne prend qu'un FICHIER";
    return demande;
}

// Reads the whole of `entree`, a block at a time, for each; false when it cannot be read.
template <typename Bloc> bool LireBlocs(Entree& entree, Bloc&& bloc) {
    std::string tampon(kBloc, '\0');
    while (const std::size_t lu = entree.Lire(tampon.data(), tampon.size()))
        bloc(std::string_view(tampon.data(), lu));
    return entree.Erreur() == 0;
}

bool EstEntree(const std::string& nom) {
    return nom.empty() || nom == "-";
}

std::string Illisible(const std::string& nom, std::string_view cause) {
    const std::string nomme = EstEntree(nom) ? "l'entrée standard" : nom;
    return "ovantel-convert : impossible de lire « " + Citation(nomme, nomme.size()) +
           " » : " + std::string(cause);
}

std::string Illisible(const std::string& nom, int erreur) {
    return Illisible(nom, Cause(erreur));
}

// A file, or standard input ("-" or no name), read through once to know that it can be read and
// how it is encoded, before anything is written; then searched a block at a time, from the same
// descriptor when it can go back to its start, else from the bytes kept as they were read.
class Source {
public:
    explicit Source(std::string nom)
        : nom_(std::move(nom)),
          entree_(EstEntree(nom_) ? std::make_unique<Entree>() : std::make_unique<Entree>(nom_)) {}

    // The first reading; false when the input cannot be read, or is no text.
    bool Examiner() {
        if (!entree_->Ouverte())
            return false;
        const bool garder = !entree_->Rembobiner();
        ExamenCodage examen;
        const bool lu = Blocs([&](std::string_view bloc) {
            examen.Ajouter(bloc);
            if (garder)
                garde_.append(bloc);
        });
        codage_ = examen.Trouve();
        marque_ = examen.Marque();
        gardee_ = garder;
        nul_ = lu && examen.Nul();
        return lu && !nul_;
    }

    // The text, as UTF-8 without its mark, a block at a time; false when it cannot be read.
    template <typename Bloc> bool Parcourir(Bloc&& bloc) {
        LectureEnUtf8 lecture(codage_);
        std::size_t marque = marque_; // the bytes of the mark not yet passed
        auto utf8 = [&](std::string_view b) {
            const std::size_t passe = std::min(marque, b.size());
            b.remove_prefix(passe);
            marque -= passe;
            bloc(lecture.Ajouter(b));
        };
        if (!gardee_) {
            if (!entree_->Rembobiner() || !Blocs(utf8))
                return false;
        } else {
            for (std::size_t fait = 0; fait < garde_.size(); fait += kBloc)
                utf8(std::string_view(garde_).substr(fait, kBloc));
        }
        bloc(lecture.Finir());
        return true;
    }

    std::string Message() const {
        return nul_ ? Illisible(nom_, kOctetsNuls) : Illisible(nom_, entree_->Erreur());
    }
    const std::string& Nom() const { return nom_; }

private:
    template <typename Bloc> bool Blocs(Bloc&& bloc) { return LireBlocs(*entree_, bloc); }

    std::string nom_;
    std::unique_ptr<Entree> entree_;
    Codage codage_ = Codage::Utf8;
    std::size_t marque_ = 0; // the bytes of its byte-order mark
    bool gardee_ = false;
    bool nul_ = false;  // its text holds U+0000: it is no text
    std::string garde_; // the bytes of an input that cannot go back to its start
};

void Ligne(const std::string* fichier, const Trouvaille& t, SortieStandard& out) {
    std::string& b = out.Tampon();
    if (fichier)
        b.append(*fichier).append("\t");
    b.append(std::to_string(t.ligne)).append("\t").append(std::to_string(t.colonne));
    b.append("\t").append(t.texte).append("\t").append(t.reponse).append("\n");
    if (b.size() >= kBloc)
        out.Vider();
}

Statut Pire(Statut a, Issue issue) {
    return std::max(a, StatutDe(issue));
}

int Trouver(const Demande& appel, SortieStandard& out) {
    std::vector<std::string> noms = appel.fichiers;
    if (noms.empty())
        noms.emplace_back();
    std::vector<std::unique_ptr<Source>> lues;
    std::vector<Source*> sources; // standard input, named twice, is read once and searched twice
    Source* standard = nullptr;
    for (const std::string& nom : noms) {
        if (EstEntree(nom) && standard) {
            sources.push_back(standard);
            continue;
        }
        lues.push_back(std::make_unique<Source>(nom));
        if (!lues.back()->Examiner()) {
            EcrireErreur(lues.back()->Message());
            return kMauvaisAppel;
        }
        sources.push_back(lues.back().get());
        if (EstEntree(sources.back()->Nom()))
            standard = sources.back();
    }
    Statut statut = kConverti;
    const bool nommer = sources.size() > 1;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Source* source = sources[i];
        const std::string* fichier = nommer ? &noms[i] : nullptr;
        Chercheur chercheur(appel.format, [&](Trouvaille&& t) {
            Ligne(fichier, t, out);
            statut = Pire(statut, t.issue);
        });
        if (!source->Parcourir([&](std::string_view bloc) { chercheur.Ajouter(bloc); })) {
            out.Vider();
            EcrireErreur(source->Message());
            return kMauvaisAppel;
        }
        chercheur.Finir();
    }
    return statut;
}

int Annoter(const Demande& appel, SortieStandard& out) {
    const std::string nom = appel.fichiers.empty() ? std::string() : appel.fichiers[0];
    const auto entree = EstEntree(nom) ? std::make_unique<Entree>() : std::make_unique<Entree>(nom);
    std::string octets;
    if (!entree->Ouverte() ||
        !LireBlocs(*entree, [&](std::string_view bloc) { octets.append(bloc); })) {
        EcrireErreur(Illisible(nom, entree->Erreur()));
        return kMauvaisAppel;
    }
    if (ContientNul(octets, CodageDe(octets))) {
        EcrireErreur(Illisible(nom, kOctetsNuls));
        return kMauvaisAppel;
    }
    bool refus = false;
    EcrireTexteAnnote(
        octets, appel.format,
        [&out](std::string_view o) {
            out.Tampon().append(o);
            return out.Tampon().size() < kBloc || out.Vider();
        },
        &refus);
    out.Vider();
    return refus ? kRefuse : kConverti;
}

} // namespace

std::optional<int> CommandeDeTexte(int argc, char** argv) {
    const auto appel = LireDemande(argc, argv);
    if (!appel)
        return std::nullopt;
    if (!appel->erreur.empty()) {
        SignalerAppel(appel->erreur);
        return kMauvaisAppel;
    }
    SortieStandard out;
    const int statut =
        appel->commande == Commande::Trouver ? Trouver(*appel, out) : Annoter(*appel, out);
    if (!out.Vider()) {
        EcrireErreur(EcritureImpossible(out.Erreur()));
        return kMauvaisAppel;
    }
    return statut;
}
