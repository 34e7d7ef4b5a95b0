// The member capacity files of an earlier capacity check
// (BuildingSpec::capacityCodes, on the linear schedules' existing building):
// ".GKO", ".GKI" and ".GKW" with one record per column, beam and wall record
// of the results. The second column's joint failed its shear check (damage
// code 13), the second beam's joint at its second end (code 11), and the
// first wall carries damage code 12; every other record holds zeros. The
// linear assessment copies these codes into its member tables, so the
// second column prints as brittle by the joint check.

#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

template <typename Capacity, typename Result>
void WriteCodes(const std::string& basePath, const char* resultExt, const char* capacityExt, std::size_t marked,
                std::int32_t joint, std::int32_t damage) {
    const RecordPatch<Result> results(basePath + resultExt);
    std::string bytes(results.Count() * Capacity::Size, '\0');
    for (std::size_t n = 1; n <= results.Count(); ++n) {
        Capacity r;
        if (n == marked) {
            if constexpr (requires { Capacity::JointFlag; }) r.Set(Capacity::JointFlag, static_cast<std::int8_t>(joint));
            r.Set(Capacity::DamageCode, static_cast<std::int8_t>(damage));
        }
        bytes.replace((n - 1) * Capacity::Size, Capacity::Size, reinterpret_cast<const char*>(r.data()), Capacity::Size);
    }
    WriteBytes(basePath + capacityExt, bytes);
}

}  // namespace

void WriteCapacityFileCodes(const std::string& basePath) {
    WriteCodes<model::MemberCapacityRecord, model::VerticalMemberRecord>(basePath, ".COL", ".GKO", 2, 1, 13);
    WriteCodes<model::BeamEndCapacityRecord, model::BeamRecord>(basePath, ".BEA", ".GKI", 2, 2, 11);
    WriteCodes<model::WallCapacityRecord, model::VerticalMemberRecord>(basePath, ".SWL", ".GKW", 1, 0, 12);
}

}  // namespace demo
