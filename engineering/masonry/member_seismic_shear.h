#pragma once
// The seismic shear Ve of a masonry wall or column in the wall-based
// masonry analysis, from the shear arrays of its record, for the printed
// analysis and the viewer's report alike (t).

#include "model/results/records.h"

namespace engineering::masonry {

struct MemberSeismicShear {
    double X = 0, Y = 0;
    // The larger of the two; Y when they are equal.
    double Ve() const { return X > Y ? X : Y; }
};

// Cases 9 to 12 of both shear arrays of `record` replaced by those of the
// member's record in the second result set.
void TakeSecondSetShears(model::VerticalMemberRecord& record, const model::VerticalMemberRecord& second);

// The analysis shears brought to the masonry reduction R = 2: the larger
// magnitude of cases 9 and 10 along X times rx / 2, of cases 11 and 12
// along Y times ry / 2. In a masonry building element 20 of each array as
// stored instead (for a wall, its share of the storey shear that the
// distribution wrote).
MemberSeismicShear MasonryMemberShear(const model::VerticalMemberRecord& record, double rx, double ry, bool masonryBuilding);

}  // namespace engineering::masonry
