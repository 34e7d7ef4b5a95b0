// The one-bay, one-storey building: four columns, the front two on a
// continuous footing and the back two on single footings, four beams and one
// slab, small enough to count every quantity by hand. Its foundations stand
// 1.2 m below the ground for the excavation.

#include "demo_one_bay.h"

#include <cstdint>
#include <string>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

inline constexpr float OneBayFoundationBottom = -1.2f;  // m

void MakeOneBayBuilding(BuildingSpec& spec) {
    spec = BuildingSpec{};
    spec.storeys = 1;
    spec.baysX = 1;
    spec.baysY = 1;
    spec.basement = false;
    spec.shearWalls = false;
    spec.groundOutline = true;
    spec.foundationBars = true;
    spec.oneBay = true;
}

void AddOneBayFoundationLevels(const DemoBuilding&) {
    namespace ff = model::foundationfields;
    model::ProjectModel& m = model::Model;
    for (std::int32_t i = 1; i <= 1000 && ff::StripAxis(i) != 0; ++i)
        m.ContinuousFootingTable[i].V11 = OneBayFoundationBottom;
    for (std::int32_t i = 1; i <= 1000 && ff::FootingColumn(i) != 0; ++i)
        ff::FootingBottomLevel(i) = OneBayFoundationBottom;
}

// Every column of the frame carries one X beam and one Y beam at its top:
// their depths (cm) in its ".COL" record; the slab's edges stop at the
// beams' faces.
void WriteOneBayResults(const DemoBuilding& b, const std::string& base) {
    using R = model::VerticalMemberRecord;
    const auto x = static_cast<std::int16_t>(model::Model.BeamTable[b.XBeam(1, 0, 0)].Depth);
    const auto y = static_cast<std::int16_t>(model::Model.BeamTable[b.YBeam(1, 0, 0)].Depth);
    RecordPatch<R> col(base + ".COL");
    for (std::size_t i = 1; i <= col.Count(); ++i) {
        col[i].Set(R::RigidZoneX, x);
        col[i].Set(R::RigidZoneY, y);
    }
    col.Write();
    // The slab's edges on the beams: half a beam width at both ends of each edge.
    using F = model::SlabResultRecord;
    RecordPatch<F> flo(base + ".FLO");
    const float halfWidth = static_cast<float>(model::Model.BeamTable[b.XBeam(1, 0, 0)].Width) / 200;
    for (std::size_t k = 1; k <= flo.Count(); ++k)
        for (const model::R32 f : {F::EdgeValue(1), F::EdgeValue(2), F::EdgeValue(3), F::EdgeValue(4), F::EdgeHalfWidthX1Start,
                                   F::EdgeHalfWidthX2End, F::EdgeHalfWidthY1Start, F::EdgeHalfWidthY2End})
            flo[k].Set(f, halfWidth);
    flo.Write();
}

}  // namespace demo
