#include "app/file_commands.h"
#include <cstdio>
#include <new>
#include "app/dialogs.h"
#include "app/file_chooser.h"
#include "app/main_window.h"
#include "app/map_options.h"
#include "app/paint.h"
#include "app/write_summary.h"
#include "biq/check_report.h"
#include "biq/later_map.h"
#include "biq/later_map_of_game_file.h"
#include "biq/later_scenario_writer.h"
#include "biq/scenario_features_layer.h"
#include "gamefiles/loaded_game_map.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "image/bmp_encoder.h"
#include "map/later_terrain_slots.h"
#include "map/map_size.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "scenario/bitmap_import.h"
#include "scenario/scenario_encoder.h"
#include "scenario/scenario_writer.h"

std::optional<ShownFile> shownFile;

namespace {

const char* const noMapText = "There is no map yet: load a bitmap, a scenario or a saved game first.";
const char* const exportNeedsGameFileText =
    "Export Map as Bitmap writes the map of a scenario or saved game as a bitmap to repaint: load one with "
    "\"Load BIC File\" or \"Load Save File\" first.";

// ---- Loading ----

// "Load Bitmap": the import refuses a bitmap of another size and one that cannot be read or
// loaded alike, with the one message.
void importBitmap(const std::string& path) {
    if (importBitmapFromFile(path).refusal != BitmapRefusal::none)
        platform::showInformation(noOwner, mapSizeRefusalText, mapSizeRefusalCaption);
}

using Loader = void (*)(const std::string&);
Loader loaderOf(OpenedKind kind) {
    switch (kind) {
    case OpenedKind::bitmap: return importBitmap;
    case OpenedKind::scenario: return readScenario;
    case OpenedKind::savedGame: return readSavedGame;
    }
    return importBitmap;
}

const char* filterOf(OpenedKind kind) {
    switch (kind) {
    case OpenedKind::bitmap: return bitmapFilter;
    case OpenedKind::scenario: return scenarioFilter;
    case OpenedKind::savedGame: return savedGameFilter;
    }
    return bitmapFilter;
}

// A file choice switches to the Standard preview before the loader runs, whatever it finds,
// and ends the marks of an earlier check. Every load that shows a picture gives
// terrainSurface a pixel buffer made for it (the readers build the picture apart and swap it
// in, the import adopts the decoded image), so a new buffer is what tells that the file is
// the one on show now; a refused or empty file leaves the buffer, and shownFile, as they were.
void load(OpenedKind kind, const std::string& path) {
    previewMode = previewStandard;
    checkMarks.clear();
    const ColourRef* const before = terrainSurface.pixels.data();
    loaderOf(kind)(path);
    if (terrainSurface.pixels.data() != before) shownFile = ShownFile{wholePath(path), kind};
}

// ---- Writing ----

// Whether two paths name one file, through any spelling of its path: the volume and the
// file's index, as the system gives them. A path that names no file is no other file.
bool sameFile(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION info[2]{};
    const std::string* paths[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const HANDLE file = CreateFileA(paths[i]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        const BOOL got = GetFileInformationByHandle(file, &info[i]);
        CloseHandle(file);
        if (!got) return false;
    }
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
           info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

// Tilewerk never writes over a file it reads: the map on show and the palette image.
bool refuseInputAsOutput(const std::string& output) {
    const struct {
        const std::string path;
        const char* what;
    } inputs[] = {{shownFile ? shownFile->path : "", "the file whose map is on show"},
                  {paletteFilePath, "the palette image"}};
    for (const auto& input : inputs) {
        if (input.path.empty() || !sameFile(output, input.path)) continue;
        showMessage(mainWindow, "Tilewerk does not write over " + nameOf(output) + ": it is " + input.what +
                                    ", which Tilewerk reads. Choose another name.");
        return true;
    }
    return false;
}

void reportCannotWrite(const std::string& path, const std::string& whyNot) {
    showMessage(mainWindow, "Could not write " + path + ": " + (whyNot.empty() ? "the write failed" : whyNot) +
                                ". Any earlier file of that name is unchanged.");
}

// The loaded game file's map (loaded_game_map.h) where its tiles' codes cover the picture;
// none after a bitmap, or where memory for the codes ran out.
const LoadedGameMap* shownGameMap() {
    if (!loadedGameMap) return nullptr;
    const TileCodeGrid& codes = loadedGameMap->codes;
    return codes.width() == terrainSurface.width && codes.height() == terrainSurface.height ? &*loadedGameMap : nullptr;
}

// The options the map on show is offered with: a loaded game file's world size, wrap and
// polar ice where it holds them, as "Generate Map (later editions)" writes them; else the
// command line's defaults.
LaterScenarioOptions baseOptions() {
    return loadedGameMap ? laterOptionsLike(loadedGameMap->world) : LaterScenarioOptions{};
}

// The picture a check looks at: a loaded game file's terrain in the colours its export
// paints (what "tilewerk export" writes and "tilewerk check" then reads, and what converts
// back to the file's own terrain), a bitmap's own pixels.
Surface checkedPicture() {
    if (const LoadedGameMap* map = shownGameMap()) {
        std::optional<ExportedTerrain> exported = exportTerrain(map->codes, terrainPalette, laterTerrainColours);
        if (exported) return Surface{exported->image.width, exported->image.height, std::move(exported->image.pixels)};
    }
    return terrainSurface;
}

// The features of the game file on show, read from it again: a last-edition scenario's own.
ScenarioFeatures shownFileFeatures() {
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(shownFile->path);
    if (!bytes) return ScenarioFeatures{{}, "it cannot be read", false, 0};
    return readScenarioFeatures(*bytes, shownFile->kind == OpenedKind::scenario, terrainSurface.width,
                                terrainSurface.height);
}

// Where the features offered come from: NAME-features.bmp beside a loaded bitmap NAME.bmp,
// where that file exists; a loaded last-edition scenario that holds features, itself, so
// that they are kept (each kind it holds offered as painted, the others placed as for a
// bitmap); else none.
struct OfferedFeatures {
    std::string source;
    std::optional<MapFeatures> held;  // a loaded scenario's own, which the kinds offered follow
};
OfferedFeatures offeredFeatures() {
    if (!shownFile) return {};
    if (shownFile->kind == OpenedKind::bitmap) {
        const std::string beside = featuresBitmapBeside(shownFile->path);
        return {isRegularFile(beside) ? beside : "", std::nullopt};
    }
    if (shownFile->kind != OpenedKind::scenario || !shownGameMap()) return {};
    ScenarioFeatures held = shownFileFeatures();
    if (!held.features || held.features->empty()) return {};
    return {shownFile->path, std::move(held.features)};
}

// A first-edition scenario holds a map of one of the six sizes, at that size: the map on
// show, not the size a loaded scenario's header names (that is "Generate Map"'s way).
void writeFirstEditionAs(const std::string& path) {
    const Surface& map = terrainSurface;
    const int32_t row = map.width == map.height ? findMapSize(map.width) : -1;
    if (row < 0) {
        showMessage(mainWindow, "A Civ3 Scenario (*.bic) holds a square map of 60, 80, 100, 140, 180 or 256 pixels a "
                                "side; this map is " +
                                    std::to_string(map.width) + " x " + std::to_string(map.height) +
                                    ". Save it as a Civ3 Conquests Scenario (*.biq), which takes other sizes.");
        return;
    }
    std::string whyNot;
    if (!platform::replaceFile(path, encodeScenario(row, map), whyNot)) return reportCannotWrite(path, whyNot);
    showMessage(mainWindow,
                "Wrote " + nameOf(path) + ", a Civ3 Scenario (*.bic) of map size " + mapSizeTable[size_t(row)].sizeName +
                    ", " + std::to_string(map.width) + " x " + std::to_string(map.height) + ".",
                MB_ICONINFORMATION);
}

void writeLastEditionAs(const std::string& path) {
    const Surface& map = terrainSurface;
    if (const auto problem = laterMapSizeProblem(map.width, map.height)) {
        showMessage(mainWindow, "This map cannot be written as a Civ3 Conquests Scenario (*.biq): " + *problem + ".");
        return;
    }
    const OfferedFeatures offered = offeredFeatures();
    OptionsChoice choice{offeredMapOptions(map.width, map.height, baseOptions(), offered.source,
                                           offered.held ? &*offered.held : nullptr),
                         map.width, map.height, std::nullopt, {}};
    if (!runOptionsDialog(mainWindow, choice)) return;
    const LaterScenarioOptions options = laterScenarioOptionsOf(choice.options, choice.features);
    const LaterScenarioReport written = writeShownLaterScenario(path, options);
    if (!written.writeError.empty()) return reportCannotWrite(path, written.writeError);
    if (!written.written) {
        showMessage(mainWindow, "Nothing was written: " + refusalInTheWindow(written.refusal) + ".");
        return;
    }
    const CheckReport details =
        laterEditionCheckReport(nameOf(shownFile->path), checkedPicture(), options, nameOf(choice.options.featuresSource));
    showWriteSummary(mainWindow, laterWriteSummary(nameOf(path), written, choice.notes), details.text);
}

// ---- Export ----

std::string unusualTilesText(const ExportedTerrain& exported) {
    std::string text;
    for (const auto& [code, count] : exported.codesOfNoTerrain) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", unsigned(code));
        text += "\n" + std::to_string(count) + (count == 1 ? " tile has" : " tiles have") + " the terrain code " + hex +
                ", which names no terrain; exported as ocean.";
    }
    if (exported.pixelsWithoutTile > 0) {
        text += "\n" + std::to_string(exported.pixelsWithoutTile) +
                " pixels have no tile in the file (it ends early); exported as ocean.";
    }
    return text;
}

// The tile codes of the game file on show, as its load kept them; where memory for them ran
// out, read from the file again as the command line's export reads it (an empty grid when
// it holds no map any more).
TileCodeGrid shownTileCodes(std::string& whyNot) {
    if (const LoadedGameMap* map = shownGameMap()) return map->codes;
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(shownFile->path, whyNot);
    if (!bytes) return TileCodeGrid{};
    const GameFileKind kind = shownFile->kind == OpenedKind::savedGame ? GameFileKind::savedGame : GameFileKind::scenario;
    return readTileCodes(bytes->data(), bytes->size(), kind);
}

// A last-edition scenario's features beside its terrain bitmap, as NAME-features.bmp: what
// "tilewerk export FILE -o NAME.bmp --features NAME-features.bmp" writes. The text of what
// was written; empty for a file of another kind, which has none.
std::string exportFeaturesBeside(const std::string& bitmapPath, int32_t width, int32_t height) {
    const ScenarioFeatures read = shownFileFeatures();
    if (!read.features) return "";
    const std::string path = featuresBitmapBeside(bitmapPath);
    if (refuseInputAsOutput(path)) return "";
    const FeaturesLayerFile layer = featuresLayerFile(read.features, width, height);
    std::string whyNot = "the bitmap could not be made";
    if (layer.bmp.empty() || !platform::replaceFile(path, layer.bmp, whyNot)) {
        reportCannotWrite(path, whyNot);
        return "";
    }
    const FeatureCounts& c = layer.counts;
    std::string text = "\n\nWrote " + nameOf(path) + ", its features: " + std::to_string(c.resources) + " resources, " +
                       std::to_string(c.starts) + " start locations, " + std::to_string(c.goodyHuts) + " goody huts, " +
                       std::to_string(c.barbarianCamps) + " barbarian camps, rivers on " + std::to_string(c.riverTiles) +
                       " tiles.";
    if (read.resourcesLeftOut) {
        text += " " + nameOf(shownFile->path) + " numbers its resources in rules of its own (" +
                std::to_string(read.resourceTypes) + " kinds), so they are left out.";
    }
    if (layer.itemsNotShown > 0) {
        text += " " + std::to_string(layer.itemsNotShown) +
                " tiles hold two items (a resource with a goody hut or camp, or a hut with a camp); the bitmap shows "
                "one item a tile.";
    }
    return text;
}

void exportTo(const std::string& path) {
    std::string whyNot;
    const TileCodeGrid codes = shownTileCodes(whyNot);
    if (codes.tileCount() == 0) {
        showMessage(mainWindow, "No map can be read from " + shownFile->path + (whyNot.empty() ? "" : ": " + whyNot) +
                                    ". Nothing was written.");
        return;
    }
    const std::optional<ExportedTerrain> exported = exportTerrain(codes, terrainPalette, laterTerrainColours);
    const std::vector<uint8_t> bmp = exported ? encodeBmp24(exported->image) : std::vector<uint8_t>{};
    whyNot = "the bitmap could not be made";
    if (bmp.empty() || !platform::replaceFile(path, bmp, whyNot)) return reportCannotWrite(path, whyNot);
    const std::string features = exportFeaturesBeside(path, codes.width(), codes.height());
    showMessage(mainWindow,
                "Wrote " + nameOf(path) + ", the terrain of " + nameOf(shownFile->path) + " (" +
                    std::to_string(codes.width()) + " x " + std::to_string(codes.height()) + ", " +
                    std::to_string(codes.tileCount()) + " tiles), one pair of pixels per tile in the palette's colours." +
                    unusualTilesText(*exported) + features,
                MB_ICONINFORMATION);
}

// A handler's work may need more memory than there is (a huge map): it then says so and
// everything stays as it was.
template <class Work>
void withinMemory(Work work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        showMessage(mainWindow, "There is not enough memory for this map. Nothing was changed.");
    }
}

}  // namespace

void loadThroughChooser(OpenedKind kind) {
    // A fresh, empty path buffer every time, so the chooser never starts from an old name.
    char path[pathBufferSize] = {};
    if (!chooseFile(path, filterOf(kind), pathBufferSize, mainWindow)) return;
    load(kind, path);
}

void generateMap() {
    // Relative: the file goes into the working directory current at this moment.
    char outputFileName[pathBufferSize] = "Tilewerk Output.bic";
    if (mapSizeIndex != -1) writeScenario(outputFileName);
}

// The last edition takes any even size within its limits, so, unlike "Generate Map", this
// does not ask for one of the six map sizes: it writes whatever map terrainSurface holds,
// the one the view shows; a loaded game file's map as the file holds it, with its own
// world size, wrap and polar ice (writeLaterScenario). It does nothing, silently, where the
// writer refuses: before any map is loaded (the start-up surface is one pixel), and for a
// game file's map whose size is outside the limits (an odd side, a side below 16, 65,536
// tiles or more). After a refused bitmap the view keeps the earlier map, and that map is
// what is written.
void generateLaterMap() {
    char outputFileName[pathBufferSize] = "Tilewerk Output.biq";
    writeLaterScenario(outputFileName);
}

// The save dialog offers the loaded file's folder and its name with " (Tilewerk)"; the
// name's extension, else the type chosen, decides the edition.
void generateMapAs() {
    if (!shownFile) return showMessage(mainWindow, noMapText);
    const std::optional<SaveChoice> choice =
        chooseOutput(mainWindow, "Generate Map As", scenarioOutputFilter, "biq", folderOf(shownFile->path),
                     offeredOutputName(shownFile->path, ".biq"));
    if (!choice) return;
    const ScenarioOutput output = scenarioOutputOf(
        choice->path, choice->type == firstEditionType ? ScenarioEdition::first : ScenarioEdition::last);
    if (refuseInputAsOutput(output.path)) return;
    withinMemory([&] {
        if (output.edition == ScenarioEdition::first) {
            writeFirstEditionAs(output.path);
        } else {
            writeLastEditionAs(output.path);
        }
    });
}

void exportMapAsBitmap() {
    if (!shownFile || shownFile->kind == OpenedKind::bitmap) return showMessage(mainWindow, exportNeedsGameFileText);
    const std::optional<SaveChoice> choice = chooseOutput(mainWindow, "Export Map as Bitmap", bitmapFilter, "bmp",
                                                          folderOf(shownFile->path), stemOf(shownFile->path) + ".bmp");
    if (!choice || refuseInputAsOutput(choice->path)) return;
    withinMemory([&] { exportTo(choice->path); });
}

// The check of the map on show: its terrain, then its start locations with their scores: a
// last-edition scenario's own, as "tilewerk check FILE.biq" lists them, else those that
// "Generate Map (later editions)" would place.
std::string checkMapText(const Surface& picture, const LaterMapCheck& check, const LaterScenarioOptions& options) {
    const std::string name = nameOf(shownFile->path);
    std::string text = laterCheckReportText(name, check);
    if (check.sizeProblem) return text;
    if (shownFile->kind == OpenedKind::scenario) {
        if (const auto bytes = platform::readFile(shownFile->path)) {
            const ScenarioStartsText starts = scenarioStartsText(name, *bytes);
            if (starts.mapRead) return text + "\n" + starts.text;
        }
    }
    return text + plannedFeaturesText(picture, options, "");
}

// The marks go on the view before the report opens, so that both show side by side.
void checkMap() {
    if (!shownFile) return showMessage(mainWindow, noMapText);
    withinMemory([] {
        const Surface picture = checkedPicture();
        const LaterScenarioOptions options = baseOptions();
        const LaterMapCheck check = checkLaterMap(picture, options.xWrap);
        checkMarks = tilesConcerned(picture, check);
        requestRepaint();
        showReport(mainWindow, "Check Map", checkMapText(picture, check, options));
    });
}

void openFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::optional<OpenedKind> kind = openedKindOf(path);
        if (!kind) {
            showMessage(mainWindow, "Tilewerk opens bitmaps (.bmp), scenarios (.bic, .bix, .biq) and saved games (.sav); " +
                                        nameOf(path) + " is none of these.");
            continue;
        }
        const std::string whole = wholePath(path);
        // As the load command's dialog does: "Generate Map" then writes beside the file.
        SetCurrentDirectoryA(folderOf(whole).c_str());
        load(*kind, whole);
    }
}

void openDroppedFiles(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::string path(DragQueryFileA(drop, i, nullptr, 0), '\0');
        if (!path.empty() && DragQueryFileA(drop, i, path.data(), UINT(path.size() + 1)) == path.size()) {
            paths.push_back(path);
        }
    }
    DragFinish(drop);
    openFiles(paths);
}
