// A deck of light-gauge profiles (BuildingSpec::lgpDeck): the top storey's
// first slab is a profiled steel deck with a monolithic concrete topping of
// 8 cm (second system code 508), whose result sheet shows the construction
// stages window.

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr std::int16_t DeckCode = 508;  // system 5 (LGP, monolithic concrete) x 100 + topping, cm

}  // namespace

void AddLgpDeck(const DemoBuilding& b) {
    const int slab = b.FloorIndex(b.spec.storeys, 0, 0);
    if (slab < 1 || slab > b.FloorCount()) return;
    model::Model.FloorTable[slab].V13 = DeckCode;
}

}  // namespace demo
