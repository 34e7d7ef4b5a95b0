#include "dralip/performance/strain/impact_capacity_ratios.h"
#include "dralip/performance/strain/polygon_column_section.h"

#include <algorithm>
#include <cmath>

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
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/wall_panel_moment_capacities.h"
#include "dralip/plan/interaction_curve.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/capacity/beam_section_capacity.h"
#include "engineering/capacity/curve_point_selection.h"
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

float Ratio(float md, float mr) { return mr > 0 ? md / mr : 0.0f; }

// Curve point p of direction d from interaction point t.
void FillPoint(int d, int p, const CurveArray& N, const CurveArray& M, int t, double kc) {
    capacity::CapacityCurves.N[10 * d + p] = N[t] / 1000;
    capacity::CapacityCurves.M[10 * d + p] = kc * M[t] / 100000;
}

void FixedSampling(int d, const CurveArray& N, const CurveArray& M, double kc) {
    for (int p = 0; p <= 9; ++p) FillPoint(d, p, N, M, p == 9 ? 41 : 4 * p + 1, kc);
}

void ChosenSampling(int d, const CurveArray& N, const CurveArray& M, double kc) {
    linear::SectionCurve n{}, m{};
    for (int t = 1; t <= 41; ++t) n[static_cast<std::size_t>(t)] = N[t], m[static_cast<std::size_t>(t)] = M[t];
    const std::array<std::int32_t, 10> q = SelectCurvePoints(n, m);
    for (int p = 0; p <= 9; ++p) FillPoint(d, p, N, M, std::clamp(q[static_cast<std::size_t>(p)], 1, 41), kc);
}

// Points 1..8 of direction d lowered to the other sense's curve where it is
// weaker; a force no segment brackets leaves the point.
void PointwiseMinimum(int d, const CurveArray& N, const CurveArray& M, double kc) {
    for (int p = 1; p <= 8; ++p) {
        const double n = 1000 * capacity::CapacityCurves.N[10 * d + p];
        double m = 0;
        if (!engineering::CurveMomentAtForce({N.begin(), N.size()}, {M.begin(), M.size()}, n, m)) continue;
        if (kc * m / 100000 < capacity::CapacityCurves.M[10 * d + p]) capacity::CapacityCurves.M[10 * d + p] = kc * m / 100000;
    }
}

}  // namespace

void DemandCandidates(float mG, float vG, float mQ, float vQ, float mE, float vE, float a, float r, float caseN, float& md,
                      float& nd) {
    const float mgq = (mG - vG * a) + (mQ - vQ * a);
    const float me = mE - vE * a;
    const float plus = std::fabs(mgq + r * me), minus = std::fabs(mgq - r * me);
    if (plus > md) md = plus, nd = caseN;
    if (minus > md) md = minus, nd = caseN;
}

FrameBeamRatio FrameBeamRatios(std::int32_t beam, float r, double kc) {
    const model::ProjectModel& m = model::Model;
    FrameBeamRatio out;
    const model::BeamEntry& row = m.BeamTable[beam];
    const std::int32_t material = row.MaterialNumber;
    double asbI = 0, astI = 0, asbJ = 0, astJ = 0, span = 0, bw = 0, hI = 0, hJ = 0;
    std::int32_t ci = 0, cj = 0;
    model::ExistingRebar.CorrosionPercent = 0;
    shear_punching::BeamSpanRebarAreas(beam, material != 0 ? 1 : 0, asbI, astI, asbJ, astJ, span, bw, hI, hJ, ci, cj);
    std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
    if (last < first || first < 1) first = last = beam;
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    B start, end;
    rt::Get(model::BeamFileNo, first, start);
    rt::Get(model::BeamFileNo, last, end);
    const float ai = (start.Get(B::StartSupportOuter) + start.Get(B::StartSupportInner)) / 2;
    const float aj = (end.Get(B::EndSupportInner) + end.Get(B::EndSupportOuter)) / 2;
    if (start.Get(B::StartColumn) == 0 || end.Get(B::EndColumn) == 0) return out;
    out.Skip = false;
    const std::int32_t axis = row.LineAxis;
    const double dx = common::AxisCrossX(axis, m.BeamTable[last].EndAxis) - common::AxisCrossX(axis, m.BeamTable[first].StartAxis);
    const double dy = common::AxisCrossY(axis, m.BeamTable[last].EndAxis) - common::AxisCrossY(axis, m.BeamTable[first].StartAxis);
    double L = std::sqrt(dx * dx + dy * dy);
    if (L == 0) L = 0.1;
    out.Cx = std::fabs(dx / L);
    out.Cy = std::fabs(dy / L);
    const double reduction = model::BeamRebarLossPercent(model::Model);
    if (reduction + corrosion > 0 && model::RetrofitProject(m) == 1 && material != 0) {
        const double k = (1 - corrosion / 100) * (1 - reduction / 100);
        asbI *= k, astI *= k, asbJ *= k, astJ *= k;
    }
    const double cover = model::Options.Value[10][1];
    double none = 0;
    out.Mri = static_cast<float>(engineering::BeamSectionMomentCapacity(material, bw, hI, 0, none, astI, asbI, cover) * kc);
    none = 0;
    out.Mrj = static_cast<float>(engineering::BeamSectionMomentCapacity(material, bw, hJ, 0, none, astJ, asbJ, cover) * kc);
    float unused = 0;
    for (int c = 0; c < 4; ++c) {
        const int k = FirstSeismic + c;
        DemandCandidates(start.Get(B::LeftMoment, G), start.Get(B::LeftShear, G), start.Get(B::LeftMoment, Q), start.Get(B::LeftShear, Q),
                         start.Get(B::LeftMoment, k), start.Get(B::LeftShear, k), ai, r, 0, out.Mdi, unused);
        DemandCandidates(end.Get(B::RightMoment, G), end.Get(B::RightShear, G), end.Get(B::RightMoment, Q), end.Get(B::RightShear, Q),
                         end.Get(B::RightMoment, k), end.Get(B::RightShear, k), aj, r, 0, out.Mdj, unused);
    }
    out.EkoI = Ratio(out.Mdi, out.Mri);
    out.EkoJ = Ratio(out.Mdj, out.Mrj);
    const int ends = (out.Mri > 0 ? 1 : 0) + (out.Mrj > 0 ? 1 : 0);
    out.Eko = ends > 0 ? (out.EkoI + out.EkoJ) / static_cast<float>(ends) : 0.0f;
    return out;
}

namespace {

// Mdx, Ndx, Mdy, Ndy of a column or panel record; ax and ay the rigid end
// lengths at the top (m).
void VerticalDemands(const V& rec, float ax, float ay, float r, float r4, float& mdx, float& ndx, float& mdy, float& ndy) {
    const float ngq = rec.Get(V::AxialForce, G) + rec.Get(V::AxialForce, Q);
    for (int c = 0; c < 4; ++c) {
        const int k = FirstSeismic + c;
        const float n = ngq + r4 * rec.Get(V::AxialForce, k);
        const auto end = [&](model::CaseArray moment, model::CaseArray shear, float a, float& md, float& nd) {
            DemandCandidates(rec.Get(moment, G), rec.Get(shear, G), rec.Get(moment, Q), rec.Get(shear, Q), rec.Get(moment, k),
                             rec.Get(shear, k), a, r, n, md, nd);
        };
        end(V::TopMomentX, V::ShearX, ax, mdx, ndx);
        end(V::BottomMomentX, V::ShearX, 0, mdx, ndx);
        end(V::TopMomentY, V::ShearY, ay, mdy, ndy);
        end(V::BottomMomentY, V::ShearY, 0, mdy, ndy);
    }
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
    const float ax = rec.Get(V::RigidZoneX) / 100.0f, ay = rec.Get(V::RigidZoneY) / 100.0f;
    float ndx = 0, ndy = 0;
    VerticalDemands(rec, ax, ay, r, r4, out.Mdx, ndx, out.Mdy, ndy);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    const std::int32_t p = model::MemberInStorey(entry.Number, divisor);
    const std::int32_t kind = column > m.ColumnCount ? 3 : (m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0);
    const double gravity = (rec.Get(V::AxialForce, G) + rec.Get(V::AxialForce, Q)) * 1000;  // kg
    CurveArray N{}, M{};
    if (kind == 2) {
        if (entry.MaterialNumber >= 1) combined::ApplyMedRecord(1, column, nullptr, &bars);
        const double outer = entry.SizeX / 2.0;
        const double inner = entry.SizeY >= 1 && entry.SizeY + 10 < entry.SizeX ? entry.SizeY / 2.0 : 0.0;
        combined::CircularSectionPoints(column, outer, inner, bars.Get(VR::MainBarCount), bars.Get(VR::MainBarDiameter), N, M, 1);
        FixedSampling(1, N, M, kc);
        FixedSampling(2, N, M, kc);
    } else if (kind == 3) {
        LoadPolygonColumnSection(column, entry.MaterialNumber);
        SectionInteractionCurve(0, 0, 1, N, M);
        ChosenSampling(1, N, M, kc);
        SectionInteractionCurve(0, 0, 2, N, M);
        PointwiseMinimum(1, N, M, kc);
        SectionInteractionCurve(0, 0, 3, N, M);
        ChosenSampling(2, N, M, kc);
        SectionInteractionCurve(0, 0, 4, N, M);
        PointwiseMinimum(2, N, M, kc);
    } else {
        if (entry.MaterialNumber >= 1) combined::ApplyMedRecord(1, column, nullptr, &bars);
        combined::ColumnSectionLayout(p, column, 0, rec, bars);
        const std::int32_t count = SectionWorkspace.SectionBarCount;
        const std::int32_t wall = rec.Get(V::WallDirection), linked = rec.Get(V::LinkedMember);
        combined::RectColumnInteraction(column, entry.SizeX, entry.SizeY, gravity, gravity, count, N, M, -1, wall, linked);
        FixedSampling(1, N, M, kc);
        combined::RectColumnInteraction(column, entry.SizeY, entry.SizeX, gravity, gravity, count, N, M, -2, wall, linked);
        FixedSampling(2, N, M, kc);
    }
    int outside = 0;
    out.Mrx = static_cast<float>(capacity::InterpolateCurve10(1, ndx, outside));
    out.Mry = static_cast<float>(capacity::InterpolateCurve10(2, ndy, outside));
    out.EkoX = Ratio(out.Mdx, out.Mrx);
    out.EkoY = Ratio(out.Mdy, out.Mry);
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
    if (!m.BeamTable.InRange(row)) return out;
    common::SetElementMaterial(m.BeamTable[row].MaterialNumber);
    if (common::Materials.CurrentSteelClass == 6) return out;
    out.Skip = false;
    // The panel's capacity row, filled again in the table the chapter
    // emptied before its column part.
    std::int32_t panelBeam = row;
    linear::WallPanelMomentCapacities(panel, panelBeam, 2);
    float ndx = 0, ndy = 0;
    VerticalDemands(rec, 0, 0, r, r4, out.Mdx, ndx, out.Mdy, ndy);
    const auto& walls = linear::LinearCapacity.WallCapacityTable;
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
