// ovantel-convert: the converter's "Valider" command from the command line.
//
//   ovantel-convert rep|greg JOUR MOIS AN     one date, from its arguments
//   ovantel-convert                           one date per line of standard input
//
// Each word is typed into its field as at the keyboard, so it may be the beginning of an item,
// in any case and with or without accents. Input and output are UTF-8.

#include <array>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "help.h"
#include "list_field.h"
#include "text.h"
#include "valider.h"

namespace {

enum Status { kConverted = 0, kRefused = 1, kWrongCall = 2 };

struct Outcome {
    Status status;
    std::string line; // UTF-8, without the newline
};

constexpr std::string_view kUsage = "usage : ovantel-convert rep|greg JOUR MOIS AN";
constexpr std::array<std::string_view, 3> kWordNames = {"JOUR", "MOIS", "AN"};

Outcome WrongCall(std::string line) {
    return {kWrongCall, "ovantel-convert : " + std::move(line)};
}

Outcome Convert(std::span<const std::string> words) {
    if (words.size() != 4)
        return {kWrongCall, std::string(kUsage)};
    const bool rep = words[0] == "rep";
    if (!rep && words[0] != "greg")
        return WrongCall("calendrier inconnu « " + words[0] + " » (rep ou greg)");

    ListForm form;
    const std::array<ListField*, 3> input = {&form.JourRep, &form.MoisRep, &form.AnRep};
    const std::array<ListField*, 3> greg = {&form.JourGreg, &form.MoisGreg, &form.AnGreg};
    const auto& from = rep ? input : greg;
    const auto& to = rep ? greg : input;

    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& word = words[i + 1];
        const auto text = Utf8ToCp1252(word);
        if (!text)
            return WrongCall(std::string(kWordNames[i]) +
                             " n'est pas un texte UTF-8 représentable en Windows-1252");
        if (text->empty())
            return WrongCall(std::string(kWordNames[i]) + " est vide");
        from[i]->Type(*text, Match::IgnoreCaseAndAccents);
    }

    MessageLog log;
    ValiderClick(form.Fields(), log);
    if (!log.entries.empty()) {
        const auto& box = log.entries.front();
        return {kRefused, Cp1252ToUtf8(box.caption) + ": " + Cp1252ToUtf8(box.text)};
    }
    return {kConverted, Cp1252ToUtf8(to[0]->Text() + ' ' + to[1]->Text() + ' ' + to[2]->Text())};
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

int Batch() {
    Status worst = kConverted;
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Outcome outcome = Convert(Words(line));
        std::cout << outcome.line << '\n';
        worst = std::max(worst, outcome.status);
    }
    return worst;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto text = argc > 1 ? InfoText(argv[1]) : std::nullopt) {
        std::cout << *text;
        return std::cout.flush() ? kConverted : kWrongCall;
    }
    if (argc == 1)
        return Batch();
    const std::vector<std::string> words(argv + 1, argv + argc);
    const Outcome outcome = Convert(words);
    (outcome.status == kConverted ? std::cout : std::cerr) << outcome.line << '\n';
    return outcome.status;
}
