#include "tei/text_map.h"

#include <algorithm>

namespace calendar::tei {

namespace {

bool Suite(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void Carte::Ajouter(std::string_view utf8, const Lieu& lieu, bool brut, bool cdata) {
    if (utf8.empty())
        return;
    segments_.push_back({taille_, utf8.size(), lieu, brut, cdata});
    if (codage_ != Codage::Utf8) // where UTF-8 text and the file's bytes differ
        texte_.append(utf8);
    taille_ += utf8.size();
}

void Carte::Blanc(const Lieu& lieu) {
    segments_.push_back({taille_, 1, {lieu.octet, 0}, false, false});
    if (codage_ != Codage::Utf8)
        texte_ += ' ';
    ++taille_;
}

const Carte::Segment& Carte::De(std::uint64_t texte) const {
    // The last segment that starts at or before `texte`.
    auto s = std::upper_bound(segments_.begin(), segments_.end(), texte,
                              [](std::uint64_t t, const Segment& s) { return t < s.texte; });
    return s == segments_.begin() ? *s : *(s - 1);
}

std::uint64_t Carte::Octets(const Segment& s, std::uint64_t n) const {
    if (codage_ == Codage::Utf8)
        return n;
    const std::string_view t = std::string_view(texte_).substr(s.texte - base_, n);
    std::uint64_t octets = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (Suite(t[i]))
            continue;
        const bool quatre = static_cast<unsigned char>(t[i]) >= 0xF0;
        octets += Largeur(codage_) == 1 ? 1 : quatre ? 4 : 2;
    }
    return octets;
}

std::uint64_t Carte::Ou(std::uint64_t texte) const {
    const Segment& s = De(texte);
    if (!s.brut || texte <= s.texte)
        return s.lieu.octet;
    return s.lieu.octet + Octets(s, texte - s.texte);
}

std::uint64_t Carte::Apres(std::uint64_t texte) const {
    const Segment& s = De(texte - 1);
    if (!s.brut)
        return s.lieu.octet + s.lieu.taille;
    return s.lieu.octet + Octets(s, texte - s.texte);
}

bool Carte::EnCdata(std::uint64_t texte) const {
    return De(texte).cdata;
}

void Carte::Oublier(std::uint64_t texte) {
    while (segments_.size() > 1 && segments_[1].texte <= texte)
        segments_.pop_front();
    const std::uint64_t garde = segments_.empty() ? taille_ : segments_.front().texte;
    if (garde - base_ > texte_.size() / 2 && garde > base_) {
        texte_.erase(0, garde - base_);
        base_ = garde;
    }
}

} // namespace calendar::tei
