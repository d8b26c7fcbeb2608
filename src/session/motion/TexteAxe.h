#pragma once
// The number texts of the jog boxes.
#include <string>

namespace tarvel {

// What a jog box shows for the text written into it: a text whose number is
// 0 stays as it is (so "0." and "0.5" can be typed); any other becomes its
// number rounded to 4 decimals ("12." becomes "12", "1.23456" "1.2346").
std::string TexteArrondiAxe(const std::string& texte);

}  // namespace tarvel
