// Ovantel : les commandes de ovantel-convert, octet pour octet.

/** Ce qu'un appel de ovantel-convert écrit et rend. */
export interface Resultat<S = string> {
    /** Ce que le programme écrit sur sa sortie standard. */
    sortie: S;
    /** Ce qu'il écrit sur sa sortie d'erreur. */
    erreurs: string;
    /** Son code de sortie : 0 converti, 1 refusé, 2 appel incorrect. */
    statut: 0 | 1 | 2;
}

/** court (par défaut), complet, gedcom, gedcom7, prose ou iso. */
export type Format = "court" | "complet" | "gedcom" | "gedcom7" | "prose" | "iso" | (string & {});

export interface Options {
    format?: Format;
}

export interface OptionsFichier extends Options {
    /** Le nom du fichier, tel que les messages le citent (sans dossier). */
    nom?: string;
    /** Suit la lecture du fichier : appelée avec la part lue, de 0 à 1. */
    progression?: (part: number) => void;
}

export type Octets = Uint8Array | ArrayBuffer | ArrayBufferView | string;

/** Se résout quand le module peut répondre ; avant, chaque fonction lève une erreur. */
export const pret: Promise<Ovantel>;

/**
 * `ovantel-convert -f FORMAT` avec ces lignes sur son entrée standard : un tableau de lignes
 * de requête (« rep 26 messidor II », « greg 14 juil 1794 », « lire … »), ou le texte entier
 * de l'entrée (une chaîne ou ses octets).
 */
export function convertir(lignes: string[] | string | Uint8Array, options?: Options): Resultat;
/** `ovantel-convert -f FORMAT lire TEXTE`. */
export function lire(texte: string, options?: Options): Resultat;
/** `ovantel-convert -f FORMAT trouver FICHIER`, le fichier ayant ces octets. */
export function trouver(octets: Octets, options?: OptionsFichier): Resultat;
/** `ovantel-convert annoter FICHIER` : la copie annotée, octet pour octet. */
export function annoter(octets: Octets, options?: OptionsFichier): Resultat<Uint8Array>;
/** `ovantel-convert -f FORMAT gedcom FICHIER`. */
export function gedcom(octets: Octets, options?: OptionsFichier): Resultat;
/** `ovantel-convert gedcom --annoter SORTIE FICHIER` : le contenu de SORTIE dans `sortie`. */
export function annoterGedcom(octets: Octets, options?: OptionsFichier): Resultat<Uint8Array>;

export interface Ovantel {
    pret: Promise<Ovantel>;
    convertir: typeof convertir;
    lire: typeof lire;
    trouver: typeof trouver;
    annoter: typeof annoter;
    gedcom: typeof gedcom;
    annoterGedcom: typeof annoterGedcom;
}

declare const ovantel: Ovantel;
export default ovantel;
