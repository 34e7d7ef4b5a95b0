/*
 * Builds the passive earth resistance table of the building together with the weights and areas
 * that belong to it. The foundation tables and records come first and give the base area,
 * foundation weight, depth and plan extent; the lowest columns and walls then add the building
 * loads. The depth decides which storeys count as basement, and their wall extents become the
 * layers of the resistance sum. The slabs come last, because they widen the extent that storey 1's
 * row has already used. Results are returned in one structure, as report lines and as unscaled
 * numbers.
 */
#include "dralip/chapters/foundation/passive_resistance.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/number_fields.h"
#include "engineering/foundation/footing_outline.h"
#include "engineering/foundation/passive_resistance.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::foundation {

using namespace model::foundationfields;

using model::Model;
using model::VerticalMemberRecord;
using engineering::PassiveLayer;
using engineering::PassiveRules;

namespace {

double Hypot(double a, double b) {
    const double s = a * a + b * b;
    return s > 0 ? std::sqrt(s) : 0;
}

}  // namespace

// Depends on FoundationSettings, so ReadFoundationSettings has to run first; otherwise only a
// retrofit project can set Whole.
engineering::PassiveRules PrinterPassiveRules() {
    engineering::PassiveRules r;
    r.Whole = FoundationSettings.MasonryBuildingClass == 2 || slab_beam::Services.RetrofitProject > 0;
    return r;
}

// The factor u scales forces in the printed lines only; the numeric members of the result stay in
// the units of the records.
PassiveResistance BuildPassiveResistanceTable(double u) {
    PassiveResistance p;
    // Bounds the storey count before it sizes the arrays and indexes the storey table.
    const int storeys = std::clamp<int>(Model.StoreyCount, 0, 99);
    // One row per storey plus row 0. Row 1 exists even without storeys, because it holds the
    // foundation levels and the plan size.
    p.Summary.assign(static_cast<std::size_t>(std::max(storeys, 1)) + 1, {});
    // Extents: row 0 the foundations, row s the basement walls of storey s,
    // and at the end the slabs, which widen row 1 (kept even without storeys).
    std::vector<engineering::PlanExtent> extent(static_cast<std::size_t>(std::max(storeys, 1)) + 1);
    // Starting values for the search of the lowest bottom and highest top level: the first footing
    // with a bottom below 10 and a top above -10 replaces both.
    p.Summary[1][3] = 10.0, p.Summary[1][4] = -10.0;
    const double gamma = model::Options.ConcreteUnitWeight();
    // The depth starts at 0.3, so shallower foundations, or none at all, still give a layer of
    // that height.
    double depth = 0.3, wf = 0, wadd = 0, stripArea = 0, footingArea = 0, matArea = 0;
    // Continuous footings.
    for (std::int32_t i = 1; i <= decltype(Model.ContinuousFootingTable)::Upper; ++i) {
        const model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[i];
        if (StripAxis(e) == 0) break;
        // The table holds centimetres; everything from here on is in metres.
        const double b = StripBaseWidth(e) / 100.0, h = StripDepth(e) / 100.0;
        const double xs = common::AxisCrossX(StripAxis(e), StripStartAxis(e)), xe = common::AxisCrossX(StripAxis(e), StripEndAxis(e));
        const double ys = common::AxisCrossY(StripAxis(e), StripStartAxis(e)), ye = common::AxisCrossY(StripAxis(e), StripEndAxis(e));
        // The overhangs extend the footing past its end axes: crossings 6 m apart with 50 cm at
        // each end give 7 m.
        const double l = Hypot(ys - ye, xs - xe) + StripStartOverhang(e) / 100.0 + StripEndOverhang(e) / 100.0;
        stripArea += b * l;
        // Base slab and beam are weighed separately. For 7 m with a base of 1.0 by 0.4, a beam of
        // 0.5 by 0.3 and unit weight 2.5 this is 7 + 2.625 = 9.625.
        wf += l * b * h * gamma + l * (StripBeamDepth(e) / 100.0) * (StripBeamWidth(e) / 100.0) * gamma;
        wadd += StripFillLoad(e) * l / 100;
        // The beam stands on the base slab, so their heights add up, and the deepest foundation of
        // any type sets the depth.
        depth = std::max(depth, StripBeamDepth(e) / 100.0 + h);
    }
    // Single footings.
    const engineering::FootingOutlineIndexScope indexed;  // the layouts index the tables once
    for (std::int32_t i = 1; i <= decltype(Model.SingleFootingTable)::Upper; ++i) {
        const model::SingleFootingEntry& e = Model.SingleFootingTable[i];
        if (e.V1 == 0) break;
        const double bx = FootingSizeX(e) / 100.0, by = FootingSizeY(e) / 100.0, t = FootingThickness(e) / 100.0;
        footingArea += bx * by;
        wf += bx * by * t * gamma;
        depth = std::max(depth, t);
        engineering::TakeSingleFooting(extent[0], i);
        // Columns 3 and 4 of row 1 gather the lowest bottom and the highest top over all
        // foundation types, the top being the bottom level plus the thickness.
        p.Summary[1][3] = std::min(p.Summary[1][3], static_cast<double>(FootingBottomLevel(e)));
        p.Summary[1][4] = std::max(p.Summary[1][4], t + FootingBottomLevel(e));
    }
    // Mats, with the edges the mat results move out.
    for (std::int32_t i = 1; i <= decltype(Model.SlabFoundationTable)::Upper; ++i) {
        const model::SlabFoundationEntry& e = Model.SlabFoundationTable[i];
        if (MatAxis1(e) == 0) break;
        // Area and corners come from the same plan, so weight, base area and extent agree on where
        // the mat's edges are.
        const engineering::MatPlan plan = engineering::MatPlanOf(i);
        const double a = plan.Area, t = MatThickness(e) / 100.0;
        matArea += a;
        wf += a * gamma * t;
        wadd += a * MatAreaLoad(e) / 100.0;
        depth = std::max(depth, t);
        for (std::size_t k = 0; k < 4; ++k) extent[0].Take(plan.X[k], plan.Y[k]);
        p.Summary[1][3] = std::min(p.Summary[1][3], static_cast<double>(MatBottomLevel(e)));
        p.Summary[1][4] = std::max(p.Summary[1][4], t + MatBottomLevel(e));
    }
    // The foundation records: the plan extent, the spans' lengths along X
    // and Y, and the spans of continuous footings at their joints.
    std::vector<engineering::FootingSpanAtJoint> atJoints;
    double sumDx = 0, sumDy = 0;
    if (rt::Files.IsOpen(model::FoundationFileNo)) {
        // The integer division ignores an incomplete record at the end of the file.
        const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
        for (long long d = 1; d <= count; ++d) {
            model::FoundationRecord r;
            rt::Get(model::FoundationFileNo, d, r);
            const double xi = r.Get(model::FoundationRecord::X1), yi = r.Get(model::FoundationRecord::Y1);
            const double xj = r.Get(model::FoundationRecord::X2), yj = r.Get(model::FoundationRecord::Y2);
            // A single footing's four values are the column's offsets within
            // the footing, not plan points: its extent is taken with its
            // table entry above.
            const std::int32_t kind = r.Get(model::FoundationRecord::FoundationKind);
            if (kind != model::SingleFootingKind) extent[0].Take(xi, yi), extent[0].Take(xj, yj);
            // From here on only continuous footings count; their base area was already summed from
            // the table, and the records add span lengths, joints and levels.
            if (kind != model::ContinuousFootingKind) continue;
            const std::int32_t entry = r.Get(model::FoundationRecord::FoundationNumber);
            const bool known = entry >= 1 && entry <= decltype(Model.ContinuousFootingTable)::Upper;
            const model::ContinuousFootingEntry none;
            // A footing number outside the table reads from an empty entry, which keeps the index
            // valid; such a span is not listed at the joints.
            const model::ContinuousFootingEntry& e = known ? Model.ContinuousFootingTable[entry] : none;
            const double span = Hypot(xi - xj, yi - yj);
            // A span is listed at both of its joints, so that each joint knows the footings
            // meeting there. Joint numbers of 0 or less are left out.
            for (const std::int32_t joint : {r.Get(model::FoundationRecord::StartJoint), r.Get(model::FoundationRecord::EndJoint)})
                if (joint > 0 && known) atJoints.push_back({joint, StripAxis(e) > 2000, span, StripBaseWidth(e) / 100.0});
            sumDx += std::fabs(xi - xj), sumDy += std::fabs(yi - yj);
            p.Summary[1][3] = std::min(p.Summary[1][3], static_cast<double>(StripBottomLevel(e)));
            p.Summary[1][4] = std::max(p.Summary[1][4], StripDepth(e) / 100.0 + StripBottomLevel(e));
        }
    }
    // The strips were summed over their full lengths, so the area where two cross is in both. It
    // is taken off before the base area is formed, which also makes the average pressure use the
    // reduced area.
    stripArea -= engineering::CrossingFootingsOverlap(atJoints);
    p.BaseArea = stripArea + footingArea + matArea;
    p.Summary[0] = {p.BaseArea, stripArea, footingArea, matArea, 0, 0, 0, 0, 0};
    // The loads of the lowest columns and walls.
    double sumG = 0, sumQ = 0, sumCqQ = 0;
    // Load case 1 is summed as dead load and case 2 as live load. The live load is kept twice: 100
    // with a factor of 0.6 adds 100 to sumQ, which is only printed, and 60 to sumCqQ, which enters
    // the weights.
    const auto add = [&](const VerticalMemberRecord& r) {
        sumG += r.Get(VerticalMemberRecord::AxialForce, 1);
        sumQ += r.Get(VerticalMemberRecord::AxialForce, 2);
        sumCqQ += r.Get(VerticalMemberRecord::AxialForce, 2) * FoundationLiveLoadFactor(r);
    };
    const std::vector<std::int32_t> lowest = LowestColumnRecords(Model.NodeCount);
    for (std::size_t k = 1; k < lowest.size(); ++k) {
        // Index 0 is unused, and a position without a column holds 0.
        if (lowest[k] == 0) continue;
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, lowest[k], r);
        add(r);
    }
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    // All walls are kept, not just the lowest, because the basement extents below need the walls
    // of every basement storey.
    std::vector<VerticalMemberRecord> wallRecords(static_cast<std::size_t>(std::max(walls, 0)));
    for (std::int32_t w = 1; w <= walls; ++w) {
        VerticalMemberRecord& r = wallRecords[static_cast<std::size_t>(w - 1)];
        rt::Get(model::PanelFileNo, w, r);
        // Only a wall that starts at storey 0 with no member below brings load to the foundation;
        // adding upper walls would count the same load again.
        if (r.Get(VerticalMemberRecord::MemberBelow) == 0 && r.Get(VerticalMemberRecord::BottomStorey) == 0) add(r);
    }
    p.WeightTotal = sumG + sumCqQ + wf + wadd;
    p.WeightWg = sumG + wf + wadd;
    // Without any foundation area the pressure keeps its initial value instead of dividing by
    // zero.
    if (p.BaseArea > 0) p.AveragePressure = p.WeightTotal / p.BaseArea;
    // The basement storeys: those below the lower basement level and the
    // foundation depth.
    const double h1 = model::LowerBasementLevel() + depth;
    // The level may lie up to 0.5 above h1: with h1 = 0.6 a storey at 1.0 is basement and one at
    // 1.1 is not.
    const auto basement = [&](int s) { return h1 + 0.5 > Model.StoreyTable[s].Level; };
    for (const VerticalMemberRecord& r : wallRecords) {
        const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
        // Walls without a valid panel entry are passed over, and the divisor is tested before it
        // is used below.
        if (b < 1 || b > decltype(Model.BeamTable)::Upper || Model.BeamDivisor <= 0) continue;
        const model::BeamEntry& e = Model.BeamTable[b];
        // The storey is the whole part of the panel number over the divisor: 2015 with a divisor
        // of 1000 is storey 2.
        const auto s = static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / Model.BeamDivisor));
        if (s < 1 || s > storeys || !basement(s)) continue;
        extent[static_cast<std::size_t>(s)].Take(common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
        extent[static_cast<std::size_t>(s)].Take(common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis));
    }
    // The coefficient and the table.
    const double phi = slab_beam::Services.SoilFrictionAngle != 0 ? slab_beam::Services.SoilFrictionAngle : 30;
    const int code = model::Options.SeismicCodeIndex();
    const double k = engineering::PassiveEarthCoefficient(phi, code);
    p.Coefficient = k;
    // The code index changes the heading here and is also passed to the coefficient, so both must
    // use the same value.
    if (code >= 6)
        p.Lines.push_back(" â=" + common::FormatNum(phi, "###.0#") + "°  é=0,ß=0, Ó=90°   Kp= Sin²(90+â) /(1-Sinâ)²= " + common::FormatNum(k, "###.0##"));
    else
        p.Lines.push_back(" â=" + common::FormatNum(phi, "###.0#") + "°  Kpd=" + common::FormatNum(k, "###.0##") + "          (t,m)");
    p.Lines.push_back("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    p.Lines.push_back(common::LangText("¡  Kat ¡   Hi  ¡   Lx  ¡   Ly  ¡RpkX = Hi·Kpd·Ly¡RpkY =  Hi·Kpd·Lx¡",
                                       "¡Story¡   Hi  ¡   Lx  ¡   Ly  ¡RpkX = Hi·Kpd·Ly¡RpkY =  Hi·Kpd·Lx¡"));
    p.Lines.push_back("ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    const PassiveRules rules = PrinterPassiveRules();
    std::vector<PassiveLayer> layers;
    for (int b = 0; b <= storeys; ++b) {
        double hi = 0, lx = 0, ly = 0;
        std::string row;
        if (b == 0) {
            // The larger of plan extent and summed span lengths counts. Two parallel footings of
            // 10 m along X have an extent of 10 but a sum of 20, so lx becomes 20.
            hi = depth, lx = std::max(extent[0].Lx(), sumDx), ly = std::max(extent[0].Ly(), sumDy);
            row = "¡" + common::LangText("TEMEL", "BASE ") + " ¡";
        } else {
            // A storey above the basement gives neither a row nor a layer, so the layers may be
            // fewer than the storeys.
            if (!basement(b)) continue;
            // The height is the difference to the level below; storey 1 is measured from entry 0
            // of the storey table.
            hi = Model.StoreyTable[b].Level - Model.StoreyTable[b - 1].Level;
            lx = extent[static_cast<std::size_t>(b)].Lx(), ly = extent[static_cast<std::size_t>(b)].Ly();
            row = "¡ " + FieldNum(b, 4, 0) + " ¡";
        }
        layers.push_back({hi, lx, ly, 0});
        // Resistance along X acts on the face across it, so rx takes ly and ry takes lx, as the
        // column headings say. The layer is stored first because both calls read it back from the
        // list.
        const double rx = engineering::PassiveLayerTerm(k, layers.back(), ly, rules);
        const double ry = engineering::PassiveLayerTerm(k, layers.back(), lx, rules);
        p.Lines.push_back(row + FieldNum(hi, 6, 2) + " ¡" + FieldNum(lx, 6, 2) + " ¡" + FieldNum(ly, 6, 2) + " ¡    " + FieldNum(rx * u, 8, 2) +
                          "    ¡     " + FieldNum(ry * u, 8, 2) + "    ¡");
    }
    p.Lines.push_back("ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    // Uses the same layers, coefficient and rules as the printed rows; a change to one must be
    // made for both.
    const engineering::PassiveSums sums = engineering::PassiveResistance(layers, k, rules);
    const double sumX = sums.SumX, sumY = sums.SumY;
    p.Lines.push_back(std::string(36, ' ') + FieldNum(sumX * u, 8, 2) + std::string(10, ' ') + FieldNum(sumY * u, 8, 2));
    p.ResistanceX = sums.ResistanceX;
    p.ResistanceY = sums.ResistanceY;
    p.Lines.push_back("RpX=" + FieldNum(sumX * u, 8, 2) + "/1.4=" + FieldNum(p.ResistanceX * u, 8, 2) + " ,   RpY=" + FieldNum(sumY * u, 8, 2) +
                      "/1.4=" + FieldNum(p.ResistanceY * u, 8, 2));
    // The building part is dead load alone; the foundation part is its own weight plus the fill
    // and area loads on it.
    p.Lines.push_back("Wg=" + FieldNum(sumG * u, 8, 2) + common::LangText("(Yapi) + ", "(Building) + ") + FieldNum((wf + wadd) * u, 8, 2) +
                      common::LangText("(Temel) = ", "(Foundation) = ") + FieldNum(p.WeightWg * u, 8, 2));
    // Wq is the full live load, while the next line adds the reduced one, so Wg + Wq can be larger
    // than the printed Wgq.
    p.Lines.push_back("Wg=" + FieldNum(p.WeightWg * u, 8, 2) + ", Wq=" + FieldNum(sumQ * u, 8, 2));
    p.WeightWgq = p.WeightWg + sumCqQ;
    p.Lines.push_back("Wgq = Wg + Cq·Wq =" + FieldNum(p.WeightWgq * u, 8, 2));
    p.Lines.emplace_back();
    // The slab area of each storey and the plan size of the building: the
    // foundations, storey 1's basement walls and the slabs.
    engineering::PlanExtent& plan = extent[1];
    // Runs after the rows are printed: plan refers to storey 1's extent, and widening it earlier
    // would lengthen that storey's basement layer.
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(Model.FloorCount, 10000); ++i) {
        const model::FloorEntry& e = Model.FloorTable[i];
        // The first entry without a number ends the list; a divisor of 0 or less would make the
        // storey number meaningless.
        if (e.Number == 0 || Model.SlabDivisor <= 0) break;
        const auto s = static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / Model.SlabDivisor));
        const std::int32_t a1 = e.V9, a2 = e.V10, b1 = e.V11, b2 = e.V12;
        // The four crossings go round the slab in order, which the area formula below requires.
        const double x1 = common::AxisCrossX(a1, b1), y1 = common::AxisCrossY(a1, b1), x2 = common::AxisCrossX(a2, b1), y2 = common::AxisCrossY(a2, b1);
        const double x3 = common::AxisCrossX(a2, b2), y3 = common::AxisCrossY(a2, b2), x4 = common::AxisCrossX(a1, b2), y4 = common::AxisCrossY(a1, b2);
        // Polygon area from the corner coordinates, with fabs making the direction of travel
        // irrelevant. Corners (0,0), (4,0), (4,3), (0,3) give |-12 - 12| / 2 = 12. Slabs of
        // storeys outside the summary add no area but still widen the plan.
        if (s >= 0 && static_cast<std::size_t>(s) < p.Summary.size())
            p.Summary[static_cast<std::size_t>(s)][0] += std::fabs((x3 - x1) * y2 + (x4 - x2) * y3 + (x1 - x3) * y4 + (x2 - x4) * y1) / 2;
        plan.MinX = std::min(plan.MinX, x1), plan.MinY = std::min(plan.MinY, y1);
        plan.MaxX = std::max(plan.MaxX, x3), plan.MaxY = std::max(plan.MaxY, y3);
    }
    // The plan size spans foundations and superstructure together, so a footing that projects past
    // the slabs counts.
    p.Summary[1][1] = std::max(extent[0].MaxX, plan.MaxX) - std::min(extent[0].MinX, plan.MinX);
    p.Summary[1][2] = std::max(extent[0].MaxY, plan.MaxY) - std::min(extent[0].MinY, plan.MinY);
    return p;
}

}  // namespace dralip::foundation
