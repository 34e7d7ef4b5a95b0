/*
 * Works out the span moment that a slab on propped precast panels is designed for. The wet
 * concrete over the prop spans gives the moments locked in during casting; the finished slab's
 * moment line is then taken at the props for three load patterns and the two are added. The larger
 * of that sum and the analysis moment is the result. The slab's result record must already be in
 * SlabDesign.Work.Result, because nothing here reads it from the file.
 */
#include "virmon/design/slab_panel_moment.h"

#include <algorithm>

#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "platform/rt/convert.h"
#include "virmon/design/slab_design.h"

namespace virmon {

PropSpanCoefficients PropSpanMoments(std::int32_t spans) {
    PropSpanCoefficients c;
    // Counts outside 1 to 5 take the nearest row, and both ends get equal values. One span gives
    // 0.125, the q·a²/8 of a simple beam.
    switch (std::clamp(spans, 1, 5)) {
        case 1: c.F[1] = 0.125; break;
        case 2:
            c.F[1] = c.F[2] = 0.07;
            c.S[1] = 0.125;
            break;
        case 3:
            c.F[1] = c.F[3] = 0.08;
            c.F[2] = 0.025;
            c.S[1] = c.S[2] = 0.1;
            break;
        case 4:
            c.F[1] = c.F[4] = 0.077;
            c.F[2] = c.F[3] = 0.036;
            c.S[1] = c.S[3] = 0.107;
            c.S[2] = 0.071;
            break;
        default:
            c.F[1] = c.F[5] = 0.078;
            c.F[2] = c.F[4] = 0.034;
            c.F[3] = 0.048;
            c.S[1] = c.S[4] = 0.105;
            c.S[2] = c.S[3] = 0.079;
            break;
    }
    return c;
}

double PanelCastingLoad(std::int32_t slab) {
    const SlabTableValues v = SlabValues(slab);
    const double concrete = SlabDesign.Options.ConcreteUnitWeight;
    const std::int32_t filler = v.TypeCode / 100;
    double ribWidth = v.RibWidth / 100.0, ribSpacing = v.RibSpacing / 100.0;
    // A slab without a rib spacing counts as a metre of filler without a rib.
    if (ribSpacing <= 0) {
        ribWidth = 0;
        ribSpacing = 1;
    }
    const double ribHeight = v.Thickness / 100 - 0.05;
    const double layer = filler == 6 || filler == 7 || filler == 8 ? 0.05 : 0;
    const double fillerHeight = ribHeight - 0.05 - layer;
    const double fillerWeight = filler == 5   ? concrete
                                : filler == 6 ? SlabDesign.Options.LightConcreteUnitWeight
                                : filler == 8 ? model::LoadUse.LoadUseValueA  // the load library's clay block (t/m3)
                                              : 0;
    // For type 6xx, 25 cm thick with 10 cm ribs every 50 cm, the rib height is 0.20 m and the
    // filler 0.10 m: w is 0.06 m² of concrete plus 0.04 m² of light concrete, and dividing by 0.5
    // m gives the load per m².
    const double w = (ribSpacing - ribWidth) * concrete * (layer + 0.05) + concrete * ribHeight * ribWidth +
                     fillerHeight * fillerWeight * (ribSpacing - ribWidth);
    return w / ribSpacing;
}

PanelCastingMoments PanelPropMoments(std::int32_t slab) {
    using F = model::SlabResultRecord;
    PanelCastingMoments v;
    const SlabTableValues t = SlabValues(slab);
    const model::FloorEntry& e = model::Model.FloorTable[std::clamp(slab, 0, 15001)];
    const F& r = SlabDesign.Work.Result;
    const bool alongX = t.SpanMode == 1;
    v.Span = r.Get(alongX ? F::SpanX : F::SpanY);
    v.SpanMoment = r.Get(alongX ? F::SpanMomentX : F::SpanMomentY);
    // The span is a single-precision value: 5.2 m makes three prop spans.
    v.Spans = static_cast<std::int32_t>(rt::Int(static_cast<float>(v.Span) / 2.6f)) + 1;
    // The spacing uses the count before it is capped: 14 m gives 6 spans of 2.33 m, with the
    // factors of 5 spans.
    v.a = v.Spans > 0 ? v.Span / v.Spans : 0;
    if (v.Spans > 4) v.Spans = 5;
    v.q2 = PanelCastingLoad(slab);
    const double Q2 = v.q2 * v.a * v.a;
    v.M = PropSpanMoments(v.Spans);
    for (int i = 0; i <= 5; ++i) {
        v.M.F[i] *= Q2;
        v.M.S[i] *= Q2;
    }
    v.Locked = v.M.F[v.Spans <= 2 ? 1 : v.Spans <= 4 ? 2 : 3];
    const double gd = model::CodeTables.DesignDeadFactor, gl = model::CodeTables.DesignLiveFactor;
    v.q3 = gd * e.V3 + gl * e.V4;
    if (!(v.Span > 0)) return v;
    for (int p = 1; p <= 3; ++p) {
        double* M = v.Line[p];
        M[0] = -r.Get(alongX ? F::LeftMomentX(p) : F::LeftMomentY(p));
        const double end = -r.Get(alongX ? F::RightMomentX(p) : F::RightMomentY(p));
        double V = v.q3 * v.Span / 2 - (M[0] + end) / v.Span;
        for (int i = 1; i <= v.Spans; ++i) {
            // The shear is linear between props, so its mean times a is the exact change of
            // moment.
            M[i] = M[i - 1] + (2 * V - v.a * v.q3) * v.a / 2;
            V -= v.a * v.q3;
        }
        // q3 already carries the load factors; the casting moment F does not, so gd is applied to
        // it here.
        for (int i = 1; i <= v.Spans; ++i)
            v.Largest = std::max(v.Largest, v.a * v.a * v.q3 / 8 + (M[i - 1] + M[i]) / 2 + gd * v.M.F[i]);
    }
    return v;
}

void PanelSlabDesignMoment(std::int32_t slab, double& moment) {
    const PanelCastingMoments v = PanelPropMoments(slab);
    moment = v.SpanMoment;
    if (v.Span > 0 && v.Largest > moment) moment = v.Largest;
}

}  // namespace virmon
