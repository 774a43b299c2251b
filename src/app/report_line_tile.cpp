#include "app/report_line_tile.h"
#include <cstdint>

namespace {

// "(x, y)" of two decimal numbers at `at`; none otherwise. Numbers beyond any map are refused.
std::optional<CheckedTile> positionAt(const std::string& line, size_t at) {
    const auto number = [&](size_t& i, int32_t& value) {
        const size_t first = i;
        int64_t n = 0;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - first < 7) n = n * 10 + (line[i++] - '0');
        value = int32_t(n);
        return i > first && (i >= line.size() || line[i] < '0' || line[i] > '9');
    };
    size_t i = at;
    CheckedTile p{0, 0};
    if (i >= line.size() || line[i++] != '(' || !number(i, p.x)) return std::nullopt;
    if (line.compare(i, 2, ", ") != 0) return std::nullopt;
    i += 2;
    if (!number(i, p.y) || i >= line.size() || line[i] != ')') return std::nullopt;
    return p;
}

}  // namespace

std::optional<CheckedTile> reportLineTile(const std::string& line) {
    enum class Names { tile, pixel };
    const struct {
        const char* before;
        Names names;
    } forms[] = {{"tile ", Names::tile}, {"first at ", Names::pixel}, {"at pixel ", Names::pixel}};
    std::optional<CheckedTile> found;
    size_t foundAt = std::string::npos;
    Names foundNames = Names::tile;
    for (const auto& form : forms) {
        const std::string before = form.before;
        for (size_t at = line.find(before); at != std::string::npos && at < foundAt; at = line.find(before, at + 1)) {
            if (const std::optional<CheckedTile> p = positionAt(line, at + before.size())) {
                found = p;
                foundAt = at;
                foundNames = form.names;
                break;
            }
        }
    }
    // A start location's line begins with its number and its position, after the indent.
    const size_t indent = line.find_first_not_of(' ');
    const size_t digitsEnd = indent == std::string::npos ? indent : line.find_first_not_of("0123456789", indent);
    const bool numbered = digitsEnd != std::string::npos && digitsEnd > indent && line[digitsEnd] == ' ';
    if (numbered && indent > 0 && digitsEnd + 1 < foundAt) {
        if (const std::optional<CheckedTile> p = positionAt(line, digitsEnd + 1)) {
            found = p;
            foundNames = Names::tile;
        }
    }
    if (!found) return std::nullopt;
    // A tile (x, y) is sampled at the even pixel of its pair, x - y mod 2; a pixel belongs to
    // the pair that begins at its even column.
    const int32_t pairX = foundNames == Names::tile ? found->x - found->y % 2 : found->x - found->x % 2;
    if (pairX < 0) return std::nullopt;
    return CheckedTile{pairX, found->y};
}
