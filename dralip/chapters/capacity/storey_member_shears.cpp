/*
 * Sums column and wall shears by storey into the shared StoreyMemberShear. StoreyMemberShears
 * clears the sums, reads the column records and then the panel records, finds each member's angle
 * to the building axes and hands it to AddShears, which projects and accumulates. The sign check
 * comes last because it needs the finished sums.
 */
#include "dralip/chapters/capacity/storey_member_shears.h"

#include <cmath>
#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "dralip/plan/column_shear_section.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::capacity {

StoreyMemberShearState StoreyMemberShear;

namespace {

using V = model::VerticalMemberRecord;

// Adds the member's projected shears to its storey. Cases 9, 10 the X and
// 11, 12 the Y earthquake; the first-axis shears are ShearX, the second's ShearY.
void AddShears(const V& r, double angle, std::int32_t storeys) {
    // The mean of the two cases is taken after projection. At angle 0, ShearX of 10 and 14 in
    // cases 9 and 10 adds 12 to X; at a quarter turn X takes ShearY and Y takes minus ShearX.
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = (c * r.Get(V::ShearX, 9) + s * r.Get(V::ShearY, 9) + c * r.Get(V::ShearX, 10) + s * r.Get(V::ShearY, 10)) / 2;
    const double y = (-s * r.Get(V::ShearX, 11) + c * r.Get(V::ShearY, 11) - s * r.Get(V::ShearX, 12) + c * r.Get(V::ShearY, 12)) / 2;
    const std::int32_t storey = r.Get(V::DiaphragmRow);
    // A member whose row lies outside the cleared range is left out of the sums.
    if (storey < 0 || storey > 1111 || storey > storeys) return;
    StoreyMemberShear.X[storey] += static_cast<float>(x);
    StoreyMemberShear.Y[storey] += static_cast<float>(y);
}

}  // namespace

void StoreyMemberShears() {
    const model::ProjectModel& m = model::Model;
    StoreyMemberShearState& s = StoreyMemberShear;
    const std::int32_t storeys = std::min<std::int32_t>(1111, model::SeismicResults.DiaphragmCount);
    // Row 0 is cleared too, since AddShears accepts it; rows above the storey count keep their
    // earlier values.
    for (std::int32_t k = 0; k <= storeys; ++k) s.X[k] = s.Y[k] = 0;
    V r;
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        for (std::int32_t v = 1; v <= m.ColumnTotal && m.ColumnTable.InRange(v); ++v) {
            rt::Get(model::ColumnFileNo, v, r);
            const std::int32_t divisor = m.ColumnDivisor;
            // The remainder of Number by the divisor: 1203 with divisor 100 gives 3. A divisor of
            // 0 gives position 0, hence angle 0.
            const std::int32_t position = divisor > 0 ? m.ColumnTable[v].Number - divisor * (m.ColumnTable[v].Number / divisor) : 0;
            double angle = 0;
            if (ColumnSectionKind(v) == 1 && position >= 1 && position <= 10001) angle = m.NodeTable[position].Angle / 57.295;
            AddShears(r, angle, storeys);
        }
    }
    if (rt::Files.IsOpen(model::PanelFileNo)) {
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
            rt::Get(model::PanelFileNo, w, r);
            const std::int32_t b = r.Get(V::PanelLink);
            double angle = 0;
            if (m.BeamTable.InRange(b) && b > 0) {
                const std::int32_t axis = m.BeamTable[b].LineAxis;
                const double slope = common::AxisLine(axis).Slope;
                angle = axis < 2001 ? std::atan(slope) : -std::atan(slope);
            }
            AddShears(r, angle, storeys);
        }
    }
    s.Ready = 1;
    bool negative = false;
    // Row 0 takes no part in this test, yet the replacement below overwrites it as well.
    for (std::int32_t k = 1; k <= storeys; ++k) negative = negative || s.X[k] < 0 || s.Y[k] < 0;
    if (!negative) return;
    for (std::int32_t k = 0; k <= storeys; ++k) {
        s.X[k] = static_cast<float>(model::SeismicResults.DesignForceX[k]);
        s.Y[k] = static_cast<float>(model::SeismicResults.DesignForceY[k]);
    }
}

}  // namespace dralip::capacity
