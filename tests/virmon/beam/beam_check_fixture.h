/*
 * Resets the program's global state before each test and then lays out a small, known set of axes,
 * materials and empty beam files. A test describes its beams in the in-memory table with AddBeam
 * and their links and results in the two files through Join, Put and the record readers. The table
 * and the files are separate: filling one does not touch the other. Because the state is global,
 * whatever a test changes lasts until the next SetUp.
 */
#pragma once
// A small beam model for the beam check tests: X axes 1001.. at x = 0, 6,
// 12, 18 m and Y axes 2001.. at y = 0, 5 m; beams along axis 2001 by
// default; ".BEA" and ".KMX" files in a temporary folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/ui/display_helpers.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"

namespace beam_test {

// Compares `text` with the golden file tests/fixtures/beam/<name>;
// ZOV_UPDATE_GOLDEN=1 rewrites it.
inline void CompareGolden(const std::string& name, const std::string& text) {
    // When updating, the file is rewritten before the comparison, so the text is compared with
    // itself. A missing file ends only this function, since ASSERT returns from it; the calling
    // test runs on.
    const std::string path = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/beam/" + name;
    const char* update = std::getenv("ZOV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") testing_support::WriteFile(path, text);
    ASSERT_TRUE(rt::FileExists(path)) << path;
    EXPECT_EQ(testing_support::ReadFile(path), text) << name;
}

using model::BeamRebarRecord;
using model::BeamRecord;

class BeamCheckFixture : public testing::Test {
protected:
    void SetUp() override {
        // The resets have to come before the values below, which they would otherwise wipe out.
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        model::CodeTables = model::CodeTableState{};
        model::BarLibraries = model::BarLibraryState{};
        model::BuildingClass.BasementStoreysX = model::BuildingClass.BasementStoreysY = 0;
        common::Axes = common::AxisState{};
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        common::PendingReportLines = common::PendingLineState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        virmon::BeamDesign = virmon::BeamDesignState{};
        virmon::BeamChecks = virmon::BeamCheckOptions{};
        virmon::BeamLine = virmon::BeamLineState{};
        const float xs[] = {0, 6, 12, 18};
        // Rows are 1-based: i = 1 puts 6 m in row 2, which AddBeam addresses as axis 1002.
        for (int i = 0; i < 4; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = xs[i];
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = 5;
        auto& m = common::Materials;
        // Only row 1 of each strength table is filled, so the class numbers set below are all 1.
        m.ConcreteClassStrength[1] = 300;
        m.SteelClassStrength[1] = 4200;
        m.BeamColumnConcreteClass = m.BeamColumnSteelClass = m.BeamColumnStirrupClass = 1;
        m.CurrentConcreteClass = m.CurrentSteelClass = m.CurrentStirrupClass = 1;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = 1.5f;
        m.SteelMaterialFactor = m.CurrentSteelFactor = 1.15f;
        engineering::SectionDesign.BeamCover = 3;
        // Dividing a column number by 100 gives its storey, 205 / 100 = 2 in whole numbers.
        model::Model.BeamDivisor = model::Model.ColumnDivisor = 100;
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    }
    void TearDown() override {
        // The files are closed here while the folder still exists; as a member, it is destroyed
        // only after TearDown.
        rt::Close(model::BeamFileNo);
        rt::Close(model::BeamRebarFileNo);
    }

    // Beam j: member number, width and depth (cm), on axis 2001 from X axis
    // `from` to `to` (1-based indexes of the X axes).
    void AddBeam(std::int32_t j, std::int32_t number, int width, int depth, int from, int to) {
        model::BeamEntry& e = model::Model.BeamTable[j];
        e.Number = number;
        e.Width = static_cast<std::int16_t>(width);
        e.Depth = static_cast<std::int16_t>(depth);
        e.LineAxis = 2001;
        e.StartAxis = static_cast<std::int16_t>(1000 + from);
        e.EndAxis = static_cast<std::int16_t>(1000 + to);
        // The maximum lets beams be added in any order: beam 3 and then beam 1 leaves both counts
        // at 3.
        model::Model.BeamCount = std::max(model::Model.BeamCount, j);
        model::Model.BeamTotal = std::max(model::Model.BeamTotal, j);
    }
    BeamRecord Beam(std::int32_t j) {
        BeamRecord r;
        // The caller gets a copy, so a change reaches the file only through Put.
        rt::Get(model::BeamFileNo, j, r);
        return r;
    }
    BeamRebarRecord Rebar(std::int32_t j) {
        BeamRebarRecord r;
        rt::Get(model::BeamRebarFileNo, j, r);
        return r;
    }
    // The record's type picks the overload, and with it the file.
    void Put(std::int32_t j, const BeamRecord& r) { rt::Put(model::BeamFileNo, j, r); }
    void Put(std::int32_t j, const BeamRebarRecord& r) { rt::Put(model::BeamRebarFileNo, j, r); }
    // Joins beam j to beam j + 1 over joint `joint`; `column` at the joint
    // (0 none) on both records.
    void Join(std::int32_t j, std::int16_t joint, std::int16_t column = 0) {
        // Reading both records first keeps their other fields, so chained joins add up: after
        // Join(1, 5) and Join(2, 6), beam 2 has previous span 1, start node 5, next span 3 and end
        // node 6.
        BeamRecord a = Beam(j), b = Beam(j + 1);
        a.Set(BeamRecord::NextSpan, static_cast<std::int16_t>(j + 1));
        a.Set(BeamRecord::EndNode, joint);
        a.Set(BeamRecord::EndColumn, column);
        b.Set(BeamRecord::PreviousSpan, static_cast<std::int16_t>(j));
        b.Set(BeamRecord::StartNode, joint);
        b.Set(BeamRecord::StartColumn, column);
        Put(j, a);
        Put(j + 1, b);
    }
    static void SetGroup(BeamRebarRecord& r, model::BeamBarGroup g, int count, int dia) {
        // The group supplies the two field positions; only the record in memory changes.
        r.Set(g.Count, static_cast<std::int16_t>(count));
        r.Set(g.Diameter, static_cast<std::int16_t>(dia));
    }
    testing_support::TempFolder dir;
};

}  // namespace beam_test
