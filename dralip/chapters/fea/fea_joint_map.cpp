/*
 * Pairs the joints of the frame model with finite-element joints by position. BuildFeaJointMap
 * sizes the table in FeaJoints, has the member lines built, and runs a column, a line and a wall
 * pass over one search grid. A pass fills an entry only while it is 0, so the order of the passes
 * decides which match a shared joint keeps. ScanJoints and FeaJointGrid::Search take their rule
 * from the same RuleOf, so a changed rule reaches both.
 */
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

// LevelWeight selects the score formula and is not multiplied in: 2 gives 2a + h, other values
// give a / 5 + h. With Distance set, the plain distance competes without the windows, so a joint
// beyond them can still be taken.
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
        // With h = 0.3 and a = 0.2, ColumnTop scores 0.7 and then lowers best to the distance
        // 0.36; ColumnBottom stays at 0.7.
        if (h < r.Window && a < LevelWindow && score < best) best = score, out.Candidate = k;
        if (r.Distance && d < best) best = d, out.Candidate = k;
        // The first joint this near ends the scan, though Candidate may still be an earlier joint
        // with a better score.
        if (d < ExactDistance) {
            out.Joint = k;
            return out;
        }
    }
    out.Joint = out.Candidate;
    return out;
}

JointSearchResult FeaJointGrid::Search(float x, float y, float z, JointRule rule) const {
    const Rule r = RuleOf(rule);
    const engineering::FeaJointFound f = grid_.Search(x, y, z, {r.Window, r.LevelWeight != 2, r.Distance});
    return {f.Exact != 0 ? f.Exact : f.Candidate, f.Candidate};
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
        // ran tells the caller whether this call searched, not whether it found a joint; a search
        // without a match leaves the entry 0 for a later pass.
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
        // Only when the bottom joint was searched just now can its candidate's plan position be
        // used for the top joint; otherwise the record's own x and y stay.
        if (ran && node >= 1 && node <= 10001 && m.NodeTable[node].Kind == 3 &&
            model::ColumnWallFlagOf(c) > 0 && f.Candidate > 0) {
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
        // Half the sum of the beam's end levels, taken from centimetres to metres, plus its storey
        // level: ends of 20 and 40 at storey level 9 give 9.3. The second joint is sought lower by
        // the beam depth, so a depth of 60 gives 8.7.
        const float z = (beam.StartLevel + beam.EndLevel) / 200.0f + StoreyLevelOf(divisor > 0 ? beam.Number / divisor : 0);
        float x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
        // Clamped before the conversion so that the value fits 32 bits; anything at or below -1
        // becomes -1, which search rejects.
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
