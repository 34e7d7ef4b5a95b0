/*
 * Prices a grid of trial sizes around a column's present size and lets the user pick, apply or
 * cancel one. Each trial is written into the project's own column entry and designed through the
 * shared work buffers, so the size and the file record must be put back afterwards.
 * ColumnSizeOptimisation saves the original, runs ComputeSizeTrials and draws the window;
 * PickColumnSizeCell sets a new size and runs it again. ApplyColumnSize keeps the picked size,
 * while closing or cancelling goes through RestoreSavedSize. SizeOptimisation carries the column,
 * the grid and the saved original between these calls.
 */
#include "virmon/column_results/column_size_optimisation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/size_grid.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/design/joint_checks_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

SizeOptimisationState SizeOptimisation;

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;


// Gives a newly constructed record when the rebar file is not open; PutRecord writes nothing in
// that case.
VR StoredRecord(std::int32_t column) {
    VR r;
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, r);
    return r;
}
void PutRecord(std::int32_t column, const VR& r) {
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, column, r);
}

// The size and the record saved when the window opened, put back once.
void RestoreSavedSize() {
    SizeOptimisationState& s = SizeOptimisation;
    // Uses the column held in the state, so callers must restore before they point s.Column at
    // another one.
    if (s.Column >= 1 && s.Saved) {
        model::Model.ColumnTable[s.Column].SizeX = s.SavedDim1;
        model::Model.ColumnTable[s.Column].SizeY = s.SavedDim2;
        PutRecord(s.Column, s.SavedRecord);
        model::WorkBuffers.Rebar[0] = s.SavedRecord;
    }
    // Clearing the mark makes a second restore harmless, as when a cancel is followed by the
    // window's own close handler.
    s.Saved = false;
}

// The four legend rows under the grid: cost bar, over the steel ratio,
// joint shear failing, axial load over the ductile limit.
void DrawSizeLegend(int H) {
    struct Row {
        gui::Color colour;
        const char* turkish;
        const char* english;
    };
    const Row rows[4] = {
        {gui::QBColor(12), "KOLON MALIYETI", "COLUMN B.Q.F. "},
        {gui::QBColor(8), "YETERSIZ KESIT", "INCREASE SIZE."},
        {gui::RGB(0, 206, 16), "YETERSIZ KIRIS-KOLON BIRLESIM KESME", "COLUM-BEAM CONNECTION SHEAR INSUFFICIENT."},
        {gui::RGB(0, 141, 202), "YETERSIZ SUNEKLILIK ALANI", "DUCTILITY AREA INSUFFICIENT."},
    };
    gui::Picture* p = SheetHost.Tool3Surface;
    for (int k = 0; k < 4; ++k) {
        const int top = H - 100 + 20 * k;
        if (p) {
            // The fill goes first so that the black outline stays visible on top of it.
            p->Line(5, top, 25, top + 10, rows[k].colour, gui::BoxMode::Filled);
            p->Line(5, top, 25, top + 10, gui::QBColor(0), gui::BoxMode::Box);
        }
        Tool3Text(common::LangText(rows[k].turkish, rows[k].english), 30, top + 7, 1);
    }
}

}  // namespace

// Fills SizeCostGrid[width step][depth step] with a signed cost per trial and leaves the entry and
// the file record as they were. Only Rebar[0] in the work buffers keeps a trial's design, that of
// the last one.
void ComputeSizeTrials(std::int32_t column) {
    SizeOptimisationState& s = SizeOptimisation;
    if (column < 1 || column > 15000) return;
    s.Column = column;
    model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t kind = ColumnShapeKindOf(column);
    s.LayoutCode = kind == 2 ? 1 : 2;
    const VR before = StoredRecord(column);
    const std::int16_t b0 = e.SizeX, h0 = e.SizeY;

    ReadColumnRecords(column);
    common::SetElementMaterial(e.MaterialNumber);
    const MemberTableValues levels = MemberTableValuesOf(column);
    // A column without usable levels is priced as 1 m high, so its costs do not fall to zero or
    // below.
    const double L = std::max(1.0, levels.TopLevel - levels.BottomLevel);
    // The price bands go by the class strengths themselves, under either
    // design method.
    const SizePrices prices = SizePricesOf(common::ConcreteTableStrength(common::Materials.CurrentConcreteClass),
                                           common::SteelTableStrength(common::Materials.CurrentSteelClass),
                                           common::Materials.DesignMethod != 0);
    const double steelPrice = prices.Steel;
    const double concretePrice = prices.Concrete;
    const double formPrice = prices.Formwork;
    const double maxRatio = MemberBars.Options.ColumnMaxSteelRatio;

    // Seven steps of 5 put the present size in the middle: 50 gives 35 to 65, with 50 fourth. The
    // floor of 20 shifts the range for small sections: 30 gives 20 to 50, with 30 third.
    s.FirstDepth = std::max(h0 - 15, 20);
    s.FirstWidth = std::max(b0 - 15, 20);
    // A circular column fills only the first depth step, so the other steps must start at zero and
    // not hold an earlier column's costs.
    s.SizeCostGrid = {};
    const int rows = s.LayoutCode == 1 ? 1 : 7;
    for (int j = 1; j <= rows; ++j) {
        const int h = s.FirstDepth + 5 * (j - 1);
        for (int i = 1; i <= 7; ++i) {
            const int b = s.FirstWidth + 5 * (i - 1);
            // The redesign is given only the column index, so the trial size has to be in the
            // project's table before the call.
            e.SizeX = static_cast<std::int16_t>(b);
            // A circular trial keeps a solid section.
            e.SizeY = static_cast<std::int16_t>(s.LayoutCode == 1 ? 0 : h);
            RedesignColumn(column, 0);
            std::int32_t joint = 0;
            if (model::Model.HighDuctility == 1.0f && model::Model.ZoneCoefficient > 0.01f &&
                MemberChecks.JointCheckOption > 0) {
                // The check reports back through this variable. An answer other than 1 is brought
                // down to 0, so that only 1 marks a failing joint below.
                joint = 1;
                JointShearCheck(column, joint);
                if (joint != 1) joint = 0;
            }
            const VR& r = model::WorkBuffers.Rebar[0];
            const double nm = r.Get(VR::MainBarCount), dm = r.Get(VR::MainBarDiameter);
            double nw = r.Get(VR::WebBarCount), dw = r.Get(VR::WebBarCode);
            bool insufficient = false;
            double form = 0, concrete = 0, steel = 0;
            if (s.LayoutCode == 2) {
                if (dw > 10000 && dw - 10000 <= 1000) {
                    // The mesh has to be looked up before dw is overwritten: it turns from a code
                    // into the wire diameter, and nw into a wire count. A web length of 60 with
                    // wires every 150 mm gives floor(60 / 15) = 4 places, or 8 wires at two per
                    // place. A zero spacing counts no wires instead of dividing by zero.
                    const model::MeshEntry& m = model::BarLibraries.MeshLibrary[static_cast<int>(dw) - 10000];
                    dw = m.MeshDiameter1;
                    nw = m.MeshSpacing1 > 0 ? std::floor(ColumnBars.MeshWebLength / (m.MeshSpacing1 / 10)) * m.BarsPerPlace1 : 0;
                }
                // The factor is 2 · π/4 / 100: bars on two faces, mm² to cm². Four bars of 16 mm
                // per face give 256 * 4 * 0.0157 = 16.1 cm², a ratio of 0.010 in a 40 by 40
                // section.
                const double As = (dw * dw * nw + dm * dm * nm) * 0.0157;
                if (As / b / h > maxRatio) insufficient = true;
                form = L * formPrice * (2.0 * h + 2.0 * b) / 100;
                concrete = L * concretePrice * b * h / 10000;
                // Dividing d²n by 127.3 gives cm², and 0.000785 is the weight in tonnes of 1 cm²
                // of steel over 1 m, so the steel price is per tonne. Ties are not priced.
                steel = (dm * dm * nm + dw * dw * nw) / 127.3 * 2 * L * 0.000785 * steelPrice;
            } else {
                // The bar count of a circular section is the whole count, so nothing is doubled
                // here. Its steel cost adds 1 m to the bar length.
                const double As = dm * dm * nm / 127.3;
                if (As / (3.14 * b * b / 4) > maxRatio) insufficient = true;
                form = L * formPrice * 3.14 * b / 100;
                concrete = L * concretePrice * 3.14 * b * b / 40000;
                steel = dm * dm * nm / 127.3 * (L + 1) * 0.000785 * steelPrice;
            }
            double value = std::nearbyint(form + concrete + steel) / 1000;
            // The sign carries the verdict: positive is a usable cost, negative a failing joint,
            // zero too much steel. Zero wins when both fail, since negating it changes nothing. A
            // total of 1234.4 is rounded to 1234 and stored as 12340.
            if (insufficient) value = 0;
            if (joint == 1) value = -value;
            s.SizeCostGrid[i][j] = std::nearbyint(value * 10000);
        }
    }
    // The record buffer keeps the last trial's design.
    const VR last = model::WorkBuffers.Rebar[0];
    e.SizeX = b0;
    e.SizeY = h0;
    // Whatever the trials or their checks wrote, the file keeps its record.
    PutRecord(column, before);
    // Reading the records again overwrites Rebar[0], so the last trial's design can only be put
    // back after this call.
    ReadColumnRecords(column);
    model::WorkBuffers.Rebar[0] = last;
}

// Saves afresh on every call, also for the same column, so a later cancel returns to the size at
// the latest call. Polygonal columns are turned away, as the trials vary only two side lengths or
// a diameter.
void SaveColumnSizeForOptimisation(std::int32_t column) {
    if (column < 1 || column > 15000 || ColumnShapeKindOf(column) >= 3) return;
    SizeOptimisationState& s = SizeOptimisation;
    // Another column's sheet on the window gets its own size back first.
    if (s.Saved && s.Column != column) RestoreSavedSize();
    s.Column = column;
    s.Saved = true;
    s.SavedDim1 = model::Model.ColumnTable[column].SizeX;
    s.SavedDim2 = model::Model.ColumnTable[column].SizeY;
    s.SavedRecord = StoredRecord(column);
}

void ColumnSizeOptimisation(std::int32_t column) {
    if (column < 1 || column > 15000 || ColumnShapeKindOf(column) >= 3) return;
    // The joint's beams are searched again for the trial sizes.
    JointShear.JointBeamList[1] = 0;
    SizeOptimisationState& s = SizeOptimisation;
    // Another column's sheet on the window gets its own size back first.
    if (s.Saved && s.Column != column) RestoreSavedSize();
    // The command saves the size itself on every press; a first call from
    // elsewhere saves it here. A grid click keeps what was saved.
    const bool fresh = OpenSizeToolWindow() == nullptr || s.Column != column || !s.Saved;
    // Saving on a grid click would replace the original with the size just picked, and a cancel
    // could no longer bring the original back.
    if (fresh) {
        s.Saved = true;
        s.SavedDim1 = model::Model.ColumnTable[column].SizeX;
        s.SavedDim2 = model::Model.ColumnTable[column].SizeY;
        s.SavedRecord = StoredRecord(column);
    }
    // The window counts as open from here: the trials class their sections
    // as walls by the aspect ratio.
    if (ToolWindows.Tool3 == 0) ToolWindows.Tool3 = 1;
    ComputeSizeTrials(column);
    // The window's table is indexed the other way round from SizeCostGrid: depth step first, then
    // width step.
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j)
            ColumnSizeTool.Cost[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = s.SizeCostGrid[i][j];
    // One row of trials needs less height than seven. The box height of H - 110 leaves room for
    // the legend, whose first row starts at H - 100.
    const int H = s.LayoutCode == 1 ? 200 : 380;
    ShowSizeToolWindow(3,
                       common::ElementLetter("S") + std::to_string(model::Model.ColumnTable[column].Number) +
                           common::LangText("  KOLONU BOYUT OPTIMIZASYONU", "  COLUMN SIZE OPTIMIZATION  "),
                       300, H + 20);
    DrawSunkenBox(5, 5, 290, H - 110);
    DrawSizeLegend(H);
    ColumnSizeGrid(s.LayoutCode, s.FirstWidth, s.FirstDepth, column, model::WorkBuffers.Vertical[0]);
}

// The picked size goes straight into the project's table, and the grid is built again around it:
// picking 65 makes the next range 50 to 80. The saved original stays untouched while the window is
// open, so the user can pick several times and still cancel.
void PickColumnSizeCell(std::int32_t c) {
    SizeOptimisationState& s = SizeOptimisation;
    if (s.Column < 1 || c < 1 || c > SizeCells.CellCount) return;
    std::int32_t row = 0, column = 0;
    SizeCellPlace(c, row, column);
    model::ColumnEntry& e = model::Model.ColumnTable[s.Column];
    // A rectangular section takes its first size by row and its second by
    // column; a circular one its diameter by column.
    if (s.LayoutCode == 2) {
        e.SizeX = rt::CInt(SizeCandidate(1, row));
        e.SizeY = rt::CInt(SizeCandidate(2, column));
    } else {
        e.SizeX = rt::CInt(SizeCandidate(1, column));
        e.SizeY = 0;
    }
    ColumnSizeOptimisation(s.Column);
}

void ChooseTrialSize(std::int32_t i, std::int32_t j) {
    // Cells are numbered along the rows from 1, so step (2, 3) of a rectangular column is the
    // third cell of the second row. A circular column has one row, and i alone is the cell.
    PickColumnSizeCell(SizeOptimisation.LayoutCode == 1 ? i : SizeCellsPerRow * (i - 1) + j);
}

// Makes the picked size final. The wall direction is written to the member record first, so that
// the redesign after it finds the new class in the file.
void ApplyColumnSize() {
    SizeOptimisationState& s = SizeOptimisation;
    if (s.Column < 1) return;
    const std::int32_t column = s.Column;
    // A rectangular section long enough in one direction counts as a wall in
    // that direction from now on (its record's kind): the design's wall
    // aspect limit, option 12.11 in effect.
    const double ratio = model::Options.EffectiveD;
    if (s.LayoutCode == 2 && ratio > 0 && rt::Files.IsOpen(model::ColumnFileNo)) {
        const model::ColumnEntry& e = model::Model.ColumnTable[column];
        // With a limit of 6, a 25 by 160 section gives 150 <= 160 and kind 2, 160 by 25 gives kind
        // 1, and 30 by 60 gives 0, no wall.
        const int kind = e.SizeX * ratio <= e.SizeY ? 2 : e.SizeY * ratio <= e.SizeX ? 1 : 0;
        VM member;
        rt::Get(model::ColumnFileNo, column, member);
        const std::int16_t stored = member.Get(VM::WallDirection);
        if ((stored & 3) != kind) {
            // Only the two lowest bits hold the kind; the rest of the word is kept. A stored 5
            // with kind 2 becomes 4 | 2 = 6.
            member.Set(VM::WallDirection, static_cast<std::int16_t>((stored & ~3) | kind));
            rt::Put(model::ColumnFileNo, column, member);
            // The prepared copy in memory has to follow the file, or the two would disagree about
            // the wall direction.
            if (column <= 15001) model::PreparedMembers.Columns[column].WallDirection = member.Get(VM::WallDirection);
        }
    }
    RedesignColumn(column, 2);
    // Must come before the window is closed: ColumnSizeWindowClosed restores whatever is still
    // marked as saved and would undo the applied size.
    s.Saved = false;
    RedesignColumnLine(column);
    ReadColumnRecords(column);
    RefreshMemberChecks(column);
    CloseSizeToolWindow();
    ColumnResults(column, 2);
}

// Closing the window without applying counts as a cancel.
void ColumnSizeWindowClosed() { RestoreSavedSize(); }

void CancelColumnSize() {
    RestoreSavedSize();
    CloseSizeToolWindow();
}

}  // namespace virmon
