// The station loads of trapezoids, byte for byte in both precisions: loads
// over many stations with either slope, uniform ones, loads that start
// before the line and reach past its last load station, and a stack of
// them on one table. The digests were taken from the computation as it
// stood before each station's start value was carried over from the
// station before; a change of any bit of any station changes them.

#include <gtest/gtest.h>

#include <cstdint>

#include "engineering/design/beam_line_loads.h"

namespace engineering {
namespace {

template <class T>
std::uint64_t LoadsDigest(double L) {
    const T dx = static_cast<T>(L / DeflectionStations);
    DeflectionStationArray<T> x{}, to{};
    for (int i = 1; i < DeflectionStationSlots; ++i) x[i] = static_cast<float>(i * static_cast<double>(dx));
    const struct {
        double p, c, qa, qb;
    } loads[] = {
        {0.12, 0.2, 1, 3},        {0.0, L, 2.7, 2.7},          {0.3371, 2.9, 4.1, -1.3},
        {L * 0.4, L * 0.7, 0.9, 5.3}, {-0.2, 0.9, 3.3, 0.7},   {L - 0.013, 0.02, 1.9, 1.1},
        {1.234567, 0.5, -2.2, 6.6}, {0.05, L - 0.1, 1.0 / 3, 7.0 / 9},
    };
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& ld : loads) {
        AddStationLoad(x, dx, to, ld.p, ld.c, ld.qa, ld.qb);
        const auto* b = reinterpret_cast<const unsigned char*>(to.data());
        for (std::size_t i = 0; i < sizeof(T) * to.size(); ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    return h;
}

TEST(BeamLineLoadsBytes, TheStationLoadsAreThoseOfTheComputationBeforeTheStartValueWasCarriedOver) {
    EXPECT_EQ(LoadsDigest<double>(7.3), 1128937615553190009ull);
    EXPECT_EQ(LoadsDigest<float>(7.3), 15252311482511460034ull);
    EXPECT_EQ(LoadsDigest<double>(11.05), 8502591621497688616ull);
    EXPECT_EQ(LoadsDigest<float>(11.05), 12229724818566587945ull);
}

}  // namespace
}  // namespace engineering
