// The project's values of the column and wall design, one row a value: each
// row starts the viewer on a demo whose options or project set the value to
// something else than the program card's (or the in-class default), shows
// that the start-up loaded it where the column and wall design read it, and
// that the design run then wrote other column or panel records than on the
// default demo.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/settings/code_table.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "golden_dump.h"
#include "record_dumps.h"
#include "tools/demo/demo_loaded_columns.h"
#include "tools/demo/demo_value_members.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/startup/project_values.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "support/environment.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

// The wall panels' records, field by field.
std::string DumpPanels() {
    std::ostringstream out;
    if (!rt::Files.IsOpen(PanelRebarFileNo)) return out.str();
    const long long n = rt::LOF(PanelRebarFileNo) / 300;
    R r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(PanelRebarFileNo, i, r);
        out << ColumnRecordLine(i, r) << '\n';
    }
    return out.str();
}

struct ValueRow {
    const char* name;
    double zone;               // the project's A0 (below 0: the demo's)
    const char* options;       // option values of the project, "L.k=value ..."; "high": the high ductility class;
                               // "header G.K=value ...": values of the project text's header groups;
                               // "libraries": the demo's bar table, which lets members take welded meshes
    const char* settings;      // a settings-store value "key=value" of section VIRMON, or ""
    std::function<double()> loaded;  // where the design reads the value
    double expected;           // what the start-up must have put there
    // The column or panel records differ from the default demo's (the demo's
    // columns carry the least steel and its panels no end zones, so a cover,
    // an end-zone value or an orthogonal share there leaves them as they are;
    // loaded_column_values_test.cpp shows the cover, the orthogonal bits, the
    // column-on-beam factor and the shear-check switch move the designs of
    // columns loaded beyond it).
    bool changesRecords;
};

void PrintTo(const ValueRow& row, std::ostream* os) { *os << row.name; }

// The records the column run (with the panels) writes on the started project.
std::string DesignedRecords() {
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    return DumpColumns() + DumpPanels();
}

class ColumnDesignValueTest : public StartupFixture, public ::testing::WithParamInterface<ValueRow> {
protected:
    void SetUp() override {
        // A settings-store value is in place before the start-up reads the store.
        const std::string s = GetParam().settings;
        if (!s.empty()) {
            const std::string d = dir.File("settings");
            testing_support::SetEnvironment("ZOV_SETTINGS_DIR", d.c_str());
            const auto eq = s.find('=');
            rt::SaveSetting(model::SettingsApp, "VIRMON", s.substr(0, eq), s.substr(eq + 1));
        }
        StartupFixture::SetUp();
    }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.zoneCoefficient = GetParam().zone;
        const std::string o = GetParam().options;
        if (o == "high") s.highDuctility = true;
        else if (o == "libraries") s.rebarLibraries = true;
        else if (o.rfind("header ", 0) == 0) s.headerValues = o.substr(7);
        else s.optionValues = o;
        return s;
    }
    // The records of the default demo, designed once in a folder of their own.
    std::string DefaultRecords() {
        static std::string cached;
        if (!cached.empty()) return cached;
        window.reset();
        CloseViewerRun();
        const std::string p = dir.File("default_program"), d = dir.File("default_data");
        const demo::DemoResult w = demo::WriteProgramFolder(p, d, demo::DefaultDataSource());
        EXPECT_TRUE(w.ok) << w.message;
        const demo::DemoResult r = demo::WriteDemoProject(d, demo::BuildingSpec{}, "DEMO.ZO4", p + "/ZOVCARD.OPS");
        EXPECT_TRUE(r.ok) << r.message;
        demo::ReplaceOptionValues(r.basePath + ".OPS", {{13, 6, "0.0015"}});  // as the fixture's
        ResetStates();
        // A settings store of its own: the row's settings value stays out.
        const std::string store = dir.File("default_settings");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.c_str());
        Startup.ExeFolder = p;
        EXPECT_EQ(Start("0"), StartOutcome::Started);
        cached = DesignedRecords();
        return cached;
    }
};

TEST_P(ColumnDesignValueTest, TheStartUpLoadsItAndTheDesignRunTakesIt) {
    const ValueRow& row = GetParam();
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_NEAR(row.loaded(), row.expected, 1e-6) << row.name;
    const std::string records = DesignedRecords();
    ASSERT_FALSE(records.empty());
    if (row.changesRecords) {
        EXPECT_TRUE(records != DefaultRecords()) << row.name << ": the run wrote the default demo's records";
    }
}

const MemberBarsState& Bars() { return MemberBars; }

INSTANTIATE_TEST_SUITE_P(
    Values, ColumnDesignValueTest,
    ::testing::Values(
        // The project's A0: the run's seismic checks and the tie rules.
        ValueRow{"ZoneA0", 0.3, "", "", [] { return DesignSettings.GroundAccelerationCoefficient; }, 0.3, true},
        ValueRow{"NoEarthquake", 0, "", "", [] { return ColumnRun.Ties.SeismicZoneValue; }, 0, true},
        // Option line 12.
        ValueRow{"Cover", -1, "12.1=4", "", [] { return Bars().Options.BarCover; }, 4, false},
        ValueRow{"TensionSideRatio", -1, "12.2=0.003", "", [] { return Bars().Options.ColumnEdgeRatio; }, 0.003, true},
        ValueRow{"GrossRatio", -1, "12.3=0.015", "", [] { return Bars().Options.TotalMinSteelRatio; }, 0.015, true},
        ValueRow{"MaxRatio", -1, "12.4=0.005", "", [] { return Bars().Options.ColumnMaxSteelRatio; }, 0.005, true},
        ValueRow{"MiddleTieSpacing", -1, "12.6=12", "", [] { return ColumnRun.Ties.MaxTieSpacing; }, 12, true},
        ValueRow{"LapTieSpacingFactor", -1, "12.7=8", "", [] { return ColumnRun.Ties.TieSpacingBarFactor; }, 8, true},
        ValueRow{"LegSpacingFactor", -1, "12.8=12", "", [] { return ColumnRun.Ties.TieLegSpacingFactor; }, 12, true},
        ValueRow{"MinBar", -1, "12.9=18", "", [] { return ColumnRun.Ties.MinBarDiameter; }, 18, true},
        ValueRow{"MinTie", -1, "12.10=10", "", [] { return ColumnRun.Ties.MinTieDiameter; }, 10, true},
        // Option line 13: the walls.
        ValueRow{"WallEndRatioCritical", -1, "13.4=0.003", "", [] { return Bars().Options.CriticalZoneSteelRatio; },
                 0.003, false},
        ValueRow{"WallEndRatio", -1, "13.5=0.003", "", [] { return Bars().Options.EndZoneSteelRatio; }, 0.003, true},
        ValueRow{"WallWebRatio", -1, "13.6=0.001", "", [] { return Bars().Options.WebSteelRatio; }, 0.001, true},
        ValueRow{"WallEndZoneLength", -1, "13.7=60", "", [] { return Bars().Options.EndZoneMinLength; }, 60, false},
        // Option 12.13: the minimum steel of the statically required section.
        ValueRow{"MinSteelOfRequiredSection", -1, "12.13=0", "", [] { return ColumnRun.Bars.ColumnMinRatioHalving; }, 0,
                 false},
        // Option 20.6: the confined zones of the ties cover the bars' anchorage.
        ValueRow{"LapAnchorage", -1, "20.6=1", "", [] { return ColumnRun.Ties.LapAnchorageOption; }, 1, false},
        // Option 25.7: the 30 % orthogonal seismic effects.
        ValueRow{"OrthogonalEffects", -1, "25.7=130", "", [] { return ColumnRun.Seismic.OrthogonalEffectMask; }, 130,
                 false},
        // The settings store's tie options the tie options dialog saves.
        ValueRow{"CrossTieRule", -1, "", "Kol2EtrOps=0", [] { return ColumnRun.CrossTies.Option; }, 0, true},
        ValueRow{"ConfinedSpacing10", -1, "", "KolSarEtrAra10=6", [] { return ColumnRun.Ties.ConfinedSpacing10; }, 6,
                 false},
        // (the up-down check on members it reaches: ColumnBranchValues below)
        ValueRow{"UpDownCheck", -1, "", "UstKolAltAs=0", [] { return double(ColumnRun.UpDownCheckOption); }, 0,
                 false},
        // The ductility class of the project (its tie rule under the 2018
        // code: ColumnBranchValues below).
        ValueRow{"HighDuctility", -1, "high", "", [] { return ColumnRun.Ties.HighDuctility; }, 1, false},
        // The design-code file's load combinations (the program folder's
        // "ZOV4.COD": eight combinations, the least dead-load factor 0.9).
        // (a project table's own combinations on the polygon columns' envelope:
        // ColumnBranchValues below)
        ValueRow{"EnvelopeCombinations", -1, "", "", [] { return double(ColumnRun.Envelope.Combinations.size()); }, 8,
                 false},
        // (a project table's own factor on loaded columns: ColumnBranchValues below)
        ValueRow{"SeismicPairDeadFactor", -1, "", "", [] { return ColumnRun.Seismic.DeadFactor; }, 0.9, false},
        ValueRow{"SheetCombinations", -1, "", "", [] { return double(ColumnFactors.UserCombinationCount); }, 8, false},
        ValueRow{"ShearCheckOption", -1, "8.8=1", "", [] { return double(DesignSettings.ShearCheckOption); }, 1,
                 false},
        ValueRow{"ColumnOnBeamFactor", -1, "2.5=1.2", "", [] { return ColumnRun.DuctilityMomentFactor; }, 1.2,
                 false},
        // Values that have their place in the project: the slabs' clear
        // cover (option 9.1) of the panel section, the analysis method of the
        // project text (2: the time-history cases take part), the vertical
        // load option of jacketed columns (value 3 of header group 6), and the
        // bar table's welded meshes in members.
        ValueRow{"PanelSlabClearCover", -1, "9.1=3", "", [] { return PanelRun.SlabClearCover; }, 3, false},
        ValueRow{"TimeHistoryMode", -1, "header 5.2=2", "", [] { return double(ColumnRun.Envelope.TimeHistoryMode); }, 2,
                 false},
        ValueRow{"JacketLoadOption", -1, "header 6.3=2", "", [] { return double(ColumnRun.ColumnPairOptions); }, 2, false},
        ValueRow{"WallMeshWebs", -1, "libraries", "", [] { return double(Bars().Options.WallMeshOption); }, 1, true},
        // The widest tie and web-bar spacing of walls, from which the tie
        // searches start: no file holds it, the walls' 10 cm.
        ValueRow{"WallTieSpacing", -1, "", "", [] { return ColumnRun.Ties.WallTieSpacing; }, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The default demo designed by the run with the program card's column rules:
// the column editor weighs each column's bars by the same options, so the
// designed main and web bars of every first-storey column pass its checks.
TEST_F(StartupFixture, TheDesignedColumnsOfTheDefaultDemoPassTheEditorsBarChecks) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    int checked = 0;
    for (std::int32_t k = 1; k <= Model.ColumnCount; ++k) {
        if (Model.ColumnTable[k].Number / Model.ColumnDivisor != 1) continue;
        MainState.CurrentMemberKind = 3;
        MainState.CurrentMemberNumber = k;
        OpenColumnEditor(k);
        const ApplyOutcome o = ColumnApplyChecks(ColumnEditor, false, 0);
        EXPECT_EQ(o.Result & 3, 0) << "column " << k << ": main " << ColumnEditor.EditMainRequired << " / "
                                   << ColumnEditor.EditMainProvided << ", web " << ColumnEditor.EditWebRequired
                                   << " / " << ColumnEditor.EditWebProvided;
        ++checked;
    }
    CloseTool2C();
    EXPECT_GT(checked, 3);
}

// The first storey's columns, as command 34 opens them in the editor.
std::vector<std::int32_t> FirstStoreyColumns() {
    std::vector<std::int32_t> out;
    for (std::int32_t k = 1; k <= Model.ColumnCount; ++k)
        if (Model.ColumnTable[k].Number / Model.ColumnDivisor == 1) out.push_back(k);
    return out;
}

void OpenEditorOn(std::int32_t k) {
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = k;
    OpenColumnEditor(k);
}

R RebarRecord(std::int32_t k) {
    R r;
    rt::Get(VerticalRebarFileNo, k, r);
    return r;
}

std::string Bytes(const R& r) { return std::string(reinterpret_cast<const char*>(r.data()), R::Size); }

// The default demo's columns as the analysis program left them, and again
// as the design run designs them: the editor counts the ties over the
// column's storey height, and an apply of the bars as read passes every
// check and writes the member's record with its bars and ties as they were.
TEST_F(StartupFixture, AColumnApplyOnTheDefaultDemoSucceedsAsReadAndAfterTheDesignRun) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const double storeyCm = (Model.StoreyTable[1].Level - Model.StoreyTable[0].Level) * 100;
    for (const bool designed : {false, true}) {
        if (designed) {
            DesignRuns.RedesignMask = 4;
            DesignBuilding(0);
            ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        }
        int applied = 0;
        for (const std::int32_t k : FirstStoreyColumns()) {
            OpenEditorOn(k);
            const ColumnEditorState& e = ColumnEditor;
            EXPECT_NEAR(e.EditHeightCm, storeyCm, 0.5) << k;
            EXPECT_GT(e.EditTieRequired, 0) << k;
            const R before = RebarRecord(k);
            const ApplyOutcome o = ApplyColumnEditChecked();
            EXPECT_EQ(o.Result, 0) << "column " << k << (designed ? " designed" : " as read") << ": main "
                                   << e.EditMainRequired << " / " << e.EditMainProvided << ", web " << e.EditWebRequired
                                   << " / " << e.EditWebProvided << ", ties " << e.EditTieRequired << " / "
                                   << e.EditTieProvided;
            EXPECT_FALSE(o.Refused) << k << " " << e.ApplyNote;
            EXPECT_TRUE(o.Written) << k;
            const R after = RebarRecord(k);
            for (const auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::TieDiameter, R::TieSpacing})
                EXPECT_EQ(after.Get(f), before.Get(f)) << k;
            ++applied;
        }
        CloseTool2C();
        EXPECT_GT(applied, 3);
    }
}

// Too few bars or too widely spaced ties on a default-demo column: the apply
// is refused with the shortfall's note and the record stays as it was.
TEST_F(StartupFixture, AShortColumnApplyOnTheDefaultDemoIsRefusedAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(ColumnEditorState&)> edit;
        std::int16_t result;
    };
    const Case cases[] = {
        // 2 bars of 10 mm a face: 1.57 cm2 below the face's 1.8; being the
        // corner bars, they are short on the web faces too.
        {"FewMainBars", [](ColumnEditorState& e) { e.EditMainCount = 2, e.EditMainDia = 10; }, 3},
        // 8 mm ties at 30 cm (20 in the confinement zones): about half the
        // transverse steel the column height asks for.
        {"WideTies", [](ColumnEditorState& e) { e.EditTieSpacing = 30, e.EditTieDenseSpacing = 20; }, 4},
    };
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t k = FirstStoreyColumns().front();
    for (const Case& c : cases) {
        OpenEditorOn(k);
        c.edit(ColumnEditor);
        DrawWallBars();  // the label texts weigh the edited bars
        const R before = RebarRecord(k);
        const ApplyOutcome o = ApplyColumnEditChecked();
        EXPECT_EQ(o.Result, c.result) << c.name;
        EXPECT_TRUE(o.Refused) << c.name;
        EXPECT_FALSE(o.Written) << c.name;
        EXPECT_EQ(ColumnEditor.ApplyNote, RefusedApplyNote(c.result)) << c.name;
        EXPECT_EQ(Bytes(RebarRecord(k)), Bytes(before)) << c.name;
    }
    CloseTool2C();
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// Column values whose branch no column of the default demo takes: each is
// shown on a demo variant whose members reach it, designed once with the
// value and once without, against the values the rule gives by hand.
class ColumnBranchValues : public StartupFixture {
protected:
    // The column records the run writes on a demo of `spec` (with the
    // ductility class the engineer chose, 0 none), started in folders of
    // their own named by `tag`.
    std::vector<R> DesignedOn(const demo::BuildingSpec& spec, const std::string& tag, int ductilitySelection,
                              const std::string& setting = "") {
        window.reset();
        CloseViewerRun();
        const std::string p = dir.File(tag + "_program"), d = dir.File(tag + "_data");
        const demo::DemoResult w = demo::WriteProgramFolder(p, d, demo::DefaultDataSource());
        EXPECT_TRUE(w.ok) << w.message;
        const demo::DemoResult r = demo::WriteDemoProject(d, spec, "DEMO.ZO4", p + "/ZOVCARD.OPS");
        EXPECT_TRUE(r.ok) << r.message;
        demo::ReplaceOptionValues(r.basePath + ".OPS", {{13, 6, "0.0015"}});  // as the fixture's
        if (ductilitySelection > 0) {
            EXPECT_TRUE(demo::WriteDuctilitySelection(r.basePath, ductilitySelection));
        }
        if (leastDeadFactor > 0) {
            EXPECT_TRUE(demo::WriteLeastDeadFactorCodeTable(p, r.basePath, leastDeadFactor));
        }
        ResetStates();
        const std::string store = dir.File(tag + "_settings");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.c_str());
        if (!setting.empty()) {
            const auto eq = setting.find('=');
            rt::SaveSetting(model::SettingsApp, "VIRMON", setting.substr(0, eq), setting.substr(eq + 1));
        }
        Startup.ExeFolder = p;
        std::vector<R> out;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << tag << ": the viewer did not start";
            return out;
        }
        loadedHighDuctility = Model.HighDuctility;
        above.assign(static_cast<std::size_t>(std::max(Model.ColumnCount, Model.ColumnTotal)) + 1, 0);
        deadAxial.assign(above.size(), 0);
        liveAxial.assign(above.size(), 0);
        for (std::int32_t k = 1; k < static_cast<std::int32_t>(above.size()) && k * 1LL * model::VerticalMemberRecordLength <= rt::LOF(ColumnFileNo); ++k) {
            model::VerticalMemberRecord c;
            rt::Get(ColumnFileNo, k, c);
            above[static_cast<std::size_t>(k)] = c.Get(model::VerticalMemberRecord::MemberAbove);
            deadAxial[static_cast<std::size_t>(k)] = c.Get(model::VerticalMemberRecord::AxialForce, 1);
            liveAxial[static_cast<std::size_t>(k)] = c.Get(model::VerticalMemberRecord::AxialForce, 2);
        }
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        // The polygon columns follow the column table's entries.
        const std::int32_t n = std::max(Model.ColumnCount, Model.ColumnTotal);
        out.resize(static_cast<std::size_t>(n) + 1);
        for (std::int32_t k = 1; k <= n && k * 300LL <= rt::LOF(VerticalRebarFileNo); ++k)
            rt::Get(VerticalRebarFileNo, k, out[static_cast<std::size_t>(k)]);
        return out;
    }
    float loadedHighDuctility = -1;
    std::vector<std::int32_t> above;  // each column's member above (".COL")
    std::vector<double> deadAxial;    // each column's dead-load axial force (".COL" case 1, t)
    std::vector<double> liveAxial;    // ... and its live-load one (case 2)
    double leastDeadFactor = 0;       // the project's ".COD" least dead-load factor (0: the program's table)
    gui::DialogResponder responder;
};

// The ductility class under the 2018 code: the class's rule gives the demo's
// frame (structural system 3) the high class, whose confined tie spacing is
// at most 6 longitudinal bar diameters; the engineer's choice of the medium
// class (".KMX" record 1) takes 8 diameters instead. The demo's 30 x 30
// columns with 14 mm bars: high int(0.6 x 14) = 8 cm; medium the least of
// option 12.5 (10), the side over 3 (10) and int(0.8 x 14) = 11, so 10 cm.
TEST_F(ColumnBranchValues, TheDuctilityClassSetsTheConfinedTieSpacing) {
    demo::BuildingSpec spec;
    spec.seismicCode = demo::SeismicCodeByName("TBDY2018");
    const std::vector<R> high = DesignedOn(spec, "high", 0);
    EXPECT_EQ(loadedHighDuctility, 1.0f);
    const std::vector<R> medium = DesignedOn(spec, "medium", 1);
    EXPECT_EQ(loadedHighDuctility, 0.0f);
    ASSERT_EQ(high.size(), medium.size());
    int checked = 0;
    for (std::size_t k = 1; k < high.size(); ++k) {
        const model::ColumnEntry& e = Model.ColumnTable[static_cast<std::int32_t>(k)];
        if (e.SizeX != 30 || e.SizeY != 30 || high[k].Get(R::MainBarDiameter) != 14) continue;
        EXPECT_EQ(high[k].Get(R::TieSpacingConfined), 8) << "column " << k;
        EXPECT_EQ(medium[k].Get(R::TieSpacingConfined), 10) << "column " << k;
        EXPECT_EQ(medium[k].Get(R::TieSpacing), high[k].Get(R::TieSpacing)) << "column " << k;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The up-down bar check of the run (the settings store's "UstKolAltAs", 1
// when the tie options dialog has not saved it): a column of the same size
// as the one above it and with less steel takes the bars of the one above.
// On the loaded-columns demo the basement columns under the loaded first
// storey have far less steel than the columns they carry: with the check
// each takes their main bars, without it each keeps its own.
TEST_F(ColumnBranchValues, TheUpDownCheckGivesAColumnTheBarsOfTheOneAbove) {
    demo::BuildingSpec spec;
    spec.loadedColumns = true;
    const std::vector<int> loaded = demo::LoadedColumns(demo::BuildDemoBuilding(spec));
    const std::vector<R> checked = DesignedOn(spec, "checked", 0);
    EXPECT_EQ(ColumnRun.UpDownCheckOption, 1);
    const std::vector<std::int32_t> aboveOf = above;
    const std::vector<R> unchecked = DesignedOn(spec, "unchecked", 0, "UstKolAltAs=0");
    EXPECT_EQ(ColumnRun.UpDownCheckOption, 0);
    ASSERT_EQ(checked.size(), unchecked.size());
    // Main bars of a face and web bars, each of its diameter (mm², over pi/4).
    auto steel = [](const R& r) {
        const double d = r.Get(R::MainBarDiameter), w = r.Get(R::WebBarCode);
        return r.Get(R::MainBarCount) * d * d + r.Get(R::WebBarCount) * w * w;
    };
    using F = decltype(R::MainBarCount);
    const F bars[] = {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode};
    int below = 0, raised = 0;
    for (std::size_t c = 1; c < checked.size(); ++c) {
        const std::int32_t u = aboveOf[c];
        if (std::find(loaded.begin(), loaded.end(), u) == loaded.end()) continue;
        const auto n = static_cast<std::size_t>(u);
        // The columns above are designed alike by both runs.
        for (const F f : bars) EXPECT_EQ(checked[n].Get(f), unchecked[n].Get(f)) << "column " << n;
        const bool less = steel(unchecked[c]) < steel(unchecked[n]);
        for (const F f : bars)
            EXPECT_EQ(checked[c].Get(f), less ? unchecked[n].Get(f) : unchecked[c].Get(f)) << "column " << c;
        raised += less ? 1 : 0;
        ++below;
    }
    // Of the twelve, the corner columns 1 and 9 (3 bars of 14 a face under
    // 4) and column 4 (one web bar under two) take the bars above.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(checked[1].Get(R::MainBarCount), 4);
    EXPECT_EQ(unchecked[1].Get(R::MainBarCount), 3);
    EXPECT_EQ(checked[4].Get(R::WebBarCount), 2);
    EXPECT_EQ(unchecked[4].Get(R::WebBarCount), 1);
    EXPECT_EQ(below, 12);
}

// The seismic pair of least axial force takes the least dead-load factor
// of the code table (0.9 in the program's "ZOV4.COD"); the run designs the
// least-axial slot of each column from that pair (0.9G ± E, the earthquake
// case taking away axial force). A project table whose 0.9G ± E rows say
// 0.8 leaves a tenth less of the dead-load axial force on the loaded
// columns, whose earthquake moments then need more steel in that slot; the
// gravity and the G+Q+E slots, designed from the analysis program's
// combinations, stay as they were.
TEST_F(ColumnBranchValues, TheLeastDeadFactorOfTheCodeTableSetsTheSeismicPair) {
    demo::BuildingSpec spec;
    spec.loadedColumns = true;
    const std::vector<int> loaded = demo::LoadedColumns(demo::BuildDemoBuilding(spec));
    const std::vector<R> card = DesignedOn(spec, "card", 0);
    EXPECT_FLOAT_EQ(float(ColumnRun.Seismic.DeadFactor), 0.9f);
    leastDeadFactor = 0.8;
    const std::vector<R> project = DesignedOn(spec, "project", 0);
    EXPECT_FLOAT_EQ(float(ColumnRun.Seismic.DeadFactor), 0.8f);
    ASSERT_EQ(card.size(), project.size());
    for (const int k : loaded) {
        const auto n = static_cast<std::size_t>(k);
        const R &a = card[n], &b = project[n];
        // e.g. column 14: 3.11 cm2 a face with 0.9G, 3.20 with 0.8G.
        EXPECT_GT(b.Get(R::CaseSteelAreaX(3)), a.Get(R::CaseSteelAreaX(3)) + 0.03) << k;
        EXPECT_GT(b.Get(R::CaseSteelAreaY(3)), a.Get(R::CaseSteelAreaY(3)) + 0.03) << k;
        for (int slot = 1; slot <= 2; ++slot) {
            EXPECT_FLOAT_EQ(b.Get(R::CaseSteelAreaX(slot)), a.Get(R::CaseSteelAreaX(slot))) << k;
            EXPECT_FLOAT_EQ(b.Get(R::CaseSteelAreaY(slot)), a.Get(R::CaseSteelAreaY(slot))) << k;
        }
    }
}

// The design combinations of the load-factor table (the program's
// "ZOV4.COD", or the project's own ".COD") make the envelope the run
// computes for the members whose forces it derives itself, the polygon
// columns: the gravity slot's axial force is the first combination's
// 1.4G + 1.6Q, and 1.2G + 1.6Q with a project table whose first row says
// 1.2. The demo's L-shaped polygon column: G = 4.48 t, Q = 1.00 t, so
// 7.87 t and 6.98 t.
TEST_F(ColumnBranchValues, TheCodeTablesCombinationsMakeThePolygonColumnsEnvelope) {
    demo::BuildingSpec spec;
    spec.polygonColumns = true;
    const std::vector<R> card = DesignedOn(spec, "card", 0);
    EXPECT_EQ(ColumnRun.Envelope.Combinations.size(), 8u);
    spec.firstDeadFactor = 1.2;
    const std::vector<R> project = DesignedOn(spec, "project", 0);
    ASSERT_EQ(ColumnRun.Envelope.Combinations.size(), 8u);
    EXPECT_FLOAT_EQ(float(ColumnRun.Envelope.Combinations[0].G), 1.2f);
    ASSERT_EQ(card.size(), project.size());
    int polygons = 0;
    for (std::size_t k = 1; k < card.size(); ++k) {
        const double G = deadAxial[k], Q = liveAxial[k];
        if (static_cast<std::int32_t>(k) <= Model.ColumnCount) {
            EXPECT_FLOAT_EQ(project[k].Get(R::CaseAxialForceX(1)), card[k].Get(R::CaseAxialForceX(1))) << k;
            continue;
        }
        EXPECT_NEAR(card[k].Get(R::CaseAxialForceX(1)), 1.4 * G + 1.6 * Q, 1e-4) << k;
        EXPECT_NEAR(project[k].Get(R::CaseAxialForceX(1)), 1.2 * G + 1.6 * Q, 1e-4) << k;
        ++polygons;
    }
    EXPECT_EQ(polygons, 1);
    EXPECT_NEAR(project.back().Get(R::CaseAxialForceX(1)), 6.9775, 1e-3);
}

}  // namespace
}  // namespace virmon::test
