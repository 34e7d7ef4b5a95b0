// Demand over capacity at the two ends of every beam line of a retrofit
// project, in an X pass and a Y pass.

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

namespace {

using KR = model::BeamRebarRecord;

// Each 23 is what Cell fills before its bar: 14 for the two moments, 3 for the equals sign and 6
// for the ratio.
const std::vector<int> Cells = {6, 23, 23, 23, 23};

void Rule(const char* left, const char* joint, const char* right) { PrintPlainLine(FrameLine(left, joint, right, Cells)); }

void TableHead(int pass) {
    PrintPlainLine(pass == 1 ? common::LangText("   (X-X) YÖNÜ", "   (X-X) DIRECTION") : common::LangText("   (Y-Y) YÖNÜ", "   (Y-Y) DIRECTION"));
    Rule("Ú", "Â", "¿");
    PrintConvertedLine(Lang("¡ KİRİŞ¡       Mdai/Mrai       ¡        Mdui/Mrui      ¡        Mdaj/Mraj      ¡        Mduj/Mruj      ¡",
                            "¡ BEAM ¡       Mdai/Mrai       ¡        Mdui/Mrui      ¡        Mdaj/Mraj      ¡        Mduj/Mruj      ¡"));
    Rule("Ã", "Å", "´");
}

// A closed file yields a record as constructed, so the caller goes on with those values.
KR ReadBeamBars(std::int32_t beam) {
    KR k;
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, beam, k);
    return k;
}

model::BeamRecord ReadBeam(std::int32_t beam) {
    model::BeamRecord b;
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, beam, b);
    return b;
}

// Signs are dropped before subtracting: -120 with a cut of 30 gives 90. A cut larger than the
// moment gives a negative demand, which Cell prints with ratio 0.
double Demand(float moment, float cut) { return std::fabs(moment) - std::fabs(cut); }

// The ratio uses the unconverted moments, so the output unit changes only the two printed values:
// 90 over 120 is 0.750 in any unit. Padding and then cutting to 14 keeps the column width fixed.
std::string Cell(double md, double mr) {
    const double f = common::NumberText.MomentUnitFactor;
    const double ratio = md > 0 && mr > 0 ? md / mr : 0;
    return rt::Left(common::FormatNum(md * f, "#####0.0#") + "/" + common::FormatNum(mr * f, "#####0.0#") + common::Blanks(14), 14) + " = " +
           FieldNum(ratio, 6, 3) + "¡";
}

// Walks the beam records once for one direction. A printed line moves i to its last record, and
// ++i then goes on behind it.
void Pass(int pass) {
    const model::ProjectModel& m = model::Model;
    using namespace model::HingeResults;
    if (PageFull(80)) PrintPageHeader(0);
    TableHead(pass);
    int count = 0;
    double sums[4] = {0, 0, 0, 0};
    const float basement = model::LowerBasementLevel();
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i) {
        const model::BeamEntry& e = m.BeamTable[i];
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), x2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
        const double y1 = common::AxisCrossY(e.LineAxis, e.StartAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double dx = x2 - x1, dy = y2 - y1, L = std::sqrt(dx * dx + dy * dy);
        // A beam without length has no direction: neither pass lists it.
        if (L <= 0) continue;
        // The larger share of the direction decides. A beam along X has |dy| / L = 0 and appears
        // only in pass 1, while one at 45 degrees has 0.707 for both and appears in both tables.
        if (pass == 1 && std::fabs(dy) / L > 0.8) continue;
        if (pass == 2 && std::fabs(dx) / L > 0.8) continue;
        const std::int32_t storey = BeamStorey(i);
        common::SetElementMaterial(e.MaterialNumber);
        // The storey range is tested first because it guards the index into StoreyTable. Beams
        // less than 0.5 above the lower basement level are left out.
        if (storey < 0 || storey > 99 || m.StoreyTable[storey].Level < basement + 0.5f) continue;
        if (ReadBeam(i).Get(model::BeamRecord::PanelRecord) > 0) continue;
        double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, width = 0, depthStart = 0, depthEnd = 0;
        std::int32_t startColumn = 0, endColumn = 0;
        shear_punching::BeamSpanRebarAreas(i, 1, bottomStart, topStart, bottomEnd, topEnd, clear, width, depthStart, depthEnd, startColumn,
                                           endColumn);
        // Copied from the shared BeamSpan that the call above fills; the record reads and the step
        // of i below depend on it.
        const std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        // A line with no column at either end gets no row, and the loop simply tries the next
        // record.
        if (startColumn == 0 && endColumn == 0) continue;
        const model::BeamRecord firstBeam = ReadBeam(first);
        // Start capacities come from end 1 of the first record and end capacities from end 2 of
        // the last. A line of one record uses the same record for both.
        double mrui = firstBeam.Get(BeamYieldMomentTop1), mrai = firstBeam.Get(BeamYieldMomentBottom1);
        const model::BeamRecord endBeam = last > first ? ReadBeam(last) : firstBeam;
        double mruj = endBeam.Get(BeamYieldMomentTop2), mraj = endBeam.Get(BeamYieldMomentBottom2);
        // A project with nonlinear performance results prints the capacities
        // its beam records store; any other works them out from the bars.
        if (RetrofitFlags().NonlinearAnalysis == 0) {
            // Each call replaces the stored capacity through its fourth argument. Top bars give
            // the mru values and bottom bars the mra values, each with the depth at its own end.
            shear_punching::RectMomentCapacity(width, depthStart, topStart, mrui, 1);
            shear_punching::RectMomentCapacity(width, depthStart, bottomStart, mrai, 1);
            shear_punching::RectMomentCapacity(width, depthEnd, topEnd, mruj, 1);
            shear_punching::RectMomentCapacity(width, depthEnd, bottomEnd, mraj, 1);
        }
        // As with the capacities, the start takes the left-hand moments of the first record and
        // the end the right-hand ones of the last.
        const KR startBars = ReadBeamBars(first);
        const double mdui = Demand(startBars.Get(KR::MaxMomentTopLeft), startBars.Get(KR::CorrectedMomentTopLeft));
        const double mdai = Demand(startBars.Get(KR::MaxMomentBottomLeft), startBars.Get(KR::CorrectedMomentBottomLeft));
        const KR endBars = ReadBeamBars(last);
        const double mduj = Demand(endBars.Get(KR::MaxMomentTopRight), endBars.Get(KR::CorrectedMomentTopRight));
        const double mdaj = Demand(endBars.Get(KR::MaxMomentBottomRight), endBars.Get(KR::CorrectedMomentBottomRight));
        // The frame is closed without totals here; count and sums carry on across pages.
        if (PageFull(15)) {
            Rule("À", "Á", "Ù");
            PrintPageHeader(0);
            TableHead(pass);
        }
        // The order follows the column heads: bottom and top at the start, then bottom and top at
        // the end. Both arrays must keep it, since they are paired by index.
        const double md[4] = {mdai, mdui, mdaj, mduj}, mr[4] = {mrai, mrui, mraj, mruj};
        std::string row = "¡" + rt::Left(common::ElementLetter("K") + Whole(e.Number) + common::Blanks(6), 6) + "¡";
        for (int k = 0; k < 4; ++k) {
            row += Cell(md[k], mr[k]);
            // Same condition as in Cell, so the sum matches the printed ratios. An end without a
            // valid ratio adds 0 but its line still counts: 0.8, 0 and 1.0 average 0.6.
            sums[k] += md[k] > 0 && mr[k] > 0 ? md[k] / mr[k] : 0;
        }
        PrintPlainLine(row);
        ++count;
        // The pass goes on after the line; it never moves back.
        i = std::max({i, first, last});
    }
    Rule("À", "Á", "Ù");
    // An empty pass prints only the frame and avoids dividing by zero. Widths 8 and 24 place each
    // mean under its column: 6 and 23 plus the bars.
    if (count > 0) {
        std::string line = rt::Left(common::LangText("Adet=", "Item=") + Whole(count) + common::Blanks(6), 8);
        for (double s : sums)
            line += rt::Left(" ä" + FieldNum(s, 6, 4) + "/" + Whole(count) + "=" + FieldNum(s / count, 6, 4) + common::Blanks(20), 24);
        PrintPlainLine(line);
    }
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace

void PrintBeamCapacityRatioTable() {
    const rt::HeldReads held = HoldMemberRecords();
    PrintPageHeader(1);
    PrintChapterTitle("KİRİŞLERİN KAPASİTE ORANI TABLOSU", "BEAMS CAPACITY RATIO TABLE       ");
    // Both passes go over all beams, each with its own count and sums.
    Pass(1);
    Pass(2);
}

}  // namespace dralip::retrofit
