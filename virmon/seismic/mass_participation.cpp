#include "virmon/seismic/mass_participation.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "virmon/seismic/storey_drift_table.h"
#include "virmon/seismic/storey_seismic_forces.h"

using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

struct Dominant {
    double maxX = 0, maxY = 0, tx = 0, ty = 0;
    void Take(double t, double px, double py) {
        if (px > maxX) {
            maxX = px;
            tx = t;
        }
        if (py > maxY) {
            maxY = py;
            ty = t;
        }
    }
};

std::string Line(const char* name, double t, const std::string& label, double percent) {
    return std::string(name) + FormatNum(t, "###0.0##") + label + FormatNum(percent / 100, "%###0.0") +
           (percent >= 70 ? " > 70 ò" : " < 70 ñ");
}

}  // namespace

void MassParticipationReport(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 6 && in.SeismicCode != 8) return;
    if (in.PerformanceMode == 0 && in.AnalysisKind > 0) return;
    Dominant d;
    model::PeriodFileData file;
    if (model::ReadPeriodFile(ReportPeriodFilePath(in), file))
        for (int i = 1; i <= file.ModesRead; ++i) {
            const auto& m = file.Modes[static_cast<std::size_t>(i)];
            // Single precision, as the table holds them: 0.70 gives 70.
            d.Take(m[0], 100.0f * m[1], 100.0f * m[2]);
        }
    bool fromFile = true;
    if (!(d.maxX > 0 && d.maxY > 0)) {
        d = Dominant{};
        const auto& s = model::SeismicResults;
        for (int i = 1; i <= std::min(s.ModeCount, model::MaxDiaphragmRows); ++i) d.Take(s.Period[i], s.PartX[i], s.PartY[i]);
        fromFile = false;
    }
    if (d.maxX == 0 || d.maxY == 0 || in.AnalysisKind > 0) return;
    std::string title = "TBDY2018-5.6.2.2 b- " + LangText("KUTLE KATILIM KONTROLU", "MASS PARTICIPATION IN CONTROL");
    if (common::Language.EnglishFlag == 0)
        title += fromFile ? "   (DEPREM RAPORU, BODRUMLU YAPI PERYOD KONTROLUNA BAKIN)"
                          : "   (DEPREM RAPORU, MODAL ANALIZ YAPI PERYODLARINA BAKIN)";
    out.AddItem(title);
    out.AddItem(Line("Tx=", d.tx, LangText("s.  KKOx=", "   MPRx="), d.maxX));
    out.AddItem(Line("Ty=", d.ty, LangText("s.  KKOy=", "   MPRy="), d.maxY));
    if (in.PerformanceMode != 1) return;
    ReportRun.DisplacementFactor = 0.4;
    StoreyDriftReport(out, in, DriftSourceOfStoreyForces(), ReportRun.Limits, 1);
    const double eta = ReportRun.EtaBi;
    out.AddItem("nbi=" + FormatNum(eta, "#0.00") + (eta > 1.4 ? " > 1.4 ñ" : " < 1.4 ò"));
    out.AddItem("");
}

}  // namespace virmon
