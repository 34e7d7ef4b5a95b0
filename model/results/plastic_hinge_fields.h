#pragma once
// A field of the ".COL" records that the plastic-hinge analysis writes for
// the member checks (the records' other fields: records.h; the hinge
// results of the ".BEA" and ".COL" records: hinge_result_fields.h).

#include "model/results/records.h"

namespace model {

// VerticalMemberRecord (".COL"): the elastic-modulus percentage the
// nonlinear analysis stores in the column's second-set record. The hinge
// length flags of a column in a wall panel are the record's HingeLengthFlags.
struct VerticalHingeFields {
    static constexpr R32 ElasticModulusPercent{10};
};

}  // namespace model
