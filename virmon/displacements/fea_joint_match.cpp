/*
 * Links frame joints to finite-element joints by position, in three passes whose order sets
 * priority: column ends, then line ends, then wall-panel joints. The map gives the finite-element
 * joint of a frame joint, and column 0 of the joint table marks it as matched. The first two
 * passes skip marked joints and the third skips mapped ones, so an earlier match stands. Columns
 * may take new joint numbers on the way, and those can go back into the column file.
 */
#include "virmon/displacements/fea_joint_match.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/displacements/line_model.h"

namespace virmon {

FeaJointMatchState FeaJointMatch;

namespace {

using VM = model::VerticalMemberRecord;

constexpr double WideLimit = 2;        // m, horizontally: column ends, a panel's first joint
constexpr double NarrowLimit = 0.5;    // m: line ends, a panel's second joint
constexpr double MovedBottom = 1.0;    // m
constexpr int SpareRows = 500;
constexpr int GrowBy = 100;

// The map and the match marks (column 0 of the joint table) grow together.
void Reach(std::int32_t joint) {
    // Growth leaves 100 spare entries: joint 700 against a map of 501 gives 801. The marks then
    // follow the map's length, so an index valid in the map is valid in the marks too.
    auto& map = FeaJointMatch.FeaJointMap;
    auto& marks = LineModel.JointDisplacementTable;
    if (joint < 0) return;
    const auto need = static_cast<std::size_t>(joint) + 1;
    if (map.size() < need) map.resize(need + GrowBy, 0);
    if (marks.size() < map.size()) marks.resize(map.size(), JointDisplacementRow{});
}

// A negative joint (a damaged record) counts as matched.
float Mark(std::int32_t joint) {
    if (joint < 0) return -1;
    Reach(joint);
    return LineModel.JointDisplacementTable[static_cast<std::size_t>(joint)][0];
}

// The joint must not be negative here, since the cast would make it a huge index. The reference
// holds only until the map next grows, so use it at once.
std::int32_t& MapOf(std::int32_t joint) {
    Reach(joint);
    return FeaJointMatch.FeaJointMap[static_cast<std::size_t>(joint)];
}

// Passes 1 and 2: an exact match sets the map and the mark; otherwise the
// candidate, when the joint has no map entry yet. Returns the search's
// candidate (the joint of the best score met, also when the search ended
// at an exact match).
std::int32_t Match(const FeaJointGrid& grid, std::int32_t joint, const FeaPoint& p, double limit, double weight, bool nearest) {
    // The weight only selects the score formula: a joint 0.3 m away in plan and 0.5 m in level
    // scores 1.3 with weight 2, but 0.4 with weight 0.2.
    const FeaJointGrid::Found f = grid.Search(p, limit, weight, nearest);
    const std::int32_t g = f.exact != 0 ? f.exact : f.candidate;
    if (f.exact != 0 || (MapOf(joint) == 0 && g >= 1)) {
        MapOf(joint) = g;
        // The MapOf call above has already grown the marks far enough for this direct index.
        LineModel.JointDisplacementTable[static_cast<std::size_t>(joint)][0] = static_cast<float>(g);
    }
    return f.candidate;
}

// Numbers continue after the existing joints: with 200 joints the first new one is 201. The
// cleared mark lets the caller match it afterwards.
std::int32_t NewJoint() {
    const std::int32_t n = ++FeaJointMatch.NewJointCounter;
    Reach(n);
    LineModel.JointDisplacementTable[static_cast<std::size_t>(n)][0] = 0;
    return n;
}

float StoreyLevelOf(std::int32_t s) { return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0f; }

}  // namespace

void PrepareFeaDisplacements() {
    const model::SeismicResultsState& s = model::SeismicResults;
    const std::int32_t jointCount = static_cast<std::int32_t>(rt::RoundEven(std::max(0.0, s.JointCount)));
    FeaJointMatch.FeaJointMap.assign(static_cast<std::size_t>(jointCount) + SpareRows + 1, 0);
    LoadJointDisplacements();
    LineModel.Built = false;
    // Must follow the load: it brings the marks up to the map's length, whatever length the load
    // left.
    Reach(0);
    LineModel.JointDisplacementTable[0][0] = 0;
    FeaJointMatch.NewJointCounter = jointCount;
    const model::FeaModelTables& fea = model::FeaModel;
    const FeaJointGrid grid(fea.KoorG, fea.FeaJointCount);
    const model::ProjectModel& m = model::Model;

    // Pass 1: the columns' two ends, the polygon columns after the plain ones.
    const std::int32_t columns = rt::Files.IsOpen(model::ColumnFileNo)
                                     ? static_cast<std::int32_t>(std::min<long long>(m.ColumnTotal, rt::LOF(model::ColumnFileNo) / 900))
                                     : 0;
    // The count is capped by the whole 900-byte records in the file, so a file shorter than the
    // column table is not read past its end.
    for (std::int32_t r = 1; r <= columns; ++r) {
        const model::ColumnEntry& e = m.ColumnTable[r];
        VM rec;
        rt::Get(model::ColumnFileNo, r, rec);
        FeaPoint plan{rec.Get(VM::PlanX), rec.Get(VM::PlanY), 0};
        const double top = ColumnTopLevel(r), bottom = ColumnBottomLevel(r);
        std::int32_t bottomJoint = rec.Get(VM::BottomJoint);
        if (bottomJoint >= 1) {
            const auto g = static_cast<std::int32_t>(Mark(bottomJoint));
            if (g >= 1 && g <= fea.FeaJointCount) {
                const FeaPoint& q = grid.At(g);
                const double d = std::sqrt((plan.x - q.x) * (plan.x - q.x) + (plan.y - q.y) * (plan.y - q.y) +
                                           (bottom - q.z) * (bottom - q.z));
                // The number already belongs to a finite-element joint elsewhere, for example 1.5
                // m higher. The zero put in the record makes the write-back test below succeed
                // when the bottom storey is at least 1.
                if (d > MovedBottom) {
                    bottomJoint = NewJoint();
                    rec.Set(VM::BottomJoint, std::int16_t{0});
                }
            }
        }
        const std::int16_t topJoint = rec.Get(VM::TopJoint);
        if (Mark(topJoint) == 0) {
            const std::int32_t k = Match(grid, topJoint, {plan.x, plan.y, top}, WideLimit, 2, false);
            const std::int32_t node = m.ColumnDivisor > 0 ? e.Number % m.ColumnDivisor : 0;
            if (k >= 1 && node >= 1 && node <= 10001 && m.NodeTable[node].Kind == 3 &&
                model::ColumnWallFlagOf(r) >= 1) {
                // The bottom is then searched beneath the joint found for the top, which is why
                // the top goes first.
                plan.x = grid.At(k).x;
                plan.y = grid.At(k).y;
            }
        }
        const bool writeBack = rec.Get(VM::BottomJoint) == 0 && rec.Get(VM::BottomStorey) >= 1;
        if (writeBack) bottomJoint = NewJoint();
        // This runs after any renumbering, so a fresh joint, whose mark is 0, is matched at this
        // column's bottom.
        if (bottomJoint >= 0 && Mark(bottomJoint) == 0) Match(grid, bottomJoint, {plan.x, plan.y, bottom}, WideLimit, 2, true);
        if (writeBack) {
            rec.Set(VM::BottomJoint, static_cast<std::int16_t>(bottomJoint));
            rt::Put(model::ColumnFileNo, r, rec);
        }
    }

    // Pass 2: the ends of the displaced-shape lines.
    for (const FrameLine& l : LineModel.Lines) {
        // Joints shared with columns usually carry a mark by now and keep it; the narrow limit
        // applies to the rest.
        if (Mark(l.N1) == 0) Match(grid, l.N1, {l.X[0], l.Y[0], l.Z[0]}, NarrowLimit, 0.2, false);
        if (Mark(l.N2) == 0) Match(grid, l.N2, {l.X[1], l.Y[1], l.Z[1]}, NarrowLimit, 0.2, true);
    }

    // Pass 3: the shear-wall panels' two joints.
    const std::int32_t panels = rt::Files.IsOpen(model::PanelFileNo)
                                    ? static_cast<std::int32_t>(std::min<long long>(model::ResultFiles.PanelRecordCount,
                                                                                    rt::LOF(model::PanelFileNo) / 900))
                                    : 0;
    // The fallback of 100 also keeps the division below from dividing by zero.
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    for (std::int32_t w = 1; w <= panels; ++w) {
        VM rec;
        rt::Get(model::PanelFileNo, w, rec);
        const std::int16_t line = rec.Get(VM::PanelLink);
        // A panel without a valid beam row has no top level to search from.
        if (line < 1 || line > 30001) continue;
        const model::BeamEntry& b = m.BeamTable[line];
        // Dividing by 200 averages the two end levels and turns centimetres into metres: -20 and
        // -40 give -0.30 m.
        const double top = StoreyLevelOf(b.Number / divisor) + (b.StartLevel + b.EndLevel) / 200.0;
        FeaPoint plan{rec.Get(VM::PlanX), rec.Get(VM::PlanY), top};
        const auto first = static_cast<std::int32_t>(rt::RoundEven(rec.Get(VM::WallFirstJoint)));
        const auto second = static_cast<std::int32_t>(rt::RoundEven(rec.Get(VM::WallSecondJoint)));
        if (first >= 0 && MapOf(first) == 0) {
            // Only the candidate is used and only the map is written; this pass leaves the marks
            // alone.
            const std::int32_t k = grid.Search(plan, WideLimit, 2, true).candidate;
            MapOf(first) = k;
            if (k >= 1) {
                // The second joint is then sought below the first one's matched place. If the
                // first was mapped earlier, the panel's own plan point is kept.
                plan.x = grid.At(k).x;
                plan.y = grid.At(k).y;
            }
        }
        // The search level is the beam's depth below the top: a top at 6.0 m and a depth of 300 cm
        // give 3.0 m.
        if (second >= 0 && MapOf(second) == 0)
            MapOf(second) = grid.Search({plan.x, plan.y, top - b.Depth / 100.0}, NarrowLimit, 0.2, true).candidate;
    }
}

}  // namespace virmon
