// A column of the finite-element run modelled by wall meshes
// (BuildingSpec::feaWallColumn): the first column of storey 1 stands as one
// shell owned by the column, from its plan node half a bay along X and over
// the storey's height. The column sheet shows
// such a column's finite-element view beside it.

#include "tools/demo/demo_fea_model.h"

namespace demo {

void AppendWallColumnMeshes(const DemoBuilding& b, const FeaGrid& g, std::vector<model::FeaMeshRecord>& meshes) {
    const int column = b.ColumnIndex(1, 1);
    if (column < 1 || column > b.ColumnCount()) return;
    const Column& col = b.columns[static_cast<std::size_t>(column)];
    const Node& nd = b.nodes[static_cast<std::size_t>(col.node)];
    const int gi = 2 * nd.i, gj = 2 * nd.j;
    if (gi + 1 >= g.gx) return;
    // One shell over the storey, its first corner at the column's top.
    model::FeaMeshRecord m;
    m.Set(model::FeaMeshRecord::I1, g.Joint(col.storey, gi, gj));
    m.Set(model::FeaMeshRecord::I2, g.Joint(col.storey, gi + 1, gj));
    m.Set(model::FeaMeshRecord::I3, g.Joint(col.storey - 1, gi + 1, gj));
    m.Set(model::FeaMeshRecord::I4, g.Joint(col.storey - 1, gi, gj));
    m.Set(model::FeaMeshRecord::Owner, column);
    m.Set(model::FeaMeshRecord::Thickness, col.size / 100.0f);
    m.Set(model::FeaMeshRecord::Storey, col.storey);
    m.Set(model::FeaMeshRecord::Kind, 2);
    meshes.push_back(m);
}

}  // namespace demo
