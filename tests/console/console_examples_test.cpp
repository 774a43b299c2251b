// tilewerk-cli.exe as the manuals (docs/windows-manual.txt, the package's README.txt, and
// README.md) tell a Windows user to run it: every Command Prompt example and the batch file,
// run by cmd.exe as written, and the program started from a folder of maps with its palette
// image beside it in its own folder.
#include <windows.h>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "gamefiles/game_file_builder.h"
#include "image/bmp_encoder.h"
#include "map/palette_image.h"
#include "test_support.h"

namespace {

using testing_support::readBytes;
using testing_support::ScratchFolder;
using testing_support::writeBytes;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string wholePath(const std::string& path) {
    char whole[MAX_PATH] = "";
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof whole, whole, nullptr);
    return length > 0 && length < sizeof whole ? std::string(whole, length) : path;
}

struct Outcome {
    DWORD exitCode = DWORD(-1);
    std::string out, err;
};

// Runs a command line in folder, with pathFolder first in PATH, its output in two files of
// the scratch folder.
Outcome runIn(const std::string& folder, const std::string& commandLine, const ScratchFolder& scratch,
              const std::string& pathFolder = "") {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const std::string outName = scratch.file("stdout.txt"), errName = scratch.file("stderr.txt");
    HANDLE out = CreateFileA(outName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    HANDLE err = CreateFileA(errName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    Outcome outcome;
    char oldPath[32767] = "";
    const DWORD oldLength = GetEnvironmentVariableA("PATH", oldPath, sizeof oldPath);
    if (!pathFolder.empty()) SetEnvironmentVariableA("PATH", (pathFolder + ";" + oldPath).c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    std::string line = commandLine;
    const bool started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                                        &startup, &process);
    SetEnvironmentVariableA("PATH", oldLength > 0 ? oldPath : nullptr);
    if (started) {
        WaitForSingleObject(process.hProcess, 120000);
        GetExitCodeProcess(process.hProcess, &outcome.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    EXPECT_TRUE(started) << commandLine;
    outcome.out = fileText(outName);
    outcome.err = fileText(errName);
    return outcome;
}

// The console program put into folder as the package has it: a copy (or a hard link) of the
// built one, with the palette image given beside it unless there is none.
std::string placeConsoleProgram(const std::string& folder, const std::vector<uint8_t>& palette) {
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string built = wholePath(TILEWERK_CONSOLE_EXE_PATH);
    const std::string placed = folder + "\\tilewerk-cli.exe";
    if (!CreateHardLinkA(placed.c_str(), built.c_str(), nullptr)) CopyFileA(built.c_str(), placed.c_str(), FALSE);
    if (!palette.empty()) writeBytes(folder + "\\Tilewerk Palette.bmp", palette);
    return placed;
}

std::vector<uint8_t> shippedPalette() {
    return readBytes(std::string(TILEWERK_DATA_DIR) + "/Tilewerk Palette.bmp");
}

// The root of a drive other than the one folder is on: a Command Prompt that starts there must
// change the drive as well as the folder. Wine has C: and Z: at least.
std::string otherDriveRoot(const std::string& folder) {
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        const std::string root = std::string(1, letter) + ":\\";
        if ((drives & (1u << (letter - 'A'))) && toupper(folder[0]) != letter && GetDriveTypeA(root.c_str()) == DRIVE_FIXED)
            return root;
    }
    return {};
}

// The batch file of the manual's console section: the indented lines from "@echo off" to
// the end of the block, their indent taken away.
std::string manualBatchFile() {
    const std::string manual = fileText(std::string(TILEWERK_DATA_DIR) + "/../docs/windows-manual.txt");
    std::istringstream lines(manual);
    std::string batch;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "    @echo off") inside = true;
        if (!inside) continue;
        if (!line.empty() && line.rfind("    ", 0) != 0) break;
        batch += (line.empty() ? line : line.substr(4)) + "\r\n";
    }
    while (batch.size() > 4 && batch.compare(batch.size() - 4, 4, "\r\n\r\n") == 0) batch.resize(batch.size() - 2);
    return batch;
}

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The manual's batch file with its folder, C:\Maps, made the test's own: started from
// another drive, it converts each map with its layer, and neither the layer nor a palette
// image as a map.
TEST(ConsoleExamples, TheManualsBatchFileConvertsEachMapWithItsLayerAndNothingElse) {
    ScratchFolder scratch;
    const std::string root = wholePath(scratch.path().string());
    const std::string program = placeConsoleProgram(root + "\\Tilewerk", shippedPalette());
    const std::string maps = root + "\\Maps";
    CreateDirectoryA(maps.c_str(), nullptr);
    const std::string samples = std::string(TILEWERK_DATA_DIR) + "/samples/";
    writeBytes(maps + "\\island.bmp", readBytes(samples + "island-100.bmp"));
    // A white layer: every kind taken as painted, none painted, so no resources at all.
    writeBytes(maps + "\\island-features.bmp", encodeBmp24(Image{100, 100, std::vector<uint32_t>(10000, 0xFFFFFF)}));
    writeBytes(maps + "\\my atoll.bmp", readBytes(samples + "archipelago-60.bmp"));
    writeBytes(maps + "\\Tilewerk Palette.bmp", shippedPalette());  // copied there, as users did

    std::string batch = manualBatchFile();
    ASSERT_NE(batch.find("for %%f in (*.bmp)"), std::string::npos) << batch;
    const size_t folder = batch.find("C:\\Maps");
    ASSERT_NE(folder, std::string::npos) << batch;
    batch.replace(folder, 7, maps);
    const std::string script = root + "\\convert-all.cmd";
    writeBytes(script, std::vector<uint8_t>(batch.begin(), batch.end()));

    const std::string start = otherDriveRoot(maps);
    ASSERT_FALSE(start.empty()) << "no second drive to start the Command Prompt on";
    const Outcome batchRun = runIn(start, "cmd.exe /c \"" + script + "\"", scratch, root + "\\Tilewerk");
    EXPECT_EQ(batchRun.exitCode, 0u) << batchRun.out << batchRun.err;
    EXPECT_EQ(batchRun.out.find("was not converted"), std::string::npos) << batchRun.out;

    EXPECT_FALSE(exists(maps + "\\island-features.biq"));
    EXPECT_FALSE(exists(maps + "\\Tilewerk Palette.biq"));
    // The same scenarios as the program writes when told each map's layer by hand.
    const std::string quotedProgram = "\"" + program + "\"";
    const Outcome withLayer =
        runIn(maps, quotedProgram + " convert island.bmp -o by-hand.biq --features island-features.bmp", scratch);
    const Outcome plain = runIn(maps, quotedProgram + " convert island.bmp -o no-layer.biq", scratch);
    const Outcome atoll = runIn(maps, quotedProgram + " convert \"my atoll.bmp\" -o atoll-by-hand.biq", scratch);
    ASSERT_EQ(withLayer.exitCode, 0u) << withLayer.err;
    ASSERT_EQ(plain.exitCode, 0u) << plain.err;
    ASSERT_EQ(atoll.exitCode, 0u) << atoll.err;
    const std::vector<uint8_t> island = readBytes(maps + "\\island.biq");
    ASSERT_FALSE(island.empty());
    EXPECT_TRUE(island == readBytes(maps + "\\by-hand.biq")) << "island.biq is not the scenario with the layer";
    EXPECT_TRUE(island != readBytes(maps + "\\no-layer.biq")) << "island.biq is the scenario without the layer";
    EXPECT_TRUE(readBytes(maps + "\\my atoll.biq") == readBytes(maps + "\\atoll-by-hand.biq"));
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool isTyped(const std::string& line) {
    return line.rfind("cd ", 0) == 0 || line.find("tilewerk-cli ") != std::string::npos;
}

// What the manual gives to type at the Command Prompt: the indented command lines of its
// console section, up to the batch file.
std::vector<std::string> manualExamples() {
    const std::string manual = fileText(std::string(TILEWERK_DATA_DIR) + "/../docs/windows-manual.txt");
    const size_t from = manual.find("THE CONSOLE PROGRAM");
    const size_t to = manual.find("    @echo off", from);
    std::vector<std::string> typed;
    if (from == std::string::npos || to == std::string::npos) return typed;
    for (const std::string& line : linesOf(manual.substr(from, to - from)))
        if (line.rfind("    ", 0) == 0 && isTyped(line.substr(4))) typed.push_back(line.substr(4));
    return typed;
}

// README.md's code block under "The console program".
std::vector<std::string> readmeExamples() {
    const std::string readme = fileText(std::string(TILEWERK_DATA_DIR) + "/../README.md");
    const size_t section = readme.find("### The console program");
    const size_t from = readme.find("```\n", section);
    const size_t to = readme.find("```\n", from + 4);
    std::vector<std::string> typed;
    if (section == std::string::npos || from == std::string::npos || to == std::string::npos) return typed;
    for (const std::string& line : linesOf(readme.substr(from + 4, to - from - 4)))
        if (isTyped(line)) typed.push_back(line);
    return typed;
}

std::string replacedEverywhere(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A 60 x 60 saved game of one leader, player 1, with a unit: what render --player 1 --units
// and info take.
std::vector<uint8_t> smallSave() {
    using namespace game_files;
    GameFileBuilder b;
    b.section("GAME", 4, Bytes(4, 0)).section("LEAD", 8, leadData(3, 1));
    b.section("WRLD", 164, worldData(60)).section("TILE", 28, tileData(0x11)).section("TILE", 28, tileData(0x22));
    b.section("UNIT", 36, unitData(36, 0, 0, 3, 12));
    return b.bytes();
}

// Every example, typed as written into one Command Prompt (a batch file of them, each
// followed by a test of its exit code) that starts on another drive, with the drive C: of
// the examples made the test's folder: the package unpacked into C:\Tilewerk, and the
// files the examples name in C:\Maps and beside it.
TEST(ConsoleExamples, EveryCommandPromptExampleRunsAsWritten) {
    const struct {
        const char* document;
        std::vector<std::string> examples;
        size_t atLeast;
    } documents[] = {{"README.txt", manualExamples(), 12}, {"README.md", readmeExamples(), 2}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.document);
        ASSERT_GE(d.examples.size(), d.atLeast);
        ScratchFolder scratch;
        const std::string root = wholePath(scratch.path().string());
        const std::string program = "\"" + placeConsoleProgram(root + "\\Tilewerk", shippedPalette()) + "\"";
        const std::string maps = root + "\\Maps";
        CreateDirectoryA(maps.c_str(), nullptr);
        CreateDirectoryA((root + "\\Games").c_str(), nullptr);
        CreateDirectoryA((root + "\\Games\\Saves").c_str(), nullptr);
        const std::string samples = std::string(TILEWERK_DATA_DIR) + "/samples/";
        for (const char* name : {"island.bmp", "repainted.bmp"}) writeBytes(maps + "\\" + name, readBytes(samples + "island-100.bmp"));
        for (const char* name : {"world.bmp", "isle.bmp"}) writeBytes(maps + "\\" + name, readBytes(samples + "archipelago-60.bmp"));
        writeBytes(maps + "\\isle-features.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, 0xFFFFFF)}));
        for (const std::string& save : {maps + "\\Auto.sav", root + "\\Games\\Saves\\Auto.sav"}) writeBytes(save, smallSave());
        const Outcome old = runIn(maps, program + " convert island.bmp -o \"Old World.biq\"", scratch);
        ASSERT_EQ(old.exitCode, 0u) << old.err;
        CopyFileA((maps + "\\Old World.biq").c_str(), (root + "\\Old World.biq").c_str(), FALSE);

        std::string batch = "@echo off\r\n";
        for (size_t i = 0; i < d.examples.size(); ++i) {
            batch += replacedEverywhere(d.examples[i], "C:\\", root + "\\") + "\r\n";
            batch += "if errorlevel 1 echo example " + std::to_string(i) + " failed\r\n";
        }
        const std::string script = root + "\\examples.cmd";
        writeBytes(script, std::vector<uint8_t>(batch.begin(), batch.end()));
        const std::string start = otherDriveRoot(maps);
        ASSERT_FALSE(start.empty()) << "no second drive to start the Command Prompt on";
        const Outcome run = runIn(start, "cmd.exe /c \"" + script + "\"", scratch, root + "\\Tilewerk");
        EXPECT_EQ(run.exitCode, 0u) << run.out << run.err;
        for (size_t i = 0; i < d.examples.size(); ++i)
            EXPECT_EQ(run.out.find("example " + std::to_string(i) + " failed"), std::string::npos)
                << d.examples[i] << "\n" << run.out << run.err;
        // Each file an example writes with -o, in C:\Maps unless it names its folder.
        for (const std::string& example : d.examples) {
            const size_t option = example.find(" -o ");
            if (option == std::string::npos) continue;
            std::string output = example.substr(option + 4);
            output = output[0] == '"' ? output.substr(1, output.find('"', 1) - 1) : output.substr(0, output.find(' '));
            output = output.rfind("C:\\", 0) == 0 ? root + output.substr(2) : maps + "\\" + output;
            EXPECT_TRUE(exists(output)) << example;
        }
    }
}

// The slot table's desert and plains: point (22, y), built-in colour, terrain code.
constexpr int32_t desertY = 34, plainsY = 61;
constexpr uint32_t desertColour = 0x41DFE7, plainsColour = 0x4AA6CE;
constexpr uint8_t desertCode = 0x00, plainsCode = 0x11;

// The shipped palette with desert's and plains' sample points swapped: a desert pixel then
// becomes plains, which tells this image from the built-in colours.
std::vector<uint8_t> paletteTurningDesertIntoPlains() {
    Image image = makePaletteImage();
    image.pixels[size_t(desertY) * size_t(image.width) + 22] = plainsColour;
    image.pixels[size_t(plainsY) * size_t(image.width) + 22] = desertColour;
    return encodeBmp24(image);
}

// Run by its full name from a folder of maps, the program reads the palette beside itself;
// with none there either, it says where it looked.
TEST(ConsoleExamples, RunFromAFolderOfMapsTheProgramReadsThePaletteBesideItself) {
    ScratchFolder scratch;
    const std::string root = wholePath(scratch.path().string());
    const std::string bin = root + "\\Tilewerk", maps = root + "\\Maps";
    const std::string program = placeConsoleProgram(bin, paletteTurningDesertIntoPlains());
    CreateDirectoryA(maps.c_str(), nullptr);
    writeBytes(maps + "\\map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, desertColour)}));
    const auto firstTerrainCode = [&](const Outcome& run) {
        EXPECT_EQ(run.exitCode, 0u) << run.err;
        const std::vector<uint8_t> b = readBytes(maps + "\\out.bic");
        return b.size() > 1076 + 15 ? int(b[1076 + 15]) : -1;
    };
    const std::string convert = "\"" + program + "\" convert map.bmp -o out.bic";
    const Outcome beside = runIn(maps, convert, scratch);
    EXPECT_EQ(firstTerrainCode(beside), plainsCode);
    EXPECT_EQ(beside.err, "");

    DeleteFileA((bin + "\\Tilewerk Palette.bmp").c_str());
    DeleteFileA((maps + "\\out.bic").c_str());
    const Outcome none = runIn(maps, convert, scratch);
    EXPECT_EQ(firstTerrainCode(none), desertCode);
    EXPECT_EQ(none.err, "tilewerk: warning: no palette image \"Tilewerk Palette.bmp\" in the current folder or beside "
                        "the program (looked in " + maps + ", " + bin +
                            "); using the built-in colours, which are those of the palette image as shipped\r\n");
}

}  // namespace
