/*
 * Composes the window's text after a scenario is written. Figures go into the text as they come,
 * while warnings gather in a list that opens with the source's notes and is written last, after a
 * blank line if there are any.
 */
#include "app/write_summary.h"
#include "biq/world_sizes.h"

std::string lastEditionWriteSummary(const std::string& fileName, const LastScenarioReport& r, const WrittenFrom& from) {
    // A number that is no world size takes entry 0, which keeps the name lookup below in range.
    const int32_t worldSize = isWorldSize(r.worldSize) ? r.worldSize : 0;
    std::string text = "Wrote " + fileName + ", a scenario of the last edition.\n\n";
    // Widened before the multiplication; 100 x 100 pixels make 5000 tiles.
    text += "Size: " + std::to_string(r.width) + " x " + std::to_string(r.height) + ", " +
            std::to_string(int64_t(r.width / 2) * r.height) + " tiles, world size " + worldSizes[worldSize].name + "\n";
    text += "Continents: " + std::to_string(r.continents) + ", of which " + std::to_string(r.landBodies) + " land\n";
    text += repairCountsText(r.repairs, Front::window);
    // The figures first, then every warning together, so that none hides between them.
    std::vector<FeaturesReportLine> warnings = from.notes;
    for (FeaturesReportLine& line : featuresReportLines(r, from.options, from.layer, r.width, from.map)) {
        if (line.warning) warnings.push_back(std::move(line));
        else text += line.text + "\n";
    }
    if (auto unmatched = unmatchedPixelsLine(r.unmatchedPixels, r.sampledPixels, from.map, Front::window))
        warnings.push_back(std::move(*unmatched));
    if (!warnings.empty()) text += "\n";
    for (const FeaturesReportLine& line : warnings) text += reportLineText(line, Front::window) + "\n";
    return text;
}
