#include "dralip/chapters/fea/fea_joint_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::fea {

FeaJointMapState FeaJoints;

namespace {

using VM = model::VerticalMemberRecord;

constexpr float StartBest = 1000;
constexpr float ExactDistance = 0.1f;
constexpr float LevelWindow = 2;
constexpr double MinCell = 2;         // m: no plan window is wider
constexpr double MaxCellsPerSide = 1024;

struct Rule {
    float Window;
    float LevelWeight;
    bool Distance;
};

Rule RuleOf(JointRule r) {
    switch (r) {
        case JointRule::ColumnBottom: return {2, 2, false};
        case JointRule::ColumnTop: return {2, 2, true};
        case JointRule::LineEndA: return {0.5f, 0.2f, false};
        case JointRule::LineEndB: return {0.5f, 0.2f, true};
        case JointRule::WallPanel: return {2, 2, true};
    }
    return {2, 2, false};
}

// The value a joint competes with (infinity when it does not), and its distance.
struct Measure {
    float Value, Distance;
};

Measure MeasureOf(const Rule& r, float x, float y, float z, float jx, float jy, float jz) {
    const float dx = x - jx, dy = y - jy, dz = z - jz;
    const float h = std::sqrt(dx * dx + dy * dy), a = std::fabs(dz), d = std::sqrt(dx * dx + dy * dy + dz * dz);
    float v = std::numeric_limits<float>::infinity();
    if (h < r.Window && a < LevelWindow) v = r.LevelWeight == 2 ? 2 * a + h : a / 5 + h;
    if (r.Distance && d < v) v = d;
    return {v, d};
}

float StoreyLevelOf(std::int32_t s) { return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0f; }

}  // namespace

JointSearchResult ScanJoints(const std::vector<model::FeaJointRecord>& joints, std::int32_t count, float x, float y,
                             float z, JointRule rule) {
    const Rule r = RuleOf(rule);
    JointSearchResult out;
    float best = StartBest;
    for (std::int32_t k = 1; k <= count && static_cast<std::size_t>(k) < joints.size(); ++k) {
        const model::FeaJointRecord& j = joints[static_cast<std::size_t>(k)];
        const float dx = x - j.Get(model::FeaJointRecord::X), dy = y - j.Get(model::FeaJointRecord::Y),
                    dz = z - j.Get(model::FeaJointRecord::Z);
        const float h = std::sqrt(dx * dx + dy * dy), a = std::fabs(dz), d = std::sqrt(dx * dx + dy * dy + dz * dz);
        const float score = r.LevelWeight == 2 ? 2 * a + h : a / 5 + h;
        if (h < r.Window && a < LevelWindow && score < best) best = score, out.Candidate = k;
        if (r.Distance && d < best) best = d, out.Candidate = k;
        if (d < ExactDistance) {
            out.Joint = k;
            return out;
        }
    }
    out.Joint = out.Candidate;
    return out;
}

FeaJointGrid::FeaJointGrid(const std::vector<model::FeaJointRecord>& joints, std::int32_t count) {
    count_ = std::max<std::int32_t>(0, std::min<std::int32_t>(count, static_cast<std::int32_t>(joints.size()) - 1));
    xs_.assign(static_cast<std::size_t>(count_) + 1, 0);
    ys_ = zs_ = xs_;
    double lx = 0, ly = 0, hx = 0, hy = 0;
    bool any = false;
    for (std::int32_t k = 1; k <= count_; ++k) {
        const model::FeaJointRecord& j = joints[static_cast<std::size_t>(k)];
        const std::size_t i = static_cast<std::size_t>(k);
        xs_[i] = j.Get(model::FeaJointRecord::X);
        ys_[i] = j.Get(model::FeaJointRecord::Y);
        zs_[i] = j.Get(model::FeaJointRecord::Z);
        if (!std::isfinite(xs_[i]) || !std::isfinite(ys_[i]) || !std::isfinite(zs_[i])) continue;
        if (!any) lx = hx = xs_[i], ly = hy = ys_[i], any = true;
        lx = std::min<double>(lx, xs_[i]), hx = std::max<double>(hx, xs_[i]);
        ly = std::min<double>(ly, ys_[i]), hy = std::max<double>(hy, ys_[i]);
    }
    cell_ = std::max(MinCell, std::max(hx - lx, hy - ly) / MaxCellsPerSide);
    ox_ = lx, oy_ = ly;
    nx_ = any ? static_cast<std::int64_t>((hx - lx) / cell_) + 1 : 0;
    ny_ = any ? static_cast<std::int64_t>((hy - ly) / cell_) + 1 : 0;
    start_.assign(static_cast<std::size_t>(nx_ * ny_) + 1, 0);
    std::vector<std::int64_t> cellOf(static_cast<std::size_t>(count_) + 1, -1);
    for (std::int32_t k = 1; k <= count_; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (!std::isfinite(xs_[i]) || !std::isfinite(ys_[i]) || !std::isfinite(zs_[i])) continue;
        const std::int64_t cx = std::clamp<std::int64_t>(static_cast<std::int64_t>((xs_[i] - ox_) / cell_), 0, nx_ - 1);
        const std::int64_t cy = std::clamp<std::int64_t>(static_cast<std::int64_t>((ys_[i] - oy_) / cell_), 0, ny_ - 1);
        cellOf[i] = cy * nx_ + cx;
        ++start_[static_cast<std::size_t>(cellOf[i]) + 1];
    }
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    items_.assign(static_cast<std::size_t>(start_.back()), 0);
    std::vector<std::int32_t> fill(start_.begin(), start_.end() - 1);
    // Joints in index order within each cell.
    for (std::int32_t k = 1; k <= count_; ++k)
        if (cellOf[static_cast<std::size_t>(k)] >= 0)
            items_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[static_cast<std::size_t>(k)])]++)] = k;
}

JointSearchResult FeaJointGrid::Search(float x, float y, float z, JointRule rule) const {
    JointSearchResult out;
    if (nx_ == 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return out;
    const Rule r = RuleOf(rule);
    // The point's cell, which may lie outside the grid; clamped far away so
    // that the ring count stays finite.
    const double far = 4 * MaxCellsPerSide;
    const std::int64_t px = static_cast<std::int64_t>(std::floor(std::clamp((x - ox_) / cell_, -far, far)));
    const std::int64_t py = static_cast<std::int64_t>(std::floor(std::clamp((y - oy_) / cell_, -far, far)));
    const auto gap = [](std::int64_t p, std::int64_t n) { return p < 0 ? -p : p >= n ? p - n + 1 : 0; };
    const std::int64_t first = std::max(gap(px, nx_), gap(py, ny_));
    const std::int64_t last = std::max({px, nx_ - 1 - px, py, ny_ - 1 - py, std::int64_t{0}}) + 1;
    std::int32_t exact = 0;
    float best = StartBest;
    std::int32_t candidate = 0;
    // Candidates are kept as the scan would keep them: the lowest value, the
    // lower index on ties; an exact joint bounds the indices that count.
    struct Seen {
        std::int32_t k;
        float v;
    };
    std::vector<Seen> seen;
    for (std::int64_t ring = first; ring <= last; ++ring) {
        // Ring k holds no joint nearer in plan than (k - 1) cells, and every
        // plan window and exact match lies within ring 1.
        if (ring >= 2 && (exact != 0 || !r.Distance || static_cast<double>(ring - 1) * cell_ > best)) break;
        for (std::int64_t j = py - ring; j <= py + ring; ++j) {
            if (j < 0 || j >= ny_) continue;
            const bool edgeRow = j == py - ring || j == py + ring;
            for (std::int64_t i = px - ring; i <= px + ring; i += edgeRow ? 1 : 2 * ring) {
                if (i >= 0 && i < nx_) {
                    const std::size_t c = static_cast<std::size_t>(j * nx_ + i);
                    for (std::int32_t s = start_[c]; s < start_[c + 1]; ++s) {
                        const std::int32_t k = items_[static_cast<std::size_t>(s)];
                        const std::size_t q = static_cast<std::size_t>(k);
                        const Measure m = MeasureOf(r, x, y, z, xs_[q], ys_[q], zs_[q]);
                        if (m.Distance < ExactDistance && (exact == 0 || k < exact)) exact = k;
                        if (m.Value < StartBest) {
                            seen.push_back({k, m.Value});
                            best = std::min(best, m.Value);
                        }
                    }
                }
                if (ring == 0) break;
            }
        }
    }
    float least = StartBest;
    for (const Seen& s : seen) {
        if (exact != 0 && s.k > exact) continue;
        if (s.v < least || (s.v == least && s.k < candidate)) least = s.v, candidate = s.k;
    }
    out.Candidate = candidate;
    out.Joint = exact != 0 ? exact : candidate;
    return out;
}

void BuildFeaJointMap(std::int32_t frameJoints) {
    FeaJointMapState& state = FeaJoints;
    state.JointMap.assign(static_cast<std::size_t>(std::max(frameJoints, 0)) + 501, 0);
    BuildMemberLines();
    const model::FeaModelTables& fea = model::FeaModel;
    const FeaJointGrid grid(fea.KoorG, fea.FeaJointCount);
    // The search of one frame joint: nothing when it has its match; the kept
    // candidate of a search that ran.
    const auto search = [&](std::int32_t n, float x, float y, float z, JointRule rule, bool& ran) {
        ran = false;
        if (n < 0 || static_cast<std::size_t>(n) >= state.JointMap.size()) return JointSearchResult{};
        std::int32_t& entry = state.JointMap[static_cast<std::size_t>(n)];
        if (entry != 0) return JointSearchResult{};
        ran = true;
        const JointSearchResult f = grid.Search(x, y, z, rule);
        entry = f.Joint;
        return f;
    };
    const model::ProjectModel& m = model::Model;
    bool ran = false;

    // Column pass.
    const std::int32_t columns = rt::Files.IsOpen(model::ColumnFileNo)
                                     ? static_cast<std::int32_t>(std::min<long long>(m.ColumnTotal, rt::LOF(model::ColumnFileNo) / 900))
                                     : 0;
    for (std::int32_t c = 1; c <= columns && c <= 15001; ++c) {
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        const model::ColumnEntry& e = m.ColumnTable[c];
        float x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
        const JointSearchResult f = search(rec.Get(VM::BottomJoint), x, y, e.V23, JointRule::ColumnBottom, ran);
        const std::int32_t node = m.ColumnDivisor > 0 ? e.Number - (e.Number / m.ColumnDivisor) * m.ColumnDivisor : 0;
        if (ran && node >= 1 && node <= 10001 && m.NodeTable[node].Kind == 3 &&
            model::PreparedMembers.Columns[c].WallDirection > 0 && f.Candidate > 0) {
            x = grid.X(f.Candidate);
            y = grid.Y(f.Candidate);
        }
        search(rec.Get(VM::TopJoint), x, y, e.V22, JointRule::ColumnTop, ran);
    }

    // Line pass.
    for (const FeaJointMapState::MemberLine& l : state.Lines) {
        search(l.JointA, l.XA, l.YA, l.ZA, JointRule::LineEndA, ran);
        search(l.JointB, l.XB, l.YB, l.ZB, JointRule::LineEndB, ran);
    }

    // Wall pass.
    const std::int32_t panels = rt::Files.IsOpen(model::PanelFileNo)
                                    ? static_cast<std::int32_t>(std::min<long long>(model::ResultFiles.PanelRecordCount,
                                                                                    rt::LOF(model::PanelFileNo) / 900))
                                    : 0;
    const std::int32_t divisor = m.BeamDivisor;
    for (std::int32_t w = 1; w <= panels; ++w) {
        VM rec;
        rt::Get(model::PanelFileNo, w, rec);
        const std::int16_t b = rec.Get(VM::PanelLink);
        if (b < 1 || b > 30001) continue;  // no beam: no level for its joints
        const model::BeamEntry& beam = m.BeamTable[b];
        const float z = (beam.StartLevel + beam.EndLevel) / 200.0f + StoreyLevelOf(divisor > 0 ? beam.Number / divisor : 0);
        float x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
        const auto first = static_cast<std::int32_t>(rt::RoundEven(std::clamp<double>(rec.Get(VM::WallFirstJoint), -1, 1e9)));
        const JointSearchResult f = search(first, x, y, z, JointRule::WallPanel, ran);
        if (ran && f.Joint > 0) {
            x = grid.X(f.Joint);
            y = grid.Y(f.Joint);
        }
        const auto second = static_cast<std::int32_t>(rt::RoundEven(std::clamp<double>(rec.Get(VM::WallSecondJoint), -1, 1e9)));
        search(second, x, y, z - beam.Depth / 100.0f, JointRule::WallPanel, ran);
    }
}

}  // namespace dralip::fea
