#pragma once
// The chapter "COLUMN LOADS ON FOUNDATIONS": per column position the axial
// force and the two bottom moments of its lowest column under every load
// case, turned to the plan directions, the same for every wall standing on
// the foundation (half at each end), the building totals, the loads on the
// piles, and then the soil pressure check.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "model/results/records.h"

namespace dralip::foundation {

// The chapter index entries of the chapter: from the member chapters tab,
// and from the others.
inline constexpr int FoundationLoadsChapter = 30;
inline constexpr int FoundationLoadsOtherTabChapter = 45;

void PrintFoundationLoads();

// Which load case each of the 17 value positions shows (0 none) and the two
// case header lines (94 and 104 characters).
struct FoundationCaseLayout {
    std::array<int, 18> Columns{};
    std::string HeaderLine1;
    std::string HeaderLine2;
};

FoundationCaseLayout BuildFoundationCaseColumns(const slab_beam::LoadCaseFlags& flags);

// The live-load participation factor of a vertical member for its loads on
// the foundation: its own factor when the reduction of foundations is on and
// the factor lies in (0, 1], else 1.
double FoundationLiveLoadFactor(const model::VerticalMemberRecord& record);

// The loads of a member on the foundation per load case 1..22: the axial
// force and the bottom moments turned by the plan angle (radians) to the
// plan directions; a wall's are halved for each of its two ends.
struct MemberFoundationLoads {
    std::array<double, 23> N{}, MX{}, MY{};
};

MemberFoundationLoads TurnedBottomLoads(const model::VerticalMemberRecord& record, double angle, bool halved);

// The ".COL" record of the lowest column (no member below) of each column
// position 1..positions, the first such record; 0 for a position without
// one. One pass over the columns.
std::vector<std::int32_t> LowestColumnRecords(std::int32_t positions);

// The two cells of the frame lines of the member and pile load tables:
// "Ú" + 10 + "Â" + 91 + "¿", 104 characters like their rows.
inline const std::initializer_list<int> LoadTableCells = {10, 91};

// A line of the load tables: blanks appended and the text cut to `width`,
// then the closing rule.
std::string ClosedLoadLine(const std::string& text, std::size_t width);

// The building totals of the listed members, handed to the sliding check.
struct FoundationLoadTotals {
    double Ng = 0, Nq = 0, Nqf = 0;  // dead, live and reduced live load, t
    double VbsX = 0, VbsY = 0;       // soil-pressure shears in the plan directions, t
};

}  // namespace dralip::foundation
