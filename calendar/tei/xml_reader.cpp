#include "tei/xml_reader.h"

// Debian builds expat with DTD support, which declares its guard against entity expansion.
#define XML_DTD
#include <expat.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "text/folding.h"
#include "text/text.h"

namespace calendar::tei {

namespace {

// What one entity may expand to, references within included; past it, the file is refused.
constexpr std::uint64_t kEntiteMax = 1 << 20;

struct Message {
    XML_Error code;
    std::string_view texte;
};

constexpr std::array<Message, 22> kMessages = {{
    {XML_ERROR_NO_MEMORY, "mémoire épuisée"},
    {XML_ERROR_SYNTAX, "erreur de syntaxe"},
    {XML_ERROR_NO_ELEMENTS, "aucun élément"},
    {XML_ERROR_INVALID_TOKEN, "caractère ou balise invalide (un fichier binaire ?)"},
    {XML_ERROR_UNCLOSED_TOKEN, "balise inachevée"},
    {XML_ERROR_PARTIAL_CHAR, "caractère incomplet"},
    {XML_ERROR_TAG_MISMATCH, "la balise fermante ne correspond pas à la balise ouvrante"},
    {XML_ERROR_DUPLICATE_ATTRIBUTE, "attribut répété"},
    {XML_ERROR_JUNK_AFTER_DOC_ELEMENT, "du contenu suit l'élément racine"},
    {XML_ERROR_UNDEFINED_ENTITY, "entité non déclarée"},
    {XML_ERROR_RECURSIVE_ENTITY_REF, "entité qui se contient elle-même"},
    {XML_ERROR_BAD_CHAR_REF, "référence à un caractère interdit"},
    {XML_ERROR_BINARY_ENTITY_REF, "référence à une entité non analysée"},
    {XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF, "entité externe dans un attribut"},
    {XML_ERROR_MISPLACED_XML_PI, "déclaration XML mal placée"},
    {XML_ERROR_UNKNOWN_ENCODING, "codage inconnu"},
    {XML_ERROR_INCORRECT_ENCODING, "les octets ne sont pas dans le codage déclaré"},
    {XML_ERROR_UNCLOSED_CDATA_SECTION, "section CDATA inachevée"},
    {XML_ERROR_XML_DECL, "déclaration XML mal formée"},
    {XML_ERROR_TEXT_DECL, "déclaration de texte mal formée"},
    {XML_ERROR_INVALID_ARGUMENT, "erreur interne"},
    {XML_ERROR_AMPLIFICATION_LIMIT_BREACH,
     "des entités se développent sans borne : le fichier est refusé"},
}};

constexpr std::string_view kTronque =
    "XML mal formé : le fichier s'arrête avant la fin du document";

std::string Raison(XML_Error code) {
    const auto m = std::find_if(kMessages.begin(), kMessages.end(),
                                [code](const Message& m) { return m.code == code; });
    return "XML mal formé : " +
           (m != kMessages.end() ? std::string(m->texte) : "erreur " + std::to_string(code));
}

bool NomDe(std::string_view nom, std::string_view voulu) {
    return nom.size() == voulu.size() &&
           std::equal(nom.begin(), nom.end(), voulu.begin(), [](char a, char b) {
               return PlierOctet(a, Pliage::Casse) == PlierOctet(b, Pliage::Casse);
           });
}

bool EstFenetres(std::string_view nom) {
    return NomDe(nom, "windows-1252") || NomDe(nom, "cp1252");
}

} // namespace

struct LecteurXml::Analyseur {
    explicit Analyseur(Ecouteur& e) : ecouteur(e), parser(XML_ParserCreate(nullptr)) {}
    ~Analyseur() { XML_ParserFree(parser); }

    Ecouteur& ecouteur;
    XML_Parser parser;
    std::optional<ErreurXml> erreur;
    Codage codage = Codage::Utf8;
    bool premiers = true; // the file's first bytes are still to come
    bool racine = false;  // the root element has begun
    std::unordered_map<std::string, std::uint64_t> entites; // internal: expanded size
    std::vector<Attribut> attributs;

    Lieu Ici() const {
        return {static_cast<std::uint64_t>(XML_GetCurrentByteIndex(parser)),
                static_cast<std::uint64_t>(XML_GetCurrentByteCount(parser))};
    }

    // The character the file holds where the current event starts.
    char Premier() const {
        int offset = 0, size = 0;
        const char* contexte = XML_GetInputContext(parser, &offset, &size);
        const std::size_t i = codage == Codage::Utf16Be ? 1 : 0;
        if (!contexte || offset < 0 || static_cast<std::size_t>(offset) + i >= std::size_t(size))
            return '\0';
        return contexte[offset + static_cast<int>(i)];
    }

    // The size of `valeur` with every entity it refers to expanded; references to unknown
    // entities are kept as written.
    std::uint64_t Taille(std::string_view valeur) const {
        std::uint64_t taille = 0;
        for (std::size_t i = 0; i < valeur.size();) {
            const std::size_t fin = valeur[i] == '&' ? valeur.find(';', i) : std::string::npos;
            if (fin == std::string::npos) {
                ++taille, ++i;
                continue;
            }
            const auto e = entites.find(std::string(valeur.substr(i + 1, fin - i - 1)));
            taille += e != entites.end() ? e->second : fin + 1 - i;
            i = fin + 1;
        }
        return taille;
    }

    void Refuser(std::string raison) {
        erreur = ErreurXml{XML_GetCurrentLineNumber(parser), std::move(raison)};
        XML_StopParser(parser, XML_FALSE);
    }
};

namespace {

using Analyseur = LecteurXml::Analyseur;

void OnDebut(void* u, const XML_Char* nom, const XML_Char** atts) {
    auto& a = *static_cast<Analyseur*>(u);
    a.racine = true;
    a.attributs.clear();
    for (; atts[0]; atts += 2)
        a.attributs.push_back({atts[0], atts[1]});
    a.ecouteur.Debut(nom, a.attributs, a.Ici());
}

void OnFin(void* u, const XML_Char* nom) {
    auto& a = *static_cast<Analyseur*>(u);
    a.ecouteur.Fin(nom, a.Ici());
}

void OnTexte(void* u, const XML_Char* s, int n) {
    auto& a = *static_cast<Analyseur*>(u);
    const std::string_view texte(s, static_cast<std::size_t>(n));
    const char c = a.Premier();
    a.ecouteur.Texte(texte, a.Ici(), c != '&' && c != '\r');
}

void OnCdataDebut(void* u) {
    static_cast<Analyseur*>(u)->ecouteur.Cdata(true);
}

void OnCdataFin(void* u) {
    static_cast<Analyseur*>(u)->ecouteur.Cdata(false);
}

void OnEntite(void* u, const XML_Char* nom, int parametre, const XML_Char* valeur, int taille,
              const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    auto& a = *static_cast<Analyseur*>(u);
    if (!valeur || parametre)
        return; // external entities are never read; parameter entities are not expanded
    const std::uint64_t developpee =
        a.Taille(std::string_view(valeur, static_cast<std::size_t>(taille)));
    if (developpee > kEntiteMax) {
        a.Refuser("l'entité « " + Citation(nom) +
                  " » se développerait en plus d'un million de caractères : le fichier est "
                  "refusé");
        return;
    }
    a.entites.emplace(nom, developpee);
}

void OnDeclaration(void* u, const XML_Char*, const XML_Char* declare, int) {
    auto& a = *static_cast<Analyseur*>(u);
    if (declare && a.codage == Codage::Utf8 && !NomDe(declare, "utf-8"))
        a.codage = Codage::Ascii;
}

// Windows-1252, which expat does not know by itself.
int OnCodage(void*, const XML_Char* nom, XML_Encoding* info) {
    if (!EstFenetres(nom))
        return XML_STATUS_ERROR;
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        std::size_t pos = 0;
        info->map[b] = static_cast<int>(NextUtf8(utf8, pos).value_or(U'\uFFFD'));
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

Codage ParMarque(std::string_view debut) {
    if (debut.starts_with("\xFF\xFE") || debut.starts_with(std::string_view("<\0", 2)))
        return Codage::Utf16Le;
    if (debut.starts_with("\xFE\xFF") || debut.starts_with(std::string_view("\0<", 2)))
        return Codage::Utf16Be;
    return Codage::Utf8;
}

} // namespace

LecteurXml::LecteurXml(Ecouteur& ecouteur) : analyseur_(std::make_unique<Analyseur>(ecouteur)) {
    XML_Parser p = analyseur_->parser;
    XML_SetUserData(p, analyseur_.get());
    XML_SetElementHandler(p, OnDebut, OnFin);
    XML_SetCharacterDataHandler(p, OnTexte);
    XML_SetCdataSectionHandler(p, OnCdataDebut, OnCdataFin);
    XML_SetEntityDeclHandler(p, OnEntite);
    XML_SetXmlDeclHandler(p, OnDeclaration);
    XML_SetUnknownEncodingHandler(p, OnCodage, nullptr);
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    // Many references to entities under the bound above: expat's own guard, earlier than its
    // default.
    XML_SetBillionLaughsAttackProtectionActivationThreshold(p, kEntiteMax);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(p, 100.0f);
}

LecteurXml::~LecteurXml() = default;

bool LecteurXml::Lire(std::string_view octets, bool dernier) {
    Analyseur& a = *analyseur_;
    if (a.erreur)
        return false;
    if (a.premiers && octets.size() >= 2) {
        a.codage = ParMarque(octets);
        a.premiers = false;
    }
    const auto statut = XML_Parse(a.parser, octets.data(), static_cast<int>(octets.size()),
                                  dernier ? XML_TRUE : XML_FALSE);
    if (statut == XML_STATUS_ERROR && !a.erreur) {
        const XML_Error code = XML_GetErrorCode(a.parser);
        // expat says "no element" as well of a file cut short inside its root element.
        a.erreur = ErreurXml{XML_GetCurrentLineNumber(a.parser),
                             code == XML_ERROR_NO_ELEMENTS && a.racine ? std::string(kTronque)
                                                                       : Raison(code)};
    }
    return !a.erreur;
}

const std::optional<ErreurXml>& LecteurXml::Erreur() const {
    return analyseur_->erreur;
}

Codage LecteurXml::CodageDuFichier() const {
    return analyseur_->codage;
}

} // namespace calendar::tei
