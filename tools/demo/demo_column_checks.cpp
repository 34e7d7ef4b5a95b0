// Columns of the first storey whose design fails the checks that the
// combined column chapter reports (BuildingSpec::columnChecks):
//
//  - the first carries the joint, shear, punching and strong-column failure
//    flags of its design record;
//  - the second a concrete stress of X-(G+Q+E) far above any strength, a
//    moment magnifier ßx of 12 and, in ".PDE", the too-slender mark of its
//    X direction;
//  - the third a dead-load axial force of 2000 t, beyond the axial-force
//    limit of its section;
//  - the fourth lies within the critical height of the shear walls.

#include <string>

#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr float FarAbove = 5000;       // kg/cm²
constexpr float SlenderMagnifier = 12;
constexpr float HeavyDeadLoad = 2000;  // t

}  // namespace

void WriteColumnCheckFiles(const DemoBuilding& b, const std::string& basePath) {
    if (b.nodesPerStorey < 4) return;
    RecordPatch<VR> smx(basePath + ".SMX");
    RecordPatch<VM> col(basePath + ".COL");
    const auto at = [&](int node) { return static_cast<std::size_t>(b.ColumnIndex(1, node)); };
    if (smx.Count() < at(4) || col.Count() < at(4)) return;
    smx[at(1)].Set(VR::CheckFlags, std::int16_t{1 | 2 | 4 | 8});
    smx[at(2)].Set(VR::CaseConcreteValueX(2), FarAbove);
    smx[at(2)].Set(VR::BetaX, SlenderMagnifier);
    col[at(3)].Set(VM::AxialForce, 1, HeavyDeadLoad);
    col[at(4)].Set(VM::CriticalHeightMark, std::uint8_t{1});
    smx.Write();
    col.Write();
    RecordPatch<model::StoreyBucklingRecord> pde(basePath + ".PDE");
    if (pde.Count() >= at(2)) {
        pde[at(2)].Set(model::StoreyBucklingRecord::FlagsX, model::TooSlenderBit);
        pde.Write();
    }
}

}  // namespace demo
