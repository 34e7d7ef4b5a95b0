// The member rebar copy dialog.

#include "virmon/toolwindows/copy_form.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebarcopy/rebar_copy_preview.h"
#include "virmon/toolwindows/copy_cursors.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

// Builds, fills and closes the dialog for copying a member's rebar. ShowCopyForm splits a code
// into kind and index, CopyFormLayoutOf reads that member's records into a layout, and
// CopyForm::LayOut spreads the layout over controls the constructor made once. The dialog and the
// plan meet in shared state: PlanView.PlanPickMode, the mirror flags in MainEvents, RebarCopy, and
// this record, which keeps the design of the slab last laid out. Form_Unload gives back the pick
// mode, the plan's pointer and the 3D view.
model::SlabDesignRecord CopySourceSlabDesign;

namespace {

CopyForm* Window = nullptr;
constexpr double Parked = 500;  // left of the parked controls, beyond the visible 428 pixels

// Record numbers count from 1, so record n ends at byte n * Size and is read only when the file
// reaches that far. With a Size of 100 and a file of 250 bytes, record 2 is read and record 3 is
// not. In that case, as for n below 1 or a closed file, r comes back blank instead of keeping old
// data. The product is taken in 64 bits so that a large n cannot overflow it.
template <typename R>
void ReadRecord(int file, std::int32_t n, R& r) {
    r = R{};
    if (n >= 1 && rt::Files.IsOpen(file) && static_cast<long long>(n) * static_cast<long long>(R::Size) <= rt::Files.LOF(file))
        rt::Get(file, n, r);
}

// Sketches of the member pictures, each under its check boxes.
void DrawBeamPicture(gui::Picture& p) {
    // The surface is kept between members, so each sketch wipes the one before it.
    p.Cls();
    const gui::Color bar = gui::RGB(0, 0, 160), support = gui::RGB(255, 224, 192);
    p.Line(10, 20, 40, 150, support, gui::BoxMode::Filled);
    p.Line(300, 20, 330, 150, support, gui::BoxMode::Filled);
    p.SetDrawWidth(2);
    p.Line(5, 25, 110, 25, bar);     // top extra, start
    p.Line(230, 25, 335, 25, bar);   // top extra, end
    p.Line(15, 45, 325, 45, bar);    // top continuous
    p.Line(15, 70, 100, 70, bar);    // bent-up
    p.Line(100, 70, 130, 120, bar);
    p.Line(130, 120, 210, 120, bar);
    p.Line(210, 120, 240, 70, bar);
    p.Line(240, 70, 325, 70, bar);
    p.Line(150, 40, 170, 130, bar, gui::BoxMode::Box);  // stirrup
    p.Line(5, 110, 110, 110, bar);   // bottom extra, start
    p.Line(230, 110, 335, 110, bar); // bottom extra, end
    p.Line(15, 135, 325, 135, bar);  // bottom straight
    p.SetDrawWidth(1);
}

void DrawSlabPicture(gui::Picture& p) {
    p.Cls();
    const gui::Color bar = gui::RGB(0, 0, 160);
    for (int k = 0; k < 2; ++k) {
        // The X band starts at y = 10 and the Y band at y = 105. The lower slab then ends at 105 +
        // 70 = 175, inside the 190 pixels LayOut gives this picture.
        const double y = 10 + 95.0 * k;
        p.Line(10, y + 30, 340, y + 70, gui::RGB(220, 220, 220), gui::BoxMode::Filled);
        p.SetDrawWidth(2);
        p.Line(5, y + 20, 90, y + 20, bar);
        p.Line(260, y + 20, 345, y + 20, bar);
        p.Line(20, y + 35, 330, y + 35, bar);
        p.Line(20, y + 50, 100, y + 50, bar);
        p.Line(100, y + 50, 130, y + 65, bar);
        p.Line(130, y + 65, 330, y + 65, bar);
        p.Line(35, y + 35, 35, y + 65, bar);
        p.SetDrawWidth(1);
        p.SetCurrentX(345);
        p.SetCurrentY(y + 40);
        p.Print(k == 0 ? "X" : "Y");
    }
}

// `kind` is the layout's picture number: 2 draws the round section, 1 the wide rectangle, and
// other numbers the narrow one.
void DrawSectionPicture(gui::Picture& p, int kind) {
    p.Cls();
    const gui::Color fill = gui::RGB(255, 255, 192), bar = gui::RGB(0, 0, 160);
    if (kind == 2) {
        p.SetFillStyle(0);
        p.SetFillColor(fill);
        p.Circle(60, 60, 50, gui::RGB(0, 0, 0));
        // Back to no fill, so that the bars come out as rings and not as discs in the section's
        // colour.
        p.SetFillStyle(1);
        for (int k = 0; k < 8; ++k) {
            // Eight bars, 45 degrees apart, on a circle of radius 38 inside the outline of 50.
            const double a = k * 3.14159265 / 4;
            p.Circle(60 + 38 * std::cos(a), 60 + 38 * std::sin(a), 3, bar);
        }
        return;
    }
    const double w = kind == 1 ? 240 : 120;
    p.Line(10, 10, 10 + w, 110, fill, gui::BoxMode::Filled);
    p.Line(10, 10, 10 + w, 110, gui::RGB(0, 0, 0), gui::BoxMode::Box);
    // Bars start 10 inside the left edge and end 10 inside the right one. The wide section gets x
    // = 20 to 240 in steps of 20, twelve a row; the narrow one gets 20, 70 and 120.
    for (double x = 20; x <= w; x += kind == 1 ? 20 : 50)
        for (double y : {20.0, 100.0}) p.Circle(x, y, 3, bar);
}

}  // namespace

CopyForm::CopyForm()
    : LeftForm1(*this), Label1(*this), Image2(this, "Image2"), Check1(this, "Check1"), CheckYON(this, "CheckYON"),
      ZOVfrm1(*this), List1(*this), Picture1(*this), ButFrm1(*this), Label5(ButFrm1), Label3(ButFrm1), Label4(ButFrm1),
      Image1(ButFrm1), ButFrm2(*this), Label9(ButFrm2), Label10(ButFrm2), LabelX1(ButFrm2), LabelX2(ButFrm2),
      LabelY1(ButFrm2), LabelY2(ButFrm2), Image3(ButFrm2) {
    SetName("CopyForm");
    SetBorderStyle(gui::vbBSNone);
    SetControlBox(false);
    SetShowInTaskbar(false);
    // From here positions inside the form are in pixels, while the form's own Width and Height
    // stay in twips: 6420 / 15 = 428 pixels.
    SetScaleMode(gui::vbPixels);
    SetWidth(6420);
    SetHeight(4800);
    LeftForm1.InitProperties();
    LeftForm1.SetCaption("ELEMAN DONATI KOPYALAMA");
    LeftForm1.SetTag("MEMBER REBAR COPY      ");
    Label1.Move(36, 7, 380, 22);
    Label1.SetFont(gui::FontSpec{"Tahoma", 12, true});
    Label1.SetForeColor(gui::RGB(128, 0, 0));
    for (int i = 0; i < 6; ++i) {
        Image2[i].SetScaleMode(gui::vbPixels);
        Image2[i].SetAutoRedraw(true);
        Image2[i].SetBorderStyle(0);
        Image2[i].Move(Parked, 0, 350, 120);
        Image2[i].SetBackColor(gui::RGB(255, 255, 255));
    }
    for (int i = 0; i < 12; ++i) {
        gui::CheckBox& c = Check1[i];
        c.SetFont(gui::FontSpec{"Arial", 8.25, true});
        c.SetValue(gui::vbChecked);
        c.Move(Parked, 0, 110, 16);
    }
    for (int i = 0; i < 2; ++i) {
        gui::CheckBox& c = CheckYON[i];
        c.SetFont(gui::FontSpec{"Arial", 8.25, true});
        c.SetValue(gui::vbChecked);
        c.Move(Parked, 0, 140, 16);
        // Box i rules the six boxes from 6 * i: box 0 sets 0 to 5, box 1 sets 6 to 11, overwriting
        // single choices made before. The index is captured by value because the handler runs long
        // after the loop has ended.
        c.OnClick = [this, i] {
            for (int k = 6 * i; k < 6 * i + 6; ++k) Check1[k].SetValue(CheckYON[i].Value());
        };
    }
    ZOVfrm1.InitProperties();
    ZOVfrm1.SetCaption("KOPYALANAN ELEMANLAR");
    ZOVfrm1.SetTag("COPPIED MEMBERS     ");
    ZOVfrm1.Move(34, 163, 387, 21);
    List1.Move(34, 184, 385, 124);
    List1.SetBackColor(gui::RGB(224, 255, 224));
    List1.SetFont(gui::FontSpec{"Courier Zov", 9.75, true});
    Picture1.Move(Parked, 0, 387, 145);
    Picture1.SetBackColor(gui::RGB(255, 255, 224));
    Picture1.SetVisible(false);
    ButFrm1.SetBorderType(2);
    ButFrm1.SetCaption("");
    ButFrm1.Move(96, 314, 260, 30);
    Label5.SetCaption("D: Donati yonu");
    Label5.SetTag("D: Rebar Direction");
    // Controls inside ButFrm1 and ButFrm2 are placed in twips, unlike those directly on the form,
    // hence the factor of 15: this label sits at pixel (4, 8) of its frame.
    Label5.Move(4 * 15, 8 * 15, 120 * 15, 16 * 15);
    Label3.SetCaption("L");
    Label3.Move(140 * 15, 8 * 15, 12 * 15, 16 * 15);
    Image1.Move(155 * 15, 4 * 15, 60 * 15, 22 * 15);
    Image1.SetScaleMode(gui::vbPixels);
    // The bent bar is drawn just once, here, before the window is shown, so the surface has to
    // keep its drawing.
    Image1.SetAutoRedraw(true);
    Image1.Surface().SetDrawWidth(2);
    Image1.Surface().Line(2, 6, 20, 6, gui::RGB(0, 0, 160));
    Image1.Surface().Line(20, 6, 30, 16, gui::RGB(0, 0, 160));
    Image1.Surface().Line(30, 16, 56, 16, gui::RGB(0, 0, 160));
    Image1.OnClick = [this] { ToggleBeamMirror(); };
    Label4.SetCaption("R");
    Label4.Move(220 * 15, 8 * 15, 12 * 15, 16 * 15);
    ButFrm2.SetBorderType(2);
    ButFrm2.Move(Parked, 0, 261, 72);
    Label9.SetCaption("X:  X donati yonu");
    Label9.SetTag("X:  X Rebar Direction");
    Label9.Move(4 * 15, 10 * 15, 130 * 15, 16 * 15);
    Label10.SetCaption("Y:  Y donati yonu");
    Label10.SetTag("Y: Y Rebar Direction");
    Label10.Move(4 * 15, 40 * 15, 130 * 15, 16 * 15);
    Image3.Move(180 * 15, 16 * 15, 40 * 15, 40 * 15);
    LabelX1.SetCaption("X1");
    LabelX1.Move(160 * 15, 30 * 15, 18 * 15, 14 * 15);
    LabelX2.SetCaption("X2");
    LabelX2.Move(224 * 15, 30 * 15, 18 * 15, 14 * 15);
    LabelY1.SetCaption("Y1");
    LabelY1.Move(192 * 15, 2 * 15, 18 * 15, 14 * 15);
    LabelY2.SetCaption("Y2");
    LabelY2.Move(192 * 15, 56 * 15, 18 * 15, 14 * 15);
}

// Runs for every showing, on a window that may have served another member before, so it resets the
// copy state and the mirror flags before anything reads them.
void CopyForm::LayOut(std::int32_t kind, std::int32_t index) {
    layout_ = CopyFormLayoutOf(kind, index);
    RebarCopy = RebarCopyState{};  // nothing copied yet from this source
    MainEvents.CopyMirrorLR = MainEvents.CopySwapX = MainEvents.CopySwapY = 0;
    SetHeight(layout_.FormHeightTwips);
    LeftForm1.Move(0, 0, 30, ScaleHeight());
    common::TranslateFormCaptions(*this);
    // A layout without a plan mode has nothing to copy: the dialog gets its height and title, but
    // the plan's pick mode and pointer are left alone.
    if (layout_.PlanMode == 0) return;
    Label1.SetCaption(layout_.Label);
    // All six pictures go out of sight first, then the layout's one is brought in; a negative
    // picture number leaves none showing.
    for (int i = 0; i < 6; ++i) Image2[i].Move(Parked, 0);
    if (layout_.Picture >= 0) {
        gui::PictureBox& pic = Image2[layout_.Picture];
        const double top = 40;
        pic.Move(layout_.Picture == 5 ? 35 : layout_.Picture == 2 ? 150 : layout_.Picture == 0 ? 40 : layout_.Picture == 1 ? 50 : 35,
                 layout_.Picture == 5 ? 35 : top, layout_.Picture == 5 ? 360 : 350, layout_.Picture == 5 ? 190 : 120);
        if (layout_.Picture == 5) DrawSlabPicture(pic.Surface());
        else if (layout_.Picture == 3) DrawBeamPicture(pic.Surface());
        else DrawSectionPicture(pic.Surface(), layout_.Picture);
    }
    for (int i = 0; i < 12; ++i) {
        const CopyBox& b = layout_.Boxes[static_cast<std::size_t>(i)];
        gui::CheckBox& c = Check1[i];
        c.SetCaption(b.Caption);
        c.SetValue(b.Ticked ? gui::vbChecked : gui::vbUnchecked);
        // A width of 0 stands for the usual 110 pixels. A box that is not placed keeps its
        // position, and Visible alone decides whether it shows.
        if (b.Placed) c.Move(b.Left, b.Top, b.Width > 0 ? b.Width : 110, 16);
        if (b.PaleBack) c.SetBackColor(0xC0FFFF);
        c.SetVisible(b.Visible);
    }
    // A slab has a sketch for each direction, so the list moves down to make room. ButFrm2, with
    // the X and Y labels, takes the place of ButFrm1 under it, at 246 + 124 + 5 = 375.
    if (kind == 1) {
        ZOVfrm1.SetTop(225);
        List1.SetTop(246);
        ButFrm1.SetVisible(false);
        ButFrm2.Move(100, List1.Top() + 124 + 5);
        CheckYON[0].Move(150, 32);
        CheckYON[1].Move(150, 132);
        CheckYON[0].SetCaption(common::LangText("X yonu donatilari", "X direction rebar"));
        CheckYON[1].SetCaption(common::LangText("Y yonu donatilari", "Y direction rebar"));
    }
    List1.Clear();
    for (const std::string& line : layout_.ListLines) List1.AddItem(line);
    // This ties the plan to the dialog; ToggleBeamMirror also tests it, and Form_Unload sets it
    // back to 1.
    PlanView.PlanPickMode = layout_.PlanMode;
    // The plan's pointer shows the copy while the dialog is open.
    if (ZovMain* w = MainWindow()) ShowCopyCursor(w->SCR, layout_.Cursor);
    ShowMirrorLabels();
}

// Works only in plan mode 5 and once a source number is set. The flag flips between 0 and 1 before
// the labels and the pointer are asked for, since both follow from it.
void CopyForm::ToggleBeamMirror() {
    if (PlanView.PlanPickMode != 5 || MainEvents.CopySourceNumber <= 0) return;
    MainEvents.CopyMirrorLR = 1 - MainEvents.CopyMirrorLR;
    ShowMirrorLabels();
    if (ZovMain* w = MainWindow()) ShowCopyCursor(w->SCR, CurrentCopyOptionLabels().Cursor);
}

// CurrentCopyOptionLabels takes no arguments and answers from shared state, so call this after
// changing a mirror flag, not before.
void CopyForm::ShowMirrorLabels() {
    const CopyOptionLabels l = CurrentCopyOptionLabels();
    Label3.SetCaption(l.Left);
    Label4.SetCaption(l.Right);
    LabelX1.SetCaption(l.X1);
    LabelX2.SetCaption(l.X2);
    LabelY1.SetCaption(l.Y1);
    LabelY2.SetCaption(l.Y2);
}

// The 3D view is held still while a window beside it works on the plan.
void EnableView3DBeside(bool enabled) {
    // With no 3D view open even the stored Enabled flag stays as it is; otherwise the flag and the
    // window change together.
    if (View3D.View3DOpened <= 0) return;
    View3D.Enabled = enabled;
    if (VIEW3D* v = View3DWindow()) v->SetEnabled(enabled);
}

// Undoes what LayOut and ShowCopyForm changed outside the dialog. The main window is tested
// because it may be absent by then.
void CopyForm::Form_Unload(int& Cancel) {
    (void)Cancel;
    EnableView3DBeside(true);
    PlanView.PlanPickMode = 1;
    if (ZovMain* w = MainWindow()) w->SCR.SetMousePointer(gui::vbDefault);
}

// Touches no control, but for a slab it overwrites the shared CopySourceSlabDesign. An index of 0
// or less returns the default layout at once; an unknown kind or an index outside its table still
// passes through FinishCopyLayout.
CopyFormLayout CopyFormLayoutOf(std::int32_t kind, std::int32_t index) {
    CopyFormLayout l;
    if (index <= 0) return l;
    const model::ProjectModel& M = model::Model;
    if (kind == 1 && M.FloorTable.InRange(index)) {
        model::SlabResultRecord slab;
        ReadRecord(model::SlabResultFileNo, index, slab);
        ReadRecord(model::SlabDesignFileNo, index, CopySourceSlabDesign);
        SlabCopySource src;
        src.Number = M.FloorTable[index].Number;
        src.Thickness = M.FloorTable[index].V2;
        src.Ribbed = IsRibbedSlab(index) != 0;
        // The span mode: 0 two-way, 1 one-way in X, 2 in Y; the ribs of a
        // ribbed slab run the way it spans.
        const std::int16_t span = M.FloorTable[index].V5;
        src.RibDirection = span == 1 || span == 2 ? span : 0;
        for (int edge = 1; edge <= 4; ++edge) {
            // An edge without a neighbouring slab, or with a number outside the table, adds
            // nothing.
            const std::int32_t nb = slab.Get(model::SlabResultRecord::EdgeNeighbourSlab(edge));
            if (nb <= 0 || !M.FloorTable.InRange(nb)) continue;
            model::SlabDesignRecord other;
            ReadRecord(model::SlabDesignFileNo, nb, other);
            // The flag is true when both slabs are ribbed or both are not; a ribbed slab beside a
            // plain one gives false. This has to precede SlabCopyLayout, which reads the record.
            FillSlabExtraFromNeighbour(CopySourceSlabDesign, edge, (IsRibbedSlab(nb) != 0) == src.Ribbed, other);
        }
        l = SlabCopyLayout(src, CopySourceSlabDesign);
    } else if (kind == 2 && M.BeamTable.InRange(index)) {
        model::BeamRecord beam;
        model::BeamRebarRecord bars;
        model::VerticalRebarRecord wall;
        ReadRecord(model::BeamFileNo, index, beam);
        ReadRecord(model::BeamRebarFileNo, index, bars);
        BeamCopySource src;
        const model::BeamEntry& e = M.BeamTable[index];
        src.Number = e.Number;
        src.Width = e.Width;
        src.Height = e.Depth;
        src.PanelBeam = e.V15 != 0;
        // The beam table holds slab strips after the real beams: with a BeamCount of 40, index 41
        // is a strip.
        src.SlabStrip = index > M.BeamCount;
        const std::int32_t panel = beam.Get(model::BeamRecord::PanelRecord);
        // The wall bars are read only for a panel beam that names a panel record; otherwise `wall`
        // stays blank and HasWallRecord tells the layout so.
        if (src.PanelBeam && panel > 0) {
            ReadRecord(model::PanelRebarFileNo, panel, wall);
            src.HasWallRecord = true;
        }
        l = BeamCopyLayout(src, bars, wall);
    } else if (kind == 3 && M.ColumnTable.InRange(index)) {
        model::VerticalRebarRecord bars;
        ReadRecord(model::VerticalRebarFileNo, index, bars);
        ColumnCopySource src;
        src.Number = M.ColumnTable[index].Number;
        src.SizeB = M.ColumnTable[index].SizeX;
        src.SizeH = M.ColumnTable[index].SizeY;
        src.Shape = ColumnShapeKindOf(index);
        src.WallTypeFlag = MemberTableValuesOf(index).WallTypeFlag;
        l = ColumnCopyLayout(src, bars);
    }
    FinishCopyLayout(l, M.HighDuctility == 1.0f);
    return l;
}

void ShowCopyForm(std::int32_t code) {
    // The code is kind * 100000 + index: 200017 gives kind 2, a beam, and index 17. An index must
    // therefore stay below 100000.
    const std::int32_t kind = code / 100000, index = code % 100000;
    // The window object is made once and kept; closing only unloads it, so later calls load and
    // lay out the same one.
    if (!Window) Window = new CopyForm();
    ZovMain* w = MainWindow();
    if (!Window->Loaded()) Window->Load();
    Window->LayOut(kind, index);
    // At the right edge of the screen of the settings, from the main window's left.
    const double right = MainState.ScreenWidthPx * gui::TwipsPerPixelX() + (w ? w->Left() : 0);
    double left = right - Window->Width();
    // With the 3D view showing, the dialog goes over its left edge and the view is disabled until
    // Form_Unload enables it again.
    if (View3D.View3DOpened > 0 && View3D.Visible) {
        left = View3D.Left;
        EnableView3DBeside(false);
    }
    Window->Move(left, (w ? w->Top() + w->SCR.Top() * gui::TwipsPerPixelY() : 0) + 30);
    // Modeless, because the plan must go on taking clicks while the dialog is open.
    Window->Show(gui::vbModeless, w);
}

// The pick mode is set here too, so it returns to 1 even when no dialog was loaded.
void UnloadCopyForm(std::int32_t) {
    if (Window && Window->Loaded()) Window->Unload();
    PlanView.PlanPickMode = 1;
}

// Null also when the window exists but is unloaded, so callers have to test the result.
CopyForm* OpenCopyForm() { return Window && Window->Loaded() ? Window : nullptr; }

}  // namespace virmon
