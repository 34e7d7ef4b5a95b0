/*
 * Lists the stored end moments of one column or wall panel, turned by a typed angle, and prints
 * the area and inertias of its section below the list. ColumnMemberResults runs the whole path: it
 * reads the record, has StaticResultRows turn and format the moments, fills the window and takes
 * the section from ColumnSection or PanelSection. Text1's change handler calls it again, so an
 * edited angle rereads the record and rebuilds the list. Window holds the one window they share,
 * and the section's area is also left in BiaxialCheck.
 */
#include "virmon/columns/member_static_results.h"
#include "virmon/columns/member_static_pictures.h"
#include "virmon/columns/biaxial_check.h"

#include <cmath>
#include <cstdlib>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

namespace {

using common::LangText;
using model::Model;
using VM = model::VerticalMemberRecord;

constexpr double Pi = 3.14159265358979323846;

SingleWindow<MemberStaticWindow> Window;

std::string Pattern() { return "##############0.0####"; }

bool IsPanelBeam(std::int32_t beam) { return beam >= 1 && beam <= 30001 && Model.BeamTable[beam].V15 != 0; }

}  // namespace

std::string StaticResultLabel(int row) {
    const bool assessment = SheetMouse.ExistingBuildingFlag != 0;
    switch (row) {
        case 1: return "1.(G+G+G+G)";
        case 2: return "2.(Q+Q+Q+Q)";
        case 3: return "3.(o+Q+o+Q)";
        case 4: return "4.(Q+o+Q+o)";
        case 5: return "5.(Q+Q+o+Q)";
        case 6: return "6.(o+Q+Q+o)";
        case 7: return "7.(o+o+Q+Q)";
        case 8: return LangText("Zemin itkisi", "Soil        ");
        case 9: return assessment ? LangText("- X-Deprem", "- X-Seismic") : LangText("X-Deprem+%5", "X-Seismic+%5");
        case 10: return assessment ? LangText("+X-Deprem", "+X-Seismic") : LangText("X-Deprem-%5", "X-Seismic-%5");
        case 11: return assessment ? LangText("- Y-Deprem", "- Y-Seismic") : LangText("Y-Deprem+%5", "Y-Seismic+%5");
        case 12: return assessment ? LangText("+Y-Deprem", "+Y-Seismic") : LangText("Y-Deprem-%5", "Y-Seismic-%5");
        case 13: return LangText("X-Ruzgar", "X-Wind  ");
        case 14: return LangText("Y-Ruzgar", "Y-Wind  ");
        case 15: {
            std::string t = common::StrDot(model::Model.Setting7_2);
            if (!t.empty() && t[0] == ' ') t.erase(0, 1);
            return LangText("Isi etkisi", "Thermal   ") + " (" + t + "°C)";
        }
        default: return {};
    }
}

// Turns each end's pair of moments as a plane vector: X becomes x·cos - y·sin and Y becomes x·sin
// + y·cos. With 10 and 4 at 90° and a unit factor of 1, the row shows -4 and 10. The loop number
// picks both the label and the record entry, so the two numberings must stay in step.
std::vector<std::array<std::string, 5>> StaticResultRows(const VM& r, double angleDeg) {
    const double a = angleDeg * Pi / 180, c = std::cos(a), s = std::sin(a);
    const double f = common::NumberText.MomentUnitFactor;
    std::vector<std::array<std::string, 5>> rows;
    for (int m = 1; m <= 15; ++m) {
        const double xt = r.Get(VM::TopMomentX, m), xb = r.Get(VM::BottomMomentX, m);
        const double yt = r.Get(VM::TopMomentY, m), yb = r.Get(VM::BottomMomentY, m);
        rows.push_back({StaticResultLabel(m), common::FieldNum((xt * c - yt * s) * f, 12, 3), common::FieldNum((xb * c - yb * s) * f, 12, 3),
                        common::FieldNum((xt * s + yt * c) * f, 12, 3), common::FieldNum((xb * s + yb * c) * f, 12, 3)});
    }
    return rows;
}

double AngleOfText(const std::string& text) {
    // The longest leading run that reads as a number with a point.
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    char* end = nullptr;
    // strtod stops at the first character it can't use, so "12.5x" gives 12.5. A lone "-", met
    // while a negative angle is being typed, reads as no number and gives 0, as do "nan" and
    // "1e999", which fail the finite test.
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return 0;
    return v;
}

MemberSection ColumnSection(std::int32_t column) {
    MemberSection s;
    if (column < 1 || column > 15001) return s;
    const model::ColumnEntry& e = Model.ColumnTable[column];
    // Indices past ColumnCount continue into the polygon column table: with 40 columns, index 43
    // is polygon entry 3.
    if (column > Model.ColumnCount && Model.ColumnCount > 0) {
        // A polygon column: its outline turned by its position's angle.
        const long k = column - Model.ColumnCount;
        if (k < 1 || k > 4001) return s;
        const long divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
        const long position = Model.PolygonColumnTable[k].Number % divisor;
        // The outline is loaded, turned and integrated in the shared work polygon, so these calls
        // must keep their order, and an outline held there before is replaced.
        common::LoadElementPolygon(Model.PolygonColumnTable[k].OutlineTag);
        if (position >= 1 && position <= 10001) common::RotatePolygon(Model.NodeTable[position].Angle * Pi / 180);
        // The integrals of x² and of y² about the centroid are shown as Ix
        // and Iy, as b³h/12 and h³b/12 are for a rectangle.
        float area = 0, x2 = 0, y2 = 0, xy = 0;
        common::PolygonAreaCentroid(area, x2, y2, xy);
        s.Area = area;
        s.Ix = x2 * 10000.0;
        s.Iy = y2 * 10000.0;
        s.Ixy = std::fabs(xy) * 10000.0;
        return s;
    }
    const long divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    // The remainder of the number by the divisor is the position: 307 with 100 gives 7. A position
    // outside the node table is treated as kind 1, and each kind other than 2 takes the rectangle
    // formulas below.
    const long position = e.Number - (e.Number / divisor) * divisor;
    const int type = position >= 1 && position <= 10001 ? Model.NodeTable[position].Kind : 1;
    const double b = e.SizeX, h = e.SizeY;
    if (type == 2) {
        s.Area = Pi * b * b / 4;
        s.Ix = Pi * std::pow(b, 4) / 64;
        // A second size makes a ring only when it is more than 5 below the diameter: 100 and 60
        // give π/4·(100² - 60²) = 5026.5 cm², while 100 and 97 count as a solid circle.
        if (h > 0 && h < b - 5) {
            s.Area -= Pi * h * h / 4;
            s.Ix -= Pi * std::pow(h, 4) / 64;
        }
        s.Iy = s.Ix;
        return s;
    }
    s.Area = b * h;
    // Ix carries the cube of the first size, not of the second: 30 by 60 gives Ix = 135000 and Iy
    // = 540000. Ixy stays 0, as the sides lie along the axes.
    s.Ix = b * b * b * h / 12;
    s.Iy = h * h * h * b / 12;
    return s;
}

MemberSection PanelSection(std::int32_t beam) {
    MemberSection s;
    if (beam < 1 || beam > 30001) return s;
    const model::BeamEntry& e = Model.BeamTable[beam];
    // The ends are where the panel's own axis crosses its start and end axes. Ends 4 m apart with
    // a width of 20 give 400 · 20 = 8000 cm²; Ix takes the cube of the length, Iy that of the
    // width.
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double length = std::hypot(x2 - x1, y2 - y1) * 100;  // cm
    const double t = e.Width;
    s.Area = length * t;
    s.Ix = length * length * length * t / 12;
    s.Iy = t * t * t * length / 12;
    return s;
}

MemberStaticWindow::MemberStaticWindow()
    : ZovForm1(*this), Image1(*this), Label1(*this), Text1(*this), ListView1(*this) {
    SetUpSmallWindow(*this, "Force", 570, 525);
    ZovForm1.InitProperties();
    Image1.Move(67, 31, 431, 100);
    Image1.SetPicture(MemberStaticPictureOf(MemberStaticPicture::StraightBeam));
    Label1.Move(417, 55, 142, 49);
    Label1.SetCaption(" ACI");
    Label1.SetTag(" ANGLE");
    Label1.SetBackColor(gui::RGB(0, 0, 192));
    Label1.SetForeColor(gui::RGB(255, 255, 255));
    Label1.SetAlignment(2);
    Label1.SetVisible(false);
    Text1.Move(431, 75, 113, 22);
    Text1.SetText("0");
    Text1.SetAlignment(2);
    Text1.SetVisible(false);
    // Attached after the first SetText, so that setting the "0" can't start a refill while the
    // window is still being built.
    Text1.OnChange = [] { ColumnMemberResults(MainState.CurrentMemberNumber); };
    ListView1.Move(4, 130, 561, 249);
}

MemberStaticWindow::~MemberStaticWindow() { Window.Forget(this); }

void MemberStaticWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    common::TranslateFormCaptions(*this);
}

// Active, the window holds the main window's focus (the plan takes no wheel).
void MemberStaticWindow::Form_Activate() {
    ToolWindows.Force = 2;
    MainState.ActiveSurface = 2;
}

void MemberStaticWindow::Form_Deactivate() {
    ToolWindows.Force = 0;
    Unload();
}

MemberStaticWindow& FillMemberStaticWindow(const MemberStaticList& list) {
    MemberStaticWindow& w = Window.Make();
    w.ZovForm1.SetCaption(list.Caption);
    gui::ListView& view = w.ListView1;
    view.ClearItems();
    view.ClearColumns();
    view.SetView(gui::lvwReport);
    for (std::size_t c = 0; c < list.Headings.size(); ++c) view.AddColumn(list.Headings[c], list.Widths[c]);
    for (const auto& row : list.Rows) {
        gui::ListItem& item = view.AddItem(row[0]);
        for (int i = 1; i <= 4; ++i) item.SetSubItems(i, row[static_cast<std::size_t>(i)]);
    }
    // Items are counted from 1, so this is the last row. For a column or panel that is the blank
    // row after case 15, which leaves the load cases unselected; an empty list selects nothing.
    if (view.ItemCount() > 0) view.SetSelectedItem(&view.Item(view.ItemCount()));
    return w;
}

void ShowMemberStaticWindow(MemberStaticWindow& w) {
    if (!w.Visible()) w.Show(gui::vbModeless, MainWindow());
}

void ColumnMemberResults(std::int32_t member) {
    // A beam of the main window is a wall panel here; its wall record holds the moments.
    const bool panel = MainState.CurrentMemberKind == 2 && IsPanelBeam(member);
    VM r;
    long number = 0;
    try {
        if (panel) {
            model::BeamRecord b;
            rt::Get(model::BeamFileNo, member, b);
            // A panel takes two reads: its beam record names the wall record, and that one holds
            // the moments. With no wall number or a closed panel file, r stays as constructed and
            // the list is still shown.
            const long wall = b.Get(model::BeamRecord::PanelRecord);
            if (wall >= 1 && rt::Files.IsOpen(model::PanelFileNo)) rt::Get(model::PanelFileNo, wall, r);
        } else if (member >= 1) {
            rt::Get(model::ColumnFileNo, member, r);
        }
    } catch (const rt::VbError&) {
        // A failed read may have left part of a record in r, so it is replaced by a fresh one.
        r = VM{};
    }
    if (panel)
        number = Model.BeamTable[member].Number;
    else if (member >= 1 && member <= 15001)
        number = Model.ColumnTable[member].Number;
    MemberStaticList list;
    list.Caption = "   " + common::ElementLetter(panel ? "P" : "S") + std::to_string(number) +
                   LangText(" ELEMANI STATIK SONUCLARI", " MEMBER STATIC RESULTS   ");
    list.Headings = {LangText("Kombinasyon", "Combination"), LangText("Mx (ust)", "Mx (up) "),
                     LangText("Mx (alt)", "Mx (down)"), LangText("My (ust)", "My (up) "), LangText("My (alt)", "My (down)")};
    // The angle box: made first, as its text turns the moments.
    MemberStaticWindow& shown = Window.Make();
    shown.Image1.SetPicture(MemberStaticPictureOf(MemberStaticPicture::Column));
    list.Rows = StaticResultRows(r, AngleOfText(shown.Text1.Text()));
    list.Rows.push_back({});
    MemberStaticWindow& w = FillMemberStaticWindow(list);
    w.Label1.Move(w.Label1.Left(), 60);
    w.Text1.Move(w.Text1.Left(), 80);
    w.Label1.SetVisible(true);
    w.Text1.SetVisible(true);
    const MemberSection s = panel ? PanelSection(member) : ColumnSection(member);
    // The section computations after it take this area as the current one.
    BiaxialCheck.SectionArea = static_cast<float>(s.Area);
    gui::Picture& surface = w.Surface();
    // Erases the strip holding the four text lines (y 410 to 455); without it a refill would print
    // the new figures over the old ones.
    surface.Line(0, 400, 400, 500, gui::vbButtonFace, gui::BoxMode::Filled);
    surface.SetForeColor(gui::vbWindowText);
    const std::pair<int, std::string> lines[] = {
        {410, "Ac=" + common::FormatNum(s.Area, "###########0.0####") + " cm²"},
        {425, "Ix=" + common::FormatNum(s.Ix, Pattern()) + " cm4"},
        {440, "Iy=" + common::FormatNum(s.Iy, Pattern()) + " cm4"},
        {455, "Ixy=" + common::FormatNum(s.Ixy, Pattern()) + " cm4"},
    };
    for (const auto& [y, text] : lines) {
        surface.SetCurrentX(60);
        surface.SetCurrentY(y);
        surface.Print(text);
    }
    ShowMemberStaticWindow(w);
}

MemberStaticWindow* CurrentMemberStaticWindow() { return Window.window; }

void CloseMemberStaticWindow() { Window.Close(); }

}  // namespace virmon
