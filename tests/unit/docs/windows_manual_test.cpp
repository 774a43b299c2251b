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
#include "features/features_palette.h"
#include "map/last_terrain_slots.h"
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
    for (const char* command : {"convert", "check", "export", "info", "render", "palette", "mirror"}) {
        EXPECT_NE(manual().find("\n" + std::string(command) + " "), std::string::npos) << command;
        EXPECT_NE(manual().find("    tilewerk-cli " + std::string(command) + " "), std::string::npos) << command;
    }
}

// A command line's words, a double-quoted one as one word without its quotes.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string stemOf(const std::string& file) {
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// The command lines that a user types (a README.md code block's lines, the manual's
// indented ones): a cd changes the drive too, and a features layer is named as the window
// looks for it, NAME-features.bmp beside the map NAME.bmp (for export, the bitmap it
// writes). Counts what it checked.
struct ExampleCounts {
    int cds = 0, layers = 0;
};
ExampleCounts checkTypedLines(const std::vector<std::string>& lines) {
    ExampleCounts counts;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        if (words[0] == "cd") {
            ++counts.cds;
            EXPECT_TRUE(words.size() > 1 && words[1] == "/d") << line;
        }
        const auto command = std::find_if(words.begin(), words.end(), [](const std::string& w) {
            return w == "tilewerk" || w == "tilewerk-cli" ||
                   (w.size() > 13 && w.substr(w.size() - 13) == "\\tilewerk-cli");
        });
        if (command == words.end() || words.end() - command < 3) continue;
        const std::string verb = command[1];
        for (auto w = command; w + 1 != words.end(); ++w) {
            if (*w != "--features" || w[1].rfind("--", 0) == 0 || w[1].rfind("[", 0) == 0) continue;
            ++counts.layers;
            std::string map = command[2];
            if (verb == "export") {
                const auto output = std::find(command, words.end(), "-o");
                map = output + 1 < words.end() ? output[1] : "";
            }
            EXPECT_EQ(w[1], stemOf(map) + "-features.bmp") << line;
        }
    }
    return counts;
}

// The manual's examples: the indented lines of "THE CONSOLE PROGRAM".
TEST(WindowsManual, ConsoleExamplesChangeDriveAndNameLayersAsTheWindowDoes) {
    const size_t from = manual().find("THE CONSOLE PROGRAM\n");
    const size_t to = manual().find("\nUNDER WINE\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::vector<std::string> typed;
    for (const std::string& line : linesOf(manual().substr(from, to - from)))
        if (line.rfind("    ", 0) == 0) typed.push_back(line.substr(4));
    const ExampleCounts counts = checkTypedLines(typed);
    EXPECT_GE(counts.cds, 2);
    EXPECT_GE(counts.layers, 2);
}

TEST(WindowsManual, TheReadmesExamplesFollowTheSameRules) {
    const std::string readme = fileText(std::string(TILEWERK_DATA_DIR) + "/../README.md");
    std::vector<std::string> typed;
    bool inBlock = false;
    for (const std::string& line : linesOf(readme)) {
        if (line.rfind("```", 0) == 0) inBlock = !inBlock;
        else if (inBlock) typed.push_back(line);
    }
    const ExampleCounts counts = checkTypedLines(typed);
    EXPECT_GE(counts.cds, 1);
    EXPECT_GE(counts.layers, 3);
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
    for (const LastTerrainSlotInfo& slot : lastTerrainSlots) {
        EXPECT_TRUE(legendHas(slot.name, slot.builtIn, "")) << slot.name;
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
