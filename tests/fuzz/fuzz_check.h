#pragma once
// The checks of the fuzz targets. A failed check prints what it saw and stops the process
// at once, which libFuzzer records as a crash with its input, and which fails a replay run.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cap::fuzz {

[[noreturn]] void FailCheck(const char* condition, const char* file, int line,
                            const std::string& detail);

// The text in double quotes, with every byte outside printable ASCII as \xNN.
std::string Quoted(std::string_view text);
// All digits of the double and its exact binary value, as "0.1000... (0x1.9999...p-4)".
std::string Described(double value);

} // namespace cap::fuzz

// The detail is built only when the check fails.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::cap::fuzz::FailCheck(#condition, __FILE__, __LINE__, (detail));                      \
        }                                                                                          \
    } while (false)

// The entry point that libFuzzer calls, and that the replay program calls once per file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
