/*
 * Works out a slab's span angle from four corner points, with the beam and edge that go with it.
 * The three entry points share the gathering and core calculation in SpanOf and differ in what
 * they leave behind. SlabSpanOf just returns the result, SlabGeometryValue also stores it in
 * PlanView, and SlabSpanForRibs passes beam and edge on to SheetHost.
 */
#include "engineering/geometry/slab_span_core.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

using namespace model;

namespace virmon {

namespace {

// The beam table by member number, kept up to date at each call.
engineering::BeamNumberIndex BeamIndex;

engineering::SlabSpanResult SpanOf(std::int32_t slab, double xa, double ya, double xb, double yb, double xc,
                                   double yc, double xd, double yd) {
    BeamIndex.Refresh(Model, planfields::SlabDirectionBeam(slab));
    const engineering::SlabSpanSlab s = engineering::GatherSlabSpan(slab);
    engineering::SlabSpanSlab neighbours[5];
    engineering::GatherSlabSpanNeighbours(s, neighbours);
    const engineering::SlabSpanPoint corners[4] = {{xa, ya}, {xb, yb}, {xc, yc}, {xd, yd}};
    return engineering::SlabSpanCore(s, neighbours, corners, Model, BeamIndex, engineering::ViewerSlabSpanRules());
}

// Rounds to three decimals, then narrows to float precision: 45.1234 becomes 45123 and then
// 45.123.
double Rounded(double angle) { return static_cast<float>(rt::RoundEven(1000 * angle) / 1000); }

}  // namespace

double SlabGeometryValue(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc,
                         double xd, double yd) {
    PlanViewState& v = PlanView;
    const engineering::SlabSpanResult r = SpanOf(slab, xa, ya, xb, yb, xc, yc, xd, yd);
    // When the core reports no cache write, the slab keeps the beam cached earlier.
    if (r.CacheWritten) planfields::SlabCachedBeam(slab) = r.CachedBeam;
    v.SlabSpanBeam = r.Beam;
    v.SlabSpanEdge = r.Edge;
    // Kept at float precision without the three-decimal rounding that the returned angle gets.
    v.SlabMarkAngle = static_cast<float>(r.Angle);
    return Rounded(r.Angle);
}

SlabSpanValue SlabSpanOf(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc,
                         double xd, double yd) {
    const engineering::SlabSpanResult r = SpanOf(slab, xa, ya, xb, yb, xc, yc, xd, yd);
    return {Rounded(r.Angle), r.Beam, r.Edge};
}

double SlabSpanForRibs(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc, double xd,
                       double yd) {
    // Has to run first: it sets the PlanView beam and edge copied below.
    const double angle = SlabGeometryValue(slab, xa, ya, xb, yb, xc, yc, xd, yd);
    SheetHost.RibBeam = PlanView.SlabSpanBeam;
    SheetHost.RibEdge = PlanView.SlabSpanEdge;
    return angle;
}

}  // namespace virmon
