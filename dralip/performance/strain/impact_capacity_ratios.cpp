/*
 * Each call works out demand, capacity and ratio for one member, reading its forces from the
 * result files and its section from the project tables. A beam gets a moment capacity at each end
 * from the reinforcement of its span. A column first stores a ten-point N-M curve per direction in
 * the shared capacity table and then reads the moment at its demand axial force, while a panel
 * takes its moments from the shared wall capacity table. The member demands come from
 * EkoEndsDemand under the same PrintedEkoRules, so a change there reaches beams, columns and
 * panels alike.
 */
#include "dralip/performance/strain/impact_capacity_ratios.h"
#include "dralip/performance/strain/polygon_column_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/capacity/capacity_curve.h"
#include "dralip/chapters/combined/column_block.h"
#include "dralip/chapters/combined/column_interaction.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/column_moment_capacity.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/wall_panel_moment_capacities.h"
#include "dralip/plan/interaction_curve.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/capacity/beam_section_capacity.h"
#include "engineering/performance/eko_ratios.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::strain {

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Load cases are numbered from 1: G 1, Q 2, the seismic cases 9 to 12.
constexpr int G = 1, Q = 2, FirstSeismic = 9;

float Ratio(float md, float mr) { return static_cast<float>(engineering::EkoRatio(md, mr)); }

// A view and not a copy, so the array must outlive the call that reads it.
std::span<const double> Points(const CurveArray& a) { return {a.begin(), a.size()}; }

// Direction d of the capacity curve table.
void StoreCurve(int d, const engineering::EkoCurve& c) {
    // Point p of direction d sits at 10 * d + p: direction 1 fills entries 10 to 19, direction 2
    // entries 20 to 29. The next column overwrites them, so they must be read before it is stored.
    for (int p = 0; p <= 9; ++p) {
        capacity::CapacityCurves.N[10 * d + p] = c.N[static_cast<std::size_t>(p)];
        capacity::CapacityCurves.M[10 * d + p] = c.M[static_cast<std::size_t>(p)];
    }
}

}  // namespace

void DemandCandidates(float mG, float vG, float mQ, float vQ, float mE, float vE, float a, float r, float caseN, float& md,
                      float& nd) {
    // Only G, Q and the first seismic case are filled in. The running md and nd enter as the
    // starting demand and are replaced in place, so calls can be chained case after case.
    engineering::EkoEnd e;
    e.M[G] = mG, e.V[G] = vG, e.M[Q] = mQ, e.V[Q] = vQ, e.M[FirstSeismic] = mE, e.V[FirstSeismic] = vE;
    e.a = a;
    engineering::EkoDemand d{md, nd};
    engineering::AddEkoCandidates(e, FirstSeismic, r, caseN, engineering::PrintedEkoRules, d);
    md = static_cast<float>(d.Md);
    nd = static_cast<float>(d.Nd);
}

FrameBeamRatio FrameBeamRatios(std::int32_t beam, float r, double kc) {
    const model::ProjectModel& m = model::Model;
    FrameBeamRatio out;
    const model::BeamEntry& row = m.BeamTable[beam];
    const std::int32_t material = row.MaterialNumber;
    double asbI = 0, astI = 0, asbJ = 0, astJ = 0, span = 0, bw = 0, hI = 0, hJ = 0;
    std::int32_t ci = 0, cj = 0;
    // Cleared before the span's areas are gathered and read back afterwards, so that a percentage
    // left by an earlier beam is not applied to this one.
    model::ExistingRebar.CorrosionPercent = 0;
    shear_punching::BeamSpanRebarAreas(beam, material != 0 ? 1 : 0, asbI, astI, asbJ, astJ, span, bw, hI, hJ, ci, cj);
    // A span can consist of several beam rows, and these are its first and last. Without a usable
    // range the beam stands for itself.
    std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
    if (last < first || first < 1) first = last = beam;
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    B start, end;
    rt::Get(model::BeamFileNo, first, start);
    rt::Get(model::BeamFileNo, last, end);
    // Distance from the joint at which the end moment is taken, the mean of the two support
    // values: 0.2 and 0.4 give 0.3.
    const float ai = (start.Get(B::StartSupportOuter) + start.Get(B::StartSupportInner)) / 2;
    const float aj = (end.Get(B::EndSupportInner) + end.Get(B::EndSupportOuter)) / 2;
    // The outer ends of the span are tested, not those of the single row. Returning here leaves
    // Skip true, and the chapter drops the beam.
    if (start.Get(B::StartColumn) == 0 || end.Get(B::EndColumn) == 0) return out;
    out.Skip = false;
    const std::int32_t axis = row.LineAxis;
    const double dx = common::AxisCrossX(axis, m.BeamTable[last].EndAxis) - common::AxisCrossX(axis, m.BeamTable[first].StartAxis);
    const double dy = common::AxisCrossY(axis, m.BeamTable[last].EndAxis) - common::AxisCrossY(axis, m.BeamTable[first].StartAxis);
    double L = std::sqrt(dx * dx + dy * dy);
    // With coinciding end points dx and dy are both 0, so the substitute length gives cosines of 0
    // and avoids a division by zero. In the normal case dx = 3 and dy = 4 give 0.6 and 0.8.
    if (L == 0) L = 0.1;
    out.Cx = std::fabs(dx / L);
    out.Cy = std::fabs(dy / L);
    const double reduction = model::BeamRebarLossPercent(model::Model);
    if (reduction + corrosion > 0 && model::RetrofitProject(m) == 1 && material != 0) {
        // The two losses act one after the other: 10 percent corrosion and 20 percent reduction
        // leave 0.9 × 0.8 = 0.72 of each bar area. This must happen before the capacities are
        // computed.
        const double k = (1 - corrosion / 100) * (1 - reduction / 100);
        asbI *= k, astI *= k, asbJ *= k, astJ *= k;
    }
    const double cover = model::Options.Value[10][1];
    double none = 0;
    out.Mri = static_cast<float>(
        engineering::BeamEndMomentCapacity(material, bw, hI, 0, none, astI, asbI, cover, engineering::PrintedBeamEndCap) * kc);
    // Set back to 0 so that the second end starts from the same input as the first, whatever the
    // call above left in the variable.
    none = 0;
    out.Mrj = static_cast<float>(
        engineering::BeamEndMomentCapacity(material, bw, hJ, 0, none, astJ, asbJ, cover, engineering::PrintedBeamEndCap) * kc);
    const engineering::EkoRules& rules = engineering::PrintedEkoRules;
    const engineering::EkoEnd endI = engineering::EkoEndOf(start, B::LeftMoment, B::LeftShear, ai);
    // The rules decide whether the second end is read from the last beam of the span or from the
    // first. For a span of one row both are the same record.
    const engineering::EkoEnd endJ = engineering::EkoEndOf(rules.LastBeamAtSecondEnd ? end : start, B::RightMoment, B::RightShear, aj);
    // A beam is judged by moment alone: no axial forces are passed and only Md is kept.
    out.Mdi = static_cast<float>(engineering::EkoEndsDemand({&endI, 1}, nullptr, r, 0, rules).Md);
    out.Mdj = static_cast<float>(engineering::EkoEndsDemand({&endJ, 1}, nullptr, r, 0, rules).Md);
    out.EkoI = Ratio(out.Mdi, out.Mri);
    out.EkoJ = Ratio(out.Mdj, out.Mrj);
    out.Eko = static_cast<float>(engineering::EkoBeamRatio(out.EkoI, out.EkoJ, out.Mri, out.Mrj));
    return out;
}

namespace {

// Mdx, Ndx, Mdy, Ndy of a column or panel record; ax and ay the rigid end
// lengths at the top (m).
void VerticalDemands(const V& rec, float ax, float ay, float r, float r4, float& mdx, float& ndx, float& mdy, float& ndy) {
    // Indexed by load case from 1 to 22, with entry 0 unused.
    std::array<double, 23> N{};
    for (int k = 1; k <= 22; ++k) N[static_cast<std::size_t>(k)] = rec.Get(V::AxialForce, k);
    // The top moment is taken at the rigid end length from the joint, the bottom one at the joint
    // itself. Both ends go into one demand per direction, which brings its own axial force, so ndx
    // and ndy can differ.
    const engineering::EkoEnd x[2] = {engineering::EkoEndOf(rec, V::TopMomentX, V::ShearX, ax), engineering::EkoEndOf(rec, V::BottomMomentX, V::ShearX, 0)};
    const engineering::EkoEnd y[2] = {engineering::EkoEndOf(rec, V::TopMomentY, V::ShearY, ay), engineering::EkoEndOf(rec, V::BottomMomentY, V::ShearY, 0)};
    const engineering::EkoDemand dx = engineering::EkoEndsDemand(x, &N, r, r4, engineering::PrintedEkoRules);
    const engineering::EkoDemand dy = engineering::EkoEndsDemand(y, &N, r, r4, engineering::PrintedEkoRules);
    mdx = static_cast<float>(dx.Md), ndx = static_cast<float>(dx.Nd);
    mdy = static_cast<float>(dy.Md), ndy = static_cast<float>(dy.Nd);
}

}  // namespace

VerticalRatio ColumnRatios(std::int32_t column, float r, float r4, double kc) {
    const model::ProjectModel& m = model::Model;
    VerticalRatio out;
    out.Skip = false;
    const model::ColumnEntry& entry = m.ColumnTable[column];
    V rec;
    VR bars;
    rt::Get(model::ColumnFileNo, column, rec);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    // Centimetres to metres: a rigid zone of 45 becomes 0.45.
    const float ax = rec.Get(V::RigidZoneX) / 100.0f, ay = rec.Get(V::RigidZoneY) / 100.0f;
    float ndx = 0, ndy = 0;
    VerticalDemands(rec, ax, ay, r, r4, out.Mdx, ndx, out.Mdy, ndy);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    const std::int32_t p = model::MemberInStorey(entry.Number, divisor);
    // Rows beyond ColumnCount are polygon columns. For the others the node with the same number
    // inside the storey gives the kind; a number outside the node table falls to 0 and so to the
    // rectangular branch.
    const std::int32_t kind = column > m.ColumnCount ? 3 : (m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0);
    const double gravity = (rec.Get(V::AxialForce, G) + rec.Get(V::AxialForce, Q)) * 1000;  // kg
    CurveArray N{}, M{};
    if (kind == 2) {
        if (entry.MaterialNumber >= 1) combined::ApplyMedRecord(1, column, nullptr, &bars);
        const double outer = entry.SizeX / 2.0;
        // The sizes are diameters here, and the section is hollow only if the inner one is more
        // than 10 smaller. Sizes 100 and 60 give radii 50 and 30; 100 and 95 count as solid.
        const double inner = entry.SizeY >= 1 && entry.SizeY + 10 < entry.SizeX ? entry.SizeY / 2.0 : 0.0;
        combined::CircularSectionPoints(column, outer, inner, bars.Get(VR::MainBarCount), bars.Get(VR::MainBarDiameter), N, M, 1);
        // A circular section bends alike in both directions, so one curve is stored twice.
        StoreCurve(1, engineering::FixedEkoCurve(Points(N), Points(M), kc));
        StoreCurve(2, engineering::FixedEkoCurve(Points(N), Points(M), kc));
    } else if (kind == 3) {
        LoadPolygonColumnSection(column, entry.MaterialNumber);
        joints::MeasureColumnSection();
        // The section curve of one bending sense by the columns' capacity
        // routine, at the design strengths of the member's material.
        const auto curve = [&](std::int32_t sense) {
            double unused = 0;
            joints::ColumnMomentCapacity(column, sense, 0, unused);
            // N and M are overwritten on each call, so one sense has to be used before the next is
            // computed.
            for (int k = 1; k <= 41; ++k) {
                N[k] = joints::ColumnCapacityWork.SectionCurveN[k];
                M[k] = joints::ColumnCapacityWork.SectionCurveM[k];
            }
        };
        // Direction 1 combines senses 1 and 2, direction 2 senses 3 and 4. The first sense chooses
        // the curve, and LowerEkoCurve then brings in the opposite one.
        for (int d = 1; d <= 2; ++d) {
            curve(2 * d - 1);
            engineering::EkoCurve c = engineering::ChosenEkoCurve(Points(N), Points(M), kc);
            curve(2 * d);
            engineering::LowerEkoCurve(c, Points(N), Points(M), kc);
            StoreCurve(d, c);
        }
    } else {
        if (entry.MaterialNumber >= 1) combined::ApplyMedRecord(1, column, nullptr, &bars);
        combined::ColumnSectionLayout(p, column, 0, rec, bars);
        // Read only after ColumnSectionLayout, since the count comes from the shared section
        // workspace.
        const std::int32_t count = SectionWorkspace.SectionBarCount;
        const std::int32_t wall = rec.Get(V::WallDirection), linked = rec.Get(V::LinkedMember);
        combined::RectColumnInteraction(column, entry.SizeX, entry.SizeY, gravity, gravity, count, N, M, -1, wall, linked);
        StoreCurve(1, engineering::FixedEkoCurve(Points(N), Points(M), kc));
        // The sizes change places for the second direction.
        combined::RectColumnInteraction(column, entry.SizeY, entry.SizeX, gravity, gravity, count, N, M, -2, wall, linked);
        StoreCurve(2, engineering::FixedEkoCurve(Points(N), Points(M), kc));
    }
    int outside = 0;
    // Each direction is read at its own axial force, from the curve this same call has just
    // stored.
    out.Mrx = static_cast<float>(capacity::InterpolateCurve10(1, ndx, outside));
    out.Mry = static_cast<float>(capacity::InterpolateCurve10(2, ndy, outside));
    out.EkoX = Ratio(out.Mdx, out.Mrx);
    out.EkoY = Ratio(out.Mdy, out.Mry);
    // The weights for the storey ratio are the shears of case 9 in x and case 11 in y, without
    // sign.
    out.Vwx = std::fabs(rec.Get(V::ShearX, FirstSeismic));
    out.Vwy = std::fabs(rec.Get(V::ShearY, FirstSeismic + 2));
    return out;
}

VerticalRatio WallPanelRatios(std::int32_t panel, float r, float r4) {
    const model::ProjectModel& m = model::Model;
    VerticalRatio out;
    V rec;
    rt::Get(model::PanelFileNo, panel, rec);
    const std::int32_t row = rec.Get(V::PanelLink);
    // Without a valid beam row there is neither material nor storey, so the result goes back with
    // Skip still true.
    if (!m.BeamTable.InRange(row)) return out;
    common::SetElementMaterial(m.BeamTable[row].MaterialNumber);
    if (common::MaterialKindOf(m.BeamTable[row].MaterialNumber) == 6) return out;
    out.Skip = false;
    // The panel's capacity row, filled again in the table the chapter
    // emptied before its column part.
    std::int32_t panelBeam = row;
    linear::WallPanelMomentCapacities(panel, panelBeam, 2);
    float ndx = 0, ndy = 0;
    // Panels have no rigid end length, so their moments are taken at the joints.
    VerticalDemands(rec, 0, 0, r, r4, out.Mdx, ndx, out.Mdy, ndy);
    const auto& walls = linear::LinearCapacity.WallCapacityTable;
    // If the table has no row for this panel, both capacities keep their initial 0.
    if (static_cast<std::size_t>(panel) < walls.size()) {
        out.Mrx = walls[static_cast<std::size_t>(panel)].WallMoment[1];
        out.Mry = walls[static_cast<std::size_t>(panel)].WallMoment[3];
    }
    out.EkoX = Ratio(out.Mdx, out.Mrx);
    out.EkoY = Ratio(out.Mdy, out.Mry);
    out.Vwx = std::fabs(rec.Get(V::ShearX, FirstSeismic));
    out.Vwy = std::fabs(rec.Get(V::ShearY, FirstSeismic + 2));
    return out;
}

}  // namespace dralip::strain
