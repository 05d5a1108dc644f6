#pragma once
// Runs a program with arguments and collects its exit status, stdout and stderr.

#include <string>
#include <vector>

struct RunResult {
    int status = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args);
