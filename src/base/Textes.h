#pragma once
// The program's numbered texts (dialog filters and the about box).

namespace tarvel {

inline constexpr const char* kFiltreProgrammes = "V+ (*.v+)|*.v+|Tous les fichiers (*.*)|*.*";  // 101
inline constexpr const char* kFiltrePieces = "STL Ascii  (*.stl)|*.stl";                        // 102
inline constexpr const char* kTexteAPropos = "A propos";                                        // 501
inline constexpr const char* kTexteVersion = "Version";                                         // 502

}  // namespace tarvel
