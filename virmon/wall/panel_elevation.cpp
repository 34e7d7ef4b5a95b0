/*
 * Draws the elevation of one wall panel on result picture 0 and, when there is room and it is not
 * a redraw, opens the side window, a reinforcement detail and, for some steel classes, the rebar
 * editor. The geometry comes from several shared places: the panel's wall record must already be
 * in work buffer Vertical[0], and PanelDesignSheet must already hold the axis, centre and clear
 * lengths. Elevation runs first and leaves its left edge in PanelElevation, which SideViews then
 * uses to size the lower picture. What was drawn is noted in the same state.
 */
#include "virmon/wall/panel_elevation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/beam/panel_list.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/wall/panel_design_sheet.h"
#include "virmon/wall/panel_reinforcement_drawing.h"

namespace virmon {

PanelElevationState PanelElevation;

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// A number as the platform turns it into text (a single as a single),
// without its leading blank.
template <class T>
std::string Plain(T v) {
    return rt::LTrim(rt::Str(v));
}

// The record is blanked before the checks, so a row below 1 or a closed file hands back a blank
// record, not the caller's old data. Callers here ignore the result and rely on that.
template <std::size_t N>
bool ReadRecord(int file, long long n, rt::Record<N>& r) {
    r = rt::Record<N>{};
    if (n < 1 || !rt::Files.IsOpen(file)) return false;
    try {
        rt::Get(file, n, r);
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

std::string ColumnLabel(std::int32_t column) {
    const auto& t = model::Model.ColumnTable;
    // A column index outside the table yields the letter alone.
    return common::ElementLetter("S") + (t.InRange(column) ? Plain(t[column].Number) : std::string());
}

// Enters cell `i` of the sheet's cell table for the panel of wall record
// `wallNo` and draws it with its text; returns that panel's beam index.
std::int32_t NeighbourCell(int i, std::int32_t wallNo, double xm, double top, std::string_view caption) {
    VM other;
    ReadRecord(model::PanelFileNo, wallNo, other);
    // Slot 1 takes the neighbour so that slot 0 keeps the drawn panel's own record. With two
    // neighbours, the one below is left in it.
    model::WorkBuffers.Vertical[1] = other;
    const std::int32_t beam = other.Get(VM::PanelLink);
    SheetMouseState& m = SheetMouse;
    m.SheetAreaCount = i;
    // One table holds three blocks of 11: the beam index at i, left and top at 11 + i, right and
    // bottom at 22 + i. Cell 2 thus uses X[2], X[13] and X[24]; an index of 11 or more would run
    // into the next block.
    m.SheetAreasX[i] = beam;
    m.SheetAreasX[11 + i] = xm - 50;
    m.SheetAreasX[22 + i] = xm + 50;
    m.SheetAreasY[11 + i] = top;
    m.SheetAreasY[22 + i] = top + 15;
    // The frame call gets only the cell number, so the bounds have to be entered first.
    DrawCellFrame3D(i);
    const auto& beams = model::Model.BeamTable;
    const std::string number = beams.InRange(beam) && beam >= 1 ? Plain(beams[beam].Number) : std::string();
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(1));
    DrawSmallText(std::string(caption) + number, xm - 45, top + 10, 1);
    return beam;
}

// Steps 1 to 10: the elevation on result picture 0.
void Elevation(std::int32_t panel, const BR& beam, const VM& wall) {
    PanelElevationState& st = PanelElevation;
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (!p) return;
    const model::BeamEntry& e = model::Model.BeamTable[panel];
    const double W = MainState.ScreenWidthPx, H = MainState.ScreenHeightPx;
    const double x0 = W - 370;
    const float outerI = beam.Get(BR::StartSupportOuter), innerI = beam.Get(BR::StartSupportInner);
    const float innerJ = beam.Get(BR::EndSupportInner), outerJ = beam.Get(BR::EndSupportOuter);
    const double L = PanelDesignSheet.AxisLength;
    // The axis length always spans 220 pixels: 5.5 m gives 40 pixels per metre. A length of zero
    // gives scale 0 instead of a division by zero.
    const double s = L > 0 ? 220 / L : 0;
    // Depth is in cm and spans 135 of the body's 140 pixels: 270 cm gives 50 pixels per metre, and
    // an opening of full depth ends 5 pixels below the top edge.
    const double v = e.Depth != 0 ? 135 / (e.Depth / 100.0) : 0;
    st.X0 = x0;

    // 1. The wall body.
    const double bx1 = x0 + 31 + innerI * s, bx2 = x0 + 29 + (L - innerJ) * s;
    p->Line(bx1, 500, bx2, 640, gui::QBColor(7), gui::BoxMode::Filled);
    p->Line(bx1, 500, bx2, 640, gui::QBColor(8), gui::BoxMode::Box);
    p->Line(bx1, 500, bx2, 500, gui::QBColor(15));
    p->Line(bx1, 640, bx2, 640, gui::QBColor(15));

    // 2. The openings of this panel.
    const auto& openings = model::Model.OpeningTable;
    for (std::int32_t k = 1; k <= openings.UBound(); ++k) {
        const model::OpeningEntry& o = openings[k];
        // The first row with V1 at 0 ends the list, so rows in use must stand without gaps.
        if (o.V1 == 0) break;
        if (o.V2 != 2 || o.V1 != panel) continue;
        // Values in cm become metres, then pixels from the start axis at x0 + 30; heights are
        // subtracted because y grows downwards. At 40 pixels per metre, V3 = 100 and V4 = 90 give
        // x0 + 70 to x0 + 106.
        const double x = o.V3 / 100.0 * s + x0 + 30, y = 640 - o.V5 / 100.0 * v;
        const double x2 = x + o.V4 / 100.0 * s, y2 = y - o.V6 / 100.0 * v;
        p->Line(x, y, x2, y2, gui::Color(0xFFD2C2), gui::BoxMode::Filled);
        p->Line(x, y, x2, y2, gui::Color(0x707070), gui::BoxMode::Box);
        ++st.Openings;
    }

    // 3-5. End columns and the length.
    const std::int32_t startColumn = beam.Get(BR::StartColumn), endColumn = beam.Get(BR::EndColumn);
    const gui::Color columnColour = gui::Color(1335290);
    // The outer part is cut off at x0, leaving it 30 pixels at most. At 40 pixels per metre an
    // outer 1.0 m would need 40, so it is drawn short while its dimension still prints the true
    // value.
    const double iLeft = std::max(x0 + 30 - outerI * s, x0), iRight = x0 + 30 + innerI * s;
    p->Line(iLeft, 500, iRight, 640, startColumn >= 1 ? columnColour : gui::QBColor(8), gui::BoxMode::Filled);
    if (startColumn >= 1) {
        DrawSmallText(ColumnLabel(startColumn), x0 - 10, 540, 15);
        // The column below end I, when the wall record names one.
        if (const std::int32_t below = wall.Get(VM::PanelLowerColumnA); below >= 1)
            DrawSmallText(ColumnLabel(below), x0 - 10, 600, 15);
    }
    DrawHorizontalDimension(Plain(outerI), iLeft, 675, x0 + 30 - iLeft);
    DrawHorizontalDimension(Plain(innerI), x0 + 30, 675, innerI * s);
    DrawHorizontalDimension("L=" + common::FormatNum(L, "###.00"), x0 + 30, 685, L * s);
    // End J has its axis at x0 + 250, so the limit of x0 + 300 leaves 50 pixels for the outer
    // part.
    const double jLeft = (L - innerJ) * s + x0 + 30, jRight = std::min((outerJ + L) * s + x0 + 30, x0 + 300);
    p->Line(jLeft, 500, jRight, 640, endColumn >= 1 ? columnColour : gui::QBColor(8), gui::BoxMode::Filled);
    if (endColumn >= 1) {
        DrawSmallText(ColumnLabel(endColumn), x0 + 270, 540, 15);
        if (const std::int32_t below = wall.Get(VM::PanelLowerColumnB); below >= 1)
            DrawSmallText(ColumnLabel(below), x0 + 270, 600, 15);
    }
    DrawHorizontalDimension(Plain(innerJ), jLeft, 675, L * s + x0 + 30 - jLeft);
    DrawHorizontalDimension(Plain(outerJ), L * s + x0 + 30, 675, jRight - (L * s + x0 + 30));

    // 6. Column axes.
    const double xI = (iLeft + iRight) / 2, xJ = (jLeft + jRight) / 2;
    st.StartAxisX = xI, st.EndAxisX = xJ;
    p->SetDrawStyle(gui::vbDashDot);
    p->Line(xI, 480, xI, 660, gui::QBColor(14));
    p->Line(xJ, 480, xJ, 660, gui::QBColor(14));
    // The draw style stays with the picture, so later lines would come out dash-dotted without
    // this.
    p->SetDrawStyle(gui::vbSolid);
    for (const double x : {xI, xJ})
        for (const double y : {500.0, 640.0}) p->Circle(x, y, 2, gui::QBColor(15));

    // 7. End forces.
    const double xL = innerI * s + x0 + 35, xR = (L - innerJ) * s + x0 + 25;
    DrawArrowWithText("", xL, 600, xL, 550, 1);
    DrawSmallText(LangText("Tsol", "Tlft"), xL, 545, 1);
    DrawMomentArrow("", xL - 30, 575, 4, 1, 1, 40);
    DrawSmallText(LangText("Msol", "Mlft"), xL + 20, 575, 1);
    DrawArrowWithText("", xR, 550, xR, 600, 1);
    DrawSmallText(LangText("Tsag", "Trgt"), xR - 20, 545, 1);
    DrawMomentArrow("", xR + 30, 575, 4, 1, 1, 40);
    DrawSmallText(LangText("Msag", "Mrgt"), xR - 40, 575, 1);

    // 8. Joint numbers (the wall record's first two fields are the bottom
    // joints of end I and end J) and the axis dimension.
    DrawSmallText(rt::Str(beam.Get(BR::StartNode)), xI + 2, 495, 15);
    DrawSmallText(rt::Str(wall.Get(VM::TopJoint)), xI + 2, 650, 15);
    DrawSmallText(rt::Str(beam.Get(BR::EndNode)), xJ + 2, 495, 15);
    DrawSmallText(rt::Str(wall.Get(VM::BottomJoint)), xJ + 2, 650, 15);
    DrawHorizontalDimension(common::FormatNum(PanelDesignSheet.CentreLength, "###0.00"), xI, 663, xJ - xI);

    // 9. Mid-length forces.
    const double xm = L * s / 2 + x0 + 30;
    // The letter completes the labels below: a LineAxis of 2000 gives Ty, Muy and May, while 2001
    // gives Tx, Mux and Max.
    const std::string d = e.LineAxis < 2001 ? "y" : "x";
    DrawArrowWithText("", xm, 520, xm, 550, 1);
    DrawSmallText("Nz", xm + 5, 535, 1);
    DrawArrowWithText("", xm + 20, 505, xm - 20, 505, 1);
    DrawSmallText("T" + d, xm - 30, 510, 1);
    DrawMomentArrow("", xm, 475, 3, 1, 1, 40);
    DrawSmallText("Mu" + d, xm + 23, 515, 1);
    DrawArrowWithText("", xm - 20, 635, xm + 20, 635, 1);
    DrawSmallText("T" + d, xm + 25, 635, 1);
    DrawMomentArrow("", xm, 665, 1, 1, 1, 40);
    DrawSmallText("Ma" + d, xm - 35, 625, 1);
    p->Circle(xm, 500, 2, gui::QBColor(12));
    p->Circle(xm, 640, 2, gui::QBColor(12));
    DrawSmallText(rt::Str(wall.Get(VM::MiddleJointTop)), xm + 2, 495, 15);
    DrawSmallText(rt::Str(wall.Get(VM::MiddleJointBottom)), xm + 2, 650, 15);

    // 10. The cells of the panels above and below.
    SheetMouseState& m = SheetMouse;
    // Cleared even when no neighbour follows, so cells of an earlier drawing do not stay in the
    // table.
    m.SheetAreaCount = 0;
    m.HoveredArea = 0;
    int cells = 0;
    if (const std::int32_t above = wall.Get(VM::MemberAbove); above >= 1)
        st.AbovePanel = NeighbourCell(++cells, above, xm, H >= 800 ? 465 : 445, LangText("Ust Panel:  P", "Up   Panel:  P"));
    // Cells are numbered in drawing order, so a lone lower panel gets cell 1. On screens under 800
    // pixels high its cell moves above the wall, at 465, just beneath the upper one, which then
    // spans 445 to 460.
    if (const std::int32_t below = wall.Get(VM::MemberBelow); below >= 1)
        st.BelowPanel = NeighbourCell(++cells, below, xm, H >= 800 ? 700 : 465, LangText("Alt Panel:  P", "Down Panel:  P"));
    st.Drawn = true;
}

// Steps 11 to 15: the side window, the reinforcement detail and the editor.
void SideViews(std::int32_t panel) {
    PanelElevationState& st = PanelElevation;
    ZovMain* w = MainWindow();
    const double S = MainState.ScreenWidthPx;
    double leftLimit = 1024;
    if (model::ResultFiles.FeaResultsFlag == 1.0f && w)
        leftLimit = std::nearbyint(w->ResPrn1.Width() + w->ResPrn1.Left() + w->EKR[0].Left() + 10);
    // The window fills what lies right of the limit, but is never narrower than 450. With the
    // limit at 1024, a 1920 screen gives 896; a 1366 screen would leave 342 and gets 450,
    // overlapping the limit.
    const double width = std::max(S - leftLimit, 450.0);
    st.SideWidth = width;
    MemberTool.FeaComponent = 5;
    FeaViewCalls.Component = 5;
    BeamSheet.SheetToolWindowFlag = 1;
    tool1& t = MemberToolWindow();
    MemberTool.SelectedKind = 2;
    MemberTool.SelectedRow = panel;
    const double tw = gui::TwipsPerPixelX(), th = gui::TwipsPerPixelY();
    // Pixel sizes are turned into twips here; the main window's Left is added unconverted, as it
    // is already in twips.
    t.Move((S - width) * tw + (w ? w->Left() : 0), MemberTool.ToolWindowTop, width * tw, 440 * th);
    ShowToolWindow(ToolWindowId::Tool1);
    t.Show(gui::vbModeless, w);
    // Only bit 4 of the setting counts; the other bits are ignored.
    if ((model::Settings.LftFrmLock & 4) != 0) t.LeftForm1.SetMoveLockOps(true);
    BeamAnalysisResults(panel);
    BeamSheet.AnalysisWindowFlag = 1;

    // 13. Result picture 1 under the sheet.
    if (w) {
        gui::PictureBox& upper = w->EKR[0];
        gui::PictureBox& lower = w->EKR[1];
        // The lower picture starts 470 below the top of the upper one and loses the strip from X0
        // to the screen's right edge, 370 pixels, so it stays clear of the elevation. The limits
        // at 0 prevent negative sizes.
        lower.Move(upper.Left(), upper.Top() + 470, std::max(upper.Width() - (S - st.X0), 0.0),
                   std::max(upper.Height() - 470, 0.0));
        lower.SetVisible(true);
        lower.SetAutoRedraw(true);
    }
    // The index is shared, so it must go back to 0 after the detail; leaving in between would keep
    // picture 1 selected for later drawing.
    SheetHost.ResultPictureIndex = 1;
    // 14. The bars of the detail: a mesh web counted over the clear length.
    BR beam;
    ReadRecord(model::BeamFileNo, panel, beam);
    VR rec;
    // If the beam record could not be read, its link is 0, this read is refused as well, and the
    // bar counts come out as 0.
    ReadRecord(model::PanelRebarFileNo, beam.Get(BR::PanelRecord), rec);
    model::WorkBuffers.Rebar[0] = rec;
    double edgeCount = rec.Get(VR::MainBarCount), edgeDiameter = rec.Get(VR::MainBarDiameter);
    double webCount = rec.Get(VR::WebBarCount), webDiameter = rec.Get(VR::WebBarCode);
    // Codes from 10001 to 11000 mean a mesh, the excess over 10000 being its library row: 10012 is
    // row 12. Other values are used directly as a bar diameter.
    if (webDiameter > 10000 && webDiameter - 10000 <= 1000 &&
        model::BarLibraries.MeshLibrary.InRange(static_cast<std::int32_t>(webDiameter) - 10000)) {
        const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[static_cast<std::int32_t>(webDiameter) - 10000];
        webDiameter = rt::RoundEven(mesh.MeshDiameter1);
        // The spacing is divided by 10 to match the clear length in cm, and whole spaces are
        // counted before multiplying. For 325 cm, spacing 150 and 2 bars per place: 325 / 15 is
        // cut to 21, giving 42 bars. A spacing of 0 gives no bars.
        webCount = mesh.MeshSpacing1 > 0
                       ? rt::Int(PanelDesignSheet.ClearLength / (mesh.MeshSpacing1 / 10)) * mesh.BarsPerPlace1
                       : 0;
    }
    st.DetailWebCount = webCount, st.DetailWebDiameter = webDiameter;
    DrawPanelReinforcement(panel, 0, webCount, webDiameter, edgeCount, edgeDiameter);
    // 15. Back on the sheet, and the rebar editor of a concrete panel.
    SheetHost.ResultPictureIndex = 0;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    // Steel classes 6 to 8 and those above 9 get the detail without the editor.
    if (steel < 6 || steel == 9) ShowPanelRebarEditor(panel);
    st.SideViews = true;
}

}  // namespace

void DrawPanelElevation(std::int32_t panel, std::int16_t redraw) {
    // Reset before any check, so after an early return the state reads as nothing drawn instead of
    // showing the previous panel.
    PanelElevation = PanelElevationState{};
    if (!model::Model.BeamTable.InRange(panel)) return;
    if (MainState.ScreenHeightPx < 730) return;
    BR beam;
    ReadRecord(model::BeamFileNo, panel, beam);
    const VM wall = model::WorkBuffers.Vertical[0];
    Elevation(panel, beam, wall);
    // Any non-zero redraw repeats the elevation alone and leaves the side window and editor
    // untouched. A width of exactly 980 also gives only the elevation.
    if (redraw == 0 && MainState.ScreenWidthPx > 980 && MainState.ScreenHeightPx > 720) SideViews(panel);
}

}  // namespace virmon
