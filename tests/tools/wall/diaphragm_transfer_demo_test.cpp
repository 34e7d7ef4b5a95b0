// The wall-diaphragm transfer check on demo projects read through the
// viewer's start-up: the L, T and U walls and the wall panels meeting solid
// and ribbed slabs and beams, the report and its picture, and a second run
// that adds no bars twice.

#include <QImage>
#include <string>
#include <tuple>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/design/slab_design.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/diaphragm_transfer_check.h"
#include "virmon/wall/diaphragm_transfer_faces.h"
#include "virmon/wall/diaphragm_transfer_forces.h"
#include "virmon/wall/slab_transfer_bars.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class DiaphragmTransferDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonShapes = true;
        s.panelWalls = s.panelChecks = true;
        s.slabVariety = true;
        return s;
    }
    static std::string Bytes(int file, std::size_t size) {
        std::string s;
        const long long n = rt::LOF(file) / static_cast<long long>(size);
        for (long long i = 1; i <= n; ++i) {
            if (size == 250) {
                rt::Record<250> q;
                rt::Get(file, i, q);
                s.append(reinterpret_cast<const char*>(q.data()), size);
            } else {
                rt::Record<300> r;
                rt::Get(file, i, r);
                s.append(reinterpret_cast<const char*>(r.data()), size);
            }
        }
        return s;
    }
    // The demo's L wall: the first polygon column.
    static std::int32_t LWall() { return Model.ColumnCount + 1; }
    // Storey shears (t) large enough that the slabs and beams around the
    // wall need transfer bars.
    static void SetShears(std::int32_t column, float x, float y) {
        VM r;
        rt::Get(ColumnFileNo, column, r);
        r.Set(VM::ShearX, 9, x);
        r.Set(VM::ShearY, 11, y);
        rt::Put(ColumnFileNo, column, r);
    }
    gui::DialogResponder responder;
};

// The L wall with storey shears its faces cannot carry alone: transfer bars
// in the slabs around it, marked in the table.
TEST_F(DiaphragmTransferDemoTest, TheLWallsReportAndPicture) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    SetShears(LWall(), 400, 300);
    ReportLineList lines;
    gui::Picture picture(800, 800);
    RunDiaphragmTransferCheck(0, 0, LWall(), &lines, &picture, nullptr);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/wall/transfer_report_en.txt",
                                      lines.caption + "\r\n" + lines.Text());
    // The faces' picture stands beside its title in colour 4, one line, the
    // last before the 41 empty ones (the other picture is the head's sketch).
    ASSERT_EQ(lines.pictures.size(), 2u);
    ASSERT_GE(lines.lines.size(), 42u);
    EXPECT_EQ(lines.lines[lines.lines.size() - 42].first, "Shear face area");
    EXPECT_EQ(lines.lines[lines.lines.size() - 42].second, 4);
    const QImage& img = picture.Image();
    picture.Image().save(QString::fromStdString(dir.File("transfer.png")));
    // The frame: black outside, white inside it.
    EXPECT_EQ(img.pixel(0, 400) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(img.pixel(1, 400) & 0xFFFFFF, 0xFFFFFFu);
    // The wall in light red, its contact bands in light green.
    int wall = 0, band = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c == 0xFF0000u) ++wall;
            if (c == 0xA0FFA0u) ++band;
        }
    EXPECT_GT(wall, 1000);
    EXPECT_GT(band, 100);
    common::Language.EnglishFlag = 0;
}

// The report on the main window draws its picture on the scratch picture
// at 800 by 800 pixels (a 12000-pixel picture took most of a minute to
// write into the graphic report afterwards).
TEST_F(DiaphragmTransferDemoTest, TheReportOnTheMainWindowDrawsOnEightHundredPixels) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SetShears(LWall(), 400, 300);
    MainState.CurrentMemberNumber = LWall();
    ReportDiaphragmTransferCheck(0);
    EXPECT_EQ(window->SCRimg.Surface().Image().width(), 800);
    EXPECT_EQ(window->SCRimg.Surface().Image().height(), 800);
}

// On the main window's list the head's sketch is given 31 lines of height,
// whatever the sketch's size: member line 0, the sketch's line 1, its 31
// lines 2..32, then (on a plan narrower than 1300 pixels) 15 empty lines,
// so the first formula line is line 33 or 48. The faces' picture stands
// beside its title with no filler lines of its own: the title is the 42nd
// line from the end, the 41 empty lines below it the picture's room.
TEST_F(DiaphragmTransferDemoTest, TheMainWindowsListKeepsTheSketchsLinesAndThePicturesRoom) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    SetShears(LWall(), 400, 300);
    MainState.CurrentMemberNumber = LWall();
    ReportDiaphragmTransferCheck(0);
    const common::ZovList& list = window->ZovList1;
    const std::int32_t n = list.ListCount();
    ASSERT_GT(n, 50);
    EXPECT_EQ(list.LineAt(1).Text, "");
    EXPECT_GT(list.LineAt(1).Left, 0);
    for (std::int32_t k = 2; k <= 32; ++k) {
        EXPECT_EQ(list.LineAt(k).Text, "") << k;
        EXPECT_LT(list.LineAt(k).Left, 0) << k;
    }
    const std::int32_t first = MainState.PlanWidth < 1300 ? 48 : 33;
    EXPECT_EQ(list.LineAt(first - 1).Text, "");
    EXPECT_EQ(list.LineAt(first).Text.rfind("Vxr=", 0), 0u) << list.LineAt(first).Text;
    EXPECT_EQ(list.LineAt(n - 42).Text, "Shear face area");
    EXPECT_EQ(list.LineAt(n - 42).Fcolor, 4);
    EXPECT_GT(list.LineAt(n - 42).Left, 0);
    EXPECT_EQ(list.LineAt(n - 43).Text, "");
    EXPECT_NE(list.LineAt(n - 44).Text, "");
    common::Language.EnglishFlag = 0;
}

// The same report in Turkish.
TEST_F(DiaphragmTransferDemoTest, TheLWallsReportInTurkish) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 0;
    SetShears(LWall(), 400, 300);
    ReportLineList lines;
    gui::Picture picture(800, 800);
    RunDiaphragmTransferCheck(0, 0, LWall(), &lines, &picture, nullptr);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/wall/transfer_report_tr.txt",
                                      lines.caption + "\r\n" + lines.Text());
}

TEST_F(DiaphragmTransferDemoTest, ASecondRunAddsNoBarsTwice) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    for (std::int32_t c = LWall(); c <= Model.ColumnTotal; ++c) SetShears(c, 400, 300);
    EnterDiaphragmTransferCheck();
    const std::string slabs = Bytes(SlabDesignFileNo, 250), beams = Bytes(BeamRebarFileNo, 300);
    // Bars were added somewhere: a slab edge or a beam end.
    bool added = false;
    for (std::size_t at = 0; at + 250 <= slabs.size(); at += 250) added = added || slabs[at + 164] != 0;
    for (std::size_t at = 0; at + 300 <= beams.size(); at += 300) added = added || (beams[at + 196] & 3) != 0;
    EXPECT_TRUE(added);
    EnterDiaphragmTransferCheck();
    EXPECT_EQ(Bytes(SlabDesignFileNo, 250), slabs);
    EXPECT_EQ(Bytes(BeamRebarFileNo, 300), beams);
    // The L wall's faces carry its shear with the bars added: its transfer
    // bit stays clear.
    VR r;
    rt::Get(VerticalRebarFileNo, LWall(), r);
    EXPECT_EQ(r.Get(VR::CheckFlags) & 128, 0);
}

// A silent run whose faces fall a little short (0.5 %) designs once more;
// that pass must not take back the beam end bars the first one gave. The L
// wall's two beams reach their 1 % limit at a storey shear of 2060 t (2 bars
// of 32); at 2070 t the extra pass sized them again from their design area
// plus the small remaining need alone (1 bar of 32), and the wall carried
// 59 t less than after the first pass.
TEST_F(DiaphragmTransferDemoTest, TheExtraPassKeepsTheBeamBarsOfTheFirst) {
    using K = model::BeamRebarRecord;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const long long beams = rt::LOF(BeamRebarFileNo) / 300, slabs = rt::LOF(SlabDesignFileNo) / 250;
    std::vector<rt::Record<300>> beamStart(static_cast<std::size_t>(beams) + 1);
    std::vector<rt::Record<250>> slabStart(static_cast<std::size_t>(slabs) + 1);
    for (long long i = 1; i <= beams; ++i) rt::Get(BeamRebarFileNo, i, beamStart[static_cast<std::size_t>(i)]);
    for (long long i = 1; i <= slabs; ++i) rt::Get(SlabDesignFileNo, i, slabStart[static_cast<std::size_t>(i)]);
    const auto transferBars = [&](float storeyShear) {
        for (long long i = 1; i <= beams; ++i) rt::Put(BeamRebarFileNo, i, beamStart[static_cast<std::size_t>(i)]);
        for (long long i = 1; i <= slabs; ++i) rt::Put(SlabDesignFileNo, i, slabStart[static_cast<std::size_t>(i)]);
        SetShears(LWall(), storeyShear, 0.75f * storeyShear);
        RunDiaphragmTransferCheck(0, 1, LWall(), nullptr, nullptr, nullptr);
        std::vector<std::string> bars;
        for (long long i = 1; i <= beams; ++i) {
            K k;
            rt::Get(BeamRebarFileNo, i, k);
            const int flags = k.Get(K::BarLockFlags);
            if ((flags & 1) != 0)
                bars.push_back(std::to_string(i) + " start " + std::to_string(k.Get(K::StartExtraTopCount)) + "x" +
                               std::to_string(k.Get(K::StartExtraTopDiameter)));
            if ((flags & 2) != 0)
                bars.push_back(std::to_string(i) + " end " + std::to_string(k.Get(K::EndExtraTopCount)) + "x" +
                               std::to_string(k.Get(K::EndExtraTopDiameter)));
        }
        return bars;
    };
    const std::vector<std::string> atLimit = transferBars(2060);
    ASSERT_EQ(atLimit.size(), 2u);
    for (const std::string& b : atLimit) EXPECT_NE(b.find(" 2x32"), std::string::npos) << b;
    EXPECT_EQ(transferBars(2070), atLimit);
}

// A wall whose faces cannot carry its shear even with the bars: the bit of
// an insufficient transfer and the mark that the bars could not be given,
// except for a wall whose stiffness was reduced, which never gets the bit.
TEST_F(DiaphragmTransferDemoTest, InsufficientTransferSetsTheWallsMarks) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SetShears(LWall(), 5000, 4000);
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        std::int32_t& flags = Model.ColumnTable[LWall()].V15;
        flags = reduced ? (flags | 1) : (flags & ~1);
        RunDiaphragmTransferCheck(0, 1, LWall(), nullptr, nullptr, nullptr);
        VR r;
        rt::Get(VerticalRebarFileNo, LWall(), r);
        EXPECT_EQ(r.Get(VR::CheckFlags) & 128, reduced ? 0 : 128);
        EXPECT_EQ(r.Get(VR::DiaphragmTransferFailure), 1);
    }
}

// A wall whose faces fall short even with the bars: the report advises a
// thicker slab for the face of the largest concrete share.
TEST_F(DiaphragmTransferDemoTest, AnInsufficientTransferAdvisesAThickerSlab) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    SetShears(LWall(), 5000, 4000);
    ReportLineList lines;
    RunDiaphragmTransferCheck(0, 0, LWall(), &lines, nullptr, nullptr);
    std::string advice;
    for (const auto& [text, colour] : lines.lines)
        if (text.find(" cm  increase plate height") != std::string::npos) advice = text;
    ASSERT_FALSE(advice.empty()) << lines.Text();
    // "D<slab> t=<t> cm  > <t + increase> cm  increase plate height"
    const std::size_t at = advice.find(" t="), more = advice.find(" cm  > ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(more, std::string::npos);
    const int t = std::stoi(advice.substr(at + 3)), advised = std::stoi(advice.substr(more + 7));
    EXPECT_GT(advised, t + 10) << advice;
    common::Language.EnglishFlag = 0;
}

// Under TBDY 2018 the title names the code's sections and the demand is the
// storey's diaphragm factor times the difference of the storey shears.
TEST_F(DiaphragmTransferDemoTest, TheCodeDecidesTheTitleAndTheDemandLine) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const float code = Options.Value[22][3];
    for (const bool tbdy : {false, true}) {
        SCOPED_TRACE(tbdy);
        Options.Value[22][3] = tbdy ? 6 : (code == 6 ? 5 : code);
        ReportLineList lines;
        RunDiaphragmTransferCheck(0, 0, LWall(), &lines, nullptr, nullptr);
        EXPECT_EQ(lines.caption.find("TBDY2018-7.11.6, 17.9") != std::string::npos, tbdy);
        const std::string text = lines.Text();
        EXPECT_EQ(text.find("Vx=D\xD7(Vxbot-Vxtop)=") != std::string::npos, tbdy);
        EXPECT_EQ(text.find("Vx=(Vxbot-Vxtop)=(") != std::string::npos, !tbdy);
    }
    Options.Value[22][3] = code;
    common::Language.EnglishFlag = 0;
}

// A wall panel: its plan outline with its end columns, its own letter in the
// report, and its ".SWX" record written.
TEST_F(DiaphragmTransferDemoTest, APanelIsCheckedWithItsPlanOutline) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    std::int32_t beam = 0, record = 0;
    const long long walls = rt::LOF(PanelFileNo) / VerticalMemberRecordLength;
    for (std::int32_t n = 1; n <= walls && beam == 0; ++n) {
        VM r;
        rt::Get(PanelFileNo, n, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (b >= 1 && r.Get(VM::BottomStorey) >= 1) {
            beam = b;
            record = n;
        }
    }
    ASSERT_GT(beam, 0);
    ReportLineList lines;
    RunDiaphragmTransferCheck(1, 0, beam, &lines, nullptr, nullptr);
    ASSERT_FALSE(lines.lines.empty());
    const std::string& first = lines.lines.front().first;
    EXPECT_TRUE(first.rfind(common::ElementLetter("P"), 0) == 0 || first.find("no shearwall-plate") != std::string::npos) << first;
    VR before, after;
    rt::Get(PanelRebarFileNo, record, before);
    before.Set(VR::CheckFlags, static_cast<std::int16_t>(before.Get(VR::CheckFlags) | 128));
    rt::Put(PanelRebarFileNo, record, before);
    RunDiaphragmTransferCheck(1, 1, beam, nullptr, nullptr, nullptr);
    rt::Get(PanelRebarFileNo, record, after);
    // The panel's walls carry the demo's small shears: the bit is cleared.
    EXPECT_EQ(after.Get(VR::CheckFlags) & 128, 0);
    common::Language.EnglishFlag = 0;
}

// The surplus bars of an ordinary beam's face: its top hangers and bent-up
// bars and the end bars of the end it meets the wall with, less the area its
// own design needs at that end; their force acts across the beam's line.
// Hanger 2 x 12, bent-up 1 x 14 and first-end bars 3 x 16 less the 4 cm² the
// first end needs: 2.2624 + 1.5397 + 6.0330 - 4 = 5.8350 cm², stored as 584
// hundredths; the second end (2 x 14 less 10 cm²) has none to spare.
TEST_F(DiaphragmTransferDemoTest, ABeamFaceCarriesTheBarsItsEndDoesNotNeed) {
    using K = model::BeamRebarRecord;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t b = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && b == 0; ++i)
        if (Model.BeamTable[i].V15 == 0) b = i;
    ASSERT_GT(b, 0);
    K k;
    rt::Get(BeamRebarFileNo, b, k);
    const auto bars = [&](model::I16 count, model::I16 diameter, int n, int d) {
        k.Set(count, static_cast<std::int16_t>(n));
        k.Set(diameter, static_cast<std::int16_t>(d));
    };
    bars(K::TopHangerCount, K::TopHangerDiameter, 2, 12);
    bars(K::BentUpCount, K::BentUpDiameter, 1, 14);
    bars(K::SecondBentUpCount, K::SecondBentUpDiameter, 0, 0);
    bars(K::StartExtraTopCount, K::StartExtraTopDiameter, 3, 16);
    bars(K::EndExtraTopCount, K::EndExtraTopDiameter, 2, 14);
    k.Set(K::AsTopLeft, 4.0f);
    k.Set(K::AsTopRight, 10.0f);
    rt::Put(BeamRebarFileNo, b, k);
    common::SetElementMaterial(Model.BeamTable[b].MaterialNumber);
    const double fyd = common::SteelStrength(common::Materials.CurrentSteelClass) / common::Materials.SteelMaterialFactor;
    const double asb = 2 * 144 / 127.3 + 196 / 127.3 + 3 * 256 / 127.3 - 4;
    struct Row {
        std::int32_t end, axis;
        double area;
        bool across;  // the force goes into forceA (a line of the second family)
    };
    for (const Row& row : {Row{1, 2000, asb, false}, Row{1, 2001, asb, true}, Row{2, 1001, 0, false}, Row{0, 2002, 0, true}}) {
        SCOPED_TRACE(std::to_string(row.end) + " " + std::to_string(row.axis));
        const std::int32_t line = Model.BeamTable[b].LineAxis;
        Model.BeamTable[b].LineAxis = static_cast<std::int16_t>(row.axis);
        TransferFace f;
        f.Member = 10000 + b;
        f.BeamEnd = row.end;
        std::vector<TransferFace> faces{f};
        float forceA = -1, forceB = -1;
        std::int32_t edge = 7;
        FaceSurplusRebarForce(0, faces, forceA, forceB, edge);
        Model.BeamTable[b].LineAxis = line;
        EXPECT_EQ(edge, 7);  // a beam face names no slab edge
        EXPECT_EQ(faces[0].AsbCode, 1);
        EXPECT_EQ(faces[0].AsbValue, row.area > 0 ? 584 : 0);
        EXPECT_NEAR(row.across ? forceA : forceB, fyd * row.area / 1000, 1e-3);
        EXPECT_EQ(row.across ? forceB : forceA, 0);
    }
    // Large surpluses are stored by their root: 300 cm² as 30000 hundredths,
    // 301 as 1735 (the root 17.349), anything above 30000 as 30000.
    bars(K::TopHangerCount, K::TopHangerDiameter, 0, 0);
    bars(K::BentUpCount, K::BentUpDiameter, 0, 0);
    bars(K::StartExtraTopCount, K::StartExtraTopDiameter, 0, 0);
    for (const auto& [need, code, value] : {std::tuple{-300.0f, 1, 30000}, std::tuple{-301.0f, 2, 1735}, std::tuple{-40000.0f, 2, 17321}}) {
        k.Set(K::AsTopLeft, need);
        rt::Put(BeamRebarFileNo, b, k);
        TransferFace f;
        f.Member = 10000 + b;
        f.BeamEnd = 1;
        std::vector<TransferFace> faces{f};
        float forceA = 0, forceB = 0;
        std::int32_t edge = 0;
        FaceSurplusRebarForce(0, faces, forceA, forceB, edge);
        EXPECT_EQ(faces[0].AsbCode, code) << need;
        EXPECT_EQ(faces[0].AsbValue, value) << need;
    }
}

// A column-type wall meets the slabs at its own level from the column table:
// a wall whose level lies a metre above its storey's touches none of the
// storey's slabs (made of a kind the slab-area walk passes over, so that the
// level alone decides) and ends with the "no connection" line.
TEST_F(DiaphragmTransferDemoTest, AWallMeetsTheSlabsAtItsOwnLevel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    for (std::int32_t i = 1; i <= Model.FloorCount; ++i)
        if (Model.FloorTable[i].V25 == 0) Model.FloorTable[i].V25 = 2;
    const std::int32_t storey = Model.ColumnTable[LWall()].Number / Model.ColumnDivisor;
    const float level = Model.StoreyTable[storey].Level;
    ASSERT_FLOAT_EQ(Model.ColumnTable[LWall()].V22, level);
    const std::string none = "Since there is no shearwall-plate connection";
    for (const float raised : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(raised);
        Model.ColumnTable[LWall()].V22 = level + raised;
        ReportLineList lines;
        RunDiaphragmTransferCheck(0, 0, LWall(), &lines, nullptr, nullptr);
        ASSERT_FALSE(lines.lines.empty());
        EXPECT_EQ(lines.lines.front().first.find(none) != std::string::npos, raised > 0.5f) << lines.lines.front().first;
    }
    common::Language.EnglishFlag = 0;
}

// A panel whose flags word the check leaves at 0 gets its check mark in the
// beam table cleared, like a column-type wall; other flags keep the mark.
TEST_F(DiaphragmTransferDemoTest, APanelLeftWithoutFlagsLosesItsCheckMark) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t beam = 0, record = 0;
    const long long walls = rt::LOF(PanelFileNo) / VerticalMemberRecordLength;
    for (std::int32_t n = 1; n <= walls && beam == 0; ++n) {
        VM r;
        rt::Get(PanelFileNo, n, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (b >= 1 && r.Get(VM::BottomStorey) >= 1) {
            beam = b;
            record = n;
        }
    }
    ASSERT_GT(beam, 0);
    for (const auto& [flags, mark] : {std::pair{128, 0}, std::pair{128 + 8, 5}}) {
        SCOPED_TRACE(flags);
        VR r;
        rt::Get(PanelRebarFileNo, record, r);
        r.Set(VR::CheckFlags, static_cast<std::int16_t>(flags));
        rt::Put(PanelRebarFileNo, record, r);
        BeamStateFlagsOf(beam) = 5;
        RunDiaphragmTransferCheck(1, 1, beam, nullptr, nullptr, nullptr);
        rt::Get(PanelRebarFileNo, record, r);
        ASSERT_EQ(r.Get(VR::CheckFlags), flags - 128);
        EXPECT_EQ(BeamStateFlagsOf(beam), mark);
    }
}

// The demand: the storey shear the wall hands to the floor, its own
// record's less the one of the wall above. A column-type wall with 400 and
// 300 t below 150 and 100 t above hands over 250 and 200 t, the full 400 and
// 300 t with no wall above; under the 2018 code both are times the storey's
// diaphragm factor. A panel adds the shears of its end columns that are no
// part of a wall panel, with those of their columns above: 40 + 10 + 6 = 56
// and 30 + 8 + 4 = 42 t below, 15 + 2 = 17 and 10 + 1 = 11 t above.
TEST_F(DiaphragmTransferDemoTest, TheDemandIsTheShearHandedToTheFloor) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const auto put = [](int file, std::int32_t record, float x, float y, std::int32_t above) {
        VM r;
        rt::Get(file, record, r);
        r.Set(VM::ShearX, 9, x);
        r.Set(VM::ShearY, 11, y);
        r.Set(VM::MemberAbove, static_cast<std::int16_t>(above));
        r.Set(VM::PanelLink, std::int16_t{0});
        rt::Put(file, record, r);
    };
    const float code = Options.Value[22][3];
    Options.Value[22][3] = code == 6 ? 5 : code;
    TransferWall w;
    w.Kind = 0;
    w.Member = 1;
    w.Storey = Model.ColumnTable[1].Number / Model.ColumnDivisor;
    TransferForces t;
    put(ColumnFileNo, 1, 400, 300, 2);
    put(ColumnFileNo, 2, 150, 100, 0);
    TransferDemand(w, t);
    EXPECT_FLOAT_EQ(t.Vx, 250);
    EXPECT_FLOAT_EQ(t.Vy, 200);
    put(ColumnFileNo, 1, 400, 300, 0);
    TransferDemand(w, t);
    EXPECT_FLOAT_EQ(t.Vx, 400);
    EXPECT_FLOAT_EQ(t.Vy, 300);
    Options.Value[22][3] = 6;
    TransferDemand(w, t);
    EXPECT_FLOAT_EQ(t.D, DiaphragmFactor(w.Storey));
    EXPECT_FLOAT_EQ(t.Vx, DiaphragmFactor(w.Storey) * 400);
    Options.Value[22][3] = code == 6 ? 5 : code;

    // A panel with two ordinary end columns.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && beam == 0; ++i)
        if (Model.BeamTable[i].V15 != 0) beam = i;
    ASSERT_GT(beam, 0);
    model::BeamRecord b;
    rt::Get(BeamFileNo, beam, b);
    const std::int32_t wall = b.Get(model::BeamRecord::PanelRecord);
    ASSERT_GE(wall, 1);
    ASSERT_LE(wall + 1, rt::LOF(PanelFileNo) / VerticalMemberRecordLength);
    put(PanelFileNo, wall, 40, 30, wall + 1);
    put(PanelFileNo, wall + 1, 15, 10, 0);
    put(ColumnFileNo, 3, 10, 8, 4);
    put(ColumnFileNo, 4, 2, 1, 0);
    put(ColumnFileNo, 5, 6, 4, 0);
    w = TransferWall{};
    w.Kind = 1;
    w.Member = beam;
    w.FirstEndColumn = 3;
    w.SecondEndColumn = 5;
    TransferDemand(w, t);
    EXPECT_FLOAT_EQ(t.Vxbot, 56);
    EXPECT_FLOAT_EQ(t.Vybot, 42);
    EXPECT_FLOAT_EQ(t.Vxtop, 17);
    EXPECT_FLOAT_EQ(t.Vytop, 11);
    EXPECT_FLOAT_EQ(t.Vx, 39);
    EXPECT_FLOAT_EQ(t.Vy, 31);
    // An end column whose record names a wall panel (a panel's end zone)
    // is still a column of the panel's demand; one that the column table
    // marks as a wall (its wall direction) hands its shear over in its own
    // check and adds nothing.
    VM c;
    rt::Get(ColumnFileNo, 5, c);
    c.Set(VM::PanelLink, static_cast<std::int16_t>(wall));
    rt::Put(ColumnFileNo, 5, c);
    TransferDemand(w, t);
    EXPECT_FLOAT_EQ(t.Vxbot, 56);
    EXPECT_FLOAT_EQ(t.Vybot, 42);
    std::int16_t& wallMark = model::PreparedMembers.Columns[5].WallDirection;
    const std::int16_t kept = wallMark;
    wallMark = 1;
    TransferDemand(w, t);
    EXPECT_FLOAT_EQ(t.Vxbot, 50);
    EXPECT_FLOAT_EQ(t.Vybot, 38);
    wallMark = kept;
    Options.Value[22][3] = code;
}

// The slab transfer bars of one direction: with no bars of its own at the
// edge, one slab face 1 m long and fyd = 3000, a shortfall of dV t needs
// A = dV x 1000 / 1 / 3000 x 1.01 cm²/m: 59.376 t gives 19.99, which the
// slab can take; 59.703 t gives 20.1, above the 20 cm²/m the slab can hold
// (the bars are still placed). A face shorter than 0.2 m takes no bars, and
// then the other direction gets none either.
TEST_F(DiaphragmTransferDemoTest, SlabTransferBarsHoldTwentyPerMetreAtMost) {
    using D = model::SlabDesignRecord;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t s = 1;
    Model.FloorTable[s].V8 = 0;  // solid: the edge's bars are spacings
    const auto clear = [&] {
        D r;
        rt::Get(SlabDesignFileNo, s, r);
        r.Set(EdgeSupportDiameter(2), std::int16_t{0});
        r.Set(EdgeSupportValue(2), std::int16_t{0});
        r.Set(D::TransferFlags, std::uint8_t{0});
        r.Set(D::TransferByte2, std::uint8_t{0});
        rt::Put(SlabDesignFileNo, s, r);
    };
    struct Case {
        const char* name;
        float length, dVx, dVy;
        int notPossible;
        bool bars;
    };
    const Case cases[] = {
        {"19.99 per metre", 1.0f, 59.376f, 0, 0, true},
        {"20.1 per metre", 1.0f, 59.703f, 0, 1, true},
        {"a face of 0.19 m", 0.19f, 10, 10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        TransferWall w;
        TransferFace f;
        f.Member = s;
        f.R1 = 0;
        f.R2 = c.length;
        w.Faces = {f};
        TransferForces t;
        t.fyd = 3000;
        t.FirstSlab = s;
        t.FirstEdge = 2;
        t.Vx = c.dVx;
        t.Vy = c.dVy;
        SlabTransferReinforcement(w, t);
        EXPECT_EQ(t.TransferNotPossible, c.notPossible);
        D r;
        rt::Get(SlabDesignFileNo, s, r);
        EXPECT_EQ(r.Get(D::TransferFlags), c.bars ? 4 : 0);
    }
}

// Two early ends: a slab of the filling kind at the wall, beside slabs of
// the ordinary kinds, ends the check with its line and writes nothing (the
// transfer bit stays as it was); a panel of a material of kind 6 only has
// its transfer bit cleared.
TEST_F(DiaphragmTransferDemoTest, AFillingSlabOrAPanelOfKindSixEndTheCheck) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    {
        SetShears(LWall(), 5000, 4000);
        const std::string filling = "Shearwall-plate transfer control will not be performed at the filling edge.";
        const std::int32_t storey = Model.ColumnTable[LWall()].Number / Model.ColumnDivisor;
        bool ended = false;
        for (std::int32_t i = 1; i <= Model.FloorCount && !ended; ++i) {
            if (Model.FloorTable[i].Number / Model.SlabDivisor != storey || Model.FloorTable[i].V25 != 0) continue;
            VR r;
            rt::Get(VerticalRebarFileNo, LWall(), r);
            r.Set(VR::CheckFlags, std::int16_t{128});
            rt::Put(VerticalRebarFileNo, LWall(), r);
            Model.FloorTable[i].V25 = 4;
            ReportLineList lines;
            RunDiaphragmTransferCheck(0, 0, LWall(), &lines, nullptr, nullptr);
            Model.FloorTable[i].V25 = 0;
            if (lines.lines.size() != 1 || lines.lines.front().first != filling) continue;
            ended = true;
            rt::Get(VerticalRebarFileNo, LWall(), r);
            EXPECT_EQ(r.Get(VR::CheckFlags), 128);
        }
        EXPECT_TRUE(ended);
    }
    {
        std::int32_t beam = 0, record = 0;
        const long long walls = rt::LOF(PanelFileNo) / VerticalMemberRecordLength;
        for (std::int32_t n = 1; n <= walls && beam == 0; ++n) {
            VM r;
            rt::Get(PanelFileNo, n, r);
            const std::int32_t b = r.Get(VM::PanelLink);
            if (b >= 1) beam = b, record = n;
        }
        ASSERT_GT(beam, 0);
        Model.BeamTable[beam].MaterialNumber = 1;
        Model.MaterialTable[1].V5 = 6;
        VR r;
        rt::Get(PanelRebarFileNo, record, r);
        r.Set(VR::CheckFlags, std::int16_t{128 + 8});
        rt::Put(PanelRebarFileNo, record, r);
        ReportLineList lines;
        RunDiaphragmTransferCheck(1, 0, beam, &lines, nullptr, nullptr);
        EXPECT_TRUE(lines.lines.empty()) << lines.Text();
        rt::Get(PanelRebarFileNo, record, r);
        EXPECT_EQ(r.Get(VR::CheckFlags), 8);
    }
    common::Language.EnglishFlag = 0;
}

// The run hands the project's behaviour factors to the capacity reports,
// in place of whatever the last capacity run left there (1 here): after the
// L wall's check they read Rx = 8 and Ry = 7, the project's.
TEST_F(DiaphragmTransferDemoTest, TheRunHandsTheBehaviourFactorsToTheCapacityReports) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SetShears(LWall(), 400, 300);
    CapacityRun.In.BehaviourFactorX = CapacityRun.In.BehaviourFactorY = 1;
    Model.BehaviourFactorX = 8;
    Model.BehaviourFactorY = 7;
    ReportLineList lines;
    RunDiaphragmTransferCheck(0, 0, LWall(), &lines, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(CapacityRun.In.BehaviourFactorX, 8);
    EXPECT_DOUBLE_EQ(CapacityRun.In.BehaviourFactorY, 7);
    CapacityRun = CapacityRunState{};
}

// The slab bars' design strength: the project's slab steel, or the beam and
// column steel when no slab steel is given (class 0 has no strength).
// Class 3 at 4200 and class 1 at 2200 kgf/cm², gamma s 1.15:
// slab class 0 with beam class 3 gives 4200 / 1.15 = 3652.17,
// slab class 1 gives 2200 / 1.15 = 1913.04.
TEST_F(DiaphragmTransferDemoTest, SlabBarsWithoutASlabSteelTakeTheBeamSteel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::MaterialState& s = common::Materials;
    s.DesignMethod = 1;
    s.SteelClassStrength[1] = 2200;
    s.SteelClassStrength[3] = 4200;
    s.SteelMaterialFactor = 1.15f;
    s.BeamColumnSteelClass = 3;
    TransferWall w;
    w.Kind = 0;
    w.Member = LWall();
    for (const auto& [slab, fyd] : {std::pair{0, 3652.17f}, std::pair{1, 1913.04f}}) {
        SCOPED_TRACE(slab);
        SlabDesign.Options.SlabSteelClass = slab;
        TransferForces t;
        TransferMaterials(w, t);
        EXPECT_NEAR(t.fyd, fyd, 0.01f);
    }
}

// A panel of material kind 6 only has its transfer bit cleared: with no
// other flag left (128 -> 0) its check mark in the beam table stays (5).
TEST_F(DiaphragmTransferDemoTest, APanelOfKindSixKeepsItsCheckMark) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t beam = 0, record = 0;
    const long long walls = rt::LOF(PanelFileNo) / VerticalMemberRecordLength;
    for (std::int32_t n = 1; n <= walls && beam == 0; ++n) {
        VM r;
        rt::Get(PanelFileNo, n, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (b >= 1) beam = b, record = n;
    }
    ASSERT_GT(beam, 0);
    Model.BeamTable[beam].MaterialNumber = 1;
    Model.MaterialTable[1].V5 = 6;
    for (const std::int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        VR r;
        rt::Get(PanelRebarFileNo, record, r);
        r.Set(VR::CheckFlags, std::int16_t{128});
        rt::Put(PanelRebarFileNo, record, r);
        BeamStateFlagsOf(beam) = 5;
        ReportLineList lines;
        RunDiaphragmTransferCheck(1, mode, beam, mode == 0 ? &lines : nullptr, nullptr, nullptr);
        rt::Get(PanelRebarFileNo, record, r);
        EXPECT_EQ(r.Get(VR::CheckFlags), 0);
        EXPECT_EQ(BeamStateFlagsOf(beam), 5);
    }
}

}  // namespace
}  // namespace virmon::test
