#include "virmon/capacity/member_capacity_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/passes/seismic_pass.h"
#include "model/results/member_record_holds.h"
#include "model/settings/design_option_flags.h"
#include "engineering/capacity/column_end_signs.h"
#include "engineering/capacity/column_line_capacity.h"
#include "engineering/capacity/storey_moments.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_files.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/column_capacity_records.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"

namespace virmon {

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;

constexpr double Pi = 3.14159265358979323846;

// Case sign: +1 for the cases 1 and 3, -1 for 2 and 4.
double CaseSign(int c) { return c == 1 || c == 3 ? 1.0 : -1.0; }
bool XCase(int c) { return c <= 2; }

model::MemberCapacityRecord& Col(std::int32_t c) {
    if (c < 0 || static_cast<std::size_t>(c) >= Capacity.ColumnEndCapacities.size()) rt::Raise(rt::ErrSubscript);
    return Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
}
model::BeamEndCapacityRecord& Beam(std::int32_t b) {
    if (b < 0 || static_cast<std::size_t>(b) >= Capacity.BeamEndCapacities.size()) rt::Raise(rt::ErrSubscript);
    return Capacity.BeamEndCapacities[static_cast<std::size_t>(b)];
}
const V& ColumnRecord(std::int32_t c) {
    static const V none{};
    if (c == 0) return none;
    if (c < 0 || static_cast<std::size_t>(c) >= CapacityRun.Columns.size()) rt::Raise(rt::ErrSubscript);
    return CapacityRun.Columns[static_cast<std::size_t>(c)];
}
const B& BeamRecordOf(std::int32_t b) {
    static const B none{};
    if (b == 0) return none;
    if (b < 0 || static_cast<std::size_t>(b) >= CapacityRun.Beams.size()) rt::Raise(rt::ErrSubscript);
    return CapacityRun.Beams[static_cast<std::size_t>(b)];
}

float Get(const CR& r, std::size_t field, int c) { return r.Get(CapacityValue(field, c)); }
// Element 0 stands for a missing member and stays all zero.
void Put(std::int32_t column, std::size_t field, int c, double v) {
    if (column == 0) return;
    Col(column).Set(CapacityValue(field, c), v);
}
float Axial(std::int32_t c, int k) { return Get(Col(c), CR::CapacityAxial, k); }
void AddAxial(std::int32_t c, int k, double v) {
    if (c == 0) return;
    Put(c, CR::CapacityAxial, k, Axial(c, k) + v);
}
float End1(std::int32_t c, int k) { return Get(Col(c), CR::CapacityMomentTop, k); }
float End2(std::int32_t c, int k) { return Get(Col(c), CR::CapacityMomentBottom, k); }

std::int32_t MaterialOfColumn(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t MaterialOfBeam(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// The seismic element of a case's direction: 9 for X, 11 for Y.
int DirectionElement(int c) { return XCase(c) ? 9 : 11; }
float FirstEndMoment(const V& r, int c) {
    return XCase(c) ? r.Get(V::TopMomentX, DirectionElement(c)) : r.Get(V::TopMomentY, DirectionElement(c));
}
float SecondEndMoment(const V& r, int c) {
    return XCase(c) ? r.Get(V::BottomMomentX, DirectionElement(c)) : r.Get(V::BottomMomentY, DirectionElement(c));
}

struct Work {
    std::int32_t joints = 0;
    // JointGovern by joint, per case 1..4.
    std::vector<std::array<std::int8_t, 5>> govern;
    // The chains of the run: first and last beam, the joint and the column
    // at the chain's start and at its end, found once for all the passes.
    struct Chain {
        std::int32_t first = 0, last = 0, j1 = 0, c1 = 0, j2 = 0, c2 = 0;
    };
    std::vector<Chain> chains;
    // Columns by plan position.
    std::vector<std::int32_t> positionStart, positionColumns;
    std::vector<double> storeyMomentX, storeyMomentY;
    // StoreyLineShare (case, storey 0..StoreyCount, position): storey 0 the base flag.
    std::vector<float> lineShare;
    // LineCapacity (case, position).
    std::vector<double> lineCapacity;
    std::int32_t storeys = 0, positions = 0;
    std::array<std::int8_t, 5>& Govern(std::int32_t j) {
        if (j < 0 || static_cast<std::size_t>(j) >= govern.size()) rt::Raise(rt::ErrSubscript);
        return govern[static_cast<std::size_t>(j)];
    }
    float& Share(int c, std::int32_t s, std::int32_t p) {
        const std::size_t i = (static_cast<std::size_t>(p) * (static_cast<std::size_t>(storeys) + 1) +
                               static_cast<std::size_t>(s)) * 4 + static_cast<std::size_t>(c - 1);
        if (s < 0 || s > storeys || p < 0 || p > positions) rt::Raise(rt::ErrSubscript);
        return lineShare[i];
    }
    double& LineCapacity(int c, std::int32_t p) {
        if (c < 1 || c > 4 || p < 0 || p > positions) rt::Raise(rt::ErrSubscript);
        return lineCapacity[static_cast<std::size_t>(p) * 5 + static_cast<std::size_t>(c)];
    }
};

Work W;

std::int32_t LastOfChain(std::int32_t b) {
    const std::int32_t last = Beam(b).Get(BR::ChainLastBeam);
    return last < b ? b : last;
}

void PrepareChains() {
    W.chains.clear();
    const std::int32_t n = CapacityRun.In.BeamCount;
    std::int32_t i = 1;
    while (i <= n) {
        if (BeamRecordOf(i).Get(B::PanelRecord) >= 1) {
            ++i;
            continue;
        }
        const std::int32_t last = LastOfChain(i);
        const B& first = BeamRecordOf(i);
        const B& end = BeamRecordOf(last);
        W.chains.push_back({i, last, first.Get(B::StartNode), first.Get(B::StartColumn), end.Get(B::EndNode),
                            end.Get(B::EndColumn)});
        i = last + 1;
    }
}

void PreparePositions() {
    const CapacityRunState& r = CapacityRun;
    W.positions = std::max<std::int32_t>(r.In.PositionCount, 0);
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c)
        W.positions = std::max(W.positions, r.ColumnPosition[static_cast<std::size_t>(c)]);
    W.positionStart.assign(static_cast<std::size_t>(W.positions) + 2, 0);
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c) {
        const std::int32_t p = r.ColumnPosition[static_cast<std::size_t>(c)];
        if (p >= 1) ++W.positionStart[static_cast<std::size_t>(p) + 1];
    }
    for (std::size_t p = 1; p < W.positionStart.size(); ++p) W.positionStart[p] += W.positionStart[p - 1];
    W.positionColumns.assign(static_cast<std::size_t>(W.positionStart.back()), 0);
    std::vector<std::int32_t> fill(W.positionStart.begin(), W.positionStart.end());
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c) {
        const std::int32_t p = r.ColumnPosition[static_cast<std::size_t>(c)];
        if (p >= 1) W.positionColumns[static_cast<std::size_t>(fill[static_cast<std::size_t>(p)]++)] = c;
    }
    W.storeys = 0;
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c)
        W.storeys = std::max(W.storeys, r.ColumnStorey[static_cast<std::size_t>(c)]);
    W.storeys = std::max<std::int32_t>(W.storeys, r.In.StoreyCount);
}

// Step 2.3: the chains' capacity shears, the axial forces they give their
// end columns and the beam sums of the joints.
void BeamChainShears() {
    auto& jb = JointMoments.JointBeamMomentTable;
    for (const Work::Chain& chain : W.chains) {
        const std::int32_t i = chain.first;
        BR& e = Beam(i);
        const std::int32_t j1 = chain.j1, c1 = chain.c1, j2 = chain.j2, c2 = chain.c2;
        const double H = e.Get(BR::SpanLength), K = e.Get(BR::EndLength1), G = e.Get(BR::EndLength2);
        for (int c = 1; c <= 4; ++c) {
            const double A = e.Get(CapacityValue(BR::CapacityMomentLeft, c));
            const double C = e.Get(CapacityValue(BR::CapacityMomentRight, c));
            const double F = XCase(c) ? e.Get(BR::ShareX) : e.Get(BR::ShareY);
            const double L = G + H + K;
            const double v = L != 0 ? F * (A + C) / L : 0;
            e.Set(CapacityValue(BR::CapacityShear, c), v);
            if (j1 >= 1 && c1 >= 1) {
                AddAxial(c1, c, v * CaseSign(c));
                jb[j1][static_cast<std::size_t>(c)] += static_cast<float>(A);
            }
            if (j2 >= 1 && c2 >= 1) {
                AddAxial(c2, c, -v * CaseSign(c));
                jb[j2][static_cast<std::size_t>(c)] += static_cast<float>(C);
            }
        }
    }
}

// Step 2.4: the axial forces carried down from the columns above, top down.
void CarryDown() {
    const CapacityRunState& r = CapacityRun;
    for (std::int32_t s = static_cast<std::int32_t>(r.StoreyStart.size()) - 2; s >= 1; --s) {
        for (std::int32_t k = r.StoreyStart[static_cast<std::size_t>(s)];
             k < r.StoreyStart[static_cast<std::size_t>(s) + 1]; ++k) {
            const std::int32_t i = r.StoreyColumns[static_cast<std::size_t>(k)];
            const V& rec = ColumnRecord(i);
            const std::int32_t D = rec.Get(V::MemberAbove);
            if (D < 1) continue;
            const std::int32_t L = rec.Get(V::LinkedMember);
            for (int c = 1; c <= 4; ++c) {
                const double above = Axial(D, c);
                AddAxial(i, c, above * Col(i).Get(CR::AxialShare));
                if (L >= 1) AddAxial(L, c, above * Col(L).Get(CR::AxialShare));
            }
        }
    }
}

// The joints of column c the capacities are summed at.
void ColumnJoints(std::int32_t c, std::int32_t& j1, std::int32_t& j2) {
    const V& rec = ColumnRecord(c);
    j1 = rec.Get(V::TopJoint);
    j2 = rec.Get(V::BottomJoint);
    const std::int32_t L = rec.Get(V::LinkedMember);
    if (ColumnKindOf(c) == 3 && L >= 1) {
        const V& linked = ColumnRecord(L);
        if (linked.Get(V::TopJoint) != j1) j1 = linked.Get(V::TopJoint);
        if (linked.Get(V::BottomJoint) != j2) j2 = linked.Get(V::BottomJoint);
    }
}

// Step 3.
void ColumnJointCapacities(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    const double k = AssessmentLiveLoadShare();
    const bool keepEnds = mode == 1 && in.NonlinearAssessment == 1;
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        const V& rec = ColumnRecord(c);
        std::int32_t j1 = 0, j2 = 0;
        ColumnJoints(c, j1, j2);
        if (jc[j1][0] == 0) jc[j1][0] = static_cast<float>(model::Model.ColumnTable[c].Number);
        const double angle = ColumnKindOf(c) == 1 ? ColumnAngleOf(c) * Pi / 180 : 0;
        const double co = std::fabs(std::cos(angle)), si = std::fabs(std::sin(angle));
        const double N0 = rec.Get(V::AxialForce, 1) + k * rec.Get(V::AxialForce, 2);
        const double M1x = rec.Get(V::TopMomentX, 1) + k * rec.Get(V::TopMomentX, 2);
        const double M2x = rec.Get(V::BottomMomentX, 1) + k * rec.Get(V::BottomMomentX, 2);
        const double M1y = rec.Get(V::TopMomentY, 1) + k * rec.Get(V::TopMomentY, 2);
        const double M2y = rec.Get(V::BottomMomentY, 1) + k * rec.Get(V::BottomMomentY, 2);
        const double P1 = M1x * co + M1y * si, P2 = M2x * co + M2y * si;
        const double Q1 = M1x * si + M1y * co, Q2 = M2x * si + M2y * co;
        for (int cs = 1; cs <= 4; ++cs) {
            const double N = N0 + Axial(c, cs);
            const double C1 = CurveMoment(c, 1, N), C2 = CurveMoment(c, 2, N);
            double top = 0, bottom = 0;
            if (XCase(cs)) {
                const double t = cs == 1 ? 1.0 : -1.0;
                top = C2 * si + C1 * co + P1 * t;
                bottom = C2 * si + C1 * co + P2 * t;
            } else {
                const double t = cs == 3 ? 1.0 : -1.0;
                top = C1 * si + C2 * co + Q1 * t;
                bottom = C1 * si + C2 * co + Q2 * t;
            }
            if (top < 0) top = 0.01;
            if (bottom < 0) bottom = 0.01;
            jc[j1][static_cast<std::size_t>(cs)] += static_cast<float>(top);
            if (j2 >= 1) jc[j2][static_cast<std::size_t>(cs)] += static_cast<float>(bottom);
            if (!keepEnds) {
                Put(c, CR::CapacityMomentTop, cs, top);
                Put(c, CR::CapacityMomentBottom, cs, bottom);
            }
        }
    }
    // Step 3.6: each end of a wall panel's beam takes half the panel's moment.
    for (std::int32_t w = 1; w <= in.WallCount; ++w) {
        const V& rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
        const std::int32_t b = rec.Get(V::PanelLink);
        const B& beam = BeamRecordOf(b >= 0 && b <= in.BeamCount ? b : 0);
        const std::int32_t o = static_cast<std::int32_t>(std::lround(rec.Get(V::WallFirstJoint)));
        const std::int32_t t = static_cast<std::int32_t>(std::lround(rec.Get(V::WallSecondJoint)));
        const std::int32_t ends[2][3] = {{beam.Get(B::StartColumn), beam.Get(B::StartNode), rec.Get(V::TopJoint)},
                                         {beam.Get(B::EndColumn), beam.Get(B::EndNode), rec.Get(V::BottomJoint)}};
        const std::int32_t beamMaterial = MaterialOfBeam(b);
        const WR& cap = Capacity.WallCapacities[static_cast<std::size_t>(w)];
        for (int cs = 1; cs <= 4; ++cs) {
            const float h = cap.Get(CapacityValue(WR::CapacityMoment, cs)) / 2;
            const std::size_t k4 = static_cast<std::size_t>(cs);
            for (const auto& end : ends) {
                if (MaterialOfColumn(end[0]) != beamMaterial) {
                    jc[o][k4] += h;
                    if (t >= 1) jc[t][k4] += h;
                } else {
                    if (jb[end[1]][k4] > 0) jc[end[1]][k4] += h;
                    if (end[2] >= 1 && jb[end[2]][k4] > 0) jc[end[2]][k4] += h;
                }
            }
        }
    }
}

// Step 2.7: scales the chains' end moments by the joints' column-to-beam
// ratios; returns 1 when a ratio below 0.999 was met.
std::int32_t ScaleBeamEnds() {
    std::int32_t flag = 0;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (const Work::Chain& chain : W.chains) {
        const std::int32_t i = chain.first, last = chain.last;
        BR& e = Beam(i);
        const std::int32_t j1 = chain.j1, c1 = chain.c1, j2 = chain.j2, c2 = chain.c2;
        const double H = e.Get(BR::SpanLength), K = e.Get(BR::EndLength1), G = e.Get(BR::EndLength2);
        for (int c = 1; c <= 4; ++c) {
            const std::size_t k = static_cast<std::size_t>(c);
            auto ratio = [&](std::int32_t j, std::int32_t col) {
                if (j < 1 || col < 1 || !(jc[j][k] > 0) || !(jb[j][k] > 0)) return 1.0;
                const double q = static_cast<double>(jc[j][k]) / jb[j][k];
                if (q < 0.999) {
                    flag = 1;
                    return q;
                }
                return 1.0;
            };
            const double r1 = ratio(j1, c1), r2 = ratio(j2, c2);
            const double A = e.Get(CapacityValue(BR::CapacityMomentLeft, c)) * r1;
            const double C = e.Get(CapacityValue(BR::CapacityMomentRight, c)) * r2;
            e.Set(CapacityValue(BR::CapacityMomentLeft, c), A);
            e.Set(CapacityValue(BR::CapacityMomentRight, c), C);
            const double F = XCase(c) ? e.Get(BR::ShareX) : e.Get(BR::ShareY);
            const double L = G + H + K;
            const double v = L != 0 ? F * (e.Get(CapacityValue(BR::CapacityMomentLeft, c)) +
                                           e.Get(CapacityValue(BR::CapacityMomentRight, c))) / L
                                    : 0;
            e.Set(CapacityValue(BR::CapacityShear, c), v);
            auto toColumn = [&](std::int32_t col, double sv) {
                AddAxial(col, c, Col(col).Get(CR::AxialShare) * sv);
                const std::int32_t linked = ColumnRecord(col).Get(V::LinkedMember);
                if (linked >= 1) AddAxial(linked, c, Col(linked).Get(CR::AxialShare) * sv);
            };
            if (j1 >= 1 && c1 >= 1) toColumn(c1, v * CaseSign(c));
            if (j2 >= 1 && c2 >= 1) toColumn(c2, -v * CaseSign(c));
        }
        for (std::int32_t b = i + 1; b <= last; ++b) {
            BR& o = Beam(b);
            for (int c = 1; c <= 4; ++c) {
                o.Set(CapacityValue(BR::CapacityShear, c), e.Get(CapacityValue(BR::CapacityShear, c)));
                o.Set(CapacityValue(BR::CapacityMomentLeft, c), e.Get(CapacityValue(BR::CapacityMomentLeft, c)));
                o.Set(CapacityValue(BR::CapacityMomentRight, c), e.Get(CapacityValue(BR::CapacityMomentRight, c)));
            }
        }
    }
    return flag;
}

void ZeroPassTables() {
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (long j = 0; j <= jc.LastJoint(); ++j) jc[j] = {};
    for (long j = 0; j <= jb.LastJoint(); ++j)
        for (std::size_t k = 0; k <= 4; ++k) jb[j][k] = 0;
    for (std::size_t c = 1; c < Capacity.ColumnEndCapacities.size(); ++c)
        for (int k = 1; k <= 4; ++k) Capacity.ColumnEndCapacities[c].Set(CapacityValue(CR::CapacityAxial, k), 0.0f);
}

// Step 4.
void StoreyMoments() {
    engineering::StoreyRowMoments m = engineering::StoreyRowMomentsOf(engineering::StoreyRowsOf(model::SeismicResults));
    W.storeyMomentX = std::move(m.X);
    W.storeyMomentY = std::move(m.Y);
}

// Step 5: the column lines' capacities spread over their storeys.
void ColumnLines() {
    const CapacityRunState& r = CapacityRun;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    W.lineShare.assign((static_cast<std::size_t>(W.positions) + 1) * (static_cast<std::size_t>(W.storeys) + 1) * 4, 0.0f);
    std::vector<std::int32_t> group(static_cast<std::size_t>(W.positions) + 1, 0);
    W.lineCapacity.assign((static_cast<std::size_t>(W.positions) + 1) * 5, 0.0);
    std::vector<engineering::LineStorey> marked;
    std::vector<engineering::LineJoints> walk;
    for (std::int32_t p = 1; p <= W.positions; ++p) {
        std::int32_t base = 0, lowest = 0, highest = 0;
        for (std::int32_t k = W.positionStart[static_cast<std::size_t>(p)];
             k < W.positionStart[static_cast<std::size_t>(p) + 1]; ++k) {
            const std::int32_t c = W.positionColumns[static_cast<std::size_t>(k)];
            std::int32_t& g = group[static_cast<std::size_t>(p)];
            if (g != 0 && g != p) continue;
            g = p;
            const std::int32_t L = ColumnRecord(c).Get(V::LinkedMember);
            if (L >= 1) {
                ColumnRecord(L);  // a linked column outside the table raises error 9
                const std::int32_t lp = r.ColumnPosition[static_cast<std::size_t>(L)];
                if (lp >= 0 && lp <= W.positions) group[static_cast<std::size_t>(lp)] = p;
            }
            const std::int32_t s = r.ColumnStorey[static_cast<std::size_t>(c)];
            if (base == 0 || s < lowest) {
                base = c;
                lowest = s;
            }
            highest = std::max(highest, s);
        }
        if (base == 0) continue;
        marked.clear();
        walk.clear();
        std::int32_t m = base;
        for (std::int32_t steps = 0; m >= 1 && steps <= W.storeys; ++steps) {
            const V& rec = ColumnRecord(m);
            marked.push_back({r.ColumnStorey[static_cast<std::size_t>(m)], rec.Get(V::DiaphragmRow)});
            const std::int32_t L = rec.Get(V::LinkedMember);
            std::int32_t j = 0, jl = -1, bottom = 0;
            ColumnJoints(m, j, bottom);
            if (L >= 1) ColumnJoints(L, jl, bottom);
            walk.push_back({j, jl});
            m = rec.Get(V::MemberAbove);
        }
        const engineering::LineStoreyRange range{lowest, highest, W.storeys};
        const engineering::StoreyRowMomentOf momentX = [](std::int32_t row) {
            return row >= 1 ? CapacityStoreyMoment(row, true) : 0.0;
        };
        const engineering::StoreyRowMomentOf momentY = [](std::int32_t row) {
            return row >= 1 ? CapacityStoreyMoment(row, false) : 0.0;
        };
        const double DX = engineering::LineStoreyMomentSum(marked, range, momentX);
        const double DY = engineering::LineStoreyMomentSum(marked, range, momentY);
        const std::int32_t baseLinked = ColumnRecord(base).Get(V::LinkedMember);
        for (int cs = 1; cs <= 4; ++cs) {
            const std::size_t k = static_cast<std::size_t>(cs);
            const engineering::ColumnLineCapacity line = engineering::ColumnLineCapacityOf(
                End2(base, cs), baseLinked >= 1 ? End2(baseLinked, cs) : 0.0, walk,
                [&](std::int32_t j) { return engineering::JointCapacitySums{jc[j][k], jb[j][k]}; });
            W.LineCapacity(cs, p) = line.Capacity;
            const double ratio = engineering::LineShareRatio(line.Capacity, XCase(cs) ? DX : DY);
            engineering::LineStoreyShares(marked, range, ratio, XCase(cs) ? momentX : momentY,
                                          [&](std::int32_t s, double share) { W.Share(cs, s, p) = static_cast<float>(share); });
            W.Share(cs, 0, p) = line.BaseFlag;
        }
    }
}

// Step 6: each joint's beam moment shared between the columns above and below.
void JointShares() {
    const CapacityRunState& r = CapacityRun;
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (std::int32_t s = 1; s + 1 < static_cast<std::int32_t>(r.StoreyStart.size()); ++s) {
        for (std::int32_t k = r.StoreyStart[static_cast<std::size_t>(s)];
             k < r.StoreyStart[static_cast<std::size_t>(s) + 1]; ++k) {
            const std::int32_t T = r.StoreyColumns[static_cast<std::size_t>(k)];
            const V& tr = ColumnRecord(T);
            std::int32_t j = tr.Get(V::TopJoint);
            const std::int32_t U = tr.Get(V::MemberAbove);
            const std::int32_t L = tr.Get(V::LinkedMember);
            std::int32_t Lu = L >= 1 ? ColumnRecord(L).Get(V::MemberAbove) : 0;
            if (Lu == U) Lu = 0;
            if (ColumnKindOf(T) == 3 && L >= 1 && ColumnRecord(L).Get(V::TopJoint) != j) j = ColumnRecord(L).Get(V::TopJoint);
            const V& ur = ColumnRecord(U);
            const std::int32_t position = r.ColumnPosition[static_cast<std::size_t>(T)];
            for (int c = 1; c <= 4; ++c) {
                const std::size_t kc = static_cast<std::size_t>(c);
                W.Govern(j)[kc] = 0;
                const double Mu = End2(U, c) + End2(Lu, c);
                const double au = SecondEndMoment(ur, c) + SecondEndMoment(ColumnRecord(Lu), c);
                const double at = FirstEndMoment(tr, c) + (L >= 1 ? FirstEndMoment(ColumnRecord(L), c) : 0);
                const double gu = XCase(c) ? Col(U).Get(CR::BendingShareX) : Col(U).Get(CR::BendingShareY);
                const double gt = XCase(c) ? Col(T).Get(CR::BendingShareX) : Col(T).Get(CR::BendingShareY);
                double wt = 0, wu = 0, divisor = 1, R = 0;
                if (L >= 1) {
                    wt = gt;
                    wu = gu;
                    divisor = 2.0;
                    R = (gt + gu) / 2;
                } else {
                    wt = at;
                    wu = au;
                    divisor = std::fabs(at) + std::fabs(au);
                    if (divisor == 0) divisor = 1.0;
                    R = (std::fabs(at) + std::fabs(au)) / divisor;
                }
                const double Mb = jb[j][kc], Mc = jc[j][kc];
                double St = std::fabs(wt) * Mb / divisor, Su = std::fabs(wu) * Mb / divisor;
                const double Mt = Mc - Mu;
                const double uEnd2 = End2(U, c), tEnd1 = End1(T, c), tEnd2 = End2(T, c);
                const bool baseFlag = position >= 0 && position <= W.positions && W.Share(c, 0, position) == 1.0f;
                if (Mu > 0 && Mu > Mb && baseFlag && Mt > 2 * Mb) {
                    const double qu = uEnd2 / Mu;
                    const double qt = Mt <= 0 ? 0 : tEnd1 / Mt;
                    const double share = s <= W.storeys && position <= W.positions ? W.Share(c, s, position) : 0;
                    const double Sx = tEnd2 - share * qt;
                    Su = uEnd2;
                    if (Sx < tEnd1) Su = Mb * qu + Sx;
                    St = Su - Mb;
                    W.Govern(j)[kc] = -1;
                }
                if (1.01 * uEnd2 < Su) {
                    const double Sw = St + Su - uEnd2;
                    if (Sw < tEnd2) {
                        St = Sw;
                        Su = uEnd2;
                    }
                }
                if (1.01 * End1(T, c) >= St) {
                    if (Mb == 0 && Mc > End1(T, c)) {
                        St = std::fabs(wt) * Mc / divisor;
                        Su = Mc - St;
                    }
                    Put(T, CR::CapacityMomentTop, c, St);
                } else if (U >= 1 && 1.01 * End2(U, c) > Su) {
                    Put(U, CR::CapacityMomentBottom, c, Su);
                }
                if (U >= 1) {
                    if (1.01 * End2(U, c) >= Su) {
                        Put(U, CR::CapacityMomentBottom, c, Su);
                    } else {
                        const double Sr = Mb > 0 ? Mb * R - End2(U, c) : Mc - End2(U, c);
                        if (1.01 * End1(T, c) > Sr) Put(T, CR::CapacityMomentTop, c, Sr);
                    }
                }
            }
        }
    }
}

// Step 7: signs, shears and axial forces.
void SignsAndShears() {
    const CapacityInputs& in = CapacityRun.In;
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        const V& own = ColumnRecord(c);
        const std::int32_t L = own.Get(V::LinkedMember);
        const V& rec = ColumnKindOf(c) == 3 && L >= 1 ? ColumnRecord(L) : own;
        const std::int32_t j1 = own.Get(V::TopJoint), j2 = own.Get(V::BottomJoint);
        double length = own.Get(V::Height);
        if (length == 0) length = 1;
        for (int cs = 1; cs <= 4; ++cs) {
            const std::size_t k = static_cast<std::size_t>(cs);
            const engineering::ColumnEndSigns e = engineering::ColumnEndSignsOf(
                FirstEndMoment(rec, cs), SecondEndMoment(rec, cs), W.Govern(j1)[k] == -1, j2 >= 1 && W.Govern(j2)[k] == -1, cs);
            Put(c, CR::CapacityMomentTop, cs, End1(c, cs) * e.First);
            Put(c, CR::CapacityMomentBottom, cs, End2(c, cs) * e.Second);
            const double t = cs == 1 || cs == 3 ? -1.0 : 1.0;
            if (in.AxialForceOption != 0) {
                Put(c, CR::CapacityAxial, cs, t * rec.Get(V::AxialForce, cs + 8));
                const float v = XCase(cs) ? rec.Get(V::ShearX, cs + 8) : rec.Get(V::ShearY, cs + 8);
                Put(c, CR::CapacityShear, cs, t * v);
            } else {
                Put(c, CR::CapacityShear, cs, t * std::fabs(End2(c, cs) + End1(c, cs)) / length);
            }
        }
    }
}

// Step 8: an overloaded column's forces moved onto its linked column.
void DemandCheckAndTransfer() {
    const CapacityInputs& in = CapacityRun.In;
    const double k = AssessmentLiveLoadShare();
    const double f0 = in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0 ? in.BeamGravityMomentFactor : 1.0;
    const bool transfer = model::CapacityLoadTransferToNewColumn(static_cast<std::int64_t>(in.CapacityTransferOption));
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        if (ColumnKindOf(c) >= 3) continue;
        V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        const std::int32_t L = rec.Get(V::LinkedMember);
        if (L < 1) continue;
        const double N0 = rec.Get(V::AxialForce, 2) * k + rec.Get(V::AxialForce, 1);
        auto largest = [&](rt::LoadCaseField a, rt::LoadCaseField b) {
            return std::max({std::fabs(rec.Get(a, 9)), std::fabs(rec.Get(a, 10)), std::fabs(rec.Get(b, 9)),
                             std::fabs(rec.Get(b, 10))});
        };
        const double DX = largest(V::TopMomentX, V::BottomMomentX) * Capacity.CapacityLoadFactorX;
        const double DY = std::max({std::fabs(rec.Get(V::TopMomentY, 11)), std::fabs(rec.Get(V::TopMomentY, 12)),
                                    std::fabs(rec.Get(V::BottomMomentY, 11)), std::fabs(rec.Get(V::BottomMomentY, 12))}) *
                          Capacity.CapacityLoadFactorY;
        const model::ColumnCapacityRecord& curve = CapacityRun.Curves[static_cast<std::size_t>(c)];
        const double Nf = curve.Get(model::ColumnCapacityRecord::CurveAxialForce(10));
        const double Nl = curve.Get(model::ColumnCapacityRecord::CurveAxialForce(19));
        for (int cs = 1; cs <= 4; ++cs) {
            const double N = Axial(c, cs) + N0;
            double excess = 0;
            if (N > Nf) excess = N - Nf;
            if (N < Nl) excess = N - Nl;
            bool marked = false;
            if (excess != 0) {
                AddAxial(L, cs, excess);
                AddAxial(c, cs, -excess);
                marked = true;
            }
            const bool x = XCase(cs);
            const double f = cs == 1 || cs == 3 ? -f0 : f0;
            const double Mc = CurveMoment(c, x ? 1 : 2, N);
            const double Mg = x ? rec.Get(V::BottomMomentX, 1) + k * rec.Get(V::BottomMomentX, 2)
                                : rec.Get(V::BottomMomentY, 1) + k * rec.Get(V::BottomMomentY, 2);
            const double D = x ? DX : DY;
            double demand = Mg * f + D, capacity = Mc;
            if (in.RMethodOption == 1) {
                demand = D;
                capacity = Mc - Mg * f;
            }
            const double ratio = capacity != 0 ? std::fabs(demand) / capacity : 0;
            if (!(transfer && MaterialOfColumn(c) != 0 && MaterialOfColumn(L) == 0 &&
                  (ratio > 1 || ratio < 0 || marked)))
                continue;
            ColumnRecord(L);
            V& linked = CapacityRun.Columns[static_cast<std::size_t>(L)];
            const rt::LoadCaseField moved[] = {V::AxialForce, V::ShearX, V::ShearY,
                                               x ? V::TopMomentX : V::TopMomentY,
                                               x ? V::BottomMomentX : V::BottomMomentY};
            for (const int e : x ? std::array<int, 2>{9, 10} : std::array<int, 2>{11, 12}) {
                for (const rt::LoadCaseField a : moved) {
                    linked.Set(a, e, linked.Get(a, e) + rec.Get(a, e));
                    rec.Set(a, e, 0.0f);
                }
            }
            rt::Put(model::ColumnFileNo, c, rec);
            rt::Put(model::ColumnFileNo, L, linked);
        }
    }
}

}  // namespace

void SetCapacityLoadFactors(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    if ((mode == 1 && in.NonlinearAssessment == 1) || in.CapacityLoadOption == 0) {
        Capacity.CapacityLoadFactorX = Capacity.CapacityLoadFactorY = 1.0;
        return;
    }
    const double lx = std::trunc(in.StoreyCount - in.BasementLevelX) > 2 ? 0.85 : 1.0;
    const double ly = std::trunc(in.StoreyCount - in.BasementLevelY) > 2 ? 0.85 : 1.0;
    Capacity.CapacityLoadFactorX = in.BehaviourFactorX * lx;
    Capacity.CapacityLoadFactorY = in.BehaviourFactorY * ly;
}

std::int32_t BalanceJointCapacities(std::int32_t mode) {
    PrepareChains();
    std::int32_t flag = 1;
    Capacity.CapacityIterationCount = 0;
    while (flag >= 1) {
        if (Capacity.CapacityIterationCount >= 1000) break;
        ++Capacity.CapacityIterationCount;
        ZeroPassTables();
        BeamChainShears();
        CarryDown();
        ColumnJointCapacities(mode);
        if (flag == 2) break;
        flag = ScaleBeamEnds();
        if (flag == 0) flag = 2;
    }
    return Capacity.CapacityIterationCount;
}

void ArrangeJointCapacities() {
    StoreyMoments();
    ColumnLines();
    JointShares();
}

double CapacityStoreyMoment(std::int32_t row, bool x) {
    const std::vector<double>& m = x ? W.storeyMomentX : W.storeyMomentY;
    return row >= 0 && static_cast<std::size_t>(row) < m.size() ? m[static_cast<std::size_t>(row)] : 0;
}

float CapacityLineShare(int c, std::int32_t storey, std::int32_t position) { return W.Share(c, storey, position); }

double CapacityLineCapacity(int c, std::int32_t position) { return W.LineCapacity(c, position); }

int CapacityJointGovern(int c, std::int32_t joint) { return W.Govern(joint)[static_cast<std::size_t>(c)]; }

rt::HeldReads HoldCapacityMemberRecords() { return model::HoldMemberRecordFiles(); }

void WriteCapacityFiles(std::int32_t mode) {
    const rt::HeldReads held = HoldCapacityMemberRecords();
    PrepareColumnCapacityRecords();
    const CapacityInputs& in = CapacityRun.In;
    const std::int32_t ownMode = in.RetrofitProject != 0 ? mode : 0;
    SetCapacityLoadFactors(mode);
    JointMoments.JointColumnMomentTable.Resize(CapacityRun.JointCount);
    JointMoments.JointBeamMomentTable.Resize(CapacityRun.JointCount);
    ResetJointStoreyTables();
    W = Work{};
    W.joints = CapacityRun.JointCount;
    W.govern.assign(static_cast<std::size_t>(W.joints) + 1, {});
    WriteColumnCapacityRecords(ownMode);
    ReadCapacityCurves();
    PreparePositions();
    BalanceJointCapacities(mode);
    ArrangeJointCapacities();
    SignsAndShears();
    DemandCheckAndTransfer();
    if (in.ExistingBuildingOption == 1) WriteCapacityTables();
}

}  // namespace virmon
