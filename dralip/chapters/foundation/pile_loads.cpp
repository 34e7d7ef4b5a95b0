/*
 * Prints the pile section: a figure, then a block of rows per pile, then the summed dead and live
 * loads. PrintPileLoads reads the pile records by number and takes the diameter, type and
 * capacities from the pile table entry of the same number, so the two must stay in the same order.
 * The axial forces follow the caller's column layout and are scaled to the project's force unit,
 * while the check loads and capacities stay unscaled. The print position is held in the shared
 * Engine state, on which the page breaks depend.
 */
#include "dralip/chapters/foundation/pile_loads.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/picture_arrow.h"
#include "dralip/engine/print_state.h"
#include "engineering/foundation/pile_pulling_load.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"

namespace dralip::foundation {

using namespace model::foundationfields;

using model::Model;
using model::PileRecord;

namespace {

// With 1440 units to an inch of 25.4 mm, 2100 gives 37.0 mm and 2715 gives 47.9 mm. The ratio
// equals that of the 140 x 181 pixel image, so the figure is not distorted; change the image size
// and these two together.
constexpr double FigureWidthMm = 2100.0 / 1440 * 25.4, FigureHeightMm = 2715.0 / 1440 * 25.4;

}  // namespace

// The sign follows the verdict passed in and is not worked out from the numbers. A load of 40
// against a capacity of 50 with pass set gives " < "; a pulling load of -20 against -30 with pass
// set gives " > ".
std::string PileCheckText(const std::string& lead, std::optional<double> load, bool pass, bool pulling, const std::string& capacityText,
                          double capacity) {
    // The nine blanks, the dash and three blanks take 13 characters, as do the 10 of the number
    // and the 3 of the comparison, so the capacity stays in its column. pass is not looked at
    // here.
    if (!load) return lead + "         -   " + capacityText + FieldNum(capacity, 10, 3);
    const char* comparison = pulling == pass ? " > " : " < ";
    return lead + FieldNum(*load, 10, 3) + comparison + capacityText + FieldNum(capacity, 10, 3) + (pass ? " ò" : " ñ");
}

QImage MakePileFigure() {
    QImage image(140, 181, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // The footing over the pile head and the ground line.
    p.drawRect(QRectF(25, 14, 90, 22));
    p.drawLine(QPointF(5, 14), QPointF(25, 14));
    p.drawLine(QPointF(115, 14), QPointF(135, 14));
    for (int x = 8; x < 25; x += 6) p.drawLine(QPointF(x, 14), QPointF(x - 4, 19));
    for (int x = 118; x < 135; x += 6) p.drawLine(QPointF(x, 14), QPointF(x - 4, 19));
    // The pile shaft, its diameter d at the top and its length H beside it.
    p.setBrush(QColor(220, 220, 220));
    // The shaft begins at y = 36, where the footing ends (14 + 22), and is centred on x = 70, the
    // line of the N and Qp arrows.
    p.drawRect(QRectF(58, 36, 24, 118));
    p.setBrush(Qt::NoBrush);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.drawLine(QPointF(58, 44), QPointF(82, 44));
    p.drawText(QPointF(66, 56), "d");
    p.drawLine(QPointF(100, 36), QPointF(100, 154));
    p.drawLine(QPointF(95, 36), QPointF(105, 36));
    p.drawLine(QPointF(95, 154), QPointF(105, 154));
    p.drawText(QPointF(106, 100), "H");
    // The load on the head, the skin friction Qs along the shaft and the tip
    // resistance Qp.
    p.setBrush(Qt::black);
    const auto arrow = [&](QPointF from, QPointF to) { PictureArrow(p, from, to, 6, 3); };
    arrow(QPointF(70, 0), QPointF(70, 13));
    p.drawText(QPointF(74, 10), "N");
    // Three arrows, ending at y = 70, 100 and 130, point upwards because the friction acts against
    // the load N.
    for (double y = 70; y <= 130; y += 30) arrow(QPointF(50, y + 12), QPointF(50, y));
    p.drawText(QPointF(20, 104), "Qs");
    arrow(QPointF(70, 176), QPointF(70, 156));
    p.drawText(QPointF(76, 175), "Qp");
    return image;
}

void PrintPileLoads(const FoundationCaseLayout& layout) {
    // The loop reads both the record file and the pile table by this number, so the count must not
    // pass the table's upper bound.
    const std::int32_t piles = std::min<std::int32_t>(model::ResultFiles.PileRecordCount, decltype(Model.PileTable)::Upper);
    if (piles <= 0) return;
    const double fu = model::Options.ForceUnitFactor;
    const auto line = [](const std::string& text) { BodyLine(Converted(text)); };
    PrintPageHeader(0);
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(MakePileFigure(), 80 + Engine.PageOffsetX, Engine.LineY + Engine.PageOffsetY, FigureWidthMm,
                                             FigureHeightMm);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(80, Engine.LineY, 0, 0, 0, -3, 0, 34);
    }
    // The room for the figure is taken in text output too, although nothing is drawn there.
    Engine.LineY += 45;
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(PrintableText(common::LangText("KAZIKLARA GELEN YÜKLER", "LOADS ON PILES")), x, Engine.LineY, 10, 1);
        line(slab_beam::TopRule("", LoadTableCells));
    };
    head();
    // The first ten characters give way to the cell with the pile length. The min keeps substr
    // from throwing when the header line is shorter than that, and the result is then empty.
    const std::string header2 = layout.HeaderLine2.substr(std::min<std::size_t>(10, layout.HeaderLine2.size()));
    // Builds the force cells for the layout columns from..to. A column without a load case (slot 0
    // or less) adds no blank cell, so the cells after it move left.
    const auto forces = [&](const PileRecord& r, int from, int to) {
        std::string s;
        for (int p = from; p <= to; ++p) {
            const int slot = layout.Columns[static_cast<std::size_t>(p)];
            if (slot > 0) s += FieldNum(r.Get(PileRecord::AxialForce(slot)) * fu, 10, 2);
        }
        return s;
    };
    double ng = 0, nq = 0;
    for (std::int32_t j = 1; j <= piles; ++j) {
        // The check stands before the whole block, so that a pile's rows are not parted by a page
        // break. The table is closed on the old page and its head repeated on the new one.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 25) {
            line(slab_beam::BottomRule("", LoadTableCells));
            PrintPageHeader(1);
            head();
        }
        PileRecord r;
        rt::Get(model::PileFileNo, j, r);
        const std::optional<double> pulling = engineering::PilePullingLoad(r, Model.Setting11_1);
        const model::PileEntry& pile = Model.PileTable[j];
        // The stored type counts from 0 and the type table from 1. A row outside 1 to 5 prints "-"
        // for modulus and tip ratio and is never looked up.
        const int row = PileType(pile) + 1;
        const bool known = row >= 1 && row <= 5;
        const double longLoad = r.Get(PileRecord::LongTermLoad), shortLoad = r.Get(PileRecord::ShortTermLoad);
        const double longCapacity = PileCapacityLongTerm(pile), shortCapacity = PileCapacityShortTerm(pile);
        line(slab_beam::PadText("¡PILE " + std::to_string(j), 10) + layout.HeaderLine1);
        line(ClosedLoadLine(slab_beam::PadText("¡d=" + common::FormatNum(PileDiameter(pile), "###0") + " cm", 11) + "¡" + forces(r, 1, 8), 103));
        line(slab_beam::PadText("¡H=" + common::FormatNum(r.Get(PileRecord::Length), "###0.##") + " m", 10) + header2);
        line(ClosedLoadLine(slab_beam::PadText("¡E=" + (known ? common::FormatNum(PileTypeModulus(row), "#########0") : std::string("-")), 11) + "¡" +
                        forces(r, 9, 17),
                    103));
        line(slab_beam::PadText("¡Qp/Qu=" + (known ? common::FormatNum(PileTypeTipRatio(row), "0.0#") : std::string("-")), 11) + "Ã" +
             std::string(91, '\xC4') + "´");
        line(ClosedLoadLine(PileCheckText(common::LangText("¡          ¡ N(G+Q)   Uzun süreli yük        =", "¡          ¡ N(G+Q)   Long time load         ="),
                                  longLoad, longLoad < longCapacity, false, " Nr (G+Q) =", longCapacity),
                    103));
        line(ClosedLoadLine(PileCheckText(common::LangText("¡          ¡ N(G+Q+E) Kısa süreli yük        =", "¡          ¡ N(G+Q+E) Short time load        ="),
                                  shortLoad, shortLoad < shortCapacity, false, " Nr(G+Q+E)=", shortCapacity),
                    103));
        // Pulling loads are negative, and the limit is minus half the long-time capacity. With a
        // capacity of 60 the limit is -30: -20 passes and -35 fails. The test for a known load
        // must come first, as an empty optional may not be read.
        line(ClosedLoadLine(PileCheckText(common::LangText("¡          ¡ N(G+Q-E) Kazık çekme kontrolu   =", "¡          ¡ N(G+Q-E) Pile pulling control   ="),
                                  pulling, pulling && *pulling > -longCapacity / 2, true, "-Nr(G+Q)/2=", -longCapacity / 2),
                    103));
        // Load case 1 is the dead load and 2 the live load; the force unit factor is applied when
        // the sums are printed.
        ng += r.Get(PileRecord::AxialForce(1));
        nq += r.Get(PileRecord::AxialForce(2));
        if (j < piles && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 27))
            line(slab_beam::SeparatorRule("", LoadTableCells));
    }
    line(slab_beam::BottomRule("", LoadTableCells));
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(Converted(PrintableText(common::LangText("TOPLAM", "     TOTAL")) + "  äNg=" + FieldNum(ng * fu, 10, 2) + "     äNq= " +
                        FieldNum(nq * fu, 10, 2)),
              x, Engine.LineY, 8, 1);
    Engine.LineY += 2;
    PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
}

}  // namespace dralip::foundation
