#include "text/fichier_texte.h"

#include <algorithm>

namespace calendar {

namespace {

// The encoding a text file's first bytes name by their mark; UTF-8 when they name none.
Codage CodageMarque(std::string_view tete) {
    if (tete.starts_with("\xFF\xFE"))
        return Codage::Utf16Le;
    if (tete.starts_with("\xFE\xFF"))
        return Codage::Utf16Be;
    return tete.starts_with(kBom) ? Codage::Utf8Bom : Codage::Utf8;
}

// The one rule of CodageDe and ExamenCodage: the encoding the mark names when the bytes after it
// are valid there, else Windows-1252.
Codage Choisir(Codage marque, bool valide) {
    return valide ? marque : Codage::Cp1252;
}

} // namespace

Codage CodageDe(std::string_view octets) {
    const Codage marque = CodageMarque(octets);
    const std::string_view texte = octets.substr(Marque(octets, marque));
    if (Largeur(marque) == 1)
        return Choisir(marque, EstUtf8(texte));
    DecodeurUtf16 utf16(marque == Codage::Utf16Be);
    utf16.Ajouter(texte, nullptr);
    return Choisir(marque, utf16.Valide());
}

// The first three bytes tell any mark; a shorter text is told whole.
void ExamenCodage::Ajouter(std::string_view bloc) {
    if (!marque_) {
        const std::size_t n = std::min(bloc.size(), 3 - tete_.size());
        tete_.append(bloc.substr(0, n));
        bloc.remove_prefix(n);
        if (tete_.size() < 3)
            return;
        marque_ = true;
        utf16_ = DecodeurUtf16(CodageMarque(tete_) == Codage::Utf16Be);
        Suite(std::string_view(tete_).substr(calendar::Marque(tete_, CodageMarque(tete_))));
    }
    Suite(bloc);
}

void ExamenCodage::Suite(std::string_view octets) {
    octetNul_ = octetNul_ || octets.find('\0') != std::string_view::npos;
    if (Largeur(CodageMarque(tete_)) == 2)
        utf16_.Ajouter(octets, nullptr);
    else
        utf8_.Ajouter(octets);
}

Codage ExamenCodage::Trouve() const {
    if (!marque_)
        return CodageDe(tete_);
    const Codage marque = CodageMarque(tete_);
    return Choisir(marque, Largeur(marque) == 2 ? utf16_.Valide() : utf8_.Utf8());
}

Codage ExamenCodage::Debut() const {
    if (!marque_)
        return CodageDe(tete_);
    const Codage marque = CodageMarque(tete_);
    return Choisir(marque, Largeur(marque) == 2 ? utf16_.Debut() : utf8_.Debut());
}

std::size_t ExamenCodage::Marque() const {
    return calendar::Marque(tete_, Trouve());
}

bool ExamenCodage::Nul() const {
    if (!marque_)
        return ContientNul(tete_, Trouve());
    return Largeur(Trouve()) == 2 ? utf16_.Nul() : octetNul_; // no mark holds a byte 0
}

bool ContientNul(std::string_view octets, Codage codage) {
    if (Largeur(codage) == 1)
        return octets.find('\0') != std::string_view::npos;
    for (std::size_t i = Marque(octets, codage); i + 1 < octets.size(); i += 2)
        if (octets[i] == '\0' && octets[i + 1] == '\0')
            return true;
    return false;
}

std::size_t Marque(std::string_view octets, Codage codage) {
    switch (codage) {
    case Codage::Utf8Bom:
        return octets.starts_with(kBom) ? kBom.size() : 0;
    case Codage::Utf16Le:
        return octets.starts_with("\xFF\xFE") ? 2 : 0;
    case Codage::Utf16Be:
        return octets.starts_with("\xFE\xFF") ? 2 : 0;
    default:
        return 0;
    }
}

std::string_view LectureEnUtf8::Ajouter(std::string_view bloc) {
    if (codage_ == Codage::Utf8 || codage_ == Codage::Utf8Bom)
        return bloc;
    utf8_.clear();
    if (Largeur(codage_) == 2)
        utf16_.Ajouter(bloc, &utf8_);
    else
        AjouterEnUtf8(utf8_, bloc, codage_);
    return utf8_;
}

std::string_view LectureEnUtf8::Finir() {
    utf8_.clear();
    if (Largeur(codage_) == 2)
        utf16_.Finir(&utf8_);
    return utf8_;
}

std::size_t TailleEn(std::string_view utf8, Codage codage) {
    if (codage == Codage::Utf8 || codage == Codage::Utf8Bom)
        return utf8.size();
    std::size_t n = Caracteres(utf8);
    if (Largeur(codage) == 2)
        for (const char c : utf8)
            n += static_cast<unsigned char>(c) >= 0xF0; // a surrogate pair
    return n * Largeur(codage);
}

} // namespace calendar
