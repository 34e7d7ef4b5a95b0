// The outputs of the wall analysis: the stress picture by pixel probes (the
// brick and lattice views, the load arrow, the frame), and the optional text
// models and matrix report written into the folder they are given.

#include <gtest/gtest.h>

#include <QImage>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "support/temp_folder.h"
#include "virmon/infill/wall_model.h"
#include "virmon/infill/wall_stress_colours.h"
#include "support/environment.h"

namespace {

using virmon::cDuvar;
using virmon::WallBarColour;
using virmon::WallBrickColour;
using virmon::WallSpeckleColour;

void WindowWall(cDuvar& w) {
    w.YeniDuvar(5, 2.8, 0.2);
    w.CheckScale(true);
    w.MaxMeshLen(0.28);
    w.MinMeshLen(0.14);
    w.MaxStep(2);
    w.DuvarE(2.5e9);
    w.BetonE(3.0e10);
    w.Poisson(0.15);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.3);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.5);
    w.KolYuk_h(3.3);
    w.AraDegTut(true);
}

struct Rgb {
    int r, g, b;
};

class WallPicture : public testing::Test {
protected:
    void SetUp() override {
        WindowWall(w);
        w.BoslukEkle(1.5, 0.8, 1.0, 1.0);
        ASSERT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
        pic.SetScaleMode(gui::vbPixels);
    }
    // Draws and reads the scale back for probing.
    void Draw(uint8_t yon, float brickLength, float brickHeight, int16_t step = -1) {
        last = step;
        w.GerilmeCiz(pic, yon, true, 2, brickLength, brickHeight, last, nullptr, nullptr, nullptr);
        // The picture's own scale is back; probe in the wall's metres.
        const double W = 0.3 + 5 + 0.3, Ht = 0.5 + 2.8 + 0.5;
        double sw = 0, sh = 0;
        if (W / pic.PixelWidth() > Ht / pic.PixelHeight()) {
            sw = 1.1 * W, sh = sw * pic.PixelHeight() / pic.PixelWidth();
        } else {
            sh = 1.1 * Ht, sw = sh * pic.PixelWidth() / pic.PixelHeight();
        }
        probe.SetScaleWidth(sw);
        probe.SetScaleHeight(sh);
        probe.SetScaleLeft(-(sw - W) / 2 - 0.3);
        probe.SetScaleTop(-(sh - Ht) / 2 - 0.5);
    }
    Rgb Probe(double x, double y) {
        const QRgb c = pic.Image().pixel(static_cast<int>(probe.ToPixelX(x)), static_cast<int>(probe.ToPixelY(y)));
        return {qRed(c), qGreen(c), qBlue(c)};
    }
    cDuvar w;
    gui::Picture pic{558, 342};
    gui::Picture probe{558, 342};
    int16_t last = -1;
};

TEST_F(WallPicture, TheBrickViewShowsTheCompressedDiagonalAndTheFrame) {
    Draw(0, 0.2f, 0.1f);
    EXPECT_EQ(last, w.SonAdimSay(0));  // -1 shows the last step and is handed back
    // Outside the frame: the dark background of the brick view.
    const Rgb bg = Probe(-0.45, 1.4);
    EXPECT_EQ(bg.r, 0);
    EXPECT_EQ(bg.g, 64);
    EXPECT_EQ(bg.b, 160);
    // Columns and beams without texture: the solid fills of the table.
    const Rgb column = Probe(-0.15, 1.4), beam = Probe(2.5, -0.25);
    EXPECT_EQ(column.r, 170);
    EXPECT_EQ(beam.g, 153);
    // The opening shows the background colour.
    const Rgb hole = Probe(2.0, 1.3);
    EXPECT_EQ(hole.b, 160);
    // Pushed from the left: the loaded (top-left) and the opposite (bottom-right)
    // corners are the most compressed bricks, red; the other diagonal's
    // corners carry little: bluish.
    const Rgb loaded = Probe(0.35, 0.35), opposite = Probe(4.65, 2.45), free = Probe(4.65, 0.35);
    EXPECT_GT(loaded.r, loaded.b) << loaded.r << " " << loaded.g << " " << loaded.b;
    EXPECT_GT(opposite.r, opposite.b);
    EXPECT_GT(free.b, free.r) << free.r << " " << free.g << " " << free.b;
    // The load arrow points at the top-left corner from the left.
    const QRgb a = pic.Image().pixel(static_cast<int>(probe.ToPixelX(0)) - 20, static_cast<int>(probe.ToPixelY(0)));
    EXPECT_EQ(qRed(a), 255);
    EXPECT_EQ(qGreen(a), 192);
    EXPECT_EQ(qBlue(a), 128);
}

TEST_F(WallPicture, TheOtherDirectionMirrorsTheCompressionAndTheArrow) {
    Draw(1, 0.2f, 0.1f);
    const Rgb loaded = Probe(4.65, 0.35), free = Probe(0.35, 0.35);
    EXPECT_GT(loaded.r, loaded.b);
    EXPECT_GT(free.b, free.r);
    const QRgb a = pic.Image().pixel(static_cast<int>(probe.ToPixelX(5)) + 20, static_cast<int>(probe.ToPixelY(0)));
    EXPECT_EQ(qRed(a), 255);
    EXPECT_EQ(qGreen(a), 192);
    // Drawing the first direction again gives the first picture back.
    const QImage second = pic.Image();
    Draw(0, 0.2f, 0.1f);
    const QImage first = pic.Image();
    Draw(1, 0.2f, 0.1f);
    EXPECT_EQ(pic.Image(), second);
    EXPECT_NE(first, second);
}

TEST_F(WallPicture, TheLatticeViewDrawsCompressedBarsOnTheLightBackground) {
    Draw(0, 0, 0.1f, 0);
    EXPECT_EQ(last, 0);
    const Rgb bg = Probe(-0.45, 1.4);
    EXPECT_EQ(bg.r, 204);
    EXPECT_EQ(bg.g, 221);
    EXPECT_EQ(bg.b, 255);
    // The bars near the loaded corner are drawn red (255, c, c).
    const Rgb bar = Probe(0.45, 0.45);
    EXPECT_EQ(bar.r, 255);
    EXPECT_LT(bar.g, 200);
    EXPECT_EQ(bar.g, bar.b);
}

// The colours by the compression, worked by hand: the most compressed bar
// (v = vmin) 255 - 250 = 5; a bar at a fifth of it 255 - 50 = 205; a brick
// without compression (a = 0) RGB(150, 150, 250), at the largest (a = 1)
// RGB(250, 0, 0), at half of it RGB(200, 75, 125); its speckles RGB(150,
// 100, 200), RGB(200, 0, 0) and RGB(175, 50, 100).
TEST(WallStressColours, TheBarsBricksAndSpecklesByTheirCompression) {
    EXPECT_EQ(WallBarColour(-3, -3), gui::RGB(255, 5, 5));
    EXPECT_EQ(WallBarColour(-0.6, -3), gui::RGB(255, 205, 205));
    EXPECT_EQ(WallBrickColour(0), gui::RGB(150, 150, 250));
    EXPECT_EQ(WallBrickColour(1), gui::RGB(250, 0, 0));
    EXPECT_EQ(WallBrickColour(0.5f), gui::RGB(200, 75, 125));
    EXPECT_EQ(WallSpeckleColour(0), gui::RGB(150, 100, 200));
    EXPECT_EQ(WallSpeckleColour(1), gui::RGB(200, 0, 0));
    EXPECT_EQ(WallSpeckleColour(0.5f), gui::RGB(175, 50, 100));
}

TEST_F(WallPicture, NothingAnalysedShowsOnlyTheNote) {
    cDuvar fresh;
    WindowWall(fresh);
    int16_t step = -1;
    pic.SetBackColor(gui::RGB(1, 2, 3));
    fresh.GerilmeCiz(pic, 0, true, 2, 0.2f, 0.1f, step, nullptr, nullptr, nullptr);
    EXPECT_EQ(pic.ScaleMode(), gui::vbPixels);
    const QRgb c = pic.Image().pixel(500, 300);
    EXPECT_EQ(qRed(c), 0);  // cleared to the brick view's background
    EXPECT_EQ(qBlue(c), 160);
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WallTextModel, AStepFileThatCannotBeOpenedIsTheCallersError) {
    // A folder holding a folder of the first step file's name: the file
    // cannot be opened, and the platform's file error reaches the caller.
    testing_support::TempFolder dir;
    const std::filesystem::path folder = dir.File("SapS2k");
    std::filesystem::create_directories(folder / "Son0_0.s2k");
    cDuvar w;
    WindowWall(w);
    w.OutputFolder = folder.string();
    w.S2KYaz(1);
    w.MaxStep(1);
    w.YeterliYakinlik(0);
    try {
        w.RunAnalyse();
        ADD_FAILURE() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrPathFileAccess);
    }
}

TEST(WallTextModel, StepFilesGoIntoTheFolderGivenAndStepZeroClearsOnlyItsOwn) {
    testing_support::TempFolder dir;
    const std::filesystem::path folder = dir.File("SapS2k");
    std::filesystem::create_directories(folder);
    for (const char* name : {"SonCerc.s2k", "Son1_4.s2k", "Son0_7.s2k", "Ram2.s2k", "Son12abc.s2k", "Son1_x.s2k",
                             "Son5.S2K", "SonX.s2k", "Son.s2k", "Son0.s2k"})
        std::ofstream(folder / name) << "old";
    cDuvar w;
    WindowWall(w);
    w.OutputFolder = folder.string();
    w.S2KYaz(1);
    w.MaxStep(1);
    w.YeterliYakinlik(0);
    ASSERT_EQ(w.RunAnalyse(), 0);
    // Step 0 deletes each "Son..." ".s2k" name whose middle reads as a
    // number above 0 or is "0": 1_4 (1), 12abc (12), 1_x (1), 5 (5) and 0.
    // Ram2 does not begin "Son"; X reads as 0; Son.s2k has no middle.
    EXPECT_TRUE(std::filesystem::exists(folder / "Ram2.s2k"));
    EXPECT_TRUE(std::filesystem::exists(folder / "SonX.s2k"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Son.s2k"));
    for (const char* gone : {"Son12abc.s2k", "Son1_x.s2k", "Son1_4.s2k", "Son5.S2K", "Son0.s2k"})
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    EXPECT_EQ(Read(folder / "Son0_7.s2k"), "old");  // a longer earlier run's file stays
    for (const char* name : {"SonCerc.s2k", "Son0_0.s2k", "Son0_1.s2k", "Son1_0.s2k", "Son1_1.s2k"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    const std::string frame = Read(folder / "SonCerc.s2k");
    EXPECT_NE(frame.find("SYSTEM\r\n  DOF=UX,UZ,RY  LENGTH=m  FORCE=KN  PAGE=SECTIONS\r\n"), std::string::npos);
    // The bare frame lists only columns and beams; the top joints have Z=0.
    EXPECT_EQ(frame.find("IREL=R3"), std::string::npos);
    EXPECT_NE(frame.find("  1  X=0  Y=0  Z=0\r\n"), std::string::npos);
    const std::string step = Read(folder / "Son1_1.s2k");
    EXPECT_NE(step.find("   IREL=R3  JREL=R3"), std::string::npos);
    EXPECT_NE(step.find("  NAME=DUVAR2\r\n     E=2500000000\r\n"), std::string::npos);
    EXPECT_NE(step.find("  UX=-1\r\n"), std::string::npos);
    EXPECT_NE(step.find("SPRING\r\n"), std::string::npos);
    EXPECT_EQ(step.find("SHELL"), std::string::npos);
    // The remark line is in the single-byte code page the program reads:
    // "ı" 0xFD, "ş" 0xFE, nothing of UTF-8.
    const std::string remark = step.substr(0, step.find("\r\n"));
    EXPECT_EQ(remark, "$virmon 1.0.0 taraf\xFDndan haz\xFDrlanm\xFD\xFE Sap2000 .s2k dosyas\xFD");
}

TEST(WallTextModel, TheShellFormHasNoBarsButShellsAndSoftenedLinksHaveNoMaterial) {
    testing_support::TempFolder dir;
    cDuvar w;
    WindowWall(w);
    w.OutputFolder = dir.File("out");
    w.S2KYaz(2);
    w.YumusatmaCarpani(0);
    ASSERT_EQ(w.RunAnalyse(), 0);
    const std::string frame = Read(std::filesystem::path(dir.File("out")) / "SonCerc.s2k");
    EXPECT_NE(frame.find("\r\nSHELL\r\n1  J="), std::string::npos);
    const std::string step = Read(std::filesystem::path(dir.File("out")) / "Son0_1.s2k");
    EXPECT_NE(step.find("  NAME=DUVAR1\r\n     E=1\r\n"), std::string::npos);
    EXPECT_EQ(step.find("IREL=R3"), std::string::npos);
}

TEST(WallMatrixReport, TheReportOfEachDirectionIsWrittenIntoTheFolderGivenAndOpened) {
    testing_support::TempFolder dir;
    // A desktop opener that notes what it was given.
    const std::string bin = dir.File("bin"), log = dir.File("opened.txt");
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\necho \"$1\" >> '" << log << "'\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    testing_support::SetEnvironment("PATH", bin.c_str());
    cDuvar w;
    w.YeniDuvar(4, 3, 0.2);
    w.DuvarE(1e5);
    w.BetonE(3e6);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.3);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.5);
    w.MaxStep(1);
    w.HtmlYaz(true);
    w.OutputFolder = dir.File("report");
    ASSERT_EQ(w.RunAnalyse(), 0);
    const std::string html = Read(std::filesystem::path(dir.File("report")) / "Son.htm");
    // The last direction's report: its steps, the loaded freedom in red.
    EXPECT_EQ(html.rfind("Serbestlik sayisi: ", 0), 0u);
    EXPECT_NE(html.find("<H3>genel Rijitlik matrisi</H3>\r\n<TABLE border=1>\r\n<TR>\r\n    <TD>1</TD>"), std::string::npos);
    EXPECT_NE(html.find("<FONT COLOR=\"RED\">X"), std::string::npos);
    EXPECT_NE(html.find("<H3>sonuc yerd matrisi</H3>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("Son.htm"));
    testing_support::SetEnvironment("PATH", savedPath.c_str());
    // Once per direction, without waiting for the viewer.
    for (int i = 0; i < 50 && !std::filesystem::exists(log); ++i) usleep(20000);
    usleep(100000);
    const std::string opened = Read(log);
    EXPECT_NE(opened.find("report/Son.htm"), std::string::npos) << opened;
}

}  // namespace
