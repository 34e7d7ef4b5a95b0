// The project's beam design values on the demo project, started as the
// program starts: each row makes a demo whose project gives one value other
// than the program card's (its options, project text, code table or result
// files), shows that the start-up loaded it and that a computation reading
// it gives another result than on the plain demo. The values without a
// place in the project are the named settings' rows: the start-up takes
// each of them into the state the computations read.

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_value_members.h"
#include "tools/startup/demo_probe.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/member_results.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"
#include "virmon/design/panel_choice.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/panel_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_options/stirrup_option_dialog.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

std::string Text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// An inner beam of the first storey: columns at both ends, a neighbour on
// each side.
std::int32_t InnerBeam(const demo::BuildingSpec& s) { return demo::BuildDemoBuilding(s).XBeam(1, 1, 1); }

// The beam's ".KMX" record after the redesign of that one beam.
K Redesigned(std::int32_t beam) {
    std::int32_t j = beam;
    RedesignBeam(j);
    K r;
    rt::Get(model::BeamRebarFileNo, beam, r);
    return r;
}

struct ValueRow {
    const char* Name;
    std::function<void(demo::BuildingSpec&)> Vary;
    std::function<std::string()> Loaded;    // the loaded value
    std::string Expected;                   // ... on the varied demo
    std::function<std::string()> Computed;  // a computation that reads it
    std::string ExpectedPart;               // a part of its result on the varied demo ("" any)
    bool NeedsDesignRunSwitch = false;      // reads the design run's seismic switch
    std::function<void(demo::BuildingSpec&)> Base = nullptr;  // the demo both runs start from
};

std::ostream& operator<<(std::ostream& out, const ValueRow& r) { return out << r.Name; }

std::string SpanAreas(std::int32_t beam) {
    const K r = Redesigned(beam);
    std::ostringstream out;
    out << r.Get(K::AsTopLeft) << ' ' << r.Get(K::AsSpan);
    return out.str();
}

// The stirrups of the beam's 2.5 m halves when each asks for 30 cm² of
// stirrups under the earthquake: diameter, and the spacings of the middle
// and of the two confinement zones.
std::string ZoneStirrups(std::int32_t beam) {
    double d = 0, u = 0, w = 0, v = 0;
    std::int32_t sets = 0;
    DesignBeamStirrups(beam, 30, 30, 0, 0, 250, 250, d, u, w, v, sets, 2, 1);
    std::ostringstream out;
    out << d << " u" << u << " w" << w << " v" << v;
    return out.str();
}

std::string StirrupAreas(std::int32_t beam) {
    const K r = Redesigned(beam);
    std::ostringstream out;
    out << r.Get(K::AswLeft) << ' ' << r.Get(K::AswRight);
    return out.str();
}

// The bars of a 15 cm² face of the beam, 5 m long, continuous at both ends.
std::string FaceBars(std::int32_t beam) {
    double As = 15, d1 = 0, d2 = 0;
    std::int32_t U = 0, q = 0;
    ChooseBeamFaceBars(beam, As, 10, 8, U, q, d1, d2, 5, 0, 2);
    std::ostringstream out;
    out << U << "x" << d1 << " + " << q << "x" << d2;
    return out.str();
}

// The web bars of a b × h beam with 5 cm² span steel and the loaded cover.
std::string WebBars(double b, double h) {
    double n = 0, d = 0;
    ChooseBeamWebBars(b, h, engineering::SectionDesign.BeamCover, 5, 0, n, d);
    return Text(n) + "x" + Text(d);
}

std::string ResultRow(std::int32_t beam, std::size_t row) {
    const MemberResultsTable t = BeamMemberResultTable(beam);
    if (row >= t.Rows.size()) return "";
    std::string line;
    for (const std::string& cell : t.Rows[row]) line += cell + "|";
    return line;
}

std::string FirstMixedLine() {
    LoadCombinationPicker(model::Paths.ProjectBasePath);
    const std::string line = CombinationPicker.MixedLines.empty() ? "" : CombinationPicker.MixedLines.front();
    UnloadCombinationPicker();
    return line;
}

// The redesigned beam's largest steel ratio and its left support's bottom
// steel over its top steel.
std::string SeismicRedesign(std::int32_t beam) {
    const K r = Redesigned(beam);
    std::ostringstream out;
    out << engineering::SectionDesign.WorkingMaxSteelRatio << " bottom/top "
        << (r.Get(K::AsBottomLeft) >= 0.3 * r.Get(K::AsTopLeft) - 1e-4 ? "ks" : "none");
    return out.str();
}

// The beam run over the building: the largest ratio and the support bottom
// minimum of the inner beam.
std::string SeismicRun(std::int32_t beam) {
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    K r;
    rt::Get(model::BeamRebarFileNo, beam, r);
    std::ostringstream out;
    out << engineering::SectionDesign.WorkingMaxSteelRatio << " ks " << SupportBottomRatio() << " bottom/top "
        << (r.Get(K::AsBottomLeft) >= SupportBottomRatio() * r.Get(K::AsTopLeft) - 1e-4 ? "kept" : "short");
    return out.str();
}

// The prestressed panel report of the first slab (the panel slab demo).
std::string PanelReportText() {
    const PanelSlabInput input = PanelInputOfSlab(1, 0);
    if (!input.Found) return "no panel";
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    const engineering::PanelDesign design = engineering::DesignPanelStrands(input.Trial, input.FirstSize, strands);
    ReportLineList lines;
    WritePanelReport(lines, input, design);
    std::string text;
    for (const auto& [line, colour] : lines.lines) text += line + "\n";
    return text;
}

const demo::BuildingSpec Plain{};
const std::int32_t Beam = InnerBeam(Plain);


const std::vector<ValueRow>& Rows() {
    static const std::vector<ValueRow> rows = {
        {"option 20.4 concrete unit weight of the deflection check",
         [](demo::BuildingSpec& s) { s.optionValues = "20.4=2.4"; },
         [] { return Text(DeflectionCheck.Options.ConcreteUnitWeight) + " " + Text(SlabDesign.Options.ConcreteUnitWeight); },
         "2.4 2.4", nullptr, ""},
        // Options 11.3 and 11.4: the confinement spacing's limits Sk (1) in cm
        // and Sk (2) as the divisor of the depth.
        {"option 11.3 confinement spacing limit Sk (1)",
         [](demo::BuildingSpec& s) { s.optionValues = "11.3=7"; },
         [] { return Text(BeamDesign.Options.ZoneSpacingCap); }, "7",
         [] { return ZoneStirrups(Beam); }, " w7"},
        {"option 11.4 confinement spacing limit Sk (2), the divisor of the depth",
         [](demo::BuildingSpec& s) { s.optionValues = "11.4=10"; },
         [] { return Text(BeamDesign.Options.ZoneDepthDivisor); }, "10",
         [] { return ZoneStirrups(Beam); }, " w7"},
        {"option 10.1 cover of the section design",
         [](demo::BuildingSpec& s) { s.optionValues = "10.1=5"; },
         [] { return Text(engineering::SectionDesign.BeamCover); }, "5",
         [] { return SpanAreas(Beam); }, ""},
        {"option 10.1 cover of the beam run's web bars",
         [](demo::BuildingSpec& s) { s.optionValues = "10.1=5"; },
         [] { return Text(BeamDesign.Options.BeamCover); }, "5",
         [] { return WebBars(30, 100); }, ""},
        {"option 10.1 cover of the beam tool",
         [](demo::BuildingSpec& s) { s.optionValues = "10.1=5"; },
         [] { return Text(BeamToolOpts.Cover); }, "5",
         [] {
             BeamToolOpts = BeamToolOptionsOfProject();
             LoadBeamToolState(Beam);
             return Text(BeamTool.SectionArea);
         },
         ""},
        {"option 10.1 cover of the deflection check",
         [](demo::BuildingSpec& s) { s.optionValues = "10.1=5"; },
         [] { return Text(DeflectionCheck.Options.ConcreteCover); }, "5",
         [] {
             BeamLineModel m;
             if (!LoadBeamLineModel(m, Beam, 0)) return std::string("no line");
             return Text(m.Opt.ConcreteCover);
         },
         "5"},
        {"option 10.1 cover of the beam edit screen",
         [](demo::BuildingSpec& s) { s.optionValues = "10.1=5"; },
         [] { return Text(BeamScreen.BeamCover); }, "5", nullptr, ""},
        {"options 10.2 and 10.3 the deflection limits of the deflection check",
         [](demo::BuildingSpec& s) { s.optionValues = "10.2=500 10.3=300"; },
         [] { return Text(DeflectionCheck.Options.DeflectionLimit1) + " " + Text(DeflectionCheck.Options.DeflectionLimit2); },
         "500 300",
         [] {
             BeamLineModel m;
             if (!LoadBeamLineModel(m, Beam, 0)) return std::string("no line");
             CheckLineDeflection(m);
             return "L/" + Text(m.Divisor) + " " + Text(m.Allowed);
         },
         "L/500 "},
        // Options 10.8 to 10.10, the least montage, web and stirrup diameters
        // the rebar selection edits (12, 12 and 8 on the card).
        {"option 10.9 least web bar diameter",
         [](demo::BuildingSpec& s) { s.optionValues = "10.9=16"; },
         [] { return Text(BeamDesign.Options.MinWebBarDiameter); }, "16",
         [] { return WebBars(80, 150); }, "x16"},
        {"option 10.10 least stirrup diameter",
         [](demo::BuildingSpec& s) { s.optionValues = "10.10=10"; },
         [] { return Text(BeamDesign.Options.MinStirrupDiameter); }, "10",
         [] { return Text(Redesigned(Beam).Get(K::StirrupDiameter)); }, "10"},
        {"option 8.9 montage share",
         [](demo::BuildingSpec& s) { s.optionValues = "8.9=0.5"; },
         [] { return Text(BeamDesign.Options.MontageShare); }, "0.5", nullptr, ""},
        {"option 10.8 least montage diameter",
         [](demo::BuildingSpec& s) { s.optionValues = "10.8=16"; },
         [] { return Text(BeamDesign.Options.MinMontageDiameter); }, "16", nullptr, ""},
        {"option 20.2 the TS500-2000 rules",
         [](demo::BuildingSpec& s) { s.optionValues = "20.2=1"; },
         [] { return Text(engineering::SectionDesign.Ts500Rules); }, "1",
         [] { return WebBars(80, 150); }, ""},
        {"option 23.8 least clear bar spacing (mm)",
         [](demo::BuildingSpec& s) { s.optionValues = "23.8=60"; },
         [] { return Text(BeamDesign.Options.MinClearSpacing); }, "6",
         [] { return FaceBars(Beam); }, ""},
        // Options 11.1 and 11.5: the largest stirrup spacing S and Sk (3),
        // 20 cm and 8 bar diameters on the card.
        {"option 11.1 largest stirrup spacing",
         [](demo::BuildingSpec& s) { s.optionValues = "11.1=12"; },
         [] { return Text(BeamDesign.Options.MaxStirrupSpacing); }, "12",
         [] {
             const K r = Redesigned(Beam);
             return Text(r.Get(K::StirrupSpacing)) + " " + Text(r.Get(K::StirrupSpacing2));
         },
         ""},
        // Option 30.9: the least confinement zone of the beams, 50 on the
        // card (50 cm; no tenths: twice the depth). 80.3: 80 cm, three times
        // the depth.
        {"option 30.9 least confinement zone of the beam tool",
         [](demo::BuildingSpec& s) { s.optionValues = "30.9=80.3"; },
         [] {
             return Text(BeamDesign.Options.ZoneMinLength) + " " + Text(std::round(BeamDesign.Options.ZoneDepthFactor)) +
                    " " + Text(BeamScreen.EndZoneMinLength) + " " + Text(std::round(BeamScreen.EndZoneDepthFactor));
         },
         "80 3 80 3",
         [] {
             // By hand: the zone is the larger of h + 0, 80 cm and 3 h.
             BeamToolOpts = BeamToolOptionsOfProject();
             LoadBeamToolState(Beam);
             const double h = model::Model.BeamTable[Beam].Depth;
             return Text(BeamTool.ConfinementLength) + (BeamTool.ConfinementLength == std::max(80.0, 3 * h) ? " by hand" : " off");
         },
         " by hand"},
        // The beam run's stirrups: the demo's beams need no denser zone, so
        // only the loaded value shows.
        {"option 30.9 least confinement zone of the beam run's stirrups",
         [](demo::BuildingSpec& s) { s.optionValues = "30.9=300.9"; },
         [] { return Text(BeamDesign.Options.ZoneMinLength) + " " + Text(std::round(BeamDesign.Options.ZoneDepthFactor)); },
         "300 9", nullptr, ""},
        {"option 11.5 confinement spacing in bar diameters",
         [](demo::BuildingSpec& s) { s.optionValues = "11.5=4"; },
         [] { return Text(BeamDesign.Options.ZoneBarFactor); }, "4",
         [] { return ConfinementRuleText(); }, ", 4."},
        // Option 2.4: the balanced-reinforcement rule, 1 on the card.
        {"option 2.4 balanced-reinforcement rule",
         [](demo::BuildingSpec& s) { s.optionValues = "2.4=2"; },
         [] { return Text(engineering::SectionDesign.MaxRatioRule); }, "2", nullptr, ""},
        // Option 6.2: the crack width limit (0 on the card: -0.4, no check).
        {"option 6.2 crack width limit",
         [](demo::BuildingSpec& s) { s.optionValues = "6.2=0.1"; },
         [] { return Text(BeamDesign.Options.CrackWidthLimit); }, "0.1",
         [] { return FaceBars(Beam); }, ""},
        // Option 2.6: the offset option that, with the slab overlap option
        // 2.1 (1 on the card), draws the dead load over the whole axis.
        {"option 2.6 the beam and column offset option",
         [](demo::BuildingSpec& s) { s.optionValues = "2.6=0"; },
         [] { return Text(LoadSheet.ClearSpanOption); }, "0", nullptr, ""},
        // Value 4 of header group 10: the floors' finite-element model.
        {"project text 10.4 finite-element floors",
         [](demo::BuildingSpec& s) { s.headerValues = "10.4=1"; },
         [] { return Text(BeamChecks.FeaFloorSwitch); }, "1", nullptr, ""},
        // Option 29.5: the cracked-section rigidity multipliers of the
        // deflection check.
        // Option 29.5: the cracked-section rigidity multipliers of the
        // deflection check's line statics (the heading of the hinge report
        // takes the same word: project_places_on_demo_test.cpp).
        {"option 29.5 cracked sections of the deflection check",
         [](demo::BuildingSpec& s) { s.optionValues = "29.5=4"; },
         [] { return Text(DeflectionCheck.Options.AnalysisOptionBits); }, "4", nullptr, ""},
        {"option 25.7 orthogonal earthquake bits",
         [](demo::BuildingSpec& s) { s.optionValues = "25.7=128"; },
         [] { return Text(BeamDesign.Options.OrthogonalCombinationFlags); }, "128",
         nullptr, ""},
        {"working-stress design: dead load factor of the shear step",
         [](demo::BuildingSpec& s) { s.workingStress = true; },
         [] { return Text(BeamDesign.Options.DeadLoadFactor) + " " + Text(BeamDesign.Options.LiveLoadFactor); },
         "1 1", [] { return StirrupAreas(Beam); }, ""},
        // (its redistribution marks on a beam it reaches: BeamFirstCombination below)
        {"code table: the first combination's dead load factor",
         [](demo::BuildingSpec& s) { s.firstDeadFactor = 1.2; },
         [] {
             return Text(static_cast<float>(BeamDesign.Options.FirstCombinationDeadFactor)) + " " +
                    Text(static_cast<float>(BeamDesign.Options.DeadLoadFactor));
         },
         "1.2 1.2", nullptr, ""},
        // ... and the ultimate moment and shear of the prestressed panel
        // report (Md and Vd times the first combination's dead factor).
        {"code table: the first combination's dead load factor in the panel report",
         [](demo::BuildingSpec& s) { s.firstDeadFactor = 1.2; },
         [] { return Text(static_cast<float>(BeamDesign.Options.FirstCombinationDeadFactor)); }, "1.2",
         [] { return PanelReportText(); }, "", false, [](demo::BuildingSpec& s) { s.panelSlab = true; }},
        {"code table: the combination picker's mixed combinations",
         [](demo::BuildingSpec& s) { s.firstDeadFactor = 1.2; },
         [] { return Text(CombinationInputs.Mixed.Count) + " " + Text(CombinationInputs.Mixed.Factors[1][1]); },
         "8 1.2", [] { return FirstMixedLine(); }, "1.2 G"},
        {"project A0 = 0.3: the beam tool's ground acceleration",
         [](demo::BuildingSpec& s) { s.zoneCoefficient = 0.3; },
         [] { return Text(static_cast<float>(BeamToolOptionsOfProject().GroundAcceleration)); }, "0.3", nullptr,
         ""},
        {"project A0 = 0: the beam redesign's seismic rules",
         [](demo::BuildingSpec& s) { s.zoneCoefficient = 0; },
         [] { return Text(BeamToolOptionsOfProject().GroundAcceleration); }, "0",
         [] { return SeismicRedesign(Beam); }, "0.04 bottom/top none"},
        {"project A0 = 0: the beam run's seismic rules",
         [](demo::BuildingSpec& s) { s.zoneCoefficient = 0; },
         [] { return Text(DesignSettings.GroundAccelerationCoefficient); }, "0",
         [] { return SeismicRun(Beam); }, "0.04 ks 0", true},
        {"project thermal case temperature",
         [](demo::BuildingSpec& s) { s.thermalChange = 15; },
         [] { return Text(BeamChecks.ThermalTemperature); }, "15",
         [] { return ResultRow(Beam, 14); }, "15"},
        {"project nonlinear analysis",
         [](demo::BuildingSpec& s) { s.nonlinear = true; },
         [] { return Text(BeamChecks.NonlinearAnalysisFlag != 0); }, "1",
         [] { return ResultRow(Beam, 8); }, ""},
        {"finite-element results of the 3D backup",
         [](demo::BuildingSpec& s) { s.feaBlocks = true; },
         [] { return Text(BeamChecks.FeaResultsFlag) + " " + Text(CombinationInputs.FeaResultsActive); }, "1 1",
         [] { return ResultRow(Beam, 0); }, ""},
    };
    return rows;
}

class BeamDesignValueTest : public ::testing::TestWithParam<ValueRow> {};

TEST_P(BeamDesignValueTest, TheVariedValueReachesItsComputation) {
    const ValueRow& row = GetParam();
    demo::BuildingSpec base;
    if (row.Base) row.Base(base);
    demo::BuildingSpec varied = base;
    row.Vary(varied);
    const std::string loaded = Probe(varied, row.Loaded);
    EXPECT_EQ(loaded, row.Expected);
    if (!row.Computed) return;
    bool switchLoaded = true;
    const std::string plain = Probe(base, [&] {
        switchLoaded = DesignSettings.GroundAccelerationCoefficient == model::Model.ZoneCoefficient;
        return row.Computed();
    });
    if (row.NeedsDesignRunSwitch && !switchLoaded)
        GTEST_SKIP() << "the design run's seismic switch is not loaded by this start-up";
    const std::string taken = Probe(varied, row.Computed);
    EXPECT_NE(taken, plain);
    if (!row.ExpectedPart.empty()) {
        EXPECT_NE(taken.find(row.ExpectedPart), std::string::npos) << taken;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BeamDesignValueTest, ::testing::ValuesIn(Rows()));

// The values that no file of the project holds: each named setting of the
// beam group reaches the state its computations read.
struct NamedRow {
    const char* Name;
    std::function<double()> Loaded;
};

TEST(BeamNamedSettings, EveryRowOfTheGroupIsLoaded) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const engineering::SectionDesignState& sd = engineering::SectionDesign;
    const std::vector<NamedRow> rows = {
        {"BeamMinSteelFactor", [&] { return o.BeamMinSteelFactor; }},
        {"BeamSupportBottomSteelRatio", [&] { return o.SupportBottomSteelRatio; }},
        {"BeamBottomRatioReductionValue", [&] { return o.BottomRatioReductionValue; }},
        {"BeamContinuousTopFraction", [&] { return o.ContinuousTopFraction; }},
        {"BeamSeismicDetailingOption", [&] { return o.SeismicDetailingOption; }},
        {"BeamSectionMinBarDiameter", [&] { return sd.MinBarDiameter; }},
        {"BeamMinDiameterOptionA", [&] { return sd.MinDiameterOptionA; }},
        {"BeamMinDiameterOptionB", [&] { return sd.MinDiameterOptionB; }},
        {"BeamMinMainBarDiameter", [&] { return o.MinMainBarDiameter; }},
        {"BeamMinSecondBarDiameter", [&] { return o.MinSecondBarDiameter; }},
        {"BeamMinStepDownDiameter", [&] { return o.MinStepDownDiameter; }},
        {"BeamExtensionDivisor", [&] { return o.ExtensionDivisor; }},
        {"BeamExtensionDepthDivisor", [&] { return o.ExtensionDepthDivisor; }},
        {"BeamExtensionMinimum", [&] { return o.ExtensionMinimum; }},
        {"BeamMidLengthDivisor", [&] { return o.MidLengthDivisor; }},
        {"BeamSingleGroupOption", [&] { return o.SingleGroupOption; }},
        {"BeamOddCountSplit", [&] { return o.OddCountSplit; }},
        {"BeamSupportBarOption", [&] { return o.SupportBarOption; }},
        {"BeamWidthPerBar", [&] { return o.WidthPerBar; }},
        {"BeamStirrupZoneMode", [&] { return o.StirrupZoneMode; }},
        {"BeamZoneSpacingLimit", [&] { return o.ZoneSpacingLimit; }},
        {"BeamStirrupSpacingThreshold8", [&] { return o.StirrupSpacingThresholds[0]; }},
        {"BeamStirrupSpacingThreshold10", [&] { return o.StirrupSpacingThresholds[1]; }},
        {"BeamStirrupSpacingThreshold12", [&] { return o.StirrupSpacingThresholds[2]; }},
        {"BeamDoubleStirrupAllowed8", [&] { return o.DoubleStirrupAllowed[0]; }},
        {"BeamDoubleStirrupAllowed10", [&] { return o.DoubleStirrupAllowed[1]; }},
        {"BeamDoubleStirrupAllowed12", [&] { return o.DoubleStirrupAllowed[2]; }},
        {"BeamShearSectionShift", [&] { return o.ShearSectionShift; }},
        {"ConcreteShearShare", [&] { return o.ConcreteShearFactor; }},
        {"BeamStirrupOptions", [&] { return o.StirrupOptions; }},
        {"BeamWebBarDepthLimit", [&] { return o.WebBarDepthLimit; }},
        {"BeamWebBarSpacing", [&] { return o.WebBarSpacing; }},
        {"BeamMinTopBarDiameter", [&] { return o.MinTopBarDiameter; }},
        {"BeamMaxBarSpacing", [&] { return o.MaxBarSpacing; }},
        {"BeamCapacityShearBoundOption", [&] { return o.CapacityShearBoundOption; }},
        {"BeamSeismicShearFactor", [&] { return o.SeismicShearFactor; }},
        {"BeamCantileverOption", [&] { return o.CantileverOption; }},
        {"BeamShareLengthLimit", [&] { return o.ShareLengthLimit; }},
        {"BeamMontageBarSpacing", [&] { return o.MontageBarSpacing; }},
        {"BeamDeepSpanWebOption", [] { return RedesignSettings.DeepSpanWebOption; }},
        {"BeamWidthRatioOption", [] { return RedesignSettings.WidthRatioOption; }},
        {"BeamMontageSharingOption", [] { return RedesignSettings.MontageSharingOption; }},
        {"BeamBottomSharingOption", [] { return RedesignSettings.BottomSharingOption; }},
        {"ConcreteShearShare", [] { return BeamChecks.ConcreteShareFactor; }},
        {"NeighbourBarOption", [] { return BeamChecks.WideNeighbourOption; }},
        {"BeamNeighbourSpanDivisor", [] { return BeamChecks.NeighbourSpanDivisor; }},
        {"BeamLoadOptionBits", [] { return BeamChecks.LoadOptionBits; }},
        {"BeamPointSupportOption", [] { return BeamChecks.PointSupportOption; }},
        {"BeamPointSupportOption", [] { return DeflectionCheck.Options.PointSupports ? 1.0 : 0.0; }},
        {"BeamFullSpanLoadOption", [] { return DeflectionCheck.Options.FullSpanLoad ? 1.0 : 0.0; }},
        {"BeamCrackWidthMethod", [] { return DeflectionCheck.Options.CrackWidthMethod; }},
        {"BeamRectangularBeamOption", [] { return DeflectionCheck.Options.RectangularBeamOption; }},
        {"BeamBentBarSwitch", [] { return RebarDetail.BentBarSwitch; }},
        {"BeamBentBarMiddleDivisor", [] { return RebarDetail.BentBarMiddleDivisor; }},
        {"MemberJointCheckOption", [] { return MemberChecks.JointCheckOption; }},
        {"BeamScreenMaxEndStirrupSpacing", [] { return BeamScreen.MaxEndStirrupSpacing; }},
        {"BeamScreenMontageAreaFactor", [] { return BeamScreen.MontageAreaFactor; }},
        {"BeamScreenBendSpanDivisor", [] { return BeamScreen.BendSpanDivisor; }},
        {"BeamScreenBendDepthDivisor", [] { return BeamScreen.BendDepthDivisor; }},
        {"BeamScreenBendMinLength", [] { return BeamScreen.BendMinLength; }},
        {"BeamScreenMiddlePartDivisor", [] { return BeamScreen.MiddlePartDivisor; }},
        {"BeamScreenBentBarShearFactor", [] { return BeamScreen.BentBarShearFactor; }},
        {"BeamScreenLongBarSpacing", [] { return BeamScreen.LongBarSpacing; }},
        {"BeamToolBentBarFactor", [] { return BeamToolOpts.BentBarFactor; }},
        {"BeamToolWidthReduction", [] { return BeamToolOpts.WidthReduction; }},
        {"BeamToolWebBarRule", [] { return BeamToolOpts.WebBarRule; }},
        {"BeamToolBendRule", [] { return BeamToolOpts.BendRule; }},
        {"BeamToolBendRuleProject", [] { return BeamToolOpts.BendRuleProject; }},
        {"BeamToolSpanDivisor", [] { return BeamToolOpts.SpanDivisor; }},
        {"BeamToolMinBendDistance", [] { return BeamToolOpts.MinBendDistance; }},
        {"BeamToolDepthDivisor", [] { return BeamToolOpts.DepthDivisor; }},
        {"BeamToolMiddleDivisor", [] { return BeamToolOpts.MiddleDivisor; }},
        {"BeamToolConfinementAddition", [] { return BeamToolOpts.ConfinementAddition; }},
    };
    // Every row is loaded by the start-up, whatever the state held before.
    BeamDesign.Options.BeamMinSteelFactor = -7;
    RedesignSettings.WidthRatioOption = -7;
    DeflectionCheck.Options.DeflectionLimit1 = -7;
    BeamScreen.BendSpanDivisor = -7;
    BeamToolOpts.SpanDivisor = -7;
    const std::string seen = Probe(Plain, [&] {
        std::string out;
        for (const NamedRow& r : rows) {
            const double want = static_cast<float>(model::NamedSettingValue(r.Name));
            if (static_cast<float>(r.Loaded()) != want) out += std::string(r.Name) + " ";
        }
        return out.empty() ? std::string("all") : out;
    });
    EXPECT_EQ(seen, "all");
    // Each row of the group's section is read by the loader.
    std::size_t groupRows = 0;
    bool inGroup = false;
    for (const model::NamedSetting& s : model::NamedSettings()) {
        const std::string name = s.Name;
        if (name.rfind("Beam", 0) == 0) {
            inGroup = true;
            ++groupRows;
            bool listed = false;
            for (const NamedRow& r : rows) listed = listed || name == r.Name;
            EXPECT_TRUE(listed) << name;
        } else if (inGroup) {
            break;
        }
    }
    EXPECT_EQ(groupRows, 68u);  // the analysis mode is the results at hand; the screen seismic rules option is the seismic code of the options; the moment factor switch is the vertical seismic option
}

// The stirrup option dialog's be, the narrowest beam that takes a second
// stirrup: the beam design's stirrup sets take the width the dialog gives.
// The demo's inner beam is narrower than the 60 cm of the named setting, so
// its stirrups are one set; a be below its width gives it two.
TEST(SecondStirrupWidth, TheDialogsWidthReachesTheStirrupDesign) {
    const std::string seen = Probe(Plain, [] {
        const auto sets = [] {
            double d = 0, u = 0, w = 0, v = 0;
            std::int32_t n = 0;
            DesignBeamStirrups(Beam, 2, 2, 0, 0, 150, 150, d, u, w, v, n, 2, 0);
            return n;
        };
        const std::int32_t before = sets();
        StirrupOptionInput in = StirrupOptionsShown();
        const std::string width = in.Width;
        in.Width = Text(model::Model.BeamTable[Beam].Width - 5);
        ConfirmStirrupOptions(in);
        const std::string seen = width + " " + Text(before) + " " + Text(sets());
        // The dialog writes be into the program folder's options, which the
        // later tests of this program start from: put the shipped width back.
        in.Width = width;
        ConfirmStirrupOptions(in);
        return seen;
    });
    EXPECT_EQ(seen, "60 1 2");
}

// The first design combination's dead-load factor (the code table's first
// row, 1.4 in the program's "ZOV4.COD") weighs each support moment against
// the span moment in the beam run's redistribution marks. The inner beam of
// the light-support demo carries dead-load end moments of 1.0 t·m and a
// span moment of 1.3 t·m: 1.4 x 1.0 = 1.4 is above the span moment, so both
// supports are marked; a project table whose first row says 1.2 gives
// 1.2 x 1.0 = 1.2, below it, and neither is. Every other beam's support
// moment stays above its span moment and keeps its marks.
class LightSupportRun : public StartupFixture {
public:
    explicit LightSupportRun(demo::BuildingSpec spec) : spec_(spec) {}
    void TestBody() override {}
    demo::BuildingSpec Spec() const override { return spec_; }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(demo::WriteLightSupportBeam(data + "/DEMO", Beam));
    }
    // Each beam's redistribution marks after the beam run: "LR", "L", "R" or "".
    std::vector<std::string> Marks() {
        std::vector<std::string> out;
        SetUp();
        if (::testing::Test::HasFatalFailure()) return out;
        gui::DialogResponder responder;
        if (Start("0") == StartOutcome::Started) {
            EXPECT_NEAR(BeamDesign.Options.FirstCombinationDeadFactor, spec_.firstDeadFactor < 0 ? 1.4 : spec_.firstDeadFactor, 1e-6);
            DesignRuns.RedesignMask = 3;
            DesignBuilding(0);
            EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
            out.resize(static_cast<std::size_t>(model::Model.BeamCount) + 1);
            for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
                K r;
                rt::Get(model::BeamRebarFileNo, k, r);
                std::string m;
                if (r.Get(K::RedistributionFlagsLeft) & 2) m += "L";
                if (r.Get(K::RedistributionFlagsRight) & 2) m += "R";
                out[static_cast<std::size_t>(k)] = m;
            }
        } else {
            ADD_FAILURE() << "the viewer did not start";
        }
        TearDown();
        return out;
    }

private:
    demo::BuildingSpec spec_;
};

TEST(BeamFirstCombination, TheDeadLoadFactorWeighsTheSupportMomentsInTheRedistributionMarks) {
    demo::BuildingSpec card, project;
    project.firstDeadFactor = 1.2;
    const std::vector<std::string> withCard = LightSupportRun(card).Marks();
    const std::vector<std::string> withProject = LightSupportRun(project).Marks();
    ASSERT_EQ(withCard.size(), withProject.size());
    ASSERT_GT(withCard.size(), static_cast<std::size_t>(Beam));
    EXPECT_EQ(withCard[static_cast<std::size_t>(Beam)], "LR");
    EXPECT_EQ(withProject[static_cast<std::size_t>(Beam)], "");
    for (std::size_t k = 1; k < withCard.size(); ++k) {
        if (k == static_cast<std::size_t>(Beam)) continue;
        EXPECT_EQ(withCard[k], "LR") << "beam " << k;
        EXPECT_EQ(withProject[k], "LR") << "beam " << k;
    }
}

}  // namespace
}  // namespace virmon::test
