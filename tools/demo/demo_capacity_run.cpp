// An existing building ready for its capacity run (BuildingSpec::capacityRun):
// the assessment's data level factor and the joint shear check of the
// capacity report in the model, every column's and wall panel's length in
// ".COL" and ".SWL" (the storey height), and the second record set of a
// nonlinear capacity analysis: behind the first records of every line member
// and every vertical member, ".BEA" and ".COL" copy them with the seismic
// cases 9 to 12 raised by CapacityRunSetFactor, and ".SW2" holds the same for
// the wall panels.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

template <typename R, std::size_t N>
R Raised(R r, const rt::LoadCaseField (&arrays)[N]) {
    for (const rt::LoadCaseField& a : arrays)
        for (int e = 9; e <= 12; ++e) r.Set(a, e, r.Get(a, e) * CapacityRunSetFactor);
    return r;
}

constexpr rt::LoadCaseField VerticalArrays[] = {VM::AxialForce, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY,
                                                VM::BottomMomentY, VM::ShearX, VM::ShearY};
constexpr rt::LoadCaseField BeamArrays[] = {BR::LeftMoment, BR::RightMoment, BR::LeftShear, BR::RightShear};

}  // namespace

void SetCapacityAssessmentValues() {
    // Bit value 1 the existing building, 16 the joint shear check in its capacity report.
    model::Model.OptionBits = 17;
    model::Model.Setting7_7 = CapacityDataLevel;
}

void WriteSecondVerticalRecords(const std::string& basePath) {
    {
        RecordPatch<VM> columns(basePath + ".COL");
        const std::size_t n = columns.Count();
        for (std::size_t k = 1; k <= n; ++k) columns.Append(Raised(columns[k], VerticalArrays));
        columns.Write();
    }
    RecordPatch<VM> panels(basePath + ".SWL");
    std::string second;
    for (std::size_t k = 1; k <= panels.Count(); ++k) {
        const VM r = Raised(panels[k], VerticalArrays);
        second.append(reinterpret_cast<const char*>(r.data()), VM::Size);
    }
    WriteBytes(basePath + ".SW2", second);
}

void WriteCapacityRunResults(const DemoBuilding& b, const std::string& basePath) {
    {
        RecordPatch<BR> beams(basePath + ".BEA");
        const std::size_t n = beams.Count();
        for (std::size_t k = 1; k <= n; ++k) beams.Append(Raised(beams[k], BeamArrays));
        beams.Write();
    }
    {
        RecordPatch<VM> panels(basePath + ".SWL");
        for (std::size_t k = 1; k <= panels.Count(); ++k) panels[k].Set(VM::Height, static_cast<float>(b.spec.storeyHeight));
        panels.Write();
    }
    WriteSecondVerticalRecords(basePath);
}

}  // namespace demo
