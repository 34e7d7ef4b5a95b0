// The soil-stress plan, the pile sheet and the foundations check window on
// the demo's foundations, read through the viewer's start-up: the class
// colours probed at the footings, the continuous footing's zones, the mat,
// the legend and the title; the pile sheet and the check window against
// golden texts reviewed by hand; the check's marks of the column axes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/building/building_services.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/foundation/foundation_check.h"
#include "virmon/foundation/foundation_sheet_values.h"
#include "virmon/foundation/pile_sheet.h"
#include "virmon/foundation/soil_plan.h"
#include "virmon/foundation/soil_plan_classes.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/window_close.h"
#include "virmon/plan/plan_view.h"
#include "virmon/view3d/column_foundation_marks.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
namespace ff = model::foundationfields;

class SoilStressPlanTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        // Five bays: three spans of the continuous footing before the raft.
        s.baysX = 5;
        s.geotechnical = s.soilStressPlan = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        BuildingChecks = BuildingCheckState{};
        ColumnFoundationMarks = ColumnFoundationMarkState{};
    }
    static std::vector<std::int32_t> RecordsOf(int kind) {
        std::vector<std::int32_t> out;
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == kind) out.push_back(n);
        }
        return out;
    }
    static gui::Color At(double x, double y) {
        return PlanPicture()->Point(std::floor((x + PlanOffsetX()) * PlanScale()), std::floor((y + PlanOffsetY()) * PlanScale()));
    }
    void Snapshot(const std::string& name) {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) PlanPicture()->SavePicture(std::string(d) + "/" + name + ".png");
    }
    std::string RecordedSheet(std::int32_t pile) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        MainState.CurrentMemberKind = 15;
        MainState.CurrentMemberNumber = pile;
        DrawPileResultSheet(pile);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
            window->EKR[0].Surface().SavePicture(std::string(d) + "/pile_" + std::to_string(pile) + ".png");
        std::string text;
        for (const std::string& t : rec.Texts()) text += t + "\r\n";
        return text;
    }
};

// The footings take the colours of their stress classes, the continuous
// footing's spans their zones, the mat its class; the legend and the title
// follow the largest and the allowable stress.
TEST_F(SoilStressPlanTest, TheFoundationsTakeTheColoursOfTheirStressClasses) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Model.CurrentStorey = -1;
    ComputePlanExtents();
    ASSERT_GT(PlanScale(), 10);
    const FoundationSheetValues v = FoundationSheetValuesOfProject();
    ASSERT_GT(v.AllowableSoilStress, 0);
    // The largest stress beyond the allowable one: the classes cover the allowable stress.
    BuildingChecks.MaxSoilStress = 1.3 * v.AllowableSoilStress;
    const SoilStressLimits limits = SoilStressClassLimits(BuildingChecks.MaxSoilStress, v.AllowableSoilStress);
    gui::DrawRecorder rec;
    PlanPicture()->AttachRecorder(&rec);
    DrawSoilStressPlan();
    PlanPicture()->AttachRecorder(nullptr);
    Snapshot("soil_stress_plan");
    EXPECT_EQ(Model.CurrentStorey, -1);

    // The single footings, probed between the column and the footing's corner.
    const std::vector<std::int32_t> footings = RecordsOf(model::SingleFootingKind);
    ASSERT_GE(footings.size(), 4u);
    std::vector<int> classes;
    for (const std::int32_t n : footings) {
        FR r;
        TD d;
        rt::Get(FoundationFileNo, n, r);
        rt::Get(FoundationDesignFileNo, n, d);
        const std::int32_t f = r.Get(FR::FoundationNumber);
        const std::int32_t node = ff::FootingColumn(f) % Model.ColumnDivisor;
        const model::NodeEntry& e = Model.NodeTable[node];
        const double x = common::AxisCrossX(e.XAxisId, e.YAxisId) + 0.4 * ff::FootingSizeX(f) / 200.0;
        const double y = common::AxisCrossY(e.XAxisId, e.YAxisId) + 0.4 * ff::FootingSizeY(f) / 200.0;
        const int c = SoilStressClass(limits, FootingSoilStress(d));
        classes.push_back(c);
        EXPECT_EQ(At(x, y), SoilClassColour(c)) << "footing record " << n << " class " << c;
    }
    // The demo's stresses reach from the low classes to class 10.
    EXPECT_LE(*std::min_element(classes.begin(), classes.end()), 3);
    EXPECT_EQ(*std::max_element(classes.begin(), classes.end()), 10);

    // The continuous footing: three zones, then one colour by the start and by the end stress.
    const std::vector<std::int32_t> spans = RecordsOf(model::ContinuousFootingKind);
    ASSERT_GE(spans.size(), 3u);
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    for (std::size_t k = 0; k < 3; ++k) {
        FR r;
        rt::Get(FoundationFileNo, spans[k], r);
        const SegmentSoilStress s = SegmentSoilStresses(r, soil, v, limits);
        const int part = r.Get(FR::SpanType);
        const auto along = [&](double t, double& x, double& y) {
            x = r.Get(FR::X1) + t * (r.Get(FR::X2) - r.Get(FR::X1));
            y = r.Get(FR::Y1) + t * (r.Get(FR::Y2) - r.Get(FR::Y1)) + 0.15;  // off the axis, inside the base
        };
        double x, y;
        along(0.5, x, y);
        const int middle = part == 3 ? s.StartClass : part == 4 ? s.EndClass : s.MeanClass;
        EXPECT_EQ(At(x, y), SoilClassColour(middle)) << "span " << k + 1;
        along(0.15, x, y);
        EXPECT_EQ(At(x, y), SoilClassColour(part == 0 ? s.StartClass : middle)) << "span " << k + 1;
        along(0.85, x, y);
        EXPECT_EQ(At(x, y), SoilClassColour(part == 0 ? s.EndClass : middle)) << "span " << k + 1;
        EXPECT_EQ(part, k == 0 ? 0 : k == 1 ? 3 : 4);
    }

    // The mat, probed inside the triangle of its first side and its centre.
    {
        model::RaftDesignRecord d;
        rt::Get(RaftDesignFileNo, 1, d);
        const std::int32_t a1 = ff::MatAxis1(1), a2 = ff::MatAxis2(1), a3 = ff::MatAxis3(1), a4 = ff::MatAxis4(1);
        const double x1 = common::AxisCrossX(a3, a1), y1 = common::AxisCrossY(a3, a1);
        const double x2 = common::AxisCrossX(a4, a1), y2 = common::AxisCrossY(a4, a1);
        const double x3 = common::AxisCrossX(a4, a2), y3 = common::AxisCrossY(a4, a2);
        const double cx = (x1 + x3) / 2, cy = (y1 + y3) / 2;
        const double s = d.Get(model::RaftDesignRecord::SoilLoad);
        ASSERT_GT(s, 0);
        EXPECT_EQ(At((x1 + x2 + cx) / 3, (y1 + y2 + cy) / 3), MatSoilColour(limits, s));
    }

    // The legend: the ten class boxes, their limits, the title in red (over the allowable stress).
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(PlanPicture()->Point(50 * (i - 1) + 24, 4), SoilClassColour(i)) << i;
    const std::vector<std::string> texts = rec.Texts();
    common::Language.EnglishFlag = 0;
    bool title = false, line = false;
    for (const std::string& t : texts) {
        title = title || t.rfind("ZEMIN GERILMESI  (Gzmax=", 0) == 0 || t.rfind("SOIL STRESS      (Gzmax=", 0) == 0;
        line = line || t.find("Gzef= ") != std::string::npos;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(line);
    EXPECT_GT(TotalFoundationArea, 0);
}

// The title compares the largest stress with the allowable one, the
// bottom line warns of the rigidity where the largest is over the allowable
// stress and below twice the mean one.
TEST_F(SoilStressPlanTest, TheTitleComparesTheLargestStressWithTheAllowableOne) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    Model.CurrentStorey = -1;
    ComputePlanExtents();
    const double allowable = FoundationSheetValuesOfProject().AllowableSoilStress;
    float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    FoundationTotals(mean, load, area, weight, px, py);
    ASSERT_LT(2 * mean, 1.5 * allowable);
    ASSERT_GT(2 * mean, 1.02 * allowable);
    // Equal: "<" and no warning; above the allowable one and below twice
    // the mean stress: ">" and the rigidity warning; at twice the mean or
    // more: ">" and none.
    for (const double largest : {allowable, 1.02 * allowable, 1.5 * allowable}) {
        BuildingChecks.MaxSoilStress = largest;
        gui::DrawRecorder rec;
        PlanPicture()->AttachRecorder(&rec);
        DrawSoilStressPlan();
        PlanPicture()->AttachRecorder(nullptr);
        bool title = false, line = false;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            if (r.text.rfind("SOIL STRESS", 0) == 0) {
                title = true;
                EXPECT_NE(r.text.find(largest > allowable ? "  >  " : "  <  "), std::string::npos) << r.text;
            }
            if (r.text.rfind("EFFECTIVE SOIL STRESS", 0) == 0) {
                line = true;
                const bool warned = r.text.find("RIGIDTY") != std::string::npos;
                EXPECT_EQ(warned, largest > allowable && largest < 2 * mean) << r.text;
            }
        }
        EXPECT_TRUE(title);
        EXPECT_TRUE(line);
    }
    common::Language.EnglishFlag = 0;
}

// The polygon columns follow the plain ones in the column table: a column
// standing free on the foundation counts its loads there as well. The first
// column of the table moved to the last row, behind the plain ones, with its
// record, leaves the load on the foundations as it was.
TEST_F(SoilStressPlanTest, AColumnBehindThePlainOnesBringsItsLoadsToo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    FoundationTotals(mean, load, area, weight, px, py);
    const std::int32_t last = Model.ColumnTotal;
    ASSERT_GT(last, 1);
    using VM = model::VerticalMemberRecord;
    VM first, other;
    rt::Get(model::ColumnFileNo, 1, first);
    rt::Get(model::ColumnFileNo, last, other);
    ASSERT_EQ(first.Get(VM::BottomStorey), 0);
    ASSERT_EQ(first.Get(VM::MemberBelow), 0);
    ASSERT_GT(first.Get(VM::AxialForce, 1), 1.0f);
    std::swap(Model.ColumnTable[1], Model.ColumnTable[last]);
    rt::Put(model::ColumnFileNo, 1, other);
    rt::Put(model::ColumnFileNo, last, first);
    Model.ColumnCount = last - 1;
    float mean2 = 0, load2 = 0, area2 = 0, weight2 = 0, px2 = 0, py2 = 0;
    FoundationTotals(mean2, load2, area2, weight2, px2, py2);
    EXPECT_FLOAT_EQ(load2, load);
    EXPECT_FLOAT_EQ(weight2, weight);
    EXPECT_FLOAT_EQ(area2, area);
}

// The soil-stress button draws the plan; with it on, a wheel notch over the
// plan zooms and draws it again; with it off the storey plan comes back.
TEST_F(SoilStressPlanTest, TheButtonAndTheWheelDrawThePlan) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Model.CurrentStorey = -1;
    ComputePlanExtents();
    const auto legend = [] { return PlanPicture()->Point(50 * 9 + 24, 4); };
    window->Check1.SetValue(gui::vbChecked);
    SoilStressClick(*window);
    EXPECT_EQ(legend(), SoilClassColour(10));
    const double scale = PlanScale();
    MainState.ActiveSurface = 1;
    PlanPicture()->Cls();
    int notch = -120;
    MainWheel(*window, notch);
    EXPECT_GT(PlanScale(), scale);
    EXPECT_EQ(legend(), SoilClassColour(10));
    EXPECT_EQ(Model.CurrentStorey, -1);
    window->Check1.SetValue(gui::vbUnchecked);
    SoilStressClick(*window);
    EXPECT_NE(legend(), SoilClassColour(10));
}

// The pile sheets of the demo's two piles: the first leaves its pulling
// force to the sheet and passes, the second is short of its short-time
// capacity and fails.
TEST_F(SoilStressPlanTest, ThePileSheets) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GE(ResultFiles.PileRecordCount, 2);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        std::string text = RecordedSheet(1) + "----\r\n" + RecordedSheet(2);
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/foundation/pile_sheets_" +
                                              (english ? "en" : "tr") + ".txt",
                                          text);
    }
    common::Language.EnglishFlag = 0;
    model::PileRecord r;
    rt::Get(PileFileNo, 1, r);
    ASSERT_EQ(r.Get(model::PileRecord::PullingLoad), 0);
    const PileCheck first = PileCapacityCheck(r, 1, Model.Setting11_1);
    EXPECT_FALSE(first.Fails());
    double largest = 0;
    for (int s = 9; s <= 14; ++s) largest = std::max(largest, std::fabs(static_cast<double>(r.Get(model::PileRecord::AxialForce(s)))));
    EXPECT_NEAR(first.PullForce, r.Get(model::PileRecord::LongTermLoad) - largest / Model.Setting11_1, 1e-4);
    rt::Get(PileFileNo, 2, r);
    const PileCheck second = PileCapacityCheck(r, 2, Model.Setting11_1);
    EXPECT_TRUE(second.ShortFails);
    // Its long-time load equals its capacity: that passes.
    EXPECT_EQ(second.LongForce, second.LongCapacity);
    EXPECT_FALSE(second.LongFails);
    // A pile made the current member (as a click on it) shows its sheet.
    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    OpenMember(15, 2);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    EXPECT_EQ(ResultSheetCalls.LastSheet, std::string("pile"));
    const std::vector<std::string> texts = rec.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "2. KAZIK SONUCLARI");
}

// The check window's texts, and the marks it leaves on the column axes, on
// the demo and on variants of it made in memory: single footings only with
// an empty foundation file (the marks then come from the geometry, and the
// columns of the raft's former place, moved up a storey, stand on nothing),
// and mats only with their analysis done (the button of the mat programs).
TEST_F(SoilStressPlanTest, TheFoundationsCheckWindow) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    struct Case {
        const char* name;
        void (*set)();
    };
    const Case cases[] = {
        {"the demo", [] { BuildingChecks.MaxSoilStress = 31.25; }},
        {"single footings only, no foundation records",
         [] {
             Model.ContinuousFootingTable[1].V5 = 0;
             Model.SlabFoundationTable[1].V2 = 0;
             ResultFiles.FoundationRecordCount = 0;
             // The columns of the axes beyond the footings start a storey up.
             for (std::int32_t j = 1; j <= Model.ColumnCount; ++j) {
                 const std::int32_t axis = Model.ColumnTable[j].Number % Model.ColumnDivisor;
                 if (Model.ColumnTable[j].Number / Model.ColumnDivisor == 1 && axis % 6 >= 5)
                     Model.ColumnTable[j].Number += Model.ColumnDivisor;
             }
             float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
             FoundationTotals(mean, load, area, weight, px, py);
             // The largest stress over the allowable one and below twice the effective one.
             BuildingChecks.MaxSoilStress = std::max(1.05 * Model.SoilStress, 1.5 * mean);
         }},
        {"mats only, analysed",
         [] {
             Model.SingleFootingTable[1].V1 = 0;
             Model.ContinuousFootingTable[1].V5 = 0;
             ResultFiles.RaftFeaResults = 1;
             BuildingChecks.MaxSoilStress = 0;
         }},
    };
    std::string text[2];
    const auto saved = std::make_unique<model::ProjectModel>(Model);
    const model::ResultFileState savedFiles = ResultFiles;
    for (const Case& c : cases) {
        Model = *saved;
        ResultFiles = savedFiles;
        c.set();
        for (const int english : {0, 1}) {
            common::Language.EnglishFlag = english;
            ColumnFoundationMarks = ColumnFoundationMarkState{};
            gui::DrawRecorder rec;
            FoundationCheckWindow& w = TheFoundationCheckWindow();
            w.Surface().AttachRecorder(&rec);
            CheckFoundations();
            w.Surface().AttachRecorder(nullptr);
            std::string& t = text[english];
            t += std::string("== ") + c.name + "\r\n";
            for (const std::string& line : rec.Texts()) t += line + "\r\n";
            if (w.Button1.Visible())
                t += "[" + w.Button1.Caption() + (w.Button1.ButtonEnabled() ? "]" : "] disabled") + "\r\n";
            EXPECT_EQ(ToolWindows.TemRprFlag, 1) << c.name;
            EXPECT_EQ(MainState.CurrentMemberKind, 0) << c.name;
            if (&c == &cases[0] && english == 1) {
                // Every axis with a footing record is marked by it (kind x 1000 + index).
                for (const std::int32_t n : RecordsOf(model::SingleFootingKind)) {
                    FR r;
                    rt::Get(FoundationFileNo, n, r);
                    const std::int32_t column = r.Get(FR::ColumnA);
                    const std::int32_t axis = Model.ColumnTable[column].Number % Model.ColumnDivisor;
                    EXPECT_EQ(ColumnFoundationMarks.ColumnAxisFoundation[axis], 2000 + r.Get(FR::FoundationNumber)) << n;
                }
            }
        }
    }
    CloseFoundationCheckWindow();
    Model = *saved;
    ResultFiles = savedFiles;
    common::Language.EnglishFlag = 0;
    for (const int english : {0, 1})
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/foundation/foundation_check_" +
                                              (english ? "en" : "tr") + ".txt",
                                          text[english]);
}

// The mat analysis option set in the settings store: the mat rigidity and
// the two mat analysis files after the project base path make the mat
// analysis done and give the button of the mat results; without them the
// button of the mat analysis itself, with no results path; with the
// option off neither (the demo has footings, so mats are not the only kind).
TEST_F(SoilStressPlanTest, TheMatAnalysisOptionGivesTheButtonOfTheMatPrograms) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string& base = model::Paths.ProjectBasePath;
    const model::ResultFileState savedFiles = ResultFiles;
    common::Language.EnglishFlag = 1;
    const std::string stem = model::Paths.ProjectName.substr(0, model::Paths.ProjectName.find('.'));
    struct Case {
        const char* option;
        bool files;
        const char* caption;  // nullptr: the button stays hidden
        bool done;            // the mat analysis counts as done afterwards
    };
    const std::string resolved = "FOUNDATION RESOLVED MAT FEA ANALYSIS. - " + stem + ".RAD";
    const Case cases[] = {
        {"1", true, resolved.c_str(), true},
        {"1", false, "MAT FOUNDATION FEA ANALYSIS", false},
        {"0", true, nullptr, false},
    };
    for (const Case& c : cases) {
        CloseFoundationCheckWindow();  // a window still loaded keeps its button
        ResultFiles = savedFiles;
        ResultFiles.RaftFeaResults = 0;
        for (const char* ext : {".MAT0", ".RAD", ".SO1"}) {
            if (c.files) testing_support::WriteFile(base + ext, "x");
            else std::remove((base + ext).c_str());
        }
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "MatFeaOption", c.option);
        model::LoadNamedSettingsFromStore();
        CheckFoundations();
        FoundationCheckWindow& w = TheFoundationCheckWindow();
        EXPECT_EQ(ResultFiles.RaftFeaResults == 1, c.done) << c.option << c.files;
        EXPECT_EQ(w.Button1.Visible(), c.caption != nullptr) << c.option << c.files;
        if (c.caption == nullptr) continue;
        EXPECT_EQ(w.Button1.Caption(), c.caption);
        // The files after the data folder and the stem are the same files here.
        EXPECT_EQ(w.Button1.ButtonEnabled(), true);
        EXPECT_EQ(w.RaftBasePath.empty(), !c.done);
    }
    CloseFoundationCheckWindow();
    for (const char* ext : {".MAT0", ".RAD", ".SO1"}) std::remove((base + ext).c_str());
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "MatFeaOption", "0");
    model::LoadNamedSettingsFromStore();
    ResultFiles = savedFiles;
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace virmon::test
