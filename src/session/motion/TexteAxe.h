#pragma once
// The number texts of the jog boxes.
#include <string>

namespace tarvel {

// What a jog box shows for a text written into it, or typed once its edit is
// complete: a text whose number is 0 stays as it is; any other becomes its
// number rounded to 4 decimals ("12." becomes "12", "1.23456" "1.2346").
std::string TexteArrondiAxe(const std::string& texte);

}  // namespace tarvel
