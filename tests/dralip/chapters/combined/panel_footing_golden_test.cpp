// The combined panel, shell and foundation chapters, the panel soil loads
// and the foundation punching chapter printed on the demo project with its
// shells and foundation designs, against golden files reviewed by hand; and
// probes of the printed pictures.

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "../golden_files.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text_state.h"
#include "model/settings/options_file.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/panel_foundation_chapters.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_soil_loads.h"
#include "dralip/chapters/combined/shell_figures.h"
#include "dralip/chapters/combined/shell_tables.h"
#include "dralip/chapters/slab_beam/slab_beam_chapters.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

void ExpectGolden(const std::string& path, const std::string& name) { ExpectGoldenFile(path, "combined", name); }

class PanelFootingGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        program = dir.File("program");
        const std::string data = dir.File("data");
        ASSERT_TRUE(demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok);
        demo::BuildingSpec spec;
        spec.combinedMembers = true;
        const demo::DemoResult r = demo::WriteDemoProject(data, spec, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        base = r.basePath;
        common::Language = common::LanguageState{};
        ClearChapterRegistry();
        ASSERT_EQ(StartPrinter(program).Outcome, StartOutcome::Started);
        Engine.PrintDateText = "17-12-2026";
        Engine.FirmName = "ZOV TEST";
        ClearChapterRegistry();
        combined::RegisterPanelFoundationChapters();
        SetDefaultChoices();
    }
    void TearDown() override {
        ClearChapterRegistry();
        rt::CloseAll();
    }
    std::string Output(const std::string& name, int mode, const std::function<void()>& chapter) {
        const std::string path = dir.File(name);
        Engine.OutputMode = mode;
        Engine.UsablePageHeight = 285;
        BeginNewOutputFile(path);
        combined::LoadProjectInputs();
        chapter();
        if (mode == OutputGraphicFile) FlushGraphicPage();
        rt::Close(OutputFileNumber);
        return path;
    }
    // The foundation record of the demo's first single footing; 0 when there is none.
    static std::int32_t FirstSingleFooting() {
        using FR = model::FoundationRecord;
        for (std::int32_t k = 1; k <= combined::FoundationRecordCount(); ++k) {
            FR r;
            rt::Get(model::FoundationFileNo, k, r);
            if (r.Get(FR::FoundationKind) == model::SingleFootingKind) return k;
        }
        return 0;
    }
    // The shells of the print order of every slab, as the slab chapters hand them.
    static void Shells() {
        BuildMemberOrder(OrderSlabs);
        combined::PrintDomeDesign(1);
        combined::PrintConicalShellDesign(1);
        combined::PrintCylindricalShellDesign(1);
    }
    testing_support::TempFolder dir;
    std::string program, base;
};

TEST_F(PanelFootingGoldenTest, GraphicPageFiles) {
    ExpectGolden(Output("PANELS.GPR", OutputGraphicFile, combined::PrintCombinedPanelResults), "panels_tr.GPR");
    ExpectGolden(Output("FOUNDATIONS.GPR", OutputGraphicFile, combined::PrintFoundationDesign), "foundations_tr.GPR");
    ExpectGolden(Output("SOIL.GPR", OutputGraphicFile, combined::PrintPanelSoilLoads), "panel_soil_tr.GPR");
    ExpectGolden(Output("SHELLS.GPR", OutputGraphicFile, Shells), "shells_tr.GPR");
    // Last: the footing blocks leave the line position deep in their page.
    ExpectGolden(Output("PUNCHING.GPR", OutputGraphicFile, combined::PrintFoundationPunching), "punching_tr.GPR");
}

// The shells' rise ratios come from the eighth value of the slab's first
// line (the demo's dome 50 %, cone 40 %, vault 30 %), not from the fifteenth,
// the slab's direction code, which the demo leaves different.
TEST_F(PanelFootingGoldenTest, ShellRiseIsTheSlabsEighthValue) {
    const model::ProjectModel& m = model::Model;
    const int rises[3] = {50, 40, 30};
    int shells = 0;
    for (int s = 1; s <= m.FloorCount; ++s) {
        const model::FloorEntry& e = m.FloorTable[s];
        if (e.V5 < 3 || e.V5 > 5) continue;
        ASSERT_NE(e.V15, e.V8);
        EXPECT_EQ(combined::ShellRiseRatio(s), rises[e.V5 - 3]) << s;
        ++shells;
    }
    EXPECT_EQ(shells, 3);
}

TEST_F(PanelFootingGoldenTest, EnglishGraphicPageFiles) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Output("PANELS.GPR", OutputGraphicFile, combined::PrintCombinedPanelResults), "panels_en.GPR");
    ExpectGolden(Output("FOUNDATIONS.GPR", OutputGraphicFile, combined::PrintFoundationDesign), "foundations_en.GPR");
    ExpectGolden(Output("SHELLS.GPR", OutputGraphicFile, Shells), "shells_en.GPR");
}

// kN units: forces, moments, soil values and line loads follow their factors.
TEST_F(PanelFootingGoldenTest, KilonewtonGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    ExpectGolden(Output("FOUNDATIONS.GPR", OutputGraphicFile, combined::PrintFoundationDesign), "foundations_kn.GPR");
    ExpectGolden(Output("PANELS.GPR", OutputGraphicFile, combined::PrintCombinedPanelResults), "panels_kn.GPR");
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 1;
    common::NumberText.MomentUnitFactor = 1;
}

// The soil loads and the punching chapter also run from the member tab,
// which prints to the text file.
TEST_F(PanelFootingGoldenTest, TextFiles) {
    ExpectGolden(Output("SOIL.PRN", OutputTextFile, combined::PrintPanelSoilLoads), "panel_soil_tr.PRN");
    ExpectGolden(Output("PUNCHING.PRN", OutputTextFile, combined::PrintFoundationPunching), "punching_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(Output("SOIL_EN.PRN", OutputTextFile, combined::PrintPanelSoilLoads), "panel_soil_en.PRN");
}

// The combined tab prints nothing to the text file, and a headless job that
// writes nothing says so.
TEST_F(PanelFootingGoldenTest, CombinedTabSkipsTheTextFile) {
    for (int box : {5, 11, 15, 21}) Choices.Check3[box] = 1;
    const std::string path = dir.File("out/COMBINED.PRN");
    fs::create_directories(dir.File("out"));
    std::string message;
    EXPECT_FALSE(RunHeadlessJob(path, 2, message));
    EXPECT_NE(message.find("print nothing"), std::string::npos) << message;
    const std::string text = testing_support::ReadFile(path);
    EXPECT_EQ(text.find("FOUNDATION"), std::string::npos);
    EXPECT_EQ(text.find("PANEL"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The edge height of a sloped footing slab comes from the named setting
// "DefaultFootingHeight" in the settings store. Footing S1's section: xa =
// 150, xb = 198 - 10 = 188, B = Bo = 100, D = 40, no beam: s2 = 38 / 100 =
// 0.38, yt = 27 + 45 = 72, ds = 15.2, the base at 87.2, web and slab edges
// at x = 150 and 188, slab depth 0. With Ha = 25 the slab top falls to the
// edge height De = 25 x 0.38 = 9.5 at both edges: the sloped tops and the
// edge lines run between y = 87.2 - 9.5 = 77.7 and 87.2 (tenths of a mm in
// the page file); with no stored value (0) they shrink to points on the base.
TEST_F(PanelFootingGoldenTest, AStoredEdgeHeightSlopesTheStripSectionTop) {
    common::Language.EnglishFlag = 1;
    const auto sectionLines = [&](const char* stored) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DefaultFootingHeight", stored);
        model::LoadNamedSettingsFromStore();
        const std::string text = testing_support::ReadFile(Output(std::string("EDGE") + (stored ? stored : "") + ".GPR", OutputGraphicFile, combined::PrintFoundationDesign));
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        return text;
    };
    const std::string sloped = sectionLines("25");
    for (const char* l : {"1500,777,1500,872,1,-1,10,0,0", "1880,872,1880,777,1,-1,10,0,0", "1500,872,1500,777,1,-1,10,0,0", "1880,872,1880,777,1,-1,10,0,0"})
        EXPECT_NE(sloped.find(l), std::string::npos) << l;
    const std::string flat = sectionLines(nullptr);
    EXPECT_EQ(flat.find("777,1,-1"), std::string::npos);
    EXPECT_NE(flat.find("1500,872,1500,872,1,-1,10,0,0"), std::string::npos);
}

// The edge height Ha of a single footing's picture is its own when above 0,
// else the default footing height of the settings store as it stands, not
// rounded: the printer's picture and the viewer's reading of the footing
// take it from one routine. The demo's F1 is D = 60 cm high; its own edge
// height is set to -1 (none), so the default applies:
//   0.4  -> Ha = 0.4, 0 < 0.4 < 60: the four corner lines of a sloped top
//           (to whole centimetres it would be 0: a flat footing);
//   59.5 -> Ha = 59.5 < 60: sloped (to whole centimetres, halves to even,
//           60 = D: no slope);
//   60   -> Ha = D: no corner lines;   0 -> flat: none.
// An own edge height of 30 holds whatever the default: sloped.
// The corner line from the plan's top-left corner (xL, yT) = (135, y0),
// whose place the plan's fill gives ("1350,y0,...,14,14,..." in tenths of a
// mm), runs down and right to the column zone.
TEST_F(PanelFootingGoldenTest, TheFootingPictureTakesTheDefaultEdgeHeightAsItStands) {
    namespace ff = model::foundationfields;
    using FR = model::FoundationRecord;
    const std::int32_t n = FirstSingleFooting();
    ASSERT_GT(n, 0);
    FR r;
    rt::Get(model::FoundationFileNo, n, r);
    model::SingleFootingEntry& e = model::Model.SingleFootingTable[r.Get(FR::FoundationNumber)];
    ASSERT_EQ(ff::FootingThickness(e), 60);
    const std::int16_t own = ff::FootingEdgeHeight(e);
    const auto fields = [](const std::string& line) {
        std::vector<long> out;
        std::size_t at = 0;
        while (at <= line.size()) {
            const std::size_t comma = std::min(line.find(',', at), line.size());
            const std::string f = line.substr(at, comma - at);
            char* end = nullptr;
            out.push_back(std::strtol(f.c_str(), &end, 10));
            if (f.empty() || *end != '\0') return std::vector<long>{};
            at = comma + 1;
        }
        return out;
    };
    const auto cornerLine = [&](const std::string& gpr) {
        std::vector<std::vector<long>> records;
        for (std::size_t at = 0, next; at < gpr.size(); at = next + 2) {
            next = gpr.find("\r\n", at);
            if (next == std::string::npos) next = gpr.size();
            const std::vector<long> f = fields(gpr.substr(at, next - at));
            if (f.size() == 9) records.push_back(f);
        }
        long y0 = -1;
        for (const auto& f : records)
            if (f[0] == 1350 && f[4] == 14 && f[5] == 14) y0 = f[1];
        EXPECT_GT(y0, 0) << "no plan of the footing";
        for (const auto& f : records)
            if (f[0] == 1350 && f[1] == y0 && f[2] > 1350 && f[3] > y0 && f[4] == 1 && f[5] == -1) return true;
        return false;
    };
    struct Case {
        std::int16_t own;
        const char* stored;
        double ha;
        bool sloped;
    };
    const Case cases[] = {{-1, "0.4", 0.4, true}, {-1, "59.5", 59.5, true}, {-1, "60", 60, false},
                          {-1, "0", 0, false},    {30, "59.5", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " own " + std::to_string(c.own));
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DefaultFootingHeight", c.stored);
        model::LoadNamedSettingsFromStore();
        ff::FootingEdgeHeight(e) = c.own;
        const std::string gpr = testing_support::ReadFile(Output("HA.GPR", OutputGraphicFile, [n] { combined::PrintSingleFootingDesign(n); }));
        EXPECT_EQ(cornerLine(gpr), c.sloped);
        // The printer's picture and the viewer's sheets read the same Ha.
        EXPECT_DOUBLE_EQ(ff::FootingEdgeHeightOr(e, combined::Inputs.BaseSlabEdgeHeight), c.ha);
        EXPECT_DOUBLE_EQ(ff::FootingEdgeHeightOrDefault(e), c.ha);
    }
    ff::FootingEdgeHeight(e) = own;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The single footing F1 of the demo with its design record changed in
// ".TMX" and read back by the block. The demo stores Vpr 48, Vpd 36.5,
// stresses 12.5 / 11.8 (kg/cm2, fcd: fc of the foundations' C25 is 250) and
// bottom bars 9 ø12/20 both ways, no top bars.
//   Vpr 30 < Vpd 36.5: "Vpr  < Vpd" and, with no tie-beam flag, the
//   insufficient-punching message after 15 blanks; with the flag 1 the
//   tie-beam message; Vpr = Vpd = 36.5: "Vpr  > Vpd" and no message.
//   Stress x = 250 = fc: the size warning; 249.9: none.
//   Top bars x 5 ø10/30: " (top rebar) 5ø10/30(X dir.) "; top y 4 ø8/25
//   alone: "4ø8/25(Y dir. ) (top rebar) " without "+"; a top y count with
//   diameter 0 prints nothing.
TEST_F(PanelFootingGoldenTest, SingleFootingBranchesFromItsDesignRecord) {
    common::Language.EnglishFlag = 1;
    using TD = model::FoundationDesignRecord;
    const std::int32_t n = FirstSingleFooting();
    ASSERT_GT(n, 0);
    TD stored;
    rt::Get(model::FoundationDesignFileNo, n, stored);
    const std::string phi(1, '\xF8');
    struct Case {
        const char* what;
        std::function<void(TD&)> change;
        std::string wind, message, stressEnd, reinfEnd;
    };
    const std::string bottom = "REINF  :9" + phi + "12/20(X dir.) +9" + phi + "12/20(Y dir.) ";
    const std::string blanks(15, ' ');
    const Case cases[] = {
        {"punching", [](TD& d) { d.Set(TD::HangerStart, 30.0f); }, "Vpr  < Vpd", blanks + "  INSUFFICIENT PUNCHING SHEAR STRENGTH,INCRE. SIZE", "    11.80", bottom},
        {"tie beam", [](TD& d) { d.Set(TD::HangerStart, 30.0f), d.Set(TD::TieBeamPunching, std::int16_t{1}); }, "Vpr  < Vpd",
         blanks + "PUNCHING REBAR PROVIDE BY TIE BEAM                ", "    11.80", bottom},
        {"equal", [](TD& d) { d.Set(TD::HangerStart, 36.5f); }, "Vpr  > Vpd", blanks, "    11.80", bottom},
        {"size", [](TD& d) { d.Set(TD::Concrete(1), 250.0f); }, "Vpr  > Vpd", blanks, "    11.80   !!!! INCREASE SIZE  !!!!", bottom},
        {"below fc", [](TD& d) { d.Set(TD::Concrete(1), 249.9f); }, "Vpr  > Vpd", blanks, "    11.80", bottom},
        {"top x",
         [](TD& d) {
             d.Set(TD::TopXCount, std::int16_t{5}), d.Set(TD::TopXDiameter, std::int16_t{10}), d.Set(TD::TopXSpacing, std::int16_t{30});
             d.Set(TD::TopYCount, std::int16_t{4});
         },
         "Vpr  > Vpd", blanks, "    11.80", bottom + " (top rebar) 5" + phi + "10/30(X dir.) "},
        {"top y",
         [](TD& d) { d.Set(TD::TopYCount, std::int16_t{4}), d.Set(TD::TopYDiameter, std::int16_t{8}), d.Set(TD::TopYSpacing, std::int16_t{25}); },
         "Vpr  > Vpd", blanks, "    11.80", bottom + "4" + phi + "8/25(Y dir. ) (top rebar) "},
    };
    const auto endsWith = [](const std::string& l, const std::string& e) { return l.size() >= e.size() && l.compare(l.size() - e.size(), e.size(), e) == 0; };
    for (const Case& c : cases) {
        TD d = stored;
        c.change(d);
        rt::Put(model::FoundationDesignFileNo, n, d);
        const std::string text = testing_support::ReadFile(Output("F1.PRN", OutputTextFile, [n] { combined::PrintSingleFootingDesign(n); }));
        rt::Put(model::FoundationDesignFileNo, n, stored);
        std::vector<std::string> lines;
        for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
            next = text.find('\n', at);
            if (next == std::string::npos) next = text.size();
            std::string l = text.substr(at, next - at);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        std::size_t wind = 0;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k].rfind("Y-Wind", 0) == 0) wind = k;
        ASSERT_GT(wind, 0u) << c.what;
        ASSERT_LT(wind + 8, lines.size()) << c.what;
        EXPECT_TRUE(endsWith(lines[wind], c.wind)) << c.what << ": " << lines[wind];
        EXPECT_EQ(lines[wind + 1], c.message) << c.what;
        const std::string& stress = lines[wind + 5];
        EXPECT_EQ(stress.rfind("fcd", 0), 0u) << c.what << ": " << stress;
        EXPECT_TRUE(endsWith(stress, c.stressEnd)) << c.what << ": " << stress;
        EXPECT_EQ(lines[wind + 8], c.reinfEnd) << c.what;
    }
}

// Under ACI 318 (the project's design code set to 3 and the inputs read
// again) the stress line of F1 shows fc' with the foundations' strength,
// C25 = 250 kg/cm2, in both columns: F(250) = "   250.00", so the line ends
// "   250.00       250.00". The size warning still follows the stored
// stresses: 12.5 / 11.8 are below 250, no warning; a stored x stress of 250
// keeps the warning after the replaced values.
TEST_F(PanelFootingGoldenTest, AciPrintsTheFootingStrengthButWarnsFromTheStoredStresses) {
    common::Language.EnglishFlag = 1;
    using TD = model::FoundationDesignRecord;
    const std::int32_t n = FirstSingleFooting();
    ASSERT_GT(n, 0);
    TD stored;
    rt::Get(model::FoundationDesignFileNo, n, stored);
    ASSERT_FLOAT_EQ(stored.Get(TD::Concrete(1)), 12.5f);
    ASSERT_FLOAT_EQ(stored.Get(TD::Concrete(3)), 11.8f);
    const int code = common::Materials.DesignCodeIndex;
    common::Materials.DesignCodeIndex = 3;
    const std::string replaced = "   250.00       250.00";
    const struct {
        float x;
        std::string end;
    } cases[] = {{12.5f, replaced}, {250.0f, replaced + "   !!!! INCREASE SIZE  !!!!"}};
    for (const auto& c : cases) {
        TD d = stored;
        d.Set(TD::Concrete(1), c.x);
        rt::Put(model::FoundationDesignFileNo, n, d);
        const std::string text = testing_support::ReadFile(Output("F1.PRN", OutputTextFile, [n] { combined::PrintSingleFootingDesign(n); }));
        TD after;
        rt::Get(model::FoundationDesignFileNo, n, after);
        rt::Put(model::FoundationDesignFileNo, n, stored);
        EXPECT_FLOAT_EQ(after.Get(TD::Concrete(1)), c.x);  // the record on disk keeps its stress
        ASSERT_EQ(combined::Inputs.RcCode, 3);
        const std::size_t at = text.find("fc' ");
        ASSERT_NE(at, std::string::npos) << text;
        std::string line = text.substr(at, text.find('\n', at) - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_TRUE(line.size() >= c.end.size() && line.compare(line.size() - c.end.size(), c.end.size(), c.end) == 0) << c.x << ": " << line;
        EXPECT_EQ(line.find("12.50"), std::string::npos) << line;
    }
    common::Materials.DesignCodeIndex = code;
}

// The marks beside a single footing's picture name its members as the
// footing chapters do: a column of the column table's plain or polygon part
// "S" and its number, a wall panel's support entry "P" and the number of the
// panel beam it names (its own number is a node's, never a mark). The demo's
// first single footing is given two members: column entry 1, read as a
// polygon column by leaving no plain columns before it, and a panel entry.
TEST_F(PanelFootingGoldenTest, SingleFootingMarksNamePolygonColumnsAndPanelBeams) {
    using FR = model::FoundationRecord;
    const std::int32_t n = FirstSingleFooting();
    ASSERT_GT(n, 0);
    model::ProjectModel& m = model::Model;
    // A wall panel's support entry just past the columns, naming a beam whose
    // number is not column 1's.
    const std::int32_t panel = m.ColumnTotal + 1;
    ASSERT_TRUE(m.ColumnTable.InRange(panel));
    std::int32_t b = 1;
    while (b < m.BeamCount && (m.BeamTable[b].Number <= 0 || m.BeamTable[b].Number == m.ColumnTable[1].Number)) ++b;
    ASSERT_GT(m.BeamTable[b].Number, 0);
    ASSERT_NE(m.BeamTable[b].Number, m.ColumnTable[1].Number);
    const model::ColumnEntry keptEntry = m.ColumnTable[panel];
    m.ColumnTable[panel].Number = 9876;
    m.ColumnTable[panel].V18 = b;
    const std::int32_t column = m.ColumnTable[1].Number, node = m.ColumnTable[panel].Number;
    const std::int32_t beam = m.BeamTable[m.ColumnTable[panel].V18].Number;
    ASSERT_NE(node, beam);
    FR stored, r;
    rt::Get(model::FoundationFileNo, n, stored);
    r = stored;
    r.Set(FR::SpanType, std::int16_t{2});
    r.Set(FR::ColumnA, std::int16_t{1});
    r.Set(FR::ColumnB, static_cast<std::int16_t>(panel));
    rt::Put(model::FoundationFileNo, n, r);
    const std::int32_t plain = m.ColumnCount;
    m.ColumnCount = 0;
    const std::string page = testing_support::ReadFile(Output("F1.GPR", OutputGraphicFile, [n] { combined::PrintSingleFootingDesign(n); }));
    m.ColumnCount = plain;
    m.ColumnTable[panel] = keptEntry;
    rt::Put(model::FoundationFileNo, n, stored);
    const std::string s = "S" + std::to_string(column), p = "P" + std::to_string(beam);
    EXPECT_NE(page.find(s), std::string::npos) << s;
    EXPECT_NE(page.find(p), std::string::npos) << p;
    EXPECT_EQ(page.find("P" + std::to_string(column)), std::string::npos);
    EXPECT_EQ(page.find("P" + std::to_string(node)), std::string::npos);
}

// The reinforcement lines of the demo's first tie beam TB1 and its footing
// S1 with their design records changed in ".TMX".
//   TB1 with 4 horizontal bars of 12 and verticals of 8 at 20: the tie-beam
//   form, "REINF  :ø8/20 (vert.)" and "        4ø12 (horiz.) Tie beam rebar".
//   S1 given a peripheral beam of 30 x 60 in its section row and verticals
//   of 10 at 15 with 4 horizontal bars of 14: the line "PER.BEAM:4ø14(horiz.)
//   +ø10/15 (vert.)"; without the beam no such line.
TEST_F(PanelFootingGoldenTest, TieBeamAndPeripheralBeamBarLines) {
    common::Language.EnglishFlag = 1;
    using TD = model::FoundationDesignRecord;
    using FR = model::FoundationRecord;
    std::int32_t tie = 0, strip = 0, section = 0;
    for (std::int32_t k = 1; k <= combined::FoundationRecordCount(); ++k) {
        FR r;
        rt::Get(model::FoundationFileNo, k, r);
        if (r.Get(FR::FoundationKind) == 3 && tie == 0) tie = k;
        if (r.Get(FR::FoundationKind) == 1 && strip == 0) strip = k, section = r.Get(FR::FoundationNumber);
    }
    ASSERT_GT(tie, 0);
    ASSERT_GT(strip, 0);
    ASSERT_GE(section, 1);
    const std::string phi(1, '\xF8');
    const auto lines = [&] {
        const std::string text = testing_support::ReadFile(Output("BARS.GPR", OutputGraphicFile, combined::PrintFoundationDesign));
        std::vector<std::string> out;
        for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
            next = text.find('\n', at);
            if (next == std::string::npos) next = text.size();
            std::string l = text.substr(at, next - at);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    };
    const auto has = [](const std::vector<std::string>& ls, const std::string& l) { return std::find(ls.begin(), ls.end(), l) != ls.end(); };
    TD tieStored, stripStored;
    rt::Get(model::FoundationDesignFileNo, tie, tieStored);
    rt::Get(model::FoundationDesignFileNo, strip, stripStored);
    const std::string perimeter = "PER.BEAM:4" + phi + "14(horiz.) +" + phi + "10/15 (vert.)";
    EXPECT_FALSE(has(lines(), perimeter));
    TD t = tieStored, s = stripStored;
    t.Set(TD::HorizontalBarCount, std::int16_t{4}), t.Set(TD::HorizontalBarDiameter, std::int16_t{12});
    t.Set(TD::VerticalBarDiameter, std::int16_t{8}), t.Set(TD::VerticalBarSpacing, std::int16_t{20});
    s.Set(TD::HorizontalBarCount, std::int16_t{4}), s.Set(TD::HorizontalBarDiameter, std::int16_t{14});
    s.Set(TD::VerticalBarDiameter, std::int16_t{10}), s.Set(TD::VerticalBarSpacing, std::int16_t{15});
    rt::Put(model::FoundationDesignFileNo, tie, t);
    rt::Put(model::FoundationDesignFileNo, strip, s);
    model::ContinuousFootingEntry& row = model::Model.ContinuousFootingTable[section];
    const model::ContinuousFootingEntry kept = row;
    row.V12 = 30, row.V13 = 60;
    const std::vector<std::string> changed = lines();
    row = kept;
    rt::Put(model::FoundationDesignFileNo, tie, tieStored);
    rt::Put(model::FoundationDesignFileNo, strip, stripStored);
    EXPECT_TRUE(has(changed, "REINF  :" + phi + "8/20 (vert.)"));
    EXPECT_TRUE(has(changed, "        4" + phi + "12 (horiz.) Tie beam rebar"));
    EXPECT_TRUE(has(changed, perimeter));
}

// The combined tab printed to a PDF; the darkest grey near each probe point.
//   Panel P101 (the chapter's first block): the title at 15 + 3 = 18, the
//   picture's top y0 = 23; e1 = e4 = 0.15, L = 5, H = 3: f = 48 / 5.3 =
//   9.057, the bottom yB = 23 + 3 f = 50.17; the outline from x = 145 to
//   145 + 5.3 f = 193.
//   Footing S1 (the foundation chapter's first block): heading 16, rule 18,
//   title 21, lines from 22 + 3 to 22 + 25 x 3 = 97; Y0 = 97 - 70 = 27; the
//   span of 5 m drawn 50 mm from xI = 130; the band's top at 37 (from 131.5)
//   and bottom at 47; the first member closes at xIl = 128.5. The section:
//   B = Bo = 100, D = 40, s2 = 40 / 100 = 0.4: web top at Y0 + 45 = 72 and
//   base at 72 + 16 = 88, from x = 150 to 190.
TEST_F(PanelFootingGoldenTest, PicturesAtHandWorkedPoints) {
    for (int box : {5, 11, 15, 21}) Choices.Check3[box] = 1;
    const std::string pdf = dir.File("COMBINED.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 2, message)) << message;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
    const auto pageOf = [&](const std::string& text) {
        for (int p = 1; p <= 30; ++p)
            if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null").find(text) != std::string::npos)
                return p;
        return 0;
    };
    const auto render = [&](int page) {
        const std::string png = dir.File("page" + std::to_string(page));
        CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
        return QImage(QString::fromStdString(png + ".png"));
    };
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    };
    const auto check = [](const QImage& image, const std::vector<Probe>& probes) {
        ASSERT_FALSE(image.isNull());
        for (const Probe& p : probes) {
            int best = 255;
            const int cx = static_cast<int>((5 + p.x) * 10), cy = static_cast<int>((5 + p.y) * 10);
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
            if (p.ink) EXPECT_LT(best, 160) << p.what;
            else EXPECT_GT(best, 200) << p.what;
        }
    };
    const int panels = pageOf("P101");
    ASSERT_GT(panels, 0);
    check(render(panels), {{145, 36, true, "left outline"},
                           {193, 36, true, "right outline"},
                           {170, 23, true, "top outline"},
                           {170, 50.17, true, "bottom outline"},
                           {160, 35, false, "inside the panel"},
                           {170, 56, false, "between the picture and its dimensions"}});
    const int footings = pageOf("S1 MUTEMADI");
    ASSERT_GT(footings, 0);
    check(render(footings), {{155, 37, true, "band top"},
                             {155, 47, true, "band bottom"},
                             {155, 42, false, "inside the band"},
                             {128.5, 42, true, "closing line of the first member"},
                             {170, 72, true, "web top of the section"},
                             {170, 88, true, "base of the section"},
                             {170, 80, false, "inside the section"},
                             // Footing F1 after S1 (its separator at 97 + 3): title 103, 24
                             // lines to 175, y0 = 175 - 65 = 110; Bx = By = 110, D = 60: S =
                             // 50 / 175 = 0.2857, the plan from (135, 110) to (166.4, 141.4)
                             // filled; the section's base at 141.4 + 5 + 5 + 60 S = 168.6.
                             {150, 125, true, "plan of the single footing"},
                             {185, 125, false, "right of the plan and its dimension"},
                             {150, 168.57, true, "base of the footing section"},
                             {150, 178, false, "below the section's dimension"}});
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The slab design chapter of the member tab hands the shells to their
// tables; on the printed page the dome figure stands 80 mm above the dome
// table's title, its left edge at 40 mm. In the figure (3.76 pixels a mm)
// the base line of the section runs at 200 / 3.76 = 53.2 mm below its top
// from 7 / 3.76 = 1.9 mm to 353 / 3.76 = 93.9 mm; right of 100 mm the
// figure is blank below the formulas (16 mm down and further).
TEST_F(PanelFootingGoldenTest, DomeFigureAboveItsTable) {
    slab_beam::RegisterSlabBeamChapters();
    Choices.Check2[4] = 1;
    Choices.Check2[22] = 1;  // the panel soil loads follow the panel capacity chapter
    const std::string pdf = dir.File("SLABS.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    if (const char* keep = std::getenv("ZOV_KEEP_SHELL_PDF")) fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
    int page = 0;
    double titleTop = 0;
    for (int p = 1; p <= 40 && page == 0; ++p) {
        const std::string box = CommandOutput("pdftotext -bbox -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null");
        // The title: the word KUBBE followed by BETONARME.
        std::size_t at = box.find(">KUBBE<");
        while (at != std::string::npos && box.substr(box.find('\n', at) + 1, 200).find(">BETONARME<") == std::string::npos) at = box.find(">KUBBE<", at + 1);
        if (at == std::string::npos) continue;
        const std::size_t line = box.rfind("<word", at);
        const std::size_t y = box.find("yMin=\"", line);
        ASSERT_NE(y, std::string::npos);
        titleTop = std::stod(box.substr(y + 6)) * 25.4 / 72 - 5;
        page = p;
    }
    ASSERT_GT(page, 0);
    const std::string png = dir.File("shells");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    // The title's glyphs begin about a millimetre below its line position.
    const double top = titleTop - 1 - 80;
    const auto darkest = [&](double x, double y, int reach) {
        int best = 255;
        const int cx = static_cast<int>((5 + x) * 10), cy = static_cast<int>((5 + y) * 10);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -reach; dy <= reach; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
        return best;
    };
    EXPECT_LT(darkest(40 + 45, top + 53.2, 15), 160) << "base line of the dome section";
    EXPECT_GT(darkest(40 + 120, top + 60, 15), 200) << "blank right part of the figure";
    EXPECT_GT(darkest(40 + 45, top + 72, 15), 200) << "below the section";
}

}  // namespace
}  // namespace dralip::test
