#pragma once
// The --palette option of the commands that classify colours, and the loading of the
// palette it names.
#include <CLI/CLI.hpp>
#include <string>

struct PaletteChoice {
    std::string path;  // "Tilewerk Palette.bmp" in the working directory unless --palette names one
    bool given = false;  // --palette was on the command line
    PaletteChoice();
};

void addPaletteOption(CLI::App* command, PaletteChoice& choice);

// Fills the terrain palette from the chosen image. A palette named with --palette that
// cannot be read as a bitmap is an error (false, one line naming it on stderr); the default
// one missing gives the window's warning and the built-in colours, as the window does.
// Either way, slots whose sample points lie outside the image are named in a warning:
// no colour matches them.
bool loadChosenPalette(const PaletteChoice& choice);
