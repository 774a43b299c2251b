#include "app/file_commands.h"
#include <cstdio>
#include <new>
#include "app/dialogs.h"
#include "app/file_chooser.h"
#include "app/first_edition_size.h"
#include "app/main_window.h"
#include "app/map_options.h"
#include "app/paint.h"
#include "app/report_line_tile.h"
#include "app/scrolling.h"
#include "app/status_line.h"
#include "app/planned_features.h"
#include "app/write_summary.h"
#include "report/check_report.h"
#include "report/feature_counts_text.h"
#include "report/features_report.h"
#include "biq/last_map.h"
#include "biq/last_map_of_game_file.h"
#include "biq/last_scenario_writer.h"
#include "features/scenario_features_layer.h"
#include "map/loaded_game_map.h"
#include "map/nearest_colours.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "image/bmp_encoder.h"
#include "image/bmp_header.h"
#include "map/last_terrain_slots.h"
#include "map/map_size.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "scenario/bitmap_import.h"
#include "scenario/scenario_writer.h"

std::optional<ShownFile> shownFile;

namespace {

// The options "Generate Map As..." last wrote the map on show with, and the features they
// place on a loaded bitmap; both go with each load.
std::optional<LastEditionOptions> acceptedOptions;
// The bitmap's pixels as "Match nearest colours" matched them, when it was ticked: what those
// options were written with, and so what "Show Features" places on.
std::optional<Surface> acceptedPicture;
PlannedFeatures plannedFeatures;

const char* const noMapText = "There is no map yet: load a bitmap, a scenario or a saved game first.";
const char* const exportNeedsGameFileText =
    "Export Map as Bitmap writes the map of a scenario or saved game as a bitmap to repaint: load one with "
    "\"Load BIC File\" or \"Load Save File\" first.";

// ---- Loading ----

// "Load Bitmap": the import refuses a bitmap of another size and one that cannot be read or
// loaded alike, with the one message. Like the readers, it tells whether the file's map is
// now on show.
// How the bitmap on show was stored, for "Check Map" to name the cause of many unmatched pixels.
ImageOrigin shownBitmapOrigin;

bool importBitmap(const std::string& path) {
    const BitmapImport import = importBitmapFromFile(path);
    if (import.refusal == BitmapRefusal::none) {
        shownBitmapOrigin = import.origin;
        return true;
    }
    platform::showInformation(noOwner, mapSizeRefusalText, mapSizeRefusalCaption);
    return false;
}

using Loader = bool (*)(const std::string&);
Loader loaderOf(FileKind kind) {
    switch (kind) {
    case FileKind::bitmap: return importBitmap;
    case FileKind::scenario: return readScenario;
    case FileKind::savedGame: return readSavedGame;
    }
    return importBitmap;
}

const char* filterOf(FileKind kind) {
    switch (kind) {
    case FileKind::bitmap: return loadBitmapFilter;
    case FileKind::scenario: return scenarioFilter;
    case FileKind::savedGame: return savedGameFilter;
    }
    return loadBitmapFilter;
}

// A file choice switches to the Standard preview before the loader runs, whatever it finds,
// and ends the marks of an earlier check. The file is the one on show when its loader says
// so; a refused or empty file leaves shownFile as it was. The loader's word counts, not what
// happened to the picture meanwhile: the refusal's box has no owner, so while it is up
// another load may run and put its own map on show, which stays the one named. The options
// "Generate Map As..." accepted, and the features they place, are of the map they were for.
void load(FileKind kind, const std::string& path) {
    previewMode = previewStandard;
    checkMarks.clear();
    reportedTile.reset();
    clearTileStatus();
    const std::string whole = wholePath(path);
    if (!loaderOf(kind)(path)) return;
    shownFile = ShownFile{whole, kind};
    acceptedOptions.reset();
    acceptedPicture.reset();
    plannedFeatures.forget();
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

// An existing file that no dialog asked about is replaced only when the user says so. An
// exported bitmap carries Tilewerk's mark: one with it is most likely an earlier export;
// one without it was painted or saved by another program since, or was never Tilewerk's,
// and is said to look painted, with "No" the default.
enum class Replaced { scenario, exportedBitmap };
bool userLetsReplace(const std::string& path, Replaced kind) {
    if (!isRegularFile(path)) return true;
    std::string question = nameOf(path) + " already exists. Replace it?";
    UINT style = MB_YESNO | MB_ICONQUESTION;
    if (kind == Replaced::exportedBitmap && carriesTilewerkMark(fileHead(path, bmp::fileHeaderSize))) {
        question = nameOf(path) + " already exists, from an earlier export. Replace it?";
    } else if (kind == Replaced::exportedBitmap) {
        question = nameOf(path) + " already exists and looks painted: it was not written by Tilewerk's export, or it "
                                  "has been saved since. Replace it?";
        style = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
    }
    return MessageBoxA(mainWindow, question.c_str(), messageCaption, style) == IDYES;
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
LastEditionOptions baseOptions() {
    return loadedGameMap ? lastOptionsLike(loadedGameMap->world) : LastEditionOptions{};
}

// The picture a check looks at: a loaded game file's terrain in the colours its export
// paints (what "tilewerk export" writes and "tilewerk check" then reads, and what converts
// back to the file's own terrain), a bitmap's own pixels.
Surface checkedPicture() {
    if (const LoadedGameMap* map = shownGameMap()) {
        std::optional<ExportedTerrain> exported = exportTerrain(map->codes, terrainPalette, lastTerrainColours);
        if (exported) return Surface{exported->image.width, exported->image.height, std::move(exported->image.pixels)};
    }
    return terrainSurface;
}

// What a check in the window says of the colours: in its own words, with the cause told from
// a loaded bitmap's file (a game file's picture is in the palette's own colours).
ColourCheck windowColourCheck() {
    ColourCheck colours;
    colours.front = Front::window;
    if (shownFile && shownFile->kind == FileKind::bitmap) colours.origin = shownBitmapOrigin;
    return colours;
}

// The features of the game file on show, read from it again: a last-edition scenario's own.
ScenarioFeatures shownFileFeatures() {
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(shownFile->path);
    if (!bytes) return ScenarioFeatures{{}, "it cannot be read", false, 0};
    return readScenarioFeatures(*bytes, shownFile->kind == FileKind::scenario, terrainSurface.width,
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
    if (shownFile->kind == FileKind::bitmap) {
        const std::string beside = featuresBitmapBeside(shownFile->path);
        return {isRegularFile(beside) ? beside : "", std::nullopt};
    }
    if (shownFile->kind != FileKind::scenario || !shownGameMap()) return {};
    ScenarioFeatures held = shownFileFeatures();
    if (!held.features || held.features->empty()) return {};
    return {shownFile->path, std::move(held.features)};
}

// The options "Generate Map As..." would write the map on show with: those its dialog last
// accepted, else those it offers, with the features of the source it offers.
LastEditionOptions generateAsOptions() {
    if (acceptedOptions) return *acceptedOptions;
    const Surface& map = terrainSurface;
    const OfferedFeatures offered = offeredFeatures();
    const MapOptions options =
        offeredMapOptions(map.width, map.height, baseOptions(), offered.source, offered.held ? &*offered.held : nullptr);
    std::optional<MapFeatures> painted;
    if (!options.terrainOnly && !options.featuresSource.empty()) {
        painted = readFeaturesSource(options.featuresSource, map.width, map.height).features;
    }
    return lastEditionOptionsOf(options, painted);
}

// A first-edition scenario holds a map of one of the six sizes, at that size: the map on
// show, not the size a loaded scenario's header names (that is "Generate Map"'s way).
void writeFirstEditionAs(const std::string& path) {
    const Surface& map = terrainSurface;
    if (const std::optional<std::string> refusal = firstEditionAsRefusal(map.width, map.height)) {
        return showMessage(mainWindow, *refusal);
    }
    const int32_t row = findMapSize(map.width);
    std::string whyNot;
    if (!platform::replaceFile(path, encodeScenario(row, map), whyNot)) return reportCannotWrite(path, whyNot);
    showMessage(mainWindow,
                "Wrote " + nameOf(path) + ", a Civ3 Scenario (*.bic) of map size " + mapSizeTable[size_t(row)].sizeName +
                    ", " + std::to_string(map.width) + " x " + std::to_string(map.height) + ".",
                MB_ICONINFORMATION);
}

void writeLastEditionAs(const std::string& path) {
    const Surface& map = terrainSurface;
    if (const auto problem = lastMapSizeProblem(map.width, map.height)) {
        showMessage(mainWindow, "This map cannot be written as a Civ3 Conquests Scenario (*.biq): " + *problem + ".");
        return;
    }
    const OfferedFeatures offered = offeredFeatures();
    OptionsChoice choice{offeredMapOptions(map.width, map.height, baseOptions(), offered.source,
                                           offered.held ? &*offered.held : nullptr),
                         map.width, map.height, std::nullopt, {}};
    if (!runOptionsDialog(mainWindow, choice)) return;
    const LastEditionOptions options = lastEditionOptionsOf(choice.options, choice.features);
    acceptedOptions = options;
    acceptedPicture.reset();
    plannedFeatures.forget();
    // "Match nearest colours" matches a copy of the bitmap's pixels: the picture on show stays
    // as painted.
    ColourCheck colours = windowColourCheck();
    Surface picture = checkedPicture();
    const bool matching = choice.options.matchNearest && shownFile->kind == FileKind::bitmap;
    if (matching) {
        colours.nearest = matchNearestColours(picture, matchedTerrainColours(true));
        acceptedPicture = picture;
    }
    const LastScenarioReport written =
        matching ? writeLastScenario(path, picture, options) : writeShownLastScenario(path, options);
    if (!written.writeError.empty()) return reportCannotWrite(path, written.writeError);
    if (!written.written) {
        showMessage(mainWindow, "Nothing was written: " + refusalText(written, Front::window) + ".");
        return;
    }
    const CheckReport details =
        lastEditionCheckReport(nameOf(shownFile->path), picture, options, nameOf(choice.options.featuresSource), colours);
    const WrittenFrom from{options, nameOf(shownFile->path), nameOf(choice.options.featuresSource),
                           std::move(choice.notes)};
    showWriteSummary(mainWindow, lastEditionWriteSummary(nameOf(path), written, from), details.text);
}

// ---- Export ----

std::string unusualTilesText(const ExportedTerrain& exported, const TileCodeGrid& codes) {
    std::string text;
    for (const FeaturesReportLine& line : exportedTerrainLines(nameOf(shownFile->path), exported, codes))
        text += "\n" + reportLineText(line, Front::window);
    return text;
}

// The tile codes of the game file on show, as its load kept them; where memory for them ran
// out, read from the file again as the command line's export reads it (an empty grid when
// it holds no map any more).
TileCodeGrid shownTileCodes(std::string& whyNot) {
    if (const LoadedGameMap* map = shownGameMap()) return map->codes;
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(shownFile->path, whyNot);
    if (!bytes) return TileCodeGrid{};
    return readTileCodes(bytes->data(), bytes->size(), shownFile->kind);
}

// One file an export writes: the bytes, and what the closing message says of it.
struct ExportedFile {
    std::string path;
    std::vector<uint8_t> bmp;
    std::string written;  // "Wrote NAME, ..."
};

// A last-edition scenario's features beside its terrain bitmap, as NAME-features.bmp: what
// "tilewerk export FILE -o NAME.bmp --features NAME-features.bmp" writes. None for a file of
// another kind, which has none.
std::optional<ExportedFile> featuresBeside(const std::string& bitmapPath, int32_t width, int32_t height) {
    const ScenarioFeatures read = shownFileFeatures();
    if (!read.features) return std::nullopt;
    const std::string path = featuresBitmapBeside(bitmapPath);
    FeaturesLayerFile layer = featuresLayerFile(read.features, width, height);
    const std::string file = nameOf(shownFile->path), written = nameOf(path);
    std::string text = "Wrote " + written + ", its features: " + featureCountsText(layer.counts) + ".";
    if (read.resourcesLeftOut)
        text += "\n" + reportLineText(ownResourceRulesLine(read.resourceTypes, file, written), Front::window);
    if (layer.itemsNotShown > 0)
        text += "\n" + reportLineText(itemsNotShownLine(layer.itemsNotShown, file, written), Front::window);
    return ExportedFile{path, std::move(layer.bmp), text};
}

// The terrain, and a last-edition scenario's features beside it. Every output is checked
// and asked about before the first is written, so that a refusal never comes after half an
// export is written; a file the user keeps is left as it was and the others are written.
void exportTo(const std::string& path) {
    std::string whyNot;
    const TileCodeGrid codes = shownTileCodes(whyNot);
    if (codes.tileCount() == 0) {
        showMessage(mainWindow, "No map can be read from " + shownFile->path + (whyNot.empty() ? "" : ": " + whyNot) +
                                    ". Nothing was written.");
        return;
    }
    const std::optional<ExportedTerrain> exported = exportTerrain(codes, terrainPalette, lastTerrainColours);
    std::vector<ExportedFile> files;
    files.push_back({path, exported ? encodeMarkedBmp24(exported->image) : std::vector<uint8_t>{},
                     "Wrote " + nameOf(path) + ", the terrain of " + nameOf(shownFile->path) + " (" +
                         std::to_string(codes.width()) + " x " + std::to_string(codes.height()) + ", " +
                         std::to_string(codes.tileCount()) +
                         " tiles), one pair of pixels per tile in the palette's colours." +
                         (exported ? unusualTilesText(*exported, codes) : "")});
    if (std::optional<ExportedFile> features = featuresBeside(path, codes.width(), codes.height())) {
        files.push_back(std::move(*features));
    }
    for (const ExportedFile& file : files) {
        if (refuseInputAsOutput(file.path)) return;
        if (file.bmp.empty()) return reportCannotWrite(file.path, "the bitmap could not be made");
    }
    std::vector<bool> replace;
    for (const ExportedFile& file : files) replace.push_back(userLetsReplace(file.path, Replaced::exportedBitmap));
    // Each file said once: written, or kept as the user asked. A failed write is said in a
    // message of its own and ends the export (the next file would most likely fail alike).
    std::string text;
    bool anyWritten = false;
    for (size_t i = 0; i < files.size(); ++i) {
        const ExportedFile& file = files[i];
        std::string said = "Left " + nameOf(file.path) + " as it was.";
        if (replace[i]) {
            whyNot.clear();
            if (!platform::replaceFile(file.path, file.bmp, whyNot)) {
                reportCannotWrite(file.path, whyNot);
                break;
            }
            said = file.written;
            anyWritten = true;
        }
        text += (text.empty() ? "" : "\n\n") + said;
    }
    // Nothing more to say where nothing was written: the user kept every file, or was told.
    if (anyWritten) showMessage(mainWindow, text, MB_ICONINFORMATION);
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

void loadThroughChooser(FileKind kind) {
    // A fresh, empty path buffer every time, so the chooser never starts from an old name.
    char path[pathBufferSize] = {};
    if (!chooseFile(path, filterOf(kind), pathBufferSize, mainWindow)) return;
    load(kind, path);
}

// A map that the map size would cut (a loaded scenario's header may name a smaller size than
// its map) is refused rather than written in part; a smaller one is padded with ocean.
void generateMap() {
    // Relative: the file goes into the working directory current at this moment.
    char outputFileName[pathBufferSize] = "Tilewerk Output.bic";
    if (mapSizeIndex == -1) return;
    if (const auto refusal = generateMapRefusal(mapSizeIndex, terrainSurface.width, terrainSurface.height)) {
        return showMessage(mainWindow, *refusal);
    }
    writeScenario(outputFileName);
}

// The last edition takes any even size within its limits, so, unlike "Generate Map", this
// does not ask for one of the six map sizes: it writes whatever map terrainSurface holds,
// the one the view shows; a loaded game file's map as the file holds it, with its own
// world size, wrap and polar ice (writeLastScenario). It does nothing, silently, where the
// writer refuses: before any map is loaded (the start-up surface is one pixel), and for a
// game file's map whose size is outside the limits (an odd side, a side below 16, 65,536
// tiles or more). After a refused bitmap the view keeps the earlier map, and that map is
// what is written.
void generateLaterMap() {
    char outputFileName[pathBufferSize] = "Tilewerk Output.biq";
    writeLastScenario(outputFileName);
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
    // The dialog asked about the name chosen; where the rule added an extension, the file
    // written is another, and is asked about here.
    if (output.path != choice->path && !userLetsReplace(output.path, Replaced::scenario)) return;
    withinMemory([&] {
        if (output.edition == ScenarioEdition::first) {
            writeFirstEditionAs(output.path);
        } else {
            writeLastEditionAs(output.path);
        }
    });
}

const LastEditionScenario* featuresOnShow() {
    if (!shownFile) return nullptr;
    if (shownFile->kind != FileKind::bitmap) {
        return loadedGameMap && loadedGameMap->features ? &*loadedGameMap->features : nullptr;
    }
    return plannedFeatures.of(acceptedPicture ? *acceptedPicture : terrainSurface, generateAsOptions);
}

void exportMapAsBitmap() {
    if (!shownFile || shownFile->kind == FileKind::bitmap) return showMessage(mainWindow, exportNeedsGameFileText);
    // The window asks itself about each file it would replace (the dialog knows of only one).
    const std::optional<SaveChoice> choice =
        chooseOutput(mainWindow, "Export Map as Bitmap", bitmapFilter, "bmp", folderOf(shownFile->path),
                     stemOf(shownFile->path) + ".bmp", Overwriting::askedByCaller);
    if (!choice) return;
    withinMemory([&] { exportTo(bitmapOutputOf(choice->path)); });
}

// The check of the map on show: its terrain, then its start locations with their scores: a
// last-edition scenario's own, as "tilewerk check FILE.biq" lists them, else those that
// "Generate Map (later editions)" would place.
std::string checkMapText(const Surface& picture, const LastMapCheck& check, const LastEditionOptions& options) {
    const std::string name = nameOf(shownFile->path);
    std::string text = lastCheckReportText(name, check, windowColourCheck());
    if (check.sizeProblem) return text;
    if (shownFile->kind == FileKind::scenario) {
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
        const LastEditionOptions options = baseOptions();
        const LastMapCheck check = checkLastMap(picture, options.xWrap);
        checkMarks = tilesConcerned(picture, check);
        requestRepaint();
        // Modal still: a click on a line that names a tile shows that tile behind the report.
        showReport(mainWindow, "Check Map", checkMapText(picture, check, options), [](const std::string& line) {
            const std::optional<CheckedTile> tile = reportLineTile(line);
            if (!tile || tile->x >= terrainSurface.width || tile->y >= terrainSurface.height) return;
            reportedTile = tile;
            scrollToTile(*tile);
        });
    });
}

void openFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::optional<FileKind> kind = fileKindOf(path);
        if (!kind) {
            showMessage(mainWindow, "Tilewerk opens bitmaps (.bmp, .png), scenarios (.bic, .bix, .biq) and saved games (.sav); " +
                                        nameOf(path) + " is none of these.");
            continue;
        }
        const std::string whole = wholePath(path);
        // As the load command's dialog does: "Generate Map" then writes beside the file.
        enterFolderOf(whole);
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
