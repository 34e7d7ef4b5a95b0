// The member performance report of the retrofit demo (--member-performance):
// its five tables and the capacity diagrams against golden files reviewed by
// hand, the values worked by hand, and the rules of the tables.

#include <cmath>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "../chapters/golden_files.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/engine/number_fields.h"
#include "dralip/retrofit/beam_stirrup_area.h"
#include "dralip/retrofit/existing_column_capacity.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "dralip/retrofit/member_shear_capacity.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/existing_rebar_file.h"
#include "common/helpers/number_text.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "retrofit_fixture.h"

namespace dralip::test {
namespace {

using Chapter = void (*)();

class MemberPerformanceTest : public RetrofitFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RetrofitFixture::Spec();
        spec.panelWalls = true;
        spec.capacityCurves = spec.memberPerformance = true;
        return spec;
    }
    std::string Print(Chapter chapter, const std::string& name) {
        const std::string path = dir.File(name);
        const bool text = name.size() > 4 && name.substr(name.size() - 4) == ".PRN";
        testing_support::WriteFile(path, text ? PrintText(chapter) : PrintGraphic(chapter));
        return path;
    }
    std::string Text(Chapter chapter) { return testing_support::ReadFile(Print(chapter, "T.PRN")); }
    static std::string Row(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at) - at);
    }
};

// Every chapter in Turkish and English text files and in graphic page files.
TEST_F(MemberPerformanceTest, GoldenFiles) {
    const std::tuple<Chapter, const char*> chapters[] = {
        {retrofit::PrintBeamCapacityRatioTable, "beam_ratios"},   {retrofit::PrintBeamBendingCheck, "beam_bending"},
        {retrofit::PrintBeamStirrupCheck, "beam_stirrups"},       {retrofit::PrintColumnWallBendingCheck, "column_bending"},
        {retrofit::PrintColumnWallShearCheck, "column_shear"},    {retrofit::PrintColumnCapacityDiagram, "capacity_diagrams"}};
    for (const auto& [chapter, name] : chapters) {
        common::Language.EnglishFlag = 0;
        ExpectGoldenFile(Print(chapter, "a.PRN"), "retrofit", std::string(name) + "_tr.PRN");
        ExpectGoldenFile(Print(chapter, "a.GPR"), "retrofit", std::string(name) + "_tr.GPR");
        common::Language.EnglishFlag = 1;
        ExpectGoldenFile(Print(chapter, "a.PRN"), "retrofit", std::string(name) + "_en.PRN");
    }
}

// K204 (30 x 50, d = 47, fck 160, fyk 2200): bottom bars 3ø12 = 3.39 cm²,
// Mr = 3.39 x 2200 x 47 x (1 - 0.59 x 0.0024068 x 2200 / 160) / 1e5 = 3.44;
// its demands |2.5| - |0.5| = 2.0 and |-1.8| = 1.8: 0.581 and 0.523. Under
// nonlinear performance results the stored capacities 4.0, 9.5, 4.5, 9.0 are printed.
TEST_F(MemberPerformanceTest, BeamRatiosWorkedByHand) {
    const std::string text = Text(retrofit::PrintBeamCapacityRatioTable);
    const std::string k204 = Row(text, "¡K204");
    EXPECT_NE(k204.find("¡2.0/3.44       =  0.581¡5.32/5.66      =  0.940¡1.8/3.44       =  0.523¡"), std::string::npos) << k204;
    // Storey 1 lies in the basement; X beams in the X pass only.
    EXPECT_TRUE(Row(text, "¡K104").empty());
    EXPECT_EQ(Row(text, "¡K211").size(), Row(text.substr(text.find("(Y-Y)")), "¡K211").size());
    retrofit::RetrofitFlags().NonlinearAnalysis = 1;
    const std::string stored = Row(Text(retrofit::PrintBeamCapacityRatioTable), "¡K204");
    EXPECT_NE(stored.find("¡2.0/4.0        =  0.500¡5.32/9.5       =  0.560¡1.8/4.5        =  0.400¡5.32/9.0       =  0.591¡"), std::string::npos)
        << stored;
}

// The slab beams of a flat slab (further line members after the beams)
// give their span bars as spacings: the 100 cm strip's bottom bars of 10 mm
// at 20 cm and bent bars of 10 mm at 20 cm are 2 x 100 x 100 / 127.3 / 20
// = 7.86 cm², needed and existing alike (as counts of bars they would give
// 31.42).
class SlabBeamMemberTest : public MemberPerformanceTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = MemberPerformanceTest::Spec();
        spec.slabBeams = true;
        return spec;
    }
};

TEST_F(SlabBeamMemberTest, TheBendingCheckTakesTheStripsSpanBarsBySpacing) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.BeamTotal, m.BeamCount);
    const std::string label = "¡" + retrofit::MemberCell("K", m.BeamTable[m.BeamCount + 1].Number, 7) + "¡";
    const std::string text = Text(retrofit::PrintBeamBendingCheck);
    const std::size_t at = text.find(label);
    ASSERT_NE(at, std::string::npos) << label;
    // The cells after the beam's: Lft As, Span.As, Rgt As, Asb, then the existing ones.
    std::vector<std::string> cells;
    std::size_t from = at + label.size();
    for (int k = 0; k < 8; ++k) {
        const std::size_t end = text.find('\xA1', from);
        cells.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    EXPECT_EQ(cells[1], "   7.86");
    EXPECT_EQ(cells[5], "   7.86");
}

// A project with nonlinear performance results, of its own pushover run or
// of the outside performance analysis, prints the capacities its beam
// records store (K204: 4.0, 9.5, 4.5 and 9.0) instead of those of its
// existing bars.
class NonlinearMemberTest : public MemberPerformanceTest, public testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = MemberPerformanceTest::Spec();
        spec.nonlinear = true;
        spec.performLevels = GetParam();
        return spec;
    }
};

TEST_P(NonlinearMemberTest, TheBeamRatiosTakeTheStoredCapacities) {
    ASSERT_EQ(retrofit::RetrofitFlags().NonlinearAnalysis, 1);
    EXPECT_EQ(retrofit::RetrofitFlags().PerformResults, GetParam() ? 1 : 0);
    const std::string k204 = Row(Text(retrofit::PrintBeamCapacityRatioTable), "¡K204");
    EXPECT_NE(k204.find("¡2.0/4.0        =  0.500¡5.32/9.5       =  0.560¡1.8/4.5        =  0.400¡5.32/9.0       =  0.591¡"), std::string::npos)
        << k204;
}

INSTANTIATE_TEST_SUITE_P(OwnOrOutsideResults, NonlinearMemberTest, testing::Bool());

// K202 needs four more 14 mm top bars at each support than it has:
// Asb = (13.13 + 18.22) / 2 = 15.68 over Asmb (5.66 + 9.05) / 2 = 7.35 gives
// Ri 2.1325, beyond 1.25; the storey passes with Ro 1.153.
TEST_F(MemberPerformanceTest, BeamBendingWorkedByHand) {
    const std::string text = Text(retrofit::PrintBeamBendingCheck);
    EXPECT_NE(Row(text, "¡2    ¡K202").find("¡  13.13¡   4.62¡  18.22¡  15.68¡   5.66¡   4.52¡   9.05¡   7.35¡  2.1325¡ YZ   ñ ¡"), std::string::npos);
    EXPECT_NE(Row(text, "¡2    ¡K205").find("¡  1.1250¡ YL   ò ¡"), std::string::npos);
    EXPECT_NE(text.find("¡ äAsmb=¡ 111.99¡Ro=1.153¡ YL   ò ¡"), std::string::npos);
}

// K302 of the top storey, 4.70 m clear, 50 cm deep: Lz = max(50 + 20, 50,
// 2 x 50) = 1.00 m; designed 8 mm at 20 / 40 cm: round(3.7 / 0.2) = 18 (a
// half to the even) + round(1.0 / 0.4) = 2 = 20 hoops, 20 x 1.0048 / 4.7 =
// 4.28 cm²/m. K104 at 10 / 20: 37 + 5 = 42 hoops, 8.98.
TEST_F(MemberPerformanceTest, BeamStirrupsWorkedByHand) {
    const std::string text = Text(retrofit::PrintBeamStirrupCheck);
    EXPECT_NE(Row(text, "¡3    ¡K302").find("¡          4.28  ¡          4.92  ¡      0.8696  ¡ YL   ò ¡"), std::string::npos);
    EXPECT_NE(Row(text, "¡1    ¡K104").find("¡          8.98  ¡          4.92  ¡      1.8261  ¡ YZ   ñ ¡"), std::string::npos);
    EXPECT_NE(text.find("¡Ro=   1.7986  ¡ GG   ñ ¡"), std::string::npos);
}

// S101 designed for 3 bars of 14 mm per face: 0.0157 x 3 x 196 = 9.23; its 4 existing bars of 16 mm per face: 0.0157 x 4 x 256 = 16.08. The top
// storey's columns have what they need: 0.0157 x 2 x 144 = 4.52, Ri 1.0000.
// S105 has no survey record: Asm 0, Ri 1.5 (never the bars of S104).
TEST_F(MemberPerformanceTest, ColumnBendingWorkedByHand) {
    const std::string text = Text(retrofit::PrintColumnWallBendingCheck);
    EXPECT_NE(Row(text, "¡S101").find("16.08   ¡     0.5742 ¡ YL   ò ¡"), std::string::npos);
    EXPECT_NE(Row(text, "¡S301").find("4.52   ¡             4.52   ¡     1.0000 ¡ YL   ò ¡"), std::string::npos);
    EXPECT_NE(Row(text, "¡S105").find("0.00   ¡     1.5000 ¡ YZ   ñ ¡"), std::string::npos);
    EXPECT_TRUE(Row(text, "¡S102").empty());  // a new column (material 0)
    EXPECT_FALSE(Row(text, "¡P101").empty());
    // Panels count their web bars: P201 surveyed with 20 bars of 16 mm a
    // face, 2 x 0.00785 x 20 x 256 = 80.38; P210 with 5 of 12 mm, 11.30 and
    // Ri = 26.69 / 11.30 = 2.3611; storey 2 then passes, 172.01 / 145.95.
    EXPECT_NE(Row(text, "¡2    ¡P201").find("34.54   ¡            80.38   ¡     0.4297 ¡ YL   ò ¡"), std::string::npos);
    EXPECT_NE(Row(text, "¡2    ¡P210").find("26.69   ¡            11.30   ¡     2.3611 ¡ YZ   ñ ¡"), std::string::npos);
    EXPECT_NE(text.find("¡ äAsm=     145.95   ¡Ro=  1.1786 ¡ YL   ò ¡"), std::string::npos);
}

// 30 x 30, fck 160 / 1.5: fctd = 1.106 x √160 / 1.5 = 9.327, Vr1 without
// ties 900 x 0.52 x 9.327 / 1000 = 4.365 (S105), Vr2 = 0.22 x 900 x 106.67
// / 1000 = 21.12; S206 with 25 t in Y: Ri = 25 / 10.132 = 2.4675.
TEST_F(MemberPerformanceTest, ColumnShearWorkedByHand) {
    const std::string text = Text(retrofit::PrintColumnWallShearCheck);
    EXPECT_NE(Row(text, "¡S105").find("¡      4.365 ¡     21.120 ¡      4.365 ¡"), std::string::npos) << Row(text, "¡S105");
    EXPECT_NE(Row(text, "¡S206").find("¡     10.132 ¡     21.120 ¡     10.132 ¡     25.000 ¡      2.4675 ¡ YZ   ñ ¡"), std::string::npos);
    EXPECT_NE(text.find("¡Ro=   0.0477 ¡ YL   ò ¡"), std::string::npos);
    EXPECT_NE(text.find("¡Ro=   8.8804 ¡ GG   ñ ¡"), std::string::npos);
}

// A storey ticked without members prints its heading, head and foot: the
// bending checks pass it (Ro 0), the column bending check fails it (1.5).
TEST_F(MemberPerformanceTest, StoreysWithoutMembersAndUntickedStoreys) {
    model::Model.StoreyTable[2].Label = "ZEMIN KAT";
    for (int k = 1; k <= model::Model.BeamTotal; ++k)
        if (retrofit::BeamStorey(k) == 2) model::Model.BeamTable[k].Number += 500;  // storey 2 beams moved away
    Engine.StoreyPrintFlags[1] = 0;
    const std::string bending = Text(retrofit::PrintBeamBendingCheck);
    EXPECT_EQ(bending.find("¡1    ¡"), std::string::npos);
    EXPECT_NE(bending.find("  ZEMIN KAT KİRİŞLERİN EĞİLME KONTROLU"), std::string::npos);
    EXPECT_NE(bending.find("¡ äAsb =¡   0.00¡       ¡       ¡ äAsmb=¡   0.00¡Ro=0.000¡ YL   ò ¡"), std::string::npos);
    for (int c = 1; c <= model::Model.ColumnTotal; ++c)
        if (retrofit::ColumnStorey(c) == 3) model::Model.ColumnTable[c].MaterialNumber = 0;
    for (int k = 1; k <= model::Model.BeamTotal; ++k)
        if (retrofit::BeamStorey(k) == 3) model::Model.BeamTable[k].Number += 500;
    const std::string columns = Text(retrofit::PrintColumnWallBendingCheck);
    EXPECT_NE(columns.find("¡ äAs =      0.00   ¡ äAsm=       0.00   ¡Ro=  1.5000 ¡ GG   ñ ¡"), std::string::npos);
}

// A page break inside a storey closes the table with the sums so far and
// goes on with them on the new page.
TEST_F(MemberPerformanceTest, PageBreaksCarryTheSums) {
    Engine.UsablePageHeight = 60;
    const std::string text = testing_support::ReadFile(Print(retrofit::PrintBeamStirrupCheck, "b.GPR"));
    EXPECT_GE(Count(text, "äAsw ="), 6) << text.size();
    // The storey's last foot holds the whole storey, as the text file's one foot.
    EXPECT_NE(text.find("¡     ¡       ¡äAsw =   61.70  ¡äAswm=   34.30  ¡Ro=   1.7986  ¡"), std::string::npos);
}

// The capacity diagrams: the texts of a rectangle with a mesh web, a
// circle and a polygon; column 3's record without curves gets its texts and
// no drawing; a missing ".CAP" prints the page header only.
TEST_F(MemberPerformanceTest, CapacityDiagramTexts) {
    const std::string text = Text(retrofit::PrintColumnCapacityDiagram);
    EXPECT_NE(text.find("S101  (fck=160, fyk=2200)\r\n" + std::string("30×50\r\n2×4ø16\r\nN\r\nM\r\n")), std::string::npos);
    EXPECT_NE(text.find("Polygon\r\n"), std::string::npos);
    EXPECT_NE(text.find("R=40\r\n"), std::string::npos);
    EXPECT_EQ(text.find("S105  ("), std::string::npos);
    std::filesystem::remove(base + ".CAP");
    const std::string none = Text(retrofit::PrintColumnCapacityDiagram);
    EXPECT_EQ(none.find("KOLON KAPASİTE"), std::string::npos);
}

// A surveyed bar group of the polygon column S314 whose diameter lies
// outside the bar classes (50 mm: class 50 / 2 - 2 = 23 beyond 6 to 30 mm)
// adds nothing to the column's bars, in the existing column table and in
// its capacity diagram: 16 bars of 12 mm less the group's n leave 16 - n,
// As,m = 0.00785 x (16 - n) x 144.
TEST_F(MemberPerformanceTest, ABarGroupOutsideTheClassesAddsNothing) {
    const model::ProjectModel& m = model::Model;
    std::int32_t column = 0;
    for (std::int32_t c = m.ColumnCount + 1; c <= m.ColumnTotal && column == 0; ++c)
        if (m.ColumnTable[c].Number == 314) column = c;
    ASSERT_GT(column, m.ColumnCount);
    const std::int32_t key = 20000 + column - m.ColumnCount;
    const std::int32_t records = model::ExistingRebar.RecordCount;
    int n = 0;
    for (std::int32_t r = 1; r <= records && n == 0; ++r) {
        model::MedRecord rec;
        rt::Get(model::ExistingRebarFileNo, r, rec);
        if (rec.Get(model::MedRecord::MemberKey) != key || rec.Get(model::MedRecord::PartNo) < 1) continue;
        n = rec.Get(model::MedRecord::Data(3));
        rec.Set(model::MedRecord::Data(2), std::int16_t{50});
        rt::Put(model::ExistingRebarFileNo, r, rec);
    }
    ASSERT_GT(n, 0);
    ASSERT_LT(n, 16);
    const std::string bars = std::to_string(16 - n) + "ø12";
    const std::string table = Text(retrofit::PrintExistingColumnCapacity);
    const std::string row = Row(table, "¡S314");
    EXPECT_NE(row.find("¡Polygon ¡    2700¡" + common::PadRight(bars, 17) + "¡ " + FieldNum(0.00785 * (16 - n) * 144, 6, 2) + "¡"),
              std::string::npos)
        << row;
    const std::string diagrams = Text(retrofit::PrintColumnCapacityDiagram);
    EXPECT_NE(diagrams.find("Polygon\r\n" + bars + "\r\n"), std::string::npos) << diagrams;
}

// On the printer through the tab: box 12 prints the member report, box 5 the
// diagrams (ZOV_KEEP_PDF keeps the PDF to look at).
TEST_F(MemberPerformanceTest, ThePrinterPagesThroughTheTab) {
    const std::string pdf = dir.File("MEMBERS.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    Choices.Check4[12] = 1;
    Choices.Check4[5] = 1;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJob(4));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    // pdftotext writes UTF-8: the parts looked for are plain letters.
    for (const char* part : {"ORANI TABLOSU", "Asb =", "Aswm=", "As/Asm", "Ri= Vd/Vr", "fyk=2200)", "2.1325", "2.4675"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

// The diagrams on the printed page, probed at points worked by hand from
// column 1's ".CAP" record (S101, 30 x 30 of the demo's existing concrete
// 160 and 1 % of S420): N(0) = (0.85 x 160 x 891 + 4200 x 9) / 1000 =
// 158.98 t, N(9) = -37.8 t, N(p) = N(0) - 196.78 p / 9; M(p) = 9.342
// sin(p π / 9) t·m (0.12 x 160 x 30³ / 1e5 + 4200 x 9 x 22 / 2 / 1e5), the
// second direction at 0.6 of it. The largest moment is B = 9.342 sin 80° =
// 9.200 at p = 4 of direction 1, so a = 45 / B: the first direction's
// curve runs from p = 4 to p = 5 along x0 + 45 between y(N4) = y0 + 22.22
// and y(N5) = y0 + 27.78, the second's along x0 + 27; f = 50 / 196.78, the
// zero level at y0 + 40.40, the line above it 2 mm higher. Slot 1: x0 = 25,
// y0 = 25 mm below the page header's top (the graphic page file's records
// put the N axis at x 25, from y 20 to 78).
TEST_F(MemberPerformanceTest, DiagramPixelsAtWorkedPoints) {
    model::ColumnCapacityRecord r;
    const int file = rt::FreeFile();
    rt::Open(file, base + ".CAP", rt::OpenMode::Random, 244);
    rt::Get(file, 1, r);
    rt::Close(file);
    EXPECT_NEAR(r.Get(model::ColumnCapacityRecord::CurveAxialForce(10)), 158.98, 0.005);
    EXPECT_NEAR(r.Get(model::ColumnCapacityRecord::CurveAxialForce(19)), -37.8, 0.005);
    EXPECT_NEAR(r.Get(model::ColumnCapacityRecord::CurveMoment(14)), 9.200, 0.0005);
    EXPECT_NEAR(r.Get(model::ColumnCapacityRecord::CurveMoment(24)), 0.6 * 9.200, 0.0005);

    const std::string pdf = dir.File("DIAGRAMS.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    for (int i = 0; i < 14; ++i) Choices.Check4[i] = 0;
    Choices.Check4[5] = 1;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJob(4));
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);

    // The chapter's first page (the job's page 2) at 200 dots per inch; a
    // page position in mm lies 5 mm (the PDF page's margin) plus the
    // engine's page offset from the paper's corner.
    const int page = 2, dpi = 200;
    ASSERT_NE(CommandOutput("pdftotext -f 2 -l 2 '" + pdf + "' - 2>&1").find("S101"), std::string::npos);
    const std::string ppm = dir.File("diagrams");
    CommandOutput("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
                  " -singlefile '" + pdf + "' '" + ppm + "' 2>&1");
    std::ifstream in(ppm + ".ppm", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    ASSERT_EQ(magic, "P6");
    const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * h * 3);
    enum Kind { White, Black, Red, Cyan, LightGrey, DarkGrey };
    const auto kindOf = [](const unsigned char* p) {
        const int r = p[0], g = p[1], b = p[2];
        if (r > 240 && g > 240 && b > 240) return White;
        if (r > g + 60 && r > b + 60) return Red;
        if (g > r + 50 && b > r + 50) return Cyan;
        if (std::abs(r - g) < 12 && std::abs(g - b) < 12) return r < 80 ? Black : r < 165 ? DarkGrey : r < 230 ? LightGrey : White;
        return White;
    };
    // Any pixel within one dot of the point (all of them for White).
    const double dots = dpi / 25.4, ox = 5 + Engine.PageOffsetX, oy = 5 + Engine.PageOffsetY;
    const auto at = [&](double xMm, double yMm, Kind want) {
        const int cx = static_cast<int>(std::lround((ox + xMm) * dots)), cy = static_cast<int>(std::lround((oy + yMm) * dots));
        bool any = false, all = true;
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) return false;
                const bool is = kindOf(reinterpret_cast<const unsigned char*>(pixels.data()) + 3 * (static_cast<std::size_t>(y) * w + x)) == want;
                any = any || is;
                all = all && is;
            }
        return want == White ? all : any;
    };
    // S101 stands in slot 3 of the first row: x0 = 145, y0 = 25.
    const double x0 = 145, y0 = 25;
    struct Probe {
        double dx, dy;
        Kind kind;
        const char* what;
    };
    const Probe probes[] = {
        {0, 10, Black, "the N axis"},
        {20, 53, Black, "the M axis"},
        {45.0, 25.0, Red, "the first direction's curve between p = 4 and 5"},
        {27.0, 25.0, Cyan, "the second direction's curve at 0.6 of it"},
        {24.0, 2.8, LightGrey, "the moment grid line q = 5"},
        {2.4, 33.33, LightGrey, "the axial grid line p = 6"},
        {2.4, 38.40, DarkGrey, "the line 2 mm above the zero level"},
        {2.4, 8.3, White, "inside a grid cell"},
        {48.5, 25.0, White, "right of the grid, beside the largest moment"},
        {36.0, 25.0, White, "between the two curves"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(at(x0 + p.dx, y0 + p.dy, p.kind)) << p.what;
}

// A beam line without a column at either end is not listed; one with a
// column at one end is. In a kN project the moments are printed times the
// gravity factor and the ratios stay.
TEST_F(MemberPerformanceTest, BeamRatioRowsOfLinesAndUnits) {
    const model::ProjectModel& m = model::Model;
    std::int32_t k204 = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i)
        if (m.BeamTable[i].Number == 204) k204 = i;
    ASSERT_GT(k204, 0);
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, k204, b);
    const model::BeamRecord stored = b;
    b.Set(model::BeamRecord::StartColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, k204, b);
    EXPECT_FALSE(Row(Text(retrofit::PrintBeamCapacityRatioTable), "¡K204").empty());
    b.Set(model::BeamRecord::EndColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, k204, b);
    EXPECT_TRUE(Row(Text(retrofit::PrintBeamCapacityRatioTable), "¡K204").empty());
    rt::Put(model::BeamFileNo, k204, stored);
    common::NumberText.MomentUnitFactor = 9.81f;
    const std::string kn = Row(Text(retrofit::PrintBeamCapacityRatioTable), "¡K204");
    EXPECT_NE(kn.find("¡19.62/33.75    =  0.581¡"), std::string::npos) << kn;
}

// An opening of kind 2 in a panel takes t x its width off the panel's
// section: Vr2 = 0.22 Ac fcd grows by 0.22 t w fcd / 1000 without it.
TEST_F(MemberPerformanceTest, PanelOpeningsTakeTheirArea) {
    model::ProjectModel& m = model::Model;
    int entry = 0;
    for (int k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0; ++k)
        if (m.OpeningTable[k].V2 == 2) entry = k;
    ASSERT_GT(entry, 0);
    const std::int32_t w = m.OpeningTable[entry].V1;
    const std::string label = "¡" + retrofit::StoreyCell(retrofit::BeamStorey(w)) + "¡" + retrofit::MemberCell("P", m.BeamTable[w].Number, 7) + "¡";
    const auto vr2 = [&] {
        const std::string row = Row(Text(retrofit::PrintColumnWallShearCheck), label);
        return row.size() > 40 ? std::stod(row.substr(label.size() + 13, 11)) : -1.0;
    };
    const double with = vr2();
    m.OpeningTable[entry].V2 = 1;
    const double without = vr2();
    const double fcd = retrofit::ShearMaterials(m.BeamTable[w].MaterialNumber).Fcd;
    EXPECT_NEAR(without - with, 0.22 * m.BeamTable[w].Width * m.OpeningTable[entry].V4 * fcd / 1000, 0.002) << label;
}

// A beam at 45° to the axes is listed in the X pass and in the Y pass, one
// at 30° to the X axis in the X pass only (its cosines 0.866 and 0.5).
TEST_F(MemberPerformanceTest, InclinedBeamsTakeTheirPasses) {
    model::ProjectModel& m = model::Model;
    std::int32_t k205 = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i)
        if (m.BeamTable[i].Number == 205) k205 = i;
    ASSERT_GT(k205, 0);
    model::BeamEntry& e = m.BeamTable[k205];
    const double x = common::AxisCrossX(e.LineAxis, e.StartAxis), y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const auto incline = [&](double degrees) {
        const double c = std::cos(degrees * 3.14159265358979 / 180), s = std::sin(degrees * 3.14159265358979 / 180);
        std::int32_t line = 990, start = 991, end = 992;
        ASSERT_TRUE(common::SetAxisLine2P(line, x, y, x + 4 * c, y + 4 * s));
        common::SetAxisLine(line, start, x, y);
        common::SetAxisLine(line, end, x + 4 * c, y + 4 * s);
        e.LineAxis = static_cast<std::int16_t>(line);
        e.StartAxis = static_cast<std::int16_t>(start);
        e.EndAxis = static_cast<std::int16_t>(end);
    };
    const auto passes = [&] {
        const std::string text = Text(retrofit::PrintBeamCapacityRatioTable);
        const std::size_t y = text.find("(Y-Y)");
        return std::pair{!Row(text.substr(0, y), "¡K205").empty(), !Row(text.substr(y), "¡K205").empty()};
    };
    EXPECT_EQ(passes(), std::pair(true, false));  // as built, along X
    incline(45);
    EXPECT_EQ(passes(), std::pair(true, true));
    incline(30);
    EXPECT_EQ(passes(), std::pair(true, false));
    incline(60);
    EXPECT_EQ(passes(), std::pair(false, true));
}

// Under the new seismic code rules (TBDY2018) Vr2 = 0.85 √fck Ac: S105's
// 30 x 30 of class strength 160, 0.85 x 10.197 x √16 x 900 / 1000 = 31.203;
// the explanation box gives its formula.
TEST_F(MemberPerformanceTest, NewSeismicRulesTakeTheRootFormula) {
    model::Options.Value[22][3] = 6;
    const std::string text = Text(retrofit::PrintColumnWallShearCheck);
    EXPECT_NE(text.find("¡ Vr2 = 0.85×Ac×ûfck                          ¡Rvo=Kat yeterlik endeksi = äVd / äVr             ¡"), std::string::npos);
    EXPECT_NE(Row(text, "¡S105").find("¡      4.365 ¡     31.203 ¡      4.365 ¡"), std::string::npos) << Row(text, "¡S105");
}

// The dense end zone of the stirrup check is the beams' least confinement
// zone of the options (30.9): its whole part a length, its tenths a multiple
// of the depth. K302 (50 deep, 4.70 m clear, 8 mm at 20 / 40 cm):
// 170 gives Lz = max(50 + 20, 170, 2 x 50) = 1.70 m, round(3.0 / 0.2) = 15 +
// round(1.7 / 0.4) = 4 = 19 hoops, 19 x 1.0048 / 4.7 = 4.06 cm²/m; 62.5 gives
// Lz = max(70, 62, 5 x 50) = 2.50 m, 11 + round(6.25) = 6 = 17 hoops, 3.63.
class DenseZoneOptionTest : public MemberPerformanceTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = MemberPerformanceTest::Spec();
        spec.optionValues = std::string("30.9=") + GetParam().first;
        return spec;
    }
};

TEST_P(DenseZoneOptionTest, TheStirrupCheckTakesTheBeamsConfinementZone) {
    const std::string k302 = Row(Text(retrofit::PrintBeamStirrupCheck), "¡3    ¡K302");
    // The Asw cell follows the storey and the beam cells.
    EXPECT_EQ(k302.find(std::string("¡  ") + GetParam().second + "  ¡"), std::size_t{14}) << k302;
}

// A beam of kind 3 or 4 takes its depth as the dense zone whatever the
// options say; kinds 0 to 2 the options' zone (K302, 50 cm deep).
TEST_P(DenseZoneOptionTest, BeamsOfKindThreeAndFourTakeTheirDepth) {
    const model::ProjectModel& m = model::Model;
    std::int32_t k302 = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i)
        if (m.BeamTable[i].Number == 302) k302 = i;
    ASSERT_GT(k302, 0);
    const double zone = std::string(GetParam().first) == "170" ? 1.70 : 2.50;
    for (int kind = 0; kind <= 2; ++kind) EXPECT_NEAR(retrofit::DenseZoneLength(k302, kind), zone, 1e-9) << kind;
    EXPECT_NEAR(retrofit::DenseZoneLength(k302, 3), 0.50, 1e-9);
    EXPECT_NEAR(retrofit::DenseZoneLength(k302, 4), 0.50, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(LengthAndDepthMultiple, DenseZoneOptionTest,
                         testing::Values(std::pair{"170", "        4.06"}, std::pair{"62.5", "        3.63"}));

// The same from a project of the new seismic code (TBDY2018) as its options
// file gives it (the golden files hold the older rule 0.22 Ac fcd of the
// demo's own code).
class NewSeismicCodeMemberTest : public MemberPerformanceTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = MemberPerformanceTest::Spec();
        spec.seismicCode = 6;
        return spec;
    }
};

TEST_F(NewSeismicCodeMemberTest, TheShearCheckTakesTheRootFormula) {
    const std::string text = Text(retrofit::PrintColumnWallShearCheck);
    EXPECT_NE(text.find("¡ Vr2 = 0.85×Ac×ûfck "), std::string::npos);
    EXPECT_NE(Row(text, "¡S105").find("¡     31.203 ¡"), std::string::npos) << Row(text, "¡S105");
}

TEST(MemberPerformanceRules, StirrupsPerMetre) {
    using KR = model::BeamRebarRecord;
    // sets, diameter, spacing, dense spacing, clear, zone: expected cm²/m
    const std::tuple<int, int, int, int, double, double, double> cases[] = {
        {1, 8, 20, 0, 5.0, 1.0, 25 * 1.0048 / 5.0},           // one spacing: 5 / 0.2 = 25 hoops
        {1, 8, 0, 0, 5.0, 1.0, 20 * 1.0048 / 5.0},            // no spacing counts 25 cm
        {0, 8, 20, 10, 5.0, 1.0, (20 + 10) * 1.0048 / 5.0},   // no sets count one hoop; 4 / 0.2 + 1 / 0.1
        {2, 10, 25, 10, 5.0, 1.0, (16 + 10) * 3.14 / 5.0},    // round(16) + 10 hoops of 2 x 2 legs of 10 mm
        {1, 8, 20, 10, 0.5, 1.0, (-2 + 10) * 1.0048 / 0.5},   // a zone beyond the length: -2.5 rounds to -2
        {1, 8, 20, 10, 0.0, 1.0, 0},                          // no clear length
    };
    for (const auto& [sets, d, s, sz, clear, zone, expected] : cases) {
        KR r;
        r.Set(KR::StirrupSets, static_cast<std::int16_t>(sets));
        r.Set(KR::StirrupDiameter, static_cast<std::int16_t>(d));
        r.Set(KR::StirrupSpacing, static_cast<std::int16_t>(s));
        r.Set(KR::StirrupSpacing2, static_cast<std::int16_t>(sz));
        EXPECT_NEAR(retrofit::StirrupAreaPerMetre(r, clear, zone), expected, 1e-9) << sets << " " << s << " " << sz << " " << clear;
    }
}

// The tie spacing of an existing column: the record's spacings at 163 and
// 165 (cm) 20 and 10 give 10, 20 and 0 give 20, none gives 25, and 0 and 10
// give 25 as well.
TEST(MemberPerformanceRules, ExistingTieSpacing) {
    using VR = model::VerticalRebarRecord;
    const std::tuple<int, int, double> cases[] = {{20, 10, 10}, {20, 0, 20}, {0, 0, 25}, {0, 10, 25}, {10, 20, 10}};
    for (const auto& [at163, at165, expected] : cases) {
        VR r;
        r.Set(VR::TieSpacing, static_cast<std::int16_t>(at163));
        r.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(at165));
        EXPECT_EQ(retrofit::ExistingTieSpacing(r), expected) << at163 << " " << at165;
    }
}

TEST(MemberPerformanceRules, ShearCapacityAndDemand) {
    const retrofit::MemberShearMaterials m{106.67f, 9.327, 1913.0, 160};
    const retrofit::MemberShear old = retrofit::ShearCapacity(m, 900, 0, 0.52, false);
    EXPECT_NEAR(old.Vr1, 900 * 0.52 * 9.327 / 1000, 1e-9);
    EXPECT_NEAR(old.Vr2, 0.22 * 900 * 106.67f / 1000, 1e-9);
    EXPECT_EQ(old.Vr, old.Vr1);
    const retrofit::MemberShear tbdy = retrofit::ShearCapacity(m, 900, 0.01, 0.65, true);
    EXPECT_NEAR(tbdy.Vr2, 0.85 * 10.197 * 4 * 900 / 1000, 1e-9);
    // Vr1 = 900 (0.65 x 9.327 + 0.01 x 1913) / 1000 = 22.67 below Vr2 31.20, the smaller of the two.
    EXPECT_NEAR(tbdy.Vr1, 22.6733, 1e-3);
    EXPECT_EQ(tbdy.Vr, tbdy.Vr1);
    using VM = model::VerticalMemberRecord;
    VM v;
    v.Set(VM::ShearY, 1, -2.0f);
    v.Set(VM::ShearY, 2, 1.0f);
    v.Set(VM::ShearY, 11, 0.5f);
    v.Set(VM::ShearY, 12, -0.7f);
    EXPECT_NEAR(retrofit::ShearDemand(v, VM::ShearY, 11), 1.4 * 2 + 1.6 * 1, 1e-6);  // 4.4 beats 3.7
    v.Set(VM::ShearY, 12, -3.0f);
    EXPECT_NEAR(retrofit::ShearDemand(v, VM::ShearY, 11), 6.0, 1e-6);
}

TEST(MemberPerformanceRules, CellsVerdictsAndRules) {
    model::Model.StoreyTable[3].Name = "3";
    model::Model.StoreyTable[1].Name = "ZK";
    EXPECT_EQ(retrofit::StoreyCell(3), "3    ");
    EXPECT_EQ(retrofit::StoreyCell(1), "ZK/ 1");
    EXPECT_EQ(retrofit::MemberCell("K", 1204, 7), "K1204  ");
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(retrofit::MemberCell("K", 1204, 7), "B1204  ");
    EXPECT_EQ(retrofit::MemberVerdict(false), " YL   ò ");
    EXPECT_EQ(retrofit::MemberVerdict(true), " Not  ñ ");
    EXPECT_EQ(retrofit::StoreyVerdict(true), " RB   ñ ");
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(retrofit::StoreyVerdict(true), " GG   ñ ");
    EXPECT_EQ(retrofit::RuleAt(6, {3}, "Ú", "Â", "¿"), "ÚÄÂÄÄ¿");
}

}  // namespace
}  // namespace dralip::test
