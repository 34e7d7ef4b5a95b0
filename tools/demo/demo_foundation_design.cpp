// The design inputs of the demo's foundations: the analysis moments of the
// foundation design records (".TMX") - the largest bottom and top moments
// at the two ends of each span of the continuous footing and the tie beams
// from their end values, with a tenth of each as the face correction, and
// the soil moments of the single footings about both directions - and the
// size of the raft's one strip (".RHE").

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "model/results/records.h"
#include "model/results/single_footing_offsets.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// The largest positive value (bottom) and the largest negative one (top,
// as its size) of a per-case array.
void Extremes(const FR& r, rt::LoadCaseField f, double& bottom, double& top) {
    bottom = 0;
    top = 0;
    for (int c = 1; c <= CaseCount; ++c) {
        const double v = r.Get(f, c);
        bottom = std::max(bottom, v);
        top = std::max(top, -v);
    }
}

}  // namespace

void WriteFoundationDesignInputs(const DemoBuilding& b, const std::string& base) {
    const std::string the = ReadBytes(base + ".THE");
    const std::size_t n = the.size() / model::FoundationRecordLength;
    std::string out(n * TD::Size, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        FR r;
        std::copy_n(the.data() + i * model::FoundationRecordLength, model::FoundationRecordLength,
                    reinterpret_cast<char*>(r.data()));
        TD d;
        if (r.Get(FR::FoundationKind) == model::SingleFootingKind) {
            // Soil pressure under the footing on the cantilever beyond the
            // column: N (B - c)^2 / (8 B) with the largest axial force.
            double N = 0;
            for (int c = 1; c <= CaseCount; ++c) N = std::max<double>(N, r.Get(FR::FoundationValue3, c));
            const model::FootingColumnExtents extents = model::SingleFootingColumnExtents(r);
            const double column = (extents.Left + extents.Right) / 100.0;  // m
            const double g = r.Get(FR::FoundationValue3, 1), p = r.Get(FR::FoundationValue6, 1);
            const double side = p > 0 && g > 0 ? std::sqrt(g / p) : 0;
            const double B = std::max(side, column + 0.5);
            const auto M = static_cast<float>(N * (B - column) * (B - column) / (8 * B));
            d.Set(TD::StartTopMoment, M);
            d.Set(TD::EndTopMoment, M);
        } else {
            double bottom = 0, top = 0;
            Extremes(r, FR::FoundationValue1, bottom, top);
            d.Set(TD::StartBottomMoment, static_cast<float>(bottom));
            d.Set(TD::StartTopMoment, static_cast<float>(top));
            d.Set(TD::StartBottomCorrection, static_cast<float>(bottom / 10));
            d.Set(TD::StartTopCorrection, static_cast<float>(top / 10));
            Extremes(r, FR::FoundationValue2, bottom, top);
            d.Set(TD::EndBottomMoment, static_cast<float>(bottom));
            d.Set(TD::EndTopMoment, static_cast<float>(top));
            d.Set(TD::EndBottomCorrection, static_cast<float>(bottom / 10));
            d.Set(TD::EndTopCorrection, static_cast<float>(top / 10));
        }
        std::copy_n(reinterpret_cast<const char*>(d.data()), TD::Size, out.data() + i * TD::Size);
    }
    WriteBytes(base + ".TMX", out);

    if (!std::filesystem::exists(base + ".RHE")) return;  // no raft in the plan
    std::string rhe = ReadBytes(base + ".RHE");
    if (rhe.size() < model::RaftRecord::Size) return;
    model::RaftRecord raft;
    std::copy_n(rhe.data(), model::RaftRecord::Size, reinterpret_cast<char*>(raft.data()));
    using RR = model::RaftRecord;
    raft.Set(RR::LengthX, static_cast<float>(b.spec.spanX));
    raft.Set(RR::LengthY, static_cast<float>(b.spec.baysY * b.spec.spanY));
    std::copy_n(reinterpret_cast<const char*>(raft.data()), model::RaftRecord::Size, rhe.data());
    WriteBytes(base + ".RHE", rhe);
}

}  // namespace demo
