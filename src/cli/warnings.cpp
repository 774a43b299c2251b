/*
 * Both ways to warn end in one print to stderr, so their lines look alike.
 */
#include "cli/warnings.h"
#include <iostream>
#include "report/features_report.h"

void warn(const std::string& file, const std::string& text) {
    std::cerr << warningLine(file, text) << '\n';
}

void warnOf(const FeaturesReportLine& line) {
    warn(line.file, line.text);
}
