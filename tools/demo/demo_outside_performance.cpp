// The outside performance analysis run on all four ground-motion levels
// (BuildingSpec::performLevels): the project marks its performance results
// as those of the outside analysis (a nonlinear run, option bit value 2),
// "_DD1.PERF", "_DD2.PERF" and "_DD4.PERF" are written and "_DD3.PERF" is
// missing; performLevelsFailed makes the level-4 file a failed analysis.
// The spectra of DD1, DD3 and DD4 are given beside the design level's; at
// DD4 every third member's strains reach past limited damage.

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void MarkOutsidePerformanceRun(const DemoBuilding& b) {
    if (!b.spec.performLevels) return;
    model::ProjectModel& m = model::Model;
    m.AnalysisVariant = 2;
    m.OptionFlags2 |= 2;
    // The spectra of the other three levels beside the design level DD2.
    m.Setting12_2 = 2.16f, m.Setting12_3 = 0.84f;
    m.Setting11_9 = 0.58f, m.Setting11_10 = 0.21f;
    m.Setting12_4 = 0.36f, m.Setting12_5 = 0.13f;
}

namespace {

// The strains of every third member of a level file twelve times as large,
// so that the steel and concrete strains reach past limited damage.
void RaiseStrains(std::string& bytes) {
    std::int32_t a = 0, columns = 0, beams = 0;
    if (bytes.size() < 13) return;
    std::memcpy(&a, bytes.data() + 9, 4);
    const std::size_t head = static_cast<std::size_t>(a) + 1;
    if (head + 16 > bytes.size()) return;
    std::memcpy(&columns, bytes.data() + head + 4, 4);
    std::memcpy(&beams, bytes.data() + head + 8, 4);
    const std::size_t first = head + 16;
    for (std::int32_t k = 0; k < columns + beams; ++k) {
        if (k % 3 != 0) continue;
        const std::size_t record = first + static_cast<std::size_t>(k) * 56;
        if (record + 56 > bytes.size()) return;
        for (std::size_t o = 6; o <= 34; o += 4) {
            float v = 0;
            std::memcpy(&v, bytes.data() + record + o, 4);
            v *= 12;
            std::memcpy(bytes.data() + record + o, &v, 4);
        }
    }
}

}  // namespace

// BuildingSpec::steelMember: material 2 is structural steel (steel class
// index 7) and the first column is made of it.
void MarkSteelMember(const DemoBuilding& b) {
    if (!b.spec.steelMember) return;
    model::ProjectModel& m = model::Model;
    m.MaterialCount = std::max<std::int32_t>(m.MaterialCount, 2);
    m.MaterialTable[2] = {250, 7, 2000000, 0, 0, 7};
    m.ColumnTable[1].MaterialNumber = 2;
}

// The steel column's member mark in its result record (set by the outside
// analysis), which the performance chapters clear.
void WriteSteelMemberMark(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.steelMember) return;
    RecordPatch<model::VerticalMemberRecord> columns(basePath + ".COL");
    if (columns.Count() < 1) return;
    columns[1].Set(model::VerticalMemberRecord::MemberPerformance, std::int16_t{3});
    columns.Write();
}

void WritePerformLevels(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.performLevels) return;
    for (int level = 1; level <= 4; ++level) {
        const std::string path = basePath + "_DD" + std::to_string(level) + ".PERF";
        if (level == 3) {
            std::filesystem::remove(path);
            continue;
        }
        const bool failed = level == 4 && b.spec.performLevelsFailed;
        std::string bytes = PerformResultFileBytes(b, level, failed ? "failed" : std::string());
        if (level == 4 && !failed) RaiseStrains(bytes);
        WriteBytes(path, bytes);
    }
}

}  // namespace demo

namespace demo {

// BuildingSpec::damageLimitShears: the earthquake shears of the first beam
// and the first column raised so that their shear stress ratios reach past
// 0.65 and past 1.30 (the two reduction branches of the damage limits).
void WriteDamageLimitShears(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.damageLimitShears) return;
    using B = model::BeamRecord;
    using V = model::VerticalMemberRecord;
    RecordPatch<B> beams(basePath + ".BEA");
    for (std::size_t n = 1; n <= beams.Count(); ++n) {
        if (beams[n].Get(B::PanelRecord) > 0) continue;
        beams[n].Set(B::LeftShear, 9, 1.9f);
        beams[n].Set(B::LeftShear, 10, 4.5f);
        beams[n].Set(B::RightShear, 9, 1.9f);
        beams[n].Set(B::RightShear, 10, 4.5f);
        break;
    }
    beams.Write();
    RecordPatch<V> columns(basePath + ".COL");
    if (columns.Count() >= 1) {
        columns[1].Set(V::ShearX, 9, 1.4f);
        columns[1].Set(V::ShearX, 10, 3.0f);
        columns.Write();
    }
}

// BuildingSpec::strainJointRotations: the rotation of the first beam's two
// joints about the beam's plan normal (the first two joint values of ".DIS")
// in the earthquake cases 9 to 12 set to 0, 0.001, 0.003 and 0.005, so that
// the beam's hinge ends take the strain zones from limited damage to
// collapse.
void WriteStrainJointRotations(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.strainJointRotations) return;
    using B = model::BeamRecord;
    const std::string path = basePath + ".DIS";
    std::string dis = ReadBytes(path);
    const std::size_t records = dis.size() / 4, S = records / CaseCount;
    RecordPatch<B> beams(basePath + ".BEA");
    std::int32_t joints[2] = {0, 0};
    for (std::size_t n = 1; n <= beams.Count(); ++n) {
        if (beams[n].Get(B::PanelRecord) > 0) continue;
        joints[0] = beams[n].Get(B::StartNode);
        joints[1] = beams[n].Get(B::EndNode);
        break;
    }
    const float rotations[4] = {0.0f, 0.001f, 0.003f, 0.005f};
    for (std::int32_t j : joints) {
        if (j < 1) continue;
        for (int k = 9; k <= 12; ++k) {
            // Both rotation values, so the beam's plan direction does not matter.
            for (int part = 1; part <= 2; ++part) {
                const std::size_t record = (k - 1) * S + 3 * static_cast<std::size_t>(j - 1) + part;
                if (record > records) continue;
                const float v = part == 2 ? rotations[k - 9] : -rotations[k - 9];
                std::memcpy(&dis[(record - 1) * 4], &v, 4);
            }
        }
    }
    WriteBytes(path, dis);
}

// BuildingSpec::strainAxialOverload: the second column's dead-load axial
// force raised to 300 t, so that its axial stress exceeds the concrete
// strength and the strain report marks it brittle.
void WriteStrainAxialOverload(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.strainAxialOverload) return;
    using V = model::VerticalMemberRecord;
    RecordPatch<V> columns(basePath + ".COL");
    if (columns.Count() < 2) return;
    columns[2].Set(V::AxialForce, 1, 300.0f);
    columns.Write();
}

}  // namespace demo
