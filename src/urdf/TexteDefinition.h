#pragma once
// An imported robot as the text of its definition file (UTF-8; the writer
// converts it), every key the reader takes, lines ended by CR LF as the
// sample robots'.
#include <string>

namespace tarvel {

struct RobotImporte;

std::string TexteDefinition(const RobotImporte& importe);

}  // namespace tarvel
