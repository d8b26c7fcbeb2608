#pragma once
// The program's name and version, from the build.

namespace tarvel {

inline constexpr const char* kNomProduit = "Tarvel";
inline constexpr int kVersionMajeure = TARVEL_VERSION_MAJEURE;
inline constexpr int kVersionMineure = TARVEL_VERSION_MINEURE;
inline constexpr int kVersionRevision = TARVEL_VERSION_REVISION;

}  // namespace tarvel
