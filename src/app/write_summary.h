#pragma once
// The short summary the window shows after writing a last-edition scenario ("Generate Map
// As..."): the size, the continents, the repairs by kind, the start locations and the
// resources. Its "Details" button shows the full check report (biq/check_report.h).
#include <string>
#include <vector>
#include "biq/later_scenario_writer.h"

// notes: what a user should know of the features that were read (stray pixels, resources of
// rules of their own left out).
std::string laterWriteSummary(const std::string& fileName, const LaterScenarioReport& report,
                              const std::vector<std::string>& notes = {});
