/*
 * Runs the window that offers seven candidate sizes for each dimension of a foundation member.
 * Showing it keeps the old sizes and draws the button grid, and a pick writes the new size at once
 * and shows the window again. Applying redesigns the member and redraws its sheet, while
 * cancelling puts the kept sizes back. These steps share one state object, whose Open flag tells
 * whether there are kept sizes to restore. The caller has to put the member's sizes aside before
 * the first showing, because the kept sizes are copied from there.
 */
#include "virmon/foundation/resize_buttons_window.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/mat_sheet_drawing.h"
#include "virmon/foundation/single_footing_resize.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// Only one member can be in work at a time. While Open is set, Kind, Record and Entry name the
// member whose sizes may have been picked but not applied.
FoundationResizeState FoundationResize;

namespace {

using FR = model::FoundationRecord;
using RR = model::RaftRecord;
using common::LangText;

// Whole records in an open file. A closed file counts as 0, so the range checks of the callers
// refuse every record.
long long RecordsOf(std::int32_t file, long long size) {
    return rt::Files.IsOpen(file) ? rt::LOF(file) / size : 0;
}

// The table entry of the member of `kind` at `record`, 0 when the record or
// its entry is not there. Kinds 7 to 9 read the record and its design into
// the shared buffers.
std::int32_t EntryOfMember(std::int32_t kind, std::int32_t record) {
    const model::ProjectModel& m = model::Model;
    if (kind == 10) {
        const long long mats = std::min(RecordsOf(model::RaftFileNo, RR::Size),
                                        RecordsOf(model::RaftDesignFileNo, model::RaftDesignRecord::Size));
        // For a mat the record number is also the entry number. The other kinds read their entry
        // number from the record.
        return record >= 1 && record <= mats && m.SlabFoundationTable.InRange(record) ? record : 0;
    }
    const long long count = std::min(RecordsOf(model::FoundationFileNo, FR::Size),
                                     RecordsOf(model::FoundationDesignFileNo, model::FoundationDesignRecord::Size));
    // Both files must hold the record before either is read: with 12 and 10 records, record 11 is
    // refused.
    if (record < 1 || record > count) return 0;
    FR& r = model::WorkBuffers.Foundation[0];
    rt::Get(model::FoundationFileNo, record, r);
    rt::Get(model::FoundationDesignFileNo, record, FoundationDesign.Design[0]);
    // The shared buffers are already overwritten at this point, even when the entry turns out to
    // be unknown and 0 is returned.
    const std::int32_t entry = r.Get(FR::FoundationNumber);
    const bool known = kind == 7   ? m.ContinuousFootingTable.InRange(entry)
                       : kind == 8 ? m.SingleFootingTable.InRange(entry)
                                   : m.TieBeamTable.InRange(entry);
    return known ? entry : 0;
}

// The entry must have passed EntryOfMember, as nothing is checked here. The result refers to the
// label inside the table and is not a copy.
const std::string& LabelOf(std::int32_t kind, std::int32_t entry) {
    const model::ProjectModel& m = model::Model;
    switch (kind) {
        case 7: return m.ContinuousFootingTable[entry].Label;
        case 8: return m.SingleFootingTable[entry].Label;
        case 9: return m.TieBeamTable[entry].Label;
        default: return m.SlabFoundationTable[entry].Label;
    }
}

// The kept sizes of the member on the window from what its caller put aside.
void KeepSizes(FoundationResizeState& s) {
    // The meaning of a slot depends on the kind and has to match PutKeptSizesBack. For kind 7,
    // slots 0, 1 and 2 go back to V2, V3 and V4.
    switch (s.Kind) {
        case 7:
            s.KeptSizes[0] = s.ContinuousHeightBefore;
            s.KeptSizes[1] = s.ContinuousWidthBefore;
            s.KeptSizes[2] = s.ContinuousBaseWidthBefore;
            // Element 0 is the depth to restore. Picks change element 1 only, so they cannot
            // disturb it.
            s.KeptDepth = s.ContinuousFootingDepthPair[0];
            break;
        case 8: s.KeptSizes[0] = FootingHeightBeforeResize; break;
        case 9:
            s.KeptSizes[0] = s.TieWidthBefore;
            s.KeptSizes[1] = s.TieHeightBefore;
            break;
        default: s.KeptSizes[0] = s.MatThicknessBefore; break;
    }
}

// The kept sizes back into the member's table entry; with `buffer` also
// the kept base slab depth of a continuous footing into the shared design
// record, read again for the member first.
void PutKeptSizesBack(const FoundationResizeState& s, bool buffer) {
    model::ProjectModel& m = model::Model;
    switch (s.Kind) {
        case 7: {
            model::ContinuousFootingEntry& e = m.ContinuousFootingTable[s.Entry];
            e.V2 = s.KeptSizes[0];
            e.V3 = s.KeptSizes[1];
            e.V4 = s.KeptSizes[2];
            // The base slab depth is not part of the table entry, so it is restored in the design
            // record. A record beyond the end of the file leaves the buffer alone.
            if (buffer && s.Record <= RecordsOf(model::FoundationDesignFileNo, model::FoundationDesignRecord::Size)) {
                // The buffer may hold another member by now. Reading first makes sure that only
                // the depth differs from the file, and nothing is written to the file here.
                rt::Get(model::FoundationDesignFileNo, s.Record, FoundationDesign.Design[0]);
                FoundationDesign.Design[0].Set(model::FoundationDesignRecord::BaseSlabDepth, rt::CInt(s.KeptDepth));
            }
            break;
        }
        case 8: model::foundationfields::FootingThickness(m.SingleFootingTable[s.Entry]) = s.KeptSizes[0]; break;
        case 9:
            m.TieBeamTable[s.Entry].V1 = s.KeptSizes[0];
            m.TieBeamTable[s.Entry].V2 = s.KeptSizes[1];
            break;
        case 10: m.SlabFoundationTable[s.Entry].V1 = s.KeptSizes[0]; break;
        default: break;
    }
}

// The current sizes of the member's entry as the ones put aside.
void TakeSizesOfEntry(FoundationResizeState& s) {
    // The base slab depth pair of kind 7 is left as it is, because the entry does not hold it.
    const model::ProjectModel& m = model::Model;
    switch (s.Kind) {
        case 7: {
            const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[s.Entry];
            s.ContinuousHeightBefore = e.V2;
            s.ContinuousWidthBefore = e.V3;
            s.ContinuousBaseWidthBefore = e.V4;
            break;
        }
        case 8: FootingHeightBeforeResize = model::foundationfields::FootingThickness(m.SingleFootingTable[s.Entry]); break;
        case 9:
            s.TieWidthBefore = m.TieBeamTable[s.Entry].V1;
            s.TieHeightBefore = m.TieBeamTable[s.Entry].V2;
            break;
        default: s.MatThicknessBefore = m.SlabFoundationTable[s.Entry].V1; break;
    }
}

void SetRow(int row, double current, double offset, double least, double step) {
    for (int k = 1; k <= 7; ++k) SetSizeCandidate(row, k, ResizeCandidate(current, offset, least, step, k));
}

}  // namespace

double ResizeStep(double size) { return rt::CLng(size) % 5 != 0 ? 5 : 10; }

// The row starts one step above the larger of the lowered size and the least value, so the least
// value itself is not offered. For size 50, offset 20, least 15 and step 5 the start is 30 and the
// buttons run from 35 to 65, with 50 as the fourth. For size 30 the least value takes over and
// they run from 20 to 50.
double ResizeCandidate(double current, double offset, double least, double step, int k) {
    return std::max(current - offset, least) + step * k;
}

void ShowFoundationResizeButtons(std::int32_t kind, std::int32_t record) {
    FoundationResizeState& s = FoundationResize;
    model::ProjectModel& m = model::Model;
    const std::int32_t entry = EntryOfMember(kind, record);
    // Without an entry a window already open keeps its member and its kept sizes.
    if (entry < 1) return;
    // 1. The member on the window. Another member's window puts that
    // member's sizes back first; the sizes of a member are kept when its
    // window opens, not when it is shown again after a click or a redraw.
    MainState.CurrentMemberNumber = record;
    // A pick comes back here with the same kind and record, and then nothing is kept anew. A mat
    // taken from 60 to 70 and then to 80 still returns to 60 on cancelling.
    const bool same = s.Open && s.Kind == kind && s.Record == record;
    const bool putBack = s.Open && !same;
    if (putBack) {
        // Without the buffer part, because EntryOfMember may just have read the new member's
        // design record there, and restoring the old depth would overwrite it.
        PutKeptSizesBack(s, false);
        s.Open = false;
    }
    // Has to be worked out before Kind and Entry take the new member's values below.
    const bool sameEntry = putBack && s.Kind == kind && s.Entry == entry;
    s.Kind = kind;
    s.Record = record;
    s.Entry = entry;
    if (!same) {
        // A record of the entry just put back: its sizes are the entry's now.
        if (sameEntry) TakeSizesOfEntry(s);
        KeepSizes(s);
    }
    s.Open = true;
    if (kind == 7) {
        common::MaterialState& mat = common::Materials;
        mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
        mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    }
    // 2-5. The window, its buttons and the sunken field.
    const double scale = MainState.PixelScale;
    // Room for up to three rows of buttons for kind 7, two for kind 9 and one for the others. The
    // command buttons and the sunken field are placed from this height, so they follow it.
    const double height = scale * (kind == 7 ? 190 : kind == 9 ? 160 : 130);
    const std::string caption =
        rt::Trim(LabelOf(kind, entry)) + (kind == 9 ? LangText("  BAG KIRISI BOYUT DEGISIMI", "  TIE BEAM RE-SIZING       ")
                                                    : LangText("  TEMELI BOYUT DEGISIMI", "  FOUNDATION RE-SIZING "));
    ShowSizeToolWindow(kind, caption, 300, rt::CLng(height));
    if (SizeToolWindow* w = OpenSizeToolWindow()) {
        w->Command[0].Move(30, height - 60 * scale, 74, 30);
        w->Command[1].Move(200, height - 60 * scale, 74, 30);
    }
    DrawSunkenBox(5, 5, 290, height - 70 * scale);

    // The candidates of the kind and the grid.
    switch (kind) {
        case 7: {
            const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[entry];
            // Rows 1, 2 and 3 are V3, V2 and the slab depth, and PickFoundationResizeButton relies
            // on this order. The depth comes from the window's state, where picks put it.
            const double B = e.V3, D = e.V2, F = s.ContinuousFootingDepthPair[1];
            const double sB = ResizeStep(B), sD = ResizeStep(D);
            // For a width of 60 the step is 10 and the start is the larger of 20 and 30, so the
            // buttons run from 40 to 100.
            SetRow(1, B, 4 * sB, sB + 20, sB);
            SetRow(2, D, 4 * sD, sD + 30, sD);
            SetRow(3, F, 20, 15, 5);
            // The slab depth row appears only when V4 is larger than V3. Its candidates are set in
            // both cases.
            DrawResizeButtonGrid(e.V4 > e.V3 ? 3 : 2, B, D, F);
            break;
        }
        case 8: {
            const double D = model::foundationfields::FootingThicknessOrDefault(m.SingleFootingTable[entry]);
            SetRow(1, D, 20, 15, 5);
            // With one row only the first size is compared, so the two ones are mere fillers.
            DrawResizeButtonGrid(1, D, 1, 1);
            break;
        }
        case 9: {
            const model::TieBeamEntry& e = m.TieBeamTable[entry];
            // The smallest buttons possible are 25 for V1 and 40 for V2, one step above the least
            // values 20 and 35.
            SetRow(1, e.V1, 20, 20, 5);
            SetRow(2, e.V2, 20, 35, 5);
            DrawResizeButtonGrid(2, e.V1, e.V2, 1);
            break;
        }
        default: {
            const double D = m.SlabFoundationTable[entry].V1;
            SetRow(1, D, 20, 15, 5);
            DrawResizeButtonGrid(1, D, 1, 1);
            break;
        }
    }
}

void ShowContinuousFootingResizeButtons(std::int32_t record) { ShowFoundationResizeButtons(7, record); }
void ShowTieBeamResizeButtons(std::int32_t record) { ShowFoundationResizeButtons(9, record); }
void ShowMatResizeButtons(std::int32_t record) { ShowFoundationResizeButtons(10, record); }

void DrawResizeButtonGrid(int rows, double size1, double size2, double size3) {
    // The kind comes from the shared state and the values from the candidates, so both must be set
    // before this call. There are current sizes for three rows at most.
    const std::int32_t kind = FoundationResize.Kind;
    // 1. Row labels.
    if (kind == 7 || kind == 9) {
        Tool3Text("B", 25, 35, 1);
        if (rows > 1) Tool3Text("D", 25, 66, 1);
        if (rows > 2) Tool3Text(LangText("ampD", "ftgD"), 15, 97, 1);
    } else {
        Tool3Text("D", 25, 35, 1);
    }
    // 2-4. The buttons.
    ClearSizeCells();
    gui::Picture* p = SheetHost.Tool3Surface;
    const double current[3] = {size1, size2, size3};
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 7; ++c) {
            // Buttons are 27 pixels wide with 4 between them. Row 2, column 3 covers 122 to 149
            // across and 51 to 78 down.
            const std::int32_t left = 60 + 31 * (c - 1), top = 20 + 31 * (r - 1), right = left + 27, bottom = top + 27;
            // Added even when there is no surface to draw on, so the cell count does not depend on
            // the drawing.
            AddSizeCell(left, top, right, bottom);
            const double value = SizeCandidate(r, c);
            if (p) {
                p->Line(left, top, right, top, gui::vb3DHighlight);
                p->Line(left, top, left, bottom, gui::vb3DHighlight);
                p->Line(left, bottom, right, bottom, gui::vb3DDKShadow);
                p->Line(right, top, right, bottom, gui::vb3DDKShadow);
                // The current size is shown as a pressed button, with light and dark edges
                // swapped. The comparison is exact, so no button is pressed when no candidate
                // equals the size.
                if (value == current[r - 1]) {
                    p->Line(left + 3, top + 3, right - 3, bottom - 3, gui::QBColor(15), gui::BoxMode::Filled);
                    p->Line(left + 2, top + 2, right - 2, top + 2, gui::vb3DDKShadow);
                    p->Line(left + 2, top + 2, left + 2, bottom - 2, gui::vb3DDKShadow);
                    p->Line(left + 2, bottom - 2, right - 2, bottom - 2, gui::vb3DHighlight);
                    p->Line(right - 2, top + 2, right - 2, bottom - 2, gui::vb3DHighlight);
                }
            }
            const std::string text = common::StrDot(value);
            // A text of three characters starts 4 pixels further left to stay about centred in the
            // button.
            Tool3Text(text, text.size() == 3 ? left + 3 : left + 7, top + 15, 1);
        }
}

void PickFoundationResizeButton(std::int32_t cell) {
    FoundationResizeState& s = FoundationResize;
    // A click with no member in work or outside the cells of the grid changes nothing.
    if (!s.Open || cell < 1 || cell > SizeCells.CellCount) return;
    std::int32_t row = 0, column = 0;
    SizeCellPlace(cell, row, column);
    const double value = SizeCandidate(row, column);
    // The table entries take the size as a 16-bit integer. The slab depth of kind 7 uses the
    // unrounded value instead.
    const std::int16_t size = rt::CInt(value);
    model::ProjectModel& m = model::Model;
    switch (s.Kind) {
        case 7: {
            model::ContinuousFootingEntry& e = m.ContinuousFootingTable[s.Entry];
            if (row == 1) e.V3 = size;
            else if (row == 2) e.V2 = size;
            else s.ContinuousFootingDepthPair[1] = static_cast<float>(value);
            break;
        }
        case 8: model::foundationfields::FootingThickness(m.SingleFootingTable[s.Entry]) = size; break;
        case 9:
            if (row == 1) m.TieBeamTable[s.Entry].V1 = size;
            else m.TieBeamTable[s.Entry].V2 = size;
            break;
        case 10: m.SlabFoundationTable[s.Entry].V1 = size; break;
        default: return;
    }
    // Rebuilds the candidates around the new size and leaves the kept sizes alone. Picking 65 for
    // a single footing of 50 moves its row from 35 to 65 up to 50 to 80.
    ShowFoundationResizeButtons(s.Kind, s.Record);
}

void ApplyFoundationResize() {
    FoundationResizeState& s = FoundationResize;
    if (!s.Open) return;
    std::int32_t n = s.Record, first = 0, last = 0;
    switch (s.Kind) {
        case 7:
            // Kinds 7 and 9 are designed over the range of records found for n, but only the sheet
            // of n is drawn again.
            FootingGroupRange(n, first, last);
            // The picked depth is not in the table entry, so it is handed over separately and
            // before the design starts.
            FoundationDesign.ResizeSlabThickness = s.ContinuousFootingDepthPair[1];
            DesignContinuousFooting(first, last, 1);
            DrawContinuousFoundationSheet(n);
            break;
        case 8:
            DesignSingleFooting(n);
            DrawSingleFootingSheet(n);
            break;
        case 9:
            FootingGroupRange(n, first, last);
            DesignTieBeam(first, last);
            DrawContinuousFoundationSheet(n);
            break;
        case 10:
            DesignRafts(n);
            DrawMatFoundationSheet(n);
            break;
        default: break;
    }
    // The new sizes stand: closing the window keeps them.
    s.Open = false;
}

void CancelFoundationResize() {
    FoundationResizeState& s = FoundationResize;
    if (!s.Open) return;
    // Here the design record in the shared buffer gets its old depth back as well. The table is
    // restored while Open is still set, and clearing the flag afterwards makes a second cancel do
    // nothing.
    PutKeptSizesBack(s, true);
    s.Open = false;
}

// Closing the window counts as cancelling. After an apply or an earlier cancel the Open flag is
// down and the sizes stay as they are.
void FoundationResizeClosed() { CancelFoundationResize(); }

}  // namespace virmon
