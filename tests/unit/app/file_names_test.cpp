// The names of the window's new File items: the loader a file is opened with, the name the
// save dialog offers, the features bitmap beside a map, and the writer an output chooses.
#include <gtest/gtest.h>
#include "app/file_names.h"

namespace {

TEST(FileNames, FolderNameAndStemOfWindowsAndPortablePaths) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* stem;
    } cases[] = {
        {"C:\\maps\\island.bmp", "C:\\maps\\", "island.bmp", "island"},
        {"Z:/tmp/a b/map.v2.biq", "Z:/tmp/a b/", "map.v2.biq", "map.v2"},
        {"C:island.bmp", "C:", "island.bmp", "island"},
        {"island", "", "island", "island"},
        {"\\\\server\\share\\x.sav", "\\\\server\\share\\", "x.sav", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(folderOf(c.path), c.folder);
        EXPECT_EQ(nameOf(c.path), c.name);
        EXPECT_EQ(stemOf(c.path), c.stem);
    }
}

TEST(FileNames, TheOfferedOutputIsTheLoadedNameWithTilewerkAdded) {
    EXPECT_EQ(offeredOutputName("C:\\maps\\island.bmp", ".biq"), "island (Tilewerk).biq");
    // A scenario written as its own edition again gets a name of its own, never its own.
    EXPECT_EQ(offeredOutputName("Z:\\s\\world.biq", ".biq"), "world (Tilewerk).biq");
    EXPECT_EQ(offeredOutputName("world.sav", ".bmp"), "world (Tilewerk).bmp");
}

TEST(FileNames, TheFeaturesBitmapIsLookedForBesideABitmapOnly) {
    EXPECT_EQ(featuresBitmapBeside("C:\\maps\\island.bmp"), "C:\\maps\\island-features.bmp");
    EXPECT_EQ(featuresBitmapBeside("island.BMP"), "island-features.bmp");
    // A PNG map's layer is a PNG beside it, as a bitmap's is a bitmap.
    EXPECT_EQ(featuresBitmapBeside("C:\\maps\\island.png"), "C:\\maps\\island-features.png");
    EXPECT_EQ(featuresBitmapBeside("island.PNG"), "island-features.png");
    EXPECT_EQ(featuresBitmapBeside("C:\\maps\\world.biq"), "");
}

TEST(FileNames, TheOutputsExtensionChoosesTheWriterElseTheChosenTypeDoesAndIsAdded) {
    const struct {
        const char* chosen;
        ScenarioEdition type;
        const char* path;
        ScenarioEdition edition;
    } cases[] = {
        {"C:\\out\\map.biq", ScenarioEdition::last, "C:\\out\\map.biq", ScenarioEdition::last},
        {"C:\\out\\map.BIQ", ScenarioEdition::first, "C:\\out\\map.BIQ", ScenarioEdition::last},
        {"C:\\out\\map.bic", ScenarioEdition::last, "C:\\out\\map.bic", ScenarioEdition::first},
        {"C:\\out\\map", ScenarioEdition::last, "C:\\out\\map.biq", ScenarioEdition::last},
        {"C:\\out\\map", ScenarioEdition::first, "C:\\out\\map.bic", ScenarioEdition::first},
        {"C:\\out\\map.txt", ScenarioEdition::first, "C:\\out\\map.txt.bic", ScenarioEdition::first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const ScenarioOutput output = scenarioOutputOf(c.chosen, c.type);
        EXPECT_EQ(output.path, c.path);
        EXPECT_EQ(output.edition, c.edition);
    }
}

}  // namespace

namespace {

// The export's rule is the same: a bitmap always, its extension added to any other.
TEST(FileNames, AnExportIsABitmapWhateverExtensionWasTyped) {
    EXPECT_EQ(bitmapOutputOf("C:\\out\\map.bmp"), "C:\\out\\map.bmp");
    EXPECT_EQ(bitmapOutputOf("C:\\out\\map.Bmp"), "C:\\out\\map.Bmp");
    EXPECT_EQ(bitmapOutputOf("C:\\out\\map.biq"), "C:\\out\\map.biq.bmp");
    EXPECT_EQ(bitmapOutputOf("C:\\out.d\\map"), "C:\\out.d\\map.bmp");
}

}  // namespace
