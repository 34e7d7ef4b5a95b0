#pragma once
// The work state of one call of the structural-system checks, shared by its
// passes (bases and totals, columns, wall panels and groups, block tables,
// share ratios and rules). Every table is sized once at the start of the
// call from the building it checks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "engineering/seismic/wall_group_members.h"
#include "model/results/records.h"

namespace dralip::seismic::syscheck {

// A wall entered for the edge-axis rule: the member (a column number, a
// panel as 30000 + its beam), its overturning moment, block x 100 + edge code.
struct EdgeAxisWall {
    double Member = 0, Moment = 0, Key = 0;
};

// A coupled wall group: its panel beams, its distinct end columns (at most
// 20 of each) and its sums (0 area, 1 ΣA·x, 2 ΣA·y, 3 x̄, 4 ȳ, 5 and 6
// overturning moments X and Y, 7 and 8 the end-column moments X and Y).
struct WallGroup : engineering::WallGroupMembers {
    std::array<double, 9> Sums{};
};

// The heading texts of the current wall table layout.
struct TableHeading {
    std::string Top, Header, Separator, Bottom;
};

struct Run {
    // Inputs of the call.
    ReportValues V;
    int Code = 0, Mode = 0;
    float Sds = 0;
    double MomentUnit = 1;
    std::string MomentUnitText = " (tm)";
    long Rows = 0;        // analysis rows
    long Blocks = 0;      // blocks of the analysis rows
    long Storeys = 0;
    long ColumnRecords = 0, PanelRecords = 0, BeamRecords = 0;
    long BeamDivisor = 100, ColumnDivisor = 100;
    bool WallsExist = false;
    int ExcludeBeamMoments = 0;

    // Arguments and chapter values.
    double Vtx = 0, Vty = 0, ShareX = 0, ShareY = 0, Mdev = 0;
    double Mox = 0, Moy = 0;
    double SumMx = 0, SumMy = 0, SumMkx = 0, SumMky = 0, SumVx = 0, SumVy = 0;
    double AlphaX = 0, AlphaY = 0;

    // Per block 0..block bound.
    std::vector<double> BlockMoX, BlockMoY, BlockWallMx, BlockWallMy, BlockWallVx, BlockWallVy;
    std::vector<long> BlockBaseRow, UpperBaseRow;
    std::vector<std::vector<std::string>> BlockLines;
    std::vector<std::pair<long, long>> BaseRowList;  // (row, block)
    long LineTotal = 0;
    std::uint32_t BlockBits = 0;
    int OneThird = 0;
    std::vector<EdgeAxisWall> EdgeWalls;
    TableHeading Heading;

    // Per column record and per column position.
    std::vector<char> PanelEndX, PanelEndY;
    std::vector<long> EndCountX, EndCountY;  // per position: counted panels ending there
    std::vector<int> ColumnDirection;         // the column's wall direction code

    // Wall groups 0..largest.
    std::vector<WallGroup> Groups;
    long LargestGroup = 0;

    long BlockIndex(long b) const { return b >= 0 && static_cast<std::size_t>(b) < BlockMoX.size() ? b : 0; }
    long PositionIndex(long p) const { return p >= 0 && static_cast<std::size_t>(p) < EndCountX.size() ? p : 0; }
    bool MomentCode() const { return Code == 1 || Code == 6 || Code == 8; }
    bool ShearTable() const { return Code == 5; }
    long RowBlock(long row) const;
    double RowLevel(long row) const;
    long RowStorey(long row) const;
    float StoreyLevel(long s) const;
    // Stores a line in the wall table of block b.
    void StoreLine(long block, std::string line);
};

// The panel beam of a ".SWL" record and its axis.
struct PanelAxis {
    long Beam = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Length = 0;
    int Family = 2;       // 1: axis of the first family (runs in Y)
    double Theta0 = 0;    // angle of the axis to its family's direction
};
PanelAxis PanelAxisOf(long beam);

// The block of a record: that of its row, else its own block byte (0 read
// as 1 when `oneForZero`).
long RecordBlock(const Run& r, const model::VerticalMemberRecord& rec, bool oneForZero);

// The inputs of a call and its tables sized from the building.
void StartRun(Run& r, int mode);

// The passes, in the order the checks run them.
void BasesAndTotals(Run& r);                 // block bases, force totals, panel end columns
bool PrintMomentTable(Run& r);               // titles and storey seismic moment table; false: Vt = 0
void PrepareHeadings(Run& r);                // wall table headings per block
void ClearRowTables(Run& r);
void ColumnPass(Run& r);
void PanelGroupPass(Run& r);                 // end-column counts and the groups' members
void GroupMoments(Run& r);                   // areas, centroids, overturning moments of the groups
void PanelPass(Run& r);                      // panel forces, lines and extremes
void GroupLines(Run& r);
// Per block: table, totals, ratios, system, R. True when mode 2 ended the
// chapter at its control line.
bool BlockChecks(Run& r);
bool NoWallBlock(Run& r);
void EdgeAxisRules(Run& r);
void WallShearShares(Run& r);

// One block's ratio lines, system selection and behaviour-factor lines.
void ShareLinesOfBlock(Run& r, long block, bool fromRatioLines);
void BehaviourFactorLines(Run& r, long block);

// Cells shared by the column and panel lines: the M/Mo ratio cell ("-"
// for a zero Mo; a ratio above 1/3 sets the one-third flag), the empty cells
// of a direction in which a wall does not count, and a moment line without
// its beam-moment cells.
std::string RatioCell(Run& r, double moment, double mo);
std::string DashCells(const Run& r);
// The TBDY2018 ratio cell of a wall line of block b: "-" below SDS 0.5.
std::string WallRatioCell(Run& r, long b, bool y, double moment);
std::string WithoutBeamMomentCells(const std::string& line);

// Adds vx and vy to columns `column` and `column` + 1 of a row of the
// storey shear table (rows outside it are left out).
void AddRowShear(long row, double vx, double vy, int column);

// "   b. Block(Diap:row" before a block's notices and titles.
std::string BlockTitle(long b, long baseRow);

// The TBDY2018 system selection of a block: lines printed at once, the
// verdict (printed after four blanks) and the advice line.
struct Selection {
    std::string Verdict, Advice;
    std::vector<std::string> Before;
};
// cls the structural system class, bys the building height class, limit the
// lowest class the system permits, limitOfCheck that of the class checked
// against (A31 for the mixed systems), p the "BYS=..." head of the
// remaining cases.
Selection SystemSelection(int cls, int bys, int limit, int limitOfCheck, double mdev, double amax, float sds, float wallSystem,
                          const std::string& p);

// The high- and normal-ductility behaviour-factor lines of TDY97 and TDY2007
// from the block's shares (or the retrofit note alone); `block` names the
// factor the tail states when the building has several base rows.
std::vector<std::string> BehaviourFactorTexts(const Run& r, long block);

// The edge-axis walls grouped by axis key in order of first appearance.
struct EdgeAxis {
    double Key = 0;
    std::vector<double> Members, Moments;
};
std::vector<EdgeAxis> EdgeAxesOf(const std::vector<EdgeAxisWall>& walls);

// The single-mode nonlinear control line.
std::string SingleModeLine(double ax, double ay);

}  // namespace dralip::seismic::syscheck
