#pragma once
// What the headless platform was asked to do, for the tests to read, and the faults
// they can ask it to simulate.
#include <optional>
#include <string>
#include <vector>
#include "platform/platform.h"

struct ShownMessage {
    WindowRef owner;
    std::string text;
    std::string caption;
};

struct DrawnLabel {
    platform::LabelRect rect;
    std::string text;
};

// Points of a file replacement at which a test can have a signal raised, as a user's Ctrl+C
// or a kill arrives there: once the temporary file exists, after some of its bytes, once it
// is complete and closed, and once it has been renamed over the target.
enum class WriteStage { created, writing, written, renamed };

struct WriteInterruption {
    WriteStage stage = WriteStage::created;
    size_t afterBytes = 0;  // for WriteStage::writing: how many bytes are written first
    int signal = 0;
};

struct HeadlessRecord {
    std::vector<ShownMessage> messages;
    int repaintRequests = 0;
    int viewSurfaceReleases = 0;
    std::vector<std::string> playerItems;
    std::string selectedPlayerText;  // what the selector shows as chosen
    bool showUnitsTicked = false;
    bool showCitiesTicked = false;
    std::vector<DrawnLabel> labels;
    // When set, a file replacement fails after writing this many bytes, as a full disk does.
    std::optional<size_t> failWritesAfter;
    // When not empty, the random parts of the temporary names a file replacement tries, in
    // this order (each is used once), so that a test can plant something at the very name.
    std::vector<std::string> temporaryNameParts;
    // When set, a file replacement raises this signal at this point (once).
    std::optional<WriteInterruption> interruptWrite;
};

HeadlessRecord& headlessRecord();
void resetHeadlessRecord();
