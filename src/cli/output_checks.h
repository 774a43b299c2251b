#pragma once
// What the command line checks before it writes a file: that the output is none of the
// files it reads (writing would destroy its own input).
#include <initializer_list>
#include <string>

// True, after a one-line error on stderr, when output names the same file as one of the
// inputs (through any path or link). Nothing is written then.
bool outputIsAnInput(const std::string& output, std::initializer_list<std::string> inputs);

// "cannot write X: reason" on stderr.
void reportCannotWrite(const std::string& output, const std::string& whyNot);

// True, after a one-line error on stderr, when two outputs of one command name the same
// file (through any path, whether it exists or not).
bool sameOutputs(const std::string& first, const std::string& second);
