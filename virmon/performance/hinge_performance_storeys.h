#pragma once
// The storey tables of the plastic-hinge performance reports: per storey row
// and earthquake direction the share of the row's beams in each damage zone,
// then the share of the row's seismic shear carried by the columns and
// panels of each damage zone and by those past the group limit at both ends.
// They read the counts the member rows left in HingeReport and leave the
// largest shares there for the decision.

#include <cstdint>

namespace virmon {

class ReportLines;

struct HingeStoreyInputs {
    std::int32_t StoreyRowCount = 0;
    std::int32_t StoreyCount = 0;
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t SeismicCode2018Flag = 0;
    bool Linear = false;  // the linear report's captions
};

// From the seismic results and the project model.
HingeStoreyInputs HingeStoreyInputsOfProject(bool linear);

// The building performance heading and the beam damage percentages with the
// beam count lines.
void ReportStoreyBeamDamage(ReportLines& out, const HingeStoreyInputs& in);
// The two column shear distribution tables.
void ReportColumnShearDistribution(ReportLines& out, const HingeStoreyInputs& in);

}  // namespace virmon
