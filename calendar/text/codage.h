#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How the bytes of a text are encoded: the one home of the byte-order mark, of strict UTF-8
// checking, of the UTF-8 form of a character, of counting characters, and of the encodings of
// the files read and copied (text files, tables, GEDCOM and TEI files), with the one rule for
// writing into them. The conversions of Windows-1252 are in text.h, ANSEL's in ansel.h; how a
// text file's encoding is found in fichier_texte.h, how a GEDCOM file names its own in
// gedcom/encodage.h.
namespace calendar {

inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Writes the UTF-8 form of `cp` at `at`, which has room for four bytes; returns where it ends.
constexpr char* EncoderUtf8(char* at, char32_t cp) {
    auto put = [&at](std::uint32_t b) { *at++ = static_cast<char>(b); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return at;
}

// Appends the UTF-8 form of `cp`.
void AjouterUtf8(std::string& out, char32_t cp);

// Whether every byte is strict UTF-8.
bool EstUtf8(std::string_view octets);

// The characters of UTF-8 text: the bytes that begin one.
std::size_t Caracteres(std::string_view utf8);

// Strict UTF-8 through blocks cut anywhere: a sequence cut at a block's end waits for the next
// block.
class ValidateurUtf8 {
public:
    void Ajouter(std::string_view bloc);
    // Whether all the blocks so far make strict UTF-8, nothing cut at their end.
    bool Utf8() const { return utf8_ && reste_.empty(); }
    // Whether the blocks so far may begin a UTF-8 text: a sequence cut at their end may be whole.
    bool Debut() const { return utf8_; }

private:
    std::size_t Entamee() const;

    std::string reste_;
    bool utf8_ = true;
};

// The encodings of the files the program reads and writes copies of. A text file is UTF-8, with
// or without a mark, or UTF-16 with its mark (as Windows' Notepad writes it), or else
// Windows-1252, as French files of the Revolution's transcriptions often are; a table too (as
// spreadsheets save "Unicode text": UTF-16 with its mark); a GEDCOM file may also be UTF-16
// without a mark, ANSEL or ASCII; a TEI file is UTF-8, UTF-16 or, for its copy, ASCII
// (tei/xml_reader.h).
enum class Codage { Utf8, Utf8Bom, Utf16Le, Utf16Be, Cp1252, Ansel, Ascii };

// 1 or 2, the bytes of a code unit.
std::size_t Largeur(Codage codage);

// UTF-16 through blocks cut anywhere, as UTF-8: a code unit or a surrogate pair cut at a block's
// end waits for the next block. A surrogate without its other half is U+FFFD.
class DecodeurUtf16 {
public:
    explicit DecodeurUtf16(bool grosBout) : grosBout_(grosBout) {}
    // Adds the UTF-8 of `bloc` to `out`; when `out` is null, only checks it.
    void Ajouter(std::string_view bloc, std::string* out);
    // The end of the text: what waits is U+FFFD.
    void Finir(std::string* out);
    // Whether the blocks so far are whole UTF-16, every surrogate paired, nothing cut at their end.
    bool Valide() const { return valide_ && octet_ < 0 && !haut_; }
    // Whether they may begin a UTF-16 text: a unit or a pair cut at their end may be whole.
    bool Debut() const { return valide_; }
    // Whether they hold the code unit 0.
    bool Nul() const { return nul_; }

private:
    void Unite(char32_t u, std::string* out);

    bool grosBout_;
    int octet_ = -1;    // the first byte of a unit cut at the end of the last block
    char32_t haut_ = 0; // a high surrogate waiting for its low one
    bool valide_ = true;
    bool nul_ = false;
};

// The text as UTF-8, without a UTF-8 mark (UTF-16's is the caller's). What is no character of
// the encoding becomes U+FFFD ("?" in ASCII).
std::string EnUtf8(std::string_view octets, Codage codage);
// The same, added to `out`.
void AjouterEnUtf8(std::string& out, std::string_view octets, Codage codage);

// How a copy writes a character its encoding lacks.
enum class Substitut {
    Approche,  // its nearest ASCII form ("œ" as "oe", "–" as "-"), "?" when it has none
    Reference, // an XML character reference: "&#339;", what an XML file reads as the character
};

// The bytes that write the program's own text (the answers, notes, column titles and markup it
// adds to a copy) in `codage`, a mark left out, each character the encoding lacks as `substitut`
// says. The user's own text never goes through here: a copy keeps its bytes as they are.
std::string EnCodage(std::string_view utf8, Codage codage,
                     Substitut substitut = Substitut::Approche);

} // namespace calendar
