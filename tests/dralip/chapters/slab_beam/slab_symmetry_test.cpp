// Printing by symmetry in the slab data and slab analysis chapters on the
// demo's plan: X axes 1 to 4 at 0, 5, 10 and 15 m, Y axes 1 to 3 at 0, 4 and
// 8 m; the slab of bay (i, j) (number 100 + 3j + i + 1 on storey 1) has its
// left axis at x = 5i and its top axis at y = 4j, so both corners a chapter
// tests have those coordinates. A slab is left out when both lie beyond an
// axis position: x = 5i > the X symmetry axis position, y = 4j > the Y one.

#include <set>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/slab_beam/slab_analysis.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "model/project/project_model.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

class SlabSymmetryTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        for (long s = 2; s <= 1111; ++s) Engine.StoreyPrintFlags[s] = 0;
    }
    // The storey-1 slab labels of the chapter's rows.
    std::set<std::string> Printed(void (*chapter)()) {
        std::set<std::string> labels;
        for (const std::string& l : Lines(PrintText(chapter)))
            if (l.size() > 6 && l[0] == '\xA1' && l.compare(1, 2, "S1") == 0) labels.insert(l.substr(1, 4));
        return labels;
    }
};

// X axis 2 (5 m): bays i = 2 (x = 10) go, i = 1 (x = 5, on the line) stays.
// X axis 3 (10 m): nothing goes (x = 10 is on the line). Y axis 1 (0 m):
// bays j = 1 (y = 4) go. Y axis 2 (4 m): nothing goes. Both: the two rules
// together. The option off: all six, whatever the axes.
TEST_F(SlabSymmetryTest, SlabsWhollyBeyondAnAxisAreLeftOutOfBothChapters) {
    const std::set<std::string> all = {"S101", "S102", "S103", "S104", "S105", "S106"};
    const struct {
        int option, axisX, axisY;
        std::set<std::string> printed;
    } cases[] = {
        {0, 2, 1, all},
        {1, 0, 0, all},
        {1, 2, 0, {"S101", "S102", "S104", "S105"}},
        {1, 3, 0, all},
        {1, 0, 1, {"S101", "S102", "S103"}},
        {1, 0, 2, all},
        {1, 2, 1, {"S101", "S102"}},
    };
    for (const auto& c : cases) {
        Engine.SymmetryOption = c.option;
        model::Model.Symmetry1 = c.axisX;
        model::Model.Symmetry2 = c.axisY;
        const std::string what = std::to_string(c.option) + " " + std::to_string(c.axisX) + "/" + std::to_string(c.axisY);
        EXPECT_EQ(Printed([] { slab_beam::PrintSlabData(); }), c.printed) << "slab data " << what;
        EXPECT_EQ(Printed([] { slab_beam::PrintSlabAnalysis(); }), c.printed) << "slab analysis " << what;
    }
}

}  // namespace
}  // namespace dralip::test
