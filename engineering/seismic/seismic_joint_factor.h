#pragma once
// The factor α of the minimum seismic joint, one rule for the viewer's
// seismic report and the printed seismic joint chapter: TBDY 2018 takes the
// joint factor j × R / I with the importance factor the spectrum uses (the
// start-up sets it to 1.0 for the strengthening design of an existing
// building, whatever the project gives), TDY 2007 R / 4.

namespace model {
struct ProjectModel;
}

namespace engineering {

// The importance factor of the spectrum: the start-up's, or the project's
// while the start-up has set none; 0 is 1.
float SpectrumImportanceFactor(const model::ProjectModel& m);

// α under seismic code 6 (TBDY 2018) or any other code (TDY 2007), single
// precision. `jointFactor` is j as the settings give it after their own
// correction; `importance` the spectrum's I (0 is 1).
float SeismicJointFactor(int seismicCode, double r, double jointFactor, double importance);

}  // namespace engineering
