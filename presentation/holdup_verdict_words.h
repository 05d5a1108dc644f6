#pragma once
// Whether the bank holds the load for the required hold-up time, at begin and at end of
// life, with the margin in percent of the required time: the verdict box's words, shared by
// the hold-up analysis's window and the report's page, in the language in use.

#include "engine/holdup_verdict.h"

#include <QColor>
#include <QString>

#include <optional>

namespace cap {

struct VerdictLine {
    QString words;             // "满足，余量 +34.93 %", or "—" without a verdict
    std::optional<bool> meets; // none without a verdict
};

// The box as it reads: its title, then a line for begin and for end of life.
struct HoldupVerdictWords {
    QString title;
    VerdictLine beginOfLife;
    VerdictLine endOfLife;
};

// Says that no time is given, or "—" for a result with a problem.
HoldupVerdictWords VerdictWordsOf(const HoldupResult& result, std::optional<double> requiredTime);

// The colour of a line's words: green where the bank meets the time, red where not.
QColor VerdictColour(bool meets);

// The captions of the box's lines.
QString BeginOfLifeWords();
QString EndOfLifeWords();

} // namespace cap
