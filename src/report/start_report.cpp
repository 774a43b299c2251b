/*
 * Renders a survey of start locations as text: a summary line with the lowest and highest score,
 * then one line per start in vector order. startSurveyText finds the two extremes in one pass and
 * prints in a second, while the small helpers phrase distances, water and surplus. Nothing is kept
 * between calls.
 */
#include "report/start_report.h"
#include <algorithm>
#include <sstream>
#include <string>
#include "features/default_rules.h"
#include "features/start_fairness.h"
#include "map/terrain.h"

namespace {

std::string distanceText(const std::optional<int32_t>& d) { return d ? std::to_string(*d) : "none"; }

std::string waterText(const StartTerms& t) {
    std::string text;
    for (auto [has, word] : {std::pair{t.river, "river"}, std::pair{t.lake, "lake"}, std::pair{t.coast, "coast"}})
        if (has) text += std::string(text.empty() ? "" : ", ") + word;
    return text.empty() ? "no fresh water or coast" : text;
}

std::string surplusText(int32_t surplus) {
    // to_string writes a minus sign but no plus, so the plus is added here. Zero counts as no
    // surplus and prints as "(0)".
    return surplus > 0 ? "food surplus +" + std::to_string(surplus) + " at size 3"
                       : "no food surplus at size 3 (" + std::to_string(surplus) + ")";
}

}  // namespace

std::string startSurveyText(const TileGrid& grid, const std::vector<StartSurvey>& survey, bool resourcesKnown) {
    // Has to come first: front() below is undefined on an empty vector.
    if (survey.empty()) return "No start locations.\n";
    std::ostringstream out;
    int32_t weakest = survey.front().terms.score(), strongest = weakest;
    for (const StartSurvey& s : survey) {
        weakest = std::min(weakest, s.terms.score());
        strongest = std::max(strongest, s.terms.score());
    }
    out << survey.size() << (survey.size() == 1 ? " start location" : " start locations") << ", score " << weakest
        << " weakest, " << strongest << " strongest";
    // Keeps a zero or negative strongest score out of the division. The 64-bit product cannot
    // overflow, and the fraction is dropped: 100 against 153 prints 65 %.
    if (strongest > 0) out << ": " << int64_t(weakest) * 100 / strongest << " %";
    // A lone start is both weakest and strongest, so a verdict would compare it with itself.
    if (survey.size() > 1) {
        out << (StartScores{weakest, strongest}.fair()
                    ? ", fair"
                    : ", not fair (the weakest below " + std::to_string(fairSharePercent) + " % of the strongest)");
    }
    out << (resourcesKnown ? "" : "; the scores count terrain alone") << ":\n";
    size_t number = 0;
    for (const StartSurvey& s : survey) {
        out << "  " << ++number << " (" << grid.xOf(s.tile) << ", " << grid.yOf(s.tile) << ") "
            << terrainName(terrainOf(s.code)) << ": score " << s.terms.score() << ", " << surplusText(s.terms.surplus)
            << ", " << waterText(s.terms) << ", " << s.terms.landTiles << " land tiles in its radius; ";
        // The resource numbers index defaultResources, so under a map's own numbering they would
        // print wrong names; such a map gets just the distance to the other start.
        if (resourcesKnown) {
            out << "luxuries within " << luxuryReach << ": ";
            if (s.luxuriesNear.empty()) out << "none";
            for (size_t k = 0; k < s.luxuriesNear.size(); ++k)
                out << (k ? ", " : "") << defaultResources[size_t(s.luxuriesNear[k])].name;
            out << "; nearest Horses " << distanceText(s.horses) << ", Iron " << distanceText(s.iron) << ", ";
        } else {
            out << "nearest ";
        }
        out << "other start " << distanceText(s.otherStart);
        if (resourcesKnown) {
            out << "; bonus in its radius: ";
            if (s.bonuses.empty()) out << "none";
            for (size_t k = 0; k < s.bonuses.size(); ++k)
                out << (k ? ", " : "") << s.bonuses[k].second << " " << defaultResources[size_t(s.bonuses[k].first)].name;
        }
        out << "\n";
    }
    return out.str();
}
