#include "cli/command_line.h"
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The name the program was started by, as a user types it again: "tilewerk" on Linux,
// "tilewerk-cli" for the Windows console program (started as tilewerk-cli.exe, by any path).
std::string invokedName(const char* argv0) {
    std::string name = argv0 ? argv0 : "";
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.size() > 4) {
        std::string extension = name.substr(name.size() - 4);
        for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".exe") name.resize(name.size() - 4);
    }
    return name.empty() ? "tilewerk" : name;
}

// The command whose arguments were wrong, for the pointer to its own --help.
std::string helpCommandFor(CLI::App& app, const std::string& program) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return parsed.empty() ? program : program + " " + parsed.front()->get_name();
}

// std::cout's way to stdout, which keeps the reason of the first write that failed: by the
// end of the command errno tells nothing any more, and a report lost to a full disk or a
// closed pipe behind a redirection must not pass for one given. stdio buffers as before.
class RecordingStandardOutput : public std::streambuf {
public:
    bool failed = false;
    int error = 0;

    // Everything written has reached the system, or failed has been set.
    bool flushed() { return sync() == 0 && !failed; }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char one = traits_type::to_char_type(c);
        return put(&one, 1) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override { return put(text, count) ? count : 0; }
    int sync() override {
        if (std::fflush(stdout) == 0) return 0;
        note();
        return -1;
    }

private:
    bool put(const char* text, std::streamsize count) {
        if (std::fwrite(text, 1, size_t(count), stdout) == size_t(count)) return true;
        note();
        return false;
    }
    void note() {
        if (failed) return;
        failed = true;
        error = errno;
    }
};

int parseAndRun(CLI::App& app, int argc, char** argv, const int& status) {
    app.set_version_flag("--version", std::string("tilewerk ") + TILEWERK_VERSION_STRING);
    app.footer(exitCodesText);
    for (CLI::App* command : app.get_subcommands({})) command->footer(exitCodesText);
    const std::string program = invokedName(argc > 0 ? argv[0] : nullptr);
    app.name(program);  // the usage in --help names it so too, not by its whole path
    if (argc < 2) return usageError("no command given (one of " + commandNames(app) + ")", program);
    const std::string first = argv[1];
    if (!first.empty() && first[0] != '-' && !isCommand(app, first)) {
        return usageError("unknown command '" + first + "' (the commands are " + commandNames(app) + ")", program);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end the parse with the code 0: they print what was asked.
        if (e.get_exit_code() == 0) return app.exit(e);
        return usageError(e.what(), helpCommandFor(app, program));
    }
    return status;
}

}  // namespace

int runCommandLine(CLI::App& app, int argc, char** argv, const int& status) {
    RecordingStandardOutput output;
    std::streambuf* const previous = std::cout.rdbuf(&output);
    int result = parseAndRun(app, argc, argv, status);
    if (!output.flushed()) {
        std::cerr << "tilewerk: cannot write to standard output: "
                  << (output.error != 0 ? std::strerror(output.error) : "the write failed")
                  << "; what the command printed is incomplete\n";
        if (result == 0) result = 1;
    }
    std::cout.rdbuf(previous);
    return result;
}
