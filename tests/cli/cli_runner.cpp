#include "cli_runner.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

#ifdef _WIN32
std::string ShellQuoted(const std::string& arg) {
    std::string quoted = "\"";
    for (const char c : arg) {
        quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    }
    return quoted + '"';
}

int ExitStatus(int raw) {
    return raw;
}

// cmd /c drops the outer quotes of a line that starts with one.
std::string ShellLine(const std::string& command) {
    return "\"" + command + "\"";
}
#else
std::string ShellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + '\'';
}

int ExitStatus(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string ShellLine(const std::string& command) {
    return command;
}
#endif

std::filesystem::path UniqueTempPath(const char* suffix) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long run = std::random_device{}();
    return std::filesystem::temp_directory_path() /
           ("capcalc-cli-test-" + std::to_string(run) + "-" + std::to_string(counter++) + suffix);
}

std::string ReadAndRemove(const std::filesystem::path& path) {
    std::ostringstream text;
    {
        std::ifstream file(path, std::ios::binary);
        text << file.rdbuf();
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return text.str();
}

} // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
    const auto outPath = UniqueTempPath(".out");
    const auto errPath = UniqueTempPath(".err");
    std::string command = ShellQuoted(program);
    for (const std::string& arg : args) {
        command += ' ' + ShellQuoted(arg);
    }
    command += " >" + ShellQuoted(outPath.string()) + " 2>" + ShellQuoted(errPath.string());

    RunResult result;
    result.status = ExitStatus(std::system(ShellLine(command).c_str()));
    result.out = ReadAndRemove(outPath);
    result.err = ReadAndRemove(errPath);
    return result;
}
