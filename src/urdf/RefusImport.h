#pragma once
// Why an import was refused, in French: the message names the joint, the
// link or the file at fault.
#include <stdexcept>
#include <string>

namespace tarvel {

class RefusImport : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvel
