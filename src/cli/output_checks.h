#pragma once
// What the command line checks of every output of a command before it writes the first, so
// that a refusal leaves every file as it was: the name's extension against the kind of file
// the command writes (a scenario named mine.bmp would destroy a painted map), that the
// output is none of the inputs, that the target can be written at all (not a folder, not a
// dangling link, in a folder that exists), that two outputs are two files, and, for export
// and mirror, that an existing bitmap is Tilewerk's own and not a user's painted work.
#include <string>
#include <vector>

// The kind of file an output is, by the extension its name must end in (in any case).
enum class OutputKind {
    scenario,              // .bic (first edition) or .biq (last edition): convert's edition by the name
    firstEditionScenario,  // .bic (convert --edition first)
    lastEditionScenario,   // .biq (convert --edition last)
    bitmap,                // .bmp
    picture,               // .png
};

// Which existing file at an output may be replaced.
enum class Replacing {
    anyFile,
    // Only a bitmap that carries Tilewerk's mark (image/bmp_encoder.h): export's or mirror's
    // own earlier output. A file that cannot be read counts as unmarked.
    onlyMarked,
};

struct PlannedOutput {
    std::string path;
    OutputKind kind;
};

// 0 when every output may be written. Otherwise, after one line on stderr about the first
// output that may not: usageErrorStatus for a name whose extension is missing or names
// another kind (the command line was wrong), 1 for the rest. command: the command's name
// for the usage pointer ("convert"). Empty inputs are skipped.
int checkOutputs(const std::string& command, const std::vector<PlannedOutput>& outputs,
                 const std::vector<std::string>& inputs, Replacing replacing = Replacing::anyFile);

// "cannot write X: reason" on stderr.
void reportCannotWrite(const std::string& output, const std::string& whyNot);
