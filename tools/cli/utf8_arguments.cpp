#include "tools/cli/utf8_arguments.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

namespace cap::cli {

#ifdef _WIN32

namespace {

std::string ToUtf8(const wchar_t* wide) {
    // With length -1 the size includes the terminating zero: "é" gives 3, an empty text 1 and a
    // failure 0.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

} // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    // A failed split leaves wide null and yields an empty list.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        args.push_back(ToUtf8(wide[i]));
    }
    // The pointer array and its texts are one block, released by one call.
    LocalFree(wide);
    return args;
}

void UseUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
    // Lines end in LF alone, as on the other systems: text mode would write CR LF, which the
    // scripts that read the CSV and key=value output do not expect.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void UseUtf8Console() {}

#endif

} // namespace cap::cli
