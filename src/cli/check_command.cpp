#include <iostream>
#include <memory>
#include "biq/check_report.h"
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/later_edition_options.h"
#include "cli/palette_choice.h"

namespace {

struct CheckOptions {
    std::string map;
    PaletteChoice palette;
    std::string edition = "first";
    LaterEditionOptions later;
};

int runCheck(const CheckOptions& o) {
    if (!loadChosenPalette(o.palette)) return 1;
    const std::optional<Surface> read = readBitmapSurface(o.map);
    if (!read) return 1;
    const CheckReport report = o.edition == "last" ? laterEditionCheckReport(o.map, *read, o.later.toOptions().xWrap)
                                                   : firstEditionCheckReport(o.map, *read);
    std::cout << report.text << std::flush;
    return report.sizeAllowed ? 0 : 1;
}

}  // namespace

void addCheckCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = app.add_subcommand("check", "Check a terrain bitmap: its size and how its colours classify");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp)")->required();
    addPaletteOption(command, options->palette);
    command->add_option("--edition", options->edition, "first (the six square sizes) or last (any even size, repairs)")
        ->check(CLI::IsMember({"first", "last"}))
        ->capture_default_str();
    addWrapOption(*command, options->later);
    command->callback([options, &status] { status = runCheck(*options); });
}
