#pragma once
// The moment redistribution of beam ends: which beams each choice of the
// report window's redistribution panel would change, the end codes it
// writes into the beam table (-1100 + p for p % redistribution, -2 the
// cracked section) and their removal. The codes reach the outside analysis
// program through the saved project text.

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace virmon {

// The stirrup above which a beam counts as needing the cracked section.
struct StirrupLimit {
    std::int32_t Diameter = 12;  // mm, at least 10
    std::int32_t Spacing = 15;   // cm, 5..20
};

struct RedistributionCounts {
    // Beams each choice would change: 0 end moment above span moment, 1 the
    // strong-column check, 2 the joint check, 3 the cracked section.
    std::array<std::int32_t, 4> Boxes{};
    std::int32_t ChangedBeams = 0;  // beams that already hold a code of the panel
};

// Counts over the ordinary beams, reading each beam's ".KMX" record once.
RedistributionCounts CountRedistributionBeams(const StirrupLimit& limit);

// What the counts take from the beams whatever the stirrup limit: the counts
// with Boxes[3] holding the beams that need the cracked section by their
// shear check alone, and the stirrup (diameter, spacing) of every other beam
// the cracked section may still be given.
struct RedistributionTally {
    RedistributionCounts Counts;
    std::vector<std::pair<std::int16_t, std::int16_t>> Stirrups;
};

// Adds beams first..last to the tally, each record taken where `records`
// (the held copy of the ".KMX" file) keeps it; a beam it does not keep whole
// is read, which only the file table's thread may do.
void TallyRedistributionBeams(std::int32_t first, std::int32_t last, std::span<const std::uint8_t> records,
                              RedistributionTally& tally);

// The counts of a tally under a stirrup limit.
RedistributionCounts CountsUnder(const RedistributionTally& tally, const StirrupLimit& limit);

// The first box is offered only while at most a quarter of the beams
// qualify for it and R is neither 8 nor 4.
bool EndMomentBoxEnabled(const RedistributionCounts& c, std::int32_t beamCount, double r);

struct RedistributionRun {
    bool Changed = false;
    std::set<std::int32_t> Storeys;  // storeys with ordinary beams (their ".MAT" and ".FEA" files go)
    std::vector<std::string> Listing;  // one line per ordinary beam: its ends' percentages and flags
};

// Writes the end codes for the ticked boxes into the beam table.
RedistributionRun ApplyRedistribution(const std::array<bool, 4>& ticked, const StirrupLimit& limit);

// Removes the panel's codes from every beam-table entry; the number of
// codes changed.
std::int32_t UndoRedistribution();

// Deletes "<base>.MAT<s>" and "<base>-K<s>.FEA" of each storey, once each.
void DeleteStoreyAnalysisFiles(const std::string& basePath, const std::set<std::int32_t>& storeys);

// Limits typed into the panel: a diameter below 10 is 10; a spacing outside
// 5..20 is brought to the nearer bound. Returns false when the value was
// replaced (the counts are then kept).
bool SetStirrupDiameter(StirrupLimit& limit, double typed);
bool SetStirrupSpacing(StirrupLimit& limit, double typed);

}  // namespace virmon
