#include "virmon/performance/linear_hinge_rotations.h"

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

constexpr rt::LoadCaseField EndMoments[5] = {{0}, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};

float StoreyLevel(long storey) {
    return storey >= 0 && storey <= 99 ? model::Model.StoreyTable[static_cast<int>(storey)].Level : 0.0f;
}

long ColumnStorey(std::int32_t c) {
    const long d = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].Number / d : 0;
}

}  // namespace

double LinearDisValue(long long record) {
    if (record < 1 || !rt::Files.IsOpen(model::ScratchFileNo)) return 0;
    float v = 0;
    rt::Get(model::ScratchFileNo, record, v);
    return v;
}

LinearEndMotion LinearJointMotion(std::int32_t joint, std::int32_t row, bool storeyTerms, int J, double x, double y,
                                  double angle, double R) {
    LinearEndMotion m;
    if (joint < 1) return m;
    const model::SeismicResultsState& s = model::SeismicResults;
    const long long base = static_cast<long long>(7 + J) * s.CaseStride;
    const double u1 = LinearDisValue(base + 3LL * (joint - 1) + 1);
    const double u2 = LinearDisValue(base + 3LL * (joint - 1) + 2);
    const double u3 = LinearDisValue(base + 3LL * (joint - 1) + 3);
    m.Rx = u2 * R;
    m.Ry = u1 * R;
    m.TZ = u3 * R;
    m.A = (u2 * std::cos(angle) - u1 * std::sin(angle)) * R;
    m.B = (u2 * std::sin(angle) - u1 * std::cos(angle)) * R;
    if (storeyTerms && row >= 1) {
        const long long at = base + s.JointRecords + row;
        const long long n = s.DiaphragmCount;
        const double dX = LinearDisValue(at), dY = LinearDisValue(at + n), rz = LinearDisValue(at + 2 * n);
        const bool known = row <= 1111;
        const double cy = known ? s.CentreY[row] : 0, cx = known ? s.CentreX[row] : 0;
        m.TX = ((y - cy) * rz + dX) * R;
        m.TY = ((x - cx) * rz + dY) * R;
    }
    return m;
}

void LinearChordRotations(const LinearEndMotion& top, const LinearEndMotion& bottom, double x, double y, double zTop,
                          double zBottom, double hb, double Lc, double theta, double& chordX, double& chordY) {
    // The displaced ends; e1 = (cos θ, sin θ, 0) and e2 = e1 × (0, 0, 1) =
    // (sin θ, −cos θ, 0) have no vertical part, so the levels drop out.
    (void)zTop;
    (void)zBottom;
    const double dx = (x + top.TX + top.Rx * hb) - (x + bottom.TX), dy = (y + top.TY + top.Ry * hb) - (y + bottom.TY);
    const double e1x = std::cos(theta), e1y = std::sin(theta), e2x = e1y, e2y = -e1x;
    chordX = Lc > 0 ? std::fabs(dx * e1x + dy * e1y) / Lc : 0;
    chordY = Lc > 0 ? std::fabs(dx * e2x + dy * e2y) / Lc : 0;
}

std::array<double, 5> LinearYieldRotations(double Lc, const std::array<double, 5>& M, double EIx, double EIy,
                                           std::int32_t wallMark, double H) {
    std::array<double, 5> t{};
    for (int k = 1; k <= 4; ++k) {
        const double my = M[static_cast<std::size_t>(k)];
        const double mo = M[static_cast<std::size_t>(k % 2 == 1 ? k + 1 : k - 1)];
        const double EI = k <= 2 ? EIx : EIy;
        if (my == 0 || EI == 0) continue;
        t[static_cast<std::size_t>(k)] = Lc * my / (3 * EI) * (1 - 0.5 * mo / my);
    }
    if (wallMark >= 1) {
        const int first = (wallMark & 1) != 0 ? 1 : (wallMark & 2) != 0 ? 3 : 0;
        if (first != 0) {
            const double EI = first == 1 ? EIx : EIy;
            for (int k = first; k <= first + 1; ++k) {
                const double my = M[static_cast<std::size_t>(k)];
                t[static_cast<std::size_t>(k)] = my != 0 && EI != 0 ? H * my / (3 * EI) : 0;
            }
        }
    }
    return t;
}

std::array<double, 5> SectionPlasticRotations(double chordX, double chordY, const LinearEndMotion& top,
                                              const LinearEndMotion& bottom, const std::array<double, 5>& yield) {
    return {0,
            chordX - std::fabs(top.A) - std::fabs(yield[1]),
            chordX - std::fabs(bottom.A) - std::fabs(yield[2]),
            chordY - std::fabs(top.B) - std::fabs(yield[3]),
            chordY - std::fabs(bottom.B) - std::fabs(yield[4])};
}

std::array<double, 5> PanelLinearPlasticRotations(double chordX, double chordY, const LinearEndMotion& top,
                                                  const LinearEndMotion& bottom, const std::array<double, 5>& Mc,
                                                  double Lw, double Hs, double EIx, double EIy, bool secondFamily) {
    return SectionPlasticRotations(chordX, chordY, top, bottom, LinearYieldRotations(Lw, Mc, EIx, EIy, secondFamily ? 1 : 2, Hs));
}

double PanelWallHalfHeight(const VM& wall, std::int32_t number, double heightCm, std::int32_t panels, long divisor) {
    const model::ProjectModel& m = model::Model;
    const auto level = [&](long storey) {
        return storey >= 0 && storey <= 99 ? static_cast<double>(m.StoreyTable[static_cast<int>(storey)].Level) : 0.0;
    };
    const long own = number / divisor;
    long top = own;
    VM cur = wall;
    for (int guard = 0; guard < 200 && cur.Get(VM::MemberAbove) >= 1 && cur.Get(VM::MemberAbove) <= panels; ++guard) {
        rt::Get(model::PanelFileNo, cur.Get(VM::MemberAbove), cur);
        const std::int32_t above = cur.Get(VM::PanelLink);
        if (above >= 1 && above <= m.BeamTotal) top = m.BeamTable[above].Number / divisor;
    }
    return ((level(top) - level(own)) + heightCm / 100.0) / 2;
}

double ColumnStackHalfHeight(std::int32_t c, const VM& first, const double* bottomLevel) {
    double level = StoreyLevel(ColumnStorey(c));
    VM cur = first;
    for (int guard = 0; guard < 100; ++guard) {
        const std::int32_t above = cur.Get(VM::MemberAbove);
        if (above < 1 || !model::Model.ColumnTable.InRange(above)) break;
        const bool marked = cur.Get(VM::WallDirection) > 0;
        rt::Get(model::ColumnFileNo, above, cur);
        if (marked) level = StoreyLevel(ColumnStorey(above));
        if (cur.Get(VM::WallDirection) == 0) break;
    }
    return (level - (bottomLevel != nullptr ? *bottomLevel : StoreyLevel(first.Get(VM::BottomStorey)))) / 2;
}

void ColumnLinearPlasticRotations(std::int32_t c, const VM& first,
                                  const std::array<std::array<std::array<double, 5>, 4>, 5>& hinge, double E, double Ix,
                                  double Iy, double angle, LinearRotationTable& theta, std::array<bool, 5>& noMoment) {
    theta = {};
    noMoment = {};
    const double R = model::Model.BehaviourFactorX != 0 ? model::Model.BehaviourFactorX : 1;
    const double x = first.Get(VM::PlanX), y = first.Get(VM::PlanY);
    // The column's own top and bottom levels, not those of its storeys.
    const model::ColumnEntry* entry = model::Model.ColumnTable.InRange(c) ? &model::Model.ColumnTable[c] : nullptr;
    const double zTop = entry != nullptr ? entry->V22 : 0.0, zBottom = entry != nullptr ? entry->V23 : 0.0;
    const std::int32_t wallMark = first.Get(VM::WallDirection);
    const bool endZone = first.Get(VM::PanelLink) >= 1;
    const double H = wallMark >= 1 ? ColumnStackHalfHeight(c, first, &zBottom) : 0;
    for (int k = 1; k <= 4; ++k) {
        double sum = 0;
        for (int lc = 1; lc <= 12; ++lc) sum += std::fabs(first.Get(EndMoments[k], lc));
        noMoment[static_cast<std::size_t>(k)] = sum < 0.01;
    }
    for (int J = 1; J <= 4; ++J) {
        const LinearEndMotion top = LinearJointMotion(first.Get(VM::TopJoint), first.Get(VM::DiaphragmRow), true, J, x, y, angle, R);
        const LinearEndMotion bottom =
            LinearJointMotion(first.Get(VM::BottomJoint), first.Get(VM::SecondDiaphragmRow), true, J, x, y, angle, R);
        double hb = (J <= 2 ? first.Get(VM::RigidZoneX) : first.Get(VM::RigidZoneY)) / 100.0;
        if (endZone) hb = 0;
        double Lc = zTop - zBottom - hb;
        if (Lc <= 0) Lc = zTop - zBottom + 0.1;
        double chordX = 0, chordY = 0;
        LinearChordRotations(top, bottom, x, y, zTop, zBottom, hb, Lc, angle, chordX, chordY);
        std::array<double, 5> M{};
        for (int k = 1; k <= 4; ++k) {
            const double my = hinge[static_cast<std::size_t>(k)][3][static_cast<std::size_t>(J)];
            M[static_cast<std::size_t>(k)] = first.Get(EndMoments[k], 8 + J) < 0 ? -my : my;
        }
        auto& t = theta[static_cast<std::size_t>(J)];
        t = SectionPlasticRotations(chordX, chordY, top, bottom, LinearYieldRotations(Lc, M, E * Ix, E * Iy, wallMark, H));
        for (int k = 1; k <= 4; ++k)
            if (noMoment[static_cast<std::size_t>(k)]) t[static_cast<std::size_t>(k)] = 0;
    }
}

}  // namespace virmon
