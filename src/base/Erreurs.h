#pragma once
// The errors the system reports by number in its "Error #" message boxes.
#include <stdexcept>
#include <string>

namespace tarvel {

class ErreurTarvel : public std::runtime_error {
public:
    ErreurTarvel(int numero, const std::string& description) : std::runtime_error(description), numero_(numero) {}
    int numero() const { return numero_; }

private:
    int numero_;
};

// Text that is not a number where the whole text must be one.
class ErreurConversion : public ErreurTarvel {
public:
    explicit ErreurConversion(const std::string& texte)
        : ErreurTarvel(13, "Type incompatible : \"" + texte + "\" n'est pas un nombre") {}
};

// A value outside the width of the integer it must fit.
class ErreurDepassement : public ErreurTarvel {
public:
    explicit ErreurDepassement(const std::string& valeur) : ErreurTarvel(6, "Dépassement de capacité : " + valeur) {}
};

// An argument outside the domain of a function (square root of a negative number).
class ErreurArgument : public ErreurTarvel {
public:
    explicit ErreurArgument(const std::string& description) : ErreurTarvel(5, description) {}
};

}  // namespace tarvel
