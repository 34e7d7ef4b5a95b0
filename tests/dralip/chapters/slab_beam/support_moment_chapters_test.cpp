// The printed beam and slab chapters on the demo variants whose support
// moments only one reading shows correctly (the viewer's side is in
// tests/tools/design/support_moment_readings_test.cpp, with the same hand
// values):
// - ".KMX": the design chapter prints the support moments and the moments
//   deducted at the faces as stored; |max M| - |Mcorr| is the face moment
//   the viewer designs for (20 and 12 t·m);
// - ".DMX": a negative support moment is printed negative, a hogging one
//   positive;
// - ".BEA": the analysis chapter prints the end moments in the analysis sign,
//   a line hogging at all its supports positive at the left ends and
//   negative at the right ends.

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "model/project/project_model.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;

// The cells of a table line between the vertical rules.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t p = line.find('\xA1'); p != std::string::npos; p = line.find('\xA1', start)) {
        cells.push_back(line.substr(start, p - start));
        start = p + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

double Number(const std::string& cell) { return std::stod(cell); }

class SupportMomentChapters : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.supportMoments = true;
        s.hoggingLine = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        Choices.DrawingCompatibleRebar = 0;
        building = demo::BuildDemoBuilding(Spec());
        unit = common::NumberText.MomentUnitFactor;
    }
    // The first line of `text` holding `part`, after line `from`; its index in `at`.
    static std::string LineWith(const std::vector<std::string>& lines, const std::string& part, std::size_t& at,
                                std::size_t from = 0) {
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) {
                at = i;
                return lines[i];
            }
        at = lines.size();
        return {};
    }
    static std::string BeamLabel(std::int32_t beam) {
        return common::ElementLetter("K") + slab_beam::PadText(common::ElementName(Model.BeamTable[beam].Number, Model.BeamDivisor), 5);
    }
    demo::DemoBuilding building;
    double unit = 1;
};

TEST_F(SupportMomentChapters, TheDesignChapterPrintsMomentsAndDeductionsAsStored) {
    const std::int32_t beam = demo::SupportMomentBeamRow(building);
    const std::vector<std::string> lines = Lines(PrintText([] { slab_beam::PrintBeamDesign(); }));
    std::size_t at = 0;
    const std::string corr = LineWith(lines, BeamLabel(beam) + "Mcorr.", at);
    ASSERT_FALSE(corr.empty()) << BeamLabel(beam);
    ASSERT_LT(at + 1, lines.size());
    const std::vector<std::string> c = Cells(corr), m = Cells(lines[at + 1]);
    ASSERT_GE(c.size(), 7u) << corr;
    ASSERT_GE(m.size(), 7u) << lines[at + 1];
    EXPECT_NEAR(Number(c[2]) / unit, -5.0, 0.005) << corr;
    EXPECT_NEAR(Number(c[5]) / unit, 4.0, 0.005) << corr;
    EXPECT_NEAR(Number(m[2]) / unit, -25.0, 0.005) << lines[at + 1];
    EXPECT_NEAR(Number(m[5]) / unit, -16.0, 0.005) << lines[at + 1];
    // The face moments, as the viewer designs for them.
    EXPECT_NEAR((std::fabs(Number(m[2])) - std::fabs(Number(c[2]))) / unit, 20.0, 0.01);
    EXPECT_NEAR((std::fabs(Number(m[5])) - std::fabs(Number(c[5]))) / unit, 12.0, 0.01);
}

TEST_F(SupportMomentChapters, TheSlabChapterPrintsTheSupportMomentsWithTheirSigns) {
    const std::int32_t slab = demo::SupportMomentSlabRow(building);
    const std::string label =
        common::ElementLetter("D") + (common::ElementName(Model.FloorTable[slab].Number, Model.SlabDivisor) + std::string(6, ' ')).substr(0, 5) + " X";
    const std::vector<std::string> lines = Lines(PrintText([] { slab_beam::PrintSlabDesign(); }));
    std::size_t at = 0;
    const std::string row = LineWith(lines, label, at);
    ASSERT_FALSE(row.empty()) << label;
    const std::vector<std::string> c = Cells(row);
    ASSERT_GE(c.size(), 8u) << row;
    // Cells: label, X left moment, area, span moment, area, X right moment, area.
    EXPECT_NEAR(Number(c[2]) / unit, -1.5, 0.01) << row;
    EXPECT_NEAR(Number(c[6]) / unit, 2.5, 0.01) << row;
}

TEST_F(SupportMomentChapters, TheAnalysisChapterPrintsAHoggingLineInTheAnalysisSign) {
    const std::int32_t first = demo::HoggingLineRow(building);
    const std::vector<std::string> lines = Lines(PrintText([] { slab_beam::PrintBeamAnalysis(0); }));
    const double left[2] = {6, 9}, right[2] = {-9, -6};
    for (int s = 0; s < 2; ++s) {
        std::size_t at = 0;
        const std::string head = LineWith(lines, "\xA1" + BeamLabel(first + s), at);
        ASSERT_FALSE(head.empty()) << BeamLabel(first + s) << "\n" << PrintText([] { slab_beam::PrintBeamAnalysis(0); });
        std::size_t l = 0, r = 0;
        const std::string lft = LineWith(lines, "LftM", l, at + 1), rgt = LineWith(lines, "RgtM", r, at + 1);
        ASSERT_FALSE(lft.empty());
        ASSERT_FALSE(rgt.empty());
        // The first load case column: the dead load.
        EXPECT_NEAR(Number(Cells(lft)[2]) / unit, left[s], 0.005) << lft;
        EXPECT_NEAR(Number(Cells(rgt)[2]) / unit, right[s], 0.005) << rgt;
    }
}

}  // namespace
}  // namespace dralip::test
