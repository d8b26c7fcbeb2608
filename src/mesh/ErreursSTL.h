#pragma once
// The errors that end an STL read part-way; the reader shows them in an
// "Error #" message box and keeps what it stored before.
#include <string>

#include "base/Erreurs.h"

namespace tarvel {

// A line was needed after the end of the file (a file cut off inside a facet).
class ErreurFinFichier : public ErreurTarvel {
public:
    ErreurFinFichier() : ErreurTarvel(62, "Lecture après la fin du fichier") {}
};

// The file could not be opened or read.
class ErreurAccesFichier : public ErreurTarvel {
public:
    explicit ErreurAccesFichier(const std::string& chemin) : ErreurTarvel(75, "Erreur d'accès au fichier " + chemin) {}
};

// A binary STL file whose size does not match its facet count.
class ErreurFormatSTL : public ErreurTarvel {
public:
    explicit ErreurFormatSTL(const std::string& description)
        : ErreurTarvel(321, "Format de fichier incorrect : " + description) {}
};

// The mesh does not fit in memory.
class ErreurMemoire : public ErreurTarvel {
public:
    ErreurMemoire() : ErreurTarvel(7, "Mémoire insuffisante") {}
};

}  // namespace tarvel
