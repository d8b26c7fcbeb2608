/*
 * Decodes one program line. NettoyerLigne trims it and LigneIgnoree tells whether the runner skips
 * it. DecoderLigne finds the keyword by a case-blind substring search, reads a MOVE line's list
 * into the caller's argument array or takes a SPEED line's first value, and attaches the colour
 * Couleur gives the code. The argument array belongs to the caller and lasts across lines, so
 * entries a line does not give keep earlier values.
 */
#include "session/program/LigneProgramme.h"

#include <algorithm>

#include "base/Conventions.h"

namespace tarvel {

namespace {

struct MotCle {
    const char* texte;
    int16_t code;
};

// The order decides between keywords found in one line.
constexpr MotCle kMotsCles[] = {{"PAUSE", PAUSE},   {"END", END},       {"MOVEJ", MOVEJ},
                                {"MOVEV", MOVEV},   {"MOVEA", MOVEA},   {"MOVESJ", MOVESJ},
                                {"MOVESV", MOVESV}, {"MOVESA", MOVESA}, {"SPEED", SPEED}};

// Any line holding a quote is painted in this colour and decoded no further.
constexpr int32_t kCouleurCommentaire = 4144959;

int32_t Couleur(int16_t code) {
    switch (code) {
        case MOVEJ:
            return 16711680;
        case MOVEV:
            return 14653050;
        case MOVEA:
            return 33023;
        case MOVESJ:
            return 133023;
        case MOVESV:
            return 233023;
        case MOVESA:
            return 333023;
        case PAUSE:
            return 1671168;
        case SPEED:
            return 8421376;
        case END:
            return 250;
        // Code 0 (no keyword found) and any code without its own case share this colour.
        default:
            return 255;
    }
}

std::string Majuscules(std::string_view texte) {
    std::string m(texte);
    for (char& c : m) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return m;
}

void LireArguments(std::string_view ligne, ArgumentsLigne& arguments, LigneDecodee& decodee) {
    const std::string liste = TexteAvant(TexteApresDernier(ligne, '('), ')');
    if (liste.empty()) return;
    std::size_t debut = 0;
    // Values are numbered from 1. The first six go to entries 1 to 6, the seventh goes only to
    // septieme, and later ones just raise nbArguments. Example: "(10,20)" writes entries 1 and 2
    // and leaves nbArguments at 2.
    for (std::size_t i = 1;; ++i) {
        const std::size_t fin = liste.find(',', debut);
        const double valeur = LireNombre(std::string_view(liste).substr(debut, fin - debut));
        if (i < arguments.size()) arguments[i] = valeur;
        if (i == arguments.size()) decodee.septieme = valeur;
        decodee.nbArguments = static_cast<int>(i);
        if (fin == std::string::npos) return;
        debut = fin + 1;
    }
}

}  // namespace

std::string NettoyerLigne(std::string_view ligne) {
    const std::string sansTabulation = RemplacerTexte("\t", " ", ligne);
    std::string_view reste(sansTabulation);
    // On an all-blank line find_first_not_of gives npos; min turns that into the full size, which
    // leaves an empty view.
    reste.remove_prefix(std::min(reste.find_first_not_of(' '), reste.size()));
    std::string propre;
    propre.reserve(reste.size());
    for (char c : reste) {
        if (c != '\r' && c != '\n') propre += c;
    }
    return propre;
}

bool LigneIgnoree(std::string_view ligneNettoyee) {
    return ligneNettoyee.empty() || ligneNettoyee.front() == '\'';
}

LigneDecodee DecoderLigne(std::string_view ligne, ArgumentsLigne& arguments) {
    LigneDecodee decodee;
    if (ligne.find('\'') != std::string_view::npos) {
        decodee.couleur = kCouleurCommentaire;
        return decodee;
    }
    const std::string majuscules = Majuscules(ligne);
    // Every keyword is tested, and a later match overwrites an earlier one: a line holding both
    // MOVEJ and SPEED decodes as SPEED.
    for (const MotCle& mot : kMotsCles) {
        if (majuscules.find(mot.texte) != std::string::npos) decodee.code = mot.code;
    }
    // Only the six MOVE codes read a list into arguments; PAUSE, END and SPEED lines leave the
    // array untouched.
    if (decodee.code >= MOVEJ && decodee.code <= MOVESA) LireArguments(ligne, arguments, decodee);
    if (decodee.code == SPEED) {
        const std::string liste = TexteAvant(TexteApresDernier(ligne, '('), ')');
        // Appending "," lets TexteAvant take the first value whether or not the list has more.
        decodee.pourcent = LireNombre(TexteAvant(liste + ",", ','));
    }
    decodee.couleur = Couleur(decodee.code);
    return decodee;
}

}  // namespace tarvel
