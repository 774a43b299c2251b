#pragma once
// What kind of file a path names, by its extension: the one classification that the command
// line, the window and the readers share.
#include <optional>
#include <string>

enum class FileKind { bitmap, scenario, savedGame };

// The kind the name's last extension tells, in any case: .bmp or .png a bitmap (a picture of
// the map, decoded by its signature, image/picture_decoder.h); .bic, .bix, .biq a
// scenario; .sav a saved game. None for another extension, or a name with none (".bmp" alone
// is a name without one). "\", "/" and a drive's colon all end a folder, so that a Windows
// path reads alike on every system.
std::optional<FileKind> fileKindOf(const std::string& path);
// The name's last extension with its dot, in lower case (".biq"); empty when it has none.
// The window's names (app/file_names.h) read outputs' extensions by the same rule.
std::string extensionOf(const std::string& path);
