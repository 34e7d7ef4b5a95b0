// The three passes of PrepareElementRecords over the vertical members
// (".COL", file number 3): record copies and load-case transfer, wall
// directions, polygon columns, skew, materials and shear totals, joints, and
// the wall sums of the storey shears.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "model/passes/member_preparation.h"
#include "model/passes/member_preparation_work.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/polygon_shear_areas.h"
#include "model/settings/option_flags.h"

namespace model {

namespace {

// Node angles are kept in degrees; dividing by this gives the radians that cos, sin and
// RotatePolygon are called with.
constexpr double DegPerRad = 57.29577951308230;

using VM = VerticalMemberRecord;

// TransferSeismicCases moves exactly these arrays. An array left out would keep its seismic cases
// on the old member while the others move.
const CaseArray LoadCaseArrays[7] = {VM::AxialForce,    VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY,
                                     VM::BottomMomentY, VM::ShearX,     VM::ShearY};

// Element i (from 0) of a load-case array.
float Element(const VM& r, CaseArray a, int i) { return r.Get(a, i + 1); }

// Adds magnitudes, so values of opposite sign cannot cancel and hide a loaded case. Both bounds
// are inclusive and count from 0: 8 to 11 means load cases 9 to 12.
double CaseSum(const VM& r, CaseArray a, int from, int to) {
    double s = 0;
    for (int i = from; i <= to; ++i) s += std::fabs(Element(r, a, i));
    return s;
}

// A polygon column: a node of kind 3 under a member past the plain columns.
bool IsPolygon(long member, const NodeEntry& node) { return node.Kind == 3 && member > Model.ColumnCount; }

// Reads the shared current material, so SetElementMaterial must have been called for the member
// just before. Classes 6 and 8 count as masonry.
bool IsMasonry() {
    const int32_t c = common::Materials.CurrentSteelClass;
    return c == 6 || c == 8;
}

// Moves load cases 9 to 12 of the member into its linked member.
void TransferSeismicCases(long member, VM& own) {
    const long linked = own.Get(VM::LinkedMember);
    // A member linked to itself keeps its cases.
    if (linked == member) return;
    // Decides whether there is anything to move: axial force in all four cases, X shear in cases 9
    // and 10, Y shear in cases 11 and 12, then the bottom moments. When all are zero, neither
    // record is written.
    const double first = CaseSum(own, VM::AxialForce, 8, 11) + std::fabs(Element(own, VM::ShearX, 8)) +
                         std::fabs(Element(own, VM::ShearX, 9)) + std::fabs(Element(own, VM::ShearY, 10)) +
                         std::fabs(Element(own, VM::ShearY, 11));
    const double second = CaseSum(own, VM::BottomMomentX, 8, 11) + CaseSum(own, VM::BottomMomentY, 8, 11);
    if (!(first > 0 || second > 0)) return;
    // The caller holds `own` in buffer 0, so the linked record has to go into buffer 1.
    VM& other = WorkBuffers.Vertical[1];
    rt::Get(ColumnFileNo, linked, other);
    for (const CaseArray a : LoadCaseArrays) {
        for (int i = 8; i <= 11; ++i) {
            // The linked member keeps its own values and gains these, so the total over both is
            // unchanged: 12 and 5 become 17 and 0. Since the source is zeroed, a repeated run
            // finds nothing to move.
            other.Set(a, i + 1, Element(other, a, i) + Element(own, a, i));
            own.Set(a, i + 1, 0.0f);
        }
    }
    rt::Put(ColumnFileNo, linked, other);
    rt::Put(ColumnFileNo, member, own);
}

}  // namespace

// Step 7.
void FirstVerticalPass() {
    const ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    BuildingClassState& bc = BuildingClass;
    // Bit 2 of option 33.7 switches the NodeWall marks on; without it they all stay 0.
    const bool nodeWalls = (static_cast<int>(Options.Value[33][7]) & 2) != 0;
    const bool transfer = Options.SeismicCodeIndex() == 6 && m.OptionBit1 == 1 && m.OptionBit2 == 1;
    VM& r = WorkBuffers.Vertical[0];
    VerticalRebarRecord rebar;
    for (long e = 1; e <= m.ColumnTotal; ++e) {
        rt::Get(ColumnFileNo, e, r);
        const ColumnEntry& col = m.ColumnTable[e];
        ColumnDerived& d = PreparedMembers.Columns[e];
        // NodeMax must cover the joints of all vertical members before the second pass, which
        // sizes its beam depth lists by it and indexes them by top joint.
        w.NodeMax = std::max({w.NodeMax, int32_t(r.Get(VM::TopJoint)), int32_t(r.Get(VM::BottomJoint))});
        const long s = MemberStorey(col.Number, m.ColumnDivisor);
        const NodeEntry& node = NodeOf(MemberInStorey(col.Number, m.ColumnDivisor));

        d.NodeWall = 0;
        if (nodeWalls) {
            if (node.Kind == 1 && r.Get(VM::WallDirection) >= 1) d.NodeWall = 1;
            if (IsPolygon(e, node) && m.PolygonColumnTable[e - m.ColumnCount].V16 >= 2) d.NodeWall = 1;
        }
        d.ShapeBytes[0] = r.Get(VM::ShapeByte2);
        d.ShapeBytes[1] = r.Get(VM::ShapeByte3);
        d.ShapeByte = r.Get(VM::ShapeByte1);

        // Bit 1 means the member above has neither a panel link nor a wall direction, bit 2 says
        // the same of this member. A value of 3 means both are plain; with no member above, bit 1
        // stays clear.
        d.PlainLinks = 0;
        const long above = r.Get(VM::MemberAbove);
        if (above >= 1) {
            VM& up = WorkBuffers.Vertical[1];
            rt::Get(ColumnFileNo, above, up);
            if (up.Get(VM::PanelLink) + up.Get(VM::WallDirection) == 0) d.PlainLinks |= 1;
        }
        if (r.Get(VM::PanelLink) + r.Get(VM::WallDirection) == 0) d.PlainLinks |= 2;

        rt::Get(VerticalRebarFileNo, e, rebar);
        // Both rebar fields must be non-zero; one alone leaves the flag at 0.
        d.RebarFlag = (rebar.Get(VerticalRebarRecord::ZurProduct) != 0 &&
                       rebar.Get(VerticalRebarRecord::ZurLayers) != 0)
                          ? 1
                          : 0;
        d.RebarFlagCopy = rebar.Get(VerticalRebarRecord::CheckFlags);

        if (node.Kind < 3 && transfer && r.Get(VM::LinkedMember) >= 1) TransferSeismicCases(e, r);

        // Overwritten by each flagged member, so it ends as the storey of the last one in table
        // order, which need not be the highest storey.
        if (col.V20 >= 1 && col.V21 >= 1) bc.LastFlaggedColumnStorey = static_cast<int32_t>(s);
        const double sum = static_cast<double>(rebar.Get(VerticalRebarRecord::WallCapacityX)) +
                           rebar.Get(VerticalRebarRecord::WallCapacityY);
        // One wall whose two capacities add up to zero is enough to set this bit, and nothing in
        // this pass clears it.
        if (sum == 0 && r.Get(VM::WallDirection) >= 1) bc.FoundationBeamFlags |= 2;
    }
}

namespace {

// Wall direction of a wall of a rectangular node from its section: 1 or 2 when
// one side is clearly the longer, else the record's (or the one above's).
void SectionWallDirection(long h, VM& r, const ColumnEntry& col) {
    const double b = col.SizeX, t = col.SizeY;
    // How many times longer one side must be for the section to give the direction: 5 in the
    // special case with a material number, else the option value.
    const double ratio =
        (Model.OptionBit1 * Model.Setting9_9 >= 1 && col.MaterialNumber != 0) ? 5.0 : Options.EffectiveD;
    int32_t o = 0;
    // With ratio 5, a 150 by 25 section gives 1 (125 <= 150) and 25 by 150 gives 2. A 40 by 100
    // section passes neither test and falls through to the recorded direction.
    if (t * ratio <= b) {
        o = 1;
    } else if (b * ratio <= t) {
        o = 2;
    } else {
        // The recorded direction is the fallback, but a direction on the member above wins. That
        // one is read from the file, so it already shows a change made earlier in this pass.
        o = r.Get(VM::WallDirection);
        const long above = r.Get(VM::MemberAbove);
        if (above >= 1) {
            VM& up = WorkBuffers.Vertical[1];
            rt::Get(ColumnFileNo, above, up);
            if (up.Get(VM::WallDirection) >= 1) o = up.Get(VM::WallDirection);
        }
    }
    // Written only on a change. `r` is updated too, because the caller copies the direction from
    // it right after this call.
    if (o != r.Get(VM::WallDirection)) {
        r.Set(VM::WallDirection, o);
        rt::Put(ColumnFileNo, h, r);
    }
}

// A polygon column: its sizes from the turned outline, for a wall of wall
// shape its wall direction, and the shear areas of its section.
void PolygonColumn(long h, VM& r, const NodeEntry& node) {
    ProjectModel& m = Model;
    ColumnEntry& col = m.ColumnTable[h];
    // Polygon columns are numbered after the plain ones: with 40 plain columns, member 43 is
    // polygon entry 3.
    const long p = h - m.ColumnCount;
    PolygonColumnEntry& poly = m.PolygonColumnTable[p];
    // These calls share one work polygon and must stay in this order: load the outline, turn it to
    // the node angle, then measure it. Measuring first would give the sizes of the unturned
    // section.
    common::LoadElementPolygon(poly.OutlineTag);
    common::RotatePolygon(node.Angle / DegPerRad);
    common::PolygonExtents();
    const common::WorkPolygonState& w = common::WorkPolygon;
    // The sizes in the model table are replaced here, before the second pass compares them to
    // choose the sign of its angle.
    col.SizeX = rt::CInt(static_cast<double>(w.PolygonMaxX) - w.PolygonMinX);
    col.SizeY = rt::CInt(static_cast<double>(w.PolygonMaxY) - w.PolygonMinY);
    float normal = 0, main = 0;
    common::PolygonColumnDirection(col.SizeX, col.SizeY, poly.OutlineSignature, normal, main);
    // The recorded direction must be non-zero, and either the main size is at least EffectiveD
    // times the normal one or the outline has a count of 6 or more. With EffectiveD 4, normal 30
    // and main 120 just pass.
    if (r.Get(VM::WallDirection) != 0 && (Options.EffectiveD * normal <= main || w.WorkPolygonCount >= 6)) {
        int16_t t = 0;
        // A side counts from 141 up: 300 by 200 gives 3 (both directions), 300 by 25 gives 1, 25
        // by 300 gives 2. A 100 by 100 section gives 0 and leaves the direction the caller has
        // set.
        if (col.SizeX >= 141 && col.SizeY >= 141)
            t = 3;
        else if (col.SizeX >= 141)
            t = 1;
        else if (col.SizeY >= 141)
            t = 2;
        if (t != 0) {
            // Changes the prepared tables only; the record keeps its own direction. The caller
            // must therefore fill the table from the record before this call, not after it.
            PreparedMembers.Columns[h].WallDirection = t;
            PreparedMembers.PolygonWallDirection[p] = t;
        }
    }
    // The shear areas, for every polygon column whatever its shape.
    const float v1 = r.Get(VM::TransferValue1), v2 = r.Get(VM::TransferValue2);
    // Two non-zero values are cleared when their sum is positive and option 35.2 is 0, otherwise
    // they stay. The areas are calculated only when at least one value is zero, so one call never
    // does both.
    if (v1 != 0 && v2 != 0) {
        if (static_cast<double>(v1) + v2 > 0 && Options.Value[35][2] == 0) {
            r.Set(VM::TransferValue1, 0.0f);
            r.Set(VM::TransferValue2, 0.0f);
            rt::Put(ColumnFileNo, h, r);
        }
    } else {
        // The outline is still the one measured above, turned as the member stands.
        PolygonShearAreas(static_cast<int32_t>(h), r);
    }
}

// Smallest and largest depth of the frame beams (not wall-panel beams) at
// each node, taken in beam order: MinDepth[n], MaxDepth[n].
void BeamDepthsByNode(std::vector<int16_t>& minDepth, std::vector<int16_t>& maxDepth) {
    const ProjectModel& m = Model;
    // One extra element lets joint numbers from 1 to NodeMax index the lists directly. A 0 in them
    // means no beam was found at the joint.
    const auto nodes = static_cast<std::size_t>(PrepWork.NodeMax) + 1;
    minDepth.assign(nodes, 0);
    maxDepth.assign(nodes, 0);
    const auto take = [&](int32_t node, int16_t depth) {
        // NodeMax grows from the joints of vertical members, so a beam joint outside that range is
        // dropped instead of indexing past the lists.
        if (node < 1 || static_cast<std::size_t>(node) >= nodes) return;
        int16_t& lo = minDepth[static_cast<std::size_t>(node)];
        int16_t& hi = maxDepth[static_cast<std::size_t>(node)];
        // Zero stands for "none yet", so the first depth sets both values. Depths 60, 40 and 50
        // end as 40 and 60.
        if (lo == 0 || depth < lo) lo = depth;
        if (depth > hi) hi = depth;
    };
    for (long b = 1; b <= m.BeamCount; ++b) {
        const BeamEntry& e = m.BeamTable[b];
        if (e.V15 != 0) continue;
        // The joints come from the prepared beam table, which must be filled before this pass.
        const BeamDerived& d = PreparedMembers.Beams[b];
        take(d.StartNode, e.Depth);
        if (d.EndNode != d.StartNode) take(d.EndNode, e.Depth);
    }
}

}  // namespace

// Step 11.
void SecondVerticalPass() {
    ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    BuildingClassState& bc = BuildingClass;
    const int skewOptions = static_cast<int>(Options.Value[25][7]);
    std::vector<int16_t> minDepth, maxDepth;
    BeamDepthsByNode(minDepth, maxDepth);
    VM& r = WorkBuffers.Vertical[0];
    for (long h = 1; h <= m.ColumnTotal; ++h) {
        rt::Get(ColumnFileNo, h, r);
        ColumnEntry& col = m.ColumnTable[h];
        ColumnDerived& d = PreparedMembers.Columns[h];
        const long s = MemberStorey(col.Number, m.ColumnDivisor);
        const int32_t k = MemberInStorey(col.Number, m.ColumnDivisor);
        const NodeEntry& node = NodeOf(k);

        // Has to run before the direction is copied into the table, since it may change the
        // record's value.
        if (node.Kind == 1 && r.Get(VM::WallDirection) >= 1 && FiniteElementAnalysis(m) == 1) SectionWallDirection(h, r, col);
        d.WallDirection = r.Get(VM::WallDirection);
        // Only the low 8 bits are kept, so row 300 becomes 44. Code that needs the full row must
        // read the record, as the third pass does.
        col.DiaphragmCopy = static_cast<uint8_t>(r.Get(VM::DiaphragmRow) & 0xFF);
        if (IsPolygon(h, node)) PolygonColumn(h, r, node);

        d.BottomStorey = r.Get(VM::BottomStorey);
        d.MemberBelow = r.Get(VM::MemberBelow);
        const float base = r.Get(VM::BaseValue);
        if (base > 0) {
            // The base value fills V22 only when it is still zero and no profile is set, so a
            // given value survives. V11 of a polygon column is overwritten whenever the base is
            // positive.
            if (col.V22 == 0 && col.ProfileNumber == 0) col.V22 = base;
            if (IsPolygon(h, node)) m.PolygonColumnTable[h - m.ColumnCount].V11 = base;
        }

        // The option replaces the angle by 30, which is past the limit of 5, so each member then
        // counts as skewed. A Skew mark set earlier is kept even when the angle is small.
        const double angle = OrthogonalEffectOnEveryMember(skewOptions) ? 30.0 : std::fabs(node.Angle);
        if (angle > 5 || d.Skew != 0) {
            d.Skew = 1;
            if (OrthogonalEffectOnSkewedVerticals(skewOptions, node.Kind)) bc.SkewFlag = 1;
        } else {
            d.Skew = 0;
        }
        // Uses the table's direction, which PolygonColumn may have replaced. Direction 3 sets both
        // system bits, each only above the basement storeys of its own direction.
        if (s > bc.BasementStoreysX && (d.WallDirection & 1)) SetSystemBits(1);
        if (s > bc.BasementStoreysY && (d.WallDirection & 2)) SetSystemBits(2);

        // The strict comparison keeps the first member when two stand on the same storey. It
        // relies on start values above the real storey numbers.
        if (k >= 1 && s < bc.LowestStoreyOfNode[k]) {
            bc.LowestStoreyOfNode[k] = static_cast<uint8_t>(s);
            w.LowestMember[k] = static_cast<int32_t>(h);
        }
        d.LowestOfNode = s == 1 ? -1 : 0;

        // Must come before IsMasonry, which looks at the material chosen here.
        common::SetElementMaterial(col.MaterialNumber);
        if (!IsMasonry()) {
            bc.StoreyMemberCounts[1][s] += 1;
        } else {
            w.MasonryMembers += 1;
            bc.StoreyMemberCounts[2][s] += 1;
        }
        bc.WallDirections |= d.WallDirection & 3;

        double theta = 0;
        // The angle changes sign when the Y side is at least as long as the X side: at 30 degrees
        // a 30 by 60 section is turned by -30. Nodes of kind 0 are not turned.
        if (node.Kind != 0) theta = (col.SizeY >= col.SizeX ? -node.Angle : node.Angle) / DegPerRad;
        const double sx8 = Element(r, VM::ShearX, 8), sy8 = Element(r, VM::ShearY, 8);
        const double sx10 = Element(r, VM::ShearX, 10), sy10 = Element(r, VM::ShearY, 10);
        // X takes the shears of load case 9 and Y those of case 11, because Element counts from 0.
        // All vertical members add here whatever their material; the split by class is made for
        // the panels only.
        w.ConcreteX += sx8 * std::cos(theta) - sy8 * std::sin(theta);
        w.ConcreteY += sx10 * std::sin(theta) + sy10 * std::cos(theta);

        // The member's top joint is the one its storey's beams share: it takes the
        // member's point and the depths of the beams that end there.
        const long top = r.Get(VM::TopJoint), bottom = r.Get(VM::BottomJoint);
        if (top >= 1) {
            const auto n = static_cast<std::size_t>(top);
            bc.JointCount[n] += 1;
            bc.JointX[n] += common::AxisCrossX(node.XAxisId, node.YAxisId);
            bc.JointY[n] += common::AxisCrossY(node.XAxisId, node.YAxisId);
            if (node.Kind == 3 || d.WallDirection >= 1) {
                // A wall or a node of kind 3 resets the count at both of its joints but leaves the
                // coordinate sums. A column handled later at the same joint counts from 1 again.
                bc.JointCount[n] = 0;
                if (bottom >= 1) bc.JointCount[static_cast<std::size_t>(bottom)] = 0;
            }
        }
        d.MinBeamDepth = 0;
        d.MaxBeamDepth = 0;
        if (top >= 1) {
            // The index is within the lists because the first pass took this same top joint into
            // NodeMax.
            d.MinBeamDepth = minDepth[static_cast<std::size_t>(top)];
            d.MaxBeamDepth = maxDepth[static_cast<std::size_t>(top)];
        }
    }
}

// Step 14.
void ThirdVerticalPass() {
    ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    BuildingClassState& bc = BuildingClass;
    // Cleared here and nowhere later: FirstPanelPass adds the panels to the same sums, so a reset
    // after this point would lose the share of the columns.
    w.WallX = w.WallY = 0;
    w.GroupWallX.Erase();
    w.GroupWallY.Erase();
    VM& r = WorkBuffers.Vertical[0];
    for (long l = 1; l <= m.ColumnTotal; ++l) {
        rt::Get(ColumnFileNo, l, r);
        ColumnEntry& col = m.ColumnTable[l];
        ColumnDerived& d = PreparedMembers.Columns[l];
        const long s = MemberStorey(col.Number, m.ColumnDivisor);
        const int32_t k = MemberInStorey(col.Number, m.ColumnDivisor);
        const NodeEntry& node = NodeOf(k);

        d.MemberAbove = r.Get(VM::MemberAbove);
        const long below = r.Get(VM::MemberBelow);
        // V23 is the base value of the member below, or the node's V6 when nothing stands below.
        if (below < 1) {
            col.V23 = node.V6;
        } else {
            VM& down = WorkBuffers.Vertical[1];
            rt::Get(ColumnFileNo, below, down);
            col.V23 = down.Get(VM::BaseValue);
        }
        if (IsPolygon(l, node)) m.PolygonColumnTable[l - m.ColumnCount].V12 = col.V23;
        // SecondPanelPass counts up from this zero, so this pass has to run before it.
        d.PanelBeamCount = 0;

        const double theta = node.Kind == 1 ? node.Angle / DegPerRad : 0.0;
        const double c = std::cos(theta), sn = std::sin(theta);
        const double sx8 = Element(r, VM::ShearX, 8), sy8 = Element(r, VM::ShearY, 8);
        const double sx10 = Element(r, VM::ShearX, 10), sy10 = Element(r, VM::ShearY, 10);
        const int32_t row = r.Get(VM::DiaphragmRow);
        if (d.WallDirection >= 1) {
            // The sums are kept per diaphragm group, found from the member's row and block, for
            // the group limits in WallHeightLimits.
            const int32_t q = DiaphragmGroupOf(row, r.Get(VM::BlockNumber));
            if (d.WallDirection & 1) {
                // The shear is projected onto the wall's own turned axis. A member with direction
                // 3 adds to both the X and the Y sums.
                const double v = sx8 * c + sy8 * sn;
                w.WallX += v;
                w.GroupWallX[q] += v;
            }
            if (d.WallDirection & 2) {
                const double v = -sx10 * sn + sy10 * c;
                w.WallY += v;
                w.GroupWallY[q] += v;
            }
        }
        // All vertical members count here, with or without a wall direction. SecondPanelPass later
        // adds the panels of other classes than 6 to the same two rows.
        bc.StoreyShearSums[1][row] = static_cast<float>(bc.StoreyShearSums[1][row] + sx8 * c - sy8 * sn);
        bc.StoreyShearSums[2][row] = static_cast<float>(bc.StoreyShearSums[2][row] + sx10 * sn + sy10 * c);
        if (k >= 1)
            WidenStoreyExtents(s, common::AxisCrossX(node.XAxisId, node.YAxisId),
                               common::AxisCrossY(node.XAxisId, node.YAxisId));
    }
}

}  // namespace model
