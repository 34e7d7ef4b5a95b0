// The second half of the member capacity computation: storey moments,
// column stacks, the balanced distribution at the joints, signs, shears and
// the axial overflow to the companion column.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/column_end_signs.h"
#include "engineering/capacity/column_line_capacity.h"
#include "engineering/capacity/storey_moments.h"
#include "dralip/performance/linear/member_capacity_balance.h"

namespace dralip::linear {

namespace {

bool XCase(int k) { return k <= 2; }

const BalanceColumn& Col(const BalanceInputs& in, std::int32_t c) {
    static const BalanceColumn none{};
    if (c <= 0) return none;
    return in.Columns.at(static_cast<std::size_t>(c));
}
ColumnCapacityRow& Row(std::int32_t c) { return LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)); }
// A missing column reads as zeros.
float Bottom(std::int32_t c, int k) { return c > 0 ? Row(c).BottomMoment[k] : 0.0f; }
double EqTop(const BalanceColumn& c, int k) { return XCase(k) ? c.EqTopX : c.EqTopY; }
double EqBottom(const BalanceColumn& c, int k) { return XCase(k) ? c.EqBottomX : c.EqBottomY; }
double BendingShare(std::int32_t c, int k) {
    if (c <= 0) return 0;
    return std::fabs(XCase(k) ? Row(c).BendingShareX : Row(c).BendingShareY);
}

// Working tables of one call.
struct StackTables {
    std::int32_t storeys = 0, positions = 0;
    std::vector<double> momentX, momentY;  // per storey row
    std::vector<double> capacity;          // [k][p]
    std::vector<float> share;              // [k][s][p], s = 0 the base flag
    double& Capacity(int k, std::int32_t p) {
        return capacity.at(static_cast<std::size_t>(k) * static_cast<std::size_t>(positions + 1) + static_cast<std::size_t>(p));
    }
    float& Share(int k, std::int32_t s, std::int32_t p) {
        return share.at((static_cast<std::size_t>(k) * static_cast<std::size_t>(storeys + 1) + static_cast<std::size_t>(s)) *
                            static_cast<std::size_t>(positions + 1) +
                        static_cast<std::size_t>(p));
    }
};

void StoreyMoments(const BalanceInputs& in, StackTables& t) {
    engineering::StoreyRowMoments m = engineering::StoreyRowMomentsOf(in.StoreyRows);
    t.momentX = std::move(m.X);
    t.momentY = std::move(m.Y);
}

void ColumnStacks(const BalanceInputs& in, StackTables& t) {
    const JointSums& j = *LinearCapacity.Joints;
    std::vector<std::int32_t> owner(static_cast<std::size_t>(t.positions) + 1, 0);
    std::vector<engineering::LineStorey> storeys;
    std::vector<engineering::LineJoints> walk;
    const std::int32_t columnCount = static_cast<std::int32_t>(in.Columns.size()) - 1;
    for (std::int32_t p = 1; p <= t.positions; ++p) {
        const std::int32_t o = owner[static_cast<std::size_t>(p)];
        if (o != 0 && o != p) continue;
        std::int32_t lowest = 100, highest = 0, lowestColumn = 0;
        for (std::int32_t i = in.PositionStart[static_cast<std::size_t>(p)]; i < in.PositionStart[static_cast<std::size_t>(p) + 1]; ++i) {
            const std::int32_t c = in.PositionColumns[static_cast<std::size_t>(i)];
            const BalanceColumn& col = in.Columns[static_cast<std::size_t>(c)];
            owner[static_cast<std::size_t>(p)] = p;
            if (col.Companion > 0) {
                const std::int32_t qp = Col(in, col.Companion).Position;
                if (qp >= 0 && qp <= t.positions) owner[static_cast<std::size_t>(qp)] = p;
            }
            if (col.Storey > highest) highest = col.Storey;
            if (col.Storey < lowest) {
                lowest = col.Storey;
                lowestColumn = c;
            }
        }
        if (lowestColumn == 0) continue;
        const BalanceColumn& low = in.Columns[static_cast<std::size_t>(lowestColumn)];
        storeys.clear();
        walk.clear();
        std::int32_t c = lowestColumn;
        for (std::int32_t guard = 0; c > 0 && guard < columnCount; ++guard) {
            const BalanceColumn& col = in.Columns.at(static_cast<std::size_t>(c));
            storeys.push_back({col.Storey, col.StoreyRow});
            walk.push_back({col.TopJoint, col.Companion > 0 ? Col(in, col.Companion).TopJoint : -1});
            c = col.Above;
        }
        const engineering::LineStoreyRange range{lowest, highest, t.storeys};
        const auto rowMoment = [](const std::vector<double>& m) {
            return engineering::StoreyRowMomentOf([&m](std::int32_t row) {
                return row >= 1 && static_cast<std::size_t>(row) < m.size() ? m[static_cast<std::size_t>(row)] : 0.0;
            });
        };
        const engineering::StoreyRowMomentOf momentX = rowMoment(t.momentX), momentY = rowMoment(t.momentY);
        const double sx = engineering::LineStoreyMomentSum(storeys, range, momentX);
        const double sy = engineering::LineStoreyMomentSum(storeys, range, momentY);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const engineering::ColumnLineCapacity line = engineering::ColumnLineCapacityOf(
                Bottom(lowestColumn, k), Bottom(low.Companion, k), walk,
                [&](std::int32_t joint) { return engineering::JointCapacitySums{j.Column[joint][ku], j.Beam[joint][ku]}; });
            t.Capacity(k, p) = line.Capacity;
            const double ratio = engineering::LineShareRatio(line.Capacity, XCase(k) ? sx : sy);
            engineering::LineStoreyShares(storeys, range, ratio, XCase(k) ? momentX : momentY,
                                          [&](std::int32_t s, double share) { t.Share(k, s, p) = static_cast<float>(share); });
            t.Share(k, 0, p) = line.BaseFlag;
        }
    }
}

void Distribute(const BalanceInputs& in, StackTables& t) {
    JointSums& j = *LinearCapacity.Joints;
    for (std::int32_t S = 1; S <= in.StoreyCount; ++S) {
        const std::size_t su = static_cast<std::size_t>(S);
        if (su + 1 >= in.StoreyStart.size()) break;
        for (std::int32_t i = in.StoreyStart[su]; i < in.StoreyStart[su + 1]; ++i) {
            const std::int32_t c = in.StoreyColumns[static_cast<std::size_t>(i)];
            const BalanceColumn& col = in.Columns[static_cast<std::size_t>(c)];
            const std::int32_t p = std::clamp(col.Position, 0, t.positions);
            const std::int32_t jt = col.TopJoint, A = col.Above;
            const std::int32_t comp = col.Companion > 0 ? col.Companion : 0;
            std::int32_t compAbove = 0;
            if (comp > 0 && Col(in, comp).Above != A) compAbove = Col(in, comp).Above;
            const BalanceColumn& above = Col(in, A);
            ColumnCapacityRow& own = Row(c);
            for (int k = 1; k <= 4; ++k) {
                const std::size_t ku = static_cast<std::size_t>(k);
                const double SMc = j.Column[jt][ku], SMb = j.Beam[jt][ku];
                j.Reversal[jt][ku] = 0;
                double Mab = Bottom(A, k);
                const double Gab = A > 0 ? EqBottom(above, k) : 0.0, Gc = EqTop(col, k);
                double G1 = Gc, G2 = Gab;
                if (comp > 0) G1 += EqTop(Col(in, comp), k);
                if (compAbove > 0) {
                    Mab += Bottom(compAbove, k);
                    G2 += EqBottom(Col(in, compAbove), k);
                }
                double D, wc, wa, share;
                if (comp == 0) {
                    D = std::fabs(G1) + std::fabs(G2);
                    if (D == 0) D = 1;
                    wc = std::fabs(Gc);
                    wa = std::fabs(Gab);
                    share = (std::fabs(Gab) + std::fabs(Gc)) / D;
                } else {
                    D = 2;
                    wc = BendingShare(c, k);
                    wa = BendingShare(A, k);
                    share = (wc + wa) / 2;
                }
                double Pc = wc * SMb / D, Pa = wa * SMb / D;
                const double rest = SMc - Mab;
                const double bottomA = Bottom(A, k);
                if (Mab > 0 && t.Share(k, 0, p) == 1.0f && rest > 2 * SMb && Mab > SMb) {
                    const double ra = bottomA / Mab, rc = rest > 0 ? own.TopMoment[ku] / rest : 0.0;
                    const std::int32_t sRow = S <= t.storeys ? S : 0;
                    const double T = own.BottomMoment[ku] - (sRow > 0 ? t.Share(k, sRow, p) : 0.0f) * rc;
                    Pa = T < own.TopMoment[ku] ? T + ra * SMb : bottomA;
                    Pc = Pa - SMb;
                    j.Reversal[jt][ku] = -1;
                }
                if (Pa > 1.01 * bottomA && own.BottomMoment[ku] > Pa + Pc - bottomA) {
                    Pc = Pa + Pc - bottomA;
                    Pa = bottomA;
                }
                if (Pc > 1.01 * own.TopMoment[ku]) {
                    if (A > 0 && Pa < 1.01 * bottomA) Row(A).BottomMoment[ku] = static_cast<float>(Pa);
                } else {
                    if (SMc > own.TopMoment[ku] && SMb == 0) {
                        Pc = wc * SMc / D;
                        Pa = SMc - Pc;
                    }
                    own.TopMoment[ku] = static_cast<float>(Pc);
                }
                if (A >= 1) {
                    const double bA = Row(A).BottomMoment[ku];
                    if (Pa > 1.01 * bA) {
                        const double E = SMb > 0 ? share * SMb - bA : SMc - bA;
                        if (E < 1.01 * own.TopMoment[ku]) own.TopMoment[ku] = static_cast<float>(E);
                    } else {
                        Row(A).BottomMoment[ku] = static_cast<float>(Pa);
                    }
                }
            }
        }
    }
}

void SignsShearsOverflow(const BalanceInputs& in) {
    const JointSums& j = *LinearCapacity.Joints;
    for (std::size_t c = 1; c < in.Columns.size(); ++c) {
        const BalanceColumn& col = in.Columns[c];
        ColumnCapacityRow& row = LinearCapacity.ColumnCapacityTable.at(c);
        // The overrides are read at the column's own joints, a polygon
        // column's too (its signs come from its companion's moments).
        const std::int32_t jt = col.OwnTopJoint, jb = col.OwnBottomJoint;
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const double top = XCase(k) ? col.SignTopX : col.SignTopY, bottom = XCase(k) ? col.SignBottomX : col.SignBottomY;
            const engineering::ColumnEndSigns e =
                engineering::ColumnEndSignsOf(top, bottom, j.Reversal[jt][ku] == -1, j.Reversal[jb][ku] == -1, k);
            row.TopMoment[ku] = static_cast<float>(row.TopMoment[ku] * e.First);
            row.BottomMoment[ku] = static_cast<float>(row.BottomMoment[ku] * e.Second);
            const double s = k == 1 || k == 3 ? -1 : 1;
            if (in.AnalysisForces) {
                row.AxialIncrement[ku] = static_cast<float>(s * col.EqAxial[ku]);
                row.EndShear[ku] = static_cast<float>(s * col.EqShear[ku]);
            } else {
                row.EndShear[ku] =
                    col.Height != 0 ? static_cast<float>(s * std::fabs(row.TopMoment[ku] + row.BottomMoment[ku]) / col.Height) : 0.0f;
            }
        }
        if (col.Polygon || col.Companion <= 0) continue;
        const double nMax = col.CurveAxial[0][0], nMin = col.CurveAxial[0][9];
        ColumnCapacityRow& q = Row(col.Companion);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const double n = col.GravityAxial + row.AxialIncrement[ku];
            double excess = n > nMax ? n - nMax : 0.0;
            if (n < nMin) excess = n - nMin;
            if (excess != 0) q.AxialIncrement[ku] += static_cast<float>(excess);
        }
    }
}

}  // namespace

void GroupColumns(BalanceInputs& in) {
    const std::int32_t n = static_cast<std::int32_t>(in.Columns.size()) - 1;
    auto group = [&](std::int32_t count, auto key, std::vector<std::int32_t>& start, std::vector<std::int32_t>& list) {
        start.assign(static_cast<std::size_t>(std::max(count, 0)) + 2, 0);
        for (std::int32_t c = 1; c <= n; ++c) {
            const std::int32_t g = key(in.Columns[static_cast<std::size_t>(c)]);
            if (g >= 1 && g <= count) ++start[static_cast<std::size_t>(g) + 1];
        }
        for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
        list.assign(static_cast<std::size_t>(start.back()), 0);
        std::vector<std::int32_t> next(start.begin(), start.end());
        for (std::int32_t c = 1; c <= n; ++c) {
            const std::int32_t g = key(in.Columns[static_cast<std::size_t>(c)]);
            if (g >= 1 && g <= count) list[static_cast<std::size_t>(next[static_cast<std::size_t>(g)]++)] = c;
        }
    };
    group(in.StoreyCount, [](const BalanceColumn& c) { return c.Storey; }, in.StoreyStart, in.StoreyColumns);
    group(in.PositionCount, [](const BalanceColumn& c) { return c.Position; }, in.PositionStart, in.PositionColumns);
}

namespace {

StackTables ColumnStackTables(const BalanceInputs& in) {
    StackTables t;
    t.storeys = std::max(in.StoreyCount, 0);
    t.positions = std::max(in.PositionCount, 0);
    t.capacity.assign(5 * (static_cast<std::size_t>(t.positions) + 1), 0.0);
    t.share.assign(5 * (static_cast<std::size_t>(t.storeys) + 1) * (static_cast<std::size_t>(t.positions) + 1), 0.0f);
    StoreyMoments(in, t);
    if (in.PositionStart.size() >= static_cast<std::size_t>(t.positions) + 2) ColumnStacks(in, t);
    return t;
}

}  // namespace

ColumnStackLines ColumnStackCapacities(const BalanceInputs& in) {
    StackTables t = ColumnStackTables(in);
    ColumnStackLines lines;
    lines.Capacity.assign(static_cast<std::size_t>(t.positions) + 1, {});
    lines.BaseFlag.assign(static_cast<std::size_t>(t.positions) + 1, {});
    lines.Share.assign(static_cast<std::size_t>(t.positions) + 1,
                       std::vector<std::array<float, 5>>(static_cast<std::size_t>(t.storeys) + 1));
    for (std::int32_t p = 0; p <= t.positions; ++p)
        for (int k = 1; k <= 4; ++k) {
            const std::size_t pu = static_cast<std::size_t>(p), ku = static_cast<std::size_t>(k);
            lines.Capacity[pu][ku] = t.Capacity(k, p);
            lines.BaseFlag[pu][ku] = t.Share(k, 0, p);
            for (std::int32_t s = 1; s <= t.storeys; ++s) lines.Share[pu][static_cast<std::size_t>(s)][ku] = t.Share(k, s, p);
        }
    return lines;
}

void BalancedColumnMoments(const BalanceInputs& in) {
    StackTables t = ColumnStackTables(in);
    Distribute(in, t);
    SignsShearsOverflow(in);
}

}  // namespace dralip::linear
