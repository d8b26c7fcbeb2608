#pragma once
// The editor's lines as the runner reads them: its blocks, read as the run
// reaches them, painted in the colour of their instruction.
#include <QTextEdit>

#include "session/program/Execution.h"

namespace tarvel {

class SourceEditeur : public SourceProgramme {
public:
    // `montrer`: each painted line reaches the screen at once and stays
    // selected, as a run shows its progress; otherwise the paint waits for
    // the window's next repaint.
    SourceEditeur(QTextEdit& editeur, bool montrer) : editeur_(editeur), montrer_(montrer) {}

    std::optional<std::string> Ligne(int numero) override;
    void Peindre(int numero, int32_t couleur) override;

private:
    QTextEdit& editeur_;
    bool montrer_;
};

// Paints block `numero` of `editeur` in `couleur` (R + 256 G + 65536 B).
void PeindreLigne(QTextEdit& editeur, int numero, int32_t couleur);

}  // namespace tarvel
