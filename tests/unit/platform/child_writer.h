#pragma once
// A file replacement run in a child process, so that the writer can take another user's ids
// or a resource limit without changing the test program: the tests run as root, and what a
// user may replace is only seen by a writer that is not. The child reports through a pipe.
#include <gtest/gtest.h>
#if !GTEST_OS_WINDOWS
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>
#include "platform/platform.h"

namespace testing_support {

struct ChildReplacement {
    bool reported = false;  // the child ran the replacement, reported and ended by itself
    int endingSignal = 0;   // the signal that ended the child instead, if one did
    bool replaced = false;
    std::string whyNot;
    std::string warning;
    std::string after;  // what the child's check after the write says, when one was asked
};

// Whether step succeeds in a child (where it may take other ids without changing this process).
inline bool succeedsInChild(const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(step() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In a child: prepare (take the ids, set the limit; false when it could not), replace path
// with bytes, then run check (its text comes back as `after`).
inline ChildReplacement replaceInChild(const std::function<bool()>& prepare, const std::string& path,
                                       const std::vector<uint8_t>& bytes,
                                       const std::function<std::string()>& check = [] { return std::string(); }) {
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (!prepare()) ::_exit(2);
        std::string whyNot, warning;
        const bool replaced = platform::replaceFile(path, bytes, whyNot, warning);
        const std::string report = std::string(replaced ? "1" : "0") + whyNot + '\0' + warning + '\0' + check();
        for (size_t done = 0; done < report.size();) {
            const ssize_t wrote = ::write(ends[1], report.data() + done, report.size() - done);
            if (wrote <= 0) ::_exit(3);
            done += size_t(wrote);
        }
        ::_exit(0);  // nothing of the test program's own ending runs twice
    }
    ::close(ends[1]);
    std::string report;
    char piece[512];
    for (ssize_t got; (got = ::read(ends[0], piece, sizeof piece)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        report.append(piece, size_t(got));
    }
    ::close(ends[0]);
    int status = 0;
    ChildReplacement result;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
    if (WIFSIGNALED(status)) result.endingSignal = WTERMSIG(status);
    const size_t first = report.find('\0'), second = first == std::string::npos ? first : report.find('\0', first + 1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty() || second == std::string::npos) return result;
    result.reported = true;
    result.replaced = report[0] == '1';
    result.whyNot = report.substr(1, first - 1);
    result.warning = report.substr(first + 1, second - first - 1);
    result.after = report.substr(second + 1);
    return result;
}

}  // namespace testing_support

#endif
