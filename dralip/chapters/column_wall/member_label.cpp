/*
 * Builds the printed label of a member and decides whether a column or panel belongs in the
 * tables. Both filters test the storey selection first and then pass axis crossing points to the
 * symmetry test; a column gives one point, a panel its two ends.
 */
#include "dralip/chapters/column_wall/member_label.h"

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "platform/rt/convert.h"

namespace dralip::column_wall {

std::string MemberLabel(std::int32_t number, std::int32_t divisor) {
    std::string s = common::ElementName(number, divisor);
    std::replace(s.begin(), s.end(), ' ', '0');
    return s;
}

// The number is storey x divisor + position: with divisor 100, 307 is position 7 of storey 3,
// while 300 gives position 0 and is not shown. The divisor is tested first because the division
// follows.
bool ColumnShown(std::int32_t number) {
    using model::Model;
    const std::int32_t divisor = Model.ColumnDivisor;
    if (divisor <= 0 || !slab_beam::StoreySelected(number, divisor)) return false;
    const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor));
    const std::int32_t position = number - storey * divisor;
    if (storey > 99 || position < 1 || position > decltype(Model.NodeTable)::Upper) return false;
    const model::NodeEntry& n = Model.NodeTable[position];
    const double x = common::AxisCrossX(n.XAxisId, n.YAxisId), y = common::AxisCrossY(n.XAxisId, n.YAxisId);
    // A column is a single point, so the same crossing serves as both ends.
    return !slab_beam::BeyondSymmetry(x, y, x, y);
}

bool PanelShown(const model::BeamEntry& e) {
    if (!slab_beam::StoreySelected(e.Number, model::Model.BeamDivisor)) return false;
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    return !slab_beam::BeyondSymmetry(x1, y1, x2, y2);
}

}  // namespace dralip::column_wall
