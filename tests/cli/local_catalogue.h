#pragma once
// A settings folder whose catalogue is a local file, made from CSV by the program's own
// import, for the command line's tests that read a catalogue.

#include "cli_runner.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace cap::test {

// <folder>/capcalc/capcalc.ini naming <folder>/capcalc/parts.sqlite, imported from the CSV.
inline RunResult MakeLocalCatalogue(const std::filesystem::path& folder, const std::string& csv) {
    const std::filesystem::path config = folder / "capcalc";
    std::filesystem::create_directories(config);
    std::ofstream(folder / "parts.csv") << csv;
    const RunResult import =
        RunProgram(CAPCALC_CLI_PATH, {"catalogue", "import", (folder / "parts.csv").string(),
                                      "--out", (config / "parts.sqlite").string()});
    std::ofstream(config / "capcalc.ini") << "[General]\nCatalogueFile=parts.sqlite\n";
    return import;
}

} // namespace cap::test
