#pragma once
// What the command line reports of a game file besides its contents.
#include "gamefiles/game_edition.h"
#include "gamefiles/game_file_unpacking.h"

// Which record lists are full (game_limits.h) after a load: records of that kind beyond the
// cap were passed over.
struct RecordCapsReached {
    bool leaders = false;
    bool units = false;
    bool cities = false;
};

struct GameFileFacts {
    Edition edition = Edition::unknown;
    bool compressed = false;  // read from the decoded bytes
    RecordCapsReached capsReached;
    Unpacking unpacking = Unpacking::notCompressed;  // what became of compressed data
    ExplodeResult explodeResult = ExplodeResult::ok;  // why, when it is damaged
};
