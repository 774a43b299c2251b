/*
 * Splits paths at their last separator and builds output names from the pieces. Folder, name and
 * stem share that one split, so folder plus name gives the path back. For outputs, a known
 * extension in the path outranks the type chosen.
 */
#include "app/file_names.h"
#include "gamefiles/file_kind.h"

namespace {

// Where the name starts: after the last "\", "/" or the colon of a drive.
size_t nameStart(const std::string& path) {
    const size_t separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string folderOf(const std::string& path) {
    return path.substr(0, nameStart(path));
}

std::string nameOf(const std::string& path) {
    return path.substr(nameStart(path));
}

std::string stemOf(const std::string& path) {
    const std::string name = nameOf(path);
    const size_t dot = name.find_last_of('.');
    // A leading dot starts no extension, so ".bmp" stays whole; "a.b.bmp" gives "a.b".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string offeredOutputName(const std::string& loadedPath, const std::string& extension) {
    return stemOf(loadedPath) + " (Tilewerk)" + extension;
}

std::string featuresBitmapBeside(const std::string& bitmapPath) {
    const std::string extension = extensionOf(bitmapPath);
    if (extension != ".bmp" && extension != ".png") return "";
    // The folder keeps its separator, so none is added: "C:\maps\a.bmp" gives
    // "C:\maps\a-features.bmp".
    return folderOf(bitmapPath) + stemOf(bitmapPath) + "-features" + extension;
}

TypedOutput typedOutputOf(const std::string& chosenPath, const std::vector<std::string>& extensions, size_t chosenKind) {
    const std::string extension = extensionOf(chosenPath);
    for (size_t kind = 0; kind < extensions.size(); ++kind) {
        if (extension == extensions[kind]) return {chosenPath, kind};
    }
    // An unlisted extension stays part of the name: "map.v2" saved as the last edition becomes
    // "map.v2.biq".
    return {chosenPath + extensions.at(chosenKind), chosenKind};
}

ScenarioOutput scenarioOutputOf(const std::string& chosenPath, ScenarioEdition chosenType) {
    // In the order of the save dialog's types: the last edition's first.
    const ScenarioEdition editions[] = {ScenarioEdition::last, ScenarioEdition::first};
    // These extensions must keep the order of editions, because output.kind indexes that array.
    const TypedOutput output = typedOutputOf(chosenPath, {".biq", ".bic"}, chosenType == ScenarioEdition::last ? 0 : 1);
    return {output.path, editions[output.kind]};
}

std::string bitmapOutputOf(const std::string& chosenPath) {
    return typedOutputOf(chosenPath, {".bmp"}, 0).path;
}
