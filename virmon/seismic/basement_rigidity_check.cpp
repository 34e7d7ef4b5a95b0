// The basement rigidity check of the seismic report (TDY97 and TDY2007):
// per direction whether the basement walls form a rigid basement and
// whether that agrees with the project's seismic base level; before it, in
// summary mode, the irregularity advice of the summary.

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/wall_shear_sums.h"
#include "model/results/seismic_results.h"
#include "platform/rt/numtext.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"

using common::FormatNum;
using common::LangText;

namespace virmon {

// Gathers the project's storeys, the diaphragm rows of the seismic results and the wall shares of
// StoreyForces into one input for the search. StoreyForces must already hold the values of this
// run, since they are copied here as they stand.
engineering::BasementSearchInputs BasementSearchInputsOf(const SeismicReportInputs& in) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const StoreyForceWork& w = StoreyForces;
    engineering::BasementSearchInputs b;
    // The counts are clamped before they serve as loop limits and vector sizes, so a negative
    // count gives an empty range and not a huge allocation.
    const int n = std::clamp(in.StoreyCount, 0, 100);
    const int rows = std::clamp(s.DiaphragmCount, 0, model::MaxDiaphragmRows);
    b.Storeys = n;
    // The highest storey counted in the building height (0: the top storey).
    b.TopStoreyLimit = in.TopStoreyLimit >= 1 ? in.TopStoreyLimit : in.StoreyCount;
    // Runs from 0 to n inclusive, so the vector holds one level more than there are storeys and is
    // indexed directly by storey number.
    for (int k = 0; k <= n; ++k) b.StoreyLevel.push_back(in.StoreyLevel[k]);
    // Takes entry 1 of a direction's shapes, the first one as they are counted from 1. A direction
    // without shapes, or a row beyond the shape's end, yields 0 instead of an out-of-range read.
    const auto firstShape = [&s](int direction, int row) {
        const auto& set = s.Directions[direction];
        if (set.Count < 1 || set.Shapes.size() < 2) return 0.0;
        const auto& shape = set.Shapes[1];
        return static_cast<std::size_t>(row) < shape.size() ? shape[static_cast<std::size_t>(row)] : 0.0;
    };
    // Rows are numbered from 1; the extra element 0 stays zero, so the row number can be used as
    // the index in all the vectors.
    const auto size = static_cast<std::size_t>(rows) + 1;
    b.RowStorey.assign(size, 0);
    b.RowForceX = b.RowForceY = b.RowShapeX = b.RowShapeY = b.RowValidX = b.RowValidY = b.RowArea =
        std::vector<double>(size, 0.0);
    for (int r = 1; r <= rows; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        b.RowStorey[ri] = s.DiaphragmStorey[r];
        b.RowForceX[ri] = s.DesignForceX[r];
        b.RowForceY[ri] = s.DesignForceY[r];
        b.RowShapeX[ri] = firstShape(0, r);
        b.RowShapeY[ri] = firstShape(1, r);
        // The rows whose walls take part of the storey shear (their α of the
        // shear participation table above 0) are valid for the basement.
        if (ri < w.RowWallShear.size()) {
            // Column 5 belongs to X and column 6 to Y, the same columns the report lines read
            // later. Rows the table does not reach keep 0 and so do not count as valid.
            b.RowValidX[ri] = w.RowWallShear[ri][5];
            b.RowValidY[ri] = w.RowWallShear[ri][6];
        }
        b.RowArea[ri] = s.StoreyArea[r];
    }
    return b;
}

// The advice comes before the code test, so summary mode gets it for every seismic code, while the
// search and its lines run for codes 1 and 5 alone. The result is stored in ReportRun before it is
// printed.
void ReportBasementRigidity(ReportLines& out, const SeismicReportInputs& in) {
    SeismicReportRun& run = ReportRun;
    if (run.SummaryMode == 1)
        IrregularityAdvice(in, run.EtaBi, run.EtaKi, run.ModalX, run.ModalY, run.CodeX, run.CodeY);
    if (in.SeismicCode != 1 && in.SeismicCode != 5) return;
    run.Basement = engineering::BasementRigiditySearch(StoreyForces.WallShearMembers, run.WallShears, BasementSearchInputsOf(in));
    BasementRigidityLines(out, in, run.Basement);
}

// Prints a search result handed in by the caller and does not search again. It still depends on
// shared state: the pass and fail marks of ReportRun, the wall shares of StoreyForces and the
// diaphragm levels of the seismic results.
void BasementRigidityLines(ReportLines& out, const SeismicReportInputs& in, const engineering::BasementSearch& b) {
    const SeismicReportRun& run = ReportRun;
    out.AddItem("");
    out.AddItem(LangText("    BODRUM PERDESİ KONTROLU", "    BASE SHEARWALL CHECK "));
    if (b.StoreyX + b.StoreyY <= 0) {
        std::string first;
        if (b.StoreyX == -1 && b.StoreyY == -1) {
            // Both R values must exceed 4 and the building must not be an existing one; otherwise
            // the text stays empty, and an empty string also goes to the summary.
            if (in.Rx > 4 && in.ExistingBuilding == 0 && in.Ry > 4)
                first = LangText("Yapının tamamı rijit perdeli ve normal sünek olup, R=4 alınmalıdır.",
                                 "R=4 must be for all building low ductile.");
            out.AddItem("    " + first);
            if (in.RigidBaseX > 0 || in.RigidBaseY > 0)
                out.AddItem("    " + LangText("Deprem alt kotu, 0 alınmalıdır.", "Effective seismic height 0 must be."));
        } else {
            first = LangText("bodrum rijitliği bulunmamıştır.", "story basement walls not found.");
            out.AddItem("    " + first);
        }
        out.AddItem("");
        SummaryLine(first);
        return;
    }
    const model::SeismicResultsState& s = model::SeismicResults;
    const auto& alpha = StoreyForces.RowWallShear;
    // The value line below also asks for the row after the found one, which can lie past the
    // table; such a row reads as 0.
    const auto alphaAt = [&alpha](int row, int column) {
        return row >= 0 && static_cast<std::size_t>(row) < alpha.size() ? alpha[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] : 0.0;
    };
    // Keeps verdict and mark per direction without the figures, so the summary lines are shorter
    // than the report lines.
    std::string remembered[2];
    for (int k = 0; k < 2; ++k) {
        const bool x = k == 0;
        const int storey = x ? b.StoreyX : b.StoreyY;
        const float base = x ? in.RigidBaseX : in.RigidBaseY;
        std::string text = x ? LangText("X yönü;", "X dir.;") : LangText("Y yönü;", "Y dir.;");
        const std::string check = x ? LangText(" Deprem alt kotunu kontrol ediniz.", " Check effective seismic height.  ")
                                    : LangText(" Deprem alt kotunu kontrol ediniz.", " Check effective seismic height.");
        std::string value, mark;
        // Reached when the other direction has a basement storey and this one has none. A base
        // level up to 0.1 then agrees with the result; a higher one fails and asks for a check.
        if (storey < 1) {
            text += LangText("bodrum rijitliği bulunmamıştır.", "story basement walls not found.");
            if (base <= 0.1f) {
                mark = run.PassMark;
            } else {
                text += check;
                mark = run.FailMark;
            }
        } else {
            text += rt::Str(storey) + LangText(". kat ", ". sto ") +
                    LangText(" bodrum rijitliği bulunmustur.", " rigidty basement walls ");
            const double level = storey <= model::MaxDiaphragmRows ? s.DiaphragmLevel[storey] : 0.0;
            // The 0.05 is a tolerance on the level: for a storey level of 3.00 a base of 2.96
            // passes (3.01), while 2.90 fails (2.95). A base above the level passes as well.
            if (static_cast<double>(base) + 0.05 >= level) {
                mark = run.PassMark;
            } else {
                text += x ? LangText(" Deprem alt kotunu kontrol ediniz.", " Check effective seismic height. ") : check;
                mark = run.FailMark;
            }
            const double vp = x ? b.WallShearX[storey] : b.WallShearY[storey];
            const double sum = x ? b.StoreyShearX[storey] : b.StoreyShearY[storey];
            // Chooses which figures to show and leaves the mark unchanged. With a storey shear of
            // 1000 and a wall shear of 850 the shears are printed, as 800 does not exceed 850;
            // with 700 the wall shares of the found row and the next one are printed instead.
            if (0.8 * sum > vp) {
                const int row = x ? b.RowX : b.RowY, column = x ? 5 : 6;
                value = (x ? " àx=" : " ày=") + FormatNum(alphaAt(row, column), "#0.0##") + " < " +
                        FormatNum(alphaAt(row + 1, column), "#0.0##");
            } else {
                // ForceUnit scales the printed forces alone; the comparison above uses the
                // unscaled values, so the chosen unit cannot change the branch.
                value = (x ? " Vpx=" : " Vpy=") + FormatNum(in.ForceUnit * vp, "#######0.0") +
                        (x ? "> 0.8 × äFix=" : "> 0.8 × äFiy=") + FormatNum(in.ForceUnit * sum, "#######0.0");
            }
        }
        out.AddItem("    " + text + value + mark);
        remembered[k] = text + mark;
    }
    out.AddItem("");
    SummaryLine(remembered[0]);
    SummaryLine(remembered[1]);
}

}  // namespace virmon
