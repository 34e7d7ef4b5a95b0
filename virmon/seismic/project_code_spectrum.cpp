/*
 * Builds the project's code spectrum table, settling the spectrum type and the first modal period
 * before the table routine runs.
 */
#include "virmon/seismic/project_code_spectrum.h"

#include "model/results/seismic_results.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

ProjectCodeSpectrum CodeSpectrumOfProject(const SeismicReportInputs& in, double type) {
    ProjectCodeSpectrum c;
    c.Type = type < 2 || type > 12 ? 2 : static_cast<int>(type);
    c.Inputs = SpectrumInputsOf(in);
    // Copied before T1 is set, so only Inputs carries the modal period.
    c.Given = c.Inputs;
    const auto& set = model::SeismicResults.Directions[0];
    c.Inputs.T1 = set.Count >= 1 && set.Periods.size() > 1 ? set.Periods[1] : 0;
    engineering::SpectrumFormulaText(c.Type - 1, c.Count, c.Inputs, c.Table);
    return c;
}

}  // namespace virmon
