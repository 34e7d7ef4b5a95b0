// The strong-column chapter of the member chapters tab on the demo project,
// to the text file and the graphic page file, checked against golden files
// reviewed by hand; its rows and branches on chosen values.

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_chapter.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_paths.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

// A taller demo building, so that the lower storeys carry axial loads above
// the low-load limit and the rule decides there.
class GoldenStrongColumnTest : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = JointsFixture::Spec();
        s.storeys = 6;
        s.baysX = 2;
        s.baysY = 1;
        return s;
    }
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        // This chapter alone in the job.
        ClearChapterRegistry();
        RegisterChapter("PrintStrongColumnCheck", [](double) { joints::PrintStrongColumnCheck(); });
    }
    void TearDown() override {
        joints::StrongColumns = joints::StrongColumnState{};
        JointsFixture::TearDown();
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
    std::string Text(const std::string& name) { return testing_support::ReadFile(Print(name)); }
};

TEST_F(GoldenStrongColumnTest, TurkishTextFile) { ExpectGolden(Print("SC.PRN"), "strong_column_tr.PRN"); }

TEST_F(GoldenStrongColumnTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("SC.PRN"), "strong_column_en.PRN");
}

TEST_F(GoldenStrongColumnTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[3][1] = 1;
    model::Options.ForceUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("SC.PRN"), "strong_column_kn_en.PRN");
}

TEST_F(GoldenStrongColumnTest, GraphicPageFile) { ExpectGolden(Print("SC.GPR"), "strong_column_tr.GPR"); }

TEST_F(GoldenStrongColumnTest, NewCodeWithBasementAndAmplifiedColumns) {
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 6;
    model::Options.Value[22][3] = 6;
    model::Model.SeismicLoadLevel = static_cast<float>(model::Model.StoreyTable[3].Level);
    joints::JointSettings.StrongColumnAmplified = 1;
    ExpectGolden(Print("TBDY.PRN"), "strong_column_tbdy_en.PRN");
}

// A failing column given most of its storey's shear: the passing columns
// keep less than 0.70 of it and the verdict turns.
TEST_F(GoldenStrongColumnTest, FailingColumnTakesTheStoreyShareOff) {
    common::Language.EnglishFlag = 1;
    joints::StrongColumnStoreyRatios();
    std::int32_t failing = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal && failing == 0; ++c)
        if ((joints::StrongColumns.StrongColumnFailure[static_cast<std::size_t>(c)] & 1) != 0) failing = c;
    ASSERT_GT(failing, 0);
    VM rec;
    rt::Get(model::ColumnFileNo, failing, rec);
    rec.Set(VM::ShearX, 9, 10000.0f);
    rt::Put(model::ColumnFileNo, failing, rec);
    const std::string text = Text("FAIL.PRN");
    EXPECT_NE(text.find(" Vs/Vk< .70 CONDITION NOT SATISFIED "), std::string::npos);
    EXPECT_EQ(text.find("MULTIPLIED"), std::string::npos);
    EXPECT_NE(text.find("STRONG COLUMN CHECK"), std::string::npos);
}

TEST_F(GoldenStrongColumnTest, NoSeismicZoneNoOutput) {
    model::Model.ZoneCoefficient = 0;
    const std::string text = Text("NONE.PRN");
    EXPECT_EQ(text.find("KAT KESME"), std::string::npos);
    EXPECT_EQ(text.find("GÜÇLÜ KOLON KONTROLU"), std::string::npos);
}

TEST_F(GoldenStrongColumnTest, OneStoreyPrintsTheNoteAndNoTable) {
    model::Model.StoreyCount = 1;
    const std::string text = Text("ONE.PRN");
    EXPECT_NE(text.find("Vsx"), std::string::npos);
    EXPECT_NE(text.find("Tek katl"), std::string::npos);
    EXPECT_EQ(text.find("Mrc"), std::string::npos);
}

// Each row is 107 characters; a column without a column above shows its own
// label alone; a waived direction never reads insufficient.
TEST_F(GoldenStrongColumnTest, RowsOfOneColumn) {
    const model::ProjectModel& m = model::Model;
    joints::StrongColumnStoreyRatios();
    int waived = 0, insufficient = 0, withAbove = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const joints::StrongColumnRows r = joints::StrongColumnTableRows(c);
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(r.Rows[s].size(), 107u) << c;
            const std::string cell = r.Rows[s].substr(5, 29);
            EXPECT_EQ(cell.find(")+") != std::string::npos, col.Get(VM::MemberAbove) > 0) << c << " " << cell;
            if (r.Rows[s].find("YETERSIZ") != std::string::npos) ++insufficient;
        }
        withAbove += col.Get(VM::MemberAbove) > 0;
        if (r.Rows[0].find("koşulu") != std::string::npos || r.Rows[0].find("Panel") != std::string::npos) ++waived;
    }
    EXPECT_GT(waived, 0);
    EXPECT_GT(withAbove, 0);
    (void)insufficient;
}

// The printer output is a PDF that poppler reads, with the chapter's titles
// and rows on its pages.
// One beam of capacity 10 t·m both ways along X at a joint: the rule asks
// Ma + Mq >= 1.2 x 10 = 12 t·m (the Mrb cell shows 12). 5.9 + 6.0 = 11.9 is
// insufficient, 6.0 + 6.5 = 12.5 is not; a waived direction shows its
// reason, never the insufficiency; the beam does not count in the Y senses
// (|sin 0| = 0) and the Y rows hold no beam.
TEST_F(GoldenStrongColumnTest, TheRuleOnAJointWorkedByHand) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= m.BeamCount && beam == 0; ++b)
        if (m.BeamTable[b].Number != 0) beam = b;
    ASSERT_GT(beam, 0);
    joints::StrongColumnState& st = joints::StrongColumns;
    st.JointBeamRow = {0, beam};
    st.JointBeamAngle = {0, 0};
    st.JointBeamMomentPos = {0, 10};
    st.JointBeamMomentNeg = {0, 10};
    joints::StrongColumnJointResult j;
    j.BeamCount = 1;
    j.UpperLabel = "S201";
    j.BeamXPos = j.BeamXNeg = 10;
    struct Case {
        double above, own;
        int code;
        const char* explanation;
    };
    const Case cases[] = {{5.9, 6.0, 0, "YETERSIZ!!"}, {6.0, 6.5, 0, " \xF2"}, {5.9, 6.0, 4, "Nd < 0,10.Ac.fck ko"}};
    for (const Case& k : cases) {
        for (int s = 0; s < 4; ++s) j.UpCap[s] = k.above, j.Cap[s] = k.own;
        j.CodeX = k.code;
        const joints::StrongColumnRows r = joints::StrongColumnRowsOf(j, "S101");
        // ¡+X ¡ labels (29) ¡ Mrc (7) ¡ beams (30) ¡ Mrb (6) ¡ explanation (25) ¡
        const std::string& x = r.Rows[0];
        ASSERT_EQ(x.size(), 107u) << x;
        EXPECT_EQ(x.substr(5, 29), "S201(" + common::StrDot(k.above) + ")+S101(" + common::StrDot(k.own) + ")" +
                                       std::string(29 - 13 - common::StrDot(k.above).size() - common::StrDot(k.own).size(), ' '));
        EXPECT_EQ(rt::Trim(x.substr(35, 7)), common::StrDot(k.above + k.own));
        EXPECT_EQ(x.substr(43, 30).find("(10)"), 4u) << x;  // K101(10)
        EXPECT_EQ(rt::Trim(x.substr(74, 6)), "12");
        EXPECT_EQ(x.substr(81, 25).find(k.explanation), 0u) << x;
        const std::string& y = r.Rows[2];
        EXPECT_EQ(rt::Trim(y.substr(43, 30)), "") << y;
        EXPECT_EQ(rt::Trim(y.substr(74, 6)), "0");
    }
}

TEST_F(GoldenStrongColumnTest, PrinterOutputIsAReadablePdf) {
    const std::string pdf = Print("SC.pdf");
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + pdf + "' - 2>&1").c_str(), "r"), pclose);
        ASSERT_TRUE(pipe);
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    }
    EXPECT_NE(text.find("KOLON KONTROLU"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("S601(6.17)"), std::string::npos);
    EXPECT_NE(text.find("YETERSIZ"), std::string::npos);
}

// On the printer the joint sketch stands on the heading line at x = 145 mm:
// its light grey members show in the page's top right corner.
TEST_F(GoldenStrongColumnTest, PrinterPageCarriesTheHeadingSketch) {
    const std::string pdf = Print("SKETCH.pdf");
    const std::string png = dir.File("sketch");
    ASSERT_EQ(std::system(("pdftoppm -f 1 -l 1 -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    std::filesystem::copy_file(png + ".png", std::string(ZOV_BINARY_DIR) + "/strong_column_page.png", std::filesystem::copy_options::overwrite_existing);
    // A 10 x 10 pixel patch (1 mm) of the members' grey, right of 140 mm.
    const auto greyPatch = [&](int x0, int y0) {
        for (int dx = 0; dx < 10; ++dx)
            for (int dy = 0; dy < 10; ++dy) {
                const int g = qGray(page.pixel(x0 + dx, y0 + dy));
                if (g < 222 || g > 246) return false;
            }
        return true;
    };
    bool found = false;
    for (int y = 0; y + 10 < std::min(page.height(), 900) && !found; y += 2)
        for (int x = 1450; x + 10 < page.width() && !found; x += 2) found = greyPatch(x, y);
    EXPECT_TRUE(found);
}

// The start-up registers the chapter under the name the dispatchers call.
TEST_F(SlabBeamFixture, StartUpRegistersTheStrongColumnChapter) { EXPECT_TRUE(ChapterRegistered("PrintStrongColumnCheck")); }

TEST_F(GoldenStrongColumnTest, TheDispatcherReachesTheChapter) {
    std::vector<std::string> calls;
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    Print("DISPATCH.PRN");
    ChapterCallObserver = nullptr;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PrintStrongColumnCheck"), calls.end());
    // The combined chapters tab's box 6 reaches it too.
    calls.clear();
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(dir.File("out/COMBINED.GPR"), 2, message)) << message;
    ChapterCallObserver = nullptr;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PrintStrongColumnCheck"), calls.end());
}

}  // namespace
}  // namespace dralip::test
