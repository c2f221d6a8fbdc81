#include "batch_answers.h"

#include <cstring>
#include <new>

#include "keyboard.h"

bool Answers::Holds(const Place& p, std::string_view line, std::uint16_t tag) const {
    return p.tag == tag && p.line == line.size() + 1 &&
           std::memcmp(bytes_.get() + p.start, line.data(), line.size()) == 0;
}

inline void Answers::Keep(std::size_t i, std::size_t hash, std::string_view line,
                          std::string_view answer, Statut statut) {
    if (++kept_ > kKept || used_ + line.size() + answer.size() > kBytes) {
        std::memset(places_.get(), 0, kPlaces * sizeof(Place));
        used_ = 0;
        kept_ = 1;
        i = hash & (kPlaces - 1);
    }
    places_[i] = {static_cast<std::uint32_t>(used_), static_cast<std::uint16_t>(hash >> 16),
                  static_cast<unsigned char>(line.size() + 1),
                  static_cast<unsigned char>(answer.size()), static_cast<unsigned char>(statut)};
    std::memcpy(bytes_.get() + used_, line.data(), line.size());
    std::memcpy(bytes_.get() + used_ + line.size(), answer.data(), answer.size());
    used_ += line.size() + answer.size();
}

Statut Answers::Append(std::string_view line, std::string& out) {
    if (line.size() > kLongest)
        return Repondre(line, format_, out);
    if (!places_) {
        places_.reset(static_cast<Place*>(std::calloc(kPlaces, sizeof(Place))));
        if (!places_)
            throw std::bad_alloc();
        bytes_.reset(new char[kBytes]);
    }
    const std::size_t hash = Hacher(line);
    const auto tag = static_cast<std::uint16_t>(hash >> 16); // above the bits of the place
    std::size_t i = hash & (kPlaces - 1);
    for (; places_[i].line != 0; i = (i + 1) & (kPlaces - 1)) {
        const Place& p = places_[i];
        if (Holds(p, line, tag)) {
            out.append(bytes_.get() + p.start + line.size(), p.answer);
            return static_cast<Statut>(p.statut);
        }
    }
    const std::size_t start = out.size();
    const Statut statut = Repondre(line, format_, out);
    const std::string_view answer = std::string_view(out).substr(start);
    if (answer.size() <= kLongestAnswer)
        Keep(i, hash, line, answer, statut);
    return statut;
}
