#pragma once
// The structural system and behaviour factor rules of the shear-wall check,
// run inside the block loop of the wall share totals: the high-ductility
// requirement of TDY97/TDY2007 (once), the height class and overturning
// share lines and the system conditions of TBDY 2018 (per block), the R
// proposals of TDY97/TDY2007 (per block) and the arrangement proposals.

#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

struct BehaviourRuleState {
    int32_t HdRequirementShown = 0;
    float HighDuctilityProposal = 0;
    float NominalProposal = 0;
};

extern BehaviourRuleState BehaviourRules;

// Before the block loop.
void HighDuctilityRequirement(ReportLines& out, const SeismicReportInputs& in);
// Inside the block loop, after the wall moment ratio lines.
void HeightClassAndSystemConditions(ReportLines& out, const SeismicReportInputs& in, double wallShare);
// Inside the block loop, at its end.
void BehaviourFactorProposals(ReportLines& out, const SeismicReportInputs& in);
void ArrangementProposal(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
