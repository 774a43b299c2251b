/*
 * Compares output paths with input paths, and with each other, by the file they lead to and not by
 * their spelling, and words the refusals on stderr.
 */
#include "cli/output_checks.h"
#include "cli/file_path.h"
#include <filesystem>
#include <iostream>
#include <system_error>

bool outputIsAnInput(const std::string& output, std::initializer_list<std::string> inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        // An output that does not exist yet equals no existing input, and a failed comparison
        // counts as no match, so neither stops the command.
        if (std::filesystem::equivalent(filePath(output), filePath(input), error)) {
            std::cerr << "tilewerk: will not write " << output << ": it is the input " << input
                      << "; name another output file\n";
            return true;
        }
    }
    return false;
}

void reportCannotWrite(const std::string& output, const std::string& whyNot) {
    std::cerr << "tilewerk: cannot write " << output << ": " << whyNot << "; any earlier file of that name is unchanged\n";
}

bool sameOutputs(const std::string& first, const std::string& second) {
    namespace fs = std::filesystem;
    std::error_code firstError, secondError;
    // Resolves the part of the path that exists and tidies the rest, so "a.png" and "./a.png"
    // match before either is written.
    const fs::path a = fs::weakly_canonical(fs::absolute(fs::u8path(first)), firstError);
    const fs::path b = fs::weakly_canonical(fs::absolute(fs::u8path(second)), secondError);
    if (firstError || secondError || a != b) return false;
    std::cerr << "tilewerk: will not write " << first << " twice; name two different output files\n";
    return true;
}
