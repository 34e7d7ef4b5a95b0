/*
 * Reports whether the dominant mode in X and in Y carries at least 70 % of the mass, for two of
 * the seismic codes and without a modal analysis. In a performance assessment it goes on to run
 * the storey drift report and prints the torsional coefficient found in the shared run state.
 */
#include "virmon/seismic/mass_participation.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/mass_participation.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "virmon/seismic/storey_drift_table.h"
#include "virmon/seismic/storey_seismic_forces.h"

using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

std::string Line(const char* name, double t, const std::string& label, double percent) {
    // Exactly 70 passes and is printed with the "greater than" text.
    return std::string(name) + FormatNum(t, "###0.0##") + label + FormatNum(percent / 100, "%###0.0") +
           (percent >= 70 ? " > 70 ò" : " < 70 ñ");
}

}  // namespace

void MassParticipationReport(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 6 && in.SeismicCode != 8) return;
    if (in.PerformanceMode == 0 && in.AnalysisKind > 0) return;
    model::PeriodFileData file;
    // A failed read hands a null file to the mode search, which then has the seismic results to
    // work from.
    const bool read = model::ReadPeriodFile(ReportPeriodFilePath(in), file);
    const engineering::DominantModes d =
        engineering::DominantModesOf(read ? &file : nullptr, model::SeismicResults, engineering::ScreenMassParticipationRules);
    const bool fromFile = d.FromPeriodFile;
    // A direction without participation ends the report before the title, so no heading stands
    // without its lines.
    if (d.PartX == 0 || d.PartY == 0 || in.AnalysisKind > 0) return;
    std::string title = "TBDY2018-5.6.2.2 b- " + LangText("KUTLE KATILIM KONTROLU", "MASS PARTICIPATION IN CONTROL");
    if (common::Language.EnglishFlag == 0)
        title += fromFile ? "   (DEPREM RAPORU, BODRUMLU YAPI PERYOD KONTROLUNA BAKIN)"
                          : "   (DEPREM RAPORU, MODAL ANALIZ YAPI PERYODLARINA BAKIN)";
    out.AddItem(title);
    out.AddItem(Line("Tx=", d.PeriodX, LangText("s.  KKOx=", "   MPRx="), d.PartX));
    out.AddItem(Line("Ty=", d.PeriodY, LangText("s.  KKOy=", "   MPRy="), d.PartY));
    if (in.PerformanceMode != 1) return;
    // The factor must be set before the drift report runs, and it is not put back here afterwards.
    ReportRun.DisplacementFactor = 0.4;
    StoreyDriftReport(out, in, DriftSourceOfStoreyForces(), ReportRun.Limits, 1);
    // Read after the drift report, so that the coefficient belongs to this run and not to an
    // earlier one. A value of exactly 1.4 still passes.
    const double eta = ReportRun.EtaBi;
    out.AddItem("nbi=" + FormatNum(eta, "#0.00") + (eta > 1.4 ? " > 1.4 ñ" : " < 1.4 ò"));
    out.AddItem("");
}

}  // namespace virmon
