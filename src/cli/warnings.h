#pragma once
// Every warning of the command line goes through here, so that each names the input it
// concerns, whichever command gives it: a loop over fifty maps must tell which map a
// warning is about.
#include <string>

// "tilewerk: warning: FILE: text" on stderr (report/features_report.h's warningLine).
void warn(const std::string& file, const std::string& text);
// A warning worded by the report (report/features_report.h), the file it names its own.
struct FeaturesReportLine;
void warnOf(const FeaturesReportLine& line);
