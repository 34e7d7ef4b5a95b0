// The column shear step asked for twice for a column within a run (the
// design pass, then the bar design, or a design ahead of the walk, then the
// walk's, with other columns' steps between) takes the first one's shear
// design only when what the design is worked out from is as the first read
// it: each input changed alone between the two gets the fresh work, as a
// step worked out outside a run does. On the demo project under a code that
// lays out the legs, so the step reads and writes both records of a plain
// column and of a panel-end column.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "tools/demo/demo_building.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnShearStepKept : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        s.panelEndColumns = true;
        return s;
    }
};

// What the step leaves: both records in the files and in work, and the
// section area.
struct Left {
    VM columnFile, columnWork;
    VR rebarFile, rebarWork;
    double area = 0;
    bool operator==(const Left&) const = default;
};

Left LeftOf(std::int32_t c) {
    Left l;
    rt::Get(model::ColumnFileNo, c, l.columnFile);
    rt::Get(model::VerticalRebarFileNo, c, l.rebarFile);
    l.columnWork = MemberBars.Column;
    l.rebarWork = MemberBars.Rebar;
    l.area = ColumnRunWork.SectionArea;
    return l;
}

// What the step writes: both records in the files, the demand and the
// shear steel area in work, and the section area.
bool SameWrites(const Left& a, const Left& b) {
    return a.columnFile == b.columnFile && a.rebarFile == b.rebarFile && a.area == b.area &&
           a.columnWork.Get(VM::TieAreaDemand) == b.columnWork.Get(VM::TieAreaDemand) &&
           a.rebarWork.Get(VR::ShearSteelArea) == b.rebarWork.Get(VR::ShearSteelArea);
}

struct Change {
    const char* what;
    std::function<void(std::int32_t)> make;
    // The record in work the first step is given (the seismic axial forces
    // of none, so that one of them alone reaches the confinement ratio).
    bool noSeismicAxialForces = false;
};

TEST_F(ColumnShearStepKept, AnInputChangedAloneBetweenTheTwoStepsGetsTheFreshWork) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(ColumnRun.Ties.ModernSeismicCode, 1);
    std::int32_t end = 0, plain = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        if (Model.ColumnTable[c].SizeX <= 0 || Model.ColumnTable[c].SizeY <= 0) continue;
        if (model::PreparedMembers.Columns[c].WallDirection != 0) continue;
        if (model::PanelEndCountOf(c) > 0) {
            if (end == 0) end = c;
        } else if (plain == 0) {
            plain = c;
        }
    }
    ASSERT_GT(end, 0);
    ASSERT_GT(plain, 0);
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    ASSERT_NE(code, 0);
    const std::vector<Change> changes = {
        {"nothing", [](std::int32_t) {}},
        {"a shear of the .COL record",
         [](std::int32_t c) {
             VM m;
             rt::Get(model::ColumnFileNo, c, m);
             m.Set(VM::ShearX, 1, m.Get(VM::ShearX, 1) * 3 + 20);
             rt::Put(model::ColumnFileNo, c, m);
         }},
        {"a shear of the .COL record in Y",
         [](std::int32_t c) {
             VM m;
             rt::Get(model::ColumnFileNo, c, m);
             m.Set(VM::ShearY, 2, m.Get(VM::ShearY, 2) * 3 + 20);
             rt::Put(model::ColumnFileNo, c, m);
         }},
        {"the wall direction of the .COL record",
         [](std::int32_t c) {
             VM m;
             rt::Get(model::ColumnFileNo, c, m);
             m.Set(VM::WallDirection, std::int16_t{1});
             rt::Put(model::ColumnFileNo, c, m);
         }},
        {"a strong-column factor of the .COL record",
         [](std::int32_t c) {
             VM m;
             rt::Get(model::ColumnFileNo, c, m);
             m.Set(VM::StrongColumnCheck1, 4.0f);
             rt::Put(model::ColumnFileNo, c, m);
         }},
        {"the seismic axial force in X of the record in work",
         [](std::int32_t) { MemberBars.Rebar.Set(VR::CaseAxialForceX(2), 1.0e6f); }, true},
        {"the seismic axial force in Y of the record in work",
         [](std::int32_t) { MemberBars.Rebar.Set(VR::CaseAxialForceY(2), 1.0e6f); }, true},
        {"the tie area demand of the .COL record, which the design does not read",
         [](std::int32_t c) {
             VM m;
             rt::Get(model::ColumnFileNo, c, m);
             m.Set(VM::TieAreaDemand, m.Get(VM::TieAreaDemand) + 0.5f);
             rt::Put(model::ColumnFileNo, c, m);
         }},
        {"a byte of the record in work the design does not read",
         [](std::int32_t) { MemberBars.Rebar.Set(VR::TieDiameter, std::int16_t{14}); }},
        {"the .SMX record's bars",
         [](std::int32_t c) {
             VR r;
             rt::Get(model::VerticalRebarFileNo, c, r);
             r.Set(VR::MainBarCount, static_cast<std::int16_t>(r.Get(VR::MainBarCount) + 6));
             rt::Put(model::VerticalRebarFileNo, c, r);
         }},
        {"the seismic code in effect", [](std::int32_t) { common::Materials.SeismicCodeIndex = 0; }},
    };
    // The change reaches what the step writes of one column at least, so a
    // design taken in spite of it shows.
    std::map<std::string, int> reached;
    for (const std::int32_t c : {plain, end}) {
        VM column;
        VR rebar;
        rt::Get(model::ColumnFileNo, c, column);
        rt::Get(model::VerticalRebarFileNo, c, rebar);
        // The other column of the two, whose step may come between (its
        // records put back after it, the record in work as it was).
        const std::int32_t other = c == plain ? end : plain;
        VM otherColumn;
        VR otherRebar;
        rt::Get(model::ColumnFileNo, other, otherColumn);
        rt::Get(model::VerticalRebarFileNo, other, otherRebar);
        const auto stepOfOther = [&] {
            const VR inWork = MemberBars.Rebar;
            MemberBars.Rebar = otherRebar;
            ColumnShearText(other, 1, 1, 0, MemberBars.Rebar);
            rt::Put(model::ColumnFileNo, other, otherColumn);
            rt::Put(model::VerticalRebarFileNo, other, otherRebar);
            MemberBars.Rebar = inWork;
        };
        const auto twice = [&](const Change& change, bool keeping, bool otherBetween) {
            rt::Put(model::ColumnFileNo, c, column);
            rt::Put(model::VerticalRebarFileNo, c, rebar);
            MemberBars.Rebar = rebar;
            if (change.noSeismicAxialForces) {
                MemberBars.Rebar.Set(VR::CaseAxialForceX(2), 0.0f);
                MemberBars.Rebar.Set(VR::CaseAxialForceY(2), 0.0f);
            }
            common::Materials.SeismicCodeIndex = code;
            std::optional<KeptColumnAnswers> kept;
            if (keeping) kept.emplace();
            ColumnShearText(c, 1, 1, 0, MemberBars.Rebar);
            const Left first = LeftOf(c);
            if (otherBetween) stepOfOther();
            change.make(c);
            ColumnShearText(c, 1, 1, 0, MemberBars.Rebar);
            common::Materials.SeismicCodeIndex = code;
            return std::pair<Left, Left>{first, LeftOf(c)};
        };
        for (const bool otherBetween : {false, true}) {
            for (const Change& change : changes) {
                SCOPED_TRACE(std::to_string(c) + (otherBetween ? " (another column's step between): " : ": ") +
                             change.what);
                const auto [first, fresh] = twice(change, false, otherBetween);
                const auto [firstKept, taken] = twice(change, true, otherBetween);
                EXPECT_TRUE(firstKept == first);
                EXPECT_TRUE(taken == fresh);
                const std::string what = change.what;
                if (what == "nothing")
                    EXPECT_TRUE(fresh == first);
                else if (what.find("does not read") != std::string::npos)
                    EXPECT_TRUE(SameWrites(fresh, first));
                else
                    reached[what + (otherBetween ? " between" : "")] += SameWrites(fresh, first) ? 0 : 1;
            }
        }
        rt::Put(model::ColumnFileNo, c, column);
        rt::Put(model::VerticalRebarFileNo, c, rebar);
    }
    for (const Change& change : changes) {
        const std::string what = change.what;
        if (what != "nothing" && what.find("does not read") == std::string::npos) {
            EXPECT_GT(reached[what], 0) << what;
            EXPECT_GT(reached[what + " between"], 0) << what;
        }
    }
}

}  // namespace
}  // namespace virmon::test
