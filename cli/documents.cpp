#include "documents.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch.h"
#include "document/encoding.h"
#include "document/finder.h"
#include "document/text_document.h"
#include "fichiers.h"
#include "records/format.h"
#include "request.h"
#include "text/text.h"

using namespace calendar;

namespace {

constexpr std::string_view kAide = "Essayez « ovantel-convert --help ».";
constexpr std::size_t kBloc = 1 << 20;

enum class Commande { Trouver, Annoter };

struct Appel {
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
std::optional<Appel> LireAppel(int argc, char** argv) {
    const std::string_view mot = MotDeCommande(argc, argv, {});
    const auto commande = CommandeNommee(mot);
    if (!commande)
        return std::nullopt;
    AppelFichiers lu = LireAppelFichiers(argc, argv, mot, {});
    const Format defaut = *commande == Commande::Annoter ? Format::Prose : Format::Court;
    Appel appel{*commande, lu.formatNomme ? lu.format : defaut, std::move(lu.fichiers),
                std::move(lu.erreur)};
    if (appel.erreur.empty() && appel.commande == Commande::Annoter && appel.fichiers.size() > 1)
        appel.erreur = "ovantel-convert : annoter ne prend qu'un FICHIER";
    return appel;
}

// A file being read, or standard input ("-" or no name).
class Source {
public:
    explicit Source(const std::string& nom) : nom_(nom) {}

    // Reads the whole source in blocks, for each; false with `erreur` set when it cannot.
    template <typename Bloc> bool Parcourir(Bloc&& bloc) {
        std::FILE* f = nom_.empty() || nom_ == "-" ? stdin : std::fopen(nom_.c_str(), "rb");
        if (!f) {
            erreur_ = errno;
            return false;
        }
        std::string tampon(kBloc, '\0');
        std::size_t lu;
        errno = 0;
        while ((lu = std::fread(tampon.data(), 1, tampon.size(), f)) > 0)
            bloc(std::string_view(tampon.data(), lu));
        const bool faute = std::ferror(f);
        erreur_ = errno ? errno : EIO;
        if (f != stdin)
            std::fclose(f);
        return !faute;
    }

    std::string Message() const {
        const std::string nom = nom_.empty() || nom_ == "-" ? "l'entrée standard" : nom_;
        return "ovantel-convert : impossible de lire « " + Citation(nom) + " » : " + Cause(erreur_);
    }
    const std::string& Nom() const { return nom_; }

private:
    std::string nom_;
    int erreur_ = 0;
};

bool EstEntree(const std::string& nom) {
    return nom.empty() || nom == "-";
}

void Ligne(const std::string* fichier, const Trouvaille& t, Output& out) {
    std::string& b = out.Buffer();
    if (fichier)
        b.append(*fichier).append("\t");
    b.append(std::to_string(t.ligne)).append("\t").append(std::to_string(t.colonne));
    b.append("\t").append(t.texte).append("\t").append(t.reponse).append("\n");
    if (b.size() >= kBloc)
        out.Flush();
}

Statut Pire(Statut a, Etat etat) {
    return etat == Etat::Converti ? a : std::max(a, kRefuse);
}

// Every file is read once to know that it can be read, and how it is encoded, before
// anything is written; then again to be searched through, a block at a time.
int Trouver(const Appel& appel, Output& out) {
    std::vector<std::string> noms = appel.fichiers;
    if (noms.empty())
        noms.emplace_back();
    std::string entree; // standard input, which cannot be read twice
    std::vector<Codage> codages;
    for (const std::string& nom : noms) {
        Source source(nom);
        ValidateurUtf8 v;
        const bool lu = source.Parcourir([&](std::string_view bloc) {
            v.Ajouter(bloc);
            if (EstEntree(nom))
                entree.append(bloc);
        });
        if (!lu) {
            std::cerr << source.Message() << '\n';
            return kMauvaisAppel;
        }
        codages.push_back(v.Utf8() ? Codage::Utf8 : Codage::Cp1252);
    }
    Statut statut = kConverti;
    const bool nommer = noms.size() > 1;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        const std::string* fichier = nommer ? &noms[i] : nullptr;
        Chercheur chercheur(appel.format, [&](Trouvaille&& t) {
            Ligne(fichier, t, out);
            statut = Pire(statut, t.etat);
        });
        bool premier = true;
        auto bloc = [&](std::string_view b) {
            if (premier && codages[i] == Codage::Utf8 && b.starts_with(kBom))
                b.remove_prefix(kBom.size());
            premier = false;
            chercheur.Ajouter(codages[i] == Codage::Cp1252 ? Cp1252ToUtf8(b) : std::string(b));
        };
        if (EstEntree(noms[i])) {
            for (std::size_t fait = 0; fait < entree.size(); fait += kBloc)
                bloc(std::string_view(entree).substr(fait, kBloc));
        } else if (Source source(noms[i]); !source.Parcourir(bloc)) {
            out.Flush();
            std::cerr << source.Message() << '\n';
            return kMauvaisAppel;
        }
        chercheur.Finir();
    }
    return statut;
}

int Annoter(const Appel& appel, Output& out) {
    Source source(appel.fichiers.empty() ? std::string() : appel.fichiers[0]);
    std::string octets;
    if (!source.Parcourir([&](std::string_view bloc) { octets.append(bloc); })) {
        std::cerr << source.Message() << '\n';
        return kMauvaisAppel;
    }
    bool refus = false;
    out.Buffer() = AnnoterTexte(octets, appel.format, &refus);
    out.Flush();
    return refus ? kRefuse : kConverti;
}

} // namespace

std::optional<int> CommandeDeTexte(int argc, char** argv) {
    const auto appel = LireAppel(argc, argv);
    if (!appel)
        return std::nullopt;
    if (!appel->erreur.empty()) {
        std::cerr << appel->erreur << '\n' << kAide << '\n';
        return kMauvaisAppel;
    }
    Output out;
    const int statut =
        appel->commande == Commande::Trouver ? Trouver(*appel, out) : Annoter(*appel, out);
    if (!out.Flush()) {
        std::cerr << "ovantel-convert : écriture impossible, " << Cause(out.Error()) << '\n';
        return kMauvaisAppel;
    }
    return statut;
}
