#include "virmon/sheets/footing_outline.h"

#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "platform/rt/convert.h"

using namespace model;

namespace virmon {

using namespace sheetfields;

using namespace foundationfields;

namespace {

// Top level of the footing and the same to whole millimetres (halves to even).
void FootingTop(std::int32_t footing, double h, float& top, float& topMm) {
    const double base = FootingBottomLevel(footing);
    top = static_cast<float>(base + h / 100);
    topMm = static_cast<float>(rt::RoundEven(base * 1000 + h * 10) / 1000);
}

// The values into the node and column level fields.
void RecordLevels(const FootingOutline& r, const FootingLevelValues& v) {
    const std::int32_t n = r.Node, carried = r.Column;
    NodeFootingTop(n) = v.NodeTop;
    NodeFootingTopMm(n) = v.NodeTopMm;
    if (NodeKind(n) == 3)
        PolygonBaseLevel(carried) = v.ColumnBase;
    else
        ColumnBaseLevel(carried) = v.ColumnBase;
    NodeBaseLevel(n) = v.NodeBase;
    for (std::size_t k = 0; k < r.Group.size() && k < v.Group.size(); ++k) {
        const engineering::FootingGroupMember& member = r.Group[k];
        NodeFootingTop(member.Node) = v.Group[k].NodeTop;
        NodeFootingTopMm(member.Node) = v.Group[k].NodeTopMm;
        if (NodeKind(member.Node) == 3)
            PolygonBaseLevel(member.Entry) = v.Group[k].ColumnBase;
        else
            ColumnBaseLevel(member.Member) = v.Group[k].ColumnBase;
    }
}

}  // namespace

// The footing's top as the foot level of the carried column (a steel column
// stands 0.3 m above it) and of every further column on the footing; a
// footing without a height of its own counts as its default thickness, as
// every other reader of its height takes it.
FootingLevelValues FootingLevelsOf(std::int32_t footing, const FootingOutline& layout) {
    return FootingLevelsOf(footing, layout, FootingThicknessOrDefault(Footing(footing)));
}

FootingLevelValues FootingLevelsOf(std::int32_t footing, const FootingOutline& layout, double thicknessCm) {
    FootingLevelValues v;
    if (layout.Column == 0) return v;
    FootingTop(footing, thicknessCm, v.NodeTop, v.NodeTopMm);
    if (NodeKind(layout.Node) == 0 && SteelProfile(layout.Column) > 0) {
        if (v.NodeTop < -0.3) {
            v.NodeTop = v.NodeTopMm = 0;
        } else {
            v.NodeTop = v.NodeTopMm =
                static_cast<float>(FootingBottomLevel(footing) + 0.3 + thicknessCm / 100.0);
        }
    }
    v.ColumnBase = v.NodeTop;
    v.NodeBase = v.NodeTopMm;
    for (std::size_t k = 0; k < layout.Group.size(); ++k) {
        FootingLevelValues::Member m;
        FootingTop(footing, thicknessCm, m.NodeTop, m.NodeTopMm);
        m.ColumnBase = m.NodeTop;
        v.Group.push_back(m);
    }
    return v;
}

FootingOutline BuildFootingOutline(std::int32_t footing, FootingLevels levels) {
    const bool record = levels == FootingLevels::Record;
    const FootingOutline r = engineering::BuildFootingOutline(engineering::ViewerFootingOutlineRules, footing, record);
    if (record && r.Column != 0) RecordLevels(r, FootingLevelsOf(footing, r));
    return r;
}

}  // namespace virmon
