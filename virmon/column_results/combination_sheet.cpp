/*
 * Finds the design forces of one combination case of the current column and shows its analysis
 * sheet on the second result picture. The path runs from the column's records in the shared work
 * buffers, through CombinationCaseForces, to the section analysis, the drawing and the force list.
 * Each step leaves shared state that the next one reads, so their order matters.
 * ColumnCombinationMoments is the entry that unpacks a command code into case and direction.
 */
#include "virmon/column_results/combination_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/result_surface.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture_region.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_fea_pane.h"
#include "virmon/column_results/combination_drawing.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/design/member_bars.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/case_notes.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/column_run_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

// The text that explains the face moment of the case last shown.
std::string CombinationCaseText;

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using common::LangText;

void Colour(std::int32_t n) {
    if (gui::Picture* p = SheetHost.ResultPictures[1]) p->SetForeColor(common::ColorCode(n));
}

}  // namespace

// Reads the column from the work buffers, so its records must have been read first. A case outside
// 1 to 6 returns the default forces. One moment comes from the case's record or the section
// capacity, the other is Mrz from RigidZoneMoments, and both are multiplied by their magnifiers.
CaseForces CombinationCaseForces(std::int32_t designCase) {
    CaseForces f;
    if (designCase < 1 || designCase > 6) return f;
    VM& col = model::WorkBuffers.Vertical[0];
    const VR& r = model::WorkBuffers.Rebar[0];
    double fx = 1, fy = 1;
    DesignMomentMagnifiers(col, r, fx, fy);
    // Records without the member's own factors Cx and Cy read 1 for them.
    if (ColumnFactors.ColumnFactorsPresent != 1) {
        // col refers to the shared buffer, so these ones stay in it for the code that reads it
        // afterwards.
        col.Set(VM::StrongColumnCheck1, 1.0f);
        col.Set(VM::StrongColumnCheck2, 1.0f);
    }
    double Mrz = 0;
    std::string text;
    const std::int32_t column = MainState.CurrentMemberNumber;
    // The range test comes first because the number indexes ColumnTable; outside it the behaviour
    // factor is passed as 0.
    const float ownR = column >= 1 && column <= 15000 ? model::Model.ColumnTable[column].BehaviourFactor : 0.0f;
    // The orthogonal 30 % share is written into the formulas of a column that takes it.
    const bool orthogonal = column >= 1 && column <= 15000 && model::Model.ColumnTable[column].OrthogonalFlag != 0;
    RigidZoneMoments(col, r, designCase, Mrz, text, ownR, 0, orthogonal);
    CombinationCaseText = text;
    // SectionCapacityXY gets no column among its arguments, so the member in work is set before
    // the call, with the factors above already in place.
    MemberBars.Column = col;
    std::int32_t s1 = 0, s2 = 0;
    double NX = 0, MX = 0, NY = 0, MY = 0;
    SectionCapacityXY(s1, s2, NX, MX, NY, MY);
    switch (designCase) {
    case 1:
    case 2:
        // Cases 1 and 2 take the record's X values under their own number. Cases 3 and 4 take the
        // Y values under numbers 1 and 2, hence the minus 2, and Mrz changes over to the other
        // axis.
        f.N = r.Get(VR::CaseAxialForceX(designCase));
        f.Mx = fx * r.Get(VR::CaseMajorMomentX(designCase));
        f.My = fy * Mrz;
        break;
    case 3:
    case 4:
        f.N = r.Get(VR::CaseAxialForceY(designCase - 2));
        f.Mx = fx * Mrz;
        f.My = fy * r.Get(VR::CaseMajorMomentY(designCase - 2));
        break;
    case 5:
        // A negative axial force, tension in this sign, drops both magnifiers to 1, for Mrz as
        // well. The returned fx and fy follow, so the formulas on the sheet show 1 too.
        if (NX < 0) fx = fy = 1;
        f.N = NX;
        f.Mx = fx * MX;
        f.My = fy * Mrz;
        break;
    // Only case 6 can arrive here, since the range was tested at the top.
    default:
        if (NY < 0) fx = fy = 1;
        f.N = NY;
        f.Mx = fx * Mrz;
        f.My = fy * MY;
        break;
    }
    f.fx = fx;
    f.fy = fy;
    return f;
}

// Swaps the column sheet for the analysis picture, then computes and draws the case. A current
// member outside the column table changes nothing.
void ShowCombinationAnalysis(std::int32_t designCase, std::int32_t direction) {
    const std::int32_t column = MainState.CurrentMemberNumber;
    if (column < 1 || column > 15000) return;
    if (ZovMain* w = MainWindow()) {
        w->EKR[1].Move(w->EKR[0].Left(), w->EKR[0].Top(), w->EKR[0].Width(), w->EKR[0].Height());
        w->EKR[1].SetVisible(true);
        w->EKR[1].SetAutoRedraw(true);
        w->Frame[3].SetVisible(false);
        w->Frame[6].SetVisible(false);
        w->Frame[11].Move(w->Frame[0].Left(), w->Frame[0].Top());
        w->Frame[11].SetVisible(true);
        // The tool windows that the column sheet hid stay out of the way,
        // and so does a finite-element pane fixed in its place beside the sheet.
        if (MainState.Tool1HiddenBySheet != 0 && ToolWindows.Tool1 == 2) HideToolWindow(ToolWindowId::Tool1);
        if (MainState.KoldHiddenBySheet != 0 && ToolWindows.Kold == 2) HideToolWindow(ToolWindowId::Kold);
        const column_results::FeaPaneRect pane = column_results::ColumnFeaPaneRect();
        const gui::PictureBox& ogl = w->OglScr;
        // The pane counts as fixed when its place and size equal the reserved rectangle exactly; a
        // pane moved elsewhere stays visible.
        const bool fixed = ogl.Visible() && ogl.Left() == pane.Left && ogl.Top() == pane.Top && ogl.Width() == pane.Width &&
                           ogl.Height() == pane.Height;
        if (fixed) w->OglScr.SetVisible(false);
    }
    MainState.CurrentSheet = 1;
    // Set before any drawing, because DrawCombinationAnalysis picks its picture by this index.
    SheetHost.ResultPictureIndex = 1;
    // Slots 21 and 32 would be the left and right edges of cell 10; here they carry the case and
    // direction of the sheet on show.
    SheetMouse.SheetAreasX[21] = designCase;
    SheetMouse.SheetAreasX[32] = direction;
    gui::Picture* p = SheetHost.ResultPictures[1];
    if (p) p->Cls();
    // The records and the material have to be those of this column before the forces are found, as
    // CombinationCaseForces works from the buffers.
    ReadColumnRecords(column);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
    const CaseForces f = CombinationCaseForces(designCase);
    // Resultant of the two magnified moments: 30 and 40 give 50.
    const double Mxy = std::hypot(f.Mx, f.My);
    // The unit factors go into the printed values alone; f itself is passed on to the analysis
    // unconverted.
    const double F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor;
    Colour(12);
    TextOutFont(common::ElementLetter("S") + common::StrDot(model::Model.ColumnTable[column].Number) +
                    LangText(" KOLONU ", " COLUMN ") + DesignCaseCaption(designCase, CombinationSheetCaptions) +
                    LangText("  KOMBINASYONU  BETONARME  KESIT  ANALIZI", "  COMBINATION  DESIGN ANALYSIS           "),
                5, 2, 1);
    Colour(11);
    TextOutFont("N=" + common::FormatNum(f.N * F, "####0.###"), 5, 4, 0);
    TextOutFont("Mx=" + common::FormatNum(f.Mx * M, "####0.###"), 5, 5, 0);
    TextOutFont("My=" + common::FormatNum(f.My * M, "####0.###") + "    Mxy=" + common::FormatNum(Mxy * M, "####0.###"), 5, 6, 0);

    Colour(15);
    TextOutFont(CombinationCaseText, 5, 7, 1);

    // How the design moments were found, shown while the mouse rests on the forces.
    RigidZoneTextState& t = RigidZoneTexts;
    // Closes each formula with its magnifier and the magnified moment. This has to follow
    // CombinationCaseForces, which supplies both numbers.
    t.MdxFormulaText += "}\xD7" + common::FormatDec2(f.fx) + "=" + common::FormatScaled3(f.Mx);
    t.MdyFormulaText += "}\xD7" + common::FormatDec2(f.fy) + "=" + common::FormatScaled3(f.My);
    t.DesignMomentText += "\r" + t.MdxFormulaText + "\r" + t.MdyFormulaText + "\rMxy=(" + common::FormatScaled3(f.Mx) + "\xB2+" +
                          common::FormatScaled3(f.My) + "\xB2)\xBD = " + common::FormatScaled3(Mxy);
    SheetMouseState& m = SheetMouse;
    MainState.NoteCount = 1;
    m.NoteSheet = 1;
    // Note 1 uses the slots 11 + 1 and 22 + 1, as the sheet cells do. Its area, 20 to 300 across
    // and 20 to 120 down, is where the mouse brings up the text.
    m.NoteAreasX[12] = 20;
    m.NoteAreasX[23] = 300;
    m.NoteAreasY[12] = 20;
    m.NoteAreasY[23] = 120;
    m.NoteCaptions[1] = LangText("Tasarim Kombinasyonu", "Design Combination  ");
    m.NoteTexts[1] = t.DesignMomentText;

    // Fills SectionAnalysis, which the drawing and the force table both read.
    AnalyseCombinationSection(column, direction, f.N, f.Mx, f.My);
    // The drawing takes its column from ColumnSheet and not from an argument, so this must come
    // before it.
    ColumnSheet.Column = column;
    DrawCombinationAnalysis(f.N, f.Mx, f.My);
    if (ZovMain* w = MainWindow()) {
        // The bar forces in the report list right of the stress diagram, or
        // down the right edge of a wide screen.
        const double MSW = MainState.PlanWidth, MSH = MainState.PlanHeight, W2 = MSW / 2;
        const bool large = MainState.ScreenWidthPx > 999;
        const double shift = large ? 0 : 20;
        w->ZovList1.SetVisible(false);
        double width = MSW - W2 - 130 + shift + 20, height = 0;
        const SectionDrawFrameState& frame = SectionDrawFrame;
        const double yNA = (SectionAnalysis.yTop - SectionAnalysis.c) * frame.Scale + frame.Y0;
        // The list reaches down to about the neutral axis, but at least to a quarter of the plan
        // height plus 20: an axis at 400 with a plan height of 700 gives 400.
        height = std::max(std::floor(yNA - 20), std::floor(MSH / 4)) + 20;
        double left = w->SCR.Left() + W2 + 134 - shift + 20;
        // On a wide screen the list leaves the diagram's side and stands at the picture's right
        // edge with its full height available.
        if (width > 380 && MainState.ScreenWidthPx >= 1025) {
            width = 370 * MainState.PixelScale;
            height = w->SCR.Height();
            left = w->SCR.Left() + w->SCR.Width() - width;
        }
        w->ZovList1.SetFontSize(large ? 11 : 8);
        ZovListLines list(w->ZovList1);
        CombinationForceTable(list);
        // The list is filled first because its line count limits the height: 20 lines need 20 x
        // 17.5 + 10 = 360.
        height = std::min(height, list.Count() * 17.5 + 10);
        w->ZovList1.Move(left, w->SCR.Top(), width, height);
        w->ZovList1.SetVisible(true);
    }
}

void ColumnCombinationMoments(std::int32_t code) {
    JointShear.JointBeamList[1] = 0;
    // The tens are the case and the units the direction: 32 shows case 3 in direction 2.
    ShowCombinationAnalysis(code / 10, code % 10);
}

}  // namespace virmon
