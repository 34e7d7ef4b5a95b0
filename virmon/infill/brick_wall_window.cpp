#include "virmon/infill/brick_wall_window.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/results/records.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

using WR = model::WallMemberRecord;
using WF = model::WallMemberRecord;

SingleWindow<Wallfrm> Window;

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Row (class + 1) of the masonry table: Ew, fcw, ftw (kgf/cm2).
float Masonry(const WR& r, int column) {
    const int row = std::clamp(static_cast<int>(r.Get(WR::MasonryClass)) + 1, 1, 5);
    return model::Model.MasonryTable[row][column];
}

// The textures of the picture library: its pictures 1 (beams), 2 (columns)
// and 4 (ground) are those the start-up makes the pattern brushes 0, 1 and 2
// of; a brush not made gives no texture, and the picture fills solid.
const QImage* LibraryTexture(int brush) {
    const auto& b = FillBrushes.Brushes[static_cast<std::size_t>(brush)];
    return b && b->kind == gui::Brush::Pattern && !b->pattern.isNull() ? &b->pattern : nullptr;
}

bool ReadWallRecord(int32_t number, WR& r) {
    if (number < 1 || number > model::ResultFiles.WallMemberRecordCount || !rt::Files.IsOpen(model::WallMemberFileNo))
        return false;
    rt::Get(model::WallMemberFileNo, number, r);
    return true;
}

}  // namespace

int32_t WallRecordOfMember(int32_t kind, int32_t number, int32_t& concreteClass) {
    concreteClass = 0;
    const model::ProjectModel& m = model::Model;
    if (kind == 2) {
        if (number < 1 || number > decltype(m.BeamTable)::Upper) return 0;
        concreteClass = m.BeamTable[number].MaterialNumber;
        // The beam's wall member record is the start-up's link: the last
        // record of placement kind 1 that names the beam row.
        WR r;
        int32_t record = 0;
        for (int32_t k = 1; k <= model::ResultFiles.WallMemberRecordCount; ++k)
            if (ReadWallRecord(k, r) && r.Get(WR::PlacementKind) == 1 && r.Get(WR::Member) == number) record = k;
        return record;
    }
    if (kind == 14) {
        if (number < 1 || number > decltype(m.WallTable)::Upper) return 0;
        concreteClass = m.WallTable[number].V11;
        return m.WallTable[number].V13;
    }
    return 0;
}

void PrepareWallModel(cDuvar& w, const WR& r, int32_t concreteClass) {
    const model::ProjectModel& m = model::Model;
    const double X1 = r.Get(WF::StartX), Y1 = r.Get(WF::StartY), X2 = r.Get(WF::EndX), Y2 = r.Get(WF::EndY);
    const double c1 = r.Get(WF::StartDeduction), c2 = r.Get(WF::EndDeduction);
    const double L = Distance(X1, Y1, X2, Y2) - c1 - c2;
    const double H = r.Get(WF::Height), t = r.Get(WF::Thickness);
    const int cls = std::clamp(concreteClass, 0, 10);
    const double BetonE = static_cast<double>(m.MaterialTable[cls].ElasticModulus) * 100000;
    const double DuvarE = static_cast<double>(Masonry(r, 1)) * 100000;
    w.YeniDuvar(L, H, t);
    w.DugumOptimizasyonTipi(1);
    w.CheckScale(true);
    w.MaxMeshLen(w.DuvYuk() / 10);
    w.MinMeshLen(w.DuvYuk() / 20);
    w.MaxStep(2);
    w.DuvarE(DuvarE);
    w.BetonE(BetonE);
    w.Poisson(0.15);
    w.DikdortKes(true);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.3);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.5);
    const int32_t top = r.Get(WF::TopBeam);
    const double depth = top >= 1 && top <= decltype(m.BeamTable)::Upper ? m.BeamTable[top].Depth : 0;
    w.KolYuk_h(H + depth / 100);
    w.AraDegTut(true);
    // The openings of the member, measured from its start.
    const int kind = r.Get(WR::PlacementKind);
    const int32_t member = r.Get(WR::Member);
    double d = -c1;
    if (kind == 1 && member >= 1 && member <= decltype(m.BeamTable)::Upper) {
        const model::BeamEntry& b = m.BeamTable[member];
        const double px = common::AxisCrossX(b.LineAxis, b.StartAxis), py = common::AxisCrossY(b.LineAxis, b.StartAxis);
        d = Distance(X1, Y1, px, py) - c1;
    }
    for (int k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V1 == 0) break;
        if (o.V2 != kind || o.V1 != member) continue;
        const double y = std::max(0.0, H - o.V5 / 100.0 - o.V6 / 100.0);
        if (!w.BoslukEkle(o.V3 / 100.0 + d, y, o.V4 / 100.0, o.V6 / 100.0)) break;
    }
}

std::vector<WallText> WallResultTexts(const WR& r, uint8_t YON, int y0) {
    const model::OptionsState& o = model::Options;
    const double t = r.Get(WF::Thickness), H = r.Get(WF::Height);
    const double A = YON == 0 ? r.Get(WF::StrutArea0) : r.Get(WF::StrutArea1);
    const double EA = YON == 0 ? r.Get(WF::StrutStiffness0) : r.Get(WF::StrutStiffness1);
    const double N = r.Get(WF::AxialForce(r.Get(WR::PairSelector) == 1 ? 1 : 2, YON));
    const double Ew = Masonry(r, 1), fcw = Masonry(r, 2), ftw = Masonry(r, 3);
    const double X1 = r.Get(WF::StartX), Y1 = r.Get(WF::StartY), X2 = r.Get(WF::EndX), Y2 = r.Get(WF::EndY);
    const double L = Distance(X1, Y1, X2, Y2) - r.Get(WF::StartDeduction) - r.Get(WF::EndDeduction);
    const double diag = std::sqrt(L * L + H * H);
    const double cosv = diag > 0 ? L / diag : 0;
    const double capacity =
        std::min(diag > 0 ? fcw * A * 10 * std::fabs(H) / diag : 0.0, static_cast<double>(r.Get(WF::HorizontalArea)) * 10 * ftw);
    const double a = t != 0 ? A * cosv / t : 0;
    const double sf = o.StressUnitFactor, ff = o.ForceUnitFactor;
    using common::FormatNum;
    return {
        {40, y0, "Bw/Hw=" + FormatNum(t, "###0.###") + "/" + FormatNum(H, "###0.###") + " m"},
        {40, y0 + 15, "fcw/ftw=" + FormatNum(fcw * sf, "######0.0##") + "/" + FormatNum(ftw * sf, "######0.0##") + "  " +
                          o.StressUnitText},
        {40, y0 + 30, "Ew=" + FormatNum(Ew * sf, "######0.0##") + "  " + o.StressUnitText},
        {240, y0, common::LangText("Yatay Yuk Kapasitesi=", "Horizontal Load Capacity=") +
                      FormatNum(capacity * ff, "###0.###") + o.ForceUnitText},
        {240, y0 + 15, "Acw=" + FormatNum(static_cast<double>(r.Get(WF::Acw)), "###0.0##") + " m²"},
        {240, y0 + 30, "EA/L=" + FormatNum(EA * ff, "###0.0##") + o.LineLoadUnitText},
        {440, y0, "N=" + FormatNum(N * ff, "###0.###") + o.ForceUnitText},
        {440, y0 + 15, "a=" + FormatNum(a, "###0.0##") + " m"},
        {440, y0 + 30, "Fema EA/L=" + FormatNum(static_cast<double>(r.Get(WF::FemaStiffness)) * ff, "###0.0##") +
                           o.LineLoadUnitText},
    };
}

Wallfrm::Wallfrm() : SCR(*this), Button1(*this), LeftForm1(*this) {
    SetUpToolWindow(*this, "Wallfrm");
    SetWidth(8925);
    SetHeight(5925);
    SetAutoRedraw(true);
    SCR.Move(gui::TwipsToPixels(510), gui::TwipsToPixels(45), gui::TwipsToPixels(8370), gui::TwipsToPixels(5130));
    SCR.SetAutoRedraw(true);
    SCR.SetFont(gui::TurkishFont("Microsoft Sans Serif", 8.25));
    Button1.Move(gui::TwipsToPixels(45), gui::TwipsToPixels(345), gui::TwipsToPixels(345), gui::TwipsToPixels(315));
    Button1.SetStyle(5);
    Button1.SetColorScheme(2);
    Button1.SetBackColor(gui::RGB(114, 163, 223));
    Button1.SetBackOver(gui::RGB(192, 192, 255));
    Button1.SetForeColor(0);
    Button1.SetForeOver(0);
    Button1.SetMaskColor(gui::RGB(255, 255, 255));
    Button1.SetMousePointer(99);
    Button1.SetUseMaskColor(true);
    Button1.SetPicturePosition(0);
    Button1.SetUseGreyscale(false);
    Button1.SetSpecialEffect(0);
    Button1.SetHandPointer(true);
    Button1.SetCheckBoxBehaviour(true);
    Button1.SetValue(false);
    Button1.SetBarType(1);
    Button1.SetFont(gui::TurkishFont("Microsoft Sans Serif", 8.25));
    Button1.OnClick = [this] { ButtonClick(); };
    LeftForm1.InitProperties();
    LeftForm1.SetCaption("Tugla Duvar Deprem Analizi");
    LeftForm1.SetTag("Brick Wall Seismic Analysis");
    LeftForm1.SetRightMoveOps(false);
}

Wallfrm::~Wallfrm() { Window.Forget(this); }

void Wallfrm::Form_Load() {
    LeftForm1.Move(0, 0, 22, ScaleHeight());
    common::TranslateFormCaptions(*this);
    MemberKind = MainState.CurrentMemberKind;
    MemberNumber = MainState.CurrentMemberNumber;
}

void Wallfrm::Form_Unload(int&) {
    Duvar.reset();
    ToolWindows.Wallfrm = 0;
}

bool Wallfrm::Activate() {
    ToolWindows.Wallfrm = 1;
    int32_t concreteClass = 0;
    RecordNumber = WallRecordOfMember(MemberKind, MemberNumber, concreteClass);
    if (RecordNumber == 0 || !ReadWallRecord(RecordNumber, Record)) return false;
    YON = 0;
    Duvar = std::make_unique<cDuvar>();
    PrepareWallModel(*Duvar, Record, concreteClass);
    if (Duvar->RunAnalyse() != 0) return false;
    DrawPicture();
    ShowWallResults();
    return true;
}

void Wallfrm::DrawPicture() {
    if (!Duvar || !Duvar->AraDegTut()) return;
    int16_t step = -1;
    Duvar->GerilmeCiz(SCR.Surface(), YON, true, 2, 0.2f, 0.1f, step, LibraryTexture(1), LibraryTexture(0),
                      LibraryTexture(2));
}

void Wallfrm::ButtonClick() {
    YON = static_cast<uint8_t>(1 - YON);
    DrawPicture();
    ShowWallResults();
}

void Wallfrm::PrintWallText(const std::string& text, double x, double y) {
    gui::Picture& p = Surface();
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text);
}

void Wallfrm::ShowWallResults() {
    Surface().Cls();
    const int y0 = static_cast<int>(std::lround(SCR.Height())) + 5;
    for (const WallText& t : WallResultTexts(Record, YON, y0)) PrintWallText(t.text, t.x, t.y);
}

Wallfrm* CurrentWallWindow() { return Window.window; }

namespace {

void OpenFor(int32_t kind, int32_t number) {
    Window.Close();
    Wallfrm& w = Window.Make();
    if (ZovMain* main = MainWindow()) w.Move(main->Left() + 690, main->Top() + 5180);
    w.Show(gui::vbModeless, MainWindow());
    w.MemberKind = kind;
    w.MemberNumber = number;
    if (!w.Activate()) Window.Close();
}

}  // namespace

void ShowWallWindow(int32_t) { OpenFor(MainState.CurrentMemberKind, MainState.CurrentMemberNumber); }

void ShowInfillWallWindow(int32_t wall) { OpenFor(14, wall); }

void UnloadInfillWallWindow(int32_t) {
    Window.Close();
    ToolWindows.Wallfrm = 0;
}

}  // namespace virmon
