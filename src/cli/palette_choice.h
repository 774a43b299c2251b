#pragma once
// The --palette option of the commands that classify colours, and the loading of the
// palette it names.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

// Unless --palette names one, the palette image is "Tilewerk Palette.bmp" of the first of
// these folders that holds one: the current folder, as the window reads it; the program's
// own folder, as the Windows package ships it (a map folder need not hold a copy); and the
// installed data folder, where make install puts it. The search runs when the command's
// options are parsed, so that path names the image that will be read before any output is
// checked against the inputs.
struct PaletteChoice {
    std::string path;  // --palette's file, else the one found, else the name in the current folder
    bool given = false;  // --palette was on the command line
    bool found = false;  // a folder of the search holds the name (given: not looked at)
    std::vector<std::string> searched;  // the folders looked in, each once, in order
    PaletteChoice();
};

void addPaletteOption(CLI::App* command, PaletteChoice& choice);

// Fills the terrain palette from the chosen image. A palette named with --palette that
// cannot be read as a bitmap is an error (false, one line naming it on stderr). Without
// --palette, no image found gives a warning naming the folders searched, and one found that
// cannot be read as a bitmap a warning naming it and the reason; either way the built-in
// colours, the same as the shipped image's, are used and the command goes on. An image that
// is read gets a warning naming the slots whose sample points lie outside it (no colour
// matches them) and the slots that share a colour.
bool loadChosenPalette(const PaletteChoice& choice);
