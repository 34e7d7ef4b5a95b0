#include "model/results/storey_magnification.h"

#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace model {

bool MarkStoreyMagnification(int fileNumber, int32_t columnCount, int32_t storeyCount, float bx, float by) {
    if (!rt::Files.IsOpen(fileNumber)) return false;
    using F = StoreyMagnificationFields;
    for (int32_t s = 1; s <= storeyCount; ++s) {
        StoreyBucklingRecord r;
        const long long number = static_cast<long long>(columnCount) + s;
        rt::Get(fileNumber, number, r);
        if (r.Get(F::Applied) == 1) return false;
        r.Set(F::Applied, uint8_t{1});
        if (r.Get(F::MagnificationX) < bx) r.Set(F::MagnificationX, bx);
        if (r.Get(F::MagnificationY) < by) r.Set(F::MagnificationY, by);
        rt::Put(fileNumber, number, r);
    }
    return true;
}

}  // namespace model
