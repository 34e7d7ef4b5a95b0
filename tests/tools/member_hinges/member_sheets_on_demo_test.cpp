// The plastic-hinge member sheets on the demo's nonlinear assessment by
// plastic rotations, started as the program starts: the column command (74)
// draws the column plastic-hinge check with its capacity diagrams, the
// plastic-hinge command (73) the beam check with its moment-curvature
// diagrams and material panels; outside the plastic-hinge mode the column
// command draws the linear capacity curve. The drawn texts are compared with
// golden files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/beam_line.h"
#include "engineering/design/member_section_state.h"
#include "virmon/performance/beam_hinge_sheet.h"
#include "virmon/performance/panel_hinge_sheet.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/report/report_window.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + name; }

std::string Lines(const std::vector<std::string>& texts) {
    std::string s;
    for (const std::string& t : texts) s += t + "\n";
    return s;
}

bool Has(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class SheetsOnDemo : public StartupFixture {
protected:
    void Save(const std::string& name) {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
            CloseReportWindow();
            gui::WriteAllWindowsSnapshot(std::string(d) + "/" + name + ".png");
        }
    }
    // The texts command `command` draws on result picture `picture` for
    // member `number` of kind `kind`.
    std::vector<std::string> Draw(int kind, int number, int command, int picture, gui::DrawRecorder& rec) {
        OpenMember(kind, number);
        window->EKR[picture].Surface().AttachRecorder(&rec);
        RunCommand(static_cast<std::int16_t>(command));
        window->EKR[picture].Surface().AttachRecorder(nullptr);
        return rec.Texts();
    }
    int Count(int picture, gui::Color c) const {
        const gui::Picture& p = window->EKR[picture].Surface();
        int n = 0;
        for (int y = 0; y < p.PixelHeight(); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    }
};

class MemberHingesOnDemo : public SheetsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = true;
        s.capacityCurves = s.rebarLibraries = true;
        return s;
    }
};

TEST_F(MemberHingesOnDemo, ColumnCommandDrawsThePlasticHingeCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(PerformanceInputs.PlasticHingeMode, 1);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    // A column of the ground storey, wrapped with two layers of ZUR.
    const int column = d.ColumnIndex(1, 1);
    gui::DrawRecorder rec;
    const std::vector<std::string> texts = Draw(3, column, 74, 1, rec);
    ASSERT_TRUE(Has(texts, " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU")) << rec.Dump();
    // The rotations of the four directions (top end, X): 0, 2, 10 and 40 per mille.
    for (const char* theta : {"     0.000", "     2.000", "    10.000", "    40.000"}) EXPECT_TRUE(Has(texts, theta)) << theta;
    // The end-fixity ratios of the first block: 0.25 X top, 0.75 X bottom.
    EXPECT_TRUE(Has(texts, "Vxi =0.250"));
    EXPECT_TRUE(Has(texts, "Vxj =0.750"));
    // The elastic-modulus percentage of the second set on the diagrams.
    EXPECT_TRUE(Has(texts, "Ec=0.6500"));
    EXPECT_TRUE(Has(texts, "NONLINEER ANALIZ KOLON KAPASITE DIYAGRAMI"));
    // The capacity bands and curves are drawn.
    EXPECT_GT(Count(1, gui::Color{0xFF8080}), 100);
    EXPECT_GT(Count(1, gui::QBColor(9)), 50);
    testing_support::ExpectGoldenFile(Golden("column_hinge_sheet.txt"), Lines(texts));
    Save("command74_column_hinges");

    // A column of the storey above, with rotations and forces of its own: its
    // shear ratios (0.01 and 0.03) stay below 0.65, so Cz stays 1 (a reduced
    // Cz is the shear-demand variant's, below).
    gui::DrawRecorder upper;
    const std::vector<std::string> above = Draw(3, d.ColumnIndex(2, 1), 74, 1, upper);
    ASSERT_TRUE(Has(above, " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU"));
    testing_support::ExpectGoldenFile(Golden("column_hinge_sheet_upper.txt"), Lines(above));
    Save("command74_column_hinges_upper");
}

// The column's existing-bar record orients its section: an arrangement value
// of 1 sets the second direction weight, any other value the first.
TEST_F(MemberHingesOnDemo, TheExistingBarArrangementPicksTheDirectionWeightOfTheColumnSection) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    const model::ExistingRebarState& e = model::ExistingRebar;
    ASSERT_TRUE(rt::Files.IsOpen(model::ExistingRebarFileNo));
    ASSERT_LT(static_cast<std::size_t>(column), e.VerticalLink.size());
    const std::int32_t record = e.VerticalLink[static_cast<std::size_t>(column)];
    ASSERT_GE(record, 1);
    using VR = model::VerticalRebarRecord;
    for (const std::int16_t arrangement : {std::int16_t{1}, std::int16_t{0}, std::int16_t{2}}) {
        model::MedRecord m;
        rt::Get(model::ExistingRebarFileNo, record, m);
        m.Set(model::MedRecord::Data(5), arrangement);
        rt::Put(model::ExistingRebarFileNo, record, m);
        gui::DrawRecorder rec;
        ASSERT_TRUE(Has(Draw(3, column, 74, 1, rec), " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU"));
        const VR& bars = model::WorkBuffers.Rebar[0];
        EXPECT_EQ(bars.Get(VR::CaseSteelAreaX(1)), arrangement == 1 ? 0.0f : 1.0f) << arrangement;
        EXPECT_EQ(bars.Get(VR::CaseSteelAreaY(1)), arrangement == 1 ? 1.0f : 0.0f) << arrangement;
    }
}

TEST_F(MemberHingesOnDemo, HingeCommandDrawsTheBeamCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1);
    gui::DrawRecorder rec;
    const std::vector<std::string> texts = Draw(2, beam, 73, 2, rec);
    ASSERT_TRUE(Has(texts, " KIRISI PLASTIK MAFSAL MOMENT ve DONME KONTROLU")) << rec.Dump();
    // In the plastic-hinge mode the hinge data come from the second set.
    EXPECT_TRUE(Has(texts, "Myi=11.5 / 9.5"));
    EXPECT_TRUE(Has(texts, "Myj=13.25 / 10.75"));
    EXPECT_TRUE(Has(texts, "Vi=0.3000"));
    EXPECT_TRUE(Has(texts, "Vj=0.4000"));
    // The steel panel of the existing building's S220 and its concrete of 160.
    EXPECT_TRUE(Has(texts, "fyk=220.0 Mpa"));
    EXPECT_TRUE(Has(texts, "fsu=275.0 Mpa"));
    EXPECT_TRUE(Has(texts, "fck=16.0 Mpa"));
    // The rows: phi_t = theta / (h / 200) + phi_y of the bending sense; the
    // beam is 50 cm deep, so +X at end i (sagging) gives 2 / 0.25 + 2.434.
    EXPECT_TRUE(Has(texts, "    10.434"));
    const BeamHingeSheetValues& v = BeamHingeSheet;
    EXPECT_GT(v.EndI.Hog.My, 0);
    EXPECT_GT(v.EndI.Sag.My, 0);
    EXPECT_GT(v.EndI.Hog.PhiU, v.EndI.Hog.PhiY);
    // The moment-curvature branches and the panels' curves are drawn.
    EXPECT_GT(Count(2, gui::QBColor(12)), 50);
    EXPECT_GT(Count(2, gui::Color{0x8000}), 50);
    testing_support::ExpectGoldenFile(Golden("beam_hinge_sheet.txt"), Lines(texts));
    Save("command73_beam_hinges");
}

// Surveyed stirrups without a spacing: the section routine takes 30 cm, and
// the concrete panel shows the confinement at that spacing, not none.
TEST_F(MemberHingesOnDemo, StirrupsWithoutASpacingShowTheConfinementAtThirtyCentimetres) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::ExistingRebarFileNo));
    // The stirrup spacings of the surveyed beams (parts 1 and 2, seventh value).
    int cleared = 0;
    for (int r = 1; r <= model::ExistingRebar.RecordCount; ++r) {
        model::MedRecord m;
        rt::Get(model::ExistingRebarFileNo, r, m);
        const int key = m.Get(model::MedRecord::MemberKey), part = m.Get(model::MedRecord::PartNo);
        if (key < 1 || key >= 10000 || (part != 1 && part != 2)) continue;
        m.Set(model::MedRecord::Data(7), std::int16_t{0});
        rt::Put(model::ExistingRebarFileNo, r, m);
        ++cleared;
    }
    ASSERT_GT(cleared, 0);
    gui::DrawRecorder rec;
    const std::vector<std::string> texts = Draw(2, beam, 73, 2, rec);
    ASSERT_TRUE(Has(texts, " KIRISI PLASTIK MAFSAL MOMENT ve DONME KONTROLU")) << rec.Dump();
    // End i: b = 30, hi = 50, cover 2.5, As = 12.443 (9.05 + 3.39), two 8 mm
    // stirrup bars A2 = 1.0055, one leg set, S220 stirrups, concrete 160.
    ASSERT_EQ(BeamHingeSheet.Width, 30);
    ASSERT_EQ(BeamHingeSheet.DepthI, 50);
    ASSERT_EQ(PerformanceInputs.BeamCover, 2.5f);
    // Core 29 x 49; at s = 30: ke = 0.68919 x 0.48276 x 0.69388 / 0.99124
    // = 0.2329, fe = ke x 2200 x (0.000684 + 0.001156) / 2 = 0.4713,
    // lam = 1.02032, ecc = 0.0022032, r = 200000 / (200000 - 74098) = 1.5885.
    EXPECT_TRUE(Has(texts, "Ke=0.233"));
    EXPECT_TRUE(Has(texts, "fe=0.471"));
    EXPECT_TRUE(Has(texts, "r=1.589"));
    EXPECT_FALSE(Has(texts, "Ke=-"));
}

// The stirrup spacing is the second one (".KMX" 150, the surveyed part 2),
// or the first (148, part 1) when the second is 0. Hand working as above
// with s = 20: ke = 0.68919 x (1 - 20/58) x (1 - 20/98) / 0.99124 = 0.36256;
// r1 = 1.0055 / (49 x 20) = 0.001026, r2 = 1.0055 / (29 x 20) = 0.0017336,
// fe = 0.36256 x 2200 x 0.0027596 / 2 = 1.10059; lam = 1.04698, ecc =
// 0.0024698, Esec = 167.517 / 0.0024698 = 67827, r = 200000 / 132173 = 1.5132.
TEST_F(MemberHingesOnDemo, TheSecondStirrupSpacingFallsBackToTheFirst) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::ExistingRebarFileNo));
    const struct {
        std::int16_t first, second;
        const char *ke, *fe, *r;
    } cases[] = {
        {20, 0, "Ke=0.363", "fe=1.101", "r=1.513"},
        {30, 20, "Ke=0.363", "fe=1.101", "r=1.513"},
        {20, 30, "Ke=0.233", "fe=0.471", "r=1.589"},
    };
    for (const auto& c : cases) {
        for (int r = 1; r <= model::ExistingRebar.RecordCount; ++r) {
            model::MedRecord m;
            rt::Get(model::ExistingRebarFileNo, r, m);
            const int key = m.Get(model::MedRecord::MemberKey), part = m.Get(model::MedRecord::PartNo);
            if (key < 1 || key >= 10000 || (part != 1 && part != 2)) continue;
            m.Set(model::MedRecord::Data(7), part == 1 ? c.first : c.second);
            rt::Put(model::ExistingRebarFileNo, r, m);
        }
        gui::DrawRecorder rec;
        const std::vector<std::string> texts = Draw(2, beam, 73, 2, rec);
        ASSERT_TRUE(Has(texts, " KIRISI PLASTIK MAFSAL MOMENT ve DONME KONTROLU")) << rec.Dump();
        EXPECT_TRUE(Has(texts, c.ke)) << c.first << "/" << c.second;
        EXPECT_TRUE(Has(texts, c.fe)) << c.first << "/" << c.second;
        EXPECT_TRUE(Has(texts, c.r)) << c.first << "/" << c.second;
    }
}

// The analysis hinge data come from the second set of ".BEA" records in the
// plastic-hinge mode and from the pieces' own records outside it; the
// plastic rotations of the rows always from the second set.
TEST_F(MemberHingesOnDemo, TheAnalysisHingeDataFollowThePlasticHingeMode) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1);
    gui::DrawRecorder first;
    ASSERT_TRUE(Has(Draw(2, beam, 73, 2, first), "Myi=11.5 / 9.5"));
    const std::int32_t pieceI = BeamLine.ChainFirst > 0 ? BeamLine.ChainFirst : beam;
    const std::int32_t pieceJ = BeamLine.ChainLast > 0 ? BeamLine.ChainLast : beam;
    namespace H = model::HingeResults;
    // The pieces' own records: 7.5 / 3.25 and ratio 2500 at end i, 6.125 / 4
    // and ratio 1234 at end j.
    const auto write = [](std::int32_t piece, auto set) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, piece, r);
        set(r);
        rt::Put(model::BeamFileNo, piece, r);
    };
    write(pieceI, [](model::BeamRecord& r) {
        r.Set(H::BeamYieldMomentTop1, 7.5f);
        r.Set(H::BeamYieldMomentBottom1, 3.25f);
        r.Set(H::BeamStiffnessRatio1, std::int16_t{2500});
    });
    write(pieceJ, [](model::BeamRecord& r) {
        r.Set(H::BeamYieldMomentTop2, 6.125f);
        r.Set(H::BeamYieldMomentBottom2, 4.0f);
        r.Set(H::BeamStiffnessRatio2, std::int16_t{1234});
    });
    const struct {
        int mode;
        const char *myi, *myj, *vi, *vj;
    } cases[] = {
        {1, "Myi=11.5 / 9.5", "Myj=13.25 / 10.75", "Vi=0.3000", "Vj=0.4000"},
        {0, "Myi=7.5 / 3.25", "Myj=6.125 / 4.0", "Vi=0.2500", "Vj=0.1234"},
    };
    for (const auto& c : cases) {
        PerformanceInputs.PlasticHingeMode = c.mode;
        gui::DrawRecorder rec;
        const std::vector<std::string> texts = Draw(2, beam, 73, 2, rec);
        EXPECT_TRUE(Has(texts, c.myi)) << c.mode << rec.Dump();
        EXPECT_TRUE(Has(texts, c.myj)) << c.mode;
        EXPECT_TRUE(Has(texts, c.vi)) << c.mode;
        EXPECT_TRUE(Has(texts, c.vj)) << c.mode;
        // +X at end i: 2 / 0.25 + 2.434 from the second set's rotation.
        EXPECT_TRUE(Has(texts, "    10.434")) << c.mode;
    }
    PerformanceInputs.PlasticHingeMode = 1;
}

// The numeric texts that differ between two drawings of one sheet, each
// expected `factor` times as large in the second (to the shown 3
// decimals): the count of them.
int ScaledTexts(const std::vector<std::string>& plain, const std::vector<std::string>& changed, double factor) {
    EXPECT_EQ(plain.size(), changed.size());
    int strains = 0;
    for (std::size_t i = 0; i < std::min(plain.size(), changed.size()); ++i) {
        if (plain[i] == changed[i]) continue;
        char* end = nullptr;
        const double before = std::strtod(plain[i].c_str(), &end);
        if (end == plain[i].c_str()) continue;  // a damage-zone text
        const double after = std::strtod(changed[i].c_str(), nullptr);
        EXPECT_NEAR(after, factor * before, 0.002) << plain[i] << " -> " << changed[i];
        ++strains;
    }
    return strains;
}

int RaisedByHalf(const std::vector<std::string>& plain, const std::vector<std::string>& raised) {
    return ScaledTexts(plain, raised, 1.5);
}

// The beam's S220 steel under the plain-bar option: every steel strain of
// the rows is half as large again, the rest of the sheet (but the zones the
// strains reach) as without it.
TEST_F(MemberHingesOnDemo, ThePlainBarOptionRaisesTheSteelStrainsOfAnS220BeamByHalf) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(PerformanceInputs.PlainBarOption, 0);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1);
    gui::DrawRecorder off, on;
    const std::vector<std::string> plain = Draw(2, beam, 73, 2, off);
    ASSERT_TRUE(Has(plain, "fyk=220.0 Mpa"));
    PerformanceInputs.PlainBarOption = 1;
    const std::vector<std::string> raised = Draw(2, beam, 73, 2, on);
    PerformanceInputs.PlainBarOption = 0;
    ASSERT_EQ(plain.size(), raised.size());
    const int strains = RaisedByHalf(plain, raised);
    EXPECT_GE(strains, 4);
    EXPECT_LE(strains, 8);
}

// The plain-bar option is the settings store's (no project or options line
// holds it; 0 when nothing is stored): stored as 1 it raises the steel
// strains of the S220 members on the beam, column and panel sheets by half.
TEST_F(MemberHingesOnDemo, ThePlainBarOptionOfTheSettingsStoreRaisesTheStrainsOfEverySheet) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(PerformanceInputs.PlainBarOption, 0);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    int panel = 0;
    for (int k = 1; k <= d.BeamCount() && panel == 0; ++k)
        if (d.beams[static_cast<std::size_t>(k)].panel != 0 && d.beams[static_cast<std::size_t>(k)].storey == 2) panel = k;
    ASSERT_GT(panel, 0);
    const struct {
        const char* sheet;
        int kind, member, command, picture;
    } rows[] = {
        {"beam", 2, d.XBeam(2, 1, 1), 73, 2},
        {"column", 3, d.ColumnIndex(1, 1), 74, 1},
        {"panel", 2, panel, 73, 2},
    };
    for (const auto& r : rows) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        LoadPerformanceInputs();
        gui::DrawRecorder off, on;
        const std::vector<std::string> plain = Draw(r.kind, r.member, r.command, r.picture, off);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PlainBarOption", "1");
        model::LoadNamedSettingsFromStore();
        LoadPerformanceInputs();
        EXPECT_EQ(PerformanceInputs.PlainBarOption, 1) << r.sheet;
        const std::vector<std::string> raised = Draw(r.kind, r.member, r.command, r.picture, on);
        EXPECT_GE(RaisedByHalf(plain, raised), 4) << r.sheet;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    LoadPerformanceInputs();
}

// A column that ends a shear-wall panel (".COL" 644 above 0) shows its
// steel and concrete strains a fifth as large, and nothing else changes.
TEST_F(MemberHingesOnDemo, APanelEndColumnShowsAFifthOfItsStrains) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    using VM = model::VerticalMemberRecord;
    VM own;
    rt::Get(model::ColumnFileNo, column, own);
    ASSERT_EQ(own.Get(VM::PanelLink), 0);
    const auto drawWith = [&](std::int16_t panel, gui::DrawRecorder& rec) {
        VM r = own;
        r.Set(VM::PanelLink, panel);
        rt::Put(model::ColumnFileNo, column, r);
        return Draw(3, column, 74, 1, rec);
    };
    gui::DrawRecorder plainRec, fifthRec;
    const std::vector<std::string> plain = drawWith(0, plainRec), fifth = drawWith(1, fifthRec);
    ASSERT_TRUE(Has(plain, " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU"));
    // Four directions, two ends, two axes: 16 rows of a steel and a concrete strain.
    EXPECT_GE(ScaledTexts(plain, fifth, 0.2), 16);
    rt::Put(model::ColumnFileNo, column, own);
}

// The number a sheet wrote at text cell (column, row); NaN when none.
double NumberAt(const gui::DrawRecorder& rec, double column, double row) {
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.coords.size() >= 2 && std::fabs(r.coords[0] - (8 * column - 10)) < 0.5 &&
            std::fabs(r.coords[1] - (16 * row - 20)) < 0.5)
            return std::strtod(r.text.c_str(), nullptr);
    return std::nan("");
}

// A panel end column with a short-hinge byte: the X yield curvature is
// halved (phi_t = theta / LpX + phi_y / 2), the Y one is not. Byte 1 moves
// only LpY to a third of the length, so LpX = b / 200 stays and the X
// total curvature drops by the half yield curvature taken off.
TEST_F(MemberHingesOnDemo, AShortHingeInAPanelHalvesTheXYieldCurvatureOnly) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    using VM = model::VerticalMemberRecord;
    VM own;
    rt::Get(model::ColumnFileNo, column, own);
    const auto drawWith = [&](std::uint8_t flags, gui::DrawRecorder& rec) {
        VM r = own;
        r.Set(VM::PanelLink, std::int16_t{1});
        r.Set(VM::HingeLengthFlags, flags);
        rt::Put(model::ColumnFileNo, column, r);
        return Draw(3, column, 74, 1, rec);
    };
    gui::DrawRecorder fullRec, shortRec;
    ASSERT_TRUE(Has(drawWith(0, fullRec), " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU"));
    drawWith(1, shortRec);
    rt::Put(model::ColumnFileNo, column, own);
    for (int k = 1; k <= 4; ++k) {
        for (const double row : {6.0 + k, 14.0 + k}) {
            const double phiY = NumberAt(fullRec, 16, row), phiT = NumberAt(fullRec, 23, row);
            ASSERT_FALSE(std::isnan(phiY)) << fullRec.Dump();
            ASSERT_GT(phiY, 0);
            EXPECT_NEAR(NumberAt(shortRec, 16, row), phiY / 2, 0.0011) << k << " " << row;
            EXPECT_NEAR(NumberAt(shortRec, 23, row), phiT - phiY / 2, 0.0021) << k << " " << row;
            EXPECT_EQ(NumberAt(shortRec, 88, row), NumberAt(fullRec, 88, row)) << k << " " << row;
        }
    }
}

// The record of kind `kind` drawn from (x1, y1) to (x2, y2) in colour `c`.
bool Drawn(const gui::DrawRecorder& rec, gui::DrawKind kind, double x1, double y1, double x2, double y2, gui::Color c) {
    for (const gui::DrawRecord& r : rec.OfKind(kind))
        if (r.coords.size() >= 4 && r.colour == c && std::fabs(r.coords[0] - x1) < 0.01 &&
            std::fabs(r.coords[1] - y1) < 0.01 && std::fabs(r.coords[2] - x2) < 0.01 && std::fabs(r.coords[3] - y2) < 0.01)
            return true;
    return false;
}

// The capacity diagrams under the column table, on a surface of 1240 x 820:
// w = min((1240 - 240) / 2, 820 - 320) = 500, the X box (10, 300)-(510,
// 800), the Y box (530, 300)-(1030, 800). The column's ".CAP" curves: X
// N = 430, 380, ... 30, 0 with M = 0, 12, 24, 30, 36, 36, 33, 24, 12, 6; Y
// N = 215, 190, ... 15, 0 with M = 0, 6, 12, 18, 15, 12, 9, 6, 3, 0. Both
// take curve 1's range 430: sy = (500 - 70) / 430 = 1. X: sx = 450 / 36 /
// 1.25 = 10, x0 = 50, y0 = 310 + 430 = 740. Y: sx = 450 / 18 / 1.25 = 20,
// x0 = 570, y0 = 310 + 215 = 525 (with its own range sy would be 2).
// Ng = 100, Nq = 2000: the dead band from y 640 to 740, the live band
// 740 - 100 - n x 2000 (n at least 0.3) raised to 290. The nonlinear demand
// of 1000 t m at both ends about both axes, at an axial force above 5000 t,
// is held at (505, 305); the linear point stays where it falls.
TEST_F(MemberHingesOnDemo, TheCapacityDiagramsScalesBandsAndDemandPoint) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    using VM = model::VerticalMemberRecord;
    using CR = model::ColumnCapacityRecord;
    CR cap;
    rt::Get(model::ColumnCapacityFileNo, column, cap);
    const float mx[10] = {0, 12, 24, 30, 36, 36, 33, 24, 12, 6}, my[10] = {0, 6, 12, 18, 15, 12, 9, 6, 3, 0};
    for (int p = 0; p <= 9; ++p) {
        cap.Set(CR::CurveAxialForce(10 + p), p == 9 ? 0.0f : 430.0f - 50 * p);
        cap.Set(CR::CurveMoment(10 + p), mx[p]);
        cap.Set(CR::CurveAxialForce(20 + p), p == 9 ? 0.0f : 215.0f - 25 * p);
        cap.Set(CR::CurveMoment(20 + p), my[p]);
    }
    rt::Put(model::ColumnCapacityFileNo, column, cap);
    VM first;
    rt::Get(model::ColumnFileNo, column, first);
    first.Set(VM::AxialForce, 1, 100.0f);
    first.Set(VM::AxialForce, 2, 2000.0f);
    rt::Put(model::ColumnFileNo, column, first);
    VM second;
    const long secondRecord = column + PerformanceInputs.ColumnSetOffset;
    rt::Get(model::ColumnFileNo, secondRecord, second);
    for (int e = 9; e <= 12; ++e) {
        for (const rt::LoadCaseField& m : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
            second.Set(m, e, 1000.0f);
        second.Set(VM::AxialForce, e, 5000.0f);
    }
    rt::Put(model::ColumnFileNo, secondRecord, second);
    SheetHost.DrawAreaWidth = 1240;
    SheetHost.DrawAreaHeight = 820;
    gui::DrawRecorder rec;
    ASSERT_TRUE(Has(Draw(3, column, 74, 1, rec), "NONLINEER ANALIZ KOLON KAPASITE DIYAGRAMI"));
    ASSERT_EQ(SheetHost.DrawAreaWidth, 1240);
    const gui::Color blue = gui::QBColor(1), curve = gui::QBColor(9);
    // The bands and the axes of the X diagram.
    EXPECT_TRUE(Drawn(rec, gui::DrawKind::FilledBox, 50, 640, 500, 740, gui::Color{0xFF8080})) << rec.Dump();
    EXPECT_TRUE(Drawn(rec, gui::DrawKind::FilledBox, 50, 640, 500, 290, gui::Color{0xFFC0C0}));
    EXPECT_TRUE(Drawn(rec, gui::DrawKind::Line, 50, 305, 50, 795, blue));
    EXPECT_TRUE(Drawn(rec, gui::DrawKind::Line, 50, 740, 505, 740, blue));
    EXPECT_TRUE(Drawn(rec, gui::DrawKind::Line, 50, 760, 505, 760, blue));
    // The curves: (x0 + sx M, y0 - N).
    const double px[10][2] = {{50, 310}, {170, 360}, {290, 410}, {350, 460}, {410, 510},
                              {410, 560}, {380, 610}, {290, 660}, {170, 710}, {110, 740}};
    const double py[10][2] = {{570, 310}, {690, 335}, {810, 360}, {930, 385}, {870, 410},
                              {810, 435}, {750, 460}, {690, 485}, {630, 510}, {570, 525}};
    for (int j = 1; j <= 9; ++j) {
        EXPECT_TRUE(Drawn(rec, gui::DrawKind::Line, px[j - 1][0], px[j - 1][1], px[j][0], px[j][1], curve)) << "X " << j;
        EXPECT_TRUE(Drawn(rec, gui::DrawKind::Line, py[j - 1][0], py[j - 1][1], py[j][0], py[j][1], curve)) << "Y " << j;
    }
    // The line from the linear demand point to the nonlinear one ends at the clip.
    bool clipped = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::QBColor(10) && r.coords.size() >= 4 && r.coords[0] < 510 && std::fabs(r.coords[2] - 505) < 0.01 &&
            std::fabs(r.coords[3] - 305) < 0.01)
            clipped = true;
    EXPECT_TRUE(clipped);
}

// A column with a linked (jacketed) column keeps its steel strains under the
// plain-bar option: the option on and off draw the same sheet.
TEST_F(MemberHingesOnDemo, ThePlainBarOptionLeavesAColumnWithALinkedColumnAlone) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    using VM = model::VerticalMemberRecord;
    VM own;
    rt::Get(model::ColumnFileNo, column, own);
    ASSERT_EQ(own.Get(VM::LinkedMember), 0);
    const struct {
        std::int16_t linked;
        double factor;
    } cases[] = {{0, 1.5}, {static_cast<std::int16_t>(d.ColumnIndex(1, 2)), 1.0}};
    for (const auto& c : cases) {
        VM r = own;
        r.Set(VM::LinkedMember, c.linked);
        rt::Put(model::ColumnFileNo, column, r);
        gui::DrawRecorder offRec, onRec;
        PerformanceInputs.PlainBarOption = 0;
        const std::vector<std::string> off = Draw(3, column, 74, 1, offRec);
        PerformanceInputs.PlainBarOption = 1;
        const std::vector<std::string> on = Draw(3, column, 74, 1, onRec);
        PerformanceInputs.PlainBarOption = 0;
        ASSERT_TRUE(Has(off, " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU"));
        // Four directions, two ends, two axes: 16 steel strains raised, or none.
        const int changed = ScaledTexts(off, on, c.factor);
        if (c.factor == 1.0) EXPECT_EQ(changed, 0) << c.linked;
        else EXPECT_GE(changed, 16) << c.linked;
    }
    rt::Put(model::ColumnFileNo, column, own);
}

TEST_F(MemberHingesOnDemo, HingeCommandOnAWallPanelDrawsThePanelCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    int member = 0;
    for (int k = 1; k <= d.BeamCount() && member == 0; ++k)
        if (d.beams[static_cast<std::size_t>(k)].panel != 0 && d.beams[static_cast<std::size_t>(k)].storey == 2) member = k;
    ASSERT_GT(member, 0);
    gui::DrawRecorder rec;
    const std::vector<std::string> texts = Draw(2, member, 73, 2, rec);
    ASSERT_TRUE(Has(texts, " PANELI PLASTIK MAFSAL MOMENT KONTROLU")) << rec.Dump();
    EXPECT_FALSE(Has(texts, "KIRISI"));
    EXPECT_TRUE(Has(texts, "PLASTIK MAFSAL MOMENT KAPASITESI"));
    EXPECT_TRUE(Has(texts, "+My= ( "));
    // The rotation check of the plastic-hinge mode with the fixity ratios of ".SWL".
    EXPECT_TRUE(Has(texts, " PANELI  PLASTIK MAFSAL DONME KONTROLU"));
    EXPECT_TRUE(Has(texts, "Vxi =0.200"));
    EXPECT_TRUE(Has(texts, "Vyj =0.800"));
    // d = 4: a quarter of 40 per mille at the top.
    EXPECT_TRUE(Has(texts, "    10.000"));
    testing_support::ExpectGoldenFile(Golden("panel_hinge_sheet.txt"), Lines(texts));
    Save("command73_panel_hinges");
}

// The storey-2 wall panel of the demo (a BeamTable index).
int DemoPanel(const demo::DemoBuilding& d) {
    for (int k = 1; k <= d.BeamCount(); ++k)
        if (d.beams[static_cast<std::size_t>(k)].panel != 0 && d.beams[static_cast<std::size_t>(k)].storey == 2) return k;
    return 0;
}

// The worst seismic moment of the capacity lines: per case the end-2 moment
// or the end-1 one reversed (the larger in size), less Lx N / 2 of the end-i
// column and plus that of the end-j one; a strictly larger size replaces
// the kept one, X before Y; Y cases (11, 12) take the Y projection. The
// panel lies along X on one 5 m bay with its four end offsets equal, so
// Lp = 5 + (ai - bi) / 2 + (bj - aj) / 2 = 5, Lx = 5 and Ly = 0.
TEST_F(MemberHingesOnDemo, ThePanelsWorstSeismicMomentAndItsLength) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int member = DemoPanel(d);
    ASSERT_GT(member, 0);
    using VM = model::VerticalMemberRecord;
    using B = model::BeamRecord;
    B beam;
    rt::Get(model::BeamFileNo, member, beam);
    const std::int32_t panel = beam.Get(B::PanelRecord), ci = beam.Get(B::StartColumn), cj = beam.Get(B::EndColumn);
    ASSERT_GT(panel, 0);
    ASSERT_GT(ci, 0);
    ASSERT_GT(cj, 0);
    ASSERT_EQ(beam.Get(B::StartSupportOuter), beam.Get(B::StartSupportInner));
    ASSERT_EQ(beam.Get(B::EndSupportOuter), beam.Get(B::EndSupportInner));
    VM second, edgeI, edgeJ;
    rt::Get(model::Panel2FileNo, panel, second);
    rt::Get(model::ColumnFileNo, ci, edgeI);
    rt::Get(model::ColumnFileNo, cj, edgeJ);
    ASSERT_EQ(edgeI.Get(VM::LinkedMember), 0);
    ASSERT_EQ(edgeJ.Get(VM::LinkedMember), 0);
    // Per seismic case 9..12: the panel's end moments (X end 1, X end 2,
    // Y end 1, Y end 2) and the edge columns' axial forces (i, j).
    struct Case {
        float m[4][4];
        float n[4][2];
        const char* shown;  // the lines' "x Lg / 2" and ">>  Mmax"
        int governing;
    };
    const Case cases[] = {
        // Case 10: |-3| < |8|, so M1 = -8.
        {{{0, 0, 0, 0}, {8, -3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {}, " 5 / 2 ", 10},
        // Case 9 gives 6 (end 2), case 11's Y moment -6 (|-6| = |6|, not
        // larger): case 9 stays, with Lx.
        {{{0, 6, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, -6}, {0, 0, 0, 0}}, {}, " 5 / 2 ", 9},
        // Case 12: Y end 1 of 7 reversed, -7: Ly = 0.
        {{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 7, 0}}, {}, " 0 / 2 ", 12},
        // Case 9: 3 - 5 x 4 / 2 + 5 x (-2) / 2 = -12; Y: 0 - 0.
        {{{0, 3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{4, -2}, {0, 0}, {0, 0}, {0, 0}}, " 5 / 2 ", 9},
    };
    const char* const worst[] = {"  >>  -8", "  >>  6", "  >>  -7", "  >>  -12"};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        VM s = second, ei = edgeI, ej = edgeJ;
        for (int k = 9; k <= 12; ++k) {
            const float* m = cases[c].m[k - 9];
            s.Set(VM::TopMomentX, k, m[0]);
            s.Set(VM::BottomMomentX, k, m[1]);
            s.Set(VM::TopMomentY, k, m[2]);
            s.Set(VM::BottomMomentY, k, m[3]);
            ei.Set(VM::AxialForce, k, cases[c].n[k - 9][0]);
            ej.Set(VM::AxialForce, k, cases[c].n[k - 9][1]);
        }
        rt::Put(model::Panel2FileNo, panel, s);
        rt::Put(model::ColumnFileNo, ci, ei);
        rt::Put(model::ColumnFileNo, cj, ej);
        gui::DrawRecorder rec;
        const std::vector<std::string> texts = Draw(2, member, 73, 2, rec);
        ASSERT_TRUE(Has(texts, " PANELI PLASTIK MAFSAL MOMENT KONTROLU")) << rec.Dump();
        EXPECT_DOUBLE_EQ(PanelHingeSheet.LengthX, 5) << c;
        EXPECT_DOUBLE_EQ(PanelHingeSheet.LengthY, 0) << c;
        EXPECT_EQ(PanelHingeSheet.GoverningCase, cases[c].governing) << c;
        int lines = 0;
        for (const std::string& t : texts) {
            if (t.rfind("+My= ( ", 0) != 0 && t.rfind("-My= -( ", 0) != 0) continue;
            ++lines;
            EXPECT_NE(t.find(cases[c].shown), std::string::npos) << c << ": " << t;
            EXPECT_TRUE(t.size() >= std::strlen(worst[c]) && t.compare(t.size() - std::strlen(worst[c]), std::string::npos, worst[c]) == 0)
                << c << ": " << t;
        }
        EXPECT_EQ(lines, 2) << c;
    }
}

// A welded-mesh web (".SWX" 180 above 10000, 10000 + the library row): the
// panel drawing gets Int(D / q') x c bars of the mesh's diameter, q' = q /
// 10 and the diameter taken to the nearest whole number, halves to even.
// The demo library's rows (150 mm): 3 "Q221/221" one 6.5 mm wire, 5
// "Q295/295" one 7.5 mm wire, 8 "Q377/377d" two 6 mm wires.
TEST_F(MemberHingesOnDemo, AWeldedMeshWebBecomesBarsOfTheMeshOverTheWebLength) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int member = DemoPanel(d);
    ASSERT_GT(member, 0);
    using VR = model::VerticalRebarRecord;
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, member, beam);
    const std::int32_t panel = beam.Get(model::BeamRecord::PanelRecord);
    VR own;
    rt::Get(model::PanelRebarFileNo, panel, own);
    const struct {
        std::int16_t mesh;
        double web;
        const char* bars;  // " x" count, then the diameter before "/"
        const char* diameter;
    } cases[] = {
        {10008, 250, " x 32", "6/"},  // Int(250 / 15) = 16, x 2
        {10008, 100, " x 12", "6/"},  // Int(100 / 15) = 6, x 2
        {10003, 250, " x 16", "6/"},  // 6.5 to the even 6
        {10005, 250, " x 16", "8/"},  // 7.5 to the even 8
    };
    for (const auto& c : cases) {
        VR r = own;
        r.Set(VR::WebBarCode, c.mesh);
        rt::Put(model::PanelRebarFileNo, panel, r);
        engineering::MemberSection.WebLength = c.web;
        gui::DrawRecorder rec;
        const std::vector<std::string> texts = Draw(2, member, 73, 2, rec);
        bool found = false;
        for (const std::string& t : texts) {
            const std::size_t at = t.find(" 2 x");
            if (at == std::string::npos || t.find('/') == std::string::npos) continue;
            found = true;
            EXPECT_EQ(t.compare(at + 2, std::strlen(c.bars), c.bars), 0) << c.mesh << " " << c.web << ": " << t;
            const std::size_t slash = t.rfind('/');
            EXPECT_EQ(t.substr(slash - 1, 2), c.diameter) << c.mesh << " " << c.web << ": " << t;
        }
        EXPECT_TRUE(found) << rec.Dump();
    }
    rt::Put(model::PanelRebarFileNo, panel, own);
}

class CapacityCurvesOnDemo : public SheetsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.capacityCurves = true;
        return s;
    }
};

TEST_F(CapacityCurvesOnDemo, ColumnCommandDrawsTheLinearCapacityCurve) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(PerformanceInputs.PlasticHingeMode, 0);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(2, 1);
    gui::DrawRecorder rec;
    std::vector<std::string> texts = Draw(3, column, 74, 1, rec);
    ASSERT_TRUE(Has(texts, " KOLONU KAPASITE MOMENTI")) << rec.Dump();
    EXPECT_TRUE(Has(texts, "X YONU KAPASITE EGRISI"));
    EXPECT_TRUE(Has(texts, "Y YONU KAPASITE EGRISI"));
    // Each panel's title is written over its gravity bands, not under them.
    const auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    EXPECT_GT(at("X YONU KAPASITE EGRISI"), at("Nq"));
    EXPECT_GT(at("Y YONU KAPASITE EGRISI"), at("-Yalt"));
    // The demo's steel is of a standard class: the fitted polynomial.
    EXPECT_TRUE(Has(texts, "Mr(N)="));
    EXPECT_GT(Count(1, gui::Color{0xFFAAAA}), 20);
    EXPECT_GT(Count(1, gui::QBColor(9)), 50);
    testing_support::ExpectGoldenFile(Golden("column_capacity_curve.txt"), Lines(texts));
    Save("command74_capacity_curve");

    // Under TBDY2018 the command shows the linear column sheet instead.
    common::Materials.SeismicCodeIndex = 6;
    gui::DrawRecorder other;
    texts = Draw(3, column, 74, 1, other);
    EXPECT_FALSE(Has(texts, " KOLONU KAPASITE MOMENTI"));
    EXPECT_FALSE(Has(texts, "PLASTIK MAFSAL MOMENT KONTROLU"));
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The text drawn at grid (column, row), empty when none.
std::string TextAt(const gui::DrawRecorder& rec, double column, double row) {
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.coords.size() >= 2 && std::fabs(r.coords[0] - (8 * column - 10)) < 0.5 &&
            std::fabs(r.coords[1] - (16 * row - 20)) < 0.5)
            return r.text;
    return "";
}

class ColumnShearDemandOnDemo : public MemberHingesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MemberHingesOnDemo::Spec();
        s.hingeShearDemand = true;
        s.seismicCode = 6;
        return s;
    }
};

// The sheet's shear ratios and their reduction of the concrete limits under
// the 2018 code, on the first ground-storey column of the shear-demand
// variant: b = h = 30 cm (Ac = 900 cm²), fc = 160 kg/cm² (sqrt 12.6491),
// R = 8 both ways, n = 0.3, gravity shears VG = 2 t and VQ = 1 t in X and
// in Y. V = n·VQ + VG + R·VE and rho = |V|·1000 / (12.6491·900):
//   k 1, X, VE 1.1:  V = 11.1,  rho = 0.97504, Cz = 1 - 0.32504·0.5/0.65 = 0.74997;
//   k 2, X, VE 0.6:  V = 7.1,   rho = 0.62368, Cz = 1;
//   k 3, Y, VE 2.5:  V = 22.3,  rho = 1.95886, Cz = 0.5;
//   k 4, Y, VE -2:   V = -13.7, rho = 1.20342, Cz = 1 - 0.55342·0.5/0.65 = 0.57429.
// The concrete limits of that direction's rows are Cz times the code's: the
// limited-damage bound 2.5‰ becomes 1.875 (k 1), 1.25 (k 3) and 1.436 (k 4).
TEST_F(ColumnShearDemandOnDemo, TheShearRatiosReduceTheConcreteLimitsOfTheirDirection) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(PerformanceInputs.SeismicCodeGroupFlag, 1);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    ASSERT_EQ(d.columns[static_cast<std::size_t>(column)].size, 30);
    gui::DrawRecorder rec;
    ASSERT_TRUE(Has(Draw(3, column, 74, 1, rec), " KOLONU  PLASTIK MAFSAL MOMENT KONTROLU"));
    const struct {
        int k;
        const char* shear;   // at (146, 6 + k)
        double limitColumn;  // 64 for X, 136 for Y
        const char* top;     // the concrete limit text of the top end's row
        const char* bottom;  // and of the bottom end's
    } cases[] = {
        {1, "0.98 >> Cz=0.75", 64, "< 1.9 SH", "< 1.9 SH"},
        {2, "0.62 >> Cz=1.0", 64, "< 2.5 SH", "< 2.5 SH"},
        {3, "1.96 >> Cz=0.5", 136, "< 1.3 SH", "< 1.3 SH"},
        {4, "1.2 >> Cz=0.57", 136, "> 1.4 BH", "< 1.4 SH"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextAt(rec, 146, 6 + c.k), c.shear) << c.k;
        EXPECT_EQ(TextAt(rec, c.limitColumn, 6 + c.k), c.top) << c.k;
        EXPECT_EQ(TextAt(rec, c.limitColumn, 14 + c.k), c.bottom) << c.k;
    }
    Save("command74_column_hinges_shear_demand");
}

}  // namespace
}  // namespace virmon::test
