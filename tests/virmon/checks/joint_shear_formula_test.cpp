// The joint sketch and its formula captions on a result picture: the Vmax
// and Ve captions of each seismic code, the spectrum and the assessment of
// an existing building's joints, the strut polygon and the upper column
// stub of a roof joint.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class JointShearFormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        keptModel = model::Model;
        keptOptions = model::Options;
        keptCode = common::Materials.SeismicCodeIndex;
        keptBuffer = model::WorkBuffers.Vertical[0];
        keptYield = JointShear.Options.BeamYieldOption;
        picture.SetScaleMode(gui::vbPixels);  // as the sheet's result pictures
        SheetHost.ResultPictures[1] = &picture;
        SheetHost.ResultPictureIndex = 1;
        JointShear.Options.BeamYieldOption = 0;
        model::WorkBuffers.Vertical[0].Set(VM::MemberAbove, std::int16_t{7});
    }
    void TearDown() override {
        SheetHost.ResultPictures[1] = nullptr;
        SheetHost.ResultPictureIndex = 0;
        model::Model = keptModel;
        model::Options = keptOptions;
        common::Materials.SeismicCodeIndex = keptCode;
        model::WorkBuffers.Vertical[0] = keptBuffer;
        JointShear.Options.BeamYieldOption = keptYield;
    }
    std::vector<gui::DrawRecord> Draw(std::vector<std::string>& texts, const std::string& left = "K101",
                                      const std::string& right = "K102") {
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        DrawJointShearSketch(0, 0, 100, left, right);
        picture.AttachRecorder(nullptr);
        texts = rec.Texts();
        return rec.Records();
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    gui::Picture picture{900, 700};
    model::ProjectModel keptModel;
    decltype(model::Options) keptOptions;
    std::int32_t keptCode = 0;
    VM keptBuffer;
    double keptYield = 0;
};

// The code's label, then the Vmax caption tested in order: the codes with
// an Sds spectrum (6, 8, 9) the root of fck, spectrum 3 or the IRAN code
// the root of fc', assessed joints of an existing building fck, else fcd;
// the Ve caption ends "-Ve=" for assessed joints, "-Vkol=" otherwise
// (fyk: beams of the plain yield option, both beams labelled).
TEST_F(JointShearFormulaTest, VmaxAndVeCaptionsOfEachCode) {
    const std::string rootFck = "Vmax=      bj hc \xfb" "fck=", rootFc = "Vmax=      bj hc \xfb" "fc'=";
    const std::string fck = "Vmax=              bj hc fck=", fcd = "Vmax=              bj hc fcd=";
    const std::string vkol = "Ve=1.25 fyk (As1+As2)-Vkol=", ve = "Ve=1.25 fyk (As1+As2)-Ve=";
    const struct {
        int code;
        double spectrum;
        bool assessed;
        std::string label, vmax, veCaption;
    } cases[] = {
        {6, 0, false, "(TBDY 2018)", rootFck, vkol},
        {8, 3, false, "(IBC 2015)", rootFck, vkol},  // the Sds test comes before the spectrum
        {9, 0, true, "(ASCE7)", rootFck, ve},         // and before the assessment
        {7, 0, false, "(IRAN 2018)", rootFc, vkol},
        {5, 3, false, "(TDY 2007)", rootFc, vkol},
        {5, 3, true, "(TDY 2007)", rootFc, ve},
        {1, 0, true, "(TDY 1997)", fck, ve},
        {3, 0, false, "(UBC97)", fcd, vkol},
        {0, 0, false, "(TBDY 2018)", fcd, vkol},
        {4, 0, false, "(TBDY 2018)", fcd, vkol},
    };
    for (const auto& c : cases) {
        common::Materials.SeismicCodeIndex = c.code;
        model::Options.Value[7][1] = c.spectrum;
        model::Model.OptionBit1 = c.assessed ? 1 : 0;
        model::Model.OptionBit16 = c.assessed ? 1 : 0;
        std::vector<std::string> texts;
        Draw(texts);
        EXPECT_TRUE(Has(texts, c.label)) << "code " << c.code;
        EXPECT_TRUE(Has(texts, c.vmax)) << "code " << c.code << " spectrum " << c.spectrum;
        EXPECT_TRUE(Has(texts, c.veCaption)) << "code " << c.code << " assessed " << c.assessed;
        EXPECT_TRUE(Has(texts, "T=1.25 fyk (As1+As2)"));
    }
    // Only one of the two flags: not an assessment.
    common::Materials.SeismicCodeIndex = 3;
    model::Options.Value[7][1] = 0;
    model::Model.OptionBit1 = 1;
    model::Model.OptionBit16 = 0;
    std::vector<std::string> texts;
    Draw(texts);
    EXPECT_TRUE(Has(texts, fcd));
    EXPECT_TRUE(Has(texts, vkol));
}

// Sketch at x0 = 0, y0 = 100: xa = 50, xb = 100, yb = 150, yc = 200. With
// both beams the strut starts at (xa + 1, yb + 1) = (51, 151) and runs
// (51,151) (51,165) (86,200) (100,200) (100,186) (65,151) (51,151). With
// the left beam only it starts at (xb - 1, yb + 1) = (99, 151) mirrored:
// (99,151) (99,165) (64,200) (50,200) (50,186) (85,151) (99,151), and the
// caption is "1.25 fyk As1". A joint without a column above (a roof joint)
// closes the top with a line from (50, 150) to (100, 150) and its column
// sides start at yb; otherwise the sides run from y0 = 100.
TEST_F(JointShearFormulaTest, StrutPolygonAndTheRoofJointsStub) {
    common::Materials.SeismicCodeIndex = 6;
    const auto polygon = [](const std::vector<gui::DrawRecord>& records) {
        for (const gui::DrawRecord& r : records)
            if (r.kind == gui::DrawKind::Polygon) return r.coords;
        return std::vector<double>{};
    };
    const auto hasLine = [](const std::vector<gui::DrawRecord>& records, std::vector<double> xy) {
        for (const gui::DrawRecord& r : records)
            if (r.kind == gui::DrawKind::Line && r.coords == xy) return true;
        return false;
    };
    std::vector<std::string> texts;
    std::vector<gui::DrawRecord> both = Draw(texts);
    EXPECT_EQ(polygon(both), (std::vector<double>{51, 151, 51, 165, 86, 200, 100, 200, 100, 186, 65, 151, 51, 151}));
    EXPECT_TRUE(hasLine(both, {50, 100, 50, 150}));
    EXPECT_FALSE(hasLine(both, {50, 150, 100, 150}));
    EXPECT_TRUE(Has(texts, "T=1.25 fyk (As1+As2)"));
    EXPECT_TRUE(Has(texts, "D=1.25 fyk (As1+As2)"));

    model::WorkBuffers.Vertical[0].Set(VM::MemberAbove, std::int16_t{0});
    std::vector<gui::DrawRecord> left = Draw(texts, "K101", "");
    EXPECT_EQ(polygon(left), (std::vector<double>{99, 151, 99, 165, 64, 200, 50, 200, 50, 186, 85, 151, 99, 151}));
    EXPECT_TRUE(hasLine(left, {50, 150, 100, 150}));
    EXPECT_TRUE(hasLine(left, {50, 150, 50, 150}));
    EXPECT_FALSE(hasLine(left, {50, 100, 50, 150}));
    EXPECT_TRUE(Has(texts, "T=1.25 fyk As1"));
    // Neither beam: nothing drawn.
    EXPECT_TRUE(Draw(texts, "", "").empty());
}

}  // namespace
}  // namespace virmon
