#include "report/start_report.h"
#include <algorithm>
#include <sstream>
#include <string>
#include "features/default_rules.h"
#include "map/terrain.h"

namespace {

std::string distanceText(const std::optional<int32_t>& d) { return d ? std::to_string(*d) : "none"; }

}  // namespace

std::string startSurveyText(const TileGrid& grid, const std::vector<StartSurvey>& survey, bool resourcesKnown) {
    if (survey.empty()) return "No start locations.\n";
    std::ostringstream out;
    int32_t weakest = survey.front().radius.score, strongest = weakest;
    for (const StartSurvey& s : survey) {
        weakest = std::min(weakest, s.radius.score);
        strongest = std::max(strongest, s.radius.score);
    }
    out << survey.size() << (survey.size() == 1 ? " start location" : " start locations") << ", score " << weakest
        << " weakest, " << strongest << " strongest";
    if (strongest > 0) out << ": " << int64_t(weakest) * 100 / strongest << " %";
    if (survey.size() > 1) {
        out << (int64_t(weakest) * 100 >= int64_t(strongest) * 85 ? ", fair"
                                                                  : ", not fair (the weakest below 85 % of the strongest)");
    }
    out << (resourcesKnown ? "" : "; the scores count terrain alone") << ":\n";
    for (const StartSurvey& s : survey) {
        out << "  (" << grid.xOf(s.tile) << ", " << grid.yOf(s.tile) << ") " << terrainName(terrainOf(s.code))
            << ": score " << s.radius.score << ", " << s.radius.landTiles << " land tiles in its radius; nearest ";
        if (resourcesKnown) {
            out << "horses " << distanceText(s.horses) << ", iron " << distanceText(s.iron) << ", luxury "
                << distanceText(s.luxury) << ", ";
        }
        out << "other start " << distanceText(s.otherStart) << "\n";
    }
    return out.str();
}
