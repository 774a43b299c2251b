#include "cli/command_line.h"
#include <iostream>
#include <string>
#include "tilewerk_version.h"

const char* const exitCodesText =
    "Exit codes: 0 done; 1 the work failed (the reason is on stderr); 2 the command line was wrong.";

namespace {

bool isCommand(const CLI::App& app, const std::string& name) {
    for (const CLI::App* command : app.get_subcommands({}))
        if (command->check_name(name)) return true;
    return false;
}

std::string commandNames(const CLI::App& app) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
    return names;
}

// One line that names the problem and says where the usage is.
int usageError(std::string problem, const std::string& helpCommand) {
    for (char& c : problem)
        if (c == '\n' || c == '\r') c = ' ';
    while (!problem.empty() && (problem.back() == ' ' || problem.back() == '.')) problem.pop_back();
    std::cerr << "tilewerk: " << problem << ". Run '" << helpCommand << " --help' for the usage.\n";
    return usageErrorStatus;
}

// The command whose arguments were wrong, for the pointer to its own --help.
std::string helpCommandFor(CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return parsed.empty() ? "tilewerk" : "tilewerk " + parsed.front()->get_name();
}

}  // namespace

int runCommandLine(CLI::App& app, int argc, char** argv, const int& status) {
    app.set_version_flag("--version", std::string("tilewerk ") + TILEWERK_VERSION_STRING);
    app.footer(exitCodesText);
    for (CLI::App* command : app.get_subcommands({})) command->footer(exitCodesText);
    if (argc < 2) return usageError("no command given (one of " + commandNames(app) + ")", "tilewerk");
    const std::string first = argv[1];
    if (!first.empty() && first[0] != '-' && !isCommand(app, first)) {
        return usageError("unknown command '" + first + "' (the commands are " + commandNames(app) + ")", "tilewerk");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end the parse with the code 0: they print what was asked.
        if (e.get_exit_code() == 0) return app.exit(e);
        return usageError(e.what(), helpCommandFor(app));
    }
    return status;
}
