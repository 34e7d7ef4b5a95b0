#pragma once
// The layout of a single footing on the plan: a rectangle of a given size
// set at a column and expressed along the footing's own axes, and the column
// the footing carries with the group of further columns standing on it and
// how far they reach along the footing's axes. The viewer's plans, checks
// and 3D views and the printed footing chapters lay footings out alike;
// where they differ, the difference is a rule of FootingOutlineRules.

#include <cstdint>
#include <vector>

namespace engineering {

// Fills the work polygon with a polygon column's outline (by its outline number).
using OutlineLoader = void (*)(std::int32_t number);

struct FootingOutlineRules {
    // A node's point is its axis crossing moved by the node's shift; else the bare crossing.
    bool ShiftedNodes = true;
    // A steel column (node kind 0 with a profile) is centred on its offset point.
    bool SteelColumnsCentred = true;
    // Degrees per radian of the column's own turn and of the footing's turn.
    double ColumnTurn = 57.2957795130823, FootingTurn = 57.2957795130823;
    // A rectangle more than 1000 cm across along the footing's axes gives zero extents.
    bool WideRectangleGuard = true;
    // Distances between nodes and a point's reach from the reference point in single precision.
    bool SingleDistances = true;
    // The further columns: only a column standing on a foundation as the lowest of its node,
    // from the column table, within GroupReach m of the carried node's bare crossing; else
    // the first member of the node on any storey, from the polygon member table for a polygon node.
    bool FoundationColumnsOnly = true;
    double GroupReach = 3.0;
    // A member of node kind 0 is measured by its width and depth; else as a polygon member (0 x 0).
    bool KindZeroMeasured = true;
    // The polygon outline loader; null: the shared one of the work polygon.
    OutlineLoader LoadOutline = nullptr;
    // A further member's points are placed by their direction from the
    // reference point with the rounded turns StraightUpTurn (straight up), 4.71
    // (straight down), 3.14 and 6.28; else by the exact direction.
    bool RoundedDirections = true;
    // The rounded turn of a point straight up from the reference point.
    double StraightUpTurn = 1.57;
    // A further polygon member without an outline ends the group's growth;
    // else it is passed over and the members after it still count.
    bool OutlinelessMemberEndsGroup = true;
};

inline constexpr FootingOutlineRules ViewerFootingOutlineRules{};
inline constexpr FootingOutlineRules PrinterFootingOutlineRules{
    false, false, 57.29578, 57.296, false, false, false, 0, false, nullptr, true, 1.53, false};

// Where a footing-axis rectangle lies: a point at local footing coordinates
// (x, y) in cm is on the plan at (RefX + (x*C - y*S)/100, RefY + (x*S + y*C)/100).
struct FootingPlacement {
    double C = 0, S = 0;                    // cos and -sin of the footing angle
    double ExtentNegX = 0, ExtentPosX = 0;  // cm from the reference point
    double ExtentNegY = 0, ExtentPosY = 0;
    double RefX = 0, RefY = 0;  // m
};

// Places a sizeX x sizeY (cm) rectangle at column `column` of node `node`:
// centred on the column (align 0), flush with its +x / +y side (1) or with
// its -x / -y side (any other value); then returns the rectangle along the
// axes of footing `footing` that bounds it, and leaves that rectangle's
// outline on the plan (m) in the work polygon. For a polygon column (node
// kind 3) `column` is its entry in the polygon column table, and a zero size
// is replaced by the polygon's extent along the footing axes.
FootingPlacement AlignedFootingRectangle(const FootingOutlineRules& rules, std::int32_t footing, std::int32_t column,
                                         std::int32_t node, std::int32_t alignX, std::int32_t alignY, double& sizeX,
                                         double& sizeY);

// A further member standing on the footing, in the order found.
struct FootingGroupMember {
    std::int32_t Member = 0;  // as its table lists it (the viewer's: a column table entry, polygon columns past ColumnCount)
    std::int32_t Entry = 0;   // the entry its rectangle is measured with (a polygon column: its polygon column entry)
    std::int32_t Node = 0;
};

struct FootingOutline {
    std::int32_t Column = 0;    // carried member: column table entry, or polygon column entry for node kind 3; 0 none
    std::int32_t Node = 0;      // its node
    double RefX = 0, RefY = 0;  // m
    double C = 0, S = 0;        // cos and -sin of the footing angle
    double ExtentNegX = 0, ExtentPosX = 0;  // cm: the group's reach from the reference point
    double ExtentNegY = 0, ExtentPosY = 0;
    std::vector<FootingGroupMember> Group;
    // The footing's sizes (cm) as laid out: a size of 0 that a polygon column
    // fills is filled here, whether or not it is written into the entry.
    std::int16_t SizeX = 0, SizeY = 0;
};

// For entry `footing` of the single footing table: the member it carries and
// the further members whose nodes lie within its rectangle, and how far they
// reach. A footing whose member number matches no member gives Column = 0
// and changes nothing. With `writeSizes` a size of 0 that a polygon column
// fills is written into the footing entry. The work polygon is scratch
// afterwards.
FootingOutline BuildFootingOutline(const FootingOutlineRules& rules, std::int32_t footing, bool writeSizes);

// While one lives (a run over every footing that changes neither the column
// tables' numbers nor the nodes' axes and shifts), the column and polygon
// column tables are indexed by member number and by node, and the nodes'
// points by their x, once; outside one each layout walks the tables itself.
// The layouts are the same. Scopes nest: a scope inside another takes the
// outer one's index.
class FootingOutlineIndexScope {
public:
    FootingOutlineIndexScope();
    ~FootingOutlineIndexScope();
    FootingOutlineIndexScope(const FootingOutlineIndexScope&) = delete;
    FootingOutlineIndexScope& operator=(const FootingOutlineIndexScope&) = delete;
};

// Off: a scope made then indexes nothing (the layouts walk the tables), so
// that a run over every footing can be compared with and without the index.
extern bool FootingOutlinesIndexed;

}  // namespace engineering
