#pragma once
// The main window's common file dialog. Its name box keeps the name it last
// held from one use to the next, for every command that shows it: the caller
// passes that name (Etat::NomDialogue) in and gets the chosen path back in it.
#include <QWidget>
#include <optional>
#include <string>

namespace tarvel {

enum class ModeDialogue { Ouvrir, Sauver };

// `filtre` is "description|pattern|description|pattern…", the first choice
// selected. The name box starts with `nom`; without a folder in it, the
// dialog opens in `dossier`. Saving asks nothing before replacing a file and
// adds no extension: the name is used as typed. Nothing when cancelled, and
// `nom` is then left as it was.
std::optional<std::string> ChoisirFichier(QWidget* parent, ModeDialogue mode, const char* filtre, std::string& nom,
                                          const std::string& dossier);

}  // namespace tarvel
