// The line writer.

#include "dralip/engine/line_writer.h"

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip {

// Hands back a copy, so the result stays valid after the viewed text is gone.
std::string PrintableText(std::string_view text) { return std::string(text); }

std::string RemapBoxGlyphs(std::string_view text) { return std::string(text); }

void WriteTextLine(std::string_view text) {
    if (Engine.OutputMode != OutputTextFile) return;
    rt::Files.Writer(OutputFileNumber).PrintLine(text);
}

// PrintPageHeader writes its own texts through this method, so a page break calls it again from
// inside; that ends there because the header lines stand at y 3 and 9, near the top.
void PrintLine(std::string_view text, double& x, double& y, double size, int bold) {
    const std::string t = RemapBoxGlyphs(text);
    switch (Engine.OutputMode) {
        case OutputTextFile:
            rt::Files.Writer(OutputFileNumber).PrintLine(Engine.LeftMarginText, t);
            return;
        case OutputGraphicFile: {
            TextRecord r;
            r.Page = rt::CInt(Engine.PageCounter);
            r.Text = t;
            r.X = rt::CInt(x * 10);
            r.Y = rt::CInt(y * 10);
            // Bold has no field of its own in the record: it is the sign of the size, so 10 point
            // bold is stored as -10.
            r.Size = rt::CInt(bold == 1 ? -size : size);
            r.Font = 1;
            // The record is added before the height test, so the line that passes the limit still
            // belongs to the old page; the printer branch tests first and prints on the new one.
            AppendTextRecord(std::move(r));
            const double limit = Engine.UsablePageHeight - (rt::InStr(t, "ÄÄ") > 0 ? 1 : 2);
            if (y > limit) {
                PrintPageHeader(0);
                y = Engine.LineY;
            }
            return;
        }
        default: {
            print::Printer& p = print::ProgramPrinter();
            if (y > Engine.UsablePageHeight) {
                PrintPageHeader(0);
                for (long i = 1; i <= 4; ++i) {
                    // Empty heading entries take no height: after a header that leaves the line at
                    // 15, two filled entries print at 18 and 21 and the text follows at 24.
                    const std::string& head = Engine.TableRepeatLines[i];
                    if (head.empty()) continue;
                    Engine.LineY += 3;
                    p.SetCurrentX(Engine.LineX + Engine.PageOffsetX);
                    p.SetCurrentY(Engine.LineY + Engine.PageOffsetY);
                    p.Print(head);
                }
                y = Engine.LineY + 3;
                // Callers may pass Engine.LineY itself as y; when y is a variable of its own, the
                // shared line position is brought level with it here.
                if (&y != &Engine.LineY) Engine.LineY = y;
            }
            if (p.FontBold() != (bold != 0)) p.SetFontBold(bold != 0);
            if (p.FontSize() != size && size > 0) p.SetFontSize(size);
            p.SetCurrentX(x + Engine.PageOffsetX);
            p.SetCurrentY(y + Engine.PageOffsetY);
            p.Print(t);
            return;
        }
    }
}

}  // namespace dralip
