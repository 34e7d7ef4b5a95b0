// The concrete and formwork counted twice where continuous footings meet at
// a node, taken off the collection's totals.

#include "dralip/chapters/general/detailing_options.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "engineering/quantity/footing_junctions.h"

namespace dralip::quantity {

void DeductFootingJunctions(double& concrete, double& formwork) {
    const engineering::FootingJunctionDeduction d = engineering::FootingJunctionDeductions(
        Quantity.FoundationRecordCount, DetailingValue("DefaultFootingHeight"), engineering::FootingJunctionRules{});
    concrete -= d.Concrete;
    formwork -= d.Formwork;
}

}  // namespace dralip::quantity
