// The outside mat-foundation analysis file (BuildingSpec::matFoundation):
// "<base>.SO1" of three records of 693 singles S(a, b) (a = 0..32,
// b = 0..20, S(a, b) at byte 4 (a + 33 b)). Record 1 holds the count of the
// records in use, S(1, 0) = 3, and the four values S(0, 17)..S(0, 20);
// every record its S(0, 1)..S(0, 8) and S(2, 0)..S(9, 0), the values the
// reinforcement backup carries, and further values the viewer never reads.

#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr int MatRecords = 3;

}  // namespace

void WriteMatFoundationFile(const DemoBuilding&, const std::string& basePath) {
    using S = model::MatFoundationRecord;
    std::string bytes;
    for (int j = 1; j <= MatRecords; ++j) {
        S r;
        for (int b = 0; b <= 20; ++b)
            for (int a = 0; a <= 32; ++a) r.Set(S::Value(a, b), static_cast<float>(j * 1000 + a * 21 + b) / 100.0f);
        if (j == 1) r.Set(S::Value(1, 0), static_cast<float>(MatRecords));
        for (int k = 1; k <= 8; ++k) r.Set(S::Value(0, k), static_cast<float>(10 * j + k));          // bar spacings, cm
        for (int k = 2; k <= 9; ++k) r.Set(S::Value(k, 0), static_cast<float>(12 + 2 * ((j + k) % 4)));  // diameters, mm
        bytes.append(reinterpret_cast<const char*>(r.data()), S::Size);
    }
    WriteBytes(basePath + ".SO1", bytes);
}

}  // namespace demo
