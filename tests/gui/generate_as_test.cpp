// "Generate Map As...": the save dialog, the options dialog for a last-edition scenario, the
// summary with its "Details", and each failure a user can meet: a cancelled dialog, an
// output that cannot be written, a size the chosen edition refuses, the loaded file itself.
#include <algorithm>
#include <fstream>
#include "app/file_chooser.h"
#include "app/main_window.h"
#include "biq/last_scenario_build.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/scenario_file_reading.h"
#include "gamefiles/later_edition_builder.h"
#include "features/features_palette.h"
#include "game_file_window_support.h"
#include "map/mirrored_surface.h"
#include "map/surface.h"
#include "resource.h"
#include "scenario/scenario_writer.h"
#include "recorders.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD generateAsCommand = IDM_GENERATE_MAP_AS, loadBicCommand = 32773;
constexpr ColourRef ocean = 0x524100, coast = 0x9C9E18, grassland = 0x298E84, hills = 0x2163AB;

// Offsets of a written last-edition file (docs/formats.md, "Header and WCHR" and "WMAP"):
// the world size in WCHR at 736 + 60; in WMAP at 800 the distance between civilisations at
// +128, their number at +132, the seed at +276 and the flags (bit 0 x-wrap, bit 2 polar
// ice) at +280.
constexpr size_t worldSizeAt = 796, distanceAt = 928, civsAt = 932, seedAt = 1076, flagsAt = 1080;

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                   uint32_t(b.at(at + 3)) << 24);
}

// 100 x 100: grassland with a band of hills, coast around it, ocean around that.
Image islandMap() {
    Image map{100, 100, std::vector<uint32_t>(100 * 100, ocean)};
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x) {
            const bool edge = x < 24 || x >= 76 || y < 24 || y >= 76;
            map.pixels[size_t(y) * 100 + size_t(x)] = edge ? coast : x >= 40 && x < 50 ? hills : grassland;
        }
    return map;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

void writeBytesTo(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A last-edition scenario of width x height, all grassland.
std::vector<uint8_t> grasslandScenario(int32_t width, int32_t height) {
    using namespace game_files;
    const int32_t tiles = width / 2 * height;
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(width, height, 26));
    b.raw(laterTileSection(tiles, std::vector<TileRecord>(size_t(tiles), record45(0x22))));
    return b.bytes();
}

const ShownBox* boxCaptioned(const std::vector<ShownBox>& boxes, const std::string& caption) {
    for (const ShownBox& box : boxes)
        if (box.caption == caption) return &box;
    return nullptr;
}

// The summary's text with its lines ending in "\n", as it was worded (its edit control's end
// in CR LF).
std::string summaryLines(const std::string& editText) {
    std::string lines;
    for (const char c : editText)
        if (c != '\r') lines += c;
    return lines;
}

// The lines of a multi-line edit control that show whole in it now, joined by single spaces
// (a line the control wrapped reads as it was written).
std::string visibleText(HWND edit) {
    RECT client{};
    GetClientRect(edit, &client);
    TEXTMETRICA metrics{};
    const HDC context = GetDC(edit);
    const HGDIOBJ before = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    GetTextMetricsA(context, &metrics);
    SelectObject(context, before);
    ReleaseDC(edit, context);
    std::string shown;
    const LRESULT lines = SendMessageA(edit, EM_GETLINECOUNT, 0, 0);
    for (LRESULT line = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0); line < lines; ++line) {
        const LRESULT at = SendMessageA(edit, EM_POSFROMCHAR, WPARAM(SendMessageA(edit, EM_LINEINDEX, WPARAM(line), 0)), 0);
        if (at == -1 || short(HIWORD(at)) + metrics.tmHeight > client.bottom) break;
        char text[512] = {};
        *reinterpret_cast<WORD*>(text) = WORD(sizeof text - 1);
        const LRESULT length = SendMessageA(edit, EM_GETLINE, WPARAM(line), reinterpret_cast<LPARAM>(text));
        shown += " " + std::string(text, size_t(length));
    }
    std::string joined;
    for (const char c : shown)
        if (c != ' ' || (!joined.empty() && joined.back() != ' ')) joined += c;
    return joined;
}

class GenerateAsTest : public WindowTest {
protected:
    void loadIsland() {
        start();
        loadBitmap("island.bmp", islandMap());
        ASSERT_TRUE(boxes().empty());
    }
};

TEST_F(GenerateAsTest, BeforeAnyMapItSaysSoAndAsksForNoName) {
    start();
    command(generateAsCommand);
    EXPECT_TRUE(saveCalls().empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Tilewerk");
    EXPECT_EQ(boxes()[0].text, "There is no map yet: load a bitmap, a scenario or a saved game first.");
    EXPECT_EQ(filesIn(folder()), std::vector<fs::path>{"Tilewerk Palette.bmp"});
}

// The dialog opens in the loaded file's folder with its name and " (Tilewerk)", the last
// edition's type first; it asks before replacing a file and leaves the working directory.
TEST_F(GenerateAsTest, TheSaveDialogOffersTheLoadedFilesFolderAndName) {
    loadIsland();
    fs::create_directory(folder() / "elsewhere");
    fs::current_path(folder() / "elsewhere");
    cancelNextSave();
    command(generateAsCommand);
    ASSERT_EQ(saveCalls().size(), 1u);
    const ChooserCall& call = saveCalls()[0];
    EXPECT_EQ(call.title, "Generate Map As");
    const char filter[] = "Civ3 Conquests Scenario (*.biq)\0*.biq\0Civ3 Scenario (*.bic)\0*.bic\0";
    EXPECT_EQ(call.filter, std::vector<uint8_t>(filter, filter + sizeof filter));
    EXPECT_EQ(call.record.nFilterIndex, 1u);
    EXPECT_EQ(call.initialFolder, folder().string() + "\\");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(call.pathBuffer.data())), "island (Tilewerk).biq");
    EXPECT_EQ(call.extension, "biq");
    EXPECT_EQ(call.record.hwndOwner, mainWindow);
    EXPECT_NE(call.record.Flags & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_NE(call.record.Flags & OFN_NOCHANGEDIR, 0u);
    // Cancelled: nothing else comes up and nothing is written.
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(filesIn(folder()), (std::vector<fs::path>{"Tilewerk Palette.bmp", "elsewhere", "island.bmp"}));
    EXPECT_TRUE(fs::is_empty(folder() / "elsewhere"));
}

// The refusal of a bitmap has no owner, so the window takes commands while it is up: a map
// loaded meanwhile is the one on show afterwards, and its name is the one offered.
TEST_F(GenerateAsTest, ABitmapLoadedWhileAnotherIsRefusedIsTheOneOffered) {
    start();
    writeBitmapFile(folder() / "good.bmp", islandMap());
    driveDialog("About", [&](HWND refusal) {
        chooseNext("good.bmp");
        SendMessageA(mainWindow, WM_COMMAND, IDM_LOAD_BITMAP, 0);
        PostMessageA(refusal, WM_COMMAND, IDOK, 0);
    });
    loadBitmap("odd.bmp", Image{50, 50, std::vector<uint32_t>(2500, ocean)});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(terrainSurface.width, 100);
    cancelNextSave();
    command(generateAsCommand);
    ASSERT_EQ(saveCalls().size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saveCalls()[0].pathBuffer.data())), "good (Tilewerk).biq");
}

// OK on the options as offered writes what the command line writes by default, then the
// summary; its "Details" shows the check report of "tilewerk check --edition last".
TEST_F(GenerateAsTest, TheOptionsAsOfferedWriteTheDefaultScenarioAndTheSummaryFollows) {
    loadIsland();
    saveNext("out.biq");
    std::string details;
    driveDialog("Scenario Written", [&](HWND summary) {
        pressKey(summary, 'D', true);  // Alt+D: "Details"
        pressKey(summary, VK_RETURN);
    });
    driveDialog("Details", [&](HWND report) {
        details = textOf(GetDlgItem(report, IDC_REPORT_TEXT));
        pressKey(report, VK_ESCAPE);
    });
    command(generateAsCommand);

    const std::vector<uint8_t> written = fileBytes(folder() / "out.biq");
    const Image map = islandMap();
    EXPECT_TRUE(written == buildLastScenario(Surface{map.width, map.height, map.pixels}, LastEditionOptions{}).bytes);
    ASSERT_GE(written.size(), flagsAt + 4);
    EXPECT_EQ(int32At(written, worldSizeAt), 2);  // Standard: 100 x 100 is its area exactly
    EXPECT_EQ(int32At(written, civsAt), 8);
    EXPECT_EQ(int32At(written, flagsAt), 5);  // x-wrap and polar ice, as the editor writes
    size_t riverTiles = 0;
    for (size_t i = 0; i < 5000; ++i) riverTiles += written[1092 + 49 * i + 4] != 0;
    EXPECT_GT(riverTiles, 0u) << "rivers offered automatic, from the island's hills";

    ASSERT_GE(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0].caption, "Scenario Options");
    const ShownBox* summary = boxCaptioned(boxes(), "Scenario Written");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->owner, mainWindow);
    EXPECT_EQ(summaryLines(summary->editText).rfind("Wrote out.biq, a scenario of the last edition.\n\n"
                                  "Size: 100 x 100, 5000 tiles, world size Standard\n"
                                  "Continents: ",
                                  0),
              0u)
        << summaryLines(summary->editText);
    // The starts and resources placed, as the writer reports them for the same options.
    const FeaturePlacementReport placed =
        buildLastScenario(Surface{map.width, map.height, map.pixels}, LastEditionOptions{}).report.features;
    ASSERT_EQ(placed.startsPlaced, 8);
    EXPECT_GT(placed.resources, 1);
    EXPECT_NE(summaryLines(summary->editText).find("\nFeatures: " + std::to_string(placed.resources) +
                                                   " resources, 8 start locations (score " +
                                                   std::to_string(placed.scores.weakest) + " weakest, " +
                                                   std::to_string(placed.scores.strongest) + " strongest: "),
              std::string::npos)
        << summaryLines(summary->editText);
    // The report in the edit control's line ends, word for word the command line's.
    EXPECT_EQ(details.rfind("island.bmp: 100x100, allowed for the last edition (5000 tiles)\r\n"
                            "Sampled pixels by terrain slot:\r\n",
                            0),
              0u)
        << details;
    // Hills at x 40-49 of rows 24-75: 5 sampled columns of 52 rows.
    EXPECT_NE(details.find("\r\n   5 hills         #AB6321      260\r\n"), std::string::npos) << details;
    EXPECT_NE(details.find("\r\nEvery sampled colour matches a terrain colour.\r\n"), std::string::npos) << details;
    EXPECT_NE(details.find("\r\nFeatures convert would write (resources auto, start locations auto, goody huts auto, "
                           "rivers auto):\r\n"),
              std::string::npos)
        << details;
    EXPECT_NE(details.find("\r\n8 start locations, score " + std::to_string(placed.scores.weakest) + " weakest, " +
                           std::to_string(placed.scores.strongest) + " strongest"),
              std::string::npos)
        << details;
}

// Every field the writer applies, changed in the dialog, reaches the file.
TEST_F(GenerateAsTest, TheOptionsChangedInTheDialogAreWritten) {
    loadIsland();
    saveNext("huge.biq");
    driveDialog("Scenario Options", [](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_WORLD_SIZE, CB_SETCURSEL, 4, 0);
        CheckDlgButton(dialog, IDC_WRAP, BST_UNCHECKED);
        CheckDlgButton(dialog, IDC_POLAR_ICE, BST_UNCHECKED);
        SetDlgItemTextA(dialog, IDC_SEED, "1234");
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / "huge.biq");
    ASSERT_GE(written.size(), flagsAt + 4);
    EXPECT_EQ(int32At(written, worldSizeAt), 4);
    EXPECT_EQ(int32At(written, distanceAt), 24);  // Huge: 24 apart, 16 civilisations
    EXPECT_EQ(int32At(written, civsAt), 16);
    EXPECT_EQ(int32At(written, seedAt), 1234);
    EXPECT_EQ(int32At(written, flagsAt), 0);
    const Image map = islandMap();
    LastEditionOptions chosen;
    chosen.worldSize = 4;
    chosen.xWrap = false;
    chosen.polarIce = false;
    chosen.seed = 1234u;
    EXPECT_TRUE(written == buildLastScenario(Surface{map.width, map.height, map.pixels}, chosen).bytes);
    const ShownBox* summary = boxCaptioned(boxes(), "Scenario Written");
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summaryLines(summary->editText).find("world size Huge\n"), std::string::npos) << summaryLines(summary->editText);
}

// "Match nearest colours": a bitmap whose every pixel is a near miss of its terrain's colour
// (red one step off) writes the scenario of the map in the palette's own colours, and the
// details count the pixels matched each way; unticked, as offered, it comes out ocean.
TEST_F(GenerateAsTest, MatchNearestColoursWritesANearMissMapAsItsOwnTerrain) {
    const Image map = islandMap();
    Image nearMiss = map;
    for (uint32_t& c : nearMiss.pixels) c = makeColour(uint8_t(redOf(c) ^ 1), greenOf(c), blueOf(c));
    start();
    loadBitmap("near.bmp", nearMiss);
    bool offeredTicked = true;
    saveNext("near.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        offeredTicked = IsDlgButtonChecked(dialog, IDC_MATCH_NEAREST) == BST_CHECKED;
        CheckDlgButton(dialog, IDC_MATCH_NEAREST, BST_CHECKED);
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    EXPECT_FALSE(offeredTicked);
    EXPECT_TRUE(fileBytes(folder() / "near.biq") ==
                buildLastScenario(Surface{map.width, map.height, map.pixels}, LastEditionOptions{}).bytes);
    saveNext("exact.biq");
    driveDialog("Scenario Options", [](HWND dialog) { pressKey(dialog, VK_RETURN); });
    command(generateAsCommand);
    EXPECT_TRUE(fileBytes(folder() / "exact.biq") ==
                buildLastScenario(Surface{nearMiss.width, nearMiss.height, nearMiss.pixels}, LastEditionOptions{}).bytes);
}

// "Symmetry": offered as "None", its items the axes of --symmetric. "Left-right" on a map
// completed by the mirror writes what the writer writes with --symmetric lr (not what it
// writes without); on the island as painted, not symmetric, the map is refused and the box
// says why.
TEST_F(GenerateAsTest, SymmetryPlacesOnAMirroredMapAndRefusesOneThatIsNot) {
    const Image island = islandMap();
    const Surface painted{island.width, island.height, island.pixels};
    const Surface mirrored = mirroredSurface(painted, planMirror(TileGrid(100, 100, true), MirrorAxis::leftRight));
    start();
    loadBitmap("mirrored.bmp", Image{mirrored.width, mirrored.height, mirrored.pixels});
    int offered = -1;
    std::vector<std::string> items;
    saveNext("mirrored.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        const HWND list = GetDlgItem(dialog, IDC_SYMMETRY);
        offered = int(SendMessageA(list, CB_GETCURSEL, 0, 0));
        const int count = int(SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int k = 0; k < count; ++k) {
            char text[64] = "";
            SendMessageA(list, CB_GETLBTEXT, WPARAM(k), reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        SendMessageA(list, CB_SETCURSEL, 1, 0);
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(items, (std::vector<std::string>{"None", "Left-right", "Top-bottom", "Turned (rot180)", "Four quarters"}));
    LastEditionOptions symmetric;
    symmetric.features.symmetry = MirrorAxis::leftRight;
    const std::vector<uint8_t> written = fileBytes(folder() / "mirrored.biq");
    EXPECT_TRUE(written == buildLastScenario(mirrored, symmetric).bytes);
    EXPECT_FALSE(written == buildLastScenario(mirrored, LastEditionOptions{}).bytes);

    loadBitmap("island.bmp", island);
    const size_t boxesBefore = boxes().size();
    saveNext("island.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_SYMMETRY, CB_SETCURSEL, 1, 0);
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    std::string said;
    for (size_t k = boxesBefore; k < boxes().size(); ++k) said += boxes()[k].caption + ": " + boxes()[k].text + "\n";
    // The options dialog, then the message.
    ASSERT_EQ(boxes().size(), boxesBefore + 2) << said;
    EXPECT_EQ(boxes().back().text.rfind("Nothing was written: the map is not symmetric by lr: tile (", 0), 0u) << said;
    EXPECT_FALSE(fs::exists(folder() / "island.biq"));
}

// A loaded last-edition scenario: its own world offered (Large, no wrap, polar ice) and its
// own features (the file as their source), its own terrain written (marsh stays marsh: the
// view shows it as jungle) with its start location, goody hut and horses; the wrap changed
// in the dialog written too. Tile record i at 1092 + 49 i: resource +6, overlays +33,
// terrain +38, bonuses +43 (docs/formats.md, "TILE records (last edition)").
TEST_F(GenerateAsTest, ALoadedScenarioIsOfferedItsOwnWorldAndFeaturesAndKeepsThem) {
    std::vector<uint8_t> codes;
    for (int i = 0; i < 256; ++i) codes.push_back(i % 16 == 0 ? 0xDD : i % 16 == 1 ? 0xBB : i % 16 < 8 ? 0x92 : 0x22);
    writeBytesTo(folder() / "marsh.biq",
                 lastEditionScenario(32, 16, codes, 3, 4, {{40, {-1, 0, 0x08, 0}}, {60, {-1, 0x20, 0, 0}}, {90, {0, 0, 0, 0}}}));
    start();
    loadThrough(loadBicCommand, "marsh.biq");
    int offeredSize = -1, offeredResources = -1;
    bool offeredWrap = true, offeredIce = false;
    std::string offeredSource;
    saveNext("again.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        offeredSize = int(SendDlgItemMessageA(dialog, IDC_WORLD_SIZE, CB_GETCURSEL, 0, 0));
        offeredWrap = IsDlgButtonChecked(dialog, IDC_WRAP) == BST_CHECKED;
        offeredIce = IsDlgButtonChecked(dialog, IDC_POLAR_ICE) == BST_CHECKED;
        offeredSource = textOf(GetDlgItem(dialog, IDC_FEATURES));
        offeredResources = int(SendDlgItemMessageA(dialog, IDC_RESOURCES, CB_GETCURSEL, 0, 0));
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    EXPECT_EQ(offeredSize, 3);
    EXPECT_FALSE(offeredWrap);
    EXPECT_TRUE(offeredIce);
    EXPECT_TRUE(fs::equivalent(offeredSource, folder() / "marsh.biq")) << offeredSource;
    EXPECT_EQ(offeredResources, 1);  // "Painted"
    std::vector<uint8_t> written = fileBytes(folder() / "again.biq");
    ASSERT_GE(written.size(), 1092u + 49u * 256u);
    EXPECT_EQ(int32At(written, worldSizeAt), 3);
    EXPECT_EQ(int32At(written, flagsAt), 4);
    for (size_t i = 0; i < 256; ++i) {
        const size_t record = 1092 + 49 * i;
        ASSERT_EQ(written[record + 38], codes[i]) << i;
        ASSERT_EQ(int32At(written, record + 6), i == 90 ? 0 : -1) << i;
        ASSERT_EQ(int32At(written, record + 33) & 0x20, i == 60 ? 0x20 : 0) << i;
        ASSERT_EQ(int32At(written, record + 43) & 0x08, i == 40 ? 0x08 : 0) << i;
    }
    const ShownBox* summary = boxCaptioned(boxes(), "Scenario Written");
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summaryLines(summary->editText).find("\nFeatures: 1 resource, 1 start location (score "), std::string::npos)
        << summaryLines(summary->editText);
    EXPECT_NE(summaryLines(summary->editText).find("), 1 goody hut, 0 barbarian camps, rivers on "), std::string::npos)
        << summaryLines(summary->editText);

    saveNext("wrapped.biq");
    driveDialog("Scenario Options", [](HWND dialog) {
        CheckDlgButton(dialog, IDC_WRAP, BST_CHECKED);
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    written = fileBytes(folder() / "wrapped.biq");
    ASSERT_GE(written.size(), flagsAt + 4);
    EXPECT_EQ(int32At(written, flagsAt), 5);
}

// The reference map of the last edition, loaded and written with the options offered: its
// own resources, start locations, huts and river edges, world size and wrap.
TEST_F(GenerateAsTest, TheRealScenarioKeepsItsFeaturesAndWorld) {
    const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / "custom-map-with-units.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    fs::copy_file(sample, folder() / "custom.biq");
    start();
    loadThrough(loadBicCommand, "custom.biq");
    saveNext("custom (Tilewerk).biq");
    command(generateAsCommand);
    const std::vector<uint8_t> original = fileBytes(sample), written = fileBytes(folder() / "custom (Tilewerk).biq");
    const std::optional<LastEditionScenario> before = readScenarioFile(original).scenario;
    const std::optional<LastEditionScenario> after = readScenarioFile(written).scenario;
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->flags, before->flags);
    EXPECT_EQ(after->resources, before->resources);
    EXPECT_EQ(after->startTiles, before->startTiles);
    EXPECT_EQ(after->overlays, before->overlays);
    EXPECT_EQ(after->rivers, before->rivers);
    const ShownBox* summary = boxCaptioned(boxes(), "Scenario Written");
    ASSERT_NE(summary, nullptr);
    // The reference map (docs/formats.md, "Sample files"): 188 resources, 8 starts scoring 82
    // to 144 by README's start score ("Start locations"), 25 huts, rivers on 267 tiles.
    const std::string text = summaryLines(summary->editText);
    EXPECT_NE(text.find("\nFeatures: 188 resources, 8 start locations (score 82 weakest, 144 strongest: 56 %"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("), 25 goody huts, 0 barbarian camps, rivers on 267 tiles\n"), std::string::npos) << text;
}

// Features painted on NAME-features.bmp beside a loaded NAME.bmp are offered; horses painted
// on the ocean refuse the map, with the box that moves them named; ticked, they move.
TEST_F(GenerateAsTest, APaintedFeaturesBitmapBesideTheMapAndItsMisplacedItems) {
    Image layer{100, 100, std::vector<uint32_t>(100 * 100, featuresBackground)};
    layer.pixels[size_t(50) * 100 + 30] = featureItemColour(0);  // horses on grassland
    layer.pixels[size_t(5) * 100 + 10] = featureItemColour(0);   // and on the ocean
    writeBitmapFile(folder() / "island-features.bmp", layer);
    loadIsland();
    std::string offeredSource;
    saveNext("painted.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        offeredSource = textOf(GetDlgItem(dialog, IDC_FEATURES));
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    EXPECT_EQ(offeredSource, (folder() / "island-features.bmp").string());
    EXPECT_FALSE(fs::exists(folder() / "painted.biq"));
    const ShownBox* refusal = boxCaptioned(boxes(), "Tilewerk");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text.rfind("Nothing was written: 1 painted item lies where the game does not allow it: ", 0), 0u)
        << refusal->text;
    EXPECT_NE(refusal->text.find("; tick \"Move misplaced features\" to move each to the nearest tile that allows it."),
              std::string::npos)
        << refusal->text;

    saveNext("painted.biq");
    driveDialog("Scenario Options", [](HWND dialog) {
        CheckDlgButton(dialog, IDC_MOVE_MISPLACED, BST_CHECKED);
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / "painted.biq");
    ASSERT_GE(written.size(), 1092u + 49u * 5000u);
    int horses = 0;
    for (size_t i = 0; i < 5000; ++i) horses += int32At(written, 1092 + 49 * i + 6) == 0;
    EXPECT_EQ(horses, 2);
    EXPECT_EQ(int32At(written, 1092 + 49 * (50 * 50 + 15) + 6), 0);  // tile of pixel (30, 50)
    const ShownBox* summary = boxCaptioned(boxes(), "Scenario Written");
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summaryLines(summary->editText).find("\nMoved Horses from pixel (10, 5) (ocean) to pixel ("), std::string::npos)
        << summaryLines(summary->editText);
}

// A summary longer than its box scrolls: its first line shows when it opens, and its last
// warning once scrolled to the end. Four warnings: two painted starts, fewer than the world
// size's 8 and closer than its distance 12; horses on the ocean moved; a pixel of no
// terrain's colour.
TEST_F(GenerateAsTest, EveryLineOfALongSummaryCanBeScrolledIntoView) {
    Image layer{100, 100, std::vector<uint32_t>(100 * 100, featuresBackground)};
    layer.pixels[size_t(50) * 100 + 31] = startAndRiverColour({true, 0});
    layer.pixels[size_t(50) * 100 + 35] = startAndRiverColour({true, 0});
    layer.pixels[size_t(5) * 100 + 10] = featureItemColour(0);
    writeBitmapFile(folder() / "island-features.bmp", layer);
    Image map = islandMap();
    map.pixels[size_t(30) * 100 + 30] = 0x123456;
    start();
    loadBitmap("island.bmp", map);
    saveNext("long.biq");
    driveDialog("Scenario Options", [](HWND dialog) {
        CheckDlgButton(dialog, IDC_MOVE_MISPLACED, BST_CHECKED);
        pressKey(dialog, VK_RETURN);
    });
    std::string atOpening, atEnd;
    int focus = 0;
    driveDialog("Scenario Written", [&](HWND summary) {
        focus = focusedControl(summary);
        const HWND text = GetDlgItem(summary, IDC_SUMMARY_TEXT);
        atOpening = visibleText(text);
        SendMessageA(text, WM_VSCROLL, SB_BOTTOM, 0);
        atEnd = visibleText(text);
        pressKey(summary, VK_RETURN);
    });
    command(generateAsCommand);
    const ShownBox* summary = boxCaptioned(boxes(), "Scenario Written");
    ASSERT_NE(summary, nullptr);
    const std::string text = summaryLines(summary->editText);
    for (const char* warning :
         {"\nisland-features.bmp: 2 start locations, fewer than the 8 civilisations of world size 2 Standard\n",
          "\nisland-features.bmp: 2 start locations lie closer to another than the world size's distance 12; the "
          "closest, at pixels (30, 50) and (34, 50), are ",
          "\nMoved Horses from pixel (10, 5) (ocean) to pixel (",
          "\nisland.bmp: 1 of 5000 sampled pixels matches no terrain colour and is written as ocean\n"}) {
        EXPECT_NE(text.find(warning), std::string::npos) << warning << text;
    }
    EXPECT_EQ(focus, IDOK);  // Enter closes it
    EXPECT_EQ(atOpening.rfind("Wrote long.biq, a scenario of the last edition.", 0), 0u) << atOpening;
    EXPECT_EQ(atOpening.find("written as ocean"), std::string::npos) << atOpening;  // it is longer than its box
    const std::string lastWarning = "island.bmp: 1 of 5000 sampled pixels matches no terrain colour and is written as ocean";
    ASSERT_GE(atEnd.size(), lastWarning.size()) << atEnd;
    EXPECT_EQ(atEnd.substr(atEnd.size() - lastWarning.size()), lastWarning) << atEnd;
}

// A features source that cannot be taken is said over the dialog, which stays.
TEST_F(GenerateAsTest, AFeaturesSourceThatCannotBeTakenKeepsTheDialogOpen) {
    loadIsland();
    writeBitmapFile(folder() / "small-features.bmp", Image{60, 60, std::vector<uint32_t>(3600, featuresBackground)});
    saveNext("never.biq");
    int focus = 0;
    driveDialog("Scenario Options", [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FEATURES, (folder() / "small-features.bmp").string().c_str());
        pressKey(dialog, VK_RETURN);
        focus = focusedControl(dialog);
        pressKey(dialog, VK_ESCAPE);
    });
    command(generateAsCommand);
    EXPECT_EQ(focus, IDC_FEATURES);
    const ShownBox* refusal = boxCaptioned(boxes(), "Tilewerk");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text, "small-features.bmp is 60 x 60 and the map 100 x 100: a features bitmap has the size of "
                             "its map.");
    EXPECT_FALSE(fs::exists(folder() / "never.biq"));
}

// A seed that is no number is said over the dialog, which stays open with what was typed;
// a good one then writes.
TEST_F(GenerateAsTest, ASeedThatCannotBeReadKeepsTheDialogOpen) {
    loadIsland();
    saveNext("seeded.biq");
    bool stayedOpen = false;
    driveDialog("Scenario Options", [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_SEED, "twelve");
        pressKey(dialog, VK_RETURN);
        stayedOpen = IsWindowVisible(dialog) != FALSE;
        EXPECT_FALSE(fs::exists(folder() / "seeded.biq"));
        EXPECT_EQ(focusedControl(dialog), IDC_SEED);
        SetDlgItemTextA(dialog, IDC_SEED, "77");
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    EXPECT_TRUE(stayedOpen);
    const ShownBox* refusal = boxCaptioned(boxes(), "Tilewerk");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text,
              "The seed must be a whole number from 0 to 4294967295, or empty to take the seed from the map.");
    const std::vector<uint8_t> written = fileBytes(folder() / "seeded.biq");
    ASSERT_GE(written.size(), flagsAt + 4);
    EXPECT_EQ(int32At(written, seedAt), 77);
}

TEST_F(GenerateAsTest, CancellingTheOptionsWritesNothing) {
    loadIsland();
    saveNext("never.biq");
    driveDialog("Scenario Options", [](HWND dialog) { pressKey(dialog, VK_ESCAPE); });
    command(generateAsCommand);
    EXPECT_FALSE(fs::exists(folder() / "never.biq"));
    ASSERT_EQ(boxes().size(), 1u);  // the options, and no summary
    EXPECT_EQ(boxes()[0].caption, "Scenario Options");
}

// A path under a regular file cannot be created, whoever runs the tests: said with the
// system's reason, for either edition, and nothing is left.
TEST_F(GenerateAsTest, AnOutputThatCannotBeWrittenIsSaid) {
    loadIsland();
    std::ofstream(folder() / "plain.txt") << "a file, not a folder";
    for (const auto& [name, type] : {std::pair{"plain.txt\\map.biq", lastEditionType}, {"plain.txt\\map.bic", firstEditionType}}) {
        SCOPED_TRACE(name);
        recorders().boxes.clear();
        saveNext(name, type);
        command(generateAsCommand);
        const ShownBox* failure = boxCaptioned(boxes(), "Tilewerk");
        ASSERT_NE(failure, nullptr);
        const std::string path = (folder() / name).string();
        EXPECT_EQ(failure->text.rfind("Could not write " + path + ": ", 0), 0u) << failure->text;
        const std::string end = ". Any earlier file of that name is unchanged.";
        ASSERT_GT(failure->text.size(), ("Could not write " + path + ": ").size() + end.size());  // a reason between
        EXPECT_EQ(failure->text.substr(failure->text.size() - end.size()), end);
        EXPECT_EQ(boxCaptioned(boxes(), "Scenario Written"), nullptr);
    }
    EXPECT_EQ(filesIn(folder()), (std::vector<fs::path>{"Tilewerk Palette.bmp", "island.bmp", "plain.txt"}));
}

// The dialog asks about the name typed; where an extension is added, the window asks about
// the file written, and "No" keeps it.
TEST_F(GenerateAsTest, AFileNamedByTheAddedExtensionIsReplacedOnlyWhenTheUserSaysSo) {
    loadIsland();
    std::ofstream(folder() / "map.txt.biq") << "a scenario of one's own";
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        recorders().boxes.clear();
        driveDialog("Tilewerk", [answer](HWND box) { PostMessageA(box, WM_COMMAND, WPARAM(answer), 0); });
        saveNext("map.txt");
        command(generateAsCommand);
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes()[0].text, "map.txt.biq already exists. Replace it?");
        const std::vector<uint8_t> now = fileBytes(folder() / "map.txt.biq");
        EXPECT_EQ(std::string(now.begin(), now.end()) == "a scenario of one's own", answer == IDNO);
        EXPECT_EQ(boxCaptioned(boxes(), "Scenario Written") != nullptr, answer == IDYES);
    }
    EXPECT_FALSE(fs::exists(folder() / "map.txt"));
}

// The first edition takes a six-size square, at the map's own size; a name without an
// extension takes the chosen type's.
TEST_F(GenerateAsTest, AFirstEditionScenarioOfTheMapsOwnSize) {
    loadIsland();
    saveNext("classic", firstEditionType);
    command(generateAsCommand);
    const std::vector<uint8_t> written = fileBytes(folder() / "classic.bic");
    EXPECT_TRUE(written == encodeScenario(2, terrainSurface)) << written.size() << " bytes";
    ASSERT_EQ(boxes().size(), 1u);  // no options for the first edition
    EXPECT_EQ(boxes()[0].text, "Wrote classic.bic, a Civ3 Scenario (*.bic) of map size Standard, 100 x 100.");
    EXPECT_TRUE(boxes()[0].informationIcon);
}

// A 60 x 40 game file: not a first-edition size. A 60 x 10 one: not a last-edition size
// either. Each is said, and no options dialog comes up.
TEST_F(GenerateAsTest, ASizeTheChosenEditionRefusesIsSaid) {
    writeBytesTo(folder() / "wide.biq", grasslandScenario(60, 40));
    writeBytesTo(folder() / "flat.biq", grasslandScenario(60, 10));
    start();
    loadThrough(loadBicCommand, "wide.biq");
    saveNext("wide.bic", firstEditionType);
    command(generateAsCommand);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "A Civ3 Scenario (*.bic) holds a square map of 60, 80, 100, 140, 180 or 256 pixels a side; "
                               "this map is 60 x 40. Save it as a Civ3 Conquests Scenario (*.biq), which takes other sizes.");
    EXPECT_FALSE(fs::exists(folder() / "wide.bic"));

    loadThrough(loadBicCommand, "flat.biq");
    saveNext("flat (Tilewerk).biq");
    command(generateAsCommand);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text.rfind("This map cannot be written as a Civ3 Conquests Scenario (*.biq): ", 0), 0u)
        << boxes()[1].text;
    EXPECT_NE(boxes()[1].text.find("60"), std::string::npos);
    EXPECT_NE(boxes()[1].text.find("10"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder() / "flat (Tilewerk).biq"));
}

// The loaded file itself, under another spelling of its path, and the palette image: refused.
TEST_F(GenerateAsTest, TheLoadedFileAndThePaletteAreNeverWrittenOver) {
    writeBytesTo(folder() / "world.biq", grasslandScenario(60, 40));
    start();
    loadThrough(loadBicCommand, "world.biq");
    const std::vector<uint8_t> before = fileBytes(folder() / "world.biq");
    fs::create_directory(folder() / "sub");
    saveNext("sub\\..\\WORLD.biq");
    command(generateAsCommand);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Tilewerk does not write over WORLD.biq: it is the file whose map is on show, which "
                               "Tilewerk reads. Choose another name.");
    EXPECT_EQ(fileBytes(folder() / "world.biq"), before);

    // A second name of the palette image's file, which a scenario's name could be.
    const std::vector<uint8_t> palette = fileBytes(folder() / "Tilewerk Palette.bmp");
    fs::create_hard_link(folder() / "Tilewerk Palette.bmp", folder() / "palette.biq");
    saveNext("palette.biq");
    command(generateAsCommand);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "Tilewerk does not write over palette.biq: it is the palette image, which Tilewerk "
                               "reads. Choose another name.");
    EXPECT_EQ(fileBytes(folder() / "Tilewerk Palette.bmp"), palette);
}

}  // namespace
