/*
 * Lists the loads on one column in a small window that unloads itself on deactivation.
 * ColumnLoadRows gathers the rows from two sources, first the external load table and then the
 * load records indexed to the column, and turns them into text in the chosen units.
 * ShowColumnLoadsWindow takes the column from the shared MainState, has Fill rebuild the list, and
 * only then shows the window. The rows are computed once per Fill, so a later change in the model
 * shows only after the next opening.
 */
#include "virmon/columns/column_loads_list.h"

#include <cmath>

#include <QImage>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;
using model::Model;

// Holds the one window of this kind; the show, current and close functions below all go through
// it.
SingleWindow<ColumnLoadsWindow> Window;

const char* const Pattern = "#####0.0##";

std::string DeadText() { return LangText("Olu yuk", "Dead load"); }
std::string LiveText() { return LangText("Hareketli yuk", "Live load    "); }

// The load case text of an external load; empty for a case outside 0..5.
std::string CaseText(long code) {
    switch (code) {
        case 0: return DeadText();
        case 1: return LiveText();
        case 2: return LangText("Zemin yuk", "Soil load");
        case 3: return LangText("Deprem", "Seismic");
        case 4: return LangText("Ruzgar", "Wind  ");
        case 5: return LangText("Isi yuku", "Thermal load");
        default: return {};
    }
}

// An index outside 1 to 15001 gives 0, which the caption prints and ColumnLoadRows treats as
// having no external loads.
long TableNumber(long column) { return column >= 1 && column <= 15001 ? Model.ColumnTable[column].Number : 0; }

// The text of the member that passes a load: wall panel, beam or slab.
std::string PassingMember(int code, float livePz, float liveMx) {
    // The sign and size of the code choose the table: -7 is row 7 of the beam table written with
    // the panel letter, 10012 is row 12 of the same table as a beam, and 12 is row 12 of the floor
    // table. The test for codes above 10000 must stay ahead of the slab test, which would take
    // them too. Code 0 gives an empty text.
    if (code < 0) {
        const long e = -static_cast<long>(code);
        // A row past the end of the table shows the letter alone instead of reading the table.
        if (e > 30001) return common::ElementLetter("P");
        return common::ElementLetter("P") + common::ElementName(Model.BeamTable[e].Number, Model.BeamDivisor);
    }
    if (code > 10000) {
        const long e = code - 10000;
        if (e > 30001) return common::ElementLetter("K");
        return common::ElementLetter("K") + common::ElementName(Model.BeamTable[e].Number, Model.BeamDivisor);
    }
    if (code >= 1) {
        std::string t = common::ElementLetter("D") + common::ElementName(Model.FloorTable[code].Number, Model.SlabDivisor);
        // The mark goes on a slab whose live axial load and moment add up to zero.
        if (livePz + liveMx == 0) t += "WL";
        return t;
    }
    return {};
}

// Picture6: a column between two floors with the loads of the list's
// columns, Pz down its axis, Px and Py across it, Mx and My about it.
QImage LoadsPicture() {
    gui::Picture p(104, 260);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::QBColor(15));
    p.Cls();
    const gui::Color concrete = gui::RGB(150, 150, 150), edge = gui::QBColor(0), red = gui::QBColor(4),
                     blue = gui::QBColor(1);
    p.Line(8, 40, 96, 52, concrete, gui::BoxMode::Filled);    // the floor above
    p.Line(8, 220, 96, 232, concrete, gui::BoxMode::Filled);  // the floor below
    p.Line(40, 52, 64, 220, concrete, gui::BoxMode::Filled);  // the column
    p.Line(40, 52, 64, 220, edge, gui::BoxMode::Box);
    const auto arrow = [&](double x1, double y1, double x2, double y2, gui::Color c) {
        p.Line(x1, y1, x2, y2, c);
        // The head is two strokes that go 6 back along the unit direction and 3 to either side.
        // For Pz, from (52, 6) to (52, 38), the direction is (0, 1) and the strokes end at (55,
        // 32) and (49, 32). The two ends must differ, since the length is a divisor.
        const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
        const double ux = dx / l, uy = dy / l;
        p.Line(x2, y2, x2 - 6 * ux + 3 * uy, y2 - 6 * uy - 3 * ux, c);
        p.Line(x2, y2, x2 - 6 * ux - 3 * uy, y2 - 6 * uy + 3 * ux, c);
    };
    arrow(52, 6, 52, 38, red);     // Pz
    arrow(6, 90, 38, 90, red);     // Px
    arrow(92, 120, 66, 136, red);  // Py, seen at an angle
    p.Circle(52, 170, 18, blue, 0.4, 2.7);
    p.Circle(52, 186, 12, blue, 3.6, 5.9);
    p.SetFontName("Tahoma");
    p.SetFontSize(8);
    p.SetFontBold(true);
    const auto text = [&](double x, double y, const char* t, gui::Color c) {
        p.SetForeColor(c);
        p.SetCurrentX(x);
        p.SetCurrentY(y);
        p.PrintInline(t);
    };
    text(58, 8, "Pz", red);
    text(8, 74, "Px", red);
    text(74, 104, "Py", red);
    text(72, 150, "Mx", blue);
    text(72, 188, "My", blue);
    // The copy owns its pixels, so it outlives the local picture.
    return p.Image().copy();
}

}  // namespace

std::string ColumnLoadsCaption(std::int32_t column) {
    return "   " + common::ElementLetter("S") + std::to_string(TableNumber(column)) +
           LangText(" ELEMANI YUK BILGISI", " MEMBER LOADS       ");
}

std::vector<std::pair<std::string, int>> ColumnLoadsHeaders() {
    // One header for each of the eight cells of a row, in the same order. The widths add up to 520
    // pixels, which fits the 526 pixel list set in the constructor.
    return {{"", 30},  {LangText(" Kombinasyon  ", " Combination  "), 120}, {"Px", 60}, {"Py ", 60}, {"Pz", 60}, {"Mx", 60},
            {"My", 60}, {LangText("Eleman", "Member"), 70}};
}

std::vector<ColumnLoadRow> ColumnLoadRows(std::int32_t column) {
    std::vector<ColumnLoadRow> rows;
    const long number = TableNumber(column);
    const double force = model::Options.ForceUnitFactor;
    const double moment = common::NumberText.MomentUnitFactor;
    // Every row passes through here in model units and is scaled by the force or moment factor on
    // the way to text. The row number comes from the rows so far, so it runs on from the external
    // loads into the passed ones.
    const auto add = [&](const std::string& kase, double px, double py, double pz, double mx, double my, const std::string& member) {
        rows.push_back({" " + std::to_string(rows.size() + 1), kase, FormatNum(px * force, Pattern), FormatNum(py * force, Pattern),
                        FormatNum(pz * force, Pattern), FormatNum(mx * moment, Pattern), FormatNum(my * moment, Pattern), member});
    };
    // External loads of the column (kind 3), those with a value of 0.01 or more.
    for (long i = 1; i <= 6000; ++i) {
        const model::ExternalLoadEntry& e = Model.ExternalLoadTable[i];
        // The first entry with number 0 ends the table; entries behind it are not read.
        if (e.Number == 0) break;
        if (e.Number != number || e.V8 != 3 || number == 0) continue;
        const float my = e.V2, px = e.V4, pz = e.V5, py = e.V6, mx = e.V7;
        // The limit applies to the model's own units, before the factors. One component at 0.01 or
        // above is enough to keep the row, and its small ones are then listed as well.
        if (std::fabs(px) < 0.01 && std::fabs(py) < 0.01 && std::fabs(pz) < 0.01 && std::fabs(mx) < 0.01 && std::fabs(my) < 0.01)
            continue;
        add(CaseText(std::lrint(e.V3)), px, py, pz, mx, my, LangText("Dış Yük  ", "Ex.load  "));
    }
    // Loads passed by other members, in ".LOA" record order.
    using L = model::MemberLoadRecord;
    const auto& index = model::ResultFiles.LoadRefTable;
    // Records count from 1, so the last usable index is the size less one. An empty index table
    // gives -1 and the loop does not run.
    const long count = std::min<long>(model::ResultFiles.LoadRecordCount, static_cast<long>(index.size()) - 1);
    for (long r = 1; r <= count; ++r) {
        // The index table marks a load on a column as 100000 plus its table index, so column 12
        // matches 100012. Testing it first avoids reading the records of other members.
        if (index[static_cast<std::size_t>(r)] != 100000 + column) continue;
        L rec;
        try {
            rt::Get(model::LoadFileNo, r, rec);
        } catch (const rt::VbError&) {
            // A failed read ends the list; the rows gathered so far are still returned.
            break;
        }
        if (rec.Get(L::LoadKind) == 3) continue;
        // A column's load record: dead My, live My, dead Pz, dead Mx, live Pz, live Mx.
        const float deadMy = rec.Get(L::Start), liveMy = rec.Get(L::Length), deadPz = rec.Get(L::DeadStart),
                    deadMx = rec.Get(L::DeadEnd), livePz = rec.Get(L::LiveStart), liveMx = rec.Get(L::LiveEnd);
        const std::string member = PassingMember(rec.Get(L::SourceCode), livePz, liveMx);
        // Each record gives two rows, dead then live, even when one of them is zero. These loads
        // have no horizontal part, so Px and Py are 0.
        add(DeadText(), 0, 0, deadPz, deadMx, deadMy, member);
        add(LiveText(), 0, 0, livePz, liveMx, liveMy, member);
    }
    return rows;
}

ColumnLoadsWindow::ColumnLoadsWindow() : ZovForm1(*this), ListView1(*this), Picture6(*this) {
    SetUpSmallWindow(*this, "Tool4", 640, 300);
    ZovForm1.InitProperties();
    ListView1.Move(0, 30, 526, 266);
    Picture6.Move(530, 34, 104, 260);
    Picture6.SetPicture(LoadsPicture());
}

// The holder is told that this window is gone, so that it does not keep a pointer to it.
ColumnLoadsWindow::~ColumnLoadsWindow() { Window.Forget(this); }

void ColumnLoadsWindow::Form_Load() { ZovForm1.Move(0, 0, ScaleWidth(), 30); }

// Active, the window holds the main window's focus (the plan takes no wheel).
void ColumnLoadsWindow::Form_Activate() { MainState.ActiveSurface = 2; }

void ColumnLoadsWindow::Form_Deactivate() {
    // A list-only window: it goes as soon as another window is activated.
    Unload();
}

void ColumnLoadsWindow::Fill(std::int32_t column) {
    ZovForm1.SetCaption(ColumnLoadsCaption(column));
    // Items and columns are cleared first, so a repeated Fill does not add to the old content.
    ListView1.ClearItems();
    ListView1.ClearColumns();
    ListView1.SetView(gui::lvwReport);
    ListView1.SetGridLines(true);
    for (const auto& [text, width] : ColumnLoadsHeaders()) ListView1.AddColumn(text, width);
    for (const ColumnLoadRow& row : ColumnLoadRows(column)) {
        // Cell 0 is the item's own text; cells 1 to 7 become its sub-items.
        gui::ListItem& item = ListView1.AddItem(row[0]);
        for (int i = 1; i < 8; ++i) item.SetSubItems(i, row[static_cast<std::size_t>(i)]);
    }
}

// The argument is ignored; the column is the main window's current member.
void ShowColumnLoadsWindow(std::int32_t) {
    ColumnLoadsWindow& w = Window.Make();
    w.Fill(MainState.CurrentMemberNumber);
    w.Show(gui::vbModeless, MainWindow());
}

ColumnLoadsWindow* CurrentColumnLoadsWindow() { return Window.window; }

void CloseColumnLoadsWindow() { Window.Close(); }

}  // namespace virmon
