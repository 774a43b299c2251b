#pragma once
// The modal dialogs of the new File items, from the resource script: the options of a
// last-edition scenario, the summary after writing one, and a report in selectable text.
// Each runs the system's dialog loop, so Tab moves between the controls, Enter presses the
// default button and Esc cancels.
#include <windows.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "app/map_options.h"

// What the options dialog offers and, on OK, takes: the options, and the features read from
// their source for a map of width x height.
struct OptionsChoice {
    MapOptions options;
    int32_t width = 0;
    int32_t height = 0;
    std::optional<MapFeatures> features;
    std::vector<FeaturesReportLine> notes;  // of the features read
};

// Offers the options and lets the user change them; true, with the options as accepted,
// on OK (a field that cannot be read, or a features source that cannot be taken, is said and
// the dialog stays); false on Cancel.
bool runOptionsDialog(HWND owner, OptionsChoice& choice);

// The summary, with a "Details" button that shows the details in a report.
void showWriteSummary(HWND owner, const std::string& summary, const std::string& details);

// A report (caption, text), its text selectable and copied with Ctrl+C. lineClicked, where
// given, is told the text of each line that a click (not a drag that selects) lands on.
using ReportLineClicked = std::function<void(const std::string& line)>;
void showReport(HWND owner, const std::string& caption, const std::string& text,
                const ReportLineClicked& lineClicked = nullptr);

// A message about a new item's work (a refusal, a failed write), owned by owner.
void showMessage(HWND owner, const std::string& text, UINT icon = MB_ICONWARNING);
// Its caption.
extern const char* const messageCaption;
