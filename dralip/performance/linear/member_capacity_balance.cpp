#include "dralip/performance/linear/member_capacity_balance.h"

#include <algorithm>

#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/capacity_curve_interpolation.h"

namespace dralip::linear {

namespace {

using CAP = model::ColumnCapacityRecord;
constexpr std::int32_t PassLimit = 1000;

double CaseSign(int k) { return k == 1 || k == 3 ? 1.0 : -1.0; }

ColumnCapacityRow& ColumnRow(std::int32_t c) { return LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)); }
BeamCapacityRow& BeamRow(std::int32_t b) { return LinearCapacity.BeamCapacityTable.at(static_cast<std::size_t>(b)); }

std::int32_t ChainEndOf(std::int32_t b, std::int32_t count) {
    const std::int32_t e = BeamRow(b).ChainEnd;
    return std::clamp(e, b, count);
}

// The clear-span shear of a beam's two end moments: the face moments over
// the clear span, times the beam's share of the case's direction.
double ChainShear(const BeamCapacityRow& r, int k) {
    const double span = r.ClearSpan + r.EndZoneI + r.EndZoneJ;
    if (span == 0) return 0;
    const double f = k <= 2 ? r.DirectionShareX : r.DirectionShareY;
    return f * (r.EndMomentI[k] + r.EndMomentJ[k]) / span;
}

void ClearJoints(const BalanceInputs& in) {
    JointSums& j = *LinearCapacity.Joints;
    const std::int32_t last = std::min<std::int32_t>(in.JointCount, MaxJoints);
    for (std::int32_t n = 0; n <= last; ++n) {
        j.Column[n].fill(0);
        std::fill(j.Beam[n].begin(), j.Beam[n].begin() + 5, 0.0f);
    }
    for (std::size_t c = 1; c < LinearCapacity.ColumnCapacityTable.size(); ++c)
        LinearCapacity.ColumnCapacityTable[c].AxialIncrement = CaseValues{};
}

void AxialFromAbove(const BalanceInputs& in) {
    for (std::int32_t s = in.StoreyCount; s >= 1; --s) {
        const std::size_t su = static_cast<std::size_t>(s);
        if (su + 1 >= in.StoreyStart.size()) continue;
        for (std::int32_t i = in.StoreyStart[su]; i < in.StoreyStart[su + 1]; ++i) {
            const std::int32_t c = in.StoreyColumns[static_cast<std::size_t>(i)];
            const BalanceColumn& col = in.Columns[static_cast<std::size_t>(c)];
            if (col.Above <= 0) continue;
            const CaseValues above = ColumnRow(col.Above).AxialIncrement;
            ColumnCapacityRow& own = ColumnRow(c);
            for (int k = 1; k <= 4; ++k) own.AxialIncrement[k] += above[k] * own.AxialShare;
            if (col.Companion > 0) {
                ColumnCapacityRow& p = ColumnRow(col.Companion);
                for (int k = 1; k <= 4; ++k) p.AxialIncrement[k] += above[k] * p.AxialShare;
            }
        }
    }
}

void AddAxial(std::int32_t c, std::int32_t companion, int k, double v) {
    ColumnCapacityRow& own = ColumnRow(c);
    own.AxialIncrement[k] += static_cast<float>(own.AxialShare * v);
    if (companion > 0) {
        ColumnCapacityRow& p = ColumnRow(companion);
        p.AxialIncrement[k] += static_cast<float>(p.AxialShare * v);
    }
}

// The balancing step: true when a beam was reduced.
bool ReduceBeams(const BalanceInputs& in) {
    const JointSums& j = *LinearCapacity.Joints;
    const std::int32_t count = static_cast<std::int32_t>(in.Beams.size()) - 1;
    bool reduced = false;
    auto ratio = [&](std::int32_t column, std::int32_t joint, int k) {
        if (column <= 0 || joint <= 0) return 1.0;
        const double cs = j.Column[joint][k], bs = j.Beam[joint][k];
        if (!(cs > 0 && bs > 0)) return 1.0;
        const double q = cs / bs;
        if (q < 0.999) {
            reduced = true;
            return q;
        }
        return 1.0;
    };
    for (std::int32_t b = 1; b <= count; ++b) {
        const BalanceBeam& beam = in.Beams[static_cast<std::size_t>(b)];
        if (beam.WallLink != 0) continue;
        const std::int32_t e = ChainEndOf(b, count);
        BeamCapacityRow& r = BeamRow(b);
        for (int k = 1; k <= 4; ++k) {
            const double ri = ratio(beam.ColumnI, beam.JointI, k), rj = ratio(beam.ColumnJ, beam.JointJ, k);
            r.EndMomentI[k] = static_cast<float>(r.EndMomentI[k] * ri);
            r.EndMomentJ[k] = static_cast<float>(r.EndMomentJ[k] * rj);
            const double v = ChainShear(r, k);
            r.CapacityShear[k] = static_cast<float>(v);
            const double s = CaseSign(k);
            if (beam.JointI > 0 && beam.ColumnI > 0)
                AddAxial(beam.ColumnI, in.Columns[static_cast<std::size_t>(beam.ColumnI)].Companion, k, s * v);
            if (beam.JointJ > 0 && beam.ColumnJ > 0)
                AddAxial(beam.ColumnJ, in.Columns[static_cast<std::size_t>(beam.ColumnJ)].Companion, k, -s * v);
        }
        for (std::int32_t m = b + 1; m <= e; ++m) {
            BeamCapacityRow& o = BeamRow(m);
            o.EndMomentI = r.EndMomentI;
            o.EndMomentJ = r.EndMomentJ;
            o.CapacityShear = r.CapacityShear;
        }
        b = e;
    }
    return reduced;
}

}  // namespace

double InterpolateCurve10(const CAP& curve, std::int32_t direction, double n, bool& outside) {
    return engineering::CapacityCurveMoment([&](int c) { return curve.Get(CAP::CurveAxialForce(10 * direction + c)); },
                                            [&](int c) { return curve.Get(CAP::CurveMoment(10 * direction + c)); }, n, outside);
}

double CurveMomentAt(const BalanceColumn& column, std::int32_t direction, double n) {
    const auto& x = column.CurveAxial[static_cast<std::size_t>(direction - 1)];
    const auto& y = column.CurveMoment[static_cast<std::size_t>(direction - 1)];
    bool outside = false;
    return engineering::CapacityCurveMoment([&x](int k) { return x[static_cast<std::size_t>(k)]; },
                                            [&y](int k) { return y[static_cast<std::size_t>(k)]; }, n, outside);
}

void BeamCapacityShears(const BalanceInputs& in) {
    JointSums& j = *LinearCapacity.Joints;
    const std::int32_t count = static_cast<std::int32_t>(in.Beams.size()) - 1;
    for (std::int32_t b = 1; b <= count; ++b) {
        const BalanceBeam& beam = in.Beams[static_cast<std::size_t>(b)];
        if (beam.WallLink > 0) continue;
        BeamCapacityRow& r = BeamRow(b);
        for (int k = 1; k <= 4; ++k) {
            const double v = ChainShear(r, k), s = CaseSign(k);
            r.CapacityShear[k] = static_cast<float>(v);
            if (beam.ColumnI > 0 && beam.JointI > 0) {
                ColumnRow(beam.ColumnI).AxialIncrement[k] += static_cast<float>(s * v);
                j.Beam[beam.JointI][k] += r.EndMomentI[k];
            }
            if (beam.ColumnJ > 0 && beam.JointJ > 0) {
                ColumnRow(beam.ColumnJ).AxialIncrement[k] -= static_cast<float>(s * v);
                j.Beam[beam.JointJ][k] += r.EndMomentJ[k];
            }
        }
        b = ChainEndOf(b, count);
    }
}

void UpdateColumnCapacities(const BalanceInputs& in) {
    JointSums& j = *LinearCapacity.Joints;
    for (std::size_t c = 1; c < in.Columns.size(); ++c) {
        const BalanceColumn& col = in.Columns[c];
        // The member number goes to the column's own top joint, before a polygon
        // column's sums move to its companion's joints.
        const std::int32_t own = col.OwnTopJoint > 0 ? col.OwnTopJoint : col.TopJoint;
        if (j.Column[own][0] == 0) j.Column[own][0] = static_cast<float>(col.MemberNumber);
        ColumnCapacityRow& row = LinearCapacity.ColumnCapacityTable.at(c);
        for (int k = 1; k <= 4; ++k) {
            const double n = col.GravityAxial + row.AxialIncrement[k];
            const double m1 = CurveMomentAt(col, 1, n), m2 = CurveMomentAt(col, 2, n);
            const double t = CaseSign(k);
            double top, bottom;
            if (k <= 2) {
                top = col.CosAngle * m1 + col.SinAngle * m2 + t * col.TopX;
                bottom = col.CosAngle * m1 + col.SinAngle * m2 + t * col.BottomX;
            } else {
                top = col.SinAngle * m1 + col.CosAngle * m2 + t * col.TopY;
                bottom = col.SinAngle * m1 + col.CosAngle * m2 + t * col.BottomY;
            }
            if (top < 0) top = 0.01;
            if (bottom < 0) bottom = 0.01;
            j.Column[col.TopJoint][k] += static_cast<float>(top);
            if (col.BottomJoint > 0) j.Column[col.BottomJoint][k] += static_cast<float>(bottom);
            if (!in.PerformanceResults) {
                row.TopMoment[k] = static_cast<float>(top);
                row.BottomMoment[k] = static_cast<float>(bottom);
            }
        }
    }
    for (std::size_t w = 1; w < in.Walls.size(); ++w) {
        const BalanceWall& wall = in.Walls[w];
        const WallCapacityRow& row = LinearCapacity.WallCapacityTable.at(w);
        for (int k = 1; k <= 4; ++k) {
            const float g = row.WallMoment[k] / 2;
            auto end = [&](bool same, std::int32_t joint, std::int32_t wallJoint) {
                if (same) {
                    if (j.Beam[joint][k] > 0) j.Column[joint][k] += g;
                    if (wallJoint > 0 && j.Beam[wallJoint][k] > 0) j.Column[wallJoint][k] += g;
                } else {
                    j.Column[wall.Further1][k] += g;
                    if (wall.Further2 > 0) j.Column[wall.Further2][k] += g;
                }
            };
            end(wall.SameMaterialI, wall.JointI, wall.WallTop);
            end(wall.SameMaterialJ, wall.JointJ, wall.WallBottom);
        }
    }
}

std::int32_t BalanceMemberCapacities(const BalanceInputs& in) {
    int state = 1;
    std::int32_t passes = 0;
    while (state > 0) {
        if (++passes > PassLimit) {
            passes = PassLimit;
            break;
        }
        ClearJoints(in);
        BeamCapacityShears(in);
        AxialFromAbove(in);
        UpdateColumnCapacities(in);
        if (state == 2) break;
        state = ReduceBeams(in) ? 1 : 2;
    }
    return passes;
}

}  // namespace dralip::linear
