/*
 * Defines the shared work buffers and the two record methods that combine several stored fields.
 */
#include "model/results/records.h"

namespace model {

RecordWorkBuffers WorkBuffers;

bool BeamRecord::HasStoredOutline() const {
    const float sx = Get(OutlineStoredX1) + Get(OutlineStoredX2) + Get(OutlineStoredX3) + Get(OutlineStoredX4);
    const float sy = Get(OutlineStoredY1) + Get(OutlineStoredY2) + Get(OutlineStoredY3) + Get(OutlineStoredY4);
    return sx != 0.0f && sy != 0.0f;
}

int VerticalRebarRecord::PerformanceCode() const {
    // The layers count in hundreds: 2 layers of product 5 give 205.
    return Get(ZurLayers) * 100 + Get(ZurProduct);
}

}  // namespace model
