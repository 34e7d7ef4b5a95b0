#include "virmon/sheets/footing_outline.h"

#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "platform/rt/convert.h"

using namespace model;

namespace virmon {

using namespace sheetfields;

using namespace foundationfields;

namespace {

// Top level of the footing and the same to whole millimetres.
void SetFootingTop(std::int32_t node, std::int32_t footing) {
    const double base = FootingBottomLevel(footing), h = FootingThickness(footing);
    NodeFootingTop(node) = static_cast<float>(base + h / 100);
    NodeFootingTopMm(node) = static_cast<float>(rt::RoundEven(base * 1000 + h * 10) / 1000);
}

// The footing's top as the foot level of the carried column (a steel column
// stands 0.3 m above it) and of every further column on the footing.
void RecordLevels(std::int32_t footing, const FootingOutline& r) {
    const std::int32_t n = r.Node, carried = r.Column;
    const std::int32_t kind = NodeKind(n);
    SetFootingTop(n, footing);
    if (kind == 0 && SteelProfile(carried) > 0) {
        if (NodeFootingTop(n) < -0.3) {
            NodeFootingTop(n) = 0;
            NodeFootingTopMm(n) = 0;
        } else {
            const float v = static_cast<float>(FootingBottomLevel(footing) + 0.3 + FootingThickness(footing) / 100.0);
            NodeFootingTop(n) = v;
            NodeFootingTopMm(n) = v;
        }
    }
    if (kind == 3)
        PolygonBaseLevel(carried) = NodeFootingTop(n);
    else
        ColumnBaseLevel(carried) = NodeFootingTop(n);
    NodeBaseLevel(n) = NodeFootingTopMm(n);
    for (const engineering::FootingGroupMember& member : r.Group) {
        SetFootingTop(member.Node, footing);
        if (NodeKind(member.Node) == 3)
            PolygonBaseLevel(member.Entry) = NodeFootingTop(member.Node);
        else
            ColumnBaseLevel(member.Member) = NodeFootingTop(member.Node);
    }
}

}  // namespace

FootingOutline BuildFootingOutline(std::int32_t footing, FootingLevels levels) {
    const bool record = levels == FootingLevels::Record;
    const FootingOutline r = engineering::BuildFootingOutline(engineering::ViewerFootingOutlineRules, footing, record);
    if (record && r.Column != 0) RecordLevels(footing, r);
    return r;
}

}  // namespace virmon
