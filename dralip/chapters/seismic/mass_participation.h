#pragma once
// The mass participation control of the 2018 performance reports: per
// direction the mode of largest effective mass participation against 70%,
// and under a nonlinear analysis the largest torsional irregularity
// coefficient against 1.4.

#include "model/results/tp_period_file.h"

namespace dralip::seismic {

// The mode rows of the period file, kept for the chapters after it.
extern model::PeriodFileData ModeParticipation;

void MassParticipationReport();

}  // namespace dralip::seismic
