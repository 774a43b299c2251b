#pragma once
// What a written map's features came to, in lines: what it holds ("Features: 120
// resources, 6 start locations (score ...), ..."), every painted item moved, and the
// warnings about what was left out or looks amiss. convert prints them (the warnings on
// stderr), check prints them among its report, and the window's check shows the same.
#include <cstdint>
#include <string>
#include <vector>
#include "biq/later_scenario_writer.h"

// "auto", "painted" or "none", as the command line names a kind's source.
const char* featureSourceWord(FeatureSource source);

struct FeaturesReportLine {
    bool warning;      // said as warningLine(file, text) on the command line
    std::string text;  // without the line's end
    std::string file;  // a warning's: the input it concerns, the map or the layer (empty: not known)
};

// A warning as the command line and check's report say it: "tilewerk: warning: FILE: text",
// so that of many maps converted in a loop each warning tells its own. Without a file (the
// window's check of the map on show) "tilewerk: warning: text".
std::string warningLine(const std::string& file, const std::string& text);

// layer: the features layer's name, or empty; map: the terrain bitmap's name, or empty.
std::vector<FeaturesReportLine> featuresReportLines(const LaterScenarioReport& report, const LaterScenarioOptions& options,
                                                    const std::string& layer, int32_t mapWidth,
                                                    const std::string& map = "");

// The lines as check gives them, warnings among them: each line ended.
std::string featuresReportText(const std::vector<FeaturesReportLine>& lines);
