#pragma once
// The command line as UTF-8 texts on every platform.

#include <string>
#include <vector>

namespace cap::cli {

// The arguments after the program's name, as UTF-8. On Windows they are taken from the
// wide command line, since argv there is in the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the console show the UTF-8 that the program writes, and the output's lines end in LF
// alone (Windows only; elsewhere the terminal already takes the bytes as they are).
void UseUtf8Console();

} // namespace cap::cli
