#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <poll.h>
#include <unistd.h>

#include "batch_answers.h"
#include "text/codage.h"

using namespace calendar;

namespace {

constexpr std::size_t kBloc = 64 * 1024;

// True when standard input has data, or its end, ready to be read without waiting.
bool EntreeEnAttente() {
    pollfd entree{STDIN_FILENO, POLLIN, 0};
    return poll(&entree, 1, 0) > 0;
}

// The input not answered yet, in room that is never zeroed and grows only for a line longer than
// a block: reading costs nothing a byte but the read itself.
class EnAttente {
public:
    // Reads one block more after the text pending; false at the end of the input.
    bool Lire();
    std::string_view Texte() const { return {place_.get() + debut_, fin_ - debut_}; }
    // Drops the first `n` bytes of the text, answered.
    void Retirer(std::size_t n) { debut_ += n; }

private:
    std::unique_ptr<char[]> place_;
    std::size_t taille_ = 0; // of place_
    std::size_t debut_ = 0, fin_ = 0;
};

bool EnAttente::Lire() {
    const std::size_t tenu = fin_ - debut_;
    if (tenu + kBloc > taille_) {
        const std::size_t taille = std::max(2 * taille_, tenu + kBloc);
        std::unique_ptr<char[]> place(new char[taille]);
        if (tenu > 0) // none before the first read, which has no room yet
            std::memcpy(place.get(), place_.get() + debut_, tenu);
        place_ = std::move(place);
        taille_ = taille;
    } else if (tenu > 0) {
        std::memmove(place_.get(), place_.get() + debut_, tenu);
    }
    debut_ = 0;
    fin_ = tenu;
    ssize_t lu;
    do
        lu = read(STDIN_FILENO, place_.get() + fin_, kBloc);
    while (lu < 0 && errno == EINTR);
    fin_ += static_cast<std::size_t>(std::max<ssize_t>(lu, 0));
    return lu > 0;
}

inline Statut RepondreLigne(std::string_view ligne, ReponsesGardees& reponses,
                            SortieStandard& out) {
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    const Statut statut = reponses.Ajouter(ligne, out.Tampon());
    out.Tampon() += '\n';
    if (out.Tampon().size() >= kBloc)
        out.Vider();
    return statut;
}

// Drops a byte-order mark at the start of the input; false while what came so far may be the
// beginning of one, which may come split across reads.
bool SansMarque(EnAttente& attente, bool encore) {
    const std::string_view texte = attente.Texte();
    if (encore && texte.size() < kBom.size() && kBom.starts_with(texte))
        return false;
    if (texte.starts_with(kBom))
        attente.Retirer(kBom.size());
    return true;
}

// Answers every whole line of the text pending; `cherches` of its bytes hold no newline.
Statut RepondreLignes(EnAttente& attente, std::size_t cherches, ReponsesGardees& reponses,
                      SortieStandard& out) {
    Statut pire = kConverti;
    const std::string_view texte = attente.Texte();
    const char* const fin = texte.data() + texte.size();
    const char* ligne = texte.data();
    for (const char* depuis = ligne + cherches; depuis != fin;) {
        const auto* saut = static_cast<const char*>(std::memchr(depuis, '\n', fin - depuis));
        if (!saut)
            break;
        pire = std::max(
            pire, RepondreLigne({ligne, static_cast<std::size_t>(saut - ligne)}, reponses, out));
        ligne = depuis = saut + 1;
    }
    attente.Retirer(static_cast<std::size_t>(ligne - texte.data()));
    return pire;
}

} // namespace

bool SortieStandard::Vider() {
    std::size_t fait = 0;
    while (fait < tampon_.size() && erreur_ == 0) {
        const ssize_t ecrit = write(STDOUT_FILENO, tampon_.data() + fait, tampon_.size() - fait);
        if (ecrit >= 0)
            fait += static_cast<std::size_t>(ecrit);
        else if (errno != EINTR)
            erreur_ = errno;
    }
    tampon_.clear();
    return erreur_ == 0;
}

Statut RepondreEntree(Format format, SortieStandard& out) {
    Statut pire = kConverti;
    ReponsesGardees reponses(format);
    EnAttente attente;   // never more than one line and one block
    bool marque = false; // whether a byte-order mark has been looked for
    for (;;) {
        if (!out.Tampon().empty() && !EntreeEnAttente())
            out.Vider(); // whoever feeds the input may be waiting for these answers
        const std::size_t cherches = marque ? attente.Texte().size() : 0; // holds no newline
        const bool encore = attente.Lire();
        if (!marque && !(marque = SansMarque(attente, encore)))
            continue;
        pire = std::max(pire, RepondreLignes(attente, cherches, reponses, out));
        if (!encore)
            break;
    }
    if (!attente.Texte().empty()) // a last line without its newline
        pire = std::max(pire, RepondreLigne(attente.Texte(), reponses, out));
    out.Vider();
    return pire;
}
