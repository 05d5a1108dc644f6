#include "engine/selection.h"

#include "engine/selection_sizing.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace cap {
namespace {

// Below this many parts a chunk is not worth a thread of its own.
constexpr std::size_t kPartsPerThread = 4096;

struct Candidate {
    const PreparedPart* cell = nullptr;
    SizedPart sized;
    std::int64_t cells = 0;
};

struct ChunkOutcome {
    std::vector<Candidate> candidates; // ranked, at most `limit`
    std::size_t listed = 0;
    std::size_t skipped = 0;
};

// An unknown value after every known one.
int CompareKnownFirst(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) {
        return a.has_value() ? -1 : 1;
    }
    if (!a || *a == *b) {
        return 0;
    }
    return *a < *b ? -1 : 1;
}

// Capids that are numbers by value, before those that are texts, which go by their bytes.
int CompareCapid(const PreparedParts& prepared, const PreparedPart& a, const PreparedPart& b) {
    const int numbers = CompareKnownFirst(a.capidNumber, b.capidNumber);
    if (numbers != 0 || a.capidNumber) {
        return numbers;
    }
    return prepared.parts[a.part].capid.compare(prepared.parts[b.part].capid);
}

int CompareCells(const Candidate& a, const Candidate& b) {
    return a.cells == b.cells ? 0 : (a.cells < b.cells ? -1 : 1);
}

class Rank {
public:
    Rank(const PreparedParts& prepared, SelectionSort sort) : m_prepared(prepared), m_sort(sort) {}

    bool operator()(const Candidate& a, const Candidate& b) const {
        const int volume = CompareKnownFirst(a.sized.volume, b.sized.volume);
        const int cells = CompareCells(a, b);
        const int first = m_sort == SelectionSort::Volume ? volume : cells;
        const int second = m_sort == SelectionSort::Volume ? cells : volume;
        for (const int order :
             {first, second, CompareKnownFirst(a.cell->vipclass, b.cell->vipclass),
              CompareCapid(m_prepared, *a.cell, *b.cell)}) {
            if (order != 0) {
                return order < 0;
            }
        }
        return a.cell->part < b.cell->part;
    }

private:
    const PreparedParts& m_prepared;
    SelectionSort m_sort;
};

void KeepFirst(std::vector<Candidate>& candidates, std::size_t limit, const Rank& rank) {
    const std::size_t kept = std::min(limit, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept),
                      candidates.end(), rank);
    candidates.resize(kept);
}

ChunkOutcome SizeChunk(std::span<const PreparedPart> cells, const Sizing& sizing, std::size_t limit,
                       const Rank& rank) {
    ChunkOutcome outcome;
    for (const PreparedPart& cell : cells) {
        const SizedPart sized = SizePart(cell, sizing);
        if (sized.fit == Fit::Skipped) {
            ++outcome.skipped;
        } else if (sized.fit == Fit::Listed) {
            outcome.candidates.push_back({&cell, sized, sized.series * sized.parallel});
        }
    }
    outcome.listed = outcome.candidates.size();
    KeepFirst(outcome.candidates, limit, rank);
    return outcome;
}

unsigned ThreadCount(unsigned threads, std::size_t work) {
    if (threads == 0) {
        threads = std::max(1U, std::thread::hardware_concurrency());
    }
    const std::size_t useful = work / kPartsPerThread + 1;
    return static_cast<unsigned>(std::min<std::size_t>(threads, useful));
}

// Runs work(begin, end, chunk) over `count` items in `chunks` even chunks, the last on the
// calling thread.
void InChunks(std::size_t count, unsigned chunks,
              const std::function<void(std::size_t, std::size_t, unsigned)>& work) {
    std::vector<std::thread> workers;
    workers.reserve(chunks);
    const auto bound = [&](unsigned chunk) { return count * chunk / chunks; };
    for (unsigned chunk = 0; chunk + 1 < chunks; ++chunk) {
        workers.emplace_back(work, bound(chunk), bound(chunk + 1), chunk);
    }
    work(bound(chunks - 1), count, chunks - 1);
    for (std::thread& worker : workers) {
        worker.join();
    }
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
    const unsigned chunks = ThreadCount(threads, cells.size());
    std::vector<ChunkOutcome> outcomes(chunks);
    InChunks(cells.size(), chunks, [&](std::size_t begin, std::size_t end, unsigned chunk) {
        outcomes[chunk] =
            SizeChunk(cells.subspan(begin, end - begin), sizing, requirement.limit, rank);
    });
    std::vector<Candidate> first;
    for (ChunkOutcome& outcome : outcomes) {
        result.listed += outcome.listed;
        result.skipped += outcome.skipped;
        first.insert(first.end(), outcome.candidates.begin(), outcome.candidates.end());
    }
    KeepFirst(first, requirement.limit, rank);
    result.rows.resize(first.size());
    InChunks(first.size(), ThreadCount(threads, first.size()),
             [&](std::size_t begin, std::size_t end, unsigned /*chunk*/) {
                 for (std::size_t i = begin; i < end; ++i) {
                     result.rows[i] = RowOf(*first[i].cell, first[i].sized, sizing);
                 }
             });
    return result;
}

SelectionResult SelectParts(std::span<const CataloguePart> parts,
                            const SelectionRequirement& requirement, unsigned threads) {
    return SelectParts(PrepareParts(parts), requirement, threads);
}

} // namespace cap
