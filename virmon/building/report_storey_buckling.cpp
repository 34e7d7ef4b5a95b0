// The storey stability table of the second-order check: per storey row and
// direction the stability index, the storey buckling factor and the axial
// load against 0.45 times the critical load, from the storey records of ".PDE".

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "virmon/building/report_list.h"
#include "virmon/building/reports.h"
#include "virmon/columns/column_report_frame.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

// Reads one record per analysis row from the open result file and prints two lines for it, X then
// Y. Rows run upwards from 1.
void WriteStoreyBuckling(ReportLines& out) {
    using common::FieldNum;
    using common::LangText;
    using R = model::StoreyBucklingRecord;
    // The factor converts forces for display only. It multiplies the drift sum, the shear and the
    // axial sums, while the stability index and the buckling factor are ratios and are printed as
    // read.
    const float u = model::Options.ForceUnitFactor;
    out.SetCaption(LangText("YAPI KAT BURKULMA HESABI", "STORY BUCKLING ANALYSIS ") + (u == 1.0f ? " (t,m)" : " (kN,m)"));
    out.Clear();
    // When the P-delta analysis was made with cracked sections, the report is this single notice:
    // the list is finished and left before any storey record is read.
    if (CrackedPdeltaOption() == 1) {
        out.AddItem(LangText("ÇATLAMIŞ KESİTE GÖRE P-DELTA ANALİZ YAPILMIŞTIR.", "PDELTA ANALYSIS WITH CRACK SECTION"));
        out.Finish();
        return;
    }
    out.AddItem(LangText("  é=1.5 ä(ôi Ndi/L) /Vfi   éË0.05 Kat yanal deplasmanı önlenmiş, é>0.05 Kat yanal deplasmanı önlenmemiş",
                         "  é=1.5 ä(ôi Ndi/L) /Vfi   éË0.05 Story drift prevent, é>0.05 Story drift not prevent                  "));
    out.AddItem(LangText("  ßs=1/ (1 - 1.3 * äNg / äNd )È1 Kat burkulması", "  ßs=1/ (1 - 1.3 * äNg / äNd )È1 Story buckling"));
    out.AddItem(LangText("  äNd Ë 0.45 äNkr  ò  , äNd > 0.45 äNkr  ñ  (Kat kolonları büyütülecektir.)",
                         "  äNd Ë 0.45 äNkr  ò  , äNd > 0.45 äNkr  ñ  (Story columns enlarged.)      "));
    out.AddItem(TopRule("  ", {10, 11, 11, 11, 11, 13, 8, 15}));
    out.AddItem("  ¡" + common::PadRight(LangText("Kat", "Story"), 10) + "¡" + Centred("ä(ôi Ndi/L)", 11) + "¡" + Centred("Vfi", 11) +
                "¡" + Centred("é", 11) + "¡" + Centred("äNg", 11) + "¡" + Centred("äNkr", 13) + "¡" + Centred("ßs", 8) + "¡" +
                Centred("äNd Ë 0.45 äNkr", 15) + "¡");
    out.AddItem(SeparatorRule("  ", {10, 11, 11, 11, 11, 13, 8, 15}));
    // The row count comes from the seismic results and not from the record file, and is held
    // within the row limit.
    const int rows = std::clamp<int>(model::SeismicResults.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    for (int y = 1; y <= rows; ++y) {
        const R r = model::ReadStoreyBucklingRecord(y);
        // The axial sum does not depend on the direction, so it is read once and used for both
        // lines of the row.
        const double ng = r.Get(R::DesignAxialSum);
        for (int dir = 0; dir < 2; ++dir) {
            const bool x = dir == 0;
            const double drift = r.Get(x ? R::DriftSumX : R::DriftSumY), shear = r.Get(x ? R::StoreyShearX : R::StoreyShearY);
            const double theta = r.Get(x ? R::StabilityX : R::StabilityY), nkr = r.Get(x ? R::CriticalSumX : R::CriticalSumY);
            const double beta = r.Get(x ? R::StoreyMagnifierX : R::StoreyMagnifierY);
            // The comparison uses the unconverted values, since a common unit factor would cancel
            // out. With a critical sum of 1000 the limit is 450: an axial sum of 440 gets the
            // first mark, 460 the second. A dash stands where the two sums add up to zero, as on a
            // row without any axial data.
            const char* mark = ng + nkr == 0 ? "-" : ng < 0.45 * nkr ? "ò" : "ñ";
            // The label of 6 characters and the direction text of 4 fill the first cell of 10; the
            // mark with seven blanks on either side fills the last cell of 15.
            out.AddItem("  ¡" + common::StoreyRowLabel(y, 6) + (x ? " X  " : " Y  ") + "¡" + FieldNum(u * drift, 11, 6) + "¡" +
                        FieldNum(u * shear, 11, 3) + "¡" + FieldNum(theta, 11, 6) + "¡" + FieldNum(u * ng, 11, 1) + "¡" +
                        FieldNum(u * nkr, 13, 1) + "¡" + FieldNum(beta, 8, 4) + "¡       " + mark + "       ¡");
        }
    }
    out.AddItem(BottomRule("  ", {10, 11, 11, 11, 11, 13, 8, 15}));
    out.Finish();
}

// Does nothing without a main window; otherwise the list is opened first and then filled through
// the sink.
void ReportStoreyBuckling() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    OpenReportList(*w, true);
    ZovListLines lines(w->ZovList1);
    WriteStoreyBuckling(lines);
}

}  // namespace virmon
