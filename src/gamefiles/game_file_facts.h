#pragma once
// What the command line reports of a game file besides its contents.
#include "gamefiles/game_edition.h"

struct GameFileFacts {
    Edition edition = Edition::unknown;
    bool compressed = false;  // read from the decoded bytes
};
