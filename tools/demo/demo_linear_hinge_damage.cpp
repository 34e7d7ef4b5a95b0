// A linear assessment whose earthquake displacements reach past the
// limited-damage zone (BuildingSpec::linearHingeDamage): in ".DIS" the
// joint values and the storey translations and rotations of the four
// earthquake cases (9 to 12) grow with the storey row, so that the linear
// plastic-hinge report finds beam and column ends in every damage zone and a
// building beyond limited damage.

#include <cstring>
#include <string>
#include <vector>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

void WriteLinearHingeDamage(const DemoBuilding& b, const std::string& base) {
    std::string dis = ReadBytes(base + ".DIS");
    std::vector<float> v(dis.size() / 4);
    if (v.empty()) return;
    std::memcpy(v.data(), dis.data(), v.size() * 4);
    const std::size_t S = v.size() / CaseCount;
    // One diaphragm row a storey (the demo's earthquake files).
    const std::size_t N = b.spec.storeys > 0 ? static_cast<std::size_t>(b.spec.storeys) : 0;
    if (S <= 3 * N) return;
    const std::size_t joints = S - 3 * N;
    for (std::size_t c = 8; c <= 11; ++c) {
        float* block = v.data() + c * S;
        // The joints twist by a factor that grows over the plan (a gentle
        // ramp from the first joint to the last), the storeys by their row.
        for (std::size_t j = 0; j < joints; ++j) block[j] *= static_cast<float>(20 + 400 * j / joints);
        for (std::size_t s = 0; s < N; ++s)
            for (std::size_t k = 0; k < 3; ++k) block[joints + k * N + s] *= static_cast<float>(60 * (s + 1));
    }
    WriteBytes(base + ".DIS", std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4));
}

}  // namespace demo
