#include "engine/selection.h"

#include "engine/parallel_chunks.h"
#include "engine/selection_sizing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace cap {
namespace {

// The pieces of the parts per thread.
constexpr std::size_t kPiecesPerThread = 8;
// Fewer rows than one in this many candidates count as few.
constexpr std::size_t kFewRows = 16;
// With few rows, the candidates beyond the rows are cut away in batches of at least this.
constexpr std::size_t kCutBatch = 1024;

constexpr double kUnknown = std::numeric_limits<double>::infinity();

// A listed part with the keys of its rank, an unknown one as infinity, after every value.
struct Candidate {
    const PreparedPart* cell = nullptr;
    SizedPart sized;
    std::int64_t cells = 0;
    double volume = kUnknown;
    double vipclass = kUnknown;
    double capid = kUnknown; // a capid that is a number; a text's goes by its bytes
};

Candidate CandidateOf(const PreparedPart& cell, const SizedPart& sized) {
    return {&cell,
            sized,
            sized.series * sized.parallel,
            sized.volume.value_or(kUnknown),
            cell.vipclass.value_or(kUnknown),
            cell.capidNumber.value_or(kUnknown)};
}

struct ChunkOutcome {
    std::vector<Candidate> candidates; // ranked, at most `limit`
    std::size_t listed = 0;
    std::size_t skipped = 0;
    std::size_t tooManySeries = 0;
    std::size_t cellsOverLimits = 0;
    std::size_t lifeTooShort = 0;
    std::size_t holdupNotMet = 0;
};

void Count(Fit fit, ChunkOutcome& outcome) {
    switch (fit) {
    case Fit::Skipped:
        ++outcome.skipped;
        break;
    case Fit::TooManySeries:
        ++outcome.tooManySeries;
        break;
    case Fit::CellsOverLimits:
        ++outcome.cellsOverLimits;
        break;
    case Fit::LifeTooShort:
        ++outcome.lifeTooShort;
        break;
    case Fit::HoldupNotMet:
        ++outcome.holdupNotMet;
        break;
    case Fit::Listed:
        ++outcome.listed;
        break;
    }
}

class Rank {
public:
    Rank(const PreparedParts& prepared, SelectionSort sort) : m_prepared(prepared), m_sort(sort) {}

    bool operator()(const Candidate& a, const Candidate& b) const {
        const bool byVolume = m_sort == SelectionSort::Volume;
        if (byVolume && a.volume != b.volume) {
            return a.volume < b.volume;
        }
        if (a.cells != b.cells) {
            return a.cells < b.cells;
        }
        if (!byVolume && a.volume != b.volume) {
            return a.volume < b.volume;
        }
        if (a.vipclass != b.vipclass) {
            return a.vipclass < b.vipclass;
        }
        if (a.capid != b.capid) {
            return a.capid < b.capid;
        }
        if (a.capid == kUnknown) {
            const int texts =
                m_prepared.parts[a.cell->part].capid.compare(m_prepared.parts[b.cell->part].capid);
            if (texts != 0) {
                return texts < 0;
            }
        }
        return a.cell->part < b.cell->part;
    }

private:
    const PreparedParts& m_prepared;
    SelectionSort m_sort;
};

// The first `limit` in rank order. A few are kept in a heap while the rest pass by; for
// many, they are first found in linear time, and then only they are sorted.
void KeepFirst(std::vector<Candidate>& candidates, std::size_t limit, const Rank& rank) {
    const auto end =
        candidates.begin() + static_cast<std::ptrdiff_t>(std::min(limit, candidates.size()));
    if (limit < candidates.size() / kFewRows) {
        std::partial_sort(candidates.begin(), end, candidates.end(), rank);
    } else {
        std::nth_element(candidates.begin(), end, candidates.end(), rank);
        std::sort(candidates.begin(), end, rank);
    }
    candidates.erase(end, candidates.end());
}

// With few rows asked for, the candidates are cut back to the first `limit` whenever their
// list has grown by a batch, so that the list stays small however many parts are listed.
ChunkOutcome SizeChunk(std::span<const PreparedPart> cells, const Sizing& sizing, std::size_t limit,
                       const Rank& rank) {
    ChunkOutcome outcome;
    const bool few = limit < cells.size() / kFewRows;
    const std::size_t cutAt = few ? limit + std::max(limit, kCutBatch) : cells.size();
    outcome.candidates.reserve(cutAt);
    for (const PreparedPart& cell : cells) {
        const SizedPart sized = SizePart(cell, sizing);
        Count(sized.fit, outcome);
        if (sized.fit == Fit::Listed) {
            outcome.candidates.push_back(CandidateOf(cell, sized));
            if (outcome.candidates.size() == cutAt) {
                KeepFirst(outcome.candidates, limit, rank);
            }
        }
    }
    KeepFirst(outcome.candidates, limit, rank);
    return outcome;
}

// The chunks' ranked lists joined in rank order: merged in pairs, each step in linear time.
std::vector<Candidate> MergedFirst(const std::vector<ChunkOutcome>& outcomes, std::size_t limit,
                                   const Rank& rank) {
    std::vector<Candidate> joined;
    std::vector<std::ptrdiff_t> starts; // of the ranked runs, and the end
    for (const ChunkOutcome& outcome : outcomes) {
        starts.push_back(static_cast<std::ptrdiff_t>(joined.size()));
        joined.insert(joined.end(), outcome.candidates.begin(), outcome.candidates.end());
    }
    starts.push_back(static_cast<std::ptrdiff_t>(joined.size()));
    while (starts.size() > 2) {
        std::vector<std::ptrdiff_t> merged;
        std::size_t run = 0;
        for (; run + 2 < starts.size(); run += 2) {
            std::inplace_merge(joined.begin() + starts[run], joined.begin() + starts[run + 1],
                               joined.begin() + starts[run + 2], rank);
            merged.push_back(starts[run]);
        }
        if (run + 1 < starts.size()) {
            merged.push_back(starts[run]); // an odd run left over
        }
        merged.push_back(starts.back());
        starts = std::move(merged);
    }
    joined.resize(std::min(limit, joined.size()));
    return joined;
}

} // namespace

SelectionResult SelectParts(const PreparedParts& prepared, const SelectionRequirement& requirement,
                            unsigned threads) {
    SelectionResult result;
    result.problem = CheckRequirement(requirement);
    if (result.problem != SelectionProblem::None) {
        return result;
    }
    result.read = prepared.parts.size();
    result.skipped = prepared.skipped;
    const Sizing sizing = SizingOf(requirement);
    const Rank rank(prepared, requirement.sort);
    const std::span<const PreparedPart> cells(prepared.valid);
    // More pieces than threads, each thread taking the next one left: the parts' costs vary
    // (a profile runs once for some, three times for others), and a thread that another
    // program slows down takes fewer.
    const unsigned chunks = ChunkCount(threads, cells.size());
    const std::size_t pieces = chunks == 1 ? 1 : std::size_t{chunks} * kPiecesPerThread;
    std::vector<ChunkOutcome> outcomes(pieces);
    std::atomic<std::size_t> next{0};
    InChunks(chunks, chunks, [&](std::size_t /*begin*/, std::size_t /*end*/, unsigned /*chunk*/) {
        for (std::size_t piece = next++; piece < pieces; piece = next++) {
            const std::size_t begin = cells.size() * piece / pieces;
            const std::size_t end = cells.size() * (piece + 1) / pieces;
            outcomes[piece] =
                SizeChunk(cells.subspan(begin, end - begin), sizing, requirement.limit, rank);
        }
    });
    result.volumeUnknown = prepared.volumeUnknown;
    for (const ChunkOutcome& outcome : outcomes) {
        result.listed += outcome.listed;
        result.skipped += outcome.skipped;
        result.tooManySeries += outcome.tooManySeries;
        result.cellsOverLimits += outcome.cellsOverLimits;
        result.lifeTooShort += outcome.lifeTooShort;
        result.holdupNotMet += outcome.holdupNotMet;
    }
    const std::vector<Candidate> first = MergedFirst(outcomes, requirement.limit, rank);
    result.rows.resize(first.size());
    InChunks(first.size(), ChunkCount(threads, first.size()),
             [&](std::size_t begin, std::size_t end, unsigned /*chunk*/) {
                 for (std::size_t i = begin; i < end; ++i) {
                     result.rows[i] = RowOf(*first[i].cell, first[i].sized, sizing);
                 }
             });
    return result;
}

std::optional<SelectionSuggestion> SuggestChange(const PreparedParts& prepared,
                                                 const SelectionRequirement& requirement,
                                                 unsigned threads) {
    SelectionRequirement changed = requirement;
    changed.limit = 1;
    for (double derating = std::ceil(requirement.deratingPercent) - 1; derating >= 1; --derating) {
        changed.deratingPercent = derating;
        const SelectionResult result = SelectParts(prepared, changed, threads);
        if (result.listed > 0) {
            return SelectionSuggestion{derating, result.rows.front().series, result.listed};
        }
    }
    return std::nullopt;
}

SelectionResult SelectParts(std::span<const CataloguePart> parts,
                            const SelectionRequirement& requirement, unsigned threads) {
    return SelectParts(PrepareParts(parts, threads), requirement, threads);
}

} // namespace cap
