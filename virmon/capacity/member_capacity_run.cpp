/*
 * Runs the member capacity calculation, from the column capacity records through the joint
 * balancing to the transfer of forces onto linked columns. WriteCapacityFiles sets the order. The
 * balancing, arranging and signing steps each copy the capacity and joint tables into a
 * BalanceTables value, let the engineering functions change it and store it back. The file-level W
 * carries what passes between steps: the members as last read, the columns sorted by position, the
 * storey moments, the line shares and the governed marks. The query functions near the end read W,
 * so they answer for the latest run.
 */
#include "virmon/capacity/member_capacity_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/passes/seismic_pass.h"
#include "model/results/member_record_holds.h"
#include "model/settings/design_option_flags.h"
#include "engineering/capacity/balance_members.h"
#include "engineering/capacity/capacity_balance.h"
#include "engineering/capacity/column_line_capacity.h"
#include "engineering/capacity/storey_moments.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_files.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_capacity_records.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"

namespace virmon {

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;

constexpr double Pi = 3.14159265358979323846;

// Cases 1 and 2 are the X directions, 3 and 4 the Y directions.
bool XCase(int c) { return c <= 2; }

// Raises a subscript error for a number outside the table. Number 0 is accepted and gives element
// 0, which Put leaves untouched.
model::MemberCapacityRecord& Col(std::int32_t c) {
    if (c < 0 || static_cast<std::size_t>(c) >= Capacity.ColumnEndCapacities.size()) rt::Raise(rt::ErrSubscript);
    return Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
}
model::BeamEndCapacityRecord& Beam(std::int32_t b) {
    if (b < 0 || static_cast<std::size_t>(b) >= Capacity.BeamEndCapacities.size()) rt::Raise(rt::ErrSubscript);
    return Capacity.BeamEndCapacities[static_cast<std::size_t>(b)];
}
// A link of 0 means no member and gives an empty record, so links can be followed without a test.
// Any other number outside the table raises a subscript error.
const V& ColumnRecord(std::int32_t c) {
    static const V none{};
    if (c == 0) return none;
    if (c < 0 || static_cast<std::size_t>(c) >= CapacityRun.Columns.size()) rt::Raise(rt::ErrSubscript);
    return CapacityRun.Columns[static_cast<std::size_t>(c)];
}
// Follows the same rule as ColumnRecord: 0 gives an empty record, a number out of range raises.
const B& BeamRecordOf(std::int32_t b) {
    static const B none{};
    if (b == 0) return none;
    if (b < 0 || static_cast<std::size_t>(b) >= CapacityRun.Beams.size()) rt::Raise(rt::ErrSubscript);
    return CapacityRun.Beams[static_cast<std::size_t>(b)];
}

float Get(const CR& r, std::size_t field, int c) { return r.Get(CapacityValue(field, c)); }
// Element 0 stands for a missing member and stays all zero.
void Put(std::int32_t column, std::size_t field, int c, double v) {
    if (column == 0) return;
    Col(column).Set(CapacityValue(field, c), v);
}
float Axial(std::int32_t c, int k) { return Get(Col(c), CR::CapacityAxial, k); }
// Adds to the stored value instead of replacing it. Column 0 is skipped, so an amount sent to a
// missing column is dropped.
void AddAxial(std::int32_t c, int k, double v) {
    if (c == 0) return;
    Put(c, CR::CapacityAxial, k, Axial(c, k) + v);
}
// The capacity moment at the column's bottom end, which ColumnLines takes at the base of a line.
float End2(std::int32_t c, int k) { return Get(Col(c), CR::CapacityMomentBottom, k); }

std::int32_t MaterialOfColumn(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t MaterialOfBeam(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// Working state of one capacity run. PreparePositions has to set storeys and positions before the
// line tables are sized, because Share and LineCapacity use them for their bounds and Share also
// for its index.
struct Work {
    std::int32_t joints = 0;
    // JointGovern by joint, per case 1..4.
    std::vector<std::array<std::int16_t, 5>> govern;
    // The members as the balancing takes them, read from the run's records.
    engineering::BalanceMembers members;
    // Columns by plan position.
    std::vector<std::int32_t> positionStart, positionColumns;
    // Indexed by storey row and filled by StoreyMoments; CapacityStoreyMoment is the reader that
    // checks the range.
    std::vector<double> storeyMomentX, storeyMomentY;
    // StoreyLineShare (case, storey 0..StoreyCount, position): storey 0 the base flag.
    std::vector<float> lineShare;
    // LineCapacity (case, position).
    std::vector<double> lineCapacity;
    // Highest storey and position numbers in use. The tables built on them have one more entry for
    // number 0.
    std::int32_t storeys = 0, positions = 0;
    std::array<std::int16_t, 5>& Govern(std::int32_t j) {
        if (j < 0 || static_cast<std::size_t>(j) >= govern.size()) rt::Raise(rt::ErrSubscript);
        return govern[static_cast<std::size_t>(j)];
    }
    float& Share(int c, std::int32_t s, std::int32_t p) {
        // Four cases lie together per storey, and the storeys together per position. With 3
        // storeys, position 2, storey 1 and case 3 the index is (2 * 4 + 1) * 4 + 2 = 38.
        const std::size_t i = (static_cast<std::size_t>(p) * (static_cast<std::size_t>(storeys) + 1) +
                               static_cast<std::size_t>(s)) * 4 + static_cast<std::size_t>(c - 1);
        // The index above may be meaningless for a negative argument, but it isn't used until this
        // test has passed.
        if (s < 0 || s > storeys || p < 0 || p > positions) rt::Raise(rt::ErrSubscript);
        return lineShare[i];
    }
    double& LineCapacity(int c, std::int32_t p) {
        if (c < 1 || c > 4 || p < 0 || p > positions) rt::Raise(rt::ErrSubscript);
        // Five places per position, so the case number serves directly and place 0 stays unused:
        // position 2, case 3 is place 13.
        return lineCapacity[static_cast<std::size_t>(p) * 5 + static_cast<std::size_t>(c)];
    }
};

// Replaced by a fresh Work at the start of each WriteCapacityFiles run.
Work W;

// Groups the columns by plan position with a counting sort, so that the columns of position p lie
// from positionStart[p] up to, but without, positionStart[p + 1]. Within a position they keep
// rising column numbers. Columns at positions 1 and 2 numbered 2 and 1, 3 give starts 0, 0, 1, 3
// and the list 2, 1, 3.
void PreparePositions() {
    const CapacityRunState& r = CapacityRun;
    W.positions = std::max<std::int32_t>(r.In.PositionCount, 0);
    // A column may name a position above PositionCount; raising the maximum here keeps the
    // counting below inside positionStart.
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c)
        W.positions = std::max(W.positions, r.ColumnPosition[static_cast<std::size_t>(c)]);
    W.positionStart.assign(static_cast<std::size_t>(W.positions) + 2, 0);
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c) {
        const std::int32_t p = r.ColumnPosition[static_cast<std::size_t>(c)];
        // Counted one place further on, so that the running sum below turns the counts into start
        // offsets. Columns without a position are left out here and in the fill loop alike; the
        // two tests must agree.
        if (p >= 1) ++W.positionStart[static_cast<std::size_t>(p) + 1];
    }
    for (std::size_t p = 1; p < W.positionStart.size(); ++p) W.positionStart[p] += W.positionStart[p - 1];
    W.positionColumns.assign(static_cast<std::size_t>(W.positionStart.back()), 0);
    // A copy that moves on as columns are placed, since positionStart itself must keep the offsets
    // for ColumnLines.
    std::vector<std::int32_t> fill(W.positionStart.begin(), W.positionStart.end());
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c) {
        const std::int32_t p = r.ColumnPosition[static_cast<std::size_t>(c)];
        if (p >= 1) W.positionColumns[static_cast<std::size_t>(fill[static_cast<std::size_t>(p)]++)] = c;
    }
    W.storeys = 0;
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c)
        W.storeys = std::max(W.storeys, r.ColumnStorey[static_cast<std::size_t>(c)]);
    // The larger of the storeys the columns name and the storey count, so no column's storey falls
    // outside the line shares.
    W.storeys = std::max<std::int32_t>(W.storeys, r.In.StoreyCount);
}

// The balancing's view of the run's records: each column's joints (a
// polygon column's sums at its linked column's joints), gravity values at
// the assessment's live-load share, projected by the section angle, and
// curves; each beam chain's end columns and joints; each wall panel's
// joints.
engineering::BalanceMembers ReadBalanceMembers() {
    const CapacityRunState& r = CapacityRun;
    const CapacityInputs& in = r.In;
    engineering::BalanceMembers m;
    const double k = AssessmentLiveLoadShare();
    // Turns every link below 1 into 0, the mark for no member, so the balancing has one value to
    // test for.
    const auto member = [](std::int32_t c) {
        if (c < 1) return 0;
        ColumnRecord(c);  // a column outside the table raises error 9
        return c;
    };
    m.Columns.assign(static_cast<std::size_t>(std::max(in.ColumnCount, 0)) + 1, {});
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        const V& rec = ColumnRecord(c);
        engineering::BalanceColumn& col = m.Columns[static_cast<std::size_t>(c)];
        const std::int32_t kind = ColumnKindOf(c);
        col.Above = member(rec.Get(V::MemberAbove));
        col.Companion = member(rec.Get(V::LinkedMember));
        col.MemberNumber = model::Model.ColumnTable[c].Number;
        col.Polygon = kind == 3;
        col.Storey = r.ColumnStorey[static_cast<std::size_t>(c)];
        col.Position = r.ColumnPosition[static_cast<std::size_t>(c)];
        // A polygon column with a linked column sums at the linked column's
        // joints and takes its analysis values from its record.
        const V* linked = col.Polygon && col.Companion >= 1 ? &ColumnRecord(col.Companion) : nullptr;
        // The section angle is turned from degrees to radians, 30 becoming about 0.524. Columns of
        // a kind other than 1 are read with angle 0.
        engineering::ReadBalanceColumn(rec, linked, kind == 1 ? ColumnAngleOf(c) * Pi / 180 : 0, k, col);
        // A column without a curve record keeps the default curve values.
        if (static_cast<std::size_t>(c) < r.Curves.size()) {
            const model::ColumnCapacityRecord& curve = r.Curves[static_cast<std::size_t>(c)];
            for (std::size_t d = 0; d < 2; ++d)
                for (std::size_t p = 0; p < 10; ++p) {
                    // The points of direction 0 are fields 10 to 19 and those of direction 1
                    // fields 20 to 29; direction 1, point 3 is field 23.
                    const std::size_t field = 10 * (d + 1) + p;
                    col.CurveAxial[d][p] = curve.Get(model::ColumnCapacityRecord::CurveAxialForce(field));
                    col.CurveMoment[d][p] = curve.Get(model::ColumnCapacityRecord::CurveMoment(field));
                }
        }
    }
    m.Beams.assign(static_cast<std::size_t>(std::max(in.BeamCount, 0)) + 1, {});
    for (std::int32_t b = 1; b <= in.BeamCount; ++b) {
        // The chain end is kept between the beam itself and the last beam. With 40 beams, beam 12
        // takes 0 as 12, 15 as 15 and 55 as 40, so a beam without a chain end forms a chain of its
        // own.
        const B& last = BeamRecordOf(std::clamp<std::int32_t>(Beam(b).Get(BR::ChainLastBeam), b, in.BeamCount));
        m.Beams[static_cast<std::size_t>(b)] = engineering::BalanceBeamOf(BeamRecordOf(b), last, in.ColumnCount);
    }
    m.Walls.assign(static_cast<std::size_t>(std::max(in.WallCount, 0)) + 1, {});
    for (std::int32_t w = 1; w <= in.WallCount; ++w) {
        const V& rec = r.Walls[static_cast<std::size_t>(w)];
        const std::int32_t b = rec.Get(V::PanelLink);
        // A panel link outside the beam table becomes 0 and gives an empty beam, where passing it
        // on would raise a subscript error.
        const B& beam = BeamRecordOf(b >= 0 && b <= in.BeamCount ? b : 0);
        m.Walls[static_cast<std::size_t>(w)] = engineering::BalanceWallOf(rec, beam, MaterialOfBeam(b), MaterialOfColumn);
    }
    m.StoreyStart = r.StoreyStart;
    m.StoreyColumns = r.StoreyColumns;
    // StoreyStart has two entries more than there are storeys: 7 entries mean 5 storeys. The size
    // is made signed before the subtraction, so an empty list gives -2 and then 0 instead of
    // wrapping round.
    m.StoreyCount = std::max<std::int32_t>(static_cast<std::int32_t>(r.StoreyStart.size()) - 2, 0);
    // The joint tables' rows: every joint any record names.
    m.JointCount = static_cast<std::int32_t>(std::max({static_cast<long>(r.JointCount), JointMoments.JointColumnMomentTable.LastJoint(),
                                                       JointMoments.JointBeamMomentTable.LastJoint()}));
    return m;
}

// The capacity tables as the balancing takes them (the members read again
// from the run's records first), and back.
engineering::BalanceTables BalanceTablesNow() {
    // Refreshes W.members as well as returning the tables, so callers can hand W.members and the
    // result to the same engineering function.
    W.members = ReadBalanceMembers();
    engineering::BalanceTables t;
    const auto& columns = Capacity.ColumnEndCapacities;
    t.Columns.resize(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        engineering::BalanceColumnRow& o = t.Columns[c];
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            o.Top[ku] = Get(columns[c], CR::CapacityMomentTop, k);
            o.Bottom[ku] = Get(columns[c], CR::CapacityMomentBottom, k);
            o.Axial[ku] = Get(columns[c], CR::CapacityAxial, k);
            o.Shear[ku] = Get(columns[c], CR::CapacityShear, k);
        }
        // The shares here, like the beam spans, end lengths and chain ends and the wall moments
        // below, are input to the balancing; StoreBalanceTables doesn't write them back.
        o.AxialShare = columns[c].Get(CR::AxialShare);
        o.BendingShareX = columns[c].Get(CR::BendingShareX);
        o.BendingShareY = columns[c].Get(CR::BendingShareY);
    }
    const auto& beams = Capacity.BeamEndCapacities;
    t.Beams.resize(beams.size());
    for (std::size_t b = 0; b < beams.size(); ++b) {
        engineering::BalanceBeamRow& o = t.Beams[b];
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            o.End1[ku] = beams[b].Get(CapacityValue(BR::CapacityMomentLeft, k));
            o.End2[ku] = beams[b].Get(CapacityValue(BR::CapacityMomentRight, k));
            o.Shear[ku] = beams[b].Get(CapacityValue(BR::CapacityShear, k));
        }
        o.Span = beams[b].Get(BR::SpanLength);
        o.EndLength1 = beams[b].Get(BR::EndLength1);
        o.EndLength2 = beams[b].Get(BR::EndLength2);
        o.ShareX = beams[b].Get(BR::ShareX);
        o.ShareY = beams[b].Get(BR::ShareY);
        o.ChainEnd = beams[b].Get(BR::ChainLastBeam);
    }
    const auto& walls = Capacity.WallCapacities;
    t.WallMoments.resize(walls.size());
    for (std::size_t w = 0; w < walls.size(); ++w)
        for (int k = 1; k <= 4; ++k) t.WallMoments[w][static_cast<std::size_t>(k)] = walls[w].Get(CapacityValue(WR::CapacityMoment, k));
    const auto& jc = JointMoments.JointColumnMomentTable;
    const auto& jb = JointMoments.JointBeamMomentTable;
    // One row for each joint up to the largest any table has. A joint past one of the tables keeps
    // zeros for that part, which is why each copy below tests its own limit.
    t.Joints.resize(static_cast<std::size_t>(std::max(W.members.JointCount, 0)) + 1);
    for (std::size_t j = 0; j < t.Joints.size(); ++j) {
        const long jn = static_cast<long>(j);
        engineering::BalanceJoint& o = t.Joints[j];
        if (jn <= jc.LastJoint()) o.Column = jc[jn];
        // Takes the first five of the nine slots, the count code and the sums after balancing. The
        // sums from before the balancing in slots 5 to 8 take no part.
        if (jn <= jb.LastJoint()) std::copy(jb[jn].begin(), jb[jn].begin() + 5, o.Beam.begin());
        if (j < W.govern.size()) o.Govern = W.govern[j];
    }
    return t;
}

// Writes back what the balancing may change: column moments, axial forces and shears, beam end
// moments and shears, joint sums and governed marks. Columns and beams start at 1, so element 0
// stays zero for missing members.
void StoreBalanceTables(const engineering::BalanceTables& t) {
    for (std::int32_t c = 1; static_cast<std::size_t>(c) < t.Columns.size(); ++c) {
        const engineering::BalanceColumnRow& o = t.Columns[static_cast<std::size_t>(c)];
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            Put(c, CR::CapacityMomentTop, k, o.Top[ku]);
            Put(c, CR::CapacityMomentBottom, k, o.Bottom[ku]);
            Put(c, CR::CapacityAxial, k, o.Axial[ku]);
            Put(c, CR::CapacityShear, k, o.Shear[ku]);
        }
    }
    for (std::int32_t b = 1; static_cast<std::size_t>(b) < t.Beams.size(); ++b) {
        const engineering::BalanceBeamRow& o = t.Beams[static_cast<std::size_t>(b)];
        BR& e = Beam(b);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            e.Set(CapacityValue(BR::CapacityMomentLeft, k), o.End1[ku]);
            e.Set(CapacityValue(BR::CapacityMomentRight, k), o.End2[ku]);
            e.Set(CapacityValue(BR::CapacityShear, k), o.Shear[ku]);
        }
    }
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (std::size_t j = 0; j < t.Joints.size(); ++j) {
        const long jn = static_cast<long>(j);
        const engineering::BalanceJoint& o = t.Joints[j];
        if (jn <= jc.LastJoint()) jc[jn] = o.Column;
        if (jn <= jb.LastJoint()) std::copy(o.Beam.begin(), o.Beam.end(), jb[jn].begin());
        // Marks are kept just for joints that W.govern has room for, so a caller wanting all of
        // them must size it first, as BalanceJointCapacities does.
        if (j < W.govern.size()) W.govern[j] = o.Govern;
    }
}

// Step 4.
void StoreyMoments() {
    // Has to run before ColumnLines, which reads these moments through CapacityStoreyMoment.
    engineering::StoreyRowMoments m = engineering::StoreyRowMomentsOf(engineering::StoreyRowsOf(model::SeismicResults));
    W.storeyMomentX = std::move(m.X);
    W.storeyMomentY = std::move(m.Y);
}

// Step 5: the column lines' capacities spread over their storeys.
void ColumnLines() {
    // For each plan position, gathers the columns standing there into a line, walks it from its
    // base and works out a capacity per direction case. That capacity is then spread over the
    // storeys in the line's range by their storey moments. The results go to W.lineCapacity and
    // W.lineShare; the joint tables are read but not changed.
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    // Starts at zero, so a position without a line gives share 0 in every storey.
    W.lineShare.assign((static_cast<std::size_t>(W.positions) + 1) * (static_cast<std::size_t>(W.storeys) + 1) * 4, 0.0f);
    std::vector<std::int32_t> group(static_cast<std::size_t>(W.positions) + 1, 0);
    W.lineCapacity.assign((static_cast<std::size_t>(W.positions) + 1) * 5, 0.0);
    std::vector<engineering::LineStorey> marked;
    std::vector<engineering::LineJoints> walk;
    for (std::int32_t p = 1; p <= W.positions; ++p) {
        const std::int32_t first = W.positionStart[static_cast<std::size_t>(p)];
        // A view of this position's part of the sorted list, without a copy; it is empty when no
        // column stands there.
        const std::span<const std::int32_t> columns(W.positionColumns.data() + first,
                                                    static_cast<std::size_t>(W.positionStart[static_cast<std::size_t>(p) + 1] - first));
        const auto [base, lowest, highest] = engineering::GatherColumnLine(W.members, p, columns, group);
        // No base column means no line to walk.
        if (base == 0) continue;
        engineering::WalkColumnLine(W.members, base, marked, walk);
        const engineering::LineStoreyRange range{lowest, highest, W.storeys};
        // Rows below 1 count as no moment, although the table itself has a row 0.
        const engineering::StoreyRowMomentOf momentX = [](std::int32_t row) {
            return row >= 1 ? CapacityStoreyMoment(row, true) : 0.0;
        };
        const engineering::StoreyRowMomentOf momentY = [](std::int32_t row) {
            return row >= 1 ? CapacityStoreyMoment(row, false) : 0.0;
        };
        const double DX = engineering::LineStoreyMomentSum(marked, range, momentX);
        const double DY = engineering::LineStoreyMomentSum(marked, range, momentY);
        // The linked column at the base adds its own bottom moment to the line's capacity; without
        // one the second term is 0.
        const std::int32_t baseLinked = W.members.Columns[static_cast<std::size_t>(base)].Companion;
        for (int cs = 1; cs <= 4; ++cs) {
            const std::size_t k = static_cast<std::size_t>(cs);
            const engineering::ColumnLineCapacity line = engineering::ColumnLineCapacityOf(
                End2(base, cs), baseLinked >= 1 ? End2(baseLinked, cs) : 0.0, walk,
                [&](std::int32_t j) { return engineering::JointCapacitySums{jc[j][k], jb[j][k]}; });
            W.LineCapacity(cs, p) = line.Capacity;
            // The X cases are measured against the X storey moments and the Y cases against the Y
            // ones. The shares in the next call must use the same direction, or capacity and
            // moments would not belong together.
            const double ratio = engineering::LineShareRatio(line.Capacity, XCase(cs) ? DX : DY);
            engineering::LineStoreyShares(marked, range, ratio, XCase(cs) ? momentX : momentY,
                                          [&](std::int32_t s, double share) { W.Share(cs, s, p) = static_cast<float>(share); });
            // Storey 0 is no real storey but the place of the base flag. It is set after the
            // shares, so the flag is what remains there.
            W.Share(cs, 0, p) = line.BaseFlag;
        }
    }
}

// Step 8: an overloaded column's forces moved onto its linked column.
void DemandCheckAndTransfer() {
    // Handles each linked column in two ways, case by case. Axial force beyond the column's curve
    // moves to the linked column in the capacity tables, whatever the transfer option says. The
    // analysis forces in the member records move just when the option is on, the materials fit and
    // the column is overloaded. It relies on W.members from the last BalanceTablesNow and on the
    // load factors set at the start of the run.
    const CapacityInputs& in = CapacityRun.In;
    const double k = AssessmentLiveLoadShare();
    // The gravity moment factor applies when the existing building option is 1 and
    // RiskyBuildingRule is 0; otherwise gravity moments count with 1.
    const double f0 = in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0 ? in.BeamGravityMomentFactor : 1.0;
    const bool transfer = model::CapacityLoadTransferToNewColumn(static_cast<std::int64_t>(in.CapacityTransferOption));
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        // Columns of kind 3 and above give nothing away, and neither do those without a linked
        // column.
        if (ColumnKindOf(c) >= 3) continue;
        V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        const std::int32_t L = rec.Get(V::LinkedMember);
        if (L < 1) continue;
        const engineering::BalanceColumn& col = W.members.Columns[static_cast<std::size_t>(c)];
        // The largest absolute value at load cases 9 and 10 of both fields, so the sign and the
        // column end don't matter.
        auto largest = [&](rt::LoadCaseField a, rt::LoadCaseField b) {
            return std::max({std::fabs(rec.Get(a, 9)), std::fabs(rec.Get(a, 10)), std::fabs(rec.Get(b, 9)),
                             std::fabs(rec.Get(b, 10))});
        };
        // Moments of 120, -150, 90 and -80 with a factor of 2 give 300. Both demands are fixed
        // before the case loop: once case 1 has moved the forces, the record holds zeros, and case
        // 2 must still be judged by the original ones.
        const double DX = largest(V::TopMomentX, V::BottomMomentX) * Capacity.CapacityLoadFactorX;
        const double DY = std::max({std::fabs(rec.Get(V::TopMomentY, 11)), std::fabs(rec.Get(V::TopMomentY, 12)),
                                    std::fabs(rec.Get(V::BottomMomentY, 11)), std::fabs(rec.Get(V::BottomMomentY, 12))}) *
                          Capacity.CapacityLoadFactorY;
        for (int cs = 1; cs <= 4; ++cs) {
            const double N = Axial(c, cs) + col.GravityAxial;
            const double excess = engineering::AxialBeyondCurve(col, N);
            bool marked = false;
            if (excess != 0) {
                // What the linked column gains this one loses, so the pair's total stays the same:
                // an excess of 50 adds 50 there and takes 50 here.
                AddAxial(L, cs, excess);
                AddAxial(c, cs, -excess);
                marked = true;
            }
            const bool x = XCase(cs);
            // Gravity acts with the opposite sign in the negative directions, cases 1 and 3.
            const double f = cs == 1 || cs == 3 ? -f0 : f0;
            const double Mc = CurveMoment(c, x ? 1 : 2, N);
            // The gravity moment at the bottom end: load case 1 plus the live-load share of case
            // 2.
            const double Mg = x ? rec.Get(V::BottomMomentX, 1) + k * rec.Get(V::BottomMomentX, 2)
                                : rec.Get(V::BottomMomentY, 1) + k * rec.Get(V::BottomMomentY, 2);
            const double D = x ? DX : DY;
            // Gravity counts on the demand side here. With a gravity moment of 40, a factor of -1,
            // a seismic demand of 100 and a curve moment of 50, the demand is 60 and the ratio
            // 1.2.
            double demand = Mg * f + D, capacity = Mc;
            // With this option gravity is taken from the capacity instead. The same numbers give a
            // demand of 100, a capacity of 50 + 40 = 90 and a ratio of about 1.11.
            if (in.RMethodOption == 1) {
                demand = D;
                capacity = Mc - Mg * f;
            }
            // A capacity of 0 gives ratio 0, so such a column moves its forces just when it was
            // marked. A negative capacity gives a negative ratio, which the test below counts as
            // overloaded: 30 less a gravity part of 40 leaves -10.
            const double ratio = capacity != 0 ? std::fabs(demand) / capacity : 0;
            // The giving column needs a material number other than 0 and the receiving one
            // material 0. A receiver can therefore not pass these forces on when its own turn
            // comes.
            if (!(transfer && MaterialOfColumn(c) != 0 && MaterialOfColumn(L) == 0 &&
                  (ratio > 1 || ratio < 0 || marked)))
                continue;
            // Called for its range check alone: a link past the table raises here, before the
            // unchecked index below.
            ColumnRecord(L);
            V& linked = CapacityRun.Columns[static_cast<std::size_t>(L)];
            // Axial force and both shears move in either direction; of the moments, just those of
            // the case's own direction.
            const rt::LoadCaseField moved[] = {V::AxialForce, V::ShearX, V::ShearY,
                                               x ? V::TopMomentX : V::TopMomentY,
                                               x ? V::BottomMomentX : V::BottomMomentY};
            // The X cases move load cases 9 and 10, the Y cases 11 and 12.
            for (const int e : x ? std::array<int, 2>{9, 10} : std::array<int, 2>{11, 12}) {
                for (const rt::LoadCaseField a : moved) {
                    linked.Set(a, e, linked.Get(a, e) + rec.Get(a, e));
                    // Clearing the source keeps the pair's sum unchanged and makes a second pass,
                    // for the other case of the same direction, add just zeros.
                    rec.Set(a, e, 0.0f);
                }
            }
            // Both records are written at once, so the column file agrees with the records in
            // memory.
            rt::Put(model::ColumnFileNo, c, rec);
            rt::Put(model::ColumnFileNo, L, linked);
        }
    }
}

}  // namespace

// Sets the factors by which DemandCheckAndTransfer scales the seismic moments. A nonlinear
// assessment in mode 1, or a load option of 0, leaves them at 1.
void SetCapacityLoadFactors(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    if ((mode == 1 && in.NonlinearAssessment == 1) || in.CapacityLoadOption == 0) {
        Capacity.CapacityLoadFactorX = Capacity.CapacityLoadFactorY = 1.0;
        return;
    }
    // More than two whole storeys above the basement bring the 0.85. Five storeys less basement
    // level 1 leave 4, so a behaviour factor of 4 becomes 3.4; three storeys leave 2 and the
    // factor stays 4.
    const double lx = std::trunc(in.StoreyCount - in.BasementLevelX) > 2 ? 0.85 : 1.0;
    const double ly = std::trunc(in.StoreyCount - in.BasementLevelY) > 2 ? 0.85 : 1.0;
    Capacity.CapacityLoadFactorX = in.BehaviourFactorX * lx;
    Capacity.CapacityLoadFactorY = in.BehaviourFactorY * ly;
}

// Balances the joints on a copy of the tables, stores the outcome and returns the number of
// iterations. Mode 1 with a nonlinear assessment selects the other balancing rule.
std::int32_t BalanceJointCapacities(std::int32_t mode) {
    const engineering::BalanceRules rules{mode == 1 && CapacityRun.In.NonlinearAssessment == 1, false};
    // Read before the marks are sized, because the number of joints comes from it.
    engineering::BalanceTables t = BalanceTablesNow();
    // The joints' governed marks serve one run.
    W.govern.assign(t.Joints.size(), {});
    // The copy was filled with the marks of W.govern before they were reset, so it needs clearing
    // too.
    for (engineering::BalanceJoint& j : t.Joints) j.Govern = {};
    Capacity.CapacityIterationCount = engineering::BalanceCapacities(W.members, rules, t);
    StoreBalanceTables(t);
    return Capacity.CapacityIterationCount;
}

// Spreads the line capacities over the storeys, then shares the joint beam moments by them. It
// expects balanced tables and the positions from PreparePositions.
void ArrangeJointCapacities() {
    // The members read again first: the column lines walk them.
    engineering::BalanceTables t = BalanceTablesNow();
    // The column lines divide by storey moments, so these come first.
    StoreyMoments();
    ColumnLines();
    // Step 6: each joint's beam moment shared between the columns above and below.
    const engineering::LineShareOf share = [](int c, std::int32_t storey, std::int32_t position) {
        // Outside the table the share is 0, where W.Share would raise a subscript error.
        return storey >= 0 && storey <= W.storeys && position >= 0 && position <= W.positions ? W.Share(c, storey, position) : 0.0f;
    };
    // The copy taken at the top is still current here, since the two steps between change W and
    // not the capacity or joint tables.
    engineering::ShareJointMoments(W.members, share, t);
    StoreBalanceTables(t);
}

void SignCapacityColumnEnds() {
    // This also leaves W.members as DemandCheckAndTransfer will read them.
    engineering::BalanceTables t = BalanceTablesNow();
    engineering::SignColumnEnds(W.members, {false, CapacityRun.In.AxialForceOption != 0}, t);
    StoreBalanceTables(t);
}

// A row outside the table, or a call before the moments are filled, gives 0 instead of an error.
double CapacityStoreyMoment(std::int32_t row, bool x) {
    const std::vector<double>& m = x ? W.storeyMomentX : W.storeyMomentY;
    return row >= 0 && static_cast<std::size_t>(row) < m.size() ? m[static_cast<std::size_t>(row)] : 0;
}

// Storey 0 returns the line's base flag, not a share. A storey or position out of range raises a
// subscript error.
float CapacityLineShare(int c, std::int32_t storey, std::int32_t position) { return W.Share(c, storey, position); }

double CapacityLineCapacity(int c, std::int32_t position) { return W.LineCapacity(c, position); }

// Cases run from 1 to 4; a joint outside the marks raises a subscript error.
int CapacityJointGovern(int c, std::int32_t joint) { return W.Govern(joint)[static_cast<std::size_t>(c)]; }

rt::HeldReads HoldCapacityMemberRecords() { return model::HoldMemberRecordFiles(); }

// Runs the whole capacity calculation for one mode. The steps depend on each other: tables are
// sized and cleared before anything fills them, the balancing needs curves and positions, and the
// force transfer needs the signed column ends.
void WriteCapacityFiles(std::int32_t mode) {
    // Kept in a named variable so that the hold lasts until the function ends; an unnamed result
    // would be gone after this statement.
    const rt::HeldReads held = HoldCapacityMemberRecords();
    PrepareColumnCapacityRecords();
    const CapacityInputs& in = CapacityRun.In;
    // Without a retrofit project the column records are written for mode 0, while the load factors
    // and the balancing still get the mode as passed.
    const std::int32_t ownMode = in.RetrofitProject != 0 ? mode : 0;
    SetCapacityLoadFactors(mode);
    // Resizing also zeroes the rows, so no sums of an earlier run remain. With a largest joint
    // number of 250 both tables get rows 0 to 250.
    JointMoments.JointColumnMomentTable.Resize(CapacityRun.JointCount);
    JointMoments.JointBeamMomentTable.Resize(CapacityRun.JointCount);
    ResetJointStoreyTables();
    // Drops everything the previous run left in W, and must come before PreparePositions starts
    // filling it.
    W = Work{};
    W.joints = CapacityRun.JointCount;
    W.govern.assign(static_cast<std::size_t>(W.joints) + 1, {});
    WriteColumnCapacityRecords(ownMode);
    ReadCapacityCurves();
    // Must precede ArrangeJointCapacities, whose line tables are sized from the positions and
    // storeys found here.
    PreparePositions();
    BalanceJointCapacities(mode);
    ArrangeJointCapacities();
    SignCapacityColumnEnds();
    // Comes after the last balancing step, so the forces it moves in the member records don't
    // enter the balancing of this run.
    DemandCheckAndTransfer();
    if (in.ExistingBuildingOption == 1) WriteCapacityTables();
}

}  // namespace virmon
