#include "platform/temporary_name.h"

namespace platform {

namespace {

// The character after which the file name starts: the last slash, or backslash on Windows
// paths (accepted everywhere: neither is part of a file name we write).
size_t nameStart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string temporaryNameFor(const std::string& target, const std::string& randomPart) {
    const size_t start = nameStart(target);
    const std::string suffix = ".tilewerk-" + randomPart + ".tmp";
    if (target.size() - start + suffix.size() <= longestFileName) return target + suffix;
    return target.substr(0, start) + suffix;
}

}  // namespace platform
