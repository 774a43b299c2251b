// The Windows manual (docs/windows-manual.txt, the package's README.txt) stays a plain-text
// manual for a Windows user and stays true to the program: no Markdown, no build target,
// test or Linux path; every menu item of the resource script and every console command
// described; the legends' colours those of the palettes.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "biq/features_palette.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_slots.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& manual() {
    static const std::string text = fileText(std::string(TILEWERK_DATA_DIR) + "/../docs/windows-manual.txt");
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(WindowsManual, IsPlainTextOfNotepadWidth) {
    ASSERT_GT(manual().size(), 1000u);
    int number = 0;
    for (const std::string& line : linesOf(manual())) {
        ++number;
        EXPECT_LE(line.size(), 78u) << "line " << number;
        for (const unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "line " << number << ": byte " << int(c);
    }
    // Markdown: code spans and fences, tables, emphasis, headings, links.
    for (const char* markup : {"`", "|---", "| ", "**", "](", "\n#"}) {
        EXPECT_EQ(manual().find(markup), std::string::npos) << markup;
    }
}

TEST(WindowsManual, NamesNoBuildTargetTestOrLinuxPath) {
    for (const char* word : {"make ", "cmake", "ctest", "build/", "tests/", "gui test", "window test", "/usr", "/home",
                             "/tmp", "./", ".sh", "xvfb", "Linux", "native"}) {
        EXPECT_EQ(manual().find(word), std::string::npos) << word;
    }
}

// The menu's items as the resource script spells them, the mnemonic's "&" left out.
TEST(WindowsManual, DescribesEveryMenuItem) {
    const std::string script = fileText(std::string(TILEWERK_DATA_DIR) + "/../res/tilewerk.rc");
    const std::regex item(R"((?:MENUITEM|POPUP) \"([^\"]+)\")");
    int items = 0;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), item); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1];
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        ++items;
        EXPECT_NE(manual().find(text), std::string::npos) << text;
    }
    EXPECT_GE(items, 17);
}

TEST(WindowsManual, GivesEachConsoleCommandWithACommandPromptExample) {
    for (const char* command : {"convert", "check", "export", "info", "render", "palette"}) {
        EXPECT_NE(manual().find("\n" + std::string(command) + " "), std::string::npos) << command;
        EXPECT_NE(manual().find("    tilewerk-cli " + std::string(command) + " "), std::string::npos) << command;
    }
}

// "  slot  name  red, green, blue": the palette's built-in colours, the ones the image holds.
TEST(WindowsManual, TheTerrainLegendHasThePalettesColours) {
    const auto legendHas = [](const std::string& name, ColourRef c, const std::string& slot) {
        char rgb[32];
        std::snprintf(rgb, sizeof rgb, "%3d, %3d, %3d", redOf(c), greenOf(c), blueOf(c));
        std::string start = slot.empty() ? std::string(6, ' ') : std::string(6 - slot.size(), ' ') + slot;
        start += "  " + name;
        start += std::string(start.size() < 23 ? 23 - start.size() : 1, ' ');
        return manual().find("\n" + start + rgb) != std::string::npos;
    };
    for (size_t slot = 0; slot < terrainSlots.size(); ++slot) {
        EXPECT_TRUE(legendHas(terrainSlots[slot].name, terrainSlots[slot].builtIn, std::to_string(slot))) << terrainSlots[slot].name;
    }
    for (const LaterTerrainSlotInfo& later : laterTerrainSlots) {
        EXPECT_TRUE(legendHas(later.name, later.builtIn, "")) << later.name;
    }
}

// "  Horses          strategic  150,  75,  50      ...": every item of the features palette.
TEST(WindowsManual, TheFeaturesLegendHasTheFeaturesPalettesColours) {
    const std::vector<std::string> lines = linesOf(manual());
    for (int32_t item = 0; item < featureItemCount; ++item) {
        const ColourRef c = featureItemColour(item);
        char rgb[32];
        std::snprintf(rgb, sizeof rgb, "%3d, %3d, %3d", redOf(c), greenOf(c), blueOf(c));
        const std::string start = std::string("  ") + featureItemName(item) + " ";
        bool found = false;
        for (const std::string& line : lines) found |= line.rfind(start, 0) == 0 && line.find(rgb) != std::string::npos;
        EXPECT_TRUE(found) << featureItemName(item) << " " << rgb;
    }
}

}  // namespace
