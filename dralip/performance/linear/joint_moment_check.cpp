/*
 * Prints the joint lines left in BalancedMoments as a ruled table under a figure of the rule. The
 * balanced moment chapter has to run first, since without lines nothing is printed. The last line
 * is kept apart for the totals below the table. Each row moves the shared Engine.LineY, which the
 * page break checks rely on.
 */
#include "dralip/performance/linear/joint_moment_check.h"

#include <QPainter>

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/passes/member_preparation.h"
#include "platform/print/printer.h"

namespace dralip::linear {

namespace {

// The picture number of the figure in the graphic page file.
constexpr int JointFigurePicture = 26;

// The three rules, the head and the joint lines share one column layout, so a changed column width
// has to be carried through all of them.
const char* const TopRule =
    "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const MiddleRule =
    "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ´";
const char* const BottomRule =
    "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";

// Moves down by 3 before printing, so callers only add extra gaps; the text passes through
// Converted here, and rows are handed over unconverted.
void TableLine(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(seismic::Converted(text), x, Engine.LineY, 8, 0);
}

void Head() {
    TableLine(TopRule);
    TableLine(common::LangText("¡ KOLON¡           (-X)         ¡           (+X)         ¡           (-Y)         ¡           (+Y)         ¡",
                               "¡COLUMN¡           (-X)         ¡           (+X)         ¡           (-Y)         ¡           (+Y)         ¡"));
    TableLine("¡   NO ¡   äMc      äMb  >  äMb ¡   äMc      äMb  >  äMb ¡   äMc      äMb  >  äMb ¡   äMc      äMb  >  äMb ¡");
    TableLine(MiddleRule);
}

void PlaceFigure() {
    if (Engine.OutputMode == OutputPrinter) {
        // The painted size follows from the pixels: 727 / 150 * 25.4 is 123.1 mm wide, and 126 /
        // 150 * 25.4 is 21.3 mm high.
        const QImage figure = JointRuleFigure();
        // 727 × 126 pixels at 150 per inch.
        print::ProgramPrinter().PaintPicture(figure, Engine.PageOffsetX + 20, Engine.PageOffsetY + Engine.LineY, 123.1, 21.3);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The graphic page file gets a reference to the picture by number instead of the image
        // itself.
        PrintLineSegment(20, Engine.LineY, 0, 0, 0, -3, 0, JointFigurePicture);
    }
    // The space is taken in every output mode, even where no figure is drawn, so the page layout
    // stays the same; it leaves 8.7 under the 21.3 of the figure.
    Engine.LineY += 30;
}

}  // namespace

// Drawn in pixels with y growing downwards, so the curve rises from 110 to 40. Drawing text needs
// a running Qt GUI application.
QImage JointRuleFigure() {
    QImage image(727, 126, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // The joint: two columns and two beams meeting, with their moments.
    p.drawLine(90, 8, 90, 118);
    p.drawLine(20, 63, 160, 63);
    QFont font("DejaVu Sans", 9);
    p.setFont(font);
    p.drawText(96, 22, "Mc1");
    p.drawText(96, 112, "Mc2");
    p.drawText(24, 56, "Mb1");
    p.drawText(128, 56, "Mb2");
    // The rule.
    p.drawText(180, 30, QString::fromUtf16(u"Rb = 1                                  Mc1 + Mc2 \u2265 Mb1 + Mb2"));
    p.drawText(180, 56, "Rb = (Mb1 + Mb2) / (Mc1 + Mc2)     Mc1 + Mc2 < Mb1 + Mb2");
    p.drawText(180, 82, QString::fromUtf16(u"Mrb1 = Rb \u00d7 Mb1      Mrb2 = Rb \u00d7 Mb2"));
    // The capacity curve: linear up to Vr, then flat.
    p.drawLine(560, 110, 560, 14);
    p.drawLine(560, 110, 715, 110);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(560, 110, 610, 40);
    p.drawLine(610, 40, 710, 40);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(540, 44, "Vr");
    p.drawText(545, 20, "V");
    p.drawText(705, 124, "d");
    p.drawText(566, 100, "LINEER");
    p.drawText(630, 34, "NONLINEER");
    return image;
}

void PrintJointMomentCapacity() {
    if (model::BuildingClass.MasonryClass == 2) return;
    const std::vector<std::string>& lines = BalancedMoments.JointLines;
    const std::size_t n = lines.size();
    if (n < 1) return;
    // Checked before the figure so that figure, title and head stay together; they take 30 + 3 + 4
    // * 3 = 45.
    if (seismic::PastPageBottom(100)) PrintPageHeader(0);
    PlaceFigure();
    Engine.LineY += 3;
    PrintLine(seismic::Converted(common::LangText("KOLON UÇLARINDA KİRİŞ-KOLON MOMENT KAPASİTE KONTROLU", "COLUMN-BEAM JOINTS MOMENT CAPACITY CHECK")),
              Engine.LineX, Engine.LineY, 10, 1);
    Head();
    // Stops one short of the end, as the last line holds the totals. With a single line the table
    // has a head but no rows.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The 15 covers what follows without another check: 3 each for the row, the bottom rule
        // and the totals line. On a break the table is closed and the head repeated on the new
        // page.
        if (seismic::PastPageBottom(15)) {
            TableLine(BottomRule);
            PrintPageHeader(0);
            Head();
        }
        TableLine(lines[i]);
    }
    TableLine(BottomRule);
    TableLine(lines[n - 1]);
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::linear
