/*
 * Puts the program's global design state into a known condition before each test and gives tests a
 * short way to feed records in and read results back. SetUp resets the globals and fills in bars
 * and materials, Write stores the input records, the test then calls the design code, and Read
 * fetches what that code left in the design file. Read depends on the files Write opened, so Write
 * comes first.
 */
#pragma once
// The fixture of the foundation design tests: the foundation bar group,
// the foundation materials and the ".THE" / ".TMX" files of a test.

#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/foundation_section.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/foundation_design.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// Foundation bars 12, 14, 16, 20, 25; C20 / S420 as the foundation classes.
class FoundationDesignTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        FoundationDesign = FoundationDesignState{};
        model::Model = model::ProjectModel{};
        model::BarLibraries = model::BarLibraryState{};
        model::ResultFiles = model::ResultFileState{};
        common::Materials = common::MaterialState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        MainState = MainWindowState{};
        BeamDesign = BeamDesignState{};
        auto& bars = model::BarLibraries;
        const float d[] = {12, 14, 16, 20, 25};
        // Table rows count from 1 while d counts from 0: row 1 gets 12 and row 5 gets 25.
        for (int i = 1; i <= 5; ++i) bars.BarTable[4][i] = d[i - 1];
        bars.BarGroupCount[4] = 5;
        bars.BarGroupFrom12[4] = 1;
        auto& m = common::Materials;
        m.ConcreteClassStrength[3] = 200;
        m.SteelClassStrength[2] = 4200;
        // Tests that compute an expected area themselves pass these same class numbers, 3 and 2,
        // to DesignFoundationSection.
        m.FoundationConcreteClass = 3;
        m.FoundationSteelClass = 2;
        m.ConcreteMaterialFactor = 1.5f;
        m.SteelMaterialFactor = 1.15f;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
    }
    // Runs before the members are destroyed, so the files are closed while dir still exists.
    void TearDown() override { rt::Files.CloseAll(); }

    // Writes the records and opens ".THE" and ".TMX" as the run finds them.
    void Write(const std::vector<FR>& the, const std::vector<TD>& tmx) {
        // A test may call Write twice, and the same file numbers are opened again below.
        rt::Files.CloseAll();
        rt::Open(model::FoundationFileNo, dir.File("P.THE"), rt::OpenMode::Random, model::FoundationRecordLength);
        rt::Open(model::FoundationDesignFileNo, dir.File("P.TMX"), rt::OpenMode::Random, 250);
        // Record numbers start at 1, so the[0] becomes record 1.
        for (std::size_t i = 0; i < the.size(); ++i) rt::Put(model::FoundationFileNo, static_cast<long long>(i + 1), the[i]);
        for (std::size_t i = 0; i < tmx.size(); ++i)
            rt::Put(model::FoundationDesignFileNo, static_cast<long long>(i + 1), tmx[i]);
        // Counts only the first list; tmx may be shorter or empty.
        model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(the.size());
    }
    static TD Read(int i) {
        TD r;
        rt::Get(model::FoundationDesignFileNo, i, r);
        return r;
    }
    // For kinds 2 and 3 the tests use group as the row of SingleFootingTable or TieBeamTable.
    static FR Record(int kind, int group, int type = 0) {
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(kind));
        r.Set(FR::FoundationNumber, static_cast<std::int16_t>(group));
        r.Set(FR::SpanType, static_cast<std::int16_t>(type));
        return r;
    }
};

}  // namespace virmon::test
