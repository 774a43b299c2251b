// The kind of file a path names, as the command line, the window and the readers all take it.
#include <gtest/gtest.h>
#include "gamefiles/file_kind.h"

namespace {

TEST(FileKind, AFileIsKnownByItsLastExtensionInAnyCase) {
    const struct {
        const char* path;
        std::optional<FileKind> kind;
    } cases[] = {
        {"C:\\maps\\island.bmp", FileKind::bitmap},
        {"island.BMP", FileKind::bitmap},
        {"C:\\maps\\island.png", FileKind::bitmap},
        {"island.PNG", FileKind::bitmap},
        {"/home/me/maps/world.biq", FileKind::scenario},
        {"Z:/games/Conquests/Scenarios/world.biq", FileKind::scenario},
        {"old.bic", FileKind::scenario},
        {"PTW.Bix", FileKind::scenario},
        {"C:\\saves\\Auto.SAV", FileKind::savedGame},
        {"C:Auto.sav", FileKind::savedGame},     // a drive's colon ends the folder
        {"map.v2.biq", FileKind::scenario},
        {"readme.txt", std::nullopt},
        {"no extension", std::nullopt},
        {"C:\\maps.bmp\\island", std::nullopt},  // the folder's dot is not the file's
        {"maps.sav/island", std::nullopt},
        {".bmp", std::nullopt},                  // a name that is all extension
        {"archive.bmp.zip", std::nullopt},
        {"island.bmpx", std::nullopt},
        {"island.png.txt", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(fileKindOf(c.path), c.kind) << c.path;
}

}  // namespace
