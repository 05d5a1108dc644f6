#pragma once
// Runs a program with arguments and collects its exit status, stdout and stderr.

#include <map>
#include <string>
#include <vector>

namespace cap::test {

struct RunResult {
    int status = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Where the program's standard output goes. The last two are for a write that fails,
// on POSIX systems only.
enum class Output {
    Collected,  // into RunResult::out
    FullDevice, // /dev/full, where every write fails with "no space"
    ClosedPipe, // a pipe whose reader is gone before the program starts
};

// The lines NAME=VALUE of a run's output, by name.
std::map<std::string, std::string> KeyValues(const std::string& out);

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     Output output = Output::Collected);

} // namespace cap::test
