/*
 * Puts the global bar rules and beam window state into a known condition before a test, and turns
 * a rebar record into text that can be held against a stored file. A test built on the fixture can
 * start from the sample record, dump the record it ends with and pass that text to the golden
 * comparison. Because the state is global, SetUp replaces it for each test, and a test's own
 * changes to it belong after SetUp. The free functions are inline so that several source files can
 * include the header.
 */
#pragma once
// Beams of the beam window tests: the beam check model (axes 1001.. at
// x = 0, 6, 12, 18 m) with the beam bar list 8..26 mm, and a dump of the
// ".KMX" fields the window writes for the golden files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "common/helpers/rebar_rules_state.h"
#include "virmon/beam/beam_check_fixture.h"
#include "virmon/toolwindows/bar_choice_panel.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace toolwindow_test {

using model::BeamRebarRecord;
using model::BeamRecord;
namespace Bars = model::BeamBars;

// Compares `text` with tests/fixtures/toolwindows/<name>; ZOV_UPDATE_GOLDEN=1 rewrites it.
inline void CompareGolden(const std::string& name, const std::string& text) {
    const std::string path = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/toolwindows/" + name;
    const char* update = std::getenv("ZOV_UPDATE_GOLDEN");
    // The null test comes first because a std::string must not be built from a null pointer.
    // Writing before the existence check lets an update run create a file for a new name; such a
    // run then compares the text with what it has just written.
    if (update != nullptr && std::string(update) == "1") testing_support::WriteFile(path, text);
    // A failed ASSERT leaves this function only; the calling test runs on.
    ASSERT_TRUE(rt::FileExists(path)) << path;
    EXPECT_EQ(testing_support::ReadFile(path), text) << name;
}

// The fields of a ".KMX" record the window writes, one per line.
inline std::string DumpRebar(std::int32_t n, const BeamRebarRecord& r) {
    std::ostringstream o;
    o << "record " << n << "\n";
    // The labels and their order are part of the golden text, so a changed label or a moved row
    // alters every stored dump. The number in a label is only printed; the value is found through
    // the field beside it.
    const std::pair<const char*, model::I16> i16[] = {
        {"108 montage count", BeamRebarRecord::TopHangerCount},   {"110 montage diameter", BeamRebarRecord::TopHangerDiameter},
        {"112 straight count", BeamRebarRecord::BottomStraightCount}, {"114 straight diameter", BeamRebarRecord::BottomStraightDiameter},
        {"116 bent count", BeamRebarRecord::BentUpCount},         {"118 bent diameter", BeamRebarRecord::BentUpDiameter},
        {"120 bent2 count", BeamRebarRecord::SecondBentUpCount},  {"122 bent2 diameter", BeamRebarRecord::SecondBentUpDiameter},
        {"124 web count", BeamRebarRecord::WebBarCount},          {"126 web diameter", BeamRebarRecord::WebBarDiameter},
        {"128 left top count", BeamRebarRecord::StartExtraTopCount}, {"130 left top diameter", BeamRebarRecord::StartExtraTopDiameter},
        {"132 left bottom count", BeamRebarRecord::StartExtraBottomCount},
        {"134 left bottom diameter", BeamRebarRecord::StartExtraBottomDiameter},
        {"136 right top count", BeamRebarRecord::EndExtraTopCount}, {"138 right top diameter", BeamRebarRecord::EndExtraTopDiameter},
        {"140 right bottom count", BeamRebarRecord::EndExtraBottomCount},
        {"142 right bottom diameter", BeamRebarRecord::EndExtraBottomDiameter},
        {"144 stirrup sets", BeamRebarRecord::StirrupSets},       {"146 stirrup diameter", BeamRebarRecord::StirrupDiameter},
        {"148 mid spacing", BeamRebarRecord::StirrupSpacing},     {"150 zone spacing", BeamRebarRecord::StirrupSpacing2},
        {"176 flags", BeamRebarRecord::DesignWarnings}};
    for (const auto& [name, f] : i16) o << "  " << name << " = " << r.Get(f) << "\n";
    const std::pair<const char*, model::R32> r32[] = {{"40 strength left top", BeamRebarRecord::ConcreteStressTopLeft},
                                                      {"44 strength left bottom", BeamRebarRecord::ConcreteStressBottomLeft},
                                                      {"48 strength right top", BeamRebarRecord::ConcreteStressTopRight},
                                                      {"52 strength right bottom", BeamRebarRecord::ConcreteStressBottomRight},
                                                      {"56 strength span", BeamRebarRecord::ConcreteStressSpan}};
    // The stream's default precision gives six significant digits, so smaller differences do not
    // show in the dump.
    for (const auto& [name, f] : r32) o << "  " << name << " = " << r.Get(f) << "\n";
    // The int cast prints a number even where the field is a byte, which a stream would write as a
    // character.
    o << "  178 bottom share = " << int(r.Get(BeamRebarRecord::BottomContinuation)) << "\n";
    o << "  179 top share = " << int(r.Get(BeamRebarRecord::TopContinuation)) << "\n";
    o << "  190 deflection increment = " << int(r.Get(BeamRebarRecord::DeflectionIncrement)) << "\n";
    return o.str();
}

// The beam bar list 8 .. 26 mm, 12 mm at position 3.
inline void UseBeamBarList() {
    // A reference, so that the assignments reach the global and not a copy.
    auto& rules = common::RebarRules;
    rules = common::RebarRuleState{};
    const float bars[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26};
    // Positions count from 1: bars[0] = 8 goes to position 1, bars[2] = 12 to position 3 and
    // bars[9] = 26 to position 10.
    for (int k = 0; k < 10; ++k) rules.BarTable[2][k + 1] = bars[k];
    rules.BarGroupCount[2] = 10;
    rules.BarGroupFrom12[2] = 3;
}

class BeamToolFixture : public beam_test::BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        // Runs after the base set-up because it replaces the whole rule state, including anything
        // set there.
        UseBeamBarList();
        virmon::BeamTool = virmon::BeamToolState{};
        virmon::BeamToolOpts = virmon::BeamToolOptions{};
        virmon::BeamChoice = virmon::BeamChoiceState{};
    }
    // A rebar record with the usual bars of a 30/50 beam.
    static BeamRebarRecord Bars3050() {
        // Returned by value, so a test can alter its record without touching another's.
        BeamRebarRecord r;
        SetGroup(r, Bars::Montage, 2, 12);
        SetGroup(r, Bars::Straight, 3, 14);
        SetGroup(r, Bars::Bent, 2, 14);
        r.Set(BeamRebarRecord::StirrupSets, std::int16_t{1});
        r.Set(BeamRebarRecord::StirrupDiameter, std::int16_t{8});
        r.Set(BeamRebarRecord::StirrupSpacing, std::int16_t{20});
        r.Set(BeamRebarRecord::StirrupSpacing2, std::int16_t{10});
        return r;
    }
};

}  // namespace toolwindow_test
