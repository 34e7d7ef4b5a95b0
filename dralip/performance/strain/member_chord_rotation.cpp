#include "dralip/performance/strain/member_chord_rotation.h"

#include <cmath>

namespace dralip::strain {

EndDisplacementSet ReadEndDisplacements(const model::DisplacementFile& file, const DisplacementLayout& layout, const MemberEnd& end,
                                        float R, double x, double y, double xc, double yc, double alpha) {
    EndDisplacementSet s;
    if (end.Joint < 1) return s;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    for (int c = 1; c <= 4; ++c) {
        const long long base = (c + 7) * layout.CaseRecords;
        const long long joint = base + 3LL * (end.Joint - 1);
        const double a1 = file.Record(joint + 1), a2 = file.Record(joint + 2), a3 = file.Record(joint + 3);
        const long long storey = base + layout.JointRecords + end.StoreyRow;
        const double ux = file.Record(storey), uy = file.Record(storey + layout.StoreyRows), rz = file.Record(storey + 2 * layout.StoreyRows);
        s.E[1][c] = static_cast<float>(R * a2);
        s.E[2][c] = static_cast<float>(R * a1);
        if (end.Top || end.StoreyRow >= 1) {
            s.E[3][c] = static_cast<float>(R * (ux + rz * (y - yc)));
            s.E[4][c] = static_cast<float>(R * (uy + rz * (x - xc)));
        }
        s.E[5][c] = static_cast<float>(R * a3);
        s.E[6][c] = static_cast<float>(R * (a2 * ca - a1 * sa));
        s.E[7][c] = static_cast<float>(R * (a2 * sa - a1 * ca));
    }
    return s;
}

ChordRotation ChordRotations(int c, const EndDisplacementSet& top, const EndDisplacementSet& bottom, const std::array<double, 3>& p1,
                             const std::array<double, 3>& p2, double alpha, double e) {
    const auto& b = bottom.E;
    const auto& t = top.E;
    const float p3[3] = {static_cast<float>(p1[0] + b[3][c]), static_cast<float>(p1[1] + b[4][c]), static_cast<float>(p1[2] + b[5][c])};
    const float p4[3] = {static_cast<float>(p2[0] + t[3][c] + t[1][c] * e), static_cast<float>(p2[1] + t[4][c] + t[2][c] * e),
                         static_cast<float>(p2[2] + t[5][c])};
    ChordRotation r;
    const double height = p2[2] - p1[2];
    r.L = static_cast<float>(height - e);
    if (!(r.L > 0)) r.L = static_cast<float>(height + 0.1);
    const float ex[2] = {static_cast<float>(std::cos(alpha)), static_cast<float>(std::sin(alpha))};
    const float ey[2] = {ex[1], -ex[0]};  // ex × (0, 0, 1)
    r.ThetaX = std::fabs((p4[0] * ex[0] + p4[1] * ex[1] - (p3[0] * ex[0] + p3[1] * ex[1])) / r.L);
    r.ThetaY = std::fabs((p4[0] * ey[0] + p4[1] * ey[1] - (p3[0] * ey[0] + p3[1] * ey[1])) / r.L);
    return r;
}

std::array<float, 5> YieldRotations(const std::array<double, 5>& M, float L, double E, double Ix, double Iy, std::int32_t chainFlags,
                                    double Ls) {
    std::array<float, 5> t{};
    static constexpr int Partner[5] = {0, 2, 1, 4, 3};
    for (int i = 1; i <= 4; ++i) {
        const double I = i <= 2 ? Ix : Iy;
        if (M[i] == 0 || E * I == 0) continue;
        t[i] = static_cast<float>(L * M[i] / (3 * E * I) * (1 - 0.5 * M[Partner[i]] / M[i]));
    }
    if ((chainFlags & 1) != 0) {
        for (int i = 1; i <= 2; ++i)
            if (M[i] != 0 && E * Ix != 0) t[i] = static_cast<float>(Ls * M[i] / (3 * E * Ix));
    } else if ((chainFlags & 2) != 0) {
        for (int i = 3; i <= 4; ++i)
            if (M[i] != 0 && E * Iy != 0) t[i] = static_cast<float>(Ls * M[i] / (3 * E * Iy));
    }
    return t;
}

HingeRotations PlasticRotations(int c, const ChordRotation& chord, const EndDisplacementSet& top, const EndDisplacementSet& bottom,
                                const std::array<float, 5>& thetaEl, double lpx, double lpy, double phiYx, double phiYy,
                                const std::array<double, 5>& momentSums) {
    HingeRotations h;
    h.ThetaP[1] = chord.ThetaX - std::fabs(top.E[6][c]) - std::fabs(thetaEl[1]);
    h.ThetaP[2] = chord.ThetaX - std::fabs(bottom.E[6][c]) - std::fabs(thetaEl[2]);
    h.ThetaP[3] = chord.ThetaY - std::fabs(top.E[7][c]) - std::fabs(thetaEl[3]);
    h.ThetaP[4] = chord.ThetaY - std::fabs(bottom.E[7][c]) - std::fabs(thetaEl[4]);
    for (int i = 1; i <= 4; ++i) {
        const bool x = i <= 2;
        const double lp = x ? lpx : lpy;
        h.PhiT[i] = (lp != 0 ? h.ThetaP[i] / lp : 0) + (x ? phiYx : phiYy);
        if (momentSums[i] < 0.01) h.ThetaP[i] = h.PhiT[i] = 0;
    }
    return h;
}

}  // namespace dralip::strain
