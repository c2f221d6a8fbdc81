#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a text file's bytes are written: UTF-8, with or without a byte-order mark, or else
// Windows-1252, as French files of the Revolution's transcriptions often are.
namespace calendar {

enum class Codage { Utf8, Utf8Bom, Cp1252 };

inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Whether every byte is strict UTF-8.
bool EstUtf8(std::string_view octets);

// Strict UTF-8 through blocks cut anywhere: a sequence cut at a block's end waits for the
// next block.
class ValidateurUtf8 {
public:
    void Ajouter(std::string_view bloc);
    bool Utf8() const { return utf8_ && reste_.empty(); }
    // Whether the bytes so far may begin a UTF-8 text: a sequence cut at their end may be whole.
    bool Debut() const { return utf8_; }

private:
    // The bytes of a sequence that the end of reste_ cuts.
    std::size_t Entamee() const;

    std::string reste_;
    bool utf8_ = true;
};

// The encoding of the whole of `octets`: UTF-8 when every byte after a mark is strict UTF-8.
Codage CodageDe(std::string_view octets);

// The text as UTF-8, without its byte-order mark.
std::string EnUtf8(std::string_view octets, Codage codage);

// The file's bytes holding the UTF-8 text `utf8`, in `codage`, a mark left out; each character
// Windows-1252 lacks is written as "?".
std::string EnCodage(std::string_view utf8, Codage codage);

} // namespace calendar
