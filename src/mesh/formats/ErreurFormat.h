#pragma once
// A mesh file that its format's reader could not make sense of; the text is
// the reason, without the file's name, which the caller adds.
#include <stdexcept>
#include <string>

namespace tarvel {

class ErreurFormat : public std::runtime_error {
public:
    explicit ErreurFormat(const std::string& raison) : std::runtime_error(raison) {}
};

}  // namespace tarvel
