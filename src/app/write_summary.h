#pragma once
// The short summary the window shows after writing a last-edition scenario ("Generate Map
// As..."): the size, the continents, the repairs by kind, what the features hold, then the
// warnings. Its words are the command line's (report/features_report.h), less what names a
// flag; its "Details" button shows the full check report (report/check_report.h).
#include <string>
#include <vector>
#include "report/features_report.h"
#include "biq/last_scenario_options.h"

// What the summary is of besides the report: the options written with, the names of the map
// and of the features source (empty: none), and the notes of the features read from it.
struct WrittenFrom {
    LastEditionOptions options;
    std::string map;
    std::string layer;
    std::vector<FeaturesReportLine> notes;
};

std::string lastEditionWriteSummary(const std::string& fileName, const LastScenarioReport& report, const WrittenFrom& from);
