#include "virmon/column_results/column_sheet.h"

#include "virmon/punching/column_fields.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "engineering/design/end_section_area.h"
#include "model/project/project_flags.h"
#include "model/settings/named_settings.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/design/storey_forces_services.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/work_polygon.h"
#include "common/ui/result_surface.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/buckling_records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_existing_panel.h"
#include "virmon/column_results/column_fea_pane.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/column_results/column_sheet_lines.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/case_notes.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/load_case_adapter.h"
#include "virmon/startup/view_reset.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "platform/gui/application.h"

namespace virmon {

ColumnSheetState ColumnSheet;

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

std::int16_t& ColumnCheckStateOf(std::int32_t column) {
    std::vector<std::int16_t>& v = ColumnSheet.CheckState;
    if (v.size() <= static_cast<std::size_t>(column)) v.resize(static_cast<std::size_t>(std::max(column, 15000)) + 1, 0);
    return v[static_cast<std::size_t>(column)];
}

std::int32_t ColumnPositionOf(std::int32_t column) {
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    const std::int32_t number = model::Model.ColumnTable[column].Number;
    return number - divisor * (number / divisor);
}

std::int32_t ColumnShapeKindOf(std::int32_t column) {
    if (column > model::Model.ColumnCount) return 3;
    const std::int32_t position = ColumnPositionOf(column);
    return position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 0;
}

void ReadColumnRecords(std::int32_t column) {
    model::WorkBuffers.Vertical[0] = VM{};
    model::WorkBuffers.Rebar[0] = VR{};
    if (column < 1) return;
    if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
    if (rt::Files.IsOpen(model::VerticalRebarFileNo))
        rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
}

void LayOutColumnSheetCells() {
    SheetMouseState& s = SheetMouse;
    s.SheetAreaCount = 6;
    s.HoveredArea = 0;
    for (int i = 1; i <= 6; ++i) {
        const double shift = i > 4 ? 93 : 0;
        s.SheetAreasX[11 + i] = 125 + 91 * (i - 1) + shift;
        s.SheetAreasX[22 + i] = 185 + 91 * (i - 1) + shift;
        s.SheetAreasY[11 + i] = 330;
        s.SheetAreasY[22 + i] = 346;
    }
    s.SheetAreasX[11 + 6] -= 2;
    s.SheetAreasX[22 + 6] -= 4;
    for (int i = 1; i <= 6; ++i) DrawCellFrame3D(i);
}

void DrawCellFrame3D(std::int32_t i) {
    gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex];
    if (!p || i < 1 || i > 10) return;
    const SheetMouseState& s = SheetMouse;
    const double X1 = s.SheetAreasX[11 + i], X2 = s.SheetAreasX[22 + i];
    const double Y1 = s.SheetAreasY[11 + i], Y2 = s.SheetAreasY[22 + i];
    p->Line(X1, Y1, X2, Y2, gui::vbButtonFace, gui::BoxMode::Filled);
    p->Line(X1, Y1, X2, Y1, gui::vb3DHighlight);
    p->Line(X1, Y1, X1, Y2, gui::vb3DHighlight);
    p->Line(X1, Y2, X2, Y2, gui::vbButtonShadow);
    p->Line(X2, Y1, X2, Y2, gui::vbButtonShadow);
}

// The member tool window beside a large sheet: 384 x 440 pixels on a screen
// up to 1200 pixels wide, else as wide as half the screen less 200 (or what
// leaves 360 pixels of its height) and 1.15 times as high; in the bottom
// right corner of the screen.
ColumnToolWindowRect ColumnToolWindowPlace(double screenWidth, double screenHeight) {
    ColumnToolWindowRect r;
    if (screenWidth < 1201) {
        r.Width = 384;
        r.Height = 440;
        r.Left = screenWidth - 384;
        r.Top = screenHeight - 438;
        return r;
    }
    r.Width = std::round(std::min(0.5 * screenWidth - 200, (screenHeight - 360) / 1.15));
    r.Height = std::round(1.15 * r.Width);
    r.Left = screenWidth - r.Width;
    r.Top = screenHeight - r.Height;
    return r;
}

double ColumnHeightShown(const model::ColumnEntry& e) {
    const double hk = static_cast<double>(e.V22) - e.V23;
    return hk < 0.2 ? 1.0 : hk;
}

bool ColumnStaticAreaShown(std::int32_t shapeKind, std::int32_t option, double gravityOption, std::int32_t concreteClass) {
    return shapeKind <= 1 && (option == 1 || concreteClass * gravityOption > 5);
}

void MarkColumnInsufficient(std::int32_t column, bool failing) {
    if (View3D.InsufficientMode) RefreshColumnSolid(column, failing);
}

namespace {

bool ConcreteKind(std::int32_t steelClass) { return steelClass < 6 || steelClass == 9; }

// Colour n of the sheet's colour codes for the texts that follow.
void Colour(std::int32_t n) {
    if (gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex]) p->SetForeColor(common::ColorCode(n));
}


void PrepareColumnButtons(std::int32_t kind) {
    ZovMain* w = MainWindow();
    if (!w) return;
    w->Frame[6].SetLeft(w->Frame[0].Left());
    w->Frame[6].SetTop(w->Frame[0].Top());
    w->Frame[6].SetVisible(true);
    w->Frame[3].SetLeft(w->Frame[1].Left());
    w->Frame[3].SetTop(std::max(w->Frame[1].Top() + 90, w->Frame[6].Top() + w->Frame[6].Height() + 1));
    w->Frame[3].SetVisible(true);
    // The member tool window's E button belongs to an interaction diagram
    // that shows existing bars; a new sheet starts without it.
    MemberToolWindow().Command1.SetVisible(false);
    w->Command[34].SetEnabled(true);
    w->Command[37].SetEnabled(kind != 3);
    w->Command[31].SetEnabled(true);
}

// Which of the column commands apply to this column: the joint and strong
// column checks of a high-ductility design (not for a wall end zone; the
// joint check also for an assessed existing building), the isolator check,
// the plastic hinges of an existing building, the wall-slab transfer of a
// wall-like column, the jacket button with its linked column, none of the
// bar commands for a material without bars.
void ColumnCommandStates(std::int32_t column, const VM& col, std::int32_t steel) {
    ZovMain* w = MainWindow();
    if (!w) return;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const bool ductile = m.HighDuctility == 1.0f;
    w->Command[30].SetEnabled(ductile && MemberChecks.JointCheckOption > 0);
    w->Command[38].SetEnabled(ductile);
    // The punching check: for a column with wall-panel ends (not itself
    // wall-like) or standing in a slab without beams, unless the slab search
    // is switched off for it; with the beams' moments of ".BMC" a column with
    // panel ends keeps it while the search is on or the beams carry
    // flat-slab punching too (the check's own option).
    const std::int32_t panelEnds = punchingfields::PanelEndCount(column);
    const std::int32_t slabSearch = punchingfields::SlabSearchByte(column);
    const std::int32_t noSlabSearch = punchingfields::NoSlabSearchFlag(column);
    const std::int32_t flatSlab = model::NamedSettingWhole("PunchingFlatSlabFlag");  // as the check loads it
    bool punching = ((panelEnds > 0 && col.Get(VM::WallDirection) == 0) || slabSearch > 0) && noSlabSearch == 0;
    if (panelEnds > 0 && model::ResultFiles.BmcPresent == 1 && (flatSlab == 1 || noSlabSearch == 0)) punching = true;
    w->Command[39].SetEnabled(punching);
    if (col.Get(VM::PanelLink) > 0) {
        w->Command[30].SetEnabled(false);
        w->Command[38].SetEnabled(false);
    }
    w->Command[46].SetEnabled(e.V20 >= 1 && e.V21 >= 1);
    if (model::ExistingJointAssessment(m) == 1) w->Command[30].SetEnabled(true);
    if (model::ResultFiles.PlasticHingeCommands && model::RetrofitProject(m) == 1 && m.Nonlinear == 0) w->Command[74].SetEnabled(true);
    w->Command[87].SetEnabled(col.Get(VM::WallDirection) != 0);
    const std::int32_t link = col.Get(VM::LinkedMember);
    w->Command[29].SetVisible(link >= 1 && link <= 15000);
    if (link >= 1 && link <= 15000) {
        w->Command[29].SetTag(std::to_string(link));
        w->Command[29].SetToolTipText(common::ElementLetter("S") + common::StrDot(m.ColumnTable[link].Number));
    }
    if (steel >= 6)
        for (const int k : {30, 31, 34, 38}) w->Command[k].SetEnabled(false);
    if (steel == 7) w->Command[74].SetEnabled(false);
}

void PlaceColumnToolWindow(std::int32_t column) {
    const MainWindowState& ms = MainState;
    tool1& w = MemberToolWindow();
    // A window the tool state calls set aside does not stay in sight.
    if (ToolWindows.Tool1 == 1 && w.Loaded() && w.Visible()) w.Hide();
    ZovMain* main = MainWindow();
    if (!main) return;
    const ColumnToolWindowRect r = ColumnToolWindowPlace(ms.ScreenWidthPx, ms.ScreenHeightPx);
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    MemberTool.SelectedKind = 3;
    MemberTool.SelectedRow = column;
    MemberTool.ToolWindowState = 1;
    w.Move(main->Left() + r.Left * tx, main->Top() + r.Top * ty, r.Width * tx, r.Height * ty);
    gui::DoEvents();
}

// The end zone of a masonry wall panel is a masonry-wall tie.
bool MasonryWallTie(const VM& col) {
    const std::int32_t record = col.Get(VM::PanelLink);
    if (record < 1 || !rt::Files.IsOpen(model::PanelFileNo)) return false;
    VM panel;
    rt::Get(model::PanelFileNo, record, panel);
    const std::int32_t beam = panel.Get(VM::PanelLink);
    if (!model::Model.BeamTable.InRange(beam)) return false;
    const std::int32_t set = model::Model.BeamTable[beam].MaterialNumber;
    return set >= 1 && set <= 10 && model::Model.MaterialTable[set].V5 == 1;
}

// The decimal text of a number, a blank before a value not below 0.
std::string Signed(std::int32_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// Identification line, labels and the design table (rows 21 to 28).
void DrawDesignTable(std::int32_t column, VM& col, VR& bars, bool masonryTie) {
    ColumnSheetState& s = ColumnSheet;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const common::MaterialState& mat = common::Materials;
    const std::int32_t steel = mat.CurrentSteelClass;
    const model::OptionsState& o = model::Options;
    gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex];

    // 1-4. Heading, cells, column headings and row labels.
    Colour(12);
    std::string heading = LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :");
    if (model::RetrofitProject(m) == 1 && e.MaterialNumber > 0) heading += LangText("YENIDEN TASARIM DURUMU ", "REDESIGN CASE");
    TextOutFont(heading, 3, 21, 5);
    if (ConcreteKind(steel)) {
        LayOutColumnSheetCells();
        Colour(4);
    } else {
        for (int i = 1; i <= 6; ++i) SheetMouse.SheetAreasX[22 + i] = 185 + 91 * (i - 1) + (i > 4 ? 93 : 0);
        if (steel == 10) Colour(11);
    }
    TextOutFont("   (G+Q) x              (G+Q+E) x                   (G+Q) y              (G+Q+E) y", 18, 22, 0);
    TextOutFont(" (G-E) x                   (G-E) y", 76, 22, 0);
    Colour(10);
    TextOutFont("max. N      " + o.ForceUnitText + " :", 3, 23, 0);
    TextOutFont("minor M  " + o.MomentUnitText + ":", 3, 24, 0);
    TextOutFont("major M  " + o.MomentUnitText + ":", 3, 25, 0);
    if (ConcreteKind(steel)) {
        TextOutFont(m.ConcreteStressLabel + "   " + o.StressUnitText + ":", 3, 26, 0);
        TextOutFont("As/Ac               :", 3, 27, 0);
        TextOutFont(m.TensionSteelLabel + "         (cm²):", 3, 28, 0);
        TextOutFont(LangText("DONATI :", "REBAR  :"), 3, 29, 0);
    } else if (steel == 6) {
        TextOutFont("Gb    " + o.StressUnitText + ":", 3, 26, 0);
        TextOutFont("Ô " + o.StressUnitText + ":", 3, 27, 3);
    } else if (steel == 7) {
        TextOutFont("Ge    " + o.StressUnitText + ":", 3, 26, 0);
    }
    // 5. The statically required area's heading.
    const bool staticArea = ColumnStaticAreaShown(s.ShapeKind, model::NamedSettingWhole("RequiredAreaOption"),
                                                  model::NamedSettingValue("ExistingGravityOption"), mat.CurrentConcreteClass);
    s.NextFreeRow = 22;
    if (staticArea) {
        TextOutFont(LangText("Statikce gerekli", "crsectional area"), 60, 22, 0);
        TextOutFont(LangText("kesit (cm²)", "area  (cm²)"), 62, 23, 0);
        s.NextFreeRow = 25;
    }

    // 6. A wall panel's end zone.
    Colour(11);
    if (col.Get(VM::PanelLink) > 0)
        TextOutFont(masonryTie ? LangText("(YIGMA DUVAR DUSEY HATIL)", "(MASONARY WALL VERTICAL TIE)")
                               : LangText("(PANEL PERDE BASLIK BOLGESI)", "(PANEL END ZONE)"),
                    50, 1.5, 0);

    // 7. Identification line.
    TextOutFont("I/J :" + Signed(col.Get(VM::TopJoint)) + "/" + Signed(col.Get(VM::BottomJoint)), 2, 2.6, 0);
    if (s.ShapeKind == 1 || s.ShapeKind == 0)
        TextOutFont("BX/BY :" + std::to_string(e.SizeX) + "/" + std::to_string(e.SizeY), 15, 2.6, 0);
    else if (s.ShapeKind == 2)
        TextOutFont("D/d :" + std::to_string(e.SizeX) + "/" + std::to_string(e.SizeY), 15, 2.6, 0);
    TextOutFont("Hk:" + common::FormatNum(ColumnHeightShown(e), "##0.00#") + " m", 31, 2.6, 0);
    const float betaX = bars.Get(VR::BetaX), betaY = bars.Get(VR::BetaY);
    if (m.AnalysisVariant == 1) {
        TextOutFont(LangText("P-Delta Analiz", "P-Delta Analysis"), 41, 2.6, 0);
    } else {
        if (p) p->SetForeColor(betaX > 5 ? gui::RGB(238, 102, 102) : gui::QBColor(11));
        TextOutFont("ßx:" + common::FormatNum(betaX, "###.000"), 41, 2.6, 0);
        if (p) p->SetForeColor(betaY > 5 ? gui::RGB(221, 102, 102) : gui::QBColor(11));
        TextOutFont("ßy:" + common::FormatNum(betaY, "###.000"), 52, 2.6, 0);
    }
    Colour(11);
    TextOutFont("MATERIAL=E" + std::to_string(e.MaterialNumber + 1) + "-  C" +
                    common::FormatNum(common::Materials.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)] / 10, "##0") +
                    "/" + common::SteelClassName(mat.CurrentSteelClass),
                83, 2.6, 0);
    double betaXc = betaX, betaYc = betaY;
    if (ColumnFactors.ColumnFactorsPresent == 1) {
        betaXc = betaX * col.Get(VM::StrongColumnCheck1);
        betaYc = betaY * col.Get(VM::StrongColumnCheck2);
    } else {
        col.Set(VM::StrongColumnCheck1, 1.0f);
        col.Set(VM::StrongColumnCheck2, 1.0f);
    }
    s.BetaX = betaXc;
    s.BetaY = betaYc;
    if (ColumnFactors.ColumnFactorsPresent > 0) {
        const float cx = col.Get(VM::StrongColumnCheck1), cy = col.Get(VM::StrongColumnCheck2);
        if (cx > 0) TextOutFont("Cx=" + common::FormatNum(cx, "###.000"), 64, 2.6, 0);
        if (cy > 0) TextOutFont("Cy=" + common::FormatNum(cy, "###.000"), 75, 2.6, 0);
    }
    if (model::LiveLoadReductionOfVerticalMembers() && m.LiveLoadReduction > 0)
        TextOutFont("Cqa=" + common::FormatNum(LiveLoadReductionFactor(col, 2), "#0.000"), 105, 2.6, 0);
    if (e.OrthogonalFlag != 0) TextOutFont("Ba=Bax+0.3×Bay ò", 115, 2.6, 2);
    if (e.BehaviourFactor > 0 && mat.MemberBehaviourMode > 0)
        TextOutFont("Req=" + common::FormatNum(e.BehaviourFactor, "#0.0##"), 130, 2.6, 0);
    // 8. The statically required area.
    if (staticArea) {
        double area = 0;
        engineering::EndSectionValues(area, betaXc, betaYc, e.SizeX, e.SizeY, bars);
        DrawNumberText(area, 60, 24, 8, 0);
    }

    // The table: six combination columns, rows N, minor M, major M, stress, As.
    const double columns[6] = {16, 27, 39, 50, 73, 84};
    const int slot[6] = {1, 2, 1, 2, 3, 3};
    const bool xGroup[6] = {true, true, false, false, true, false};
    const double F = o.ForceUnitFactor, M = common::NumberText.MomentUnitFactor, S = o.StressUnitFactor;
    const bool timber = e.MaterialNumber >= 1 && e.MaterialNumber <= 10 && m.MaterialTable[e.MaterialNumber].V5 == 5;
    const float strength = common::ConcreteStrength(mat.CurrentConcreteClass);
    float fc = mat.DesignMethod == 1 ? strength - 0.1f : strength;
    // A jacket around a column of the project's materials in an existing building.
    const std::int32_t link = col.Get(VM::LinkedMember);
    if (link > 0 && link <= 15000 && m.ColumnTable[link].MaterialNumber == 0 && model::StrengtheningDesign(m) == 1) {
        const float jacket = 0.9f * m.MaterialTable[0].MaterialConcreteStrength;
        if (jacket > fc) fc = jacket - 0.1f;
    }
    s.ComparisonStrength = fc;
    const bool aci = mat.DesignCodeIndex == 3;
    for (int c = 0; c < 6; ++c) {
        const int k = slot[c];
        const bool x = xGroup[c];
        Colour(11);
        DrawNumberText(F * bars.Get(x ? VR::CaseAxialForceX(k) : VR::CaseAxialForceY(k)), columns[c], 23, 8, 3);
        DrawNumberText(M * bars.Get(x ? VR::CaseMinorMomentX(k) : VR::CaseMinorMomentY(k)), columns[c], 24, 8, 3);
        DrawNumberText(M * bars.Get(x ? VR::CaseMajorMomentX(k) : VR::CaseMajorMomentY(k)), columns[c], 25, 8, 3);
        if (!timber) {
            const float stress = bars.Get(x ? VR::CaseConcreteValueX(k) : VR::CaseConcreteValueY(k));
            Colour(fc >= stress ? 11 : 12);
            DrawNumberText(S * (aci ? strength : stress), columns[c], 26, 8, 3);
        }
        Colour(11);
        if (ConcreteKind(steel))
            DrawNumberText(bars.Get(x ? VR::CaseSteelAreaX(k) : VR::CaseSteelAreaY(k)), columns[c], 28, 8, 3);
    }
    // Masonry: the shear stresses and the allowable stresses.
    if (steel == 6) {
        const model::R32 shear[4] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1), VR::CaseSteelAreaY(2)};
        for (int c = 0; c < 4; ++c) DrawNumberText(S * bars.Get(shear[c]), columns[c], 27, 8, 3);
        TextOutFont("Gbem=" + common::FormatNum(0.5 * mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)], "###0.0#") +
                        "  " + o.StressUnitText,
                    60, 26, 0);
        TextOutFont("Ôem=Ôo+µ·å=" + common::FormatNum(bars.Get(VR::ShearAllowOrPunching), "###0.0#") + "  " + o.StressUnitText,
                    60, 27, 3);
    }

    // Bar ratio and section area.
    s.SteelRatio = 0.01;
    if (s.ShapeKind == 2) s.SectionArea = 3.14 * e.SizeX * e.SizeX / 4;
    else if (s.ShapeKind >= 3) s.SectionArea = ColumnBars.SectionArea;
    else s.SectionArea = static_cast<double>(e.SizeX) * e.SizeY;
    if (s.SectionArea > 0) {
        s.SteelRatio = s.ShapeKind == 1 || s.ShapeKind == 0
                           ? 2 * (bars.Get(VR::CaseSteelAreaX(1)) + bars.Get(VR::CaseSteelAreaY(1))) / s.SectionArea
                           : bars.Get(VR::CaseSteelAreaX(1)) / s.SectionArea;
    }
}

// The design moments of a shear-wall column at its top and bottom, from the
// wall's critical height, and the two notes: copied reinforcement and a
// stiffness reduction. The notes are left out when the wall moments step
// finds no heights or a top more than 0.1 m above Hw.
void DrawWallMomentsAndNotes(std::int32_t column, const VM& col, const VR& bars) {
    const ColumnSheetState& s = ColumnSheet;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    if (model::NamedSettingValue("WallDesignMoment") > 0 && model::ResultFiles.HcrPresent == 1 &&
        common::Materials.CurrentSteelClass < 6 && col.Get(VM::WallDirection) > 0 &&
        rt::Files.IsOpen(model::WallCriticalHeightFileNo)) {
        model::WallCriticalHeightRecord r;
        const std::int32_t position = s.Position;
        if (position >= 1 && position * 16LL <= rt::LOF(model::WallCriticalHeightFileNo))
            rt::Get(model::WallCriticalHeightFileNo, position, r);
        const double Hw = r.Get(model::WallCriticalHeightRecord::ZeroMomentHeight);
        const double Hcr = r.Get(model::WallCriticalHeightRecord::CriticalHeight);
        if (Hw == 0 || Hcr == 0) return;
        const double Mx = r.Get(model::WallCriticalHeightRecord::BaseMomentX);
        const double My = r.Get(model::WallCriticalHeightRecord::BaseMomentY);
        const double base = MemberDirectionFactor(column);
        const std::int32_t divisor = std::max(m.ColumnDivisor, 1);
        const std::int32_t storey = std::clamp(e.Number / divisor, 0, 99);
        const double top = m.StoreyTable[storey].Level - base;
        const std::int32_t below = col.Get(VM::BottomStorey);
        // A wall standing on no storey starts at the foot level of its position.
        const double foot = position >= 1 && position <= 10001 ? model::sheetfields::NodeBaseLevel(position) : 0.0;
        const double bottom = (below > 0 && below <= 99 ? m.StoreyTable[below].Level : foot) - base;
        const auto reduced = [&](double z, double& rx, double& ry) {
            double f = 0;
            if (z <= Hcr) f = 1;
            else if (Hw + 0.1 > z) f = Hw - z > 0 && Hw - Hcr > 0 ? (Hw - z) / (Hw - Hcr) : 0;
            rx = Mx * f;
            ry = My * f;
        };
        double Mxu = 0, Myu = 0, Mxa = 0, Mya = 0;
        reduced(top, Mxu, Myu);
        reduced(bottom, Mxa, Mya);
        if (Hw + 0.1 < top) return;
        const double MF = common::NumberText.MomentUnitFactor;
        double row = s.NextFreeRow + 1;
        bool any = false;
        Colour(11);
        if (Mx != 0) {
            TextOutFont("Mxu:" + common::FieldNum(MF * Mxu, 8, 2), 60, row++, 0);
            TextOutFont("Mxa:" + common::FieldNum(MF * Mxa, 8, 2), 60, row++, 0);
            any = true;
        }
        if (My != 0) {
            TextOutFont("Myu:" + common::FieldNum(MF * Myu, 8, 2), 60, row++, 0);
            TextOutFont("Mya:" + common::FieldNum(MF * Mya, 8, 2), 60, row++, 0);
            any = true;
        }
        Colour(14);
        if (any) TextOutFont(LangText("PERDE TAS. MOM.", "Swall design Mom."), 60, s.NextFreeRow, 0);
        if (Hcr - 0.01 > bottom) TextOutFont("Hkr=" + common::FormatNum(Hcr, "###0.0") + "ò", 100, 16, 2);
    }
    const std::int32_t source = bars.Get(VR::CopySource);
    if (source > 0 && source <= 15000 && bars.Get(VR::CopyMark) > 0) {
        const gui::Picture* p = SheetHost.ResultPictures[SheetHost.ResultPictureIndex];
        const double row = p ? std::floor(p->ScaleHeight() / 16) : 45;
        TextOutFont(LangText("Kolon donatı kopya no:", "Column rebar copy no: ") + common::ElementLetter("S") +
                        std::to_string(m.ColumnTable[source].Number),
                    80, row, 0);
    }
    if (ColumnStiffnessReduced(column)) {
        Colour(15);
        TextOutFont(LangText("RIJITLIK AZALTMASI YAPILMISTIR", "STIFFNESS REDUCTION HAS BEEN MADE"), 98, 28, 0);
    }
}

// Bar ratios row: the design areas over the section area (a section
// without area shows none).
void DrawRatioRow(const VR& bars) {
    const double area = ColumnSheet.SectionArea;
    if (!(area > 0)) return;
    const model::R32 fields[6] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1),
                                  VR::CaseSteelAreaY(2), VR::CaseSteelAreaX(3), VR::CaseSteelAreaY(3)};
    const double columns[6] = {17, 28, 40, 51, 74, 85};
    for (int c = 0; c < 6; ++c) DrawNumberText(bars.Get(fields[c]) / area, columns[c], 27, 7, 4);
}

ColumnLineInput LineInputOf(std::int32_t column, const VM& col, const VR& bars) {
    ColumnLineInput in;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    in.ShapeKind = ColumnSheet.ShapeKind == 0 ? 1 : ColumnSheet.ShapeKind;
    in.WallMark = col.Get(VM::WallDirection);
    in.WallRecordNo = col.Get(VM::PanelLink);
    in.SteelClass = common::Materials.CurrentSteelClass;
    in.MaterialType = e.MaterialNumber <= 10 ? model::Model.MaterialTable[e.MaterialNumber].V5 : 0;
    if (e.MaterialNumber == 0) in.MaterialType = 0;
    in.ConcreteStrength = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    in.ClassStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
    in.Dim1 = e.SizeX;
    in.Dim2 = e.SizeY;
    in.SteelRatio = ColumnSheet.SteelRatio;
    in.ModernSeismicCode = ColumnFactors.ModernSeismicCode == 1;
    // An existing-building project with the member capacities shown takes
    // the joint check from the column's brittle digit.
    in.ExistingBuilding = model::RetrofitProject(model::Model) == 1;
    in.PerformanceCode = static_cast<std::int32_t>(e.PerformanceCode);
    in.JointFromPerformance = ExistingSheetFlagsOfProject().CapacityFilesFlag == 1;
    in.Slender = model::ColumnTooSlender(column, bars);
    in.PolygonBarText = ColumnSheet.BarSummary;
    in.MasonryTie = MasonryWallTie(col);
    // The column's punching state is its count of wall-panel ends (the byte
    // the design run passes to the web design): a column at the ends of two
    // or more panels takes no punching check.
    in.PunchingState = model::PanelEndCountOf(column);
    // The column's drop panel: a head (kind 1 to 3) of some depth, whose
    // punching ties say the panel is too thin.
    in.DropPanelShort = punchingfields::HeadType(column) > 0 && punchingfields::HeadDepth(column) > 0;
    const std::int32_t web = bars.Get(VR::WebBarCode);
    if (web > 10000 && web - 10000 <= 1000) {
        const model::MeshEntry& m = model::BarLibraries.MeshLibrary[web - 10000];
        in.MeshName = m.MeshName;
        in.MeshWires1 = m.BarsPerPlace1;
        in.MeshDiameter1 = m.MeshDiameter1;
        in.MeshSpacing1 = m.MeshSpacing1;
        in.MeshDiameter2 = m.MeshDiameter2;
        in.MeshSpacing2 = m.MeshSpacing2;
    }
    return in;
}

}  // namespace

namespace column_results {

void ColumnResults(std::int32_t column, std::int32_t mode) {
    if (column < 1 || column > 15000) return;
    HideLoadCaseStrip();
    ColumnSheetState& s = ColumnSheet;
    s.Column = column;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = column;
    CloseToolViews(2);
    s.ToolWindowOpen = false;
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (p) p->Cls();

    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t number = e.Number;
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    if (p)
        PrintOnPicture(common::ElementLetter("S") + common::StrDot(number) +
                       LangText(" KOLON BETONARME SONUCLARI", " COLUMN DESIGN RESULTS") + "  ->  " +
                       common::ElementLetter("S") + common::ElementName(number, divisor));
    s.Position = ColumnPositionOf(column);
    s.ShapeKind = ColumnShapeKindOf(column);
    PrepareColumnButtons(s.ShapeKind);
    if (p) {
        p->Line(5, 315, 732, 475, gui::RGB(0, 27, 53), gui::BoxMode::Filled);
        p->Line(5, 315, 732, 475, gui::RGB(0, 75, 101), gui::BoxMode::Box);
    }
    ReadColumnRecords(column);
    VM col = model::WorkBuffers.Vertical[0];
    VR bars = model::WorkBuffers.Rebar[0];
    s.LinkedColumn = col.Get(VM::LinkedMember);
    s.SquareTieCode = (s.ShapeKind == 1 && e.SizeX == e.SizeY) ? bars.Get(VR::LayoutSide) : 0;
    common::SetElementMaterial(e.MaterialNumber);
    {
        const common::MaterialState& ms = common::Materials;
        const std::int32_t reference = MemberBars.Options.MeshSteelClass;
        const double fyr = reference >= 0 && reference <= 10 ? ms.SteelClassStrength[reference] : 0;
        s.SteelStrengthRatio = fyr > 0 ? ms.SteelClassStrength[ms.CurrentSteelClass] / fyr : 1;
    }
    ColumnCommandStates(column, col, common::Materials.CurrentSteelClass);
    if (s.ShapeKind >= 3 && s.LinkedColumn >= 1) {
        // A jacket: whether it shares the vertical load of the column it surrounds.
        Colour(11);
        TextOutFont(LangText("MANTO DUSEY YUK OPSIYONU : ", "JACKED COLUMN LOAD OPTION : ") +
                        (ColumnRun.ColumnPairOptions != 0 ? LangText("AKTIF", "ACTIVE") : LangText("AKTIF DEGIL", "PASSIVE")),
                    80, 1.5, 0);
    }
    s.BarSummary.clear();
    if (s.ShapeKind >= 3) {
        const std::int32_t k = column - model::Model.ColumnCount;
        if (k >= 1 && k <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
        LoadColumnBars(column, s.BarSummary);
    }

    // The member's load-case table (and its strip over the sheet).
    common::LoadCaseNames();
    DrawDesignTable(column, col, bars, MasonryWallTie(col));
    if (ConcreteKind(common::Materials.CurrentSteelClass)) MinEccentricityText();

    // Reinforcement lines and the check state.
    const ColumnLineInput in = LineInputOf(column, col, bars);
    ColumnChecks checks = ColumnChecksOf(bars, in);
    s.TieLine = ColumnTieLine(bars, in, checks);
    s.BarLine = ColumnBarLine(bars, in);
    Colour(14);
    TextOutFont(s.TieLine, 12, 29, 0);
    // A column standing on a beam: its moments' magnifier.
    if (col.Get(VM::OverBeamSupport) > 0) {
        s.OverBeamMagnifier = ColumnOverBeamMagnifier(col.Get(VM::OverBeamSupport), ColumnFactors.OverBeamFactor,
                                                      ColumnFactors.ModernSeismicCode == 1);
        if (s.OverBeamMagnifier > 1) {
            const bool jacket = s.ShapeKind >= 3 && s.LinkedColumn >= 1;
            TextOutFont(LangText("KIRIS USTU KOLON, TESIR CARPANI=", "COLUMN OVER BEAM MAGN. FACTOR = ") +
                            rt::Str(static_cast<float>(s.OverBeamMagnifier)),
                        jacket ? 3 : 83, jacket ? 45 : 1.5, 1);
        }
        Colour(14);
    }
    TextOutFont(s.BarLine, 12, 30, 0);
    const std::uint8_t zur = bars.Get(VR::ZurProduct), layers = bars.Get(VR::ZurLayers);
    if (zur != 0 && layers != 0 && zur <= model::MaxZurProducts) {
        std::string name = model::BarLibraries.ZurTable[zur].Name;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        TextOutFont(Signed(layers) + LangText(" kat sargi ", " layer wrapp") + name + " ZUR " +
                        LangText("secilmistir", "selected"),
                    67, 30, 0);
    }
    Colour(11);
    if (ConcreteKind(common::Materials.CurrentSteelClass)) DrawRatioRow(bars);

    // The project's load factors, live-load reduction and vertical earthquake.
    DuctilityInput d;
    d.ModernSeismicCode = ColumnFactors.ModernSeismicCode == 1;
    d.WallMark = in.WallMark;
    d.Cqa = LiveLoadReductionFactor(col, 2);
    d.DeadFactor = model::CodeTables.DesignDeadFactor;
    d.LiveFactor = model::CodeTables.DesignLiveFactor;
    d.VerticalQuakeOption = model::Options.SeismicModeValue;
    d.SpectrumSds = ColumnFactors.SpectrumSds;
    d.SeismicAxialCheck = model::Options.Value[7][1] > 0;
    const double demand = HighDuctilityDemand(col, d);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    if (fck > 0 && demand > s.SectionArea * fck / 1000 && ConcreteKind(common::Materials.CurrentSteelClass) &&
        in.WallRecordNo == 0) {
        checks.D = 1;
        Colour(14);
        TextOutFont(LangText("KOLON YUKSEK SUNEKLILIK ALANI=", "REQ. SEC. AREA FOR HIGH DUCTILITY=") +
                        Signed(static_cast<std::int32_t>(std::nearbyint(demand * 1000 / fck))) + " cm²",
                    21, model::RetrofitProject(model::Model) == 1 && e.MaterialNumber > 0 ? 45 : 25, 5);
    }
    const std::int32_t state = ColumnCheckState(checks, in.Slender);
    std::int16_t& kept = ColumnCheckStateOf(column);
    s.CheckStateChanged = kept != state;
    kept = static_cast<std::int16_t>(state);
    if (s.CheckStateChanged) MarkColumnInsufficient(column, state != 0);
    DrawWallMomentsAndNotes(column, col, bars);

    // The section drawing, and for a member of an existing building the
    // cell that switches it between the new design and the existing bars.
    s.ExistingBarsShown = 0;
    // A small screen (at most 980 x 720 pixels) has no room for the drawing
    // and the side windows; a screen not measured yet counts as large.
    const MainWindowState& ms = MainState;
    const bool large = ms.ScreenWidthPx == 0 || (ms.ScreenWidthPx > 980 && ms.ScreenHeightPx > 720);
    if (large && mode == 0) PlaceColumnToolWindow(column);
    if (large) DrawColumnSection(column, 0, 470, 0);
    if (large && model::RetrofitProject(model::Model) == 1 && e.MaterialNumber > 0 && ConcreteKind(common::Materials.CurrentSteelClass)) {
        SheetMouseState& m = SheetMouse;
        m.SheetAreasX[11 + 7] = 900;
        m.SheetAreasX[22 + 7] = 1020;
        m.SheetAreasY[11 + 7] = 440;
        m.SheetAreasY[22 + 7] = 460;
        m.SheetAreaCount = 7;
        DrawCellFrame3D(7);
        Colour(4);
        TextOutFont(LangText("YENI TASARIM", "NEW DESIGN  "), 115, 29, 0);
    }
    model::WorkBuffers.Vertical[0] = col;
    model::WorkBuffers.Rebar[0] = bars;

    // The interaction diagram beside the sheet (not for a redraw after a
    // click on it, nor for masonry and plain concrete); the existing bars
    // of a retrofit member first.
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    if (large && mode != 1) {
        // The main window shows the tool window again when the column view
        // comes back after another tool window hid it.
        s.ToolWindowOpen = true;
        MainState.Tool1HiddenBySheet = 1.0;
        MainState.Tool1SheetMark = 1;
        if (steel != 6 && steel != 8) {
            const std::int32_t request = e.MaterialNumber > 0 && model::ResultFiles.ExistingRebarMode == 1 ? -column : column;
            if (ToolWindows.Tool1 != 2) ShowToolWindow(ToolWindowId::Tool1);
            ColumnInteractionDiagram(request);
            if (StripLockFlags() & 8) MemberToolWindow().LeftForm1.SetMoveLockOps(true);
            model::WorkBuffers.Vertical[0] = col;
            model::WorkBuffers.Rebar[0] = bars;
        }
        // The rebar table of the column's stack.
        if (s.LinkedColumn < 1 && ConcreteKind(steel)) {
            ColumnRebarTable(column);
            model::WorkBuffers.Vertical[0] = col;
            model::WorkBuffers.Rebar[0] = bars;
        }
        // A column of wall meshes shows its finite-element view beside the sheet.
        ShowColumnFeaPane(column);
        model::WorkBuffers.Vertical[0] = col;
        model::WorkBuffers.Rebar[0] = bars;
    }
    DrawColumnExistingPanel(column, in.MasonryTie);
    model::WorkBuffers.Vertical[0] = col;
    model::WorkBuffers.Rebar[0] = bars;
}

}  // namespace column_results

}  // namespace virmon
