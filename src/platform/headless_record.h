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

struct HeadlessRecord {
    std::vector<ShownMessage> messages;
    int repaintRequests = 0;
    int viewSurfaceReleases = 0;
    std::vector<std::string> playerItems;
    std::string selectedPlayerText;  // what the selector shows as chosen
    bool showUnitsTicked = false;
    bool showCitiesTicked = false;
    std::vector<DrawnLabel> labels;
    // Messages also go to stderr, one line each, for the command line.
    bool echoMessages = true;
    // When set, a file replacement fails after writing this many bytes, as a full disk does.
    std::optional<size_t> failWritesAfter;
    // When not empty, the random parts of the temporary names a file replacement tries, in
    // this order (each is used once), so that a test can plant something at the very name.
    std::vector<std::string> temporaryNameParts;
};

HeadlessRecord& headlessRecord();
void resetHeadlessRecord();
