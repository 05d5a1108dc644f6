#include "cli_runner.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cap::test {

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

// exec, so that a signal ends the program itself and not a shell around it.
std::string ShellLine(const std::string& command) {
    return "exec " + command;
}
#endif

std::filesystem::path UniqueTempPath(const char* suffix) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long run = std::random_device{}();
    return std::filesystem::temp_directory_path() /
           ("capcalc-cli-test-" + std::to_string(run) + "-" + std::to_string(counter++) + suffix);
}

// Read as the bytes written: the program ends its lines with LF alone on every system, and
// a CR LF would be a fault the comparisons must see.
constexpr std::ios::openmode kTextRead = std::ios::in | std::ios::binary;

std::string ReadAndRemove(const std::filesystem::path& path) {
    std::ostringstream text;
    {
        std::ifstream file(path, kTextRead);
        text << file.rdbuf();
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return text.str();
}

#ifndef _WIN32
// The shell cannot promise that a pipe's reader is gone before the writer writes; a pipe
// made here and closed at once can. SIGPIPE takes its default action in the child, as it
// would under a shell, whatever this process does with it.
int RunIntoClosedPipe(const std::string& command) {
    int ends[2];
    if (pipe(ends) != 0) {
        return -1;
    }
    close(ends[0]);
    const std::string line = ShellLine(command);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    int raw = 0;
    if (child < 0 || waitpid(child, &raw, 0) != child) {
        return -1;
    }
    return ExitStatus(raw);
}
#endif

} // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     Output output) {
    const auto outPath = UniqueTempPath(".out");
    const auto errPath = UniqueTempPath(".err");
    std::string command = ShellQuoted(program);
    for (const std::string& arg : args) {
        command += ' ' + ShellQuoted(arg);
    }
    command += " 2>" + ShellQuoted(errPath.string());

    RunResult result;
    switch (output) {
    case Output::Collected:
        command += " >" + ShellQuoted(outPath.string());
        result.status = ExitStatus(std::system(ShellLine(command).c_str()));
        result.out = ReadAndRemove(outPath);
        break;
#ifndef _WIN32
    case Output::FullDevice:
        result.status = ExitStatus(std::system(ShellLine(command + " >/dev/full").c_str()));
        break;
    case Output::ClosedPipe:
        result.status = RunIntoClosedPipe(command);
        break;
#else
    default:
        break;
#endif
    }
    result.err = ReadAndRemove(errPath);
    return result;
}

std::map<std::string, std::string> KeyValues(const std::string& out) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        keys[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    return keys;
}

} // namespace cap::test
