#include "cli_runner.h"
#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

CliResult runTilewerk(const std::string& folder, const std::string& args) {
    const std::string out = folder + "/.stdout", err = folder + "/.stderr";
    const std::string command = "cd " + quoted(folder) + " && " + quoted(TILEWERK_CLI_PATH) + " " + args + " >" +
                                quoted(out) + " 2>" + quoted(err);
    const int status = std::system(command.c_str());
    CliResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}
