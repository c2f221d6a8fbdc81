#include "tei/start_tag.h"

namespace calendar::tei {

namespace {

bool Blanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool FinDeNom(char c) {
    return Blanc(c) || c == '=' || c == '>' || c == '/';
}

} // namespace

std::optional<BaliseBrute> LireBalise(std::string_view tag) {
    if (!tag.starts_with('<') || tag.size() < 3)
        return std::nullopt;
    std::size_t i = 1;
    while (i < tag.size() && !FinDeNom(tag[i]))
        ++i;
    BaliseBrute balise{{}, i, '"'};
    bool premier = true;
    while (i < tag.size()) {
        const std::size_t debut = i;
        while (i < tag.size() && Blanc(tag[i]))
            ++i;
        if (i == tag.size() || tag[i] == '>' || tag[i] == '/')
            return balise;
        const std::size_t nom = i;
        while (i < tag.size() && !FinDeNom(tag[i]))
            ++i;
        AttributBrut a{std::string(tag.substr(nom, i - nom)), debut, 0, 0};
        while (i < tag.size() && (Blanc(tag[i]) || tag[i] == '='))
            ++i;
        if (i == tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return std::nullopt;
        const char guillemet = tag[i];
        a.valeur = ++i;
        while (i < tag.size() && tag[i] != guillemet)
            ++i;
        if (i == tag.size())
            return std::nullopt;
        a.fin = i++;
        if (premier)
            balise.guillemet = guillemet;
        premier = false;
        balise.suite = i;
        balise.attributs.push_back(std::move(a));
    }
    return std::nullopt;
}

} // namespace calendar::tei
