// Tie beams between footings: the bending design of both ends, one bottom
// and one top bar set fitted to the width, web bars and nominal stirrups.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/design/foundation_section.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/foundation_design.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

constexpr int FoundationGroup = 4;

std::int16_t Short(double v) { return rt::CInt(v); }

// The material of the project's first foundation member that has one.
double TieBeamMaterial() {
    // Only entry 1 of each table is looked at, in the order continuous, single, slab footing, and
    // the first one in use decides. A project with none of them gives 0, as does a material number
    // above 10.
    const auto& m = model::Model;
    std::int32_t c = 0;
    if (m.ContinuousFootingTable[1].V5 != 0) c = m.ContinuousFootingTable[1].V20;
    else if (m.SingleFootingTable[1].V1 != 0) c = m.SingleFootingTable[1].V12;
    else if (m.SlabFoundationTable[1].V2 != 0) c = m.SlabFoundationTable[1].V16;
    return c <= 10 ? c : 0;
}

// Count and diameter of the bars of one face for the area A (cm²) in the
// width b (cm): the first diameter whose bars fit, else the last one.
void FaceBars(double A, double b, std::int32_t& n, double& d) {
    const auto& bars = model::BarLibraries;
    // The clamp keeps a stored count from running past entry 13 of the bar table; a count of 0
    // leaves both results at 0.
    const std::int32_t last = std::clamp<std::int32_t>(bars.BarGroupCount[FoundationGroup], 0, 13);
    const auto& o = FoundationDesign.Options;
    n = 0;
    d = 0;
    bool placed = false;
    for (std::int32_t i = 1; i <= last; ++i) {
        d = bars.BarTable[FoundationGroup][i];
        if (d < o.TieBeamBarDiameter) continue;
        // Area of one bar in cm² from its diameter in mm, since pi/400 is 1/127.3; a 16 mm bar
        // gives 256 / 127.3 = 2.01.
        const double a1 = d * d / 127.3;
        if (a1 <= 0) continue;
        // Each bar takes its diameter in cm plus 2 cm of the width between the covers. With b =
        // 30, a cover of 3 and 16 mm bars, 24 / 3.6 gives 6 bars.
        const auto fit = static_cast<std::int32_t>(rt::Int((b - 2 * o.TieBeamCover) / (d / 10 + 2)));
        // For A = 10 cm² and 16 mm bars, 10 / 2.01 = 4.97 gives 5, which fits the 6 places above.
        // The lower limit of two applies even when A is 0.
        n = std::max(common::RoundUp(A / a1), 2);
        // The last diameter is taken even if its bars do not fit, because no further one is left
        // to try.
        if (i != last && fit < n) continue;
        placed = true;
        break;
    }
    // Reached when the loop accepted nothing, for instance because each listed diameter is below
    // the option's least.
    if (!placed && last >= 1) {
        d = bars.BarTable[FoundationGroup][last];
        const double a1 = d * d / 127.3;
        n = a1 > 0 ? common::RoundUp(A / a1) : 0;
    }
}

// Returns the first match in table order, so it is the smallest suitable bar only while the group
// is sorted by rising diameter. A result of 0 means that none is large enough.
double FirstBarFrom(double least) {
    const auto& bars = model::BarLibraries;
    const std::int32_t last = std::clamp<std::int32_t>(bars.BarGroupCount[FoundationGroup], 0, 13);
    for (std::int32_t i = 1; i <= last; ++i)
        if (bars.BarTable[FoundationGroup][i] >= least) return bars.BarTable[FoundationGroup][i];
    return 0;
}

}  // namespace

void DesignTieBeam(std::int32_t first, std::int32_t last) {
    auto& mat = common::Materials;
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    // Both references point at shared buffers that each pass overwrites, so nothing of one beam
    // may be expected there after the next is read.
    FR& rec = model::WorkBuffers.Foundation[0];
    TD& out = FoundationDesign.Design[0];
    for (std::int32_t i = first; i <= last; ++i) {
        rt::Get(model::FoundationFileNo, i, rec);
        rt::Get(model::FoundationDesignFileNo, i, out);
        const std::int32_t number = rec.Get(FR::FoundationNumber);
        // A number outside the tie beam table skips the beam before anything is written, so its
        // design record stays as it is on file.
        if (number < 1 || number > 1001) continue;
        const model::TieBeamEntry& e = model::Model.TieBeamTable[number];
        common::StatusText(std::string_view(e.Label), 0);
        common::SetElementMaterial2(TieBeamMaterial());
        const double b = e.V1;
        double h = e.V2;
        // The signs are dropped before subtracting: a moment of -120 with a correction of 15 gives
        // 105.
        auto moment = [&](model::R32 m, model::R32 correction) {
            return std::fabs(out.Get(m)) - std::fabs(out.Get(correction));
        };
        // Sections 1 start bottom, 3 end bottom, 2 start top, 4 end top.
        struct Section {
            int k;
            double M;
        };
        const Section sections[] = {{1, moment(TD::StartBottomMoment, TD::StartBottomCorrection)},
                                    {3, moment(TD::EndBottomMoment, TD::EndBottomCorrection)},
                                    {2, moment(TD::StartTopMoment, TD::StartTopCorrection)},
                                    {4, moment(TD::EndTopMoment, TD::EndTopCorrection)}};
        // Indexed by section number 1 to 4; slot 0 is unused.
        double area[5] = {};
        for (const Section& s : sections) {
            double AsComp = 0, As = 0, concrete = 0;
            engineering::DesignFoundationSection(0, b, h, 0, 0, 0, 0, s.M, AsComp, As, concrete,
                                                 mat.CurrentFoundationConcreteClass, mat.CurrentFoundationSteelClass);
            out.Set(TD::Concrete(s.k), static_cast<float>(concrete));
            out.Set(TD::TensionArea(s.k), static_cast<float>(As));
            out.Set(TD::CompressionArea(s.k), static_cast<float>(AsComp));
            area[s.k] = As;
        }
        std::int32_t n = 0;
        double d = 0;
        // The set of the first and third sections is the one the editor and
        // the sheets call the top bars (116); the other set goes to 120.
        FaceBars(std::max(area[1], area[3]), b, n, d);
        out.Set(TD::TieTopBarCount, Short(n));
        out.Set(TD::TieTopBarDiameter, Short(d));
        // The larger area of the two ends decides, so one bar set serves the whole beam.
        FaceBars(std::max(area[2], area[4]), b, n, d);
        out.Set(TD::TieBottomBarCount, Short(n));
        out.Set(TD::TieBottomBarDiameter, Short(d));
        if (h >= 60) {
            // One bar level per full 30 cm of depth, less one: h = 60 gives 1 and h = 100 gives 3
            // - 1 = 2.
            out.Set(TD::WebBarCount, Short(rt::Int(h / 30) - 1));
            out.Set(TD::WebBarDiameter, Short(FirstBarFrom(12)));
        } else {
            // The record was read from file and may hold web bars of an earlier design, so a
            // shallow beam must clear them explicitly.
            out.Set(TD::WebBarCount, std::int16_t{0});
            out.Set(TD::WebBarDiameter, std::int16_t{0});
        }
        const double stirrup = FirstBarFrom(FoundationDesign.Options.TieBeamStirrupDiameter);
        out.Set(TD::StirrupLegs, std::int16_t{1});
        // If the library has no bar that large, the option's own diameter is stored instead of 0.
        out.Set(TD::StirrupDiameter, Short(stirrup > 0 ? stirrup : FoundationDesign.Options.TieBeamStirrupDiameter));
        out.Set(TD::StirrupSpacing, std::int16_t{20});
        out.Set(TD::StirrupEndSpacing, std::int16_t{0});
        out.Set(TD::TieSpare, std::int16_t{0});
        // The whole record goes back, so fields not set above keep the values read at the start of
        // the pass.
        rt::Put(model::FoundationDesignFileNo, i, out);
    }
}

}  // namespace virmon
