// The result files of the outside nonlinear performance analysis
// (BuildingSpec::performResults): "<base>_DD1.PERF" to "_DD3.PERF", one per
// ground-motion level, for every column and beam of the building, with the
// storey damage records of each level and a drift block of two analyses.
// Damage levels, strains and shear ratios grow with the level and the
// member, so that each level byte 0..3 and both ends appear. The variant
// replaces the level-2 file by a failed analysis ("failed", run identifier
// "DEMO-RUN-2"), a version-5 file ("old-version") or a file whose column
// count runs past its end ("damaged"), or gives every member end 1 the
// maximum steel strain 0.03 ("steel-strains": beyond the controlled-damage
// limit of plain S220 bars, 0.024, and below that of S420, 0.036, so that a
// member's own steel class decides its zone).

#include <cstdint>
#include <cstring>
#include <string>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

class PerfBytes {
public:
    template <typename T>
    void Put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        s_.append(b, sizeof(T));
    }
    void Text(const std::string& t) {
        Put(static_cast<std::int32_t>(t.size()));
        s_ += t;
    }
    void PatchInt(std::size_t at, std::int32_t v) { std::memcpy(&s_[at], &v, sizeof v); }
    std::size_t Size() const { return s_.size(); }
    const std::string& Bytes() const { return s_; }

private:
    std::string s_;
};

void Member(PerfBytes& o, int index, int level, int kind, bool steelStrains = false) {
    o.Put(static_cast<std::int32_t>(kind * 100000 + index));
    const int a = (index + level) % 4, b = (index + 2 * level + kind) % 4;
    o.Put(static_cast<std::uint8_t>(a));
    o.Put(static_cast<std::uint8_t>(b));
    const float base = 0.001f * static_cast<float>(level) + 0.0001f * static_cast<float>(index % 10);
    for (int end = 0; end < 2; ++end) {
        o.Put(-base);                 // minimum steel strain
        o.Put(steelStrains && end == 0 ? 0.03f : base * (2 + end));  // maximum steel strain
        o.Put(-0.5f * base);          // minimum concrete strain
        o.Put(0.25f * base * (1 + end));
    }
    for (int k = 0; k < 4; ++k) o.Put(0.0f);
    o.Put(static_cast<std::uint8_t>(40 + 20 * level + index % 7));
    o.Put(static_cast<std::uint8_t>(35 + 25 * level + kind));
}

}  // namespace

std::string PerformResultFileBytes(const DemoBuilding& b, int level, const std::string& variant) {
    PerfBytes o;
    o.Put(std::int32_t{0});
    o.Put(std::int32_t{variant == "old-version" ? 5 : 6});
    o.Put(std::uint8_t{1});
    const std::size_t offsetA = o.Size();
    o.Put(std::int32_t{0});
    o.Text("DEMO-RUN-" + std::to_string(level));
    const std::size_t offsetB = o.Size();
    o.Put(std::int32_t{0});
    o.PatchInt(offsetA, static_cast<std::int32_t>(o.Size()));
    if (variant == "failed") {
        o.Put(std::uint8_t{1});
        return o.Bytes();
    }
    o.Put(std::uint8_t{0});
    const int levels = static_cast<int>(b.storeys.size());  // the foundation level 0 and every storey
    const int columns = b.ColumnCount(), beams = static_cast<int>(b.beams.size()) - 1;
    o.Put(static_cast<std::int32_t>(levels));
    o.Put(static_cast<std::int32_t>(variant == "damaged" ? columns + 100000 : columns));
    o.Put(static_cast<std::int32_t>(beams));
    o.Put(std::int32_t{1});
    const bool steelStrains = variant == "steel-strains";
    for (int c = 1; c <= columns; ++c) Member(o, c, level, 2, steelStrains);
    for (int e = 1; e <= beams; ++e) Member(o, e, level, 1, steelStrains);
    Member(o, 0, level, 3);  // the further record, skipped by the readers
    o.Put(std::int32_t{0});
    for (int l = 0; l < levels; ++l)
        for (int dir = 0; dir < 2; ++dir) {
            for (int z = 0; z < 4; ++z) {
                o.Put(static_cast<std::int32_t>(l == 0 ? 0 : (z + l + dir) % 3));
                o.Put(static_cast<std::int32_t>(l == 0 ? 0 : (z + level) % 4));
                o.Put(static_cast<float>(10 * z + l + dir));
                o.Put(0.25f * static_cast<float>(z));
            }
            o.Put(std::int32_t{0});
            o.Put(static_cast<std::uint8_t>(l == 0 ? 0 : (l + level + dir) % 4));
        }
    o.PatchInt(offsetB, static_cast<std::int32_t>(o.Size()));
    o.Put(std::int32_t{2});
    for (int a = 1; a <= 2; ++a) {
        o.Text(a == 1 ? "PUSH+X" : "PUSH+Y");
        for (int l = 0; l < levels; ++l) {
            o.Text(l == 0 ? "" : "S" + std::to_string(l) + "01");
            o.Text(l == 0 ? "" : "S" + std::to_string(l) + "02");
            o.Put(static_cast<std::int32_t>(l * 3));
            o.Put(static_cast<std::int32_t>(l * 3 + a));
            const float top = 0.4f * static_cast<float>(l * level), bottom = 0.4f * static_cast<float>((l > 0 ? l - 1 : 0) * level);
            o.Put(top);
            o.Put(bottom);
            o.Put((top - bottom) / 300);
            o.Put(top * 0.8f);
            o.Put(bottom * 0.8f);
            o.Put((top - bottom) * 0.8f / 300);
        }
        o.Put(std::int32_t{0});
        o.Put(std::int32_t{0});
        o.Put(static_cast<std::uint8_t>(level == 3 && a == 1 ? 1 : 0));
    }
    o.Put(0.0012 * level);
    o.Put(0.0010 * level);
    o.Put(std::int32_t{level == 1 ? 0 : 1});
    if (level != 1) {
        o.Text("S101");
        o.Put(0.021);
        o.Put(0.018);
    }
    o.Text(level == 3 ? "PUSH+Y" : "");
    return o.Bytes();
}

void WritePerformResults(const DemoBuilding& b, const std::string& basePath) {
    for (int level = 1; level <= 3; ++level)
        WriteBytes(basePath + "_DD" + std::to_string(level) + ".PERF",
                   PerformResultFileBytes(b, level, level == 2 ? b.spec.performVariant : std::string()));
}

}  // namespace demo
