/*
 * Stands in for a window: what would be shown is appended to or counted in one shared record, and
 * the control states asked for are read back from it.
 */
#include "platform/headless_record.h"
#include "platform/platform.h"

HeadlessRecord& headlessRecord() {
    static HeadlessRecord record;
    return record;
}

void resetHeadlessRecord() {
    // Assigns to the same object, so references already taken from headlessRecord stay valid.
    headlessRecord() = HeadlessRecord{};
}

namespace platform {

void showInformation(WindowRef owner, const std::string& text, const std::string& caption) {
    headlessRecord().messages.push_back({owner, text, caption});
}

void requestRepaint() {
    ++headlessRecord().repaintRequests;
}

void releaseViewSurface() {
    ++headlessRecord().viewSurfaceReleases;
}

void addPlayerItem(const std::string& text) {
    headlessRecord().playerItems.push_back(text);
}

std::string selectedPlayerText() {
    // Cuts to 255 characters; shorter or empty text comes back whole.
    return headlessRecord().selectedPlayerText.substr(0, 255);
}

bool isShowUnitsTicked() {
    return headlessRecord().showUnitsTicked;
}

bool isShowCitiesTicked() {
    return headlessRecord().showCitiesTicked;
}

void drawLabelText(const LabelRect& rect, const std::string& text) {
    headlessRecord().labels.push_back({rect, text});
}

}  // namespace platform
