/*
 * Checks an "--out" path before anything is written to it and throws BadInput where it must not be
 * used: a path that cannot be examined, one that is no regular file, or the input itself. A path
 * where nothing exists passes. The help line for the option stands here too.
 */
#include "tools/cli/out_target.h"

#include "tools/cli/arguments.h"
#include "tools/cli/command.h"
#include "tools/cli/command_options.h"

#include <filesystem>
#include <system_error>

namespace cap::cli {
namespace {

namespace fs = std::filesystem;

// The arguments are UTF-8 on every system; a narrow path would be the ANSI code page on
// Windows.
fs::path PathOf(const std::string& utf8) {
    return {std::u8string(utf8.begin(), utf8.end())};
}

const char* KindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::character:
        return "a character device";
    case fs::file_type::block:
        return "a block device";
    case fs::file_type::fifo:
        return "a named pipe";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

} // namespace

void CheckOutTarget(const std::string& target, const std::string& source) {
    std::error_code error;
    const fs::file_status status = fs::status(PathOf(target), error);
    // Tested before error, because status can set the error for a missing path as well, and a new
    // file would then be refused.
    if (status.type() == fs::file_type::not_found) {
        return;
    }
    if (error) {
        throw BadInput("--out " + Quoted(target) + " cannot be examined: " + error.message());
    }
    // status follows symbolic links, so a link to a regular file passes.
    if (status.type() != fs::file_type::regular) {
        throw BadInput("--out " + Quoted(target) + " is " + KindOf(status.type()) +
                       "; give the path of a regular file to write");
    }
    // Compares the files, not the spellings: "a.txt" and "./a.txt" are the same. Where the
    // comparison fails, equivalent returns false and nothing is thrown.
    if (!source.empty() && fs::equivalent(PathOf(target), PathOf(source), error)) {
        throw BadInput("--out " + Quoted(target) +
                       " is the input file itself; give another path to write");
    }
}

OptionLines CatalogueCommandOptions() {
    return {{kOutHelp, "none, required by sync and import"}};
}

} // namespace cap::cli
