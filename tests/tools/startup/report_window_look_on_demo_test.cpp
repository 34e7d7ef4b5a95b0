// The report window the first view of the demo project opens: its buttons
// and the panel's rule look as when each font property is given in turn,
// pixel for pixel; the spectrum thumbnail reads a named spectrum file only
// for the choices that read one, from the program folder before the data
// folder.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filesys.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

class ReportWindowLookOnDemo : public StartupFixture {};

// The indexes of the window's report buttons.
constexpr int kCommands[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(ReportWindowLookOnDemo, ButtonsAndRuleLookAsWithEachFontPropertyInTurn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    for (int k : kCommands) {
        const gui::FontSpec& f = w->Command[k].Font();
        EXPECT_EQ(f.name, "Tahoma") << k;
        EXPECT_DOUBLE_EQ(f.size, 6.75) << k;
        EXPECT_TRUE(f.bold) << k;
        EXPECT_FALSE(f.italic) << k;
    }
    EXPECT_EQ(w->Label1.Font().name, "Courier Zov");
    EXPECT_DOUBLE_EQ(w->Label1.Font().size, 8.25);
    EXPECT_TRUE(w->Label1.Font().bold);
    // The enlarged chart, not drawn yet, is white to its edges at its full size.
    const gui::Picture& big = w->TDY2007r.Surface();
    EXPECT_EQ(big.PixelWidth(), w->TDY2007r.ClientWidget()->width());
    EXPECT_EQ(big.PixelHeight(), w->TDY2007r.ClientWidget()->height());
    EXPECT_GT(big.PixelWidth(), 400);
    int notWhite = 0;
    for (int y = 0; y < big.PixelHeight(); ++y)
        for (int x = 0; x < big.PixelWidth(); ++x) notWhite += big.GetPixel(x, y) != gui::RGB(255, 255, 255);
    EXPECT_EQ(notWhite, 0);
    // Every button shown, for the picture to hold them all.
    for (int k : kCommands) w->Command[k].SetVisible(true);
    const QImage made = w->grab().toImage();
    // The same fonts given a property at a time, each caption after them.
    for (int k : kCommands) {
        gui::CommandButton& b = w->Command[k];
        const std::string caption = b.Caption();
        b.SetFontName("MS Sans Serif");
        b.SetFontSize(8.25);
        b.SetFontBold(false);
        b.SetFontName("Tahoma");
        b.SetFontSize(6.75);
        b.SetFontBold(true);
        b.SetCaption(caption);
    }
    w->Label1.SetFontName("MS Sans Serif");
    w->Label1.SetFontBold(false);
    w->Label1.SetFontName("Courier Zov");
    w->Label1.SetFontSize(8.25);
    w->Label1.SetFontBold(true);
    const QImage given = w->grab().toImage();
    ASSERT_EQ(made.size(), given.size());
    EXPECT_TRUE(made == given);
}

// The thumbnail of the spectrum as the window draws it for the project's
// spectrum file name and choice.
QImage Thumbnail(ReportWindow& w, const std::string& name, double choice) {
    Model.SpectrumFileName = name;
    Options.Value[7][2] = choice;
    w.PrepareSpectrum();
    w.DrawSpectrum();
    return w.SPC.Surface().Image().copy();
}

TEST_F(ReportWindowLookOnDemo, TheSpectrumFileIsReadOnlyForTheChoicesThatReadOne) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->SPC.Visible());  // the demo has its seismic values
    const double kept = Options.Value[7][2];
    const std::string keptName = Model.SpectrumFileName;
    // The code's formula: no file named (choice 1 draws the formula of 2).
    const QImage formula = Thumbnail(*w, "", 2);
    EXPECT_TRUE(Thumbnail(*w, "", 1) == formula);
    // A file in the data folder under its own name, accelerations by period.
    testing_support::WriteFile(data + "/USR", "1,4\n0.2,0.05\n0.9,0.3\n0.6,0.8\n0.2,2.0\n");
    const QImage fromData = Thumbnail(*w, "USR", 1);
    EXPECT_FALSE(fromData == formula);
    EXPECT_TRUE(Thumbnail(*w, "USR", 13) == fromData);
    // The choices 2 to 12 draw the formula, whatever the file.
    for (double choice : {2.0, 5.0, 12.0}) EXPECT_TRUE(Thumbnail(*w, "USR", choice) == Thumbnail(*w, "", choice)) << choice;
    // A file of that name in the program folder, with ".SPC", comes first.
    testing_support::WriteFile(program + "/USR.SPC", "1,4\n0.2,0.05\n0.5,0.3\n1.1,0.8\n0.3,2.0\n");
    const QImage fromProgram = Thumbnail(*w, "USR", 1);
    EXPECT_FALSE(fromProgram == fromData);
    EXPECT_FALSE(fromProgram == formula);
    // A file of three points whose third is nought: the formula again.
    rt::Kill(program + "/USR.SPC");
    testing_support::WriteFile(data + "/USR", "1,3\n0.2,0.05\n0.9,0.3\n0,0.8\n");
    EXPECT_TRUE(Thumbnail(*w, "USR", 1) == formula);
    // That fallback keeps its choice: 0 stays 0, and the axes logarithmic.
    const QImage logAxes = Thumbnail(*w, "USR", 0);
    EXPECT_DOUBLE_EQ(w->SpectrumValues.Choice, 0);
    EXPECT_DOUBLE_EQ(Options.Value[7][2], 0);
    // Without the file the same 0 becomes 2: the formula on linear axes.
    rt::Kill(data + "/USR");
    EXPECT_TRUE(Thumbnail(*w, "USR", 0) == formula);
    EXPECT_DOUBLE_EQ(Options.Value[7][2], 2);
    EXPECT_FALSE(logAxes == formula);
    Options.Value[7][2] = kept;
    Model.SpectrumFileName = keptName;
}

}  // namespace
}  // namespace virmon::test
