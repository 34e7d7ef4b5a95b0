#pragma once
// ".MATBQF": the extra bars of a mat that the printed quantity take-off
// lists, fixed 8-byte records (the last field not read).

#include "model/results/records.h"

namespace model {

struct MatBarRecord : rt::Record<8> {
    static constexpr I16 BarCount{0};
    static constexpr I16 Diameter{2};  // mm
    static constexpr I16 Length{4};    // cm
};

}  // namespace model
