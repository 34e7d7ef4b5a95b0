// The project's slab and foundation values reach their designs: one row per
// value the start-up loads from the project's options or text. Each row
// starts the viewer on a demo variant that writes the value other than the
// program card's (zovdemo --option / --floor-classes), checks the loaded
// state holds it, runs the design that reads it and compares the records it
// writes with those of the same project whose value is put back to the
// card's and loaded again.

#include <functional>
#include <string>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/design/record_dumps.h"
#include "tools/demo/demo_value_members.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/foundation_edit_common.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

enum class Pass { Slabs, Foundations };

struct Row {
    const char* name;
    const char* options;   // the demo's --option
    int line, item;        // the option row (0: the floor classes)
    double card;           // the program card's value, put back for the comparison
    double written;        // the value the variant writes
    std::function<double()> loaded;
    Pass run;
    bool cantilevers = false;  // on the demo's continuous footing with its real sizes (--footing-cantilevers)
};

const SlabDesignOptions& SO() { return SlabDesign.Options; }
const FoundationDesignOptions& FO() { return FoundationDesign.Options; }
const engineering::SectionDesignState& SD() { return engineering::SectionDesign; }

const Row Rows[] = {
    {"FloorConcreteClass", "", 0, 0, 3, 5, [] { return double(SO().SlabConcreteClass); }, Pass::Slabs},
    {"FloorSteelClass", "", 0, 0, 2, 1, [] { return double(SO().SlabSteelClass); }, Pass::Slabs},
    {"SlabCover", "9.1=4", 9, 1, 2, 4, [] { return SD().SlabCover; }, Pass::Slabs},
    {"SlabMinRatio", "9.2=0.006", 9, 2, 0.002, 0.006, [] { return SD().SlabMinRatio; }, Pass::Slabs},
    {"MinBarSpacing", "9.5=40", 9, 5, 7, 40, [] { return SO().MinBarSpacing; }, Pass::Slabs},
    {"MaxSlabBarSpacing", "9.6=10", 9, 6, 20, 10, [] { return SO().MaxSlabBarSpacing; }, Pass::Slabs},
    {"MaxSpacingFactor", "9.7=0.5", 9, 7, 1.5, 0.5, [] { return SO().MaxSpacingFactor; }, Pass::Slabs},
    {"MinBentSpan", "9.10=20", 9, 10, 1, 20, [] { return SO().MinBentSpan; }, Pass::Slabs},
    {"FoundationCover", "14.1=12", 14, 1, 5, 12, [] { return SD().FoundationCover; }, Pass::Foundations},
    {"FoundationMinRatio", "14.2=0.01", 14, 2, 0.002, 0.01, [] { return SD().FoundationMinRatio; }, Pass::Foundations},
    {"MaxStirrupSpacing", "14.6=12", 14, 6, 20, 12, [] { return FO().MaxStirrupSpacing; }, Pass::Foundations},
    {"TopBottomBarSpacing", "14.7=8", 14, 7, 20, 8, [] { return FO().TopBottomBarSpacing; }, Pass::Foundations},
    {"MinStirrupDiameter", "15.3=12", 15, 3, 8, 12, [] { return FO().MinStirrupDiameter; }, Pass::Foundations},
    {"MinStraightDiameter", "15.4=20", 15, 4, 12, 20, [] { return FO().MinStraightDiameter; }, Pass::Foundations},
    {"MaxStirrupWidth", "14.10=20", 14, 10, 60, 20, [] { return FO().MaxStirrupWidth; }, Pass::Foundations, true},
    {"MaxSupportBarSpacing", "30.5=10", 30, 5, 30, 10, [] { return FO().MaxSupportBarSpacing; }, Pass::Foundations},
    {"MaxStirrupLegSpacing", "33.5=20 14.10=10", 33, 5, 60, 20, [] { return FO().MaxStirrupLegSpacing; },
     Pass::Foundations},
    // Options 21.1 and 15.5: the least slab straight bar and the least
    // foundation montage bar the rebar selection edits (15.6, the least web
    // bar, only where the footing's own web bars fall short: no demo
    // footing; the screens' rules below).
    {"SlabMinMainDiameter", "21.1=12", 21, 1, 8, 12, [] { return SO().MinMainDiameter; }, Pass::Slabs},
    {"MinMontageDiameter", "15.5=20", 15, 5, 12, 20, [] { return FO().MinMontageDiameter; }, Pass::Foundations},
    // Option 17.9, the bent-bar option: bit value 2 keeps every bar
    // straight, the raft's too (its 5 m strips take bent bars on the card).
    {"BentBarOption", "17.9=3", 17, 9, 1, 3, [] { return double(FO().BentBarOption); }, Pass::Foundations},
    // Option 23.8 is in mm; the design keeps cm.
    {"MinClearSpacing", "23.8=150", 23, 8, 25, 150, [] { return FO().MinClearSpacing * 10; }, Pass::Foundations, true},
};

class SlabFoundationValuesTest : public StartupFixture, public ::testing::WithParamInterface<Row> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        const Row& r = GetParam();
        s.optionValues = r.options;
        s.footingCantilevers = r.cantilevers;
        if (r.line == 0 && std::string(r.name) == "FloorConcreteClass") s.floorConcreteClass = int(r.written);
        if (r.line == 0 && std::string(r.name) == "FloorSteelClass") s.floorSteelClass = int(r.written);
        return s;
    }

    static std::string Design(Pass run) {
        SlabDesign = SlabDesignState{};
        FoundationDesign = FoundationDesignState{};
        // As at start-up: the default bars from the options, then the values.
        model::PickDefaultBars();
        LoadSlabFoundationValues();
        DesignRuns.RedesignMask = run == Pass::Slabs ? 1 : 8;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        return run == Pass::Slabs ? DumpSlabs() : DumpFoundations() + DumpRafts();
    }

    gui::DialogResponder responder;
};

TEST_P(SlabFoundationValuesTest, TheProjectsValueReachesItsDesign) {
    const Row& r = GetParam();
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_FLOAT_EQ(float(r.loaded()), float(r.written));
    const std::string withValue = Design(r.run);
    EXPECT_FLOAT_EQ(float(r.loaded()), float(r.written));
    // The same project with the card's value.
    if (r.line == 0) {
        model::Model.FloorConcreteClass = model::Model.BeamColumnConcreteClass;
        model::Model.FloorSteelClass = model::Model.BeamColumnSteelClass;
    } else {
        model::Options.Value[r.line][r.item] = r.card;
    }
    const std::string withCard = Design(r.run);
    EXPECT_FLOAT_EQ(float(r.loaded()), float(r.card));
    EXPECT_TRUE(withValue != withCard) << r.name << " changed nothing the design writes";
}

INSTANTIATE_TEST_SUITE_P(Values, SlabFoundationValuesTest, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

// The values the foundation reinforcement screens check with come from the
// same options as the foundation design's, and the steel factor is the
// project's (option 2.3). The foundation design's bent-bar shape options
// are loaded as the file gives them (they move the bars of the footing span
// that takes bent bars: bent_bar_footing_test.cpp); the bent-bar option itself moves the
// raft's bars (BentBarOption above), the mill length those of a
// wall-supported strip (WallSupportedRaftValues below) and the least
// stirrup spacing a footing's stirrups (FoundationStirrupValues below).
class FoundationEditValuesTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "2.3=1.25 14.4=30 14.5=12 14.6=25 15.3=10 15.4=16 15.5=14 15.6=16 17.1=600 17.3=5 17.4=60 17.5=3 17.9=3 17.11=0 17.12=1 21.5=19";
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(FoundationEditValuesTest, TheScreensRulesAreTheProjectsOptions) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const FoundationEditOptions& e = FoundationEditRules;
    EXPECT_FLOAT_EQ(float(e.SteelMaterialFactor), 1.25f);
    EXPECT_DOUBLE_EQ(e.BentBarAngle, 30);
    EXPECT_DOUBLE_EQ(e.StirrupMinSpacing, 12);
    EXPECT_DOUBLE_EQ(e.StirrupMaxSpacing, 25);
    EXPECT_DOUBLE_EQ(e.MinStirrupDiameter, 10);
    EXPECT_DOUBLE_EQ(e.MinStraightDiameter, 16);
    // The least bent bar is the design's: the first foundation bar of at
    // least 21.5 = 19 mm, the demo's 20 (not option 15.4's 16).
    EXPECT_DOUBLE_EQ(e.MinBentDiameter, 20);
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MinBentDiameter, 20);
    EXPECT_DOUBLE_EQ(e.MinMontageDiameter, 14);
    EXPECT_DOUBLE_EQ(e.MinWebDiameter, 16);
    const FoundationDesignOptions& o = FoundationDesign.Options;
    EXPECT_DOUBLE_EQ(o.BentAngle, 30);
    EXPECT_DOUBLE_EQ(o.MinStirrupSpacing, 12);
    EXPECT_DOUBLE_EQ(o.MillLength, 600);
    EXPECT_DOUBLE_EQ(o.BentSpanRatio, 5);
    EXPECT_DOUBLE_EQ(o.MinBendSetBack, 60);
    EXPECT_DOUBLE_EQ(o.BendDepthRatio, 3);
    EXPECT_EQ(o.BentBarOption, 3);
    EXPECT_EQ(o.OddCountStraight, 0);
    EXPECT_EQ(o.DenseStirrups, 1);
}

class WallSupportedRaftValues : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "17.1=400";
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(demo::WriteWallSupportedRaftStrip(data + "/DEMO"));
    }
    // The X bars of the raft's first strip after the foundation design:
    // straight diameter and spacing, arrangement, bent diameter and spacing.
    static std::vector<int> XBars() {
        FoundationDesign = FoundationDesignState{};
        LoadSlabFoundationValues();
        DesignRuns.RedesignMask = 8;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        using RD = model::RaftDesignRecord;
        RD d;
        rt::Get(model::RaftDesignFileNo, 1, d);
        std::vector<int> out;
        for (const auto f : {RD::XStraightDia, RD::XStraightSpacing, RD::XArrangement, RD::XBentDia, RD::XBentSpacing})
            out.push_back(d.Get(f));
        return out;
    }
    gui::DialogResponder responder;
};

// Option 17.1, the mill length (1200 cm on the card): the demo's raft strip,
// 5 m long, supported by a wall at its X ends and lightly loaded in X, is
// shorter than the card's 12 m, so its X bars stay discontinuous and the
// light strip takes the plain mesh (10 mm at 20 cm, no bent bars, the
// second-bar spacing the same 20 cm); with a
// 4 m mill length the strip is longer than a bar and taken as continuous:
// 10 mm bars at 40 cm with bent bars of 10 mm at 40 cm between them.
TEST_F(WallSupportedRaftValues, TheMillLengthMakesALongWallSupportedStripContinuous) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MillLength, 400);
    const std::vector<int> project = XBars();
    model::Options.Value[17][1] = 1200;
    const std::vector<int> card = XBars();
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MillLength, 1200);
    // straight diameter, spacing, arrangement, bent diameter, bent spacing
    EXPECT_EQ(project[0], 10);
    EXPECT_EQ(project[1], 40);
    EXPECT_EQ(project[3], 10);
    EXPECT_EQ(project[4], 40);
    EXPECT_EQ(card[0], 10);
    EXPECT_EQ(card[1], 20);
    EXPECT_EQ(card[3], 0);
    EXPECT_EQ(card[4], 20);
}

// Option 14.5, the least stirrup spacing of the foundations (10 cm on the
// card; never below 7 cm): on the card the first continuous footing span
// of the foundation chapters' demo, its end shears raised so that its
// concrete and steel need close stirrups, passes its 8 mm stirrups over
// (their spacings down to 10 cm fall short) and takes 10 mm at 11 cm; with
// the project's 5 cm the least spacing is the 7 cm floor, max(5, 7), and
// 8 mm stirrups at 7 cm are taken.
class FoundationStirrupValues : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.optionValues = "14.5=5";
        return s;
    }
    // The legs, diameter, spacing and end spacing of the first footing
    // record's stirrups, as the foundation dump prints them.
    static std::string FirstStirrups() {
        RaiseFirstSpanShears();
        FoundationDesign = FoundationDesignState{};
        LoadSlabFoundationValues();
        DesignRuns.RedesignMask = 8;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        const std::string d = DumpFoundations();
        const std::size_t line = d.find("record 1 ");
        if (line == std::string::npos) return "no record 1";
        const std::size_t at = d.find(" stirrups ", line), end = d.find(" slab ", line);
        if (at == std::string::npos || end == std::string::npos) return "no stirrups";
        return d.substr(at + 10, end - at - 10);
    }
    // The end shears of the first foundation record, every load case, times
    // ShearRaise (once per project).
    static void RaiseFirstSpanShears() {
        static std::string raised;
        if (raised == model::Paths.ProjectBasePath) return;
        raised = model::Paths.ProjectBasePath;
        using FR = model::FoundationRecord;
        FR r;
        rt::Get(model::FoundationFileNo, 1, r);
        for (int c = 1; c <= rt::LoadCaseCount; ++c) {
            r.Set(FR::FoundationValue3, c, static_cast<float>(r.Get(FR::FoundationValue3, c) * ShearRaise));
            r.Set(FR::FoundationValue4, c, static_cast<float>(r.Get(FR::FoundationValue4, c) * ShearRaise));
        }
        rt::Put(model::FoundationFileNo, 1, r);
    }
    static constexpr double ShearRaise = 12;
    gui::DialogResponder responder;
};

TEST_F(FoundationStirrupValues, TheLeastSpacingOfTheOptionsLetsTheFootingKeepItsThinStirrups) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MinStirrupSpacing, 5);
    EXPECT_EQ(FirstStirrups(), "2 8 7 0");
    model::Options.Value[14][5] = 10;
    EXPECT_EQ(FirstStirrups(), "2 10 11 0");
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MinStirrupSpacing, 10);
}

}  // namespace
}  // namespace virmon::test
