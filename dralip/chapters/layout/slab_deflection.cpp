/*
 * Estimates a slab's deflection in one pass through SlabDeflectionEstimate. The support case of
 * each strip comes from the slab's own edges first and is then corrected by the neighbours'
 * records, read from the slab result file. Modulus and inertia give the stiffness, and the strip
 * with the larger deflection to span ratio supplies both the deflection and the span of the limit.
 * Only SlabInertia leaves something behind: it stores SlabCentroid for a ribbed section.
 */
#include "dralip/chapters/layout/slab_deflection.h"

#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::layout {

float SlabCentroid = 0;

double SlabModulus(double fck, int concreteCode) {
    double e = 0;
    if (concreteCode == 2) e = 220000.1 * std::pow((fck + 80) / 100, 0.3);
    else if (concreteCode == 3) e = 15104 * std::sqrt(fck);
    else e = 10270 * std::sqrt(fck) + 140000;
    // For the last formula and fck 200, e is about 285240, which is 570.48 steps of 500 and gives
    // 285000.
    const float single = static_cast<float>(e);
    return std::nearbyint(single / 500.0) * 500;
}

int StripSupportCase(int n1, std::int32_t b1, int n2, std::int32_t b2) {
    // The two-beam case must come first, since the single-edge tests below would otherwise return
    // 1 for it.
    if (n1 == 0 && b1 > 0 && n2 == 0 && b2 > 0) return 5;
    if (n1 == 0 && b1 == 0) return 3;
    if (n2 == 0 && b2 == 0) return 4;
    if (n1 == 0) return 1;
    if (n2 == 0) return 2;
    return 0;
}

int FreeNeighbourCase(int c, bool firstEdge) {
    if (c == 0) return firstEdge ? 1 : 2;
    if (c == 1 || c == 2) return 5;
    return c;
}

double StripCaseFactor(int c) {
    switch (c) {
        case 1:
        case 2: return 2;
        case 3:
        case 4: return 11.16;
        case 5: return 5;
        default: return 1;
    }
}

double SlabInertia(double thickness, double bw, double s, int toppingCode) {
    const double t = thickness / 100;
    if (bw <= 0 || s <= 0) return t * t * t / 12;
    const double k = 100 / s;
    // The remainder by 100: code 1007 gives a topping of 7 cm, and anything under 5 counts as 5.
    const double topping = toppingCode - 100 * rt::Int(toppingCode / 100.0);
    const double hf = (topping > 5 ? topping : 5) / 100;
    double b = s / 100;
    if (6 * hf < b) b = 6 * hf;
    const double bwm = bw / 100;
    const double y1 = -t / 2, y2 = -hf / 2, A1 = bwm * t, A2 = hf * b;
    SlabCentroid = static_cast<float>((A1 * y1 + A2 * y2) / (A1 + A2));
    const double yc = SlabCentroid;
    return k * (bwm * t * t * t / 12 + b * hf * hf * hf / 12 + (y1 - yc) * (y1 - yc) * A1 + (y2 - yc) * (y2 - yc) * A2);
}

bool SlabDeflectionEstimate(std::int32_t slab, const model::SlabResultRecord& own, double& deflection, double& limit) {
    using F = model::SlabResultRecord;
    deflection = limit = 0;
    const model::ProjectModel& m = model::Model;
    if (slab < 1 || slab > decltype(m.FloorTable)::Upper) return false;
    const model::FloorEntry& e = m.FloorTable[slab];
    const common::MaterialState& mat = common::Materials;
    const int concreteClass = m.BeamColumnConcreteClass;
    const double fck = concreteClass >= 0 && concreteClass <= 20 ? mat.ConcreteClassStrength[concreteClass] : 0;
    const double E = SlabModulus(fck, mat.DesignCodeIndex);
    double lx = own.Get(F::SpanX), ly = own.Get(F::SpanY);
    // A zero span would divide by zero in the ratio test below.
    if (lx == 0) lx = 0.1;
    if (ly == 0) ly = 0.1;
    int N[5] = {};
    std::int32_t B[5] = {};
    for (int k = 1; k <= 4; ++k) {
        N[k] = own.Get(F::EdgeNeighbourSlab(k));
        B[k] = own.Get(F::EdgeSupportMember(k));
    }
    int cx = StripSupportCase(N[1], B[1], N[2], B[2]);
    int cy = StripSupportCase(N[3], B[3], N[4], B[4]);
    // A neighbour with neither a neighbour nor a beam on the same edge gives no restraint.
    const auto freeOnEdge = [](int neighbour, int edge) {
        F r;
        rt::Get(model::SlabResultFileNo, neighbour, r);
        return r.Get(F::EdgeNeighbourSlab(edge)) == 0 && r.Get(F::EdgeSupportMember(edge)) == 0;
    };
    const int mode = e.V5;
    // The order builds up the case: 0 with both neighbours free becomes 1 here and 5 on the next
    // line.
    if (N[1] > 0 && mode != 1 && freeOnEdge(N[1], 1)) cx = FreeNeighbourCase(cx, true);
    if (N[2] > 0 && mode != 1 && freeOnEdge(N[2], 2)) cx = FreeNeighbourCase(cx, false);
    if (N[3] > 0 && mode != 2 && freeOnEdge(N[3], 3)) cy = FreeNeighbourCase(cy, true);
    if (N[4] > 0 && mode != 2 && freeOnEdge(N[4], 4)) cy = FreeNeighbourCase(cy, false);
    const double I = SlabInertia(e.V2, e.V7, e.V8, e.V13);
    // The factor 10 turns kgf/cm² into t/m², so EI is in t·m² per metre width.
    const double EI = E * I * 10;
    if (!(EI > 0)) return false;
    const double dxUnit = std::pow(lx, 4) / 384 / EI, dyUnit = std::pow(ly, 4) / 384 / EI;
    const double q = static_cast<double>(e.V3) + e.V4;
    const double qx = own.Get(F::LoadShareX) * q, qy = q - qx;
    const double dx = StripCaseFactor(cx) * dxUnit * qx, dy = StripCaseFactor(cy) * dyUnit * qy;
    double d = dx, L = lx;
    // On a tie the Y strip governs.
    if (dy / ly >= dx / lx) {
        d = dy;
        L = ly;
    }
    // A deflection held by the record replaces the estimate, but the limit keeps the governing
    // span.
    if (own.Get(F::Deflection) > 0) d = own.Get(F::Deflection);
    deflection = d * 1000;
    // Metres to millimetres over 360: a 5 m span gives 13.9 mm.
    limit = L * 10 / 3.6;
    return true;
}

}  // namespace dralip::layout
