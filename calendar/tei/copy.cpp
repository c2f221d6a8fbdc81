#include "tei/copy.h"

#include <algorithm>

#include "text/codage.h"

namespace calendar::tei {

void Copie::Ajouter(std::string_view octets) {
    tenu_.append(octets);
}

void Copie::Changer(std::uint64_t octet, std::uint64_t retire, std::string_view utf8) {
    changements_.emplace(octet, Changement{retire, EnCodage(utf8, codage_, Substitut::Reference)});
}

std::string_view Copie::Octets(std::uint64_t octet, std::uint64_t taille) const {
    if (octet < base_)
        return {};
    return std::string_view(tenu_).substr(octet - base_, taille);
}

bool Copie::Ecrire(std::uint64_t octet) {
    octet = std::min(octet, base_ + tenu_.size());
    if (echec_ || octet <= base_)
        return !echec_;
    std::string sortie;
    std::uint64_t lu = base_; // of the file: the bytes before are in `sortie` or taken out
    auto c = changements_.begin();
    for (; c != changements_.end() && c->first < octet; ++c) {
        if (c->first > lu)
            sortie.append(tenu_, lu - base_, c->first - lu);
        sortie += c->second.octets;
        lu = std::max(lu, c->first + c->second.retire);
    }
    changements_.erase(changements_.begin(), c);
    const std::uint64_t fin = std::max(octet, lu);
    if (fin > lu)
        sortie.append(tenu_, lu - base_, fin - lu);
    tenu_.erase(0, fin - base_);
    base_ = fin;
    echec_ = !ecrire_(sortie);
    return !echec_;
}

} // namespace calendar::tei
