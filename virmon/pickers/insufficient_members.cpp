/*
 * Opens the result sheet behind a coded entry of the failure list, and counts or flags the walls
 * and columns whose diaphragm transfer failed. On the opening path the code is split into kind and
 * number, the number is looked up in the model tables or the foundation records, and the index
 * found goes into the shared main window state before the sheet is shown. The reduction path reads
 * result records by number and changes nothing but a flag bit in the model tables. With the result
 * files it needs closed, it finds nothing to count or mark.
 */
#include "virmon/pickers/insufficient_members.h"

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;

namespace virmon {

namespace {

using VM = VerticalMemberRecord;
using VR = VerticalRebarRecord;

// The flags words of the member entries: bit 0 "earthquake stiffness
// reduced". Beams and slab beams keep it in value 25 (bit 1 marks a coupling
// beam), columns in value 15, the polygon walls appended to the columns in
// their own value 8, which the project text writes back.
constexpr int32_t ReducedBit = 1;
// Returns a reference, so that setting a bit changes the table entry itself. The index is not
// checked here; callers keep to the loop bounds or ask ValidBeam first.
int32_t& BeamFlags(int32_t b) { return Model.BeamTable[b].V25; }
int32_t& ColumnFlags(int32_t c) { return Model.ColumnTable[c].V15; }
// Polygon walls follow the ordinary columns in the column numbering but have a table of their own:
// with 40 columns, member 43 is polygon entry 3. Call it only after IsPolygonWall has agreed.
int32_t& WallFlags(int32_t c) { return Model.PolygonColumnTable[c - Model.ColumnCount].V8; }
// A column on a seismic isolator: its isolator code and units (values 20, 21).
bool OnIsolator(int32_t c) { return Model.ColumnTable[c].V20 != 0 || Model.ColumnTable[c].V21 != 0; }

// Tests the table's bound as well as the total, because beam numbers also arrive from result
// records and are used directly as a table index.
bool ValidBeam(int32_t b) { return b >= 1 && b <= Model.BeamTotal && b <= Model.BeamTable.UBound(); }
bool ValidColumn(int32_t c) { return c >= 1 && c <= Model.ColumnTotal && c <= Model.ColumnTable.UBound(); }
bool IsPolygonWall(int32_t c) {
    return c > Model.ColumnCount && c - Model.ColumnCount <= Model.PolygonColumnTable.UBound();
}

bool PanelFilesOpen() { return rt::Files.IsOpen(PanelFileNo) && rt::Files.IsOpen(PanelRebarFileNo); }
bool ColumnFilesOpen() { return rt::Files.IsOpen(ColumnFileNo) && rt::Files.IsOpen(VerticalRebarFileNo); }

bool TransferFailed(const VR& r) { return r.Get(VR::DiaphragmTransferFailure) != 0; }

bool ColumnTransferFailed(int32_t c) {
    VR smx;
    rt::Get(VerticalRebarFileNo, c, smx);
    return TransferFailed(smx);
}

// The reduction flags a failed column only when it does not count as a wall
// that reaches the wall height.
bool ColumnReducible(int32_t c) {
    // The transfer result is tested first, so the column record is read only for columns that
    // failed.
    if (!ColumnTransferFailed(c)) return false;
    VM col;
    rt::Get(ColumnFileNo, c, col);
    return col.Get(VM::ReachesWallHeight) == 0;
}

// Reports true only when the bit was not yet set. The marking loop adds this result to its total,
// so a member reached by several routes counts once.
bool SetReduced(int32_t& flags) {
    if ((flags & ReducedBit) != 0) return false;
    flags |= ReducedBit;
    return true;
}

// The member's box in plan metres, through the work polygon.
void AddPoint(double x, double y) {
    common::WorkPolygonState& p = common::WorkPolygon;
    // The count goes up before the point is stored, so points start at index 1, and the caller has
    // to reset the count before a new outline.
    ++p.WorkPolygonCount;
    p.WorkPolygonX[p.WorkPolygonCount] = static_cast<float>(x);
    p.WorkPolygonY[p.WorkPolygonCount] = static_cast<float>(y);
}

void AddCrossing(int32_t a, int32_t b) { AddPoint(common::AxisCrossX(a, b), common::AxisCrossY(a, b)); }

void MemberBox(int32_t kind, int32_t index, int32_t storey) {
    common::WorkPolygonState& p = common::WorkPolygon;
    p.WorkPolygonCount = 0;
    switch (kind) {
        case 1: {
            using namespace planfields;
            // Axes 1 and 2 of the slab each cross axes 3 and 4, which gives its four corners.
            for (int k = 1; k <= 2; ++k)
                for (int l = 3; l <= 4; ++l) AddCrossing(SlabAxis(index, k), SlabAxis(index, l));
            break;
        }
        case 2: {
            const BeamEntry& b = Model.BeamTable[index];
            AddCrossing(b.LineAxis, b.StartAxis);
            AddCrossing(b.LineAxis, b.EndAxis);
            break;
        }
        case 3: {
            // Taking the storey part off the column number leaves the node number: column 2015 on
            // storey 2 with a divisor of 1000 stands on node 15.
            const int32_t node = Model.ColumnTable[index].Number - storey * Model.ColumnDivisor;
            double x = 0, y = 0;
            // A node outside the table leaves the centre at 0, 0, and the box is then made around
            // the plan origin.
            if (node >= 1 && node <= Model.NodeTable.UBound()) {
                const NodeEntry& n = Model.NodeTable[node];
                x = common::AxisCrossX(n.XAxisId, n.YAxisId);
                y = common::AxisCrossY(n.XAxisId, n.YAxisId);
            }
            // A column is a single point, so it gets a box of 8 by 8 metres to give the zoom an
            // extent.
            AddPoint(x - 4, y - 4);
            AddPoint(x + 4, y + 4);
            break;
        }
        default: break;
    }
    common::PolygonExtents();
}

int32_t StoreyDivisor(int32_t kind) {
    return kind == 1 ? Model.SlabDivisor : kind == 2 ? Model.BeamDivisor : Model.ColumnDivisor;
}

bool OpenFoundation(int32_t code) {
    int32_t record = FindInsufficientFoundation(code);
    if (record == 0) return false;
    ZovMain* w = MainWindow();
    // The frames are swapped and the plan redrawn only when coming from a storey plan; otherwise
    // just the member and its panel change.
    if (Model.CurrentStorey > 0) {
        Model.CurrentStorey = -1;
        if (w) {
            w->Frame[10].Move(w->Frame[1].Left(), w->Frame[1].Top());
            w->Frame[10].SetVisible(true);
            w->Frame[1].SetVisible(false);
        }
        ComputePlanExtents();
        DrawStoreyPlan(Model.CurrentStorey);
    }
    // The foundation type is moved up by 6 to become the member kind: code 2015 is type 2, number
    // 15, and gives kind 8.
    MainState.CurrentMemberKind = code / 1000 + 6;
    MainState.CurrentMemberNumber = record;
    ShowFoundationResultPanel(record);
    UnloadInsufficientWindow();
    return true;
}

}  // namespace

// Code 3001205 gives kind 3 and number 1205. A code below 1000000 gives kind 0 and keeps its whole
// value as the number, which is how foundations are told apart.
InsufficientEntry DecodeInsufficientCode(int32_t code) {
    InsufficientEntry e;
    e.Kind = code / 1000000;
    e.Number = code - 1000000 * e.Kind;
    return e;
}

int32_t FindInsufficientMember(const InsufficientEntry& entry, int32_t& memberKind) {
    memberKind = 0;
    switch (entry.Kind) {
        case 1:
            memberKind = 1;
            for (int32_t i = 1; i <= Model.FloorCount && i <= Model.FloorTable.UBound(); ++i)
                if (Model.FloorTable[i].Number == entry.Number) return i;
            break;
        case 2:
        case 4:
        case 5: {
            // Wall panels (kind 4) are searched by number in the beam table too, so they open as
            // beams. The kind is set before the loop and stays set when no number matches.
            memberKind = 2;
            // With 120 beams the slab beams start at index 121. Starting there keeps a beam proper
            // with the same number from being found first.
            const int32_t first = entry.Kind == 5 ? Model.BeamCount + 1 : 1;
            for (int32_t i = first; i <= Model.BeamTotal && i <= Model.BeamTable.UBound(); ++i)
                if (Model.BeamTable[i].Number == entry.Number) return i;
            break;
        }
        case 3:
            memberKind = 3;
            for (int32_t i = 1; i <= Model.ColumnTotal && i <= Model.ColumnTable.UBound(); ++i)
                if (Model.ColumnTable[i].Number == entry.Number) return i;
            break;
        default: break;
    }
    return 0;
}

int32_t FindInsufficientFoundation(int32_t code) {
    // Codes of a million and more belong to the other kinds, and without an open foundation file
    // there are no records to search.
    if (code < 0 || code >= 1000000 || !rt::Files.IsOpen(FoundationFileNo)) return 0;
    const int32_t type = code / 1000, number = code - 1000 * type;
    FoundationRecord f;
    for (int32_t r = 1; r <= ResultFiles.FoundationRecordCount; ++r) {
        rt::Get(FoundationFileNo, r, f);
        if (f.Get(FoundationRecord::FoundationKind) == type && f.Get(FoundationRecord::FoundationNumber) == number)
            return r;
    }
    return 0;
}

bool OpenInsufficientMember(int32_t code) {
    const InsufficientEntry entry = DecodeInsufficientCode(code);
    if (entry.Kind == 0) return OpenFoundation(code);
    int32_t kind = 0;
    const int32_t index = FindInsufficientMember(entry, kind);
    // The entry's kind is taken before the search; a member the tables do
    // not hold opens nothing and leaves the member number as it was.
    if (kind != 0) MainState.CurrentMemberKind = kind;
    if (index == 0) return false;
    MainState.CurrentMemberNumber = index;

    UnloadInsufficientWindow();
    if (ToolWindows.Fea3DShown == 1) UnloadToolWindow(ToolWindowId::Fea3D);
    // Taken before the zoom and the sheet, so that the test further down goes by the plan that was
    // on screen when the entry was chosen.
    const int32_t shownStorey = Model.CurrentStorey;
    const int32_t divisor = StoreyDivisor(kind);
    // Integer division leaves the storey: 2015 / 1000 = 2. A divisor of 0 gives storey 0 instead
    // of a division by zero.
    const int32_t storey = divisor > 0 ? entry.Number / divisor : 0;
    ZovMain* w = MainWindow();
    if (Settings.GerAutoZoom == 1) {
        MemberBox(kind, index, storey);
        const common::WorkPolygonState& p = common::WorkPolygon;
        // The margin on all four sides is a fifth of the picture height.
        const double m = PlanPicHeight() / 5.0;
        ZoomToMember(storey, m, m, m, m, p.PolygonMinX, p.PolygonMinY, p.PolygonMaxX, p.PolygonMaxY);
        gui::WaitMs(500);
    }

    int32_t& m = MainState.CurrentMemberNumber;
    switch (kind) {
        case 1: ShowSlabResults(m, 0); break;
        case 2: BeamResults(m, 0); break;
        // Only kind 3 gets here, since an unknown kind has index 0 and has already returned.
        default: ColumnResults(m, 0); break;
    }

    // Swaps back the two frames that opening a foundation exchanged, when the foundation plan was
    // showing.
    if (shownStorey == -1 && w) {
        w->Frame[10].SetVisible(false);
        w->Frame[1].SetVisible(true);
    }
    // With the zoom off, nothing above has asked for the member's storey, so its plan is drawn
    // here, after the sheet.
    if (Settings.GerAutoZoom == 0) {
        Model.CurrentStorey = storey;
        ComputePlanExtents();
        DrawStoreyPlan(Model.CurrentStorey);
    }
    return true;
}

bool OpenInsufficientEntry(int32_t entry) {
    const InsufficientListState& list = InsufficientList;
    // The list counts from 1, so entry 0 is refused as well as one past the count.
    if (entry < 1 || entry > list.InsufficientCount) return false;
    return OpenInsufficientMember(list.InsufficientCodes[entry]);
}

int32_t CountReducibleWalls(const std::vector<TransferFailure>& panels, const std::vector<TransferFailure>& columns) {
    int32_t count = 0;
    for (const TransferFailure& f : panels)
        if (f.Failed && !f.AlreadyReduced) ++count;
    for (const TransferFailure& f : columns)
        if (f.Failed && f.AlreadyReduced) ++count;
    return count;
}

int32_t CountReducibleWalls() {
    std::vector<TransferFailure> panels, columns;
    if (PanelFilesOpen()) {
        VM swl;
        VR swx;
        for (int32_t p = 1; p <= ResultFiles.PanelRecordCount; ++p) {
            rt::Get(PanelRebarFileNo, p, swx);
            // Only failed panels go on to the second read and into the list, so what is counted is
            // panels, not beams.
            if (!TransferFailed(swx)) continue;
            rt::Get(PanelFileNo, p, swl);
            // The reduction goes by the panel's beam: a panel without one
            // cannot be reduced.
            const int32_t beam = swl.Get(VM::PanelLink);
            if (ValidBeam(beam)) panels.push_back({true, BeamStiffnessReduced(beam)});
        }
    }
    if (ColumnFilesOpen())
        for (int32_t c = 1; c <= Model.ColumnTotal && c <= Model.ColumnTable.UBound(); ++c)
            if (ColumnTransferFailed(c)) columns.push_back({true, ColumnStiffnessReduced(c)});
    return CountReducibleWalls(panels, columns);
}

// Walks the beams to reach their panels, then the columns by themselves. One failed panel can add
// up to four flags: its beam, the beam of the panel above and two end columns. A second run over
// the same results returns 0, because the bits are already set.
int32_t MarkReducedWallStiffness() {
    int32_t changed = 0;
    if (rt::Files.IsOpen(BeamFileNo) && PanelFilesOpen()) {
        BeamRecord b;
        VM swl, above;
        VR swx;
        for (int32_t i = 1; i <= Model.BeamTotal && i <= Model.BeamTable.UBound(); ++i) {
            rt::Get(BeamFileNo, i, b);
            const int32_t panel = b.Get(BeamRecord::PanelRecord);
            // A beam without a panel record is skipped, and so is a number past the panel file's
            // last record.
            if (panel <= 0 || panel > ResultFiles.PanelRecordCount) continue;
            rt::Get(PanelFileNo, panel, swl);
            rt::Get(PanelRebarFileNo, panel, swx);
            if (!TransferFailed(swx)) continue;
            changed += SetReduced(BeamFlags(i));
            const int32_t linked = swl.Get(VM::MemberAbove);
            // The link leads to another panel record, whose own beam is flagged even if that panel
            // did not fail.
            if (linked > 0 && linked <= ResultFiles.PanelRecordCount) {
                rt::Get(PanelFileNo, linked, above);
                const int32_t beam = above.Get(VM::PanelLink);
                if (ValidBeam(beam)) changed += SetReduced(BeamFlags(beam));
            }
            // The columns come from the failed panel's own beam record. ValidColumn has to come
            // first, because OnIsolator indexes the column table with the same number.
            for (const int32_t c : {int32_t(b.Get(BeamRecord::StartColumn)), int32_t(b.Get(BeamRecord::EndColumn))})
                if (ValidColumn(c) && !OnIsolator(c)) changed += SetReduced(ColumnFlags(c));
        }
    }
    if (ColumnFilesOpen()) {
        for (int32_t c = 1; c <= Model.ColumnTotal && c <= Model.ColumnTable.UBound(); ++c) {
            if (!ColumnReducible(c)) continue;
            changed += SetReduced(ColumnFlags(c));
            // The polygon entry holds a copy of the same flag, so it is set without being added to
            // the total.
            if (IsPolygonWall(c)) SetReduced(WallFlags(c));
        }
    }
    return changed;
}

// An index outside the table reads as not reduced.
bool BeamStiffnessReduced(int32_t beam) { return ValidBeam(beam) && (BeamFlags(beam) & ReducedBit) != 0; }

bool ColumnStiffnessReduced(int32_t column) {
    return ValidColumn(column) && (ColumnFlags(column) & ReducedBit) != 0;
}

}  // namespace virmon
