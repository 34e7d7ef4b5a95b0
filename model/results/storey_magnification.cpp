/*
 * Walks the storey records stored after the column records, marks them and raises their two
 * magnifiers to at least the given values.
 */
#include "model/results/storey_magnification.h"

#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace model {

bool MarkStoreyMagnification(int fileNumber, int32_t columnCount, int32_t storeyCount, float bx, float by) {
    if (!rt::Files.IsOpen(fileNumber)) return false;
    using F = StoreyBucklingRecord;
    for (int32_t s = 1; s <= storeyCount; ++s) {
        StoreyBucklingRecord r;
        // With 40 columns, storey 1 is record 41.
        const long long number = static_cast<long long>(columnCount) + s;
        rt::Get(fileNumber, number, r);
        // Storeys before a marked one have already been written back and stay changed, although
        // the call returns false.
        if (r.Get(F::MagnifierApplied) == 1) return false;
        r.Set(F::MagnifierApplied, uint8_t{1});
        if (r.Get(F::StoreyMagnifierX) < bx) r.Set(F::StoreyMagnifierX, bx);
        if (r.Get(F::StoreyMagnifierY) < by) r.Set(F::StoreyMagnifierY, by);
        rt::Put(fileNumber, number, r);
    }
    return true;
}

}  // namespace model
