#pragma once
// The settings, robot and program files are 8-bit Windows-1252 text; inside
// the program every string is UTF-8. These convert at the edge.
#include <string>
#include <string_view>

namespace tarvel {

std::string AnsiVersUtf8(std::string_view ansi);
// Characters that Windows-1252 cannot hold become "?", and so does each
// broken piece of malformed UTF-8, without the character that follows it.
std::string Utf8VersAnsi(std::string_view utf8);

}  // namespace tarvel
