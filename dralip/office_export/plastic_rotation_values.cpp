#include "dralip/office_export/plastic_rotation_values.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/strain/polygon_column_section.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/capacity/beam_flanges.h"
#include "engineering/nonlinear/section_inputs.h"
#include "engineering/nonlinear/zur_wrap.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/filetable.h"

namespace office_export {

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979;

// A hinge's total curvature; a hinge without length adds no rotation term.
double TotalCurvature(double phiY, double theta, double lp) { return lp > 0 ? phiY + theta / lp : phiY; }

// The yield curvature of a beam end section: rectangle with hf = bf = 0.
double BeamYieldCurvature(std::int32_t material, double bw, double h, double hf, double bf, double tension,
                          double compression) {
    double cover = engineering::HingeSectionInputs.BeamCover;
    double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
    dralip::nonlinear::SectionYieldValues(material, bw, h, hf, bf, tension, compression, cover, mcr, my, mu, phiCr, phiY,
                                          phiU);
    return phiY;
}

}  // namespace

void BeamRotationValues(std::int32_t row, const model::BeamRecord& record, BeamRotationBlock& beam) {
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& entry = m.BeamTable[row];

    // B1. The beam line and the steel at its two ends, existing bars applied.
    double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, bw = 0, hs = 0, he = 0;
    std::int32_t startSupport = 0, endSupport = 0;
    dralip::shear_punching::BeamSpanRebarAreas(row, 1, bottomStart, topStart, bottomEnd, topEnd, clear, bw, hs, he,
                                               startSupport, endSupport);
    std::int32_t f = dralip::shear_punching::BeamSpan.SpanFirstBeam, l = dralip::shear_punching::BeamSpan.SpanLastBeam;
    if (l < f || f < 1 || l > m.BeamTotal) f = l = row;
    const float* a = dralip::shear_punching::BeamSpan.SpanBarAreas;

    // B2. The straight length of the line between its two axis crossings.
    const model::BeamEntry& first = m.BeamTable[f];
    const model::BeamEntry& last = m.BeamTable[l];
    const double dx = common::AxisCrossX(last.LineAxis, last.EndAxis) - common::AxisCrossX(first.LineAxis, first.StartAxis);
    const double dy = common::AxisCrossY(last.LineAxis, last.EndAxis) - common::AxisCrossY(first.LineAxis, first.StartAxis);
    const double length = std::sqrt(dx * dx + dy * dy);

    // B3. The clear span.
    B lastRecord;
    rt::Get(model::BeamFileNo, l, lastRecord);
    const double cs = record.Get(B::StartColumn) > 0 ? record.Get(B::StartSupportInner) : 0.0;
    const double ce = record.Get(B::EndColumn) > 0 ? lastRecord.Get(B::EndSupportInner) : 0.0;
    const double ln = length - cs - ce;

    // B4. The slab flange; a slab set off from the beam top gives no overhang.
    const engineering::BeamFlanges fl = engineering::BeamEffectiveFlanges(
        row, entry.LineAxis / 1000, ln, record.Get(B::LeftSlab), record.Get(B::RightSlab), record.Get(B::EndCondition),
            engineering::PrintedCapacityFlangeRules);
    const double o1 = fl.SlabLevel1 > 0 ? 0 : fl.Overhang1, o2 = fl.SlabLevel2 > 0 ? 0 : fl.Overhang2;
    const double bf = bw + o1 + o2, hf = std::max(fl.Thickness1, fl.Thickness2);

    // B5. Yield curvatures of the two ends, top and bottom in tension.
    const std::int32_t material = entry.MaterialNumber;
    const double phi1 = BeamYieldCurvature(material, bw, hs, 0, 0, a[1], a[2]);
    const double phi2 = BeamYieldCurvature(material, bw, hs, hf, bf, a[2], a[1]);
    const double phi3 = BeamYieldCurvature(material, bw, he, 0, 0, a[4], a[5]);
    const double phi4 = BeamYieldCurvature(material, bw, he, hf, bf, a[5], a[4]);

    // B6. Hinge lengths, half the depths.
    const double lps = hs / 200, lpe = he / 200;

    // B7. The rotations of the first and the last span's results records.
    B firstResults, lastResults;
    rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(m, f), firstResults);
    rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(m, l), lastResults);
    for (int i = 1; i <= 4; ++i) {
        const bool negative = i == 1 || i == 3;
        HingeRotationValues& s = beam.Start[i];
        HingeRotationValues& e = beam.End[i];
        s.PlasticRotation = firstResults.Get(B::LeftMoment, 12 + i);
        e.PlasticRotation = lastResults.Get(B::RightMoment, 12 + i);
        s.YieldCurvature = negative ? phi1 : phi2;
        e.YieldCurvature = negative ? phi4 : phi3;
        s.TotalCurvature = TotalCurvature(s.YieldCurvature, s.PlasticRotation, lps);
        e.TotalCurvature = TotalCurvature(e.YieldCurvature, e.PlasticRotation, lpe);
    }
}

double ZurConfinedStrength(std::int32_t product, std::int32_t layers, double shape, double area, double perimeter,
                           double fc, double projectFc) {
    const auto& zur = model::BarLibraries.ZurTable;
    if (product < 1 || !zur.InRange(product) || layers == 0 || area <= 0 || fc <= 0) return 0;
    return engineering::ZurWrappedConcrete(zur[product], layers, shape, area, perimeter, fc, projectFc, {}).Fcc;
}

void ColumnRotationValues(std::int32_t row, const model::VerticalMemberRecord& record, ColumnRotationBlock& column) {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    const model::ColumnEntry& c = m.ColumnTable[row];

    // C1. The column's bars, the existing ones where the project has them;
    // the section about the origin.
    VR bars;
    rt::Get(model::VerticalRebarFileNo, row, bars);
    dralip::combined::ApplyMedRecord(1, row, nullptr, &bars);
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;

    // C2. The section in work.
    const std::int32_t kind = dralip::ColumnSectionKind(row);
    double dX = c.SizeX, dY = c.SizeY;
    if (kind == 1) {
        model::SetOrientationWeights(bars, dralip::combined::AppliedColumnArrangement(row));
        dralip::combined::ColumnSectionLayout(model::MemberInStorey(c.Number, m.ColumnDivisor), row, 0, record, bars);
    } else if (kind == 2) {
        model::WorkBuffers.Rebar[0] = bars;
        dralip::nonlinear::CircleSectionPoints(row);
        common::PolygonExtents();
        dY = dX;
    } else {
        // The outline with its extents and centroid, and the column's own
        // bars: the survey's where it holds them, never those of a member before.
        model::ExistingRebar.SectionBars.clear();
        dralip::strain::LoadPolygonColumnSection(row, 1);
    }

    // C3. Hinge lengths; a column held over part of its height takes a third of it.
    double lpX = std::min(dX / 200, 2.0), lpY = std::min(dY / 200, 2.0);
    const std::int32_t flags = record.Get(V::HingeLengthFlags);
    const bool sides = flags != 0 && record.Get(V::PanelLink) > 0;
    if (sides) {
        const double height = record.Get(V::Height);
        if ((flags & (2 | 8)) != 0) lpX = height / 3;
        if ((flags & (1 | 4)) != 0) lpY = height / 3;
    }

    // C4. The confinement of a ZUR wrap.
    double fmin = 0;
    const std::int32_t product = bars.Get(VR::ZurProduct), layers = bars.Get(VR::ZurLayers);
    const double bx = c.SizeX, by = c.SizeY;
    if (product != 0 && layers != 0 && (kind != 1 || (3 * bx >= by && 3 * by >= bx))) {
        double shape = 0, area = 0, perimeter = 0;
        if (kind == 1) {
            shape = bx * by > 0 ? std::max(0.1, 1 - ((bx - 2) * (bx - 2) + (by - 2) * (by - 2)) / (3 * bx * by)) : 0;
            area = bx * by;
            perimeter = 2 * (bx + by);
        } else if (kind == 2) {
            shape = 1;
            area = Pi * bx * bx / 4;
            perimeter = Pi * bx;
        } else {
            shape = 0.3;
            const common::WorkPolygonState& w = common::WorkPolygon;
            double twice = 0;
            for (std::int32_t j = 1; j < w.WorkPolygonCount; ++j) {
                const double x1 = w.WorkPolygonX[j], y1 = w.WorkPolygonY[j];
                const double x2 = w.WorkPolygonX[j + 1], y2 = w.WorkPolygonY[j + 1];
                twice += x1 * y2 - x2 * y1;
                perimeter += std::hypot(x2 - x1, y2 - y1);
            }
            area = std::fabs(twice / 2);
        }
        fmin = ZurConfinedStrength(product, layers, shape, area, perimeter, mat.ConcreteClassStrength[mat.CurrentConcreteClass],
                                   mat.ConcreteClassStrength[mat.BeamColumnConcreteClass]);
    }

    // C5, C6. The four directions: the axial force of the push with the
    // gravity loads, the yield curvatures of both bending directions and the
    // rotations of the results record.
    const double nl = dralip::nonlinear::HingeLiveLoadFactor();
    V results;
    rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(m, row), results);
    for (int i = 1; i <= 4; ++i) {
        const double n = results.Get(V::AxialForce, 8 + i) + nl * record.Get(V::AxialForce, 2) + record.Get(V::AxialForce, 1);
        double phiX = 0, phiY = 0;
        float strength = static_cast<float>(fmin);
        dralip::nonlinear::HingeCapacityValues(n, i == 1 ? 2 : 1, phiX, strength);
        strength = static_cast<float>(fmin);
        dralip::nonlinear::HingeCapacityValues(n, i == 3 ? 4 : 3, phiY, strength);
        if (sides) phiX /= 2, phiY /= 2;
        const auto hinge = [&](HingeRotationValues& h, model::CaseArray rotations, double phi, double lp) {
            h.PlasticRotation = results.Get(rotations, 12 + i);
            h.YieldCurvature = phi;
            h.TotalCurvature = TotalCurvature(phi, h.PlasticRotation, lp);
        };
        hinge(column.TopX[i], V::TopMomentX, phiX, lpX);
        hinge(column.BottomX[i], V::BottomMomentX, phiX, lpX);
        hinge(column.TopY[i], V::TopMomentY, phiY, lpY);
        hinge(column.BottomY[i], V::BottomMomentY, phiY, lpY);
    }
}

}  // namespace office_export
