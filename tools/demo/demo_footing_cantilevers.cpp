// The continuous footing of BuildingSpec::footingCantilevers: real web and
// base sizes in the footing's table entry, and a 1.5 m cantilever span
// beyond each end of its run of span records - span type 3 before the first
// span (no start joint, no support at the start), span type 4 after the last
// one (no end joint, no support at the end) - each carrying the line load of
// the span next to it. The design inputs of ".TMX" are written again from the
// longer ".THE".

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

using FR = model::FoundationRecord;

constexpr double Overhang = 1.5;  // m

// A cantilever span beside `inner` (the first span when `before`, else the
// last): the line load per case from the inner span's shear at its start,
// q = V / (L / 2), gives the fixed-end moment -q c^2 / 2 and the shear q c at
// the supported end.
FR Cantilever(const FR& inner, bool before) {
    const double dx = inner.Get(FR::X2) - inner.Get(FR::X1), dy = inner.Get(FR::Y2) - inner.Get(FR::Y1);
    const double L = std::hypot(dx, dy);
    const double ux = L > 0 ? dx / L : 1, uy = L > 0 ? dy / L : 0;
    FR r;
    r.Set(FR::FoundationKind, inner.Get(FR::FoundationKind));
    r.Set(FR::FoundationNumber, inner.Get(FR::FoundationNumber));
    r.Set(FR::DesignWidth, inner.Get(FR::DesignWidth));
    if (before) {
        r.Set(FR::SpanType, std::int16_t{3});
        r.Set(FR::ColumnB, inner.Get(FR::ColumnA));
        r.Set(FR::EndJoint, inner.Get(FR::StartJoint));
        r.Set(FR::EndOffset1, inner.Get(FR::StartOffset1));
        r.Set(FR::EndOffset2, inner.Get(FR::StartOffset2));
        r.Set(FR::X2, inner.Get(FR::X1));
        r.Set(FR::Y2, inner.Get(FR::Y1));
        r.Set(FR::X1, static_cast<float>(inner.Get(FR::X1) - Overhang * ux));
        r.Set(FR::Y1, static_cast<float>(inner.Get(FR::Y1) - Overhang * uy));
    } else {
        r.Set(FR::SpanType, std::int16_t{4});
        r.Set(FR::ColumnA, inner.Get(FR::ColumnB));
        r.Set(FR::StartJoint, inner.Get(FR::EndJoint));
        r.Set(FR::StartOffset1, inner.Get(FR::EndOffset1));
        r.Set(FR::StartOffset2, inner.Get(FR::EndOffset2));
        r.Set(FR::X1, inner.Get(FR::X2));
        r.Set(FR::Y1, inner.Get(FR::Y2));
        r.Set(FR::X2, static_cast<float>(inner.Get(FR::X2) + Overhang * ux));
        r.Set(FR::Y2, static_cast<float>(inner.Get(FR::Y2) + Overhang * uy));
    }
    double span = 0;
    for (int c = 1; c <= CaseCount; ++c) {
        const double q = L > 0 ? inner.Get(FR::FoundationValue3, c) / (L / 2) : 0;
        const auto moment = static_cast<float>(-q * Overhang * Overhang / 2);
        const auto shear = static_cast<float>(q * Overhang);
        if (before) {
            r.Set(FR::FoundationValue2, c, moment);
            r.Set(FR::FoundationValue4, c, -shear);
        } else {
            r.Set(FR::FoundationValue1, c, moment);
            r.Set(FR::FoundationValue3, c, shear);
        }
        if (c <= 2) span += q * Overhang * Overhang / 2;
    }
    r.Set(FR::MaxSpanMoment, static_cast<float>(span));
    r.Set(FR::MaxSpanMomentAt, static_cast<float>(before ? Overhang : 0));
    return r;
}

}  // namespace

void AddFootingCantileverSizes(const DemoBuilding&) {
    model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
    if (f.V5 == 0) return;
    f.V2 = 80;   // web height, cm
    f.V3 = 40;   // web width, cm
    f.V4 = 120;  // base width, cm
    f.V8 = f.V9 = static_cast<int16_t>(Overhang * 100);  // beyond the end crossings, cm
    model::foundationfields::StripPlateDepth(f) = 25;  // base slab thickness, cm
}

void WriteFootingCantilevers(const DemoBuilding& b, const std::string& base) {
    const std::string the = ReadBytes(base + ".THE");
    const std::size_t n = the.size() / model::FoundationRecordLength;
    std::vector<FR> records(n);
    for (std::size_t i = 0; i < n; ++i)
        std::copy_n(the.data() + i * model::FoundationRecordLength, model::FoundationRecordLength,
                    reinterpret_cast<char*>(records[i].data()));
    std::size_t first = n, last = n;
    for (std::size_t i = 0; i < n; ++i)
        if (records[i].Get(FR::FoundationKind) == model::ContinuousFootingKind && records[i].Get(FR::FoundationNumber) == 1) {
            if (first == n) first = i;
            last = i;
        }
    if (first == n) return;
    const FR before = Cantilever(records[first], true), after = Cantilever(records[last], false);
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(last) + 1, after);
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(first), before);
    std::string out;
    for (const FR& r : records) out.append(reinterpret_cast<const char*>(r.data()), model::FoundationRecordLength);
    WriteBytes(base + ".THE", out);
    WriteFoundationDesignInputs(b, base);
}

}  // namespace demo
