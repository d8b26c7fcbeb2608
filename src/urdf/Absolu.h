#pragma once
// Names given relative to the current folder, as a command line gives them.
#include <filesystem>
#include <string>

namespace tarvel {

// The absolute form of `chemin`, without a trailing separator; "" is the
// current folder. When the current folder cannot be known, `chemin` itself.
inline std::filesystem::path Absolu(const std::string& chemin) {
    std::error_code e;
    std::filesystem::path p = std::filesystem::absolute(chemin.empty() ? "." : chemin, e);
    if (e) return chemin;
    p = p.lexically_normal();
    return p.has_filename() || p == p.root_path() ? p : p.parent_path();
}

}  // namespace tarvel
