/*
 * Works out the three capacity checks of a pile and draws its result sheet. The sheet function
 * arranges the window, clears the picture, reads the pile record and passes it to the check, whose
 * result supplies the table values, their colours and the closing verdict. The check takes forces
 * from the record and capacities from the project table, and draws nothing. Forces keep the
 * record's unit until they are printed with the force factor.
 */
#include "virmon/foundation/pile_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/number_text.h"
#include "engineering/foundation/pile_pulling_load.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/foundation/foundation_sheet_text.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/view_reset.h"

namespace virmon {

namespace {

using PR = model::PileRecord;
namespace ff = model::foundationfields;
using common::LangText;
using namespace foundation_sheet;

// The pile figure at (x, y) of the result picture, about 307 x 215 pixels:
// the ground, the pile cap, the shaft with its tip and the skin friction
// and tip resistance arrows.
void DrawPileFigure(gui::Picture& p, double x, double y) {
    const gui::Color soil = gui::RGB(150, 120, 80), concrete = gui::RGB(190, 190, 190), edge = gui::QBColor(15);
    const gui::Color arrow = gui::QBColor(14), load = gui::QBColor(12);
    // The width is set here so that the figure does not depend on what was drawn before it. All
    // sizes below are fixed offsets from x and y, so the figure does not scale with the pile.
    p.SetDrawWidth(1);
    p.Line(x, y, x + 306, y + 214, gui::RGB(128, 128, 128), gui::BoxMode::Box);
    p.Line(x + 10, y + 60, x + 296, y + 62, soil, gui::BoxMode::Filled);
    // Drawn after the ground strip, which it has to cover between x + 103 and x + 203.
    p.Line(x + 103, y + 40, x + 203, y + 70, concrete, gui::BoxMode::Filled);
    p.Line(x + 103, y + 40, x + 203, y + 70, edge, gui::BoxMode::Box);
    p.Line(x + 138, y + 70, x + 168, y + 190, concrete, gui::BoxMode::Filled);
    p.Line(x + 138, y + 70, x + 168, y + 190, edge, gui::BoxMode::Box);
    // The two tip lines meet at x + 153, the middle of the shaft edges at 138 and 168.
    p.Line(x + 138, y + 190, x + 153, y + 204, edge);
    p.Line(x + 168, y + 190, x + 153, y + 204, edge);
    p.Line(x + 153, y + 8, x + 153, y + 38, load);
    p.Line(x + 153, y + 38, x + 148, y + 30, load);
    p.Line(x + 153, y + 38, x + 158, y + 30, load);
    for (int k = 0; k < 4; ++k) {
        // Four pairs of marks start at y + 90, 115, 140 and 165, each 10 pixels long and 10 pixels
        // clear of the shaft.
        const double ty = y + 90 + 25 * k;
        p.Line(x + 128, ty + 10, x + 128, ty, arrow);
        p.Line(x + 178, ty + 10, x + 178, ty, arrow);
    }
    p.Line(x + 153, y + 212, x + 153, y + 206, arrow);
}

}  // namespace

PileCheck PileCapacityCheck(const PR& r, std::int32_t pile, double overstrength) {
    PileCheck c;
    const bool entry = model::Model.PileTable.InRange(pile);
    // A pile without a table entry gets zero capacities, so any positive long or short force
    // fails.
    c.LongCapacity = entry ? ff::PileCapacityLongTerm(ff::Pile(pile)) : 0;
    c.ShortCapacity = entry ? ff::PileCapacityShortTerm(ff::Pile(pile)) : 0;
    // Pulling is negative here, and its limit is half the long-term capacity: 80 gives -40.
    c.PullCapacity = -c.LongCapacity / 2;
    c.LongForce = r.Get(PR::LongTermLoad);
    c.ShortForce = r.Get(PR::ShortTermLoad);
    // A zero overstrength factor is outside the data model: no seismic share.
    c.PullForce = engineering::PilePullingLoad(r, overstrength).value_or(c.LongForce);
    // The comparisons are strict, so a force equal to its capacity passes.
    c.LongFails = c.LongForce > c.LongCapacity;
    c.ShortFails = c.ShortForce > c.ShortCapacity;
    // Both values carry their sign, so the test runs the other way round. With a limit of -40, a
    // force of -50 fails and -30 passes.
    c.PullFails = c.PullCapacity > c.PullForce;
    return c;
}

void DrawPileResultSheet(std::int32_t pile) {
    NoteResultSheetCall("pile", pile);
    // 1. The button frames of a foundation member, the tool views, the picture.
    if (ZovMain* w = MainWindow()) {
        // Frames 4 and 3 take the places of frames 0 and 1, and each is moved before it is made
        // visible.
        w->Frame[4].Move(w->Frame[0].Left(), w->Frame[0].Top());
        w->Frame[4].SetVisible(true);
        w->Frame[3].Move(w->Frame[1].Left(), w->Frame[1].Top());
        w->Frame[3].SetVisible(true);
    }
    CloseToolViews(0);
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = CurrentResultPicture();
    if (p) p->Cls();
    const model::OptionsState& o = model::Options;
    const double f = o.ForceUnitFactor;

    // 2, 3. The title; the record and the load-case strip.
    PrintOnPicture(rt::LTrim(rt::Str(pile)) + LangText(". KAZIK SONUCLARI", ". PILE RESULTS"));
    common::LoadCaseNames();
    PR r;
    // With the file closed the record keeps its initial values and the sheet is still drawn.
    if (rt::Files.IsOpen(model::PileFileNo)) rt::Get(model::PileFileNo, pile, r);
    // Worked out once for forces, colours and verdict, so these cannot disagree. One failed check
    // of the three is enough for the insufficient verdict.
    const PileCheck c = PileCapacityCheck(r, pile, model::Model.Setting11_1);

    // 4. The capacity table.
    Text(12, LangText("KAZIK KAPASITE KONTROLU:", "PILE CAPACITY CHECK:"), 2, 21, 1);
    Text(10, "N (G+Q)                             N (G+Q+E)                             N (G+Q-E)", 20, 22);
    Text(10, LangText("Uzun sureli kombinasyon", "Long time combination  "), 14, 23);
    Text(10, LangText("Kisa sureli kombinasyon", "Short time combination "), 33, 23);
    Text(10, LangText("Kazık çekme kontrolu", "Pile pulling control "), 52, 23);
    Text(10, "Nr     " + o.ForceUnitText + ":", 3, 24);
    Text(10, "Nd    " + o.ForceUnitText + ":", 3, 25);

    // 5. Capacities.
    Number(11, f * c.LongCapacity, 18, 24, 7, 3);
    Number(11, f * c.ShortCapacity, 35, 24, 7, 3);
    Number(11, f * c.PullCapacity, 52, 24, 7, 3);

    // 6, 7. The design forces, failing ones in red.
    Number(c.LongFails ? 12 : 11, f * c.LongForce, 18, 25, 7, 3);
    // The checks compare unrounded values, so a force can be red although it prints the same three
    // decimals as its capacity.
    Number(c.ShortFails ? 12 : 11, f * c.ShortForce, 35, 25, 7, 3);
    Number(c.PullFails ? 12 : 11, f * c.PullForce, 52, 25, 7, 3);

    // 8. The pile figure.
    if (p) DrawPileFigure(*p, 260, 40);

    // 9. The spring constant.
    const bool entry = model::Model.PileTable.InRange(pile);
    // Pile types count from 0 and the ratio rows from 1, so type 2 reads row 3. A type outside 0
    // to 4 takes the nearest row, and a pile without an entry takes row 1.
    const int row = entry ? std::clamp<int>(ff::PileType(ff::Pile(pile)), 0, 4) + 1 : 1;
    const double ratio = ff::PileTypeTipRatio(row);
    // Single precision keeps the trailing digits of a double out of the text.
    Text(11, "Qp/Qu=" + rt::LTrim(rt::Str(static_cast<float>(ratio))), 35, 18);
    // The bracket of the formula is printed as one number: a ratio of 0.4 gives 0.5 × 0.4 + 0.5 =
    // 0.7.
    Text(11, "Kz = H ×( 0.5 + 0.5 × Qp/Qs ) / ( E × Ap ) = " + common::FormatNum(0.5 * ratio + 0.5, "#0.##") +
                 " × H  / ( E × Ap )",
         35, 19);
    Text(11, "H = " + common::FormatNum(static_cast<double>(r.Get(PR::Length)), "##0.##") + " m", 35, 20);

    // 10. The verdict.
    if (c.Fails()) Text(12, LangText("KAZIK KAPASITESI YETERSIZDIR.", "INSUFFICIENT PILE CAPACITY   "), 3, 27);
    else Text(14, LangText("KAZIK KAPASITESI YETERLIDIR.", "PILE CAPACITY Ok.           "), 3, 27);
}

}  // namespace virmon
