#include "dralip/plan/slab_span.h"

#include <cmath>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"

namespace dralip {

using namespace floorfields;

SlabSpanState SlabSpan;

namespace {

const double kDeg = 45 / std::atan(1.0);

struct P {
    double x = 0, y = 0;
};

// Direction from u to v in degrees, the y difference taken the other way.
double Dir(P u, P v) { return common::VectorAngle(u.x, v.x, v.y, u.y) * kDeg; }
float Len(P u, P v) { return common::Hypot(u.x - v.x, u.y - v.y); }

std::int32_t Rib1(std::int32_t s) { return RibWidth(s); }
std::int32_t Rib2(std::int32_t s) { return RibSpacing(s); }
bool Ribbed(std::int32_t s) { return Rib1(s) > 0 && Rib2(s) > 0; }
// Edges a1, a2, b1, b2 are the slab's sides 1..4 (its axes V9..V12).
enum Side { A1 = 1, A2 = 2, B1 = 3, B2 = 4 };
std::int32_t Support(std::int32_t s, Side e) { return EdgeBeam(s, e); }
std::int32_t Neighbour(std::int32_t s, Side e) { return SideCode(s, e); }
std::int32_t Axis(std::int32_t s, Side e) { return SideAxis(s, e); }

std::int32_t BeamIndexOf(std::int32_t number) {
    const auto& idx = SlabSpan.BeamByNumber;
    if (!idx.empty()) {
        const auto it = idx.find(number);
        return it == idx.end() ? 0 : it->second;
    }
    for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b)
        if (model::Model.BeamTable[b].Number == number) return b;
    return 0;
}

}  // namespace

void IndexBeamNumbers() {
    auto& idx = SlabSpan.BeamByNumber;
    idx.clear();
    for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) idx.try_emplace(model::Model.BeamTable[b].Number, b);
}

double SlabSpanDirection(std::int32_t slab, double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    SlabSpanState& r = SlabSpan;
    const P C1{x1, y1}, C2{x2, y2}, C3{x3, y3}, C4{x4, y4};
    r.SlabSpanSupport = 0;
    r.SlabSpanEdge = 0;
    const auto mid = [](P u, P v) { return P{(u.x + v.x) / 2, (u.y + v.y) / 2}; };
    r.SlabSpanAngle = Dir(mid(C1, C4), mid(C2, C3));

    // Rib member, possibly through a neighbour.
    std::int32_t L = LinkedMember(slab), I = LinkIndex(slab);
    if (L == 0 && Ribbed(slab)) {
        for (Side e : {B1, B2, A1, A2}) {
            const std::int32_t n = Neighbour(slab, e);
            if (n <= 0 || Support(slab, e) != 0 || I != 0) continue;
            if (LinkedMember(n) > 0 && Rib1(n) == Rib1(slab) && Rib2(n) == Rib2(slab) && SlabType(n) == SlabType(slab)) {
                L = LinkedMember(n);
                I = LinkIndex(n);
            }
        }
    }
    bool done = false;
    if (L > 0 && Ribbed(slab)) {
        if (I == 0) I = BeamIndexOf(LinkedMember(slab));
        if (I > 0) {
            const model::BeamEntry& b = model::Model.BeamTable[I];
            const P pa{common::AxisCrossX(b.LineAxis, b.StartAxis), common::AxisCrossY(b.LineAxis, b.StartAxis)};
            const P pb{common::AxisCrossX(b.LineAxis, b.EndAxis), common::AxisCrossY(b.LineAxis, b.EndAxis)};
            r.SlabSpanAngle = Dir(pa, pb);
            LinkIndex(slab) = static_cast<std::int16_t>(I);
            r.SlabSpanSupport = I;
            done = true;
        } else {
            LinkIndex(slab) = 0;
        }
    }

    if (!done) {
        LinkIndex(slab) = 0;
        float la1 = Len(C1, C2), la2 = Len(C3, C4), lb1 = Len(C1, C4), lb2 = Len(C2, C3);
        const double E[5] = {0, Dir(C1, C2), Dir(C3, C2), Dir(C4, C3), Dir(C1, C4)};
        const std::int32_t S[5] = {0, Support(slab, B1), Support(slab, A2), Support(slab, B2), Support(slab, A1)};
        const auto choose = [&](int k) {
            r.SlabSpanEdge = k;
            r.SlabSpanSupport = S[k];
            r.SlabSpanAngle = E[k];
        };
        const auto edgeOnly = [&](int k) {
            r.SlabSpanEdge = k;
            r.SlabSpanSupport = S[k];
        };
        const std::int32_t a1 = Axis(slab, A1), a2 = Axis(slab, A2), b1 = Axis(slab, B1), b2 = Axis(slab, B2);
        const float K[5] = {0, common::AngleDeg(a1, b1), common::AngleDeg(a2, b1), common::AngleDeg(a2, b2),
                            common::AngleDeg(a1, b2)};
        int mask = 0, rightCount = 0, right = 0;
        for (int j = 1; j <= 4; ++j) {
            if (std::fabs(K[j] - 90) < 1) {
                mask += 1 << j;
                ++rightCount;
                right = j;
            }
        }
        bool finished = false;
        if (rightCount == 4) {
            for (int k : {1, 3, 4, 2}) {
                if (S[k] >= 1) {
                    choose(k);
                    break;
                }
            }
            finished = true;
        } else if (rightCount == 2) {
            const int k = mask == 24 ? 3 : mask == 18 ? 4 : mask == 12 ? 2 : mask == 6 ? 1 : 0;
            if (k != 0 && S[k] >= 1) {
                choose(k);
                finished = true;
            }
        }
        const std::int32_t code = SlabType(slab);
        if (!finished && (code == 1 || code == 2)) {
            const bool one = code == 1;
            const float g = one ? common::AngleDeg(a1, a2) : common::AngleDeg(b1, b2);
            if (g >= 10) {
                if (one) choose(0.95f * la2 >= la1 ? 3 : 1);
                else choose(0.95f * lb2 >= lb1 ? 2 : 4);
            } else {
                r.SlabSpanAngle = one ? (Dir(C4, C1) + Dir(C3, C2)) / 2 - 90 : (E[1] + E[3]) / 2 + 90;
                const float across = one ? lb1 + lb2 : la1 + la2, along = one ? la1 + la2 : lb1 + lb2;
                const bool stop = g < 0.1f || Rib2(slab) == 0 || (across > 1.2f * along && g < 5);
                if (!stop) {
                    const double d1 = one ? E[1] : Dir(C4, C1), d2 = one ? E[3] : Dir(C3, C2);
                    const int kFirst = one ? 1 : 4, kSecond = one ? 3 : 2;
                    const bool sFirst = S[kFirst] >= 1, sSecond = S[kSecond] >= 1;
                    const float lFirst = one ? la1 : lb1, lSecond = one ? la2 : lb2;
                    int k = 0;
                    if (common::AngleDiff90Wrap(d1, d2) > 5) {
                        const float t1 = common::AngleDiff90Wrap(r.SlabSpanAngle, d1);
                        const float t2 = common::AngleDiff90Wrap(r.SlabSpanAngle, d2);
                        if (t1 < 5 && sFirst && t2 < 5 && sSecond) k = 1.1f * lFirst >= lSecond ? kFirst : kSecond;
                        else if (t1 < 5 && sFirst) k = kFirst;
                        else if (t2 < 5 && sSecond) k = kSecond;
                    } else {
                        k = sFirst ? kFirst : sSecond ? kSecond : 0;
                    }
                    if (k != 0) edgeOnly(k);
                }
            }
        } else if (!finished && code == 0) {
            if (Ribbed(slab) && rightCount == 1) {
                int k = 0;
                switch (right) {
                    case 1: k = la1 > lb1 ? 1 : 4; break;
                    case 2: k = la1 > lb2 ? 1 : 2; break;
                    case 3: k = la2 > lb2 ? 3 : 2; break;
                    default: k = la2 > lb1 ? 3 : 4; break;
                }
                edgeOnly(k);
            } else {
                const float gA = common::AngleDeg(a1, a2), gB = common::AngleDeg(b1, b2);
                bool stop = false;
                if (gA < 3 && gA < gB) {
                    if (gA < 0.1f) stop = true;
                    la1 /= 10;
                    la2 /= 10;
                } else if (gB < 3 && gA > gB) {
                    if (gB < 0.1f) stop = true;
                    lb1 /= 10;
                    lb2 /= 10;
                }
                if (!stop && Rib2(slab) != 0) {
                    if (lb1 + lb2 >= la1 + la2) choose(0.95f * lb2 >= lb1 ? 2 : 4);
                    else choose(0.95f * la2 >= la1 ? 3 : 1);
                }
            }
        }
    }
    r.SlabSpanAngle -= 180 * std::floor(r.SlabSpanAngle / 180);
    return r.SlabSpanAngle;
}

}  // namespace dralip
