// The beam analysis chapter on one demo beam: the nonlinear report reads
// the record BeamCount further on (the demo's nonlinear records,
// tools/demo/demo_member_table_steps.cpp) and takes its own title; the last
// cell of the shear lines shows the levels of the beam's ends when no load
// case fills it.

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using B = model::BeamRecord;

class BeamAnalysisModes : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.memberTableSteps = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        // The demo's beam whose nonlinear record differs.
        for (std::int32_t i = 1; i <= Model.BeamCount && beam == 0; ++i)
            if (Model.BeamTable[i].V4 == 250) beam = i;
        ASSERT_GT(beam, 0);
        for (std::int32_t i = 1; i <= Model.BeamTotal; ++i)
            if (i != beam) Model.BeamTable[i].Number = Model.BeamTable[i].Number % Model.BeamDivisor + 90 * Model.BeamDivisor;
        label = (common::ElementName(Model.BeamTable[beam].Number, Model.BeamDivisor) + std::string(6, ' ')).substr(0, 5);
    }
    std::int32_t beam = 0;
    std::string label;
};

// Record b holds the demo's dead-load left-end moment; record BeamCount + b
// holds 7.25 t·m and a wall-panel mark, so the nonlinear block shows 7.25
// under the letter P.
TEST_F(BeamAnalysisModes, NonlinearReportReadsTheSecondSetOfRecords) {
    B linear;
    rt::Get(model::BeamFileNo, beam, linear);
    linear.Set(B::LeftMoment, 1, 1.0f);
    rt::Put(model::BeamFileNo, beam, linear);
    struct Case {
        int mode;
        const char* title;
        std::string letter;
        const char* cell;
    };
    for (const Case& c : {Case{0, " BEAM ANALYSIS RESULTS       ", common::ElementLetter("K"), "\xA1      LftM\xA1     1.00\xA1"},
                          Case{1, " BEAM NONLINEAR STATIC ANALYSIS RESULTS", "P", "\xA1      LftM\xA1     7.25\xA1"}}) {
        const std::string prn = PrintText([&] { slab_beam::PrintBeamAnalysis(c.mode); });
        EXPECT_NE(prn.find(c.title), std::string::npos) << c.mode << prn;
        EXPECT_NE(prn.find("\xA1" + c.letter + label), std::string::npos) << c.mode << prn;
        EXPECT_NE(prn.find(c.cell), std::string::npos) << c.mode << prn;
    }
    EXPECT_EQ(PrintText([] { slab_beam::PrintBeamAnalysis(0); }).find("NONLINEAR"), std::string::npos);
}

// The storey at 6.00 m, the beam's ends 50 cm above and 30 cm below it:
// Z1 = 0.50 + 6.00 = 6.50 m and Z2 = -0.30 + 6.00 = 5.70 m.
TEST_F(BeamAnalysisModes, EndLevelsInTheLastCell) {
    auto& e = Model.BeamTable[beam];
    e.StartLevel = 50;
    e.EndLevel = -30;
    Model.StoreyTable[e.Number / Model.BeamDivisor].Level = 6.0;
    const std::string prn = PrintText([] { slab_beam::PrintBeamAnalysis(0); });
    EXPECT_NE(prn.find("Z1=    6.50m \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("Z2=    5.70m \xA1"), std::string::npos) << prn;
}

}  // namespace
}  // namespace dralip::test
