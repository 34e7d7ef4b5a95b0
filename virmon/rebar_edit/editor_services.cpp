/*
 * Gives the column editor its record access, some drawing helpers and the renewal of a column's
 * checks after a change. RefreshMemberChecks runs the checks that the settings and the ductility
 * call for, then reads the stored flags word back and compares it with the copy kept for the 3D
 * view. Only a changed word leads on to RefreshColumnSolid, which rebuilds that column's display
 * list. The record helpers report failure through their result, so callers must test it before
 * using the data.
 */
#include "virmon/rebar_edit/editor_services.h"

#include <cmath>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/design/design_services.h"
#include "virmon/design/joint_checks_services.h"
#include "virmon/design/shear_checks_services.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

MemberCheckOptions MemberChecks;

namespace {

template <std::size_t N>
bool ReadAt(int fileNo, long record, rt::Record<N>& r) {
    if (record < 1 || !rt::Files.IsOpen(fileNo)) return false;
    try {
        // Records count from 1, so record 3 of 256 bytes needs a file of at least 768 bytes; a
        // shorter file gives false. The product is taken in long long because long may have only
        // 32 bits.
        if (static_cast<long long>(record) * static_cast<long long>(N) > rt::Files.LOF(fileNo)) return false;
        // Read into a temporary first, so the caller's record stays as it was when the read fails.
        rt::Record<N> tmp;
        rt::Get(fileNo, record, tmp);
        r = tmp;
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

template <std::size_t N>
bool WriteAt(int fileNo, long record, const rt::Record<N>& r) {
    if (record < 1 || !rt::Files.IsOpen(fileNo)) return false;
    try {
        // Unlike ReadAt there is no test against the file length, so a record number past the end
        // is still passed on to Put.
        rt::Put(fileNo, record, r);
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

}  // namespace

bool ReadEditorRecord(int fileNo, long record, model::VerticalRebarRecord& r) { return ReadAt(fileNo, record, r); }
bool ReadEditorRecord(int fileNo, long record, model::VerticalMemberRecord& r) { return ReadAt(fileNo, record, r); }
bool ReadEditorRecord(int fileNo, long record, model::PmxRecord& r) { return ReadAt(fileNo, record, r); }
bool ReadEditorRecord(int fileNo, long record, model::BeamRecord& r) { return ReadAt(fileNo, record, r); }
bool WriteEditorRecord(int fileNo, long record, const model::VerticalRebarRecord& r) { return WriteAt(fileNo, record, r); }
bool WriteEditorRecord(int fileNo, long record, const model::PmxRecord& r) { return WriteAt(fileNo, record, r); }

long EditorRecordCount(int fileNo, int recordLength) {
    if (!rt::Files.IsOpen(fileNo) || recordLength <= 0) return 0;
    // Integer division counts whole records only: 1000 bytes at a length of 300 give 3.
    return static_cast<long>(rt::Files.LOF(fileNo) / recordLength);
}

void ClearTextStrip(gui::Picture& p, double x1, double y1, double x2, double y2) {
    // The fill colour is sampled just outside the upper left corner, so that point has to show
    // plain background, not text or a frame.
    const gui::Color c = p.Point(x1 - 1, y1 - 1);
    p.Line(x1, y1, x2, y2, c, gui::BoxMode::Filled);
}

void DrawEditorHeaderBand(gui::Picture& form, int screenWidth) {
    const gui::Color dark = gui::QBColor(1);
    // Draws the band's lower border as one unbroken line: left part, curve, right part. The
    // control points lie level with the ends, so the curve meets both straight parts without a
    // kink; halfway, at t = 0.5, it passes (750, 232.5).
    const auto edge = [&](gui::Color c) {
        // Cubic Bezier (700, 255) (750, 255) (750, 210) (800, 210).
        double px = 700, py = 255;
        for (int i = 1; i <= 32; ++i) {
            const double t = i / 32.0, u = 1 - t;
            const double x = u * u * u * 700 + 3 * u * u * t * 750 + 3 * u * t * t * 750 + t * t * t * 800;
            const double y = u * u * u * 255 + 3 * u * u * t * 255 + 3 * u * t * t * 210 + t * t * t * 210;
            form.Line(px, py, x, y, c);
            px = x, py = y;
        }
        form.Line(0, 255, 700, 255, c);
        form.Line(800, 210, screenWidth, 210, c);
    };
    // The border comes first in the fill colour because the flood fill stops at that colour; a gap
    // would let it run into the rest of the form. The lighter edge is drawn last, over the
    // finished fill.
    edge(dark);
    form.SetFillStyle(0);
    form.SetFillColor(dark);
    form.FloodFill(0, 0, dark);
    form.SetFillStyle(1);
    edge(gui::RGB(0, 0, 215));
}

void RefreshMemberChecks() { RefreshMemberChecks(ColumnEditor.CurrentMemberNumber); }

void RefreshMemberChecks(std::int32_t column) {
    if (DesignSettings.GroundAccelerationCoefficient == 0) return;
    if (!model::Model.ColumnTable.InRange(column)) return;
    const model::ColumnEntry& entry = model::Model.ColumnTable[column];
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    const std::int32_t n = entry.Number - divisor * (entry.Number / divisor);
    model::VerticalMemberRecord member;
    const bool memberRead = ReadEditorRecord(model::ColumnFileNo, column, member);
    // An unreadable member record counts as no wall, so the column check is used at high ductility
    // and no shear check at ductility 0.
    const bool wall = memberRead && member.Get(model::VerticalMemberRecord::WallDirection) != 0;
    model::VerticalRebarRecord& rebar = model::WorkBuffers.Rebar[0];
    const float ductility = model::Model.HighDuctility;
    if (ductility == 1.0f) {
        if (MemberChecks.JointCheckOption > 0) {
            std::int32_t r = -1;
            JointShearCheck(column, r);
            // Read after the joint check, so that anything it stored in this record is kept when
            // the flags are written back.
            if (ReadEditorRecord(model::VerticalRebarFileNo, column, rebar)) {
                // A member with a panel link has its joint result overridden to 0, which leaves
                // the bit cleared.
                if (memberRead && member.Get(model::VerticalMemberRecord::PanelLink) > 0) r = 0;
                // The bit is cleared before it may be set, so an earlier failure does not linger;
                // only a result of 1 sets it, and the starting value of -1 does not. The other
                // flag bits stay.
                auto flags = static_cast<std::int16_t>(rebar.Get(model::VerticalRebarRecord::CheckFlags) & ~JointResultBit);
                if (r == 1) flags = static_cast<std::int16_t>(flags | JointResultBit);
                rebar.Set(model::VerticalRebarRecord::CheckFlags, flags);
                WriteEditorRecord(model::VerticalRebarFileNo, column, rebar);
            }
        }
        if (DesignSettings.ShearCheckOption > 0) {
            if (wall) WallShearCheck(column, n, 0); else ColumnShearCheck(column, 0);
        }
    } else if (ductility == 0.0f) {
        if (DesignSettings.ShearCheckOption > 0 && wall) WallShearCheck(column, n, 0);
    }
    // The column table's copy of the flags word, which colours the 3D solid,
    // from the column's own record as the checks left it (the work buffer
    // holds another member's record when the joint check did not run).
    model::VerticalRebarRecord stored;
    if (column <= 15001 && ReadEditorRecord(model::VerticalRebarFileNo, column, stored)) {
        model::ColumnDerived& d = model::PreparedMembers.Columns[column];
        const std::int16_t flag = stored.Get(model::VerticalRebarRecord::CheckFlags);
        const bool changed = d.RebarFlagCopy != flag;
        d.RebarFlagCopy = flag;
        // Any nonzero flags word marks the solid, not just the joint bit. An unchanged word skips
        // the rebuild and the redraw.
        if (changed) RefreshColumnSolid(column, flag != 0);
    }
}

void RefreshColumnSolid(std::int32_t column, bool marked) {
    // Only a 3D view that is shown and holds the column's solid.
    if (View3D.View3DOpened == 0 || !View3D.Visible || Scene.Lists.empty()) return;
    const std::int32_t plain = model::Model.ColumnCount;
    const bool polygon = column > plain;
    // Polygon columns are numbered after the plain ones: with a ColumnCount of 40, column 43 is
    // polygon column 3. An id below 1 means there is no list to rebuild.
    std::int32_t list = polygon ? KeptListId(MemberListIds.PolygonColumn, column - plain)
                                : KeptListId(MemberListIds.Column, column);
    if (list < 1) return;
    // The view's context is selected before the list is built, so the list goes into the 3D view.
    // The mark is set after the rebuild and before the redraw request.
    SelectView3DContext();
    if (polygon) BuildPolygonColumnList(list, column - plain);
    else BuildColumnList(list, column);
    ListAt(list).Insufficient = marked;
    RequestView3DRedraw();
}

}  // namespace virmon
