#pragma once
// The program editor's text as the core sees it: UTF-8, lines separated by
// LF, every character kept (no-break spaces too).
#include <QTextEdit>
#include <string>

namespace tarvel {

std::string LireTexteEditeur(const QTextEdit& editeur);

// Replaces the editor's content with plain text whose lines end with CR LF,
// LF or a lone CR, in the editor's default colour.
void EcrireTexteEditeur(QTextEdit& editeur, const std::string& texte);

}  // namespace tarvel
