/*
 * Walks the beam table from entry 1, gathers the top and bottom steel areas of each qualifying run
 * and writes them as rows of a workbook, which is then saved and opened. The areas come from the
 * rebar record of the span met first, from the records of the run's first and last spans, and from
 * those of the beams beyond its two ends. The walk leans on shared state: the element's material
 * has to be set before the steel class is read, and the run has to be traced before its chain ends
 * are.
 */
#include "virmon/beam/beam_export.h"

#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/office/open_document.h"
#include "platform/office/workbook.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_records.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/rebar_edit_services.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

double Area(const K& r, model::BeamBarGroup g) { return BarArea(r.Get(g.Count), r.Get(g.Diameter)); }

// An area as the sheet shows it: whole cm², a number cell.
double Whole(double area) { return rt::Val(common::FormatNum(area, "####0")); }

}  // namespace

int FillBeamRebarSheet(office::Workbook& book) {
    const model::ProjectModel& m = model::Model;
    book.SetText(1, 1, common::LangText("Kiris", " Beam "));
    book.SetText(1, 2, common::LangText("Donati Konumu", "Rebar location"));
    book.SetText(1, 3, common::LangText("Ust As", "Top As"));
    book.SetText(1, 4, common::LangText("Alt As", "Bot As"));
    int row = 2;
    // Tells whether a neighbour adds steel at a support. The range test comes first, so a number
    // of 0 (no neighbour) is turned down before the table is indexed.
    auto counts = [&](std::int32_t n) { return n >= 1 && n <= m.BeamCount && m.BeamTable[n].V15 == 0; };
    // The walk stops at the first entry whose number is 0, even when BeamCount is larger.
    for (std::int32_t a = 1; a <= m.BeamCount && m.BeamTable.InRange(a) && m.BeamTable[a].Number != 0;) {
        const model::BeamEntry& e = m.BeamTable[a];
        std::int32_t next = a + 1;
        // The lambda lets a skipped beam leave early with return and still reach the step to the
        // next entry; next is then a + 1.
        [&] {
            if (e.V15 != 0) return;
            const K own = BeamRebarOf(a);
            common::SetElementMaterial(e.MaterialNumber);
            const std::int32_t steel = common::Materials.CurrentSteelClass;
            if (steel == 6 || steel == 7 || steel == 8 || e.ProfileNumber > 0) return;
            BeamRunLengths(a);
            const std::int32_t F = BeamLine.ChainFirst, L = BeamLine.ChainLast;
            const K first = BeamRebarOf(F), last = BeamRebarOf(L);
            // Bent bars count as top steel at both ends and as bottom steel in the middle row, so
            // the same area moves from one column to the other along the run.
            const double mont = Area(own, Bars::Montage), bent = Area(own, Bars::Bent) + Area(own, Bars::SecondBent);
            const double str = Area(own, Bars::Straight);
            double topI = mont + bent + Area(first, Bars::LeftTop), botI = str + Area(first, Bars::LeftBottom);
            double topJ = mont + bent + Area(last, Bars::RightTop), botJ = str + Area(last, Bars::RightBottom);
            // The neighbours of the run's two ends (those of a's own record
            // would be spans of the same run when it has more than one).
            B firstRec, lastRec;
            rt::Get(model::BeamFileNo, F, firstRec);
            rt::Get(model::BeamFileNo, L, lastRec);
            const std::int32_t n = firstRec.Get(B::PreviousSpan), k = lastRec.Get(B::NextSpan);
            if (counts(n)) {
                const K r = BeamRebarOf(n);
                // Over the shared support the left neighbour adds its bent bars and its right-hand
                // bars; the right neighbour below mirrors this with its left-hand ones.
                topI += Area(r, Bars::Bent) + Area(r, Bars::SecondBent) + Area(r, Bars::RightTop);
                botI += Area(r, Bars::RightBottom);
            }
            if (counts(k)) {
                const K r = BeamRebarOf(k);
                topJ += Area(r, Bars::Bent) + Area(r, Bars::SecondBent) + Area(r, Bars::LeftTop);
                botJ += Area(r, Bars::LeftBottom);
            }
            const std::string name = common::ElementLetter("K") + common::StrDot(e.Number);
            const struct {
                const char* where;
                double top, bottom;
            } block[3] = {{"End I", topI, botI}, {"Middle", mont, str + bent}, {"End J", topJ, botJ}};
            for (const auto& b : block) {
                book.SetText(row, 1, name);
                book.SetText(row, 2, b.where);
                // Rounding comes after the sums: parts of 3.4 and 3.4 show as 7, not as 3 + 3.
                book.SetNumber(row, 3, Whole(b.top));
                book.SetNumber(row, 4, Whole(b.bottom));
                ++row;
            }
            // Every run once, under the span met first.
            if (a < L) next = L + 1;
        }();
        a = next;
    }
    // row is the next free row, so two runs fill rows 2 to 7, leave row at 8 and return 7.
    return row - 1;
}

std::string ExportBeamRebarToExcel() {
    office::Workbook book;
    FillBeamRebarSheet(book);
    const std::string target = model::Paths.ProjectBasePath + "_KIRIS.xlsx";
    // A failure ends the export without a word, as when the spreadsheet
    // program is missing.
    if (!book.Save(target)) return {};
    // With ZOV_TEST set to anything the file is still written and its name returned, but it isn't
    // opened.
    if (!std::getenv("ZOV_TEST")) office::OpenDocument(target);
    return target;
}

}  // namespace virmon
