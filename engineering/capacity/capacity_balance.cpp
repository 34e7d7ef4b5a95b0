/*
 * Balances beam end moments against column capacities at the joints, then splits the joint moments
 * between column ends and signs them. BalanceCapacities repeats a pass in which beam shears become
 * column axial forces, these set the column moments, and beams stronger than their joint's columns
 * are scaled down. ShareJointMoments works on the joint sums and column ends this leaves and marks
 * joints governed by their columns; SignColumnEnds reads those marks, so it comes last. All of
 * them share BalanceTables and change it in place, with load cases in slots 1 to 4 and most
 * results rounded to single precision.
 */
#include "engineering/capacity/capacity_balance.h"

#include <algorithm>
#include <cmath>

#include "engineering/capacity/capacity_curve_interpolation.h"
#include "engineering/capacity/column_end_signs.h"
#include "platform/rt/errors.h"

namespace engineering {

namespace {

// Bounds the loop in BalanceCapacities, since each scaling changes the axial forces and with them
// the column capacities it was based on.
constexpr std::int32_t PassLimit = 1000;

// Entry i of a table; a member or joint beyond it raises error 9.
template <class T>
T& At(std::vector<T>& v, std::int64_t i) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (i < 0 || static_cast<std::size_t>(i) >= v.size()) rt::Raise(rt::ErrSubscript);
    return v[static_cast<std::size_t>(i)];
}
template <class T>
const T& At(const std::vector<T>& v, std::int64_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size()) rt::Raise(rt::ErrSubscript);
    return v[static_cast<std::size_t>(i)];
}

// Cases 1 and 2 act along X, 3 and 4 along Y; the odd one of each pair is positive, the even one
// negative.
double CaseSign(int k) { return k == 1 || k == 3 ? 1.0 : -1.0; }
bool XCase(int k) { return k <= 2; }

BalanceJoint& Joint(BalanceTables& t, std::int32_t j) { return At(t.Joints, j); }
BalanceColumnRow& Row(BalanceTables& t, std::int32_t c) { return At(t.Columns, c); }

const BalanceColumn& Member(const BalanceMembers& m, std::int32_t c) {
    // Numbers of 0 or less share this one default record, so callers can read a missing column
    // above or companion without testing for it first.
    static const BalanceColumn none{};
    if (c <= 0) return none;
    return At(m.Columns, c);
}

// The axial force of a case, added in double and kept in single precision.
void AddAxial(BalanceTables& t, std::int32_t c, int k, double v) {
    if (c <= 0) return;
    float& a = Row(t, c).Axial[static_cast<std::size_t>(k)];
    // Rounding happens at every addition, so changing the order of the calls can change the last
    // digits.
    a = static_cast<float>(a + v);
}

std::int32_t ChainEndOf(const BalanceTables& t, std::int32_t b, std::int32_t count) {
    // The lower bound b makes a beam with no later chain end a chain of its own and keeps the
    // callers' loops moving forward; the upper bound keeps them inside the table.
    return std::clamp(At(t.Beams, b).ChainEnd, b, count);
}

// A chain's shear from its end moments over its clear span and end lengths,
// times the chain's share of the case's direction.
double ChainShear(const BalanceBeamRow& r, int k) {
    const double A = r.End1[static_cast<std::size_t>(k)], C = r.End2[static_cast<std::size_t>(k)];
    const double F = XCase(k) ? r.ShareX : r.ShareY;
    const double L = static_cast<double>(r.EndLength2) + r.Span + r.EndLength1;
    // End moments 10 and 14 over lengths 0.5 + 5 + 0.5 with a share of 1 give 24 / 6 = 4. A chain
    // without length carries no shear.
    return L != 0 ? F * (A + C) / L : 0;
}

double BalanceCurveMoment(const BalanceColumn& column, int direction, double n) {
    // Directions count from 1 while the curve arrays count from 0.
    const auto& x = column.CurveAxial[static_cast<std::size_t>(direction - 1)];
    const auto& y = column.CurveMoment[static_cast<std::size_t>(direction - 1)];
    bool outside = false;
    return CapacityCurveMoment([&x](int k) { return x[static_cast<std::size_t>(k)]; },
                               [&y](int k) { return y[static_cast<std::size_t>(k)]; }, n, outside);
}

void ClearPass(const BalanceMembers& m, BalanceTables& t) {
    // The beams' end moments are not reset, because the scaled moments are what one pass hands to
    // the next. Joint slot 0 is cleared as well, so the member number is chosen anew in
    // ColumnJointCapacities.
    const std::size_t last = std::min(t.Joints.size(), static_cast<std::size_t>(std::max(m.JointCount, 0)) + 1);
    for (std::size_t j = 0; j < last; ++j) {
        t.Joints[j].Column.fill(0);
        t.Joints[j].Beam.fill(0);
    }
    for (BalanceColumnRow& r : t.Columns) r.Axial = BalanceCaseValues{};
}

// The axial forces carried down from the columns above, top storey first.
void CarryDown(const BalanceMembers& m, BalanceTables& t) {
    // Going downwards, the column above already holds its full sum when it is read. Three storeys
    // with 10 each and shares of 1 end up with 10, 20 and 30.
    for (std::int32_t s = m.StoreyCount; s >= 1; --s) {
        const std::size_t su = static_cast<std::size_t>(s);
        if (su + 1 >= m.StoreyStart.size()) continue;
        for (std::int32_t i = m.StoreyStart[su]; i < m.StoreyStart[su + 1]; ++i) {
            const std::int32_t c = m.StoreyColumns[static_cast<std::size_t>(i)];
            const BalanceColumn& col = Member(m, c);
            if (col.Above <= 0) continue;
            const BalanceCaseValues above = Row(t, col.Above).Axial;
            for (int k = 1; k <= 4; ++k) {
                const double a = above[static_cast<std::size_t>(k)];
                AddAxial(t, c, k, a * Row(t, c).AxialShare);
                // The companion takes its own share of the same force from above, not a part of
                // what the column received.
                if (col.Companion > 0) AddAxial(t, col.Companion, k, a * Row(t, col.Companion).AxialShare);
            }
        }
    }
}

// The balancing step: each chain's end moments scaled by its end joints'
// column-to-beam ratios; true when a ratio below 0.999 was met.
bool ScaleChainEnds(const BalanceMembers& m, BalanceTables& t) {
    const std::int32_t count = static_cast<std::int32_t>(m.Beams.size()) - 1;
    bool reduced = false;
    auto ratio = [&](std::int32_t column, std::int32_t joint, int k) {
        if (column <= 0 || joint <= 0) return 1.0;
        const BalanceJoint& j = Joint(t, joint);
        const double cs = j.Column[static_cast<std::size_t>(k)], bs = j.Beam[static_cast<std::size_t>(k)];
        if (!(cs > 0 && bs > 0)) return 1.0;
        const double q = cs / bs;
        // Moments are reduced here but not raised: columns 30 against beams 40 give 0.75, while 50
        // against 40 gives 1. A ratio such as 0.9995 counts as balanced, so rounding does not keep
        // the passes going.
        if (q < 0.999) {
            reduced = true;
            return q;
        }
        return 1.0;
    };
    // The chain's shear share to an end column and its companion.
    auto toColumn = [&](std::int32_t c, int k, double v) {
        AddAxial(t, c, k, Row(t, c).AxialShare * v);
        const std::int32_t companion = Member(m, c).Companion;
        if (companion > 0) AddAxial(t, companion, k, Row(t, companion).AxialShare * v);
    };
    for (std::int32_t b = 1; b <= count; ++b) {
        const BalanceBeam& beam = m.Beams[static_cast<std::size_t>(b)];
        if (beam.WallLink != 0) continue;
        const std::int32_t e = ChainEndOf(t, b, count);
        BalanceBeamRow& r = At(t.Beams, b);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            // The joint sums stay untouched during this step, so the order in which chains are
            // scaled does not affect their ratios.
            const double ri = ratio(beam.ColumnI, beam.JointI, k), rj = ratio(beam.ColumnJ, beam.JointJ, k);
            r.End1[ku] = static_cast<float>(r.End1[ku] * ri);
            r.End2[ku] = static_cast<float>(r.End2[ku] * rj);
            const double v = ChainShear(r, k);
            r.Shear[ku] = static_cast<float>(v);
            if (beam.JointI > 0 && beam.ColumnI > 0) toColumn(beam.ColumnI, k, v * CaseSign(k));
            // The two ends get opposite signs, as a shear that lifts one support presses on the
            // other; from case 1 to case 2 the pair swaps.
            if (beam.JointJ > 0 && beam.ColumnJ > 0) toColumn(beam.ColumnJ, k, -v * CaseSign(k));
        }
        // The rest of the chain gets the same values, so a later reader can take them from
        // whichever beam it holds.
        for (std::int32_t o = b + 1; o <= e; ++o) {
            BalanceBeamRow& other = At(t.Beams, o);
            other.End1 = r.End1;
            other.End2 = r.End2;
            other.Shear = r.Shear;
        }
        // The loop's own increment then moves on to the first beam of the next chain.
        b = e;
    }
    return reduced;
}

}  // namespace

// Adds to the axial forces and the joints' beam sums, so it expects cleared tables; a second call
// without ClearPass would double them.
void BeamChainShears(const BalanceMembers& m, BalanceTables& t) {
    const std::int32_t count = static_cast<std::int32_t>(m.Beams.size()) - 1;
    for (std::int32_t b = 1; b <= count; ++b) {
        const BalanceBeam& beam = m.Beams[static_cast<std::size_t>(b)];
        if (beam.WallLink > 0) continue;
        BalanceBeamRow& r = At(t.Beams, b);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const double v = ChainShear(r, k);
            r.Shear[ku] = static_cast<float>(v);
            if (beam.ColumnI > 0 && beam.JointI > 0) {
                AddAxial(t, beam.ColumnI, k, v * CaseSign(k));
                Joint(t, beam.JointI).Beam[ku] += r.End1[ku];
            }
            if (beam.ColumnJ > 0 && beam.JointJ > 0) {
                AddAxial(t, beam.ColumnJ, k, -v * CaseSign(k));
                Joint(t, beam.JointJ).Beam[ku] += r.End2[ku];
            }
        }
        // The first beam's row stands for the whole chain. Visiting the others would add the
        // chain's end moments to its joints again.
        b = ChainEndOf(t, b, count);
    }
}

void ColumnJointCapacities(const BalanceMembers& m, const BalanceRules& rules, BalanceTables& t) {
    for (std::size_t c = 1; c < m.Columns.size(); ++c) {
        const BalanceColumn& col = m.Columns[c];
        // The member number goes to the column's own top joint, before a
        // polygon column's sums move to its companion's joints.
        const std::int32_t own = col.OwnTopJoint > 0 ? col.OwnTopJoint : col.TopJoint;
        // Zero marks the slot as free, so the first column in number order that has this joint
        // keeps it.
        if (Joint(t, own).Column[0] == 0) Joint(t, own).Column[0] = static_cast<float>(col.MemberNumber);
        BalanceColumnRow& row = Row(t, static_cast<std::int32_t>(c));
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            // The capacity depends on the axial force, so CarryDown must have finished. This is
            // also why scaling the beams calls for another pass.
            const double n = col.GravityAxial + row.Axial[ku];
            const double m1 = BalanceCurveMoment(col, 1, n), m2 = BalanceCurveMoment(col, 2, n);
            const double s = CaseSign(k);
            double top, bottom;
            if (XCase(k)) {
                // With CosAngle 1 and SinAngle 0, an X case uses the first curve alone and a Y
                // case the second. The end value enters with the case's sign: a curve moment of 20
                // and TopX 3 give 23 in case 1 and 17 in case 2.
                top = col.CosAngle * m1 + col.SinAngle * m2 + s * col.TopX;
                bottom = col.CosAngle * m1 + col.SinAngle * m2 + s * col.BottomX;
            } else {
                top = col.SinAngle * m1 + col.CosAngle * m2 + s * col.TopY;
                bottom = col.SinAngle * m1 + col.CosAngle * m2 + s * col.BottomY;
            }
            // A small positive value instead of 0 keeps the joint's column sum above zero;
            // ScaleChainEnds skips joints whose sum is 0 and would leave their beams unreduced.
            if (top < 0) top = 0.01;
            if (bottom < 0) bottom = 0.01;
            Joint(t, col.TopJoint).Column[ku] += static_cast<float>(top);
            if (col.BottomJoint > 0) Joint(t, col.BottomJoint).Column[ku] += static_cast<float>(bottom);
            // With KeepColumnEnds the joint sums are still built, but the column ends stay as they
            // were on entry.
            if (!rules.KeepColumnEnds) {
                row.Top[ku] = static_cast<float>(top);
                row.Bottom[ku] = static_cast<float>(bottom);
            }
        }
    }
    // Each end of a wall panel's beam takes half the panel's moment.
    for (std::size_t w = 1; w < m.Walls.size(); ++w) {
        const BalanceWall& wall = m.Walls[w];
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const float g = At(t.WallMoments, static_cast<std::int64_t>(w))[ku] / 2;
            auto end = [&](bool same, std::int32_t joint, std::int32_t wallJoint) {
                if (same) {
                    // The beam sums must already be in place here: a joint without beam moment
                    // takes nothing from the panel.
                    if (Joint(t, joint).Beam[ku] > 0) Joint(t, joint).Column[ku] += g;
                    if (wallJoint > 0 && Joint(t, wallJoint).Beam[ku] > 0) Joint(t, wallJoint).Column[ku] += g;
                } else {
                    // Further1 is used without a test and must be a valid joint index, while a
                    // Further2 of 0 is skipped.
                    Joint(t, wall.Further1).Column[ku] += g;
                    if (wall.Further2 > 0) Joint(t, wall.Further2).Column[ku] += g;
                }
            };
            end(wall.SameMaterialI, wall.JointI, wall.WallTop);
            end(wall.SameMaterialJ, wall.JointJ, wall.WallBottom);
        }
    }
}

std::int32_t BalanceCapacities(const BalanceMembers& m, const BalanceRules& rules, BalanceTables& t) {
    // State 1 means keep scaling, state 2 means one closing pass. That pass is needed even when
    // nothing was reduced, because ScaleChainEnds has added axial forces of its own, which must be
    // cleared and rebuilt. A structure balanced from the start therefore returns 2.
    int state = 1;
    std::int32_t passes = 0;
    while (state > 0) {
        // At the limit the tables keep what the last pass and its scaling left, and the limit
        // itself is returned.
        if (++passes > PassLimit) {
            passes = PassLimit;
            break;
        }
        ClearPass(m, t);
        BeamChainShears(m, t);
        CarryDown(m, t);
        ColumnJointCapacities(m, rules, t);
        if (state == 2) break;
        state = ScaleChainEnds(m, t) ? 1 : 2;
    }
    return passes;
}

namespace {

double EqTop(const BalanceColumn& c, int k) { return XCase(k) ? c.EqTopX : c.EqTopY; }
double EqBottom(const BalanceColumn& c, int k) { return XCase(k) ? c.EqBottomX : c.EqBottomY; }

}  // namespace

void ShareJointMoments(const BalanceMembers& m, const LineShareOf& share, BalanceTables& t) {
    // A missing column reads as zeros.
    auto bottom = [&t](std::int32_t c, std::size_t k) { return c > 0 ? static_cast<double>(Row(t, c).Bottom[k]) : 0.0; };
    auto bending = [&t](std::int32_t c, int k) {
        if (c <= 0) return 0.0;
        return std::fabs(static_cast<double>(XCase(k) ? Row(t, c).BendingShareX : Row(t, c).BendingShareY));
    };
    // Storeys go upwards and results are written in place: a step may change the bottom of the
    // column above, and the next storey then starts from that changed value.
    for (std::int32_t S = 1; S <= m.StoreyCount; ++S) {
        const std::size_t su = static_cast<std::size_t>(S);
        if (su + 1 >= m.StoreyStart.size()) break;
        for (std::int32_t i = m.StoreyStart[su]; i < m.StoreyStart[su + 1]; ++i) {
            const std::int32_t c = m.StoreyColumns[static_cast<std::size_t>(i)];
            const BalanceColumn& col = Member(m, c);
            const std::int32_t p = col.Position, jt = col.TopJoint, A = col.Above;
            const std::int32_t comp = col.Companion > 0 ? col.Companion : 0;
            // When both columns stand under the same upper column this becomes 0, so that column's
            // bottom moment is not added twice.
            const std::int32_t compAbove = comp > 0 && Member(m, comp).Above != A ? Member(m, comp).Above : 0;
            const BalanceColumn& above = Member(m, A);
            for (int k = 1; k <= 4; ++k) {
                const std::size_t ku = static_cast<std::size_t>(k);
                BalanceJoint& joint = Joint(t, jt);
                const double SMc = joint.Column[ku], SMb = joint.Beam[ku];
                joint.Govern[ku] = 0;
                double Mab = bottom(A, ku);
                const double Gab = A > 0 ? EqBottom(above, k) : 0.0, Gc = EqTop(col, k);
                double G1 = Gc, G2 = Gab;
                if (comp > 0) G1 += EqTop(Member(m, comp), k);
                if (compAbove > 0) {
                    Mab += bottom(compAbove, ku);
                    G2 += EqBottom(Member(m, compAbove), k);
                }
                // The weights of the column below (c) and the column above (A).
                double D, wc, wa, R;
                if (comp == 0) {
                    // The beam sum is split in proportion to the analysis moments: Gc 6, Gab 4 and
                    // SMb 20 give D 10, Pc 12 and Pa 8. If both are 0, D is set to 1 to avoid
                    // dividing by zero and both parts become 0.
                    D = std::fabs(G1) + std::fabs(G2);
                    if (D == 0) D = 1;
                    wc = std::fabs(Gc);
                    wa = std::fabs(Gab);
                    R = (std::fabs(Gab) + std::fabs(Gc)) / D;
                } else {
                    // With a companion the bending shares act as weights instead: 0.9 below and
                    // 0.7 above give 0.45 and 0.35 of SMb, and R 0.8.
                    D = 2;
                    wc = bending(c, k);
                    wa = bending(A, k);
                    R = (wc + wa) / 2;
                }
                BalanceColumnRow& own = Row(t, c);
                double Pc = wc * SMb / D, Pa = wa * SMb / D;
                const double rest = SMc - Mab;
                const double bottomA = bottom(A, ku);
                // A joint governed by its columns.
                if (Mab > 0 && share(k, 0, p) == 1.0f && rest > 2 * SMb && Mab > SMb) {
                    const double ra = bottomA / Mab, rc = rest > 0 ? own.Top[ku] / rest : 0.0;
                    const double T = own.Bottom[ku] - share(k, S, p) * rc;
                    Pa = T < own.Top[ku] ? T + ra * SMb : bottomA;
                    Pc = Pa - SMb;
                    // SignColumnEnds looks for this -1 when it chooses the signs of the column
                    // ends meeting here.
                    joint.Govern[ku] = -1;
                }
                // What the upper column cannot take moves to the lower one with the sum unchanged:
                // Pa 12, Pc 10 and bottomA 8 become 8 and 14, provided the lower column's bottom
                // value exceeds 14.
                if (Pa > 1.01 * bottomA && own.Bottom[ku] > Pa + Pc - bottomA) {
                    Pc = Pa + Pc - bottomA;
                    Pa = bottomA;
                }
                // Above its capacity, with 1 % tolerance, the column keeps its top value and the
                // upper bottom may take Pa; otherwise the top is set to Pc.
                if (Pc > 1.01 * own.Top[ku]) {
                    if (A > 0 && Pa < 1.01 * Row(t, A).Bottom[ku]) Row(t, A).Bottom[ku] = static_cast<float>(Pa);
                } else {
                    // Without beam moment there is nothing to split, so the column sum is divided
                    // by the same weights.
                    if (SMc > own.Top[ku] && SMb == 0) {
                        Pc = wc * SMc / D;
                        Pa = SMc - Pc;
                    }
                    own.Top[ku] = static_cast<float>(Pc);
                }
                if (A >= 1) {
                    // Read again, since the step above may just have replaced it.
                    const double bA = Row(t, A).Bottom[ku];
                    if (Pa > 1.01 * bA) {
                        // The upper column stays at its capacity and the lower one gets the
                        // remainder: R 1, SMb 20 and bA 6 leave 14.
                        const double E = SMb > 0 ? R * SMb - bA : SMc - bA;
                        if (E < 1.01 * own.Top[ku]) own.Top[ku] = static_cast<float>(E);
                    } else {
                        Row(t, A).Bottom[ku] = static_cast<float>(Pa);
                    }
                }
            }
        }
    }
}

// Multiplies the end moments in place, so it runs once, after ShareJointMoments; a second call
// would apply the signs again.
void SignColumnEnds(const BalanceMembers& m, const BalanceRules& rules, BalanceTables& t) {
    for (std::size_t c = 1; c < m.Columns.size(); ++c) {
        const BalanceColumn& col = m.Columns[c];
        BalanceColumnRow& row = Row(t, static_cast<std::int32_t>(c));
        // The overrides are read at the column's own joints, a polygon
        // column's too (its signs come from its companion's moments).
        const std::int32_t jt = col.OwnTopJoint, jb = col.OwnBottomJoint;
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const double top = XCase(k) ? col.SignTopX : col.SignTopY, bottom = XCase(k) ? col.SignBottomX : col.SignBottomY;
            const ColumnEndSigns e = ColumnEndSignsOf(top, bottom, Joint(t, jt).Govern[ku] == -1,
                                                      jb >= 1 && Joint(t, jb).Govern[ku] == -1, k);
            row.Top[ku] = static_cast<float>(row.Top[ku] * e.First);
            row.Bottom[ku] = static_cast<float>(row.Bottom[ku] * e.Second);
            const double s = -CaseSign(k);
            // Analysis forces replace the balanced axial force and shear; otherwise the balanced
            // axial force stays.
            if (rules.AnalysisForces) {
                row.Axial[ku] = static_cast<float>(s * col.EqAxial[ku]);
                row.Shear[ku] = static_cast<float>(s * col.EqShear[ku]);
            } else {
                // The sum is taken after signing, so ends of opposite sign partly cancel. Signed
                // moments 12 and 9 over height 3 give 7, stored as -7 in case 1.
                row.Shear[ku] = col.Height != 0 ? static_cast<float>(s * std::fabs(row.Top[ku] + row.Bottom[ku]) / col.Height) : 0.0f;
            }
        }
    }
}

double AxialBeyondCurve(const BalanceColumn& col, double n) {
    // The first direction's curve is expected to run from its highest axial force at point 0 to
    // its lowest at point 9. With 300 and -50, a force of 320 gives 20, -60 gives -10, and one in
    // between gives 0.
    const double first = col.CurveAxial[0][0], last = col.CurveAxial[0][9];
    double excess = n > first ? n - first : 0.0;
    if (n < last) excess = n - last;
    return excess;
}

}  // namespace engineering
