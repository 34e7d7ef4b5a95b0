// The strain performance report's opening on the demo existing building
// under TBDY2018: title, building-data block, mass participation and the
// behaviour factor note, then the shear ductility and concrete damage
// checks, golden text in both languages through the real readers; the
// displacement file is only read; a masonry building prints no title and
// the wall type line; the behaviour factor note by building kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/beam_hinge_table.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/passes/member_preparation.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_header.h"
#include "dralip/performance/strain/chord_rotation_picture.h"
#include "dralip/performance/strain/member_chord_rotation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/report_value.h"
#include "tools/demo/demo_masonry_walls.h"
#include "common/helpers/materials_state.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class StrainReportOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;
        s.polygonColumnAngle = 90;  // the L turned a quarter: its hinge rows bend about the plan axes
        s.damageLimitShears = true;
        s.strainJointRotations = true;  // the first beam's ends in every strain zone
        s.strainAxialOverload = true;   // the second column's axial stress past the concrete strength
        return s;
    }
};

TEST_F(StrainReportOnDemo, OpeningAndChecksInBothLanguages) {
    PerformanceOptions.DamageLimitOptions = 7;
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        const std::string text = PrintText([] { PrintStrainPerformanceReport(0); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "strain_report_opening_en.PRN" : "strain_report_opening_tr.PRN");
        EXPECT_NE(text.find(english ? "LINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT" : "LINEER ANALIZ-PLAST"),
                  std::string::npos);
        EXPECT_NE(text.find(english ? "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1" : "R=1 ALINARAK"), std::string::npos);
        EXPECT_NE(text.find(english ? "SHEAR STRENGTH" : "KESME DAYANIM"), std::string::npos);
        EXPECT_EQ(seismic::PushoverInputs.PerformanceMethod, 3);
        EXPECT_NE(text.find(english ? "BUILDING PERFORMANCE RESULTS" : "BINA PERFORMANS SONUCU"), std::string::npos);
    }
}

// The stirrup hooks are value 16 of the project's assessment detailing word,
// not of its existing-building option word (whose value 16 the demo's
// capacity run sets for the joint shear check): 135 degrees on the demo,
// 90 with the reduction on the word of the 90 degree hooks.
class StrainReportHooks90 : public StrainReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StrainReportOnDemo::Spec();
        s.stirrupHooks90 = true;
        return s;
    }
};

TEST_F(StrainReportOnDemo, StirrupHooksOfTheDemoCloseAt135) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Model.OptionBit16, 1);
    EXPECT_EQ(testing_support::ValueAfterLabel(PrintText([] { PrintStrainPerformanceReport(0); }), "STIRRUP HOOKS CLOSING ANGLE"), "135\xB0");
}

TEST_F(StrainReportHooks90, TheReductionLine) {
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(testing_support::ValueAfterLabel(PrintText([] { PrintStrainPerformanceReport(0); }), "STIRRUP HOOKS CLOSING ANGLE"), "90\xB0,  \xEFsh %30 REDUCTION");
}

TEST_F(StrainReportOnDemo, MissingDisplacementFileIsReadAsZerosAndNotCreated) {
    const std::string dis = ProjectBasePath() + ".DIS";
    std::filesystem::remove(dis);
    PrintText([] { OpenStrainReport(); });
    ASSERT_TRUE(StrainReport.Displacements);
    EXPECT_FALSE(StrainReport.Displacements->Open());
    EXPECT_EQ(StrainReport.Displacements->Record(1), 0.0f);
    EXPECT_FALSE(std::filesystem::exists(dis));
}

TEST_F(StrainReportOnDemo, OpeningClearsTheWorkTables) {
    StrainReport.BrittleMemberCount = 5;
    StrainReport.ZurColumnCount = 2;
    PrintText([] { OpenStrainReport(); });
    EXPECT_EQ(StrainReport.BrittleMemberCount, 0);
    EXPECT_EQ(StrainReport.ZurColumnCount, 0);
    ASSERT_EQ(StrainReport.StoreyBeamCount.size(), static_cast<std::size_t>(StrainStoreyRows));
    EXPECT_EQ(StrainReport.StoreyBeamCount[1][0], 0);
    EXPECT_TRUE(StrainReport.Displacements && StrainReport.Displacements->Open());
}

TEST_F(StrainReportOnDemo, WithoutAssessmentOnlyTheNoteFollowsTheTitle) {
    model::Model.OptionBit1 = 0;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        OpenStrainReport();
        PrintStrainReportBuildingData();
    });
    EXPECT_EQ(text.find("BUILDING DATA LEVEL FACTOR"), std::string::npos);
    EXPECT_NE(text.find("PERFORMANCE REPORT"), std::string::npos);
}

TEST_F(StrainReportOnDemo, MasonryBuildingPrintsTheWallTypeAndNoTitle) {
    model::BuildingClass.MasonryClass = 2;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        OpenStrainReport();
        PrintStrainReportBuildingData();
    });
    EXPECT_EQ(text.find("PERFORMANCE REPORT"), std::string::npos);
    EXPECT_EQ(text.find("REBAR LAN LENGTH"), std::string::npos);
    EXPECT_EQ(text.find("STIRRUP HOOKS"), std::string::npos);
    EXPECT_NE(text.find("SOIL CLASS"), std::string::npos);
}

// The wall type line of a masonry building names the masonry materials of
// the project, 0 to its last material number: the demo's masonry building
// has two, its wall panels' material and the brick of its piers (material
// 3), both of unit kind 0 (perforated brick; kind 3 is briquette), and not
// a masonry row of the table past the project's last material (4), which
// belongs to no project member.
class StrainReportOnMasonry : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        demo::ParseMasonryWalls("masonry,existing", s);
        return s;
    }
};

TEST_F(StrainReportOnMasonry, TheWallTypeNamesOnlyTheProjectsMaterials) {
    common::Language.EnglishFlag = 1;
    const auto wallType = [this] {
        return testing_support::ValueAfterLabel(PrintText([] {
                                                    OpenStrainReport();
                                                    PrintStrainReportBuildingData();
                                                }),
                                                "WALL TYPE");
    };
    ASSERT_NE(model::BuildingClass.MasonryClass & 2, 0);
    ASSERT_EQ(model::Model.MaterialCount, demo::MasonryStoneClass);
    ASSERT_EQ(common::Materials.MaterialTable[demo::MasonryBrickClass].SteelClass, 6.0f);
    int masonry = 0;
    for (int i = 0; i <= model::Model.MaterialCount; ++i) masonry += common::Materials.MaterialTable[i].SteelClass == 6.0f;
    ASSERT_EQ(masonry, 2);
    EXPECT_EQ(wallType(), "Vertical perforated brick\\Vertical perforated brick");
    common::Materials.MaterialTable[7].SteelClass = 6.0f;
    EXPECT_EQ(wallType(), "Vertical perforated brick\\Vertical perforated brick");
    model::Model.MasonryTable[demo::MasonryBrickClass][5] = 3;
    EXPECT_EQ(wallType(), "Vertical perforated brick\\Full briquette");
}

// The end sets of the demo's columns from its displacement file agree with
// the storey displacements the seismic results reader took from it.
TEST_F(StrainReportOnDemo, ColumnEndSetsFollowTheStoreyDisplacements) {
    PrintText([] { OpenStrainReport(); });
    const model::SeismicResultsState& s = model::SeismicResults;
    const DisplacementLayout layout{s.CaseStride, s.JointRecords, s.DiaphragmCount};
    ASSERT_GT(layout.CaseRecords, 0);
    const float R = 2.5f;
    int checked = 0;
    double largest = 0;
    for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) {
        model::VerticalMemberRecord v;
        rt::Get(model::ColumnFileNo, i, v);
        const std::int32_t joint = v.Get(model::VerticalMemberRecord::TopJoint), row = v.Get(model::VerticalMemberRecord::DiaphragmRow);
        if (joint < 1 || row < 1) continue;
        const double x = v.Get(model::VerticalMemberRecord::PlanX), y = x;  // any plan point: the rotation term is checked with it
        // The storey row's centre of rigidity, about which it turns.
        model::SeismicResults.CentreX[static_cast<std::size_t>(row)] = 1.0;
        model::SeismicResults.CentreY[static_cast<std::size_t>(row)] = 2.0;
        const EndDisplacementSet top = ReadEndDisplacements(*StrainReport.Displacements, layout, {joint, row, true}, R, x, y, 0);
        for (int c = 1; c <= 4; ++c) {
            const double ux = s.CaseDispX[c + 8][row], uy = s.CaseDispY[c + 8][row], rz = s.CaseRot[c + 8][row];
            EXPECT_NEAR(top.E[3][c], R * (ux + rz * (y - 2.0)), 1e-6) << i << " " << c;
            EXPECT_NEAR(top.E[4][c], R * (uy + rz * (x - 1.0)), 1e-6) << i << " " << c;
            largest = std::max(largest, std::fabs(static_cast<double>(top.E[3][c])) + std::fabs(static_cast<double>(top.E[4][c])));
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(largest, 0.0);  // the demo's earthquake moves its storeys
}

// The beam table: each printed beam counts once per direction in the zone
// tables, in X or Y (or both) in the storey counts, and the table closes
// with its bottom rule after the last beam.
TEST_F(StrainReportOnDemo, BeamTableCountsAndClosesAfterTheLastBeam) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintStrainPerformanceReport(0); });
    const std::size_t title = text.find("BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY");
    ASSERT_NE(title, std::string::npos);
    std::size_t printed = 0;
    for (std::size_t at = text.find(">k", title); at != std::string::npos; at = text.find(">k", at + 2)) ++printed;
    ASSERT_GT(printed, 0u);
    for (int d = 0; d < 4; ++d) {
        long total = 0;
        for (const auto& row : StrainReport.BeamZoneCount[static_cast<std::size_t>(d)])
            for (int z = 1; z <= 4; ++z) total += row[z];
        EXPECT_EQ(total, static_cast<long>(printed)) << d;
    }
    long storeyBeams = 0;
    for (const auto& row : StrainReport.StoreyBeamCount) storeyBeams += row[0] + row[1];
    EXPECT_GE(storeyBeams, static_cast<long>(printed));
    // The last line of the table, before the column table's title, is its
    // bottom border ("À" in the printer's code page).
    const std::size_t columns = text.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY", title);
    ASSERT_NE(columns, std::string::npos);
    std::size_t last = std::string::npos;
    for (std::size_t at = text.find('\n', title); at != std::string::npos && at + 1 < columns; at = text.find('\n', at + 1)) {
        const unsigned char c = static_cast<unsigned char>(text[at + 1]);
        if (c == 0xA1u || c == 0xC3u || c == 0xC0u) last = at + 1;  // "¡", "Ã", "À": a row or rule of the table
    }
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(text[last]), 0xC0u);
}

// A beam whose record holds a brittle damage code (10 or more) counts as
// brittle in the beam table and is named in the list of brittle members to
// retrofit, from the record itself even when no other chapter of the print
// job read the codes before; a column's code likewise.
TEST_F(StrainReportOnDemo, RecordDamageCodesReachTheBrittleMemberList) {
    using B = model::BeamRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && beam == 0; ++i) {
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        if (rec.Get(B::PanelRecord) == 0 && rec.Get(B::StartColumn) > 0) beam = i;
    }
    ASSERT_GE(beam, 1);
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    rec.Set(B::MemberPerformance, std::int16_t{12});
    rt::Put(model::BeamFileNo, beam, rec);
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 7;
    const std::string text = PrintText([] { PrintStrainPerformanceReport(0); });
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
    const std::size_t list = text.find("Retrofitting needful brittle member");
    ASSERT_NE(list, std::string::npos);
    const std::size_t beams = text.find("¡Beam  ¡", list);
    ASSERT_NE(beams, std::string::npos);
    const std::string row = text.substr(beams, text.find('\n', beams) - beams);
    EXPECT_NE(row.find("B" + seismic::MemberLabel(m.BeamTable[beam].Number, m.BeamDivisor)), std::string::npos) << row;
    EXPECT_GE(StrainReport.BrittleMemberCount, 1);
}

// The beam rows of the demo's T-beams: both yield moments of an end are
// magnitudes (the flanged one as well), and the total curvature demand never
// falls below the yield curvature, whatever the end rotation. Before, every
// flanged end printed "-3.00" and an end at rest a negative demand.
TEST_F(StrainReportOnDemo, BeamRowsCarryPositiveYieldMomentsAndDemandsFromYield) {
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 7;
    const std::string text = PrintText([] { PrintStrainPerformanceReport(0); });
    const std::size_t from = text.find("BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY");
    const std::size_t to = text.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    int rows = 0, atRest = 0;
    for (const std::string& line : Lines(text.substr(from, to - from))) {
        if (line.find("\xA1Lft\xA1") == std::string::npos && line.find("\xA1Rgt\xA1") == std::string::npos) continue;
        // Cells: first, direction, end, As, My, theta, phi y, phi t, x, ...
        std::vector<std::string> cells;
        for (std::size_t at = 0, next; at <= line.size(); at = next + 1) {
            next = line.find('\xA1', at);
            if (next == std::string::npos) next = line.size();
            cells.push_back(line.substr(at, next - at));
        }
        ASSERT_GE(cells.size(), 10u) << line;
        const double my = std::stod(cells[5]), theta = std::stod(cells[6]), phiY = std::stod(cells[7]), phiT = std::stod(cells[8]);
        EXPECT_GT(my, 0) << line;
        EXPECT_GE(phiT, phiY) << line;
        if (theta == 0) {
            EXPECT_EQ(cells[8].substr(1), cells[7]) << line;  // at rest: the yield curvature itself
            ++atRest;
        }
        ++rows;
    }
    EXPECT_GT(rows, 16);
    EXPECT_GT(atRest, 0);
}

// One end worked by hand: My = 9.16 tm at this end and My' = 3.00 tm (the
// flanged end) over Lc = 4.60 m, E = 2.85e6 t/m2, I = 0.003125 m4:
// θy = 9.16 · 4.60 / (3 · 8906.25) · (1 − 3.00 / 18.32) = 0.0015771 · 0.83624
// = 0.0013188; the other end θy' = 3.00 · 4.60 / 26718.75 · (1 − 9.16 / 6.00)
// = −0.00027202. With θ = 0.008 and Lp = 0.25 m, φy = 0.002441:
// φt = (0.008 − 0.0013188) / 0.25 + 0.002441 = 0.0291658; with θ = 0.001 (below
// θy) φt stays at φy.
TEST(BeamHingeEnds, YieldRotationAndCurvatureDemandByHand) {
    const double ei = 2.85e6 * 0.003125;
    EXPECT_NEAR(BeamEndYieldRotation(9.16, 3.00, 4.60, ei), 0.0013188, 5e-7);
    EXPECT_NEAR(BeamEndYieldRotation(3.00, 9.16, 4.60, ei), -0.00027202, 5e-8);
    EXPECT_EQ(BeamEndYieldRotation(0, 3.00, 4.60, ei), 0);
    EXPECT_NEAR(BeamEndCurvatureDemand(0.008, 0.0013188, 0.25, 0.002441), 0.0291658, 1e-7);
    EXPECT_NEAR(BeamEndCurvatureDemand(-0.008, 0.0013188, 0.25, 0.002441), 0.0291658, 1e-7);
    EXPECT_DOUBLE_EQ(BeamEndCurvatureDemand(0.001, 0.0013188, 0.25, 0.002441), 0.002441);
    EXPECT_DOUBLE_EQ(BeamEndCurvatureDemand(0.008, 0.0013188, 0, 0.002441), 0.002441);
}

// The chord rotation picture: on the graphic pages as the page list's next
// picture on a page of its own, the text file without it.
TEST_F(StrainReportOnDemo, ChordRotationPictureOnGraphicPages) {
    const QImage picture = ChordRotationPicture();
    ASSERT_EQ(picture.size(), QSize(752, 172));
    int dark = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 200);
    if (const char* keep = std::getenv("ZOV_KEEP_PICTURE")) picture.save(keep);
    std::int32_t before = 0;
    const std::string pages = PrintGraphic([&] {
        OpenStrainReport();
        PrintPageHeader(1);  // what the picture's own page starts with
        before = Pages.PicturesLoaded;
        PrintChordRotationPage();
    });
    EXPECT_EQ(Pages.PicturesLoaded, before + 1);
    EXPECT_EQ(Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)].size(), QSize(752, 172));
    const std::string text = PrintText([] {
        OpenStrainReport();
        const double y = Engine.LineY;
        PrintChordRotationPage();
        EXPECT_LE(Engine.LineY, y + 1);  // no picture, no room kept for it
    });
    EXPECT_FALSE(pages.empty());
}

// The report printed to a PDF file: the picture page before the beam
// table, read back by pdftotext and pdfinfo.
TEST_F(StrainReportOnDemo, PrintedToPdf) {
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 7;
    const std::string pdf = dir.File("strain_report.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.PdfPrinterState = 1;
    Engine.PdfJob = true;
    Engine.OutputMode = OutputPrinter;
    ASSERT_TRUE(RunPrintJobBody([] {
        SetUpReportPrinter();
        PrintStrainPerformanceReport(0);
    }));
    Engine.PdfJob = false;
    Engine.OutputMode = OutputTextFile;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("BUILDING DATA LEVEL FACTOR"), std::string::npos);
    EXPECT_NE(text.find("BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
    EXPECT_NE(text.find("43.248"), std::string::npos);  // the first beam's steel strain in CP (hoops in full, 135 degree hooks)
    EXPECT_NE(text.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
    EXPECT_NE(text.find("P101"), std::string::npos);
    EXPECT_NE(text.find("JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION"), std::string::npos);
    EXPECT_NE(text.find("BUILDING PERFORMANCE RESULTS AT DD2 GROUND MOTION LEVEL"), std::string::npos);
    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:"), std::string::npos);
}

// The brittle list names the beams by their check code (above 9), as the
// list of the nonlinear report does; a beam marked brittle by the shear
// ductility check alone (its brittle mark, its code 9 or less) is counted by
// the beam table but not named. A panel and a column are named by the
// brittle mark too, the column with the mark of the shear check.
TEST_F(StrainReportOnDemo, TheBrittleListNamesBeamsByTheirCheckCode) {
    using B = model::BeamRecord;
    using V = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    std::vector<std::int32_t> beams;
    std::int32_t previous = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && beams.size() < 2; ++k) {
        const std::int32_t number = m.BeamTable[k].Number;
        const bool first = number != previous;
        previous = number;
        B rec;
        rt::Get(model::BeamFileNo, k, rec);
        if (first && rec.Get(B::PanelRecord) == 0 && m.BeamTable[k + 1].Number != number) beams.push_back(k);
    }
    ASSERT_EQ(beams.size(), 2u);
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
    V wall;
    rt::Get(model::PanelFileNo, 1, wall);
    const std::int32_t panel = wall.Get(V::PanelLink);
    ASSERT_GE(panel, 1);
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
    nonlinear::RetrofitMarks.BeamCheckFlags[beams[0]] = 2;   // brittle in shear alone
    nonlinear::RetrofitMarks.BeamCheckCode[beams[1]] = 12;   // its check code
    nonlinear::RetrofitMarks.BeamCheckFlags[panel] = 2;
    nonlinear::RetrofitMarks.ColumnCheckFlags[1] = 2;
    common::Language.EnglishFlag = 1;
    double count = 1;
    const std::string text = PrintText([&count] { nonlinear::PrintBrittleMembersToRetrofit(count); });
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
    const auto row = [&text](const std::string& head) {
        const std::size_t at = text.find(head);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };
    const std::string beamRow = row("¡Beam  ¡"), panelRow = row("¡Panel ¡"), columnRow = row("¡Column¡");
    const auto named = [](const std::string& r, const std::string& name) {
        return r.find("¡" + name) != std::string::npos || r.find("," + name) != std::string::npos;
    };
    const std::string shearOnly = "B" + seismic::MemberLabel(m.BeamTable[beams[0]].Number, m.BeamDivisor);
    const std::string coded = "B" + seismic::MemberLabel(m.BeamTable[beams[1]].Number, m.BeamDivisor);
    EXPECT_TRUE(named(beamRow, coded + ",") || named(beamRow, coded + " ")) << beamRow;
    EXPECT_FALSE(named(beamRow, shearOnly + ",") || named(beamRow, shearOnly + " ")) << beamRow;
    EXPECT_TRUE(named(panelRow, "P" + seismic::MemberLabel(m.BeamTable[panel].Number, m.BeamDivisor) + "¹")) << panelRow;
    EXPECT_TRUE(named(columnRow, "C" + seismic::MemberLabel(m.ColumnTable[1].Number, m.ColumnDivisor) + "¹")) << columnRow;
}

// A steel beam or column has no damage state: the strain tables clear its
// record's code, its damage mark in the table and the lists' code, and keep
// its ZUR wrap value (the entry's performance code, another field).
class StrainReportSteelMembers : public StrainReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = StrainReportOnDemo::Spec();
        s.steelMember = s.plasticRotationMembers = true;
        return s;
    }
};

TEST_F(StrainReportSteelMembers, DamageMarksClearedWrapValuesKept) {
    using B = model::BeamRecord;
    using V = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && beam == 0; ++k)
        if (m.MaterialTable[m.BeamTable[k].MaterialNumber].SteelClass == 7.0f) beam = k;
    ASSERT_GE(beam, 1);
    ASSERT_EQ(m.MaterialTable[m.ColumnTable[1].MaterialNumber].SteelClass, 7.0f);
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    ASSERT_EQ(rec.Get(B::MemberPerformance), 3);
    m.BeamTable[beam].PerformanceMark = 3;
    m.ColumnTable[1].PerformanceMark = 3;
    m.BeamTable[beam].PerformanceCode = 201;
    m.ColumnTable[1].PerformanceCode = 201;
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
    PerformanceOptions.DamageLimitOptions = 7;
    PrintText([] { PrintStrainPerformanceReport(0); });
    rt::Get(model::BeamFileNo, beam, rec);
    EXPECT_EQ(rec.Get(B::MemberPerformance), 0);
    V col;
    rt::Get(model::ColumnFileNo, 1, col);
    EXPECT_EQ(col.Get(V::MemberPerformance), 0);
    EXPECT_EQ(m.BeamTable[beam].PerformanceMark, 0);
    EXPECT_EQ(m.ColumnTable[1].PerformanceMark, 0);
    EXPECT_EQ(nonlinear::RetrofitMarks.BeamCheckCode[beam], 0);
    EXPECT_EQ(nonlinear::RetrofitMarks.ConnectionCheckCode[1], 0);
    EXPECT_EQ(m.BeamTable[beam].PerformanceCode, 201);
    EXPECT_EQ(m.ColumnTable[1].PerformanceCode, 201);
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
}

TEST(StrainReportNote, BehaviourFactorByBuildingKind) {
    common::Language.EnglishFlag = 1;
    struct Case {
        int kind, newCode;
        float r;
        const char* text;
    } cases[] = {
        {0, 1, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"},
        {1, 1, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"},
        {2, 1, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=2.5"},
        {3, 1, 3.0f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=3"},
        {2, 0, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(BehaviourNoteText(c.kind, c.newCode, c.r), c.text) << c.kind << " " << c.newCode;
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(BehaviourNoteText(2, 1, 2.5f), "YAPI LINEER KAPASİTE HESABINDA R=2.5 ALINARAK ÇÖZÜM YAPILMIŞTIR.");
}

// The plain-bar rule of the settings store's "PlainBarOption" on the
// report's beam, column and wall-panel tables: with the option 1 or more
// and a main steel strength of the class table below 3200 kg/cm², every
// printed steel strain is 1.5 times the one without the option, except a
// column's with a jacket; otherwise it stays. The demo's members are S220
// (2200); the class table's value is also set to 3199, 3200 and 4200, and
// the design method to 0, under which the design strength of S420 is
// 100 x Int(4200 / ((4200 - 2200) / 7000 + 1.57) / 100) = 2200: the class
// table's 4200 still makes no plain bars. The strains are printed with three decimals, so a
// raised one lies within 0.0005 (1 + 1.5) of 1.5 times the plain one.
struct PlainBarStoreCase {
    const char* stored;  // the option in the store
    float strength;      // the class table's value, 0 for the demo's 2200
    double factor;
    int designMethod = -1;  // -1 the demo's
};

class PlainBarOnStrainTables : public StrainReportOnDemo, public ::testing::WithParamInterface<PlainBarStoreCase> {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StrainReportOnDemo::TearDown();
    }
    // Member kind ('B', 'C', 'P'), jacketed or not, and the printed steel
    // strain of every end row of the beam and the column and panel tables.
    struct EndStrain {
        char kind;
        bool jacket;
        double strain;
    };
    std::vector<EndStrain> Strains(const char* stored) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PlainBarOption", stored);
        model::LoadNamedSettingsFromStore();
        common::Language.EnglishFlag = 1;
        const std::string text = PrintText([] { PrintStrainPerformanceReport(0); });
        const std::size_t beams = text.find("BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY");
        const std::size_t columns = text.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY", beams);
        EXPECT_NE(beams, std::string::npos);
        EXPECT_NE(columns, std::string::npos);
        std::vector<EndStrain> out;
        char kind = 'B';
        bool jacket = false;
        for (const std::string& line : Lines(text.substr(beams))) {
            std::vector<std::string> cells;
            for (std::size_t at = 0, next; at <= line.size(); at = next + 1) {
                next = line.find('\xA1', at);
                if (next == std::string::npos) next = line.size();
                cells.push_back(line.substr(at, next - at));
            }
            if (cells.size() < 12 || !cells[0].empty()) continue;
            // A member's first row ends its name with a mark: ">k" a beam,
            // ">s" a column, ">p" a panel.
            const std::size_t mark = cells[1].rfind('>');
            if (mark != std::string::npos && mark + 2 < cells[1].size() && cells[1][mark + 1] != 'k') {
                kind = cells[1][mark + 1] == 's' ? 'C' : 'P';
                jacket = false;
                if (kind == 'C') {
                    const int number = std::stoi(cells[1].substr(mark + 2));
                    for (int c = 1; c <= model::Model.ColumnTotal; ++c)
                        if (model::Model.ColumnTable[c].Number == number) {
                            model::VerticalMemberRecord r;
                            rt::Get(model::ColumnFileNo, c, r);
                            jacket = r.Get(model::VerticalMemberRecord::LinkedMember) != 0;
                        }
                }
            }
            const bool beamRow = cells[3] == "Lft" || cells[3] == "Rgt";
            const bool columnRow = cells[3] == "X top" || cells[3] == "X bot" || cells[3] == "Y top" || cells[3] == "Y alt";
            if (beamRow && kind == 'B') out.push_back({'B', false, std::stod(cells[10])});
            else if (columnRow && kind != 'B') out.push_back({kind, jacket, std::stod(cells[11])});
        }
        return out;
    }
};

TEST_P(PlainBarOnStrainTables, TheSteelStrainsOfThePlainBarRule) {
    const PlainBarStoreCase& k = GetParam();
    auto& table = common::Materials.SteelClassStrength;
    std::vector<int> plainClasses;
    for (int c = 0; c <= 5; ++c)
        if (table[c] == 2200) plainClasses.push_back(c);
    ASSERT_FALSE(plainClasses.empty()) << "the demo's steel is S220";
    if (k.strength > 0)
        for (int c : plainClasses) table[c] = k.strength;
    const std::int16_t method = common::Materials.DesignMethod;
    if (k.designMethod >= 0) common::Materials.DesignMethod = static_cast<std::int16_t>(k.designMethod);
    const std::vector<EndStrain> plain = Strains(nullptr), raised = Strains(k.stored);
    for (int c : plainClasses) table[c] = 2200;
    common::Materials.DesignMethod = method;
    ASSERT_EQ(plain.size(), raised.size());
    int counted[3] = {};
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const EndStrain& a = plain[i];
        const double f = a.kind == 'C' && a.jacket ? 1.0 : k.factor;
        EXPECT_NEAR(raised[i].strain, f * a.strain, 0.00125) << a.kind << " row " << i;
        if (a.strain > 0.1) ++counted[a.kind == 'B' ? 0 : a.kind == 'C' ? 1 : 2];
    }
    EXPECT_GT(counted[0], 8);
    EXPECT_GT(counted[1], 8);
    EXPECT_GT(counted[2], 8);
}

INSTANTIATE_TEST_SUITE_P(Demo, PlainBarOnStrainTables,
                         ::testing::Values(PlainBarStoreCase{"1", 0, 1.5}, PlainBarStoreCase{"2", 0, 1.5},
                                           PlainBarStoreCase{"0", 0, 1.0}, PlainBarStoreCase{"1", 3199, 1.5},
                                           PlainBarStoreCase{"1", 3200, 1.0}, PlainBarStoreCase{"1", 4200, 1.0},
                                           PlainBarStoreCase{"1", 4200, 1.0, 0}, PlainBarStoreCase{"1", 0, 1.5, 0}));

}  // namespace
}  // namespace dralip::test
