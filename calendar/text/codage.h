#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How the bytes of a text are encoded: the one home of the byte-order mark, of strict UTF-8
// checking, of the UTF-8 form of a character, of counting characters, and of the encodings of
// text files, UTF-8 with or without a mark, or else Windows-1252, as French files of the
// Revolution's transcriptions often are. The conversions of Windows-1252 are in text.h; GEDCOM's
// own character sets in gedcom/encodage.h.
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

// The encodings of a text file.
enum class Codage { Utf8, Utf8Bom, Cp1252 };

// The encoding of the whole of `octets`: UTF-8 when every byte after a mark is strict UTF-8.
Codage CodageDe(std::string_view octets);

// The text as UTF-8, without its byte-order mark.
std::string EnUtf8(std::string_view octets, Codage codage);

// The file's bytes holding the UTF-8 text `utf8`, in `codage`, a mark left out; each character
// Windows-1252 lacks is written as "?".
std::string EnCodage(std::string_view utf8, Codage codage);

} // namespace calendar
