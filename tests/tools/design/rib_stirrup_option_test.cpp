// The ribs' stirrup spacing option (option 30.7) on the demo's ribbed slab:
// its whole part is the largest spacing of the rib stirrups (cm), its tenths
// digit the divisor of the thickness that bounds it when the rib's shear
// passes its concrete capacity. The reader gives a 0 the value 20.2.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/demo_probe.h"
#include "virmon/design/slab_design.h"
#include "virmon/memberservices/ribbed_slab_values.h"

namespace virmon::test {
namespace {

// The loaded option and, for the first ribbed slab, its thickness and the
// rib stirrup spacing its design values give.
std::string RibSpacing() {
    std::ostringstream out;
    out << static_cast<float>(SlabDesign.Options.RibStirrupMaxSpacing);
    for (std::int32_t i = 1; i <= model::Model.FloorCount; ++i) {
        const model::FloorEntry& e = model::Model.FloorTable[i];
        if (e.V7 < 1 || e.V8 < 1) continue;
        model::SlabResultRecord result;
        model::SlabDesignRecord design;
        rt::Get(model::SlabResultFileNo, i, result);
        rt::Get(model::SlabDesignFileNo, i, design);
        double shearSteel = 0, plateValue = 0, spacing = 0;
        SlabDesignValues(i, result, design, shearSteel, plateValue, spacing);
        out << " h" << e.V2 << " s" << spacing;
        break;
    }
    return out.str();
}

TEST(RibStirrupOptionOnDemo, TheRibsStirrupSpacingIsTheWholePartOfTheOption) {
    demo::BuildingSpec plain;
    plain.slabVariety = true;
    demo::BuildingSpec varied = plain;
    varied.optionValues = "30.7=15.4";
    EXPECT_EQ(Probe(plain, RibSpacing), "20.2 h32 s20");
    EXPECT_EQ(Probe(varied, RibSpacing), "15.4 h32 s15");
}

}  // namespace
}  // namespace virmon::test
