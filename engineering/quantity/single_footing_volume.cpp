#include "engineering/quantity/single_footing_volume.h"

namespace engineering {

SingleFootingMeasure SingleFootingVolume(double bx, double by, double D, double Dk, double edgeOption, double tx,
                                         double ty) {
    SingleFootingMeasure m;
    // An edge depth not given is the edge height option's, and without one
    // the footing is flat: never a footing of no edge and no formwork.
    m.EdgeDepth = Dk > 0 ? Dk : edgeOption > 0 ? edgeOption : D;
    const double dt = D / 100, dk = m.EdgeDepth / 100;
    if (edgeOption > 0 || dt > dk) {
        m.Concrete = dk * bx * by + (dt - dk) * (bx * by + tx * ty / 10000) / 2;
        m.Formwork = dk * 2 * (bx + by);
    } else {
        m.Concrete = dt * bx * by;
        m.Formwork = dt * 2 * (bx + by);
    }
    return m;
}

}  // namespace engineering
