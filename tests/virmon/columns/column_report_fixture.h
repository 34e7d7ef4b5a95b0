/*
 * Resets the program's global state before each test, then puts one column into the model tables
 * and into a random-access file, where a report can read it. A test that changes a record member
 * must call the matching Put method before drawing, since a change in memory does not reach the
 * file. Texts drawn on the first result picture land in the recorder, and the helpers search them
 * by prefix.
 */
#pragma once
// One column (number 1, member S101) with its ".COL" record and, on demand,
// its ".PDE" column and storey records and its ".1MC" record, in a folder of
// its own; the result sheet is a picture with a recorder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon::columntest {

using model::Model;
using VM = model::VerticalMemberRecord;
using PDE = model::StoreyBucklingRecord;

class ColumnReportTest : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        model::CodeTables = model::CodeTableState{};
        model::Isolators = model::IsolatorLibrary{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        MainState = MainWindowState{};
        ToolWindows = ToolWindowState{};
        SheetHost = SheetHostState{};
        // With a divisor of 100, number 101 is storey 1, position 1.
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 1;
        Model.ColumnTotal = 1;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[1].SizeX = 40;
        Model.ColumnTable[1].SizeY = 60;
        Model.MaterialTable[0].ElasticModulus = 285000;
        sheet.SetScaleMode(gui::vbPixels);
        sheet.SetBackColor(0);
        // Cleared before the recorder is attached, so that the recording starts with the test's
        // own drawing.
        sheet.Cls();
        sheet.AttachRecorder(&rec);
        SheetHost.ResultPictures[0] = &sheet;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        // Case 1 is the dead load and case 2 the live load.
        column.Set(VM::AxialForce, 1, 100.0f);
        column.Set(VM::AxialForce, 2, 20.0f);
        PutColumn();
    }
    // Runs before the members are destroyed. The sheet must let go of the recorder, and the global
    // sheet host of the sheet, or both would keep pointers to dead objects.
    void TearDown() override {
        sheet.AttachRecorder(nullptr);
        SheetHost = SheetHostState{};
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    void PutColumn() { rt::Put(model::ColumnFileNo, 1, column); }
    // Record 1 the column, record 2 the storey (one ".COL" record: one column).
    void PutBuckling() {
        // Opened once only, so a test can change the records and call this again.
        if (!rt::Files.IsOpen(model::BucklingFileNo))
            rt::Open(model::BucklingFileNo, dir.File("P.PDE"), rt::OpenMode::Random, 150);
        rt::Put(model::BucklingFileNo, 1, pde);
        rt::Put(model::BucklingFileNo, 2, storey);
        model::ResultFiles.BucklingPresent = 1;
    }
    // For one call per test: unlike PutBuckling, it opens the file number each time.
    void PutMc1(const model::Mc1Record& r) {
        rt::Open(model::Mc1FileNo, dir.File("P.1MC"), rt::OpenMode::Random, 120);
        rt::Put(model::Mc1FileNo, 1, r);
        model::ResultFiles.Mc1Present = 1;
    }
    std::vector<std::string> Texts() const { return rec.Texts(); }
    // The first text that begins with `prefix`, "" when none does.
    std::string Find(const std::string& prefix) const {
        for (const std::string& t : rec.Texts())
            if (t.rfind(prefix, 0) == 0) return t;
        return {};
    }
    // A drawn text that is itself empty counts as not found.
    bool Has(const std::string& prefix) const { return !Find(prefix).empty(); }
    int Count(const std::string& prefix) const {
        int n = 0;
        // Each match adds 1: "N=1", "N=2" and "M=3" give 2 for "N".
        for (const std::string& t : rec.Texts()) n += t.rfind(prefix, 0) == 0;
        return n;
    }
    // The record of the first text that begins with `prefix`.
    gui::DrawRecord TextRecord(const std::string& prefix) const {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text.rfind(prefix, 0) == 0) return r;
        // Without a match the record is a default one, so check Has before trusting its position
        // or colour.
        return {};
    }

    // Declared first and so destroyed last, after everything that uses the folder.
    testing_support::TempFolder dir;
    gui::Picture sheet{1100, 800};
    gui::DrawRecorder rec;
    VM column;
    PDE pde, storey;
};

}  // namespace virmon::columntest
