/*
 * Collects what a capacity run needs into the one global CapacityRun and answers small lookups
 * from it. LoadCapacityInputs comes first because its counts size the vectors of
 * ReadCapacityMembers, which reads the member files, finds the largest joint and groups the
 * columns by storey. ReadCapacityCurves follows once the curves are on file, and CurveMoment
 * depends on it. The vectors are 1-based with an unused entry 0, apart from the two storey
 * grouping arrays.
 */
#include "virmon/capacity/capacity_inputs.h"

#include <algorithm>
#include <cstring>

#include "model/libraries/seismic_code_library.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/capacity_curves.h"

namespace virmon {

CapacityRunState CapacityRun;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;

// A value the project leaves at 0 takes the assessment's usual one.
double OrUsual(double v, double usual) { return v == 0 ? usual : v; }

// Keeps a running maximum; ReadCapacityMembers sets it to 0 first, so joints of an earlier, larger
// project do not linger.
void RaiseJoint(std::int32_t j) { CapacityRun.JointCount = std::max(CapacityRun.JointCount, j); }

}  // namespace

// Replaces only CapacityRun.In. The member vectors keep the previous run's records until
// ReadCapacityMembers is called, so the two must not be mixed with lookups in between.
void LoadCapacityInputs() {
    const model::ProjectModel& m = model::Model;
    CapacityInputs& in = CapacityRun.In;
    in = CapacityInputs{};
    in.ExistingBuildingOption = model::RetrofitProject(m);
    in.RiskyBuildingRule = model::RiskyBuildingRules(m);
    in.JointCheckInCapacity = model::JointShearCheck(m) != 0 ? 1.0 : 0.0;
    in.NonlinearAssessment = m.Nonlinear == 1 ? 1 : 0;
    // The capacity runs of the existing bars: 1.0 for the analysis variant 3,
    // which the start-up also sets when the project has its existing
    // reinforcement file (and clears for an outside performance run).
    in.RetrofitProject = m.AnalysisVariantFlag;
    in.NewSeismicCode = m.SpectrumCodeFlag;
    in.SeismicCode = model::Options.SeismicCodeIndex();
    // The assessment's three packed factors: live-load share, beam vertical-load
    // moment reduction, lap-length capacity factor.
    in.LiveLoadFactor = OrUsual(m.PackedFactor1, 0.3);
    // Through OrUsual a stored 0 means "not given", so a factor of exactly 0 cannot be requested:
    // 0 becomes 0.85 here, while 0.5 stays 0.5.
    in.BeamGravityMomentFactor = OrUsual(m.PackedFactor2, 0.85);
    in.LapLengthCapacityFactor = OrUsual(m.PackedFactor3, 0.7);
    in.KnowledgeLevelFactor = model::KnowledgeLevelFactor(m);
    in.BeamRebarLossPercent = model::BeamRebarLossPercent(model::Model);
    in.RigidZoneBeamCheck = model::NamedSettingValue("CapacityRigidZoneBeams");
    in.RMethodOption = static_cast<std::int32_t>(model::NamedSettingValue("CapacityRatioMethod"));
    // Any setting other than 1 falls back to method 0, so later code has two values to handle. The
    // cast before it drops decimals: 1.9 counts as 1, 0.9 as 0.
    if (in.RMethodOption != 1) in.RMethodOption = 0;
    in.AxialForceOption = static_cast<std::int32_t>(model::NamedSettingValue("CapacityAnalysisAxialForces"));
    in.CapacityLoadOption = model::SeismicCodeValues.StoreyFactorOption;
    in.CapacityTransferOption = model::NamedSettingValue("CapacityLoadTransfer");
    in.BehaviourFactorX = OrUsual(m.BehaviourFactorX, 1.0);
    in.BehaviourFactorY = OrUsual(m.BehaviourFactorY, 1.0);
    in.BasementLevelX = model::BuildingClass.BasementStoreysX;
    in.BasementLevelY = model::BuildingClass.BasementStoreysY;
    in.BasementTopLevelX = m.SeismicLoadLevel;
    in.BasementTopLevelY = m.Setting7_6;
    in.ConcreteCover = model::Options.Value[10][1];
    in.StoreyCount = m.StoreyCount;
    in.ColumnCount = m.ColumnTotal;
    in.OrdinaryColumnCount = m.ColumnCount;
    in.BeamCount = m.BeamTotal;
    // Unlike the column and beam counts, this one comes from the result files' state, which must
    // therefore be set before this call.
    in.WallCount = model::ResultFiles.PanelRecordCount;
    in.ColumnDivisor = m.ColumnDivisor;
    in.BeamDivisor = m.BeamDivisor;
    in.PositionCount = m.NodeCount;
}

// Rebuilds each member vector from scratch, so a second run keeps nothing of the first. The
// column, beam and panel files must be open on their numbers, since the records are fetched
// directly by index.
void ReadCapacityMembers() {
    CapacityRunState& r = CapacityRun;
    const CapacityInputs& in = r.In;
    r.JointCount = 0;
    r.Columns.assign(static_cast<std::size_t>(in.ColumnCount) + 1, {});
    r.ColumnStorey.assign(r.Columns.size(), 0);
    r.ColumnPosition.assign(r.Columns.size(), 0);
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        V& v = r.Columns[static_cast<std::size_t>(c)];
        rt::Get(model::ColumnFileNo, c, v);
        RaiseJoint(v.Get(V::TopJoint));
        RaiseJoint(v.Get(V::BottomJoint));
        const std::int32_t number = model::Model.ColumnTable[c].Number;
        r.ColumnStorey[static_cast<std::size_t>(c)] = model::MemberStorey(number, in.ColumnDivisor);
        r.ColumnPosition[static_cast<std::size_t>(c)] = model::MemberInStorey(number, in.ColumnDivisor);
    }
    r.Beams.assign(static_cast<std::size_t>(in.BeamCount) + 1, {});
    for (std::int32_t b = 1; b <= in.BeamCount; ++b) {
        B& v = r.Beams[static_cast<std::size_t>(b)];
        rt::Get(model::BeamFileNo, b, v);
        RaiseJoint(v.Get(B::StartNode));
        RaiseJoint(v.Get(B::EndNode));
    }
    r.Walls.assign(static_cast<std::size_t>(in.WallCount) + 1, {});
    for (std::int32_t w = 1; w <= in.WallCount; ++w) {
        V& v = r.Walls[static_cast<std::size_t>(w)];
        rt::Get(model::PanelFileNo, w, v);
        RaiseJoint(v.Get(V::TopJoint));
        RaiseJoint(v.Get(V::BottomJoint));
        // Wall records hold these two joints as floats. Adding 0.5 before the cast rounds to the
        // nearest number, so 11.99 gives joint 12 and not 11.
        RaiseJoint(static_cast<std::int32_t>(v.Get(V::WallFirstJoint) + 0.5f));
        RaiseJoint(static_cast<std::int32_t>(v.Get(V::WallSecondJoint) + 0.5f));
    }
    // Columns by storey, in index order within a storey.
    const std::int32_t storeys = std::max<std::int32_t>(in.StoreyCount, 0);
    // A counting sort. For two storeys and columns 1, 2, 3 on storeys 1, 2, 1, the counts go one
    // slot ahead and give 0, 0, 2, 1; the running sum makes the starts 0, 0, 2, 3. StoreyColumns
    // becomes 1, 3, 2: storey 1 owns slots 0 and 1, storey 2 owns slot 2.
    r.StoreyStart.assign(static_cast<std::size_t>(storeys) + 2, 0);
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        const std::int32_t s = r.ColumnStorey[static_cast<std::size_t>(c)];
        // Columns with a storey outside 1..StoreyCount are left out. The filling loop below
        // repeats the same test; if the two differed, it would write past the slots counted here.
        if (s >= 1 && s <= storeys) ++r.StoreyStart[static_cast<std::size_t>(s) + 1];
    }
    for (std::size_t s = 1; s < r.StoreyStart.size(); ++s) r.StoreyStart[s] += r.StoreyStart[s - 1];
    r.StoreyColumns.assign(static_cast<std::size_t>(r.StoreyStart.back()), 0);
    // A working copy of the starts serves as the write positions, because StoreyStart itself has
    // to stay unchanged for later lookups.
    std::vector<std::int32_t> fill(r.StoreyStart.begin(), r.StoreyStart.end());
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) {
        const std::int32_t s = r.ColumnStorey[static_cast<std::size_t>(c)];
        if (s >= 1 && s <= storeys) r.StoreyColumns[static_cast<std::size_t>(fill[static_cast<std::size_t>(s)]++)] = c;
    }
}

void ReadCapacityCurves() {
    CapacityRunState& r = CapacityRun;
    r.Curves.assign(static_cast<std::size_t>(r.In.ColumnCount) + 1, {});
    for (std::int32_t c = 1; c <= r.In.ColumnCount; ++c)
        rt::Get(model::ColumnCapacityFileNo, c, r.Curves[static_cast<std::size_t>(c)]);
}

double CurveMoment(std::int32_t c, int curve, double n) {
    // An index outside the loaded curves returns 0, which includes every call before
    // ReadCapacityCurves. A caller cannot tell this 0 from that of an axial force outside the
    // curve.
    if (c < 1 || static_cast<std::size_t>(c) >= CapacityRun.Curves.size()) return 0;
    // The record is copied into the shared buffer of ColumnCurves ahead of the interpolation, so
    // each call replaces whichever column that buffer held.
    ColumnCurves.ColumnCapacityBuffer = CapacityRun.Curves[static_cast<std::size_t>(c)];
    double m = 0;
    std::int32_t outside = 0;
    InterpolateCurve10(c, curve, n, m, outside);
    return outside != 0 ? 0 : m;
}

// The project's factor, 0.3 when none is given, applies only to an existing building not judged by
// the risky-building rule. Otherwise the live load counts in full.
double AssessmentLiveLoadShare() {
    const CapacityInputs& in = CapacityRun.In;
    return in.ExistingBuildingOption == 1 && in.RiskyBuildingRule == 0 ? in.LiveLoadFactor : 1.0;
}

std::int32_t ColumnKindOf(std::int32_t c) {
    // Polygon columns come after the ordinary ones, so the index alone identifies them: with 40
    // ordinary columns, column 41 is of kind 3. The others take the kind of their plan position,
    // or 0 (rectangular) if the position is not in the node table.
    if (c > CapacityRun.In.OrdinaryColumnCount) return 3;
    const std::int32_t pos = static_cast<std::size_t>(c) < CapacityRun.ColumnPosition.size()
                                 ? CapacityRun.ColumnPosition[static_cast<std::size_t>(c)]
                                 : 0;
    return model::Model.NodeTable.InRange(pos) ? model::Model.NodeTable[pos].Kind : 0;
}

double ColumnAngleOf(std::int32_t c) {
    const std::int32_t pos = static_cast<std::size_t>(c) < CapacityRun.ColumnPosition.size()
                                 ? CapacityRun.ColumnPosition[static_cast<std::size_t>(c)]
                                 : 0;
    return model::Model.NodeTable.InRange(pos) ? model::Model.NodeTable[pos].Angle : 0;
}

}  // namespace virmon
