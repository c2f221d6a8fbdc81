#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/codage.h"

// How a text file is encoded, found from its bytes whole or block by block, and its text read
// from them as UTF-8.
namespace calendar {

// The encoding of the whole of `octets`, a text file's: UTF-16 when it begins with UTF-16's mark
// and is whole UTF-16 after it, UTF-8 when every byte after any mark is strict UTF-8, else
// Windows-1252.
Codage CodageDe(std::string_view octets);

// Why a file whose text holds U+0000 is not read as a text: it is no text, or one in UTF-16 or
// UTF-32 without its mark.
inline constexpr std::string_view kOctetsNuls =
    "ce n'est pas un texte : il contient des octets nuls";

// Whether the text of `octets`, a text file in `codage`, holds U+0000.
bool ContientNul(std::string_view octets, Codage codage);

// The same encoding for a text file given block by block, cut anywhere.
class ExamenCodage {
public:
    void Ajouter(std::string_view bloc);
    Codage Trouve() const;
    // The same for a file that begins with the blocks so far: a character cut at their end may
    // be whole. A beginning under three bytes is taken whole.
    Codage Debut() const;
    // The bytes of the byte-order mark of the encoding found: 0, 2 or 3.
    std::size_t Marque() const;
    // Whether the text, in the encoding found, holds U+0000.
    bool Nul() const;

private:
    void Suite(std::string_view octets);

    std::string tete_;    // the first bytes, until they tell the mark
    bool marque_ = false; // tete_ is whole: the bytes after it go to the checks
    ValidateurUtf8 utf8_;
    DecodeurUtf16 utf16_{false};
    bool octetNul_ = false; // a byte 0 anywhere
};

// The bytes of the byte-order mark `octets`, a text file in `codage`, begins with: 0 when none.
std::size_t Marque(std::string_view octets, Codage codage);

// A text file in `codage` as UTF-8, through blocks cut anywhere (a character cut at a block's end
// waits for the next one); its mark is the caller's to leave out. UTF-8 is given as it is.
class LectureEnUtf8 {
public:
    explicit LectureEnUtf8(Codage codage) : codage_(codage), utf16_(codage == Codage::Utf16Be) {}
    // The UTF-8 of `bloc`, and of what waited before it; it lasts until the next call.
    std::string_view Ajouter(std::string_view bloc);
    // The end of the text: what waits, as U+FFFD.
    std::string_view Finir();

private:
    Codage codage_;
    DecodeurUtf16 utf16_;
    std::string utf8_;
};

// The bytes that `utf8`, text read from a text file in `codage`, takes in that file.
std::size_t TailleEn(std::string_view utf8, Codage codage);

} // namespace calendar
