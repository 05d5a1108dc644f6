#pragma once
// The design file: UTF-8 JSON, one object with the format's name and version and every
// value of the design under a readable key, in sections ("part": {"rated_V": 2.7, ...}).
// It carries the chosen part's data, so that it opens without the catalogue. A file is read
// whole or refused with one message; a refused file changes nothing.

#include "engine/design.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cap {

inline constexpr std::string_view kDesignFormat = "capcalc-design";
inline constexpr int kDesignVersion = 1;
// Far above any design, even with a long profile; a larger file is not one.
inline constexpr std::uintmax_t kMaxDesignFileBytes = 1 << 20;
inline constexpr std::size_t kMaxProfileRows = 1000;
inline constexpr std::size_t kMaxLoadSteps = 10000;

std::string DesignToJson(const Design& design);

struct DesignRead {
    std::optional<Design> design;
    std::string error; // one line in English, when design is empty
};

// Refuses a text that is not JSON or not a design, a newer version, a value of the wrong
// type or out of range, and keys it does not know.
DesignRead DesignFromJson(std::string_view text);

// Refuses, besides what DesignFromJson refuses, a path that is not a regular file (a
// folder, a device, a FIFO; a link to a file is followed) and a file over
// kMaxDesignFileBytes, without reading it.
DesignRead ReadDesignFile(const std::filesystem::path& path);

// The file's values as key=value pairs, the format and version first, the sections' keys
// joined with dots ("part.rated_V"), a profile's rows numbered from 1
// ("mission.profile.1.share_pct", "load_profile.steps.1.kind"), numbers in their shortest form,
// flags as true or false; optional values not given are left out, as the file leaves them out.
std::vector<std::pair<std::string, std::string>> DesignKeyValues(const Design& design);

// The number of the design under a file key ("end_of_life.cap_loss_pct"), by the same list of
// values that the file is written from, so that an analysis's input records reach the design
// by their file keys; nothing for an optional value not given, or a key of no number.
std::optional<double> DesignNumber(const Design& design, std::string_view fileKey);
// Sets it; nothing leaves an optional value not given. False for a key of no number, and for
// nothing where the value is not optional.
bool SetDesignNumber(Design& design, std::string_view fileKey, std::optional<double> value);

} // namespace cap
