#include "virmon/view3d/scene_state.h"

namespace virmon {

Scene3DState Scene;

ListRecord& ListAt(std::int32_t id) {
    if (id < 0) id = 0;
    if (static_cast<std::size_t>(id) >= Scene.Lists.size()) Scene.Lists.resize(static_cast<std::size_t>(id) + 1);
    return Scene.Lists[static_cast<std::size_t>(id)];
}

ListRecord ListRecordOf(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= Scene.Lists.size()) return ListRecord{};
    return Scene.Lists[static_cast<std::size_t>(id)];
}

void RecordList(std::int32_t id, PickKind kind, std::int32_t row, float radius, float centreX, float centreZ,
                float centreY, std::int32_t sub) {
    ListRecord& r = ListAt(id);
    r.Kind = kind;
    r.Row = row;
    r.Sub = sub;
    r.Radius = radius;
    r.CentreX = centreX;
    r.CentreZ = centreZ;
    r.CentreY = centreY;
    // The ray test's distance stays: a member compiled again while the view
    // turns about it keeps the distance the turning is scaled by.
}

}  // namespace virmon
