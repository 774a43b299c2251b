/*
 * Classifies a path by text alone, without opening the file: the folder is cut off, the last
 * extension lowered and then compared.
 */
#include "gamefiles/file_kind.h"
#include <algorithm>
#include <cctype>

std::string extensionOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/:");
    // Cutting the folder first keeps its dots out: "a.b/map" has no extension, and "C:map.BIQ"
    // gives ".biq".
    const std::string name = path.substr(separator == std::string::npos ? 0 : separator + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return "";
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

std::optional<FileKind> fileKindOf(const std::string& path) {
    const std::string extension = extensionOf(path);
    if (extension == ".bmp" || extension == ".png") return FileKind::bitmap;
    if (extension == ".bic" || extension == ".bix" || extension == ".biq") return FileKind::scenario;
    if (extension == ".sav") return FileKind::savedGame;
    return std::nullopt;
}
