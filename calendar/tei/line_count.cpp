#include "tei/line_count.h"

#include <algorithm>

namespace calendar::tei {

char32_t Lignes::Unite(std::size_t i) const {
    const auto b = [this](std::size_t k) { return static_cast<unsigned char>(tenu_[k]); };
    switch (codage_) {
    case Codage::Utf16Le:
        return static_cast<char32_t>(b(i) | b(i + 1) << 8);
    case Codage::Utf16Be:
        return static_cast<char32_t>(b(i) << 8 | b(i + 1));
    default:
        return b(i);
    }
}

// Counts the characters of [i, fin) of one byte a code unit or UTF-8.
void Lignes::Compter(std::size_t i, std::size_t fin) {
    const char* t = tenu_.data();
    if (i < fin && retour_ && t[i] == '\n')
        ++i;
    retour_ = false;
    // The line ends, then the last line's characters.
    std::size_t derniere = fin;
    while (derniere > i && t[derniere - 1] != '\n' && t[derniere - 1] != '\r')
        --derniere;
    if (derniere > i) {
        const std::string_view lignes(t + i, derniere - i);
        ligne_ += static_cast<std::uint64_t>(std::count(lignes.begin(), lignes.end(), '\n'));
        for (std::size_t r = lignes.find('\r'); r != std::string_view::npos;
             r = lignes.find('\r', r + 1))
            ligne_ += r + 1 == lignes.size() || lignes[r + 1] != '\n';
        retour_ = lignes.back() == '\r';
        colonne_ = 1;
    }
    const bool utf8 = codage_ == Codage::Utf8;
    for (std::size_t k = derniere; k < fin; ++k)
        colonne_ += !utf8 || (static_cast<unsigned char>(t[k]) & 0xC0) != 0x80;
}

// The same for UTF-16.
void Lignes::CompterSeize(std::size_t i, std::size_t fin) {
    for (; i + 2 <= fin; i += 2) {
        const char32_t c = Unite(i);
        if (c == '\n' && retour_) {
            retour_ = false;
            continue;
        }
        retour_ = c == '\r';
        if (c == '\n' || c == '\r') {
            ++ligne_;
            colonne_ = 1;
        } else {
            colonne_ += c < 0xDC00 || c > 0xDFFF; // a low surrogate ends no character
        }
    }
}

std::pair<std::uint64_t, std::uint64_t> Lignes::Ou(std::uint64_t octet) {
    if (octet < base_ + lu_)
        return {ligne_, colonne_}; // already passed: where the count is
    const bool seize = Largeur(codage_) == 2;
    std::size_t fin = std::min<std::size_t>(octet - base_, tenu_.size());
    if (seize)
        fin -= (fin - lu_) % 2;
    std::size_t i = lu_;
    if (base_ + lu_ == 0) { // a byte-order mark is no character
        const std::string_view marque = seize ? std::string_view() : "\xEF\xBB\xBF";
        if (tenu_.size() < (seize ? 2 : 3) && (seize || marque.starts_with(tenu_)))
            return {ligne_, colonne_}; // may still be one
        if (seize && tenu_.size() >= 2 && Unite(0) == 0xFEFF)
            i = 2;
        else if (!seize && tenu_.starts_with(marque))
            i = 3;
    }
    if (seize)
        CompterSeize(i, fin);
    else
        Compter(i, fin);
    lu_ = std::max(i, fin);
    if (lu_ > tenu_.size() / 2) {
        tenu_.erase(0, lu_);
        base_ += lu_;
        lu_ = 0;
    }
    return {ligne_, colonne_};
}

} // namespace calendar::tei
