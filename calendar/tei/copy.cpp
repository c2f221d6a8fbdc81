#include "tei/copy.h"

#include <algorithm>

#include "text/text.h"

namespace calendar::tei {

void Copie::Ajouter(std::string_view octets) {
    tenu_.append(octets);
}

void Copie::Changer(std::uint64_t octet, std::uint64_t retire, std::string_view utf8) {
    changements_.emplace(octet, Changement{retire, Encode(utf8)});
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

std::string Copie::Encode(std::string_view utf8) const {
    if (encodage_ == Encodage::Utf8)
        return std::string(utf8);
    std::string octets;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8(utf8, i).value_or(U'?');
        if (encodage_ == Encodage::Octet) {
            // Every such encoding holds ASCII; the rest is written as a character reference.
            if (c < 0x80)
                octets += static_cast<char>(c);
            else
                octets += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ';';
            continue;
        }
        const auto unite = [&](char32_t u) {
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            octets += encodage_ == Encodage::Utf16Le ? std::string{lo, hi} : std::string{hi, lo};
        };
        if (c < 0x10000) {
            unite(c);
        } else {
            unite(0xD800 + ((c - 0x10000) >> 10));
            unite(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return octets;
}

} // namespace calendar::tei
