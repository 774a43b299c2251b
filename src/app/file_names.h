#pragma once
// The names the window's new File items work with: which loader opens a file (dropped on the
// window or named on the command line), what the save dialog offers, and which writer an
// output's name chooses. Paths are taken as Windows gives them: "\" and "/" both separate
// folders, and a drive's "C:" may lead. Portable, so that the rules are tested natively.
#include <optional>
#include <string>
#include <vector>

// The folder part of a path ("C:\maps\" of "C:\maps\island.bmp"), with its closing separator;
// empty for a bare name.
std::string folderOf(const std::string& path);
// The name without its folder and without its last extension ("island" of "C:\maps\island.bmp").
std::string stemOf(const std::string& path);
// The name without its folder ("island.bmp").
std::string nameOf(const std::string& path);

// The name the save dialog offers for an output beside a loaded file: its stem with
// " (Tilewerk)" and the extension (".biq", ".bic", ".bmp"), so never the loaded file itself.
std::string offeredOutputName(const std::string& loadedPath, const std::string& extension);

// NAME-features.bmp beside a bitmap NAME.bmp, NAME-features.png beside a NAME.png (whether
// it exists is for the caller to ask); empty for a file that is not a bitmap.
std::string featuresBitmapBeside(const std::string& bitmapPath);

// What a save dialog's output is written as, among the kinds of file a command writes, each
// named by its extension (".biq"): the kind its extension names, in any case; else the kind
// of the type chosen in the dialog (an index of extensions), whose extension is added, so
// that a file is never written under another kind's extension ("map.txt" becomes
// "map.txt.biq", an export's "x.biq" becomes "x.biq.bmp").
struct TypedOutput {
    std::string path;
    size_t kind;
};
TypedOutput typedOutputOf(const std::string& chosenPath, const std::vector<std::string>& extensions, size_t chosenKind);

// The scenario a "Generate Map As..." output is written as: .biq or .bic, by that rule.
enum class ScenarioEdition { first, last };
struct ScenarioOutput {
    std::string path;
    ScenarioEdition edition;
};
ScenarioOutput scenarioOutputOf(const std::string& chosenPath, ScenarioEdition chosenType);

// The bitmap an "Export Map as Bitmap..." output is written as: always a .bmp, by that rule.
std::string bitmapOutputOf(const std::string& chosenPath);
