#pragma once
// Program files ("*.v+"): Windows-1252 text on disk, UTF-8 inside, lines
// ended by CR LF when written.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// The file's text in UTF-8. Nothing, with `erreur` saying why in French, when
// it cannot be read or is not text (it holds a NUL byte).
std::optional<std::string> LireProgramme(const std::string& chemin, std::string& erreur);

// Writes the text (lines separated by LF) with CR LF line ends, replacing the
// file in one step: a failure leaves the old file whole. "" or the reason.
std::string EcrireProgramme(const std::string& chemin, std::string_view texte);

// The lines of a text, each cut at CR LF, LF or a lone CR, without its end.
// A text that ends with a line end has a last, empty line, as an editor shows.
std::vector<std::string> DecouperLignes(std::string_view texte);

// A program file read one line at a time, in constant memory whatever its
// length: for runs that never need the whole text (the batch runner). Same
// checks and line rules as LireProgramme and DecouperLignes.
class LecteurProgramme {
public:
    // Nothing, with `erreur` saying why, as LireProgramme.
    static std::optional<LecteurProgramme> Ouvrir(const std::string& chemin, std::string& erreur);

    // The next line in UTF-8, without its end; nothing past the last one, or
    // when the file can no longer be read (then Erreur says so).
    std::optional<std::string> LigneSuivante();
    const std::string& Erreur() const { return erreur_; }

private:
    struct Fermer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    LecteurProgramme(std::unique_ptr<std::FILE, Fermer> f, std::string chemin)
        : fichier_(std::move(f)), chemin_(std::move(chemin)) {}

    std::unique_ptr<std::FILE, Fermer> fichier_;
    std::string chemin_;
    std::string erreur_;
    bool fini_ = false;
};

}  // namespace tarvel
