// Two more mats beside the demo's raft (BuildingSpec::matSheets), on the same
// axes, for the mat result sheet: one 40 cm thick carrying the whole slab
// load in x, with a span stress beyond any concrete strength, only
// additional bars in x and no bars in y; one 70 cm thick carrying 30 % in
// x, with straight and right additional bars in x and bent and left
// additional bars in y. Their ".RHE" and ".RMX" records follow the raft's.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using RR = model::RaftRecord;
using RD = model::RaftDesignRecord;

// The bars of a direction: straight, bent, left and right additional
// (diameter and spacing each; 0 none).
struct DirectionBars {
    std::int16_t straight[2], bent[2], left[2], right[2];
};

void SetBars(RD& d, const DirectionBars& x, const DirectionBars& y) {
    const auto set = [&](model::I16 dia, model::I16 spacing, const std::int16_t (&v)[2]) {
        d.Set(dia, v[0]);
        d.Set(spacing, v[1]);
    };
    set(RD::XStraightDia, RD::XStraightSpacing, x.straight);
    set(RD::XBentDia, RD::XBentSpacing, x.bent);
    set(RD::XLeftAddDia, RD::XLeftAddSpacing, x.left);
    set(RD::XRightAddDia, RD::XRightAddSpacing, x.right);
    set(RD::YStraightDia, RD::YStraightSpacing, y.straight);
    set(RD::YBentDia, RD::YBentSpacing, y.bent);
    set(RD::YLeftAddDia, RD::YLeftAddSpacing, y.left);
    set(RD::YRightAddDia, RD::YRightAddSpacing, y.right);
}

}  // namespace

void AddMatSheetData(const DemoBuilding&) {
    model::ProjectModel& m = model::Model;
    const model::SlabFoundationEntry raft = m.SlabFoundationTable[1];
    if (raft.V2 == 0) return;  // no raft in the plan
    model::SlabFoundationEntry thin = raft, thick = raft;
    thin.Label = "R2";
    thin.V1 = 40;
    thick.Label = "R3";
    thick.V1 = 70;
    m.SlabFoundationTable[2] = thin;
    m.SlabFoundationTable[3] = thick;
}

void WriteMatSheetResults(const DemoBuilding&, const std::string& base) {
    RecordPatch<RR> rhe(base + ".RHE");
    RecordPatch<RD> rmx(base + ".RMX");
    if (rhe.Count() < 1 || rmx.Count() < 1) return;
    // The thin mat: the whole load in x, a span stress of 400 kg/cm².
    RR r2 = rhe[1];
    RD d2 = rmx[1];
    r2.Set(RR::LoadShareX, 1.0f);
    d2.Set(RD::StressSpanX, 400.0f);
    SetBars(d2, {{0, 0}, {0, 0}, {12, 30}, {14, 25}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    // The thick mat: 30 % in x, its stresses and moments 0.7 of the raft's.
    RR r3 = rhe[1];
    RD d3 = rmx[1];
    r3.Set(RR::LoadShareX, 0.3f);
    for (const model::R32 f : {RD::MomentTop, RD::MomentBottom, RD::MomentLeft, RD::MomentRight, RD::MomentSpanX,
                               RD::MomentSpanY, RD::StressTop, RD::StressBottom, RD::StressLeft, RD::StressRight,
                               RD::StressSpanX, RD::StressSpanY})
        d3.Set(f, d3.Get(f) * 0.7f);
    SetBars(d3, {{16, 20}, {0, 0}, {0, 0}, {12, 15}}, {{0, 0}, {14, 20}, {12, 15}, {0, 0}});
    rhe.Append(r2);
    rhe.Append(r3);
    rmx.Append(d2);
    rmx.Append(d3);
    rhe.Write();
    rmx.Write();
}

}  // namespace demo
