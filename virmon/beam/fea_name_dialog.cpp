/*
 * Shows a modal list of proposed beam renames and hands the user's ticks back through the shared
 * FeaNameDialog state. ShowFeaNameDialog needs Rows filled beforehand; it loads the form, fills
 * the list in the order of Rows, ticks the proposed ones and waits. Confirming stores the ticks
 * and sets RenameConfirmed, while running out of idle time just closes the window. A click on the
 * zoom icon brings the listed beam into view on the plan and draws its moment sketch there, and
 * closing the window then redraws the plan.
 */
#include "virmon/beam/fea_name_dialog.h"
#include "virmon/beam/beam_records.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <chrono>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/desktop.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/sheets/plan_line.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

FeaNameDialogState FeaNameDialog;

// A steady clock does not jump when the system time is changed, so idle time cannot run backwards.
double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {

using B = model::BeamRecord;

constexpr double IdleSeconds = 15;

struct PlanPoint {
    double x = 0, y = 0;
};

PlanPoint StartOf(std::int32_t beam) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    return {common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis)};
}
PlanPoint EndOf(std::int32_t beam) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    return {common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
}

// Neighbour numbers come from result records and may be 0 or out of range, so they pass through
// here before the beam table is indexed.
bool InTable(std::int32_t beam) { return beam >= 1 && beam <= model::Model.BeamTotal && model::Model.BeamTable.InRange(beam); }

gui::PointApi Pixel(double x, double y) {
    // The origin is added before scaling, so it is in plan units, not pixels.
    return {static_cast<std::int32_t>(std::nearbyint((SheetHost.PlanOriginX + x) * SheetHost.PlanScale)),
            static_cast<std::int32_t>(std::nearbyint((SheetHost.PlanOriginY + y) * SheetHost.PlanScale))};
}

// The zoom icon beside the row under the mouse: a magnifying glass.
QImage ZoomIcon() {
    gui::Picture p(24, 24);
    p.SetScaleMode(gui::vbPixels);
    // The same colour as the list's background, so the icon blends with the rows.
    p.SetBackColor(gui::RGB(0xC0, 0xE0, 0xFF));
    p.Cls();
    p.SetDrawWidth(2);
    p.Circle(10, 10, 6, gui::QBColor(1));
    p.SetDrawWidth(3);
    p.Line(15, 15, 21, 21, gui::QBColor(0));
    p.SetDrawWidth(1);
    p.Line(7, 10, 13, 10, gui::QBColor(1));
    p.Line(10, 7, 10, 13, gui::QBColor(1));
    // The deep copy does not depend on the local picture, which ends with this function.
    return p.Image().copy();
}

}  // namespace

// Draws the end moments of the beam and its neighbours for load case 1. Returns false before
// drawing anything when there is no picture, no length or no moment, so the caller knows whether
// the plan was marked.
bool DrawBeamMomentSketch(std::int32_t beam) {
    gui::Picture* p = SheetHost.PlanPicture;
    if (p == nullptr || !InTable(beam)) return false;
    const B own = BeamRecordOf(beam);
    const std::int32_t nL = own.Get(B::PreviousSpan), nR = own.Get(B::NextSpan);
    const PlanPoint S0 = StartOf(beam), E0 = EndOf(beam);
    const double L0 = std::hypot(E0.x - S0.x, E0.y - S0.y);
    if (L0 == 0) return false;
    std::vector<std::int32_t> beams{beam};
    if (nL > 0 && InTable(nL)) beams.push_back(nL);
    if (nR > 0 && InTable(nR)) beams.push_back(nR);
    // One scale for all the beams keeps their moments comparable.
    float Mmax = 0;
    for (std::int32_t b : beams) {
        const B r = BeamRecordOf(b);
        for (float M : {std::abs(r.Get(B::LeftMoment, 1)), std::abs(r.Get(B::RightMoment, 1))})
            if (M > Mmax) Mmax = M;
    }
    if (Mmax == 0) return false;
    // The largest moment is drawn half as long as the chosen beam: with a length of 6 and Mmax =
    // 12, s is 0.25 and a moment of 8 is drawn 2 long.
    const double s = (L0 / 2) / Mmax;
    p->SetDrawWidth(2);
    const gui::Color yellow = gui::QBColor(14);
    for (std::int32_t b : beams) {
        const B r = BeamRecordOf(b);
        const PlanPoint S = StartOf(b), E = EndOf(b);
        const double L = std::hypot(E.x - S.x, E.y - S.y);
        // A neighbour whose two ends meet has no span to sketch.
        if (L == 0) continue;
        const double theta = common::VectorAngle(S.x, E.x, S.y, E.y);
        // 1.57 is a quarter turn, so (c, d) is a unit vector square to the beam.
        const double c = std::cos(theta - 1.57), d = std::sin(theta - 1.57);
        const double Mi = r.Get(B::LeftMoment, 1), Mj = r.Get(B::RightMoment, 1);
        const double Vi = r.Get(B::LeftShear, 1), Vj = r.Get(B::RightShear, 1);
        // The uniform load that accounts for the change of shear along the beam: shears of 6 and
        // -6 over a length of 6 give 2.
        const double w = (Vi - Vj) / L;
        const gui::PointApi A = Pixel(S.x, S.y), Bp = Pixel(E.x, E.y);
        const gui::PointApi A1 = Pixel(S.x + s * Mi * c, S.y + s * Mi * d);
        // The right end moment has the opposite sign convention, so it is negated here and in M3
        // to fall on the same side as the left one.
        const gui::PointApi B1 = Pixel(E.x - s * Mj * c, E.y - s * Mj * d);
        DrawPlanLineOn(*p, A.x, A.y, Bp.x, Bp.y, gui::QBColor(b == beam ? 12 : 6));
        DrawPlanLineOn(*p, A.x, A.y, A1.x, A1.y, yellow);
        DrawPlanLineOn(*p, Bp.x, Bp.y, B1.x, B1.y, yellow);
        // The moments at the quarter points, each worked out from its nearer end; w L² / 32 is w
        // x² / 2 at x = L / 4. With Mi = 6, Mj = -6, shears 6 and -6 and L = 6, both are 6 - 9 +
        // 2.25 = -0.75.
        const double M1 = Mi - Vi * L / 4 + w * L * L / 32;
        const double M3 = -Mj + Vj * L / 4 + w * L * L / 32;
        const PlanPoint Q1{S.x + 0.25 * (E.x - S.x), S.y + 0.25 * (E.y - S.y)};
        const PlanPoint Q3{S.x + 0.75 * (E.x - S.x), S.y + 0.75 * (E.y - S.y)};
        // The two inner points are Bézier control points: they pull the curve without lying on it,
        // so it shows the shape and is not to scale between the ends.
        const gui::PointApi pts[4] = {A1, Pixel(Q1.x + s * M1 * c, Q1.y + s * M1 * d),
                                      Pixel(Q3.x + s * M3 * c, Q3.y + s * M3 * d), B1};
        p->SetForeColor(yellow);
        p->PolyBezier(pts, 4);
    }
    p->SetDrawWidth(1);
    return true;
}

KirFeaFrm::KirFeaFrm()
    : ZovForm1(*this), Label1(*this), Label2(*this), Image1(*this), List1(*this), ProgBar1(*this), Timer1(*this) {
    // Sizes are in twips divided by 15, the twips in a pixel at 96 dpi: 6570 / 15 = 438 pixels.
    SetUpSmallWindow(*this, "KirFeaFrm", 6570 / 15, 3195 / 15);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetUpCaptionBar(ZovForm1, "KIRIS SONLU ELEMAN KONTROLU", "FINITE BEAMS CHECK", [this] { Ok(); });
    ZovForm1.Move(0, 0, 6570 / 15.0, 435 / 15.0);
    Label1.Move(60 / 15.0, 495 / 15.0, 6015 / 15.0, 210 / 15.0);
    Label1.SetFont(gui::TurkishFont("Verdana", 8.25));
    // The caption holds the Turkish text and the tag the English one, for the translation in
    // Form_Load.
    Label1.SetCaption(" ADET SONLU KIRIS ISIM HATASI BULUNMUSTUR.");
    Label1.SetTag(" NUMBER FOUND FINITE BEAMS NAME ERROR.");
    Label2.Move(75 / 15.0, 720 / 15.0, 6030 / 15.0, 255 / 15.0);
    Label2.SetFont(gui::TurkishFont("Verdana", 8.25));
    Label2.SetCaption("HATALARIN DUZELTILMESI VE ANALIZ ICIN ONAYLAYIN.");
    Label2.SetTag("ENTER FOR FINITE BEAMS ERROR AND ANALYSIS.");
    Image1.Move(0, 975 / 15.0, 360 / 15.0, 360 / 15.0);
    Image1.SetToolTipText("Auto Zoom");
    Image1.SetPicture(ZoomIcon());
    Image1.SetMouseIcon(gui::HandCursor().pixmap().toImage());
    Image1.SetMousePointer(gui::vbCustom);
    List1.SetStyle(1);
    List1.Move(375 / 15.0, 1020 / 15.0, 6120 / 15.0, 1980 / 15.0);
    List1.SetBackColor(gui::RGB(0xC0, 0xE0, 0xFF));
    List1.SetFont(gui::TurkishFont("Tahoma", 9, true));
    ProgBar1.Move(375 / 15.0, 3045 / 15.0, 6105 / 15.0, 120 / 15.0);
    ProgBar1.SetThinTyp(1);
    ProgBar1.SetColorNo(1);
    // Ticks once a second, so the window closes at the first tick after the idle limit, not
    // exactly on it.
    Timer1.SetInterval(1000);
    Timer1.SetEnabled(true);
    Timer1.OnTimer = [this] { TimerTick(); };
    Image1.OnClick = [this] { ImageClick(); };
    Image1.OnMouseMove = [this](int&, int&, float&, float&) { ImageMouseMove(); };
    // The mouse position is turned into twips because ListMouseMove works in them.
    List1.OnMouseMove = [this](int&, int&, float&, float& y) { ListMouseMove(static_cast<float>(gui::PixelsToTwips(y))); };
}

KirFeaFrm::~KirFeaFrm() = default;

// A clock set in the shared state replaces the real one; IdleStart must be taken from the same
// clock, so read the time through here.
double KirFeaFrm::Now() const { return FeaNameDialog.Clock ? FeaNameDialog.Clock() : MonotonicSeconds(); }

void KirFeaFrm::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), ZovForm1.Height());
    SketchDrawn = 0;
    common::TranslateFormCaptions(*this);
    // In start mode 0 the window waits without a time limit, so the countdown and its bar are
    // switched off.
    if (FeaNameDialog.StartMode == 0) {
        Timer1.SetEnabled(false);
        ProgBar1.SetVisible(false);
    }
}

// Must run after the list is filled: with an empty list it returns without starting the idle time.
// List rows and Rows are matched by index.
void KirFeaFrm::Activate() {
    if (List1.ListCount() == 0) return;
    for (int r = 0; r < List1.ListCount(); ++r)
        if (static_cast<std::size_t>(r) < FeaNameDialog.Rows.size() && FeaNameDialog.Rows[static_cast<std::size_t>(r)].Proposed)
            List1.SetSelected(r, true);
    List1.SetListIndex(0);
    FeaNameDialog.IdleStart = Now();
}

// Finds the row under the mouse, counting eight rows to the list's height. At 1980 twips a row is
// 247.5, so y = 600 is the third visible row (b = 2), and with TopIndex 3 row 5 is selected.
// Positions past the last row change nothing and do not restart the idle time.
void KirFeaFrm::ListMouseMove(float y) {
    const double h = gui::PixelsToTwips(List1.Height()) / 8.0;
    if (h <= 0) return;
    const int b = static_cast<int>(std::floor(y / h));
    if (b < 0 || List1.TopIndex() + b > List1.ListCount() - 1) return;
    Image1.Move(0, (b * h) / 15.0 + List1.Top() - 60 / 15.0);
    List1.SetListIndex(List1.TopIndex() + b);
    FeaNameDialog.IdleStart = Now();
    ProgBar1.SetValue(0);
}

void KirFeaFrm::ImageMouseMove() {
    FeaNameDialog.IdleStart = Now();
    ProgBar1.SetValue(0);
}

void KirFeaFrm::ImageClick() {
    const int r = List1.ListIndex();
    // Rows whose text has no hyphen are not zoomed to.
    if (r < 0 || List1.List(r).find('-') == std::string::npos) return;
    if (static_cast<std::size_t>(r) >= FeaNameDialog.Rows.size()) return;
    const std::int32_t n = FeaNameDialog.Rows[static_cast<std::size_t>(r)].Beam;
    if (!InTable(n)) return;
    const B rec = BeamRecordOf(n);
    const model::ProjectModel& m = model::Model;
    const double divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    // The storey is the beam number without its last digits: 312 with divisor 100 gives 3.
    std::int32_t storey = static_cast<std::int32_t>(std::floor(m.BeamTable[n].Number / divisor));
    // The view runs from the start of the previous span to the end of the next one, where the
    // record names them, so the neighbours in the sketch are in sight too.
    PlanPoint P1 = StartOf(n), P2 = EndOf(n);
    const std::int32_t right = rec.Get(B::NextSpan), left = rec.Get(B::PreviousSpan);
    if (right >= 1 && InTable(right)) P2 = EndOf(right);
    if (left >= 1 && InTable(left)) P1 = StartOf(left);
    const double margin = SheetHost.DrawAreaHeight / 5.0;
    const double reserved = Height() / 15.0;
    ZoomToMember(storey, margin, reserved, margin, margin, P1.x, P1.y, P2.x, P2.y);
    // Drawn after the zoom, since the sketch uses the plan origin and scale in force at that
    // moment.
    if (DrawBeamMomentSketch(n)) SketchDrawn = 1;
    if (ZovMain* w = MainWindow()) w->SCR.Refresh();
    gui::DoEvents();
}

void KirFeaFrm::TimerTick() {
    const double e = Now() - FeaNameDialog.IdleStart;
    // The bar takes a fraction from 0 to 1: 6 idle seconds give 0.4.
    ProgBar1.SetValue(e / IdleSeconds);
    if (e > IdleSeconds) CloseDialog();
}

void KirFeaFrm::Ok() {
    // One entry per list row, -1 for ticked and 0 for not, in the order of Rows. They are written
    // only on confirmation, so read them only when RenameConfirmed is 1.
    FeaNameDialog.RowTicks.assign(static_cast<std::size_t>(List1.ListCount()), 0);
    for (int r = 0; r < List1.ListCount(); ++r)
        FeaNameDialog.RowTicks[static_cast<std::size_t>(r)] = List1.Selected(r) ? -1 : 0;
    FeaNameDialog.RenameConfirmed = 1;
    CloseDialog();
}

void KirFeaFrm::CloseDialog() {
    // Stopped before unloading so that no further tick tries to close the window again.
    Timer1.SetEnabled(false);
    Closed = true;
    Unload();
}

void KirFeaFrm::Form_Unload(int&) {
    // Stopped here as well, for an unload that does not come through CloseDialog.
    Timer1.SetEnabled(false);
    // The sketch lies on the plan picture itself, so the storey is drawn anew to remove it.
    if (SketchDrawn == 1) {
        DrawStoreyPlan(model::Model.CurrentStorey);
    }
}

void ShowFeaNameDialog(const std::string& countText) {
    // With no rows the shared state is left as it was, including RenameConfirmed from an earlier
    // call.
    if (FeaNameDialog.Rows.empty()) return;
    FeaNameDialog.RenameConfirmed = 0;
    KirFeaFrm dialog;
    dialog.Load();
    for (const FeaRenameRow& row : FeaNameDialog.Rows) dialog.List1.AddItem(row.Text);
    // Set after Load, where the captions are translated, so that the count stays in front of the
    // text.
    dialog.Label1.SetCaption(countText + common::LangText(" ADET SONLU KIRIS ISIM HATASI BULUNMUSTUR.",
                                                          " NUMBER FOUND FINITE BEAMS NAME ERROR."));
    // The viewer's dialog position: 30 twips inside the plan surface's top left corner.
    if (ZovMain* w = MainWindow())
        dialog.Move(w->Left() + w->SCR.Left() * gui::TwipsPerPixelX() + 30, w->Top() + w->SCR.Top() * gui::TwipsPerPixelY() + 30);
    // The modal Show returns only when the window has closed, so the ticks and the start of the
    // idle time must be in place before it.
    dialog.Activate();
    dialog.Show(gui::vbModal, MainWindow());
}

}  // namespace virmon
