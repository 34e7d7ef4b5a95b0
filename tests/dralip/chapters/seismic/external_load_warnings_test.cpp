// The retrofit shear-share line and the warnings of seismic column loads
// after the base shear checks: by hand, and the share line on the mixed
// concrete and masonry demo under assessment.

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "model/passes/member_preparation.h"
#include "model/project/column_seismic_loads.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_masonry_walls.h"

namespace dralip::test {
namespace {

class ExternalLoadWarnings : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

const char* const ShareLine = "    In construction, Concrete and Masonry shear force distribution: ";

// A retrofit project prints 1 − ratio for a ratio strictly between 0 and 1:
// 1 − 0.35 = 0.65. Seismic column loads of 2.5/1.5 t on storey 2 and loads
// cancelling to 0 on storey 3: the title and one line.
TEST_F(ExternalLoadWarnings, ShareLineAndStoreyLinesByHand) {
    seismic::ReportValues v = seismic::ReportValuesOfProject();
    v.Retrofit = 1;
    v.StoreyCount = 3;
    v.ForceUnit = 1;
    const model::ColumnSeismicLoads none;
    const struct {
        int retrofit;
        float ratio;
        bool line;
    } cases[] = {{1, 0.35f, true}, {1, 0.0f, false}, {1, 1.0f, false}, {0, 0.35f, false}};
    for (const auto& c : cases) {
        v.Retrofit = c.retrofit;
        const std::string text = PrintText([&] { seismic::PrintExternalLoadWarnings(v, none, c.ratio); });
        EXPECT_EQ(Has(text, std::string(ShareLine) + "0.65"), c.line) << c.retrofit << " " << c.ratio << "\n" << text;
        EXPECT_EQ(Has(text, ShareLine), c.line) << c.retrofit << " " << c.ratio;
        EXPECT_FALSE(Has(text, "WARNINGS"));
    }
    model::ColumnSeismicLoads loads;
    loads.Present = true;
    loads.X[2] = 2.5f, loads.Y[2] = 1.5f;
    loads.X[3] = 0, loads.Y[3] = 0;
    const std::string text = PrintText([&] { seismic::PrintExternalLoadWarnings(v, loads, 0); });
    EXPECT_TRUE(Has(text, "    SEISMIC ADDITIONAL LOAD WARNINGS :")) << text;
    EXPECT_TRUE(Has(text, "    COLUMN HORIZONTAL EXTERNAL LOADS TOTAL  (SEISMIC)     : X=2.5    Y = 1.5 2. sto")) << text;
    EXPECT_FALSE(Has(text, " 3. sto")) << text;
}

// The mixed demo under assessment (a retrofit project): the start-up's
// masonry share lies between 0 and 1, and the report prints 1 − share.
class MixedBuildingShare : public ExternalLoadWarnings {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        demo::ParseMasonryWalls("mixed,existing", s);
        return s;
    }
};

TEST_F(MixedBuildingShare, ReportPrintsTheConcreteShare) {
    const float share = model::BuildingClass.MasonryShare;
    ASSERT_GT(share, 0);
    ASSERT_LT(share, 1);
    ASSERT_EQ(seismic::ReportValuesOfProject().Retrofit, 1);
    const std::string text = PrintText([] { seismic::PrintSeismicReport(); });
    EXPECT_TRUE(Has(text, std::string(ShareLine) + common::FormatNum(1 - share, "#0.00"))) << text;
}

}  // namespace
}  // namespace dralip::test
