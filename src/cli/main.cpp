// tilewerk: the command-line front end. It calls the very operations the window calls;
// where the window stays silent, it explains on stderr and in its exit code.
#include <CLI/CLI.hpp>
#include "cli/command_line.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    CLI::App app{"tilewerk: terrain bitmaps to Civilization III scenarios, and previews of game files"};
    app.require_subcommand(1);
    int status = 0;
    addConvertCommand(app, status);
    addCheckCommand(app, status);
    addPaletteCommand(app, status);
    addRenderCommand(app, status);
    addInfoCommand(app, status);
    addExportCommand(app, status);
    addMirrorCommand(app, status);
    return runCommandLine(app, argc, argv, status);
}
