#include "aide.h"

const std::string_view kUsage =
    "usage : ovantel-registres [FICHIER...]\n"
    "        ovantel-registres --help | --version\n"
    "Ouvre la fenêtre « Ovantel Registres » pour chaque FICHIER nommé, ou une\n"
    "fenêtre vide : chaque date d'une transcription, d'un fichier GEDCOM, d'une\n"
    "édition TEI ou d'un tableau CSV y est trouvée, marquée dans le texte et\n"
    "listée avec sa conversion, comme ovantel-convert trouver, gedcom, tei et\n"
    "tableur les trouvent. « -- » termine les options.\n"
    "\n"
    "      --help             affiche cette aide\n"
    "      --version          affiche la version\n"
    "\n"
    "État de sortie : 0 quand la dernière fenêtre est fermée, 1 sans affichage où\n"
    "ouvrir une fenêtre, 2 appel incorrect.\n"
    "Page de manuel : man ovantel-registres\n";

const std::string_view kVersion = "ovantel-registres " OVANTEL_VERSION "\n";

QString AideEnTexte() {
    return "<p>Ouvrez une transcription, un fichier GEDCOM, une édition TEI ou un tableau CSV "
           "(<b>Fichier › Ouvrir…</b>, "
           "Ctrl+O), déposez-le sur la fenêtre ou collez un texte (Ctrl+Maj+V) : chaque date "
           "y est trouvée et convertie.</p>"
           "<p>À gauche, le texte, chaque date marquée : <u>soulignée d'un trait</u> si elle est "
           "convertie, d'une vague et <b>en gras</b> si elle n'existe pas ou sort de la période, "
           "de points et <i>en italique</i> si elle est douteuse. Son survol la donne dans les "
           "deux calendriers.</p>"
           "<p>À droite, la liste : <b>Ligne</b>, <b>Texte</b>, <b>Réponse</b>, <b>État</b> et, "
           "pour un fichier GEDCOM, <b>Où</b> ; pour une édition TEI, l'état de chaque date "
           "selon ses attributs, et pour un tableau, sa <b>Remarque</b>. Un clic sur le titre "
           "d'une colonne la trie, les "
           "dates dans l'ordre des jours ; choisir une ligne montre sa date dans le texte.</p>"
           "<p>F3 et Maj+F3 : date suivante et précédente ; F8 : problème suivant ; "
           "Ctrl+Maj+P : les problèmes seulement ; Échap : arrête la lecture ou "
           "l'enregistrement en cours.</p>"
           "<p><b>Enregistrer la copie annotée…</b> (Ctrl+S) écrit le document avec l'équivalent "
           "de chaque date, comme <tt>ovantel-convert annoter</tt> (une édition TEI comme "
           "<tt>tei --annoter</tt>, un tableau comme <tt>tableur</tt>) ; <b>Exporter la "
           "liste…</b> (Ctrl+E) l'écrit en CSV pour un tableur. Le document ouvert n'est jamais "
           "remplacé.</p>"
           "<p>Le manuel complet : <tt>man ovantel-registres</tt>.</p>";
}

QString AProposEnTexte() {
    return "<p><b>Ovantel Registres</b> " OVANTEL_VERSION "</p>"
           "<p>Les dates du calendrier républicain d'un document, du 22 septembre 1792 au "
           "31 décembre 1805, vérifiées et converties.</p>";
}
