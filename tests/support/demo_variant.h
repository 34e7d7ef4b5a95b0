#pragma once
// A demo building a parameterised test runs on, with the name the test
// gives it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/demo/demo_building.h"

namespace testing_support {

struct DemoVariant {
    const char* name;
    demo::BuildingSpec spec;
};

inline void PrintTo(const DemoVariant& v, std::ostream* out) { *out << v.name; }

// The test's name of each variant.
inline std::string DemoVariantName(const ::testing::TestParamInfo<DemoVariant>& info) { return info.param.name; }

}  // namespace testing_support
