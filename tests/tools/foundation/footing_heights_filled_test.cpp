// A single footing recorded with no whole height and no edge height: the
// 3D view's preparation at start-up fills both into the footing table (20 cm
// and the default footing height to whole centimetres), so the project text
// a later save writes holds them, and the footing design sizes its least
// steel on the 20 cm whether it runs after that preparation or before it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engineering/design/section_design_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/foundation_design.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
namespace ff = model::foundationfields;

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string v; std::getline(in, v, ',');) out.push_back(v);
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The first single footing's two value lines (V1..V8, V9..V15) in a project
// text: after the section's title, the footing's label line.
std::size_t FirstFootingLine(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "/Single footings/") return i + 2;
    return 0;
}

class FootingHeightsFilled : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        // The demo's first footing written with W (V6) and H (V9) of 0.
        const std::string path = data + "/DEMO.ZO4";
        std::ifstream in(path, std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        in.close();
        std::vector<std::string> lines = Lines(whole.str());
        const std::size_t at = FirstFootingLine(lines);
        ASSERT_GT(at, 0u);
        std::vector<std::string> first = Split(lines[at]), second = Split(lines[at + 1]);
        ASSERT_EQ(first.size(), 8u) << lines[at];
        ASSERT_EQ(second.size(), 7u) << lines[at + 1];
        ASSERT_GT(std::stoi(first[5]), 20);  // the demo's own height differs from 20
        first[5] = "0";
        second[0] = WrittenEdgeHeight();
        auto join = [](const std::vector<std::string>& v) {
            std::string s;
            for (std::size_t k = 0; k < v.size(); ++k) s += (k ? "," : "") + v[k];
            return s;
        };
        lines[at] = join(first);
        lines[at + 1] = join(second);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lines) out << l << "\r\n";
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, "NamedSettings", "DefaultFootingHeight");
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    virtual const char* WrittenEdgeHeight() const { return "0"; }
    static std::int32_t RecordOfFooting(std::int32_t footing) {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == model::SingleFootingKind && r.Get(FR::FoundationNumber) == footing)
                return n;
        }
        return 0;
    }
};

// Default footing height 15.4 cm: the edge height becomes 15 (to whole
// centimetres), the whole height 20.
TEST_F(FootingHeightsFilled, TheStartUpWritesTheFilledInHeightsIntoTheTableAndTheSavedText) {
    gui::DialogResponder responder;
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "DefaultFootingHeight", "15.4");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const model::SingleFootingEntry& e = model::Model.SingleFootingTable[1];
    EXPECT_EQ(ff::FootingThickness(e), 20);
    EXPECT_EQ(ff::FootingEdgeHeight(e), 15);

    const std::vector<std::string> lines = Lines(model::ProjectTextImage());
    const std::size_t at = FirstFootingLine(lines);
    ASSERT_GT(at, 0u);
    EXPECT_EQ(std::stoi(Split(lines[at])[5]), 20) << lines[at];
    EXPECT_EQ(std::stoi(Split(lines[at + 1])[0]), 15) << lines[at + 1];
}

// An edge height below 0 is read as the default, as it stands (15.4, not
// rounded: only the filling-in of a 0 writes whole centimetres), but kept in
// the table as it was written: only a 0 is filled in, so a later change of
// the default still reaches the footing and the saved text keeps -1.
class FootingNegativeEdgeHeight : public FootingHeightsFilled {
protected:
    const char* WrittenEdgeHeight() const override { return "-1"; }
};

TEST_F(FootingNegativeEdgeHeight, IsReadAsTheDefaultButKeptInTheTable) {
    gui::DialogResponder responder;
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "DefaultFootingHeight", "15.4");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    model::SingleFootingEntry& e = model::Model.SingleFootingTable[1];
    EXPECT_EQ(ff::FootingThickness(e), 20);
    EXPECT_EQ(ff::FootingEdgeHeight(e), -1);
    EXPECT_DOUBLE_EQ(ff::FootingEdgeHeightOrDefault(e), 15.4);
    const std::vector<std::string> lines = Lines(model::ProjectTextImage());
    const std::size_t at = FirstFootingLine(lines);
    ASSERT_GT(at, 0u);
    EXPECT_EQ(std::stoi(Split(lines[at + 1])[0]), -1) << lines[at + 1];
}

// The design with no moment in either direction gives the least steel:
// rho x b x h with rho 0.002, h 20 cm and b the footing's width across the
// direction: x bars over By, y bars over Bx (cm², b and h in cm). The
// demo's footing is 110 x 110: 0.002 x 110 x 20 = 4.4 cm² each way. A 0 cm
// footing would give none. The same after the view's preparation (20 in
// the table) and for a design run before it (the table still at 0).
TEST_F(FootingHeightsFilled, TheFootingDesignSizesItsLeastSteelOnTwentyCentimetres) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_EQ(ff::FootingThickness(model::Model.SingleFootingTable[1]), 20);
    const std::int32_t record = RecordOfFooting(1);
    ASSERT_GT(record, 0);
    model::SingleFootingEntry& e = model::Model.SingleFootingTable[1];
    ASSERT_EQ(ff::FootingSizeX(e), 110);
    ASSERT_EQ(ff::FootingSizeY(e), 110);
    for (const std::int16_t recorded : {std::int16_t{20}, std::int16_t{0}}) {
        SCOPED_TRACE(recorded);
        ff::FootingThickness(e) = recorded;
        engineering::SectionDesign.FoundationMinRatio = 0.002;
        FoundationDesign.Options.SlopedEdgeThickness = 0;
        TD d;
        rt::Get(FoundationDesignFileNo, record, d);
        d.Set(TD::StartTopMoment, 0.0f);
        d.Set(TD::EndTopMoment, 0.0f);
        rt::Put(FoundationDesignFileNo, record, d);
        DesignSingleFooting(record);
        rt::Get(FoundationDesignFileNo, record, d);
        EXPECT_NEAR(d.Get(TD::TensionArea(1)), 4.4, 1e-4);
        EXPECT_NEAR(d.Get(TD::TensionArea(3)), 4.4, 1e-4);
    }
}

}  // namespace
}  // namespace virmon::test
