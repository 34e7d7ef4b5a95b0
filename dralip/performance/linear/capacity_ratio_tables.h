#pragma once
// The capacity ratio tables of the linear assessment, one pass: the set-up
// of the tallies (members listed, storeys by material, the drift damage
// class of every storey level), the columns' rows with their values, ratios,
// damage limits and zones, then the tables that follow them. The member rows
// fill the storey tallies the building tables read. Seismic cases 1 -X,
// 2 +X, 3 -Y, 4 +Y (the capacity tables' cases 1..4, in their order);
// damage zones 1 MH, 2 BH, 3 IH, 4 GB.
// Tests reset the tables with `RatioTallies = CapacityRatioTallyTables{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace dralip::linear {

struct ScheduleParameters;

inline constexpr int MaxTallyLevel = 1111;

// Kept between runs; every run clears the levels it uses first.
struct CapacityRatioTallyTables {
    rt::Table<std::array<std::int32_t, 11>, 0, MaxTallyLevel> StoreyMemberTally;
    rt::Table<std::array<std::int32_t, 5>, 0, MaxTallyLevel> StoreyFlaggedTally;
    // [level][case 0..4][category 0..8]
    rt::Table<std::array<std::array<float, 9>, 5>, 0, MaxTallyLevel> StoreyShearSum;
    rt::Table<std::array<std::int32_t, 5>, 0, MaxTallyLevel> BeamCountMinimumDamage, BeamCountSignificantDamage,
        BeamCountAdvancedDamage, BeamCountCollapse;
    rt::Table<std::array<std::int32_t, 3>, 0, MaxTallyLevel> StoreyBeamDirectionCount;
};
extern CapacityRatioTallyTables RatioTallies;

// The state of one run.
struct CapacityRatioRun {
    rt::Table<std::array<std::int32_t, 3>, 0, 99> StoreyMaterialMix;
    std::int32_t ListedColumnTotal = 0, ListedWallTotal = 0, DefaultMaterialStorey = 0;
    rt::Table<std::int16_t, 0, MaxTallyLevel> StoreyDriftDamageX, StoreyDriftDamageY;
    double DefaultMaterialUsed = 0, BrittleCaseCount = 0;
    bool MemberTablesSkipped = false;
};
extern CapacityRatioRun RatioRun;

// The drift damage class of a drift ratio: 4 from 0.04, 3 from 0.03, 2 from
// 0.01, else 1.
std::int16_t DriftDamageClass(double ratio);

// The relative drift ratios R·Δ/h of storey level L in X and Y: Δ the mean
// of the two earthquake cases' displacement differences to the level below,
// h the level's height (0 stops the run: division by zero).
struct StoreyDrift {
    double Height = 0, X = 0, Y = 0;
};
StoreyDrift StoreyDriftRatios(std::int32_t level);

// Adds 1 to a tally (32-bit: a building of the largest size stays far below
// its end, where the run stops with an overflow).
void AddToTally(std::int32_t& tally);

// The set-up pass; false when the building is carried by masonry walls and
// the member tables are skipped. A storey level of zero height stops the run
// (division by zero).
bool PrepareCapacityRatioTallies(std::int32_t mode);

// The values of one column or column-like wall panel.
struct ColumnRatioValues {
    double fc = 0, fct = 0, fy = 0, Ac = 0, bX = 0, bY = 0, lnX = 0, lnY = 0, H = 1;
    bool WallPanel = false;
    double HwLw = 0, BetaX = 1, BetaY = 1;
    double Vc = 0, VwX = 0, VwY = 0, VrX = 0, VrY = 0, Vmax = 0;
    double Corrosion = 0;  // per cent, as the member's existing-state record left it
    // Per case 1..4; the primed values at the other end.
    std::array<double, 5> N{}, Md{}, Mr{}, Ve{}, Mr0{}, MdOther{}, MrOther{}, AxialRatio{}, ShearRatio{};
};
// Column table row `column` in the report's mode.
ColumnRatioValues ColumnCapacityValues(std::int32_t column, std::int32_t mode, const ScheduleParameters& s);

// The columns' rows of the column capacity ratio table (title, legend,
// header and one block per column); the table stays open for the walls.
void PrintColumnCapacityRatioRows(std::int32_t mode);

// The shear walls' rows under the same header; the last closes the table.
void PrintWallCapacityRatioRows(std::int32_t mode);

// The beam capacity ratio table, then the list of the brittle members.
void PrintBeamCapacityRatioRows(std::int32_t mode);

// The table's lines, shared by the column and the wall rows.
namespace ratio_table {
void Line(const std::string& text);
void Header();
extern const char* const MiddleRule;
extern const char* const BottomRule;
// The cells after a case row's first cell, from the direction to the zone.
std::string CaseCells(int seismicCase, double ve, double vr, bool ductile, double n, double axialRatio, double shearRatio,
                      double md, double mr, double r, double mn, double gv, double gc, int zone);
// The first 4 characters of a number's text and blanks.
std::string Four(double value, const char* pattern);
// "MH", "BH", "IH" for drift classes 1 to 3, else "GB".
std::string DriftCode(std::int32_t driftClass);

// The rule lines between the member blocks of a table. The end of a block
// owes the separator, or, with less than its room left on the page, closes
// the table, starts a page and owes the head; the next block pays what is
// owed, and the end of the table turns an owed separator into the closing
// rule. So the table is closed once, after its last printed block, whichever
// members are left out of it, and the head comes again only while blocks
// follow.
class BlockRules {
public:
    BlockRules(const char* separator, const char* bottom, void (*head)()) : separator_(separator), bottom_(bottom), head_(head) {}
    // Before a block's first line.
    void Open();
    // After a block's last line.
    void End(double room);
    // After the table's last block.
    void Close();

private:
    enum class Owed { FirstBlock, Nothing, Separator, Head, Closed };
    const char* separator_;
    const char* bottom_;
    void (*head_)();
    Owed owed_ = Owed::FirstBlock;
};
// The rules of the column table, which the shear walls' rows go on with.
extern BlockRules ColumnTableRules;
}  // namespace ratio_table

// The whole pass.
void PrintCapacityRatioTables(std::int32_t mode);

}  // namespace dralip::linear
