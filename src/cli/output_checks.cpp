#include "cli/output_checks.h"
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>
#include "cli/command_line.h"
#include "cli/file_path.h"
#include "cli/warnings.h"
#include "image/bmp_encoder.h"
#include "platform/output_target.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// What an extension names, for the message that refuses it.
struct KnownExtension {
    const char* extension;
    const char* names;
};
constexpr KnownExtension knownExtensions[] = {
    {".bic", "a first-edition scenario"}, {".bix", "a second-edition scenario"}, {".biq", "a last-edition scenario"},
    {".sav", "a saved game"},             {".bmp", "a bitmap"},                  {".png", "a PNG picture"},
};

// What a kind of output is and the extensions it may have.
struct KindRule {
    const char* what;
    std::vector<std::string> extensions;
    const char* expected;  // the extensions as the message asks for them
};

KindRule ruleOf(OutputKind kind) {
    switch (kind) {
        case OutputKind::scenario: return {"a scenario", {".bic", ".biq"}, ".bic (first edition) or .biq (last edition)"};
        case OutputKind::firstEditionScenario: return {"a first-edition scenario (--edition first)", {".bic"}, ".bic"};
        case OutputKind::lastEditionScenario: return {"a last-edition scenario (--edition last)", {".biq"}, ".biq"};
        case OutputKind::bitmap: return {"a bitmap", {".bmp"}, ".bmp"};
        case OutputKind::picture: return {"a PNG picture", {".png"}, ".png"};
    }
    return {"a file", {}, ""};
}

// Why the name does not fit the kind; none when it does.
std::optional<std::string> extensionProblem(const PlannedOutput& output) {
    const KindRule rule = ruleOf(output.kind);
    const std::string extension = lowerCaseExtension(output.path);
    if (std::find(rule.extensions.begin(), rule.extensions.end(), extension) != rule.extensions.end())
        return std::nullopt;
    std::string found = extension.empty() ? "it has no extension" : extension + " names no kind of file Tilewerk writes";
    for (const KnownExtension& known : knownExtensions)
        if (extension == known.extension) found = std::string("its extension names ") + known.names;
    return "will not write " + output.path + " as " + rule.what + ": " + found + "; name a " + rule.expected + " file";
}

bool isAnInput(const std::string& output, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        if (!input.empty() && fs::equivalent(filePath(output), filePath(input), error)) {
            std::cerr << "tilewerk: will not write " << output << ": it is the input " << input
                      << "; name another output file\n";
            return true;
        }
    }
    return false;
}

// The folder a new file would be made in must be there: the write would fail only at the end.
std::optional<std::string> missingFolder(const std::string& targetPath) {
    fs::path folder = filePath(targetPath).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::is_directory(status)) return std::nullopt;
    return "the folder " + folder.u8string() + (fs::exists(status) ? " is not a folder" : " does not exist");
}

// A bitmap of export's own may be replaced; anything else looks like a user's work.
bool looksPainted(const std::string& targetPath) {
    const std::optional<std::vector<uint8_t>> existing = platform::readFile(targetPath);
    return !existing || !carriesTilewerkMark(*existing);
}

// Whether the one output may be written; after one line on stderr when not. A file whose
// other hard links will keep the old content leaves its warning in otherNames.
bool mayWrite(const PlannedOutput& output, const std::vector<std::string>& inputs, Replacing replacing,
              std::string& otherNames) {
    if (isAnInput(output.path, inputs)) return false;
    std::string whyNot;
    const std::optional<platform::OutputTarget> target = platform::findOutputTarget(output.path, whyNot);
    if (!target) {
        reportCannotWrite(output.path, whyNot);
        return false;
    }
    if (!target->exists) {
        if (const std::optional<std::string> missing = missingFolder(target->path)) {
            reportCannotWrite(output.path, *missing);
            return false;
        }
    } else if (replacing == Replacing::onlyMarked && looksPainted(target->path)) {
        std::cerr << "tilewerk: will not replace " << output.path
                  << ": it looks painted (not written by Tilewerk, or saved since); use --force to replace it\n";
        return false;
    }
    otherNames = platform::otherNamesWarning(*target);
    return true;
}

bool sameOutputs(const std::string& first, const std::string& second) {
    std::error_code firstError, secondError;
    const fs::path a = fs::weakly_canonical(fs::absolute(filePath(first)), firstError);
    const fs::path b = fs::weakly_canonical(fs::absolute(filePath(second)), secondError);
    if (firstError || secondError || a != b) return false;
    std::cerr << "tilewerk: will not write " << first << " twice; name two different output files\n";
    return true;
}

}  // namespace

int checkOutputs(const std::string& command, const std::vector<PlannedOutput>& outputs,
                 const std::vector<std::string>& inputs, Replacing replacing) {
    for (const PlannedOutput& output : outputs) {
        if (const std::optional<std::string> problem = extensionProblem(output)) {
            std::cerr << "tilewerk " << command << ": " << *problem << "; see tilewerk " << command << " --help\n";
            return usageErrorStatus;
        }
    }
    std::vector<std::pair<std::string, std::string>> otherNames;
    for (const PlannedOutput& output : outputs) {
        std::string warning;
        if (!mayWrite(output, inputs, replacing, warning)) return 1;
        if (!warning.empty()) otherNames.emplace_back(output.path, warning);
    }
    for (size_t first = 0; first < outputs.size(); ++first)
        for (size_t second = first + 1; second < outputs.size(); ++second)
            if (sameOutputs(outputs[first].path, outputs[second].path)) return 1;
    // Said once every output may be written, so that a refused command says only why.
    for (const auto& [path, warning] : otherNames) warn(path, warning);
    return 0;
}

void reportCannotWrite(const std::string& output, const std::string& whyNot) {
    std::cerr << "tilewerk: cannot write " << output << ": " << whyNot << "; any earlier file of that name is unchanged\n";
}
