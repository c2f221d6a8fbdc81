#include "help.h"

namespace {

// Every form of call; --format and the partial dates come with the answer formats, `lire` with
// the reader of written dates, `gedcom` with the reader of whole GEDCOM files, `tei` and
// `tableur` with theirs.
constexpr std::string_view kHelp =
    "usage : ovantel-convert [-f FORMAT] rep|greg JOUR MOIS AN\n"
    "        ovantel-convert [-f FORMAT] rep|greg [MOIS] AN\n"
    "        ovantel-convert [-f FORMAT] lire TEXTE...\n"
    "        ovantel-convert [-f FORMAT] trouver [FICHIER...]\n"
    "        ovantel-convert [-f FORMAT] annoter [FICHIER]\n"
    "        ovantel-convert [-f FORMAT] < LIGNES\n"
    "        ovantel-convert [-f FORMAT] gedcom FICHIER\n"
    "        ovantel-convert gedcom --annoter SORTIE FICHIER\n"
    "        ovantel-convert [-f FORMAT] tei FICHIER...\n"
    "        ovantel-convert tei --annoter SORTIE [--baliser] [--corriger] FICHIER\n"
    "        ovantel-convert [-f FORMAT] tableur [--colonne NOM|N] [-o SORTIE]\n"
    "                                            FICHIER\n"
    "        ovantel-convert --help | --version\n"
    "Convertit une date du calendrier républicain (rep) en date grégorienne, ou une\n"
    "date grégorienne (greg) en date républicaine, du 22 septembre 1792 au\n"
    "31 décembre 1805.\n"
    "\n"
    "  rep|greg JOUR MOIS AN  le même jour dans l'autre calendrier\n"
    "  rep|greg MOIS AN       le premier et le dernier jour de ce mois\n"
    "  rep|greg AN            le premier et le dernier jour de cette année\n"
    "  lire TEXTE...          une date écrite comme dans un registre, ou en GEDCOM\n"
    "  trouver [FICHIER...]   chaque date d'un texte, une ligne pour chacune :\n"
    "                         LIGNE, COLONNE, TEXTE et RÉPONSE séparés par des\n"
    "                         tabulations, le nom du FICHIER d'abord s'il y en a\n"
    "                         plusieurs\n"
    "  annoter [FICHIER]      le texte, avec « [RÉPONSE] » après chaque date ; en\n"
    "                         prose par défaut\n"
    "  sans date              une date par ligne de l'entrée standard, sous une des\n"
    "                         formes ci-dessus, et une ligne de réponse pour chacune\n"
    "  gedcom FICHIER         chaque date républicaine d'un fichier GEDCOM, une par\n"
    "                         ligne : LIGNE, VALEUR, RÉPONSE et OÙ, séparés par des\n"
    "                         tabulations\n"
    "  --annoter SORTIE       écrit dans SORTIE la copie du fichier où chaque date\n"
    "                         républicaine valide a son équivalent grégorien juste\n"
    "                         en dessous (NOTE en GEDCOM 5, PHRASE en GEDCOM 7)\n"
    "  tei FICHIER...         chaque date républicaine d'un fichier TEI, comme\n"
    "                         trouver, avec un sixième champ, ÉTAT : Accord,\n"
    "                         Désaccord (l'attribut, puis ce que dit le texte),\n"
    "                         Sans attribut, Non balisée, ou le refus\n"
    "  --annoter SORTIE       écrit dans SORTIE la copie du fichier où chaque élément\n"
    "                         daté d'une date républicaine reçoit when (ou notBefore\n"
    "                         et notAfter), when-custom (AA-MM-JJ) et datingMethod\n"
    "  --baliser              met aussi chaque date sans balise dans un <date>\n"
    "  --corriger             remplace un attribut en désaccord avec le texte\n"
    "  tableur FICHIER        le tableau CSV ou TSV, avec la réponse et une remarque\n"
    "                         (le refus) juste après sa colonne de dates ; en iso\n"
    "                         par défaut\n"
    "  --colonne NOM|N        la colonne de dates, par son titre ou son numéro\n"
    "  -o SORTIE              écrit le tableau dans SORTIE plutôt qu'à l'écran\n"
    "  -f, --format FORMAT    court (par défaut), complet, gedcom, gedcom7, prose ou\n"
    "                         iso (AAAA-MM-JJ pour une réponse grégorienne)\n"
    "      --help             affiche cette aide\n"
    "      --version          affiche la version\n"
    "\n"
    "JOUR, MOIS et AN sont tapés comme au clavier dans les champs de la fenêtre :\n"
    "le début d'un élément suffit, en majuscules ou en minuscules, avec ou sans\n"
    "accents. Sans FICHIER, trouver et annoter lisent l'entrée standard ; un texte\n"
    "qui n'est ni en UTF-8 ni en UTF-16 (avec sa marque) est lu en Windows-1252.\n"
    "Leurs options peuvent aussi suivre la commande ; « -- » termine les options.\n"
    "\n"
    "État de sortie : 0 converti, 1 refusé, 2 appel incorrect, fichier illisible ou\n"
    "sortie impossible à écrire ; pour l'entrée standard, le plus grand de ceux de\n"
    "ses lignes ; pour trouver, annoter, gedcom, tei et tableur, 1 dès qu'une date\n"
    "est refusée ou lue avec un avertissement.\n"
    "Page de manuel : man ovantel-convert\n";

} // namespace

std::optional<std::string> AideOuVersion(std::string_view premier) {
    if (premier == "--help")
        return std::string(kHelp);
    if (premier == "--version")
        return "ovantel-convert " OVANTEL_VERSION "\n";
    return std::nullopt;
}
