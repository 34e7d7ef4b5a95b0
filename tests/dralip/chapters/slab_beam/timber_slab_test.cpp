// The kind cell of a timber slab in the slab data chapter, on the demo
// whose first slab of storey 1 takes the project's timber material set: the
// timber text comes last and wins over the stair and direction texts,
// keeping their suffix.

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "model/project/project_model.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

class TimberSlabTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.timberSlab = true;
        return s;
    }
};

TEST_F(TimberSlabTest, TheTimberKindTextWinsAndKeepsTheSuffix) {
    common::Language.EnglishFlag = 1;
    // The printed row of the timber slab and of its plain neighbour.
    const std::string prn = PrintText([] { slab_beam::PrintSlabData(); });
    EXPECT_NE(prn.find("\xA1S101  \xA1 1X  \xA1 2X  \xA1 1Y  \xA1 2Y  \xA1 TIMBER   \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("\xA1S102  \xA1 2X  \xA1 3X  \xA1 1Y  \xA1 2Y  \xA1 SLAB     \xA1"), std::string::npos) << prn;
    // Direction 1 ("-X"), 2 ("-Y"), a stair (kind 1) and a stair along Y:
    // the timber text with the suffix of the text it replaces.
    const struct {
        int direction, kind;
        const char* cell;
    } cases[] = {
        {0, 0, "\xA1 TIMBER   "}, {1, 0, "\xA1 TIMBER -X"}, {2, 0, "\xA1 TIMBER -Y"}, {0, 1, "\xA1 TIMBER   "}, {2, 1, "\xA1 TIMBER -Y"},
    };
    auto& s = model::Model.FloorTable[1];
    for (const auto& c : cases) {
        s.V5 = static_cast<std::int16_t>(c.direction), s.V25 = static_cast<std::uint8_t>(c.kind);
        EXPECT_EQ(slab_beam::SlabKindText(1), c.cell) << c.direction << " " << c.kind;
    }
    common::Language.EnglishFlag = 0;
    s.V5 = 1, s.V25 = 0;
    EXPECT_EQ(slab_beam::SlabKindText(1), "\xA1 AHSAP  -X");
}

}  // namespace
}  // namespace dralip::test
