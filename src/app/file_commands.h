#pragma once
// The File menu's commands, each handler in one place: the three loads, the two original
// writers, and beside them "Generate Map As...", "Export Map as Bitmap...", "Check Map" and
// the opening of a file dropped on the window or named on the command line.
#include <windows.h>
#include <shellapi.h>
#include <optional>
#include <string>
#include <vector>
#include "app/file_names.h"
#include "gamefiles/file_kind.h"
#include "gamefiles/last_edition_scenario.h"

// The file whose map the view shows: the last file a load took a picture from. None before
// the first; a refused bitmap or a file without a map leaves it as it was.
struct ShownFile {
    std::string path;  // whole, so that a later change of the working directory does not matter
    FileKind kind;
};
extern std::optional<ShownFile> shownFile;

// "Load Bitmap", "Load BIC File", "Load Save File": the chooser, then the loader of the kind.
void loadThroughChooser(FileKind kind);
// "Generate Map" and "Generate Map (later editions)", as they always were.
void generateMap();
void generateLaterMap();

void generateMapAs();

// What "Show Features" draws over the map on show: a loaded last-edition scenario's own
// features; for a loaded bitmap, those "Generate Map As..." would place with the options its
// dialog last accepted for this load (those it offers until then), built once per load and
// choice; null for any other file, before any load and where the writer would refuse the map.
const LastEditionScenario* featuresOnShow();
void exportMapAsBitmap();
void checkMap();

// Opens each file as if it had been chosen in its load command's dialog, by its extension
// (file_names.h): its folder becomes the working directory, the preview Standard, and its
// loader runs. A file of another extension is refused with a message.
void openFiles(const std::vector<std::string>& paths);
// The files of a drop on the main window (WM_DROPFILES), opened so.
void openDroppedFiles(HDROP drop);
