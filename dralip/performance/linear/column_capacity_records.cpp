/*
 * Computes a moment capacity record for each column and writes them to the capacity file, then
 * runs the wall panel and beam joint capacities. ColumnRecord chooses bars and moment factor by
 * mode, gets the interaction curves by the kind of section (circular, polygon or rectangular) and
 * stores ten points for each of two directions. On the way it leaves the confinement flag and the
 * stiffness shares in LinearCapacity, whose column rows have to exist beforehand. The sections
 * pass through shared workspaces, so the columns are worked strictly one after another.
 */
#include "dralip/performance/linear/column_capacity_records.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "common/geometry/work_polygon.h"
#include "dralip/chapters/combined/column_block.h"
#include "dralip/chapters/combined/column_interaction.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/column_moment_capacity.h"
#include "dralip/performance/linear/beam_joint_capacities.h"
#include "dralip/performance/linear/capacity_file.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/curve_point_selection.h"
#include "dralip/performance/linear/wall_panel_moment_capacities.h"
#include "dralip/plan/interaction_curve.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/capacity/column_stiffness_shares.h"
#include "engineering/capacity/confinement_flags.h"
#include "engineering/capacity/curve_point_selection.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using CAP = model::ColumnCapacityRecord;

std::int32_t PositionOf(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    return model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
}
// Records beyond ColumnCount are polygon columns and have kind 3 without a look at the node. For
// the others the node decides; a position outside NodeTable gives 0, which ColumnRecord treats as
// a rectangle.
std::int32_t KindOf(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    if (c > m.ColumnCount) return 3;
    const std::int32_t p = PositionOf(c);
    return m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0;
}
double AngleOf(std::int32_t c) {
    const std::int32_t p = PositionOf(c);
    return model::Model.NodeTable.InRange(p) ? model::Model.NodeTable[p].Angle : 0.0;
}
double KnowledgeLevelFactor() { return model::KnowledgeLevelFactor(model::Model); }

// The ten stored points of a 41-point curve: 1, 5, 9 ... 33 and 41.
void StoreCurve(CAP& r, int direction, const CurveArray& N, const CurveArray& M, double f) {
    // The last step jumps from point 33 to 41 so that the curve's end is kept. Direction 1 fills
    // slots 10 to 19, direction 2 slots 20 to 29. Only moments carry the factor: N 250000 and M
    // 4000000 with f 0.9 are stored as 250 and 36.
    for (int c = 0; c <= 9; ++c) {
        const int q = c == 9 ? 41 : 4 * c + 1;
        r.Set(CAP::CurveAxialForce(10 * direction + c), static_cast<float>(N[q] / 1000));
        r.Set(CAP::CurveMoment(10 * direction + c), static_cast<float>(M[q] * f / 100000));
    }
}

// The stiffness terms of column c's section: by its table sizes, for kind 3
// by its polygon column entry's outline.
engineering::ColumnStiffnessTerms TermsOf(std::int32_t c, std::int32_t kind) {
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    if (kind != 3) return engineering::ColumnSectionStiffnessTerms(kind, e.SizeX, e.SizeY, AngleOf(c), engineering::PrintedStiffnessRules);
    const std::int32_t p = c - model::Model.ColumnCount;
    // The outline goes into a shared work polygon that the next calls measure, so no other polygon
    // may be loaded in between. An entry outside the table loads tag 0.
    dralip::LoadElementPolygon(model::Model.PolygonColumnTable.InRange(p) ? model::Model.PolygonColumnTable[p].OutlineTag : 0);
    common::PolygonExtents();
    float area = 0, i1 = 0, i2 = 0, aux = 0;
    common::PolygonAreaCentroid(area, i1, i2, aux);
    return engineering::PolygonStiffnessTerms(area, i1, i2);
}

void SetShares(ColumnCapacityRow& row, const engineering::ColumnPairShares& s) {
    row.AxialShare = s.Axial;
    row.BendingShareX = s.BendingX;
    row.BendingShareY = s.BendingY;
}

// Splits the axial and bending stiffness between a column and its linked one and writes both rows
// at once. An unlinked column gets the default shares.
void StiffnessShares(std::int32_t c, const V& rec, std::int32_t kind) {
    ColumnCapacityRow& own = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c));
    const std::int32_t L = rec.Get(V::LinkedMember);
    if (L <= 0) {
        SetShares(own, engineering::ColumnPairShares{});
        return;
    }
    // Leaves the shares in the rows as they are: a polygon column or a link beyond the table is
    // not split here.
    if (kind > 2 || L > model::Model.ColumnTotal) return;
    V other;
    rt::Get(model::ColumnFileNo, L, other);
    const auto& mats = common::Materials.MaterialTable;
    auto modulus = [&](std::int32_t col) {
        const std::int32_t s = model::Model.ColumnTable[col].MaterialNumber;
        return decltype(common::Materials.MaterialTable)::InRange(s) ? static_cast<double>(mats[s].ElasticModulus) : 0.0;
    };
    engineering::ColumnPairShares shares, linked;
    engineering::ColumnPairStiffnessShares(TermsOf(c, kind), modulus(c), rec.Get(V::Height), TermsOf(L, KindOf(L)), modulus(L),
                                           other.Get(V::Height), shares, linked);
    SetShares(own, shares);
    SetShares(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(L)), linked);
}

// The ten chosen points of a section curve into direction `direction` of
// the record.
void StoreSelected(CAP& r, int direction, const CurveArray& N, const CurveArray& M, double f) {
    SectionCurve n{}, m{};
    for (int k = 1; k <= 41; ++k) n[static_cast<std::size_t>(k)] = N[k], m[static_cast<std::size_t>(k)] = M[k];
    const std::array<std::int32_t, 10> sel = SelectCurvePoints(n, m);
    for (int c = 0; c <= 9; ++c) {
        // The chosen index is forced into 1..41, the range the curves are filled in, so an answer
        // of 0 reads point 1.
        const int q = std::clamp(sel[static_cast<std::size_t>(c)], 1, 41);
        r.Set(CAP::CurveAxialForce(10 * direction + c), static_cast<float>(N[q] / 1000));
        r.Set(CAP::CurveMoment(10 * direction + c), static_cast<float>(M[q] * f / 100000));
    }
}

// The stored points 1..8 of a direction lowered to the opposite sense's
// curve where it is weaker (the first segment that holds the force).
void OppositeSenseMinimum(CAP& r, int direction, const CurveArray& N, const CurveArray& M, double f) {
    // Points 0 and 9 keep their values. The stored force is scaled back to the curve's unit for
    // the lookup, and a force that no segment holds leaves the point alone. A stored 30 against an
    // opposite moment of 2800000 with f 1 becomes 28; against 3200000 it stays 30. StoreSelected
    // must have filled the direction first.
    for (int c = 1; c <= 8; ++c) {
        const double n = r.Get(CAP::CurveAxialForce(10 * direction + c)) * 1000.0;
        double m = 0;
        if (!engineering::CurveMomentAtForce({N.begin(), N.size()}, {M.begin(), M.size()}, n, m)) continue;
        if (r.Get(CAP::CurveMoment(10 * direction + c)) > m * f / 100000) r.Set(CAP::CurveMoment(10 * direction + c), static_cast<float>(m * f / 100000));
    }
}

// A polygon column: its outline and bars (the existing bars of an existing
// column when the survey holds them), the curves of both senses of both
// directions at characteristic strengths. Returns the line codes of the bar
// entries the curves took (the bar lines, or the surveyed groups).
std::vector<double> PolygonCurves(CAP& r, std::int32_t i, bool existing, double f) {
    std::vector<double> codes;
    combined::LoadPolygonColumn(i);
    SectionWorkspaceState& s = SectionWorkspace;
    s.SectionBarCount = std::min(MemberBars.BarCount, 10005);
    for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
        s.SectionBarX[b] = MemberBars.Bars[b].X;
        s.SectionBarY[b] = MemberBars.Bars[b].Y;
        s.SectionBarDiameter[b] = MemberBars.Bars[b].Diameter;
    }
    for (std::int32_t k = 1; k <= MemberBars.BarLineCount; ++k) codes.push_back(MemberBars.BarLines[k].Code);
    if (existing) {
        int kind = 2;
        model::UseExistingRebar(kind, i - model::Model.ColumnCount, 0);
        const auto& bars = model::ExistingRebar.SectionBars;
        // Surveyed bars replace the designed ones as a whole, never in part. An empty survey keeps
        // the bars and line codes loaded above.
        if (!bars.empty()) {
            s.SectionBarCount = static_cast<std::int32_t>(std::min<std::size_t>(bars.size(), 10005));
            for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
                s.SectionBarX[b] = bars[static_cast<std::size_t>(b - 1)].X;
                s.SectionBarY[b] = bars[static_cast<std::size_t>(b - 1)].Y;
                s.SectionBarDiameter[b] = bars[static_cast<std::size_t>(b - 1)].Diameter;
            }
            // The codes must describe the bars in use, or an end-zone line of the replaced set
            // could still change the tie spacing in ColumnRecord.
            codes.clear();
            for (int k = 1; k <= std::min(model::ExistingRebar.WallGroupCount, model::MaxWallBarGroups); ++k)
                codes.push_back(model::ExistingRebar.WallGroups[k].Code);
        }
    }
    joints::MeasureColumnSection();
    s.SectionArea = MemberBars.OutlineArea;
    // One pair of buffers serves all four senses: each call of curve overwrites it, so the points
    // have to be stored before the next call.
    CurveArray N, M;
    // The column's section curve of one bending sense (the stress block of
    // the capacity routine, at the strengths the caller left in work).
    auto curve = [&](std::int32_t sense) {
        double unused = 0;
        joints::ColumnMomentCapacity(i, sense, 0, unused);
        for (int k = 1; k <= 41; ++k) {
            N[k] = joints::ColumnCapacityWork.SectionCurveN[k];
            M[k] = joints::ColumnCapacityWork.SectionCurveM[k];
        }
    };
    // Senses 1 and 2 make up direction 1, senses 3 and 4 direction 2. The first of each pair fills
    // the ten points and the second can only lower them, so the order within a pair matters.
    curve(1);
    StoreSelected(r, 1, N, M, f);
    curve(2);
    OppositeSenseMinimum(r, 1, N, M, f);
    curve(3);
    StoreSelected(r, 2, N, M, f);
    curve(4);
    OppositeSenseMinimum(r, 2, N, M, f);
    return codes;
}

// A bar entry whose line code is above 100: an end-zone line.
bool PolygonEndZoneLine(const std::vector<double>& lineCodes) {
    return std::any_of(lineCodes.begin(), lineCodes.end(), [](double code) { return code > 100; });
}

CAP ColumnRecord(std::int32_t i, std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& entry = m.ColumnTable[i];
    const std::int32_t s = entry.MaterialNumber;
    common::SetElementMaterial(s);
    // Material factors of 1 leave the strengths unreduced; the knowledge level enters later, as f
    // on the moments alone.
    common::Materials.CurrentConcreteFactor = 1;
    common::Materials.CurrentSteelFactor = 1;
    const std::int32_t p = PositionOf(i);
    V rec;
    VR bars;
    rt::Get(model::ColumnFileNo, i, rec);
    rt::Get(model::VerticalRebarFileNo, i, bars);
    // Mode 1 takes every column as existing, mode 2 only those with a material number above 0,
    // mode 0 none.
    const bool existing = mode == 1 || (mode == 2 && s > 0);
    double f = existing ? KnowledgeLevelFactor() : 1.0;
    // In a retrofit project a second factor multiplies the first: 0.9 and 0.8 give 0.72.
    if (model::RetrofitProject(m) == 1 && mode == 2 && s > 0) f *= m.PackedFactor3;
    const std::int32_t kind = KindOf(i);
    // Runs before the curves, as the circular and rectangular branches below use bars. Polygon
    // columns take their existing bars in PolygonCurves.
    if (kind < 3 && mode > 0 && existing) combined::ApplyMedRecord(1, i, nullptr, &bars);
    const double gravity = (rec.Get(V::AxialForce, 1) + rec.Get(V::AxialForce, 2)) * 1000;  // kg
    CAP r;
    if (kind == 2) {
        // A hole only when the second size is more than 10 cm below the first.
        const double R = entry.SizeX / 2.0;
        // SizeX 60 with SizeY 40 gives a hole of radius 20. With SizeY 50 the strict test fails at
        // 60 and the section is solid, as it is for a SizeY below 1.
        const double hole = entry.SizeY + 10 < entry.SizeX && entry.SizeY >= 1 ? entry.SizeY / 2.0 : 0.0;
        CurveArray N, M;
        combined::CircularSectionPoints(i, R, hole, bars.Get(VR::MainBarCount), bars.Get(VR::MainBarDiameter), N, M, 1);
        StoreCurve(r, 1, N, M, f);
        StoreCurve(r, 2, N, M, f);
    } else if (kind == 3) {
        const std::vector<double> codes = PolygonCurves(r, i, existing && mode > 0, f);
        // A wall-like polygon column with an end-zone bar line counts its
        // middle ties at 10 cm for the confinement below (the record is
        // not written back).
        if (rec.Get(V::WallDirection) > 0 && PolygonEndZoneLine(codes)) bars.Set(VR::TieSpacingConfined, std::int16_t{10});
    } else {
        combined::ColumnSectionLayout(p, i, 0, rec, bars);
        const std::int32_t count = SectionWorkspace.SectionBarCount;
        CurveArray N1, M1, N2, M2;
        const std::int32_t wall = rec.Get(V::WallDirection), linked = rec.Get(V::LinkedMember);
        combined::RectColumnInteraction(i, entry.SizeX, entry.SizeY, gravity, gravity, count, N1, M1, -1, wall, linked);
        combined::RectColumnInteraction(i, entry.SizeY, entry.SizeX, gravity, gravity, count, N2, M2, -2, wall, linked);
        StoreCurve(r, 1, N1, M1, f);
        StoreCurve(r, 2, N2, M2, f);
    }
    r.Set(CAP::CapacityHead, 1.0f);

    // Confinement: the tie spacings of the record's end zones (offset 165)
    // and middle zone (163).
    const bool wallLike = rec.Get(V::WallDirection) > 0 || rec.Get(V::PanelLink) > 0;
    const double d = std::min(entry.SizeX, entry.SizeY);
    // The flag goes straight into the shared table, not into the returned record. at() throws when
    // there is no row for this column, so the table has to be sized before.
    LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(i)).ConfinementFlag = engineering::ColumnConfinementFlag(
        kind, wallLike, rec.Get(V::CriticalHeightMark) > 0, bars.Get(VR::TieSpacingConfined), bars.Get(VR::TieSpacing), d);
    StiffnessShares(i, rec, kind);
    return r;
}

}  // namespace

bool BuildCapacityRecords(std::int32_t mode, std::string& message) {
    const std::int32_t columns = model::Model.ColumnTotal;
    // Index 0 stays an empty record so that records[i] belongs to column i; max keeps a negative
    // total from turning into a huge size.
    std::vector<CAP> records(static_cast<std::size_t>(std::max(columns, 0)) + 1);
    for (std::int32_t i = 1; i <= columns; ++i) records[static_cast<std::size_t>(i)] = ColumnRecord(i, mode);
    // A polygon column's companion is confined when the column is.
    for (std::int32_t i = 1; i <= columns; ++i) {
        // This needs a second pass, because ColumnRecord overwrites the flag of its own row: with
        // column 12 linked to 20, a flag passed on during the first loop would be lost when 20 is
        // worked out.
        if (KindOf(i) != 3) continue;
        V rec;
        rt::Get(model::ColumnFileNo, i, rec);
        const std::int32_t L = rec.Get(V::LinkedMember);
        if (L <= 0 || L > columns) continue;
        auto& own = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(i));
        auto& other = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(L));
        other.ConfinementFlag = std::max(other.ConfinementFlag, own.ConfinementFlag);
    }
    // When the write fails, the panel and beam steps are not run, while the flags and shares set
    // above remain in the table.
    if (!WriteCapacityFile(records, message)) return false;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        std::int32_t beam = 0;
        WallPanelMomentCapacities(w, beam, mode);
    }
    BeamJointCapacities(mode);
    return true;
}

}  // namespace dralip::linear
