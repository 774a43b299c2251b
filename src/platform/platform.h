#pragma once
// The few services the portable parts ask of the system. Each platform has one
// implementation, in two files:
//   Windows (the window): platform_win.cpp (message box, repaint, the side panel's controls,
//     labels; through the handles of window_handles_win.h) and files_win.cpp (readFile,
//     replaceFile).
//   headless (command line and unit tests): console_messages.cpp (records what was asked,
//     headless_record.h) and files_posix.cpp (readFile, replaceFile, with the random
//     names of random_name.cpp).
// Both name their temporary files by temporary_name.h. The Windows console program,
// tilewerk-cli.exe, pairs console_messages.cpp with files_win.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An owner window for a message box: the main window's handle on Windows, or none.
using WindowRef = void*;
constexpr WindowRef noOwner = nullptr;

namespace platform {

// A modal information box with an OK button; returns when the user has closed it.
void showInformation(WindowRef owner, const std::string& text, const std::string& caption);

// One more run of the main window's paint handler, invalidating and erasing nothing.
void requestRepaint();

// Gives the map view's drawing context back to the map view (at exit).
void releaseViewSurface();

// Reads a whole existing file, opened for reading only and shared with other readers.
// None when it cannot be opened or read, is not a regular file (a folder, a device, a FIFO:
// opening one never waits for a writer), or is larger than maxReadableFileSize. whyNot then
// says why, in the system's words where the system gave the reason.
std::optional<std::vector<uint8_t>> readFile(const std::string& path);
std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string& whyNot);
constexpr uint64_t maxReadableFileSize = uint64_t(1) << 30;

// Replaces the file at path with the bytes. Through a link, the file the link finally leads
// to is replaced and the link stays a link. The bytes are written to a temporary file of its
// own in that file's folder (temporary_name.h), created exclusively and never through a
// link, which is renamed over it only when every write succeeded, and which takes the
// replaced file's permission bits and, where the system lets the writer, its owner. Of two
// writers of one target the last rename wins, and the target is always one writer's whole
// file. On any failure the previous file is left as it was, the temporary file is removed
// and the result is false, with the reason in whyNot; the command line's temporary file is
// also removed when SIGINT, SIGTERM or SIGHUP end the program during the write. Refused,
// with nothing touched: a target (or a link's end) that exists and is not a regular file
// (a folder, a device, a FIFO), a link that leads nowhere, and on the command line any path
// through /dev or /proc (/dev/stdout, /dev/fd/N), a file the user could not open for
// writing or whose folder they may not make files in, and a link in a sticky folder that
// anyone may write to (as /tmp is) that belongs neither to the user nor to the folder's owner.
// On the command line the write also survives a file-size limit as a write error (the file
// is too large), and the file and its folder are flushed to the disk before the result is
// true, as on Windows.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot);
// As above; warning then says what the user should know of a replacement that succeeded,
// or is empty: on the command line, that the replaced file has other hard links, which keep
// the old content.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot, std::string& warning);

// The player selector: a new item at the end of its list, and the chosen item's text
// (at most 255 characters; empty while nothing is chosen).
void addPlayerItem(const std::string& text);
std::string selectedPlayerText();

// Whether the "Show Units" and "Show Cities" boxes are ticked.
bool isShowUnitsTicked();
bool isShowCitiesTicked();

// One line of a tile label, drawn straight into the map view with its current font and
// colours, left-aligned from the rectangle's top and clipped to it.
struct LabelRect {
    int32_t left, top, right, bottom;
};
void drawLabelText(const LabelRect& rect, const std::string& text);

}  // namespace platform
