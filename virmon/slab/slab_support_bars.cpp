/*
 * Finds the steel still lacking over each of a slab's four supports and picks bars or a mesh for
 * it. One loop runs over a table of record fields, so the four sides share the same arithmetic:
 * bars already crossing the support are summed in the slab's own unit (cm² per metre, or per rib),
 * and the remainder goes to the chooser. The slab's own results stay in SlabDesign.Work for the
 * caller to save, while a neighbour's record is read from the design file and may be written back
 * there.
 */
#include "virmon/slab/slab_support_bars.h"

#include <algorithm>
#include <string>

#include "common/helpers/rebar_rules.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

// Bar area in cm² from the diameter in mm, as pi/400 is about 1/127.3: 12 mm gives 144 / 127.3 =
// 1.13.
double Area(double d) { return d * d / 127.3; }

// The record fields for one support. The second value of a pair is a spacing in a plain slab and a
// count per rib in a ribbed one, whatever the field is called.
struct Support {
    model::R32 Moment, Need;
    model::I16 Bent, BentSecond, Top, TopCount;
    int Edge;                               // the neighbour's edge field, 1..4
    model::I16 TheirCode, TheirSecond;      // the neighbour's additional bars over this support
    model::I16 OwnCode, OwnSecond;
};

// The neighbour's fields are mirrored: over this slab's left support lie the neighbour's right
// additional bars.
const Support Supports[4] = {
    {D::MxLeft, D::AsxLeft, D::XBentDiameter, D::XBentSpacing, D::XMountDiameter, D::XMountSpacing, 1,
     D::XRightAddCode, D::XRightAddSpacing, D::XLeftAddCode, D::XLeftAddSpacing},
    {D::MxRight, D::AsxRight, D::XBentDiameter, D::XBentSpacing, D::XMountDiameter, D::XMountSpacing, 2,
     D::XLeftAddCode, D::XLeftAddSpacing, D::XRightAddCode, D::XRightAddSpacing},
    {D::MyLeft, D::AsyLeft, D::YBentDiameter, D::YBentSpacing, D::YMountDiameter, D::YMountSpacing, 3,
     D::YRightAddCode, D::YRightAddSpacing, D::YLeftAddCode, D::YLeftAddSpacing},
    {D::MyRight, D::AsyRight, D::YBentDiameter, D::YBentSpacing, D::YMountDiameter, D::YMountSpacing, 4,
     D::YLeftAddCode, D::YLeftAddSpacing, D::YRightAddCode, D::YRightAddSpacing},
};

std::int16_t Short(double v) { return rt::CInt(v); }

// A pair counts only when both values are at least 1, which also keeps a zero spacing out of the
// divisions.
bool Both(const D& r, model::I16 a, model::I16 b) { return r.Get(a) >= 1 && r.Get(b) >= 1; }

std::int32_t RibSpacingOf(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    return Floors::InRange(slab) ? model::Model.FloorTable[slab].V8 : 0;
}

}  // namespace

void ChooseSupportBars(double N, bool ribbed, double& code, double& second) {
    const SlabDesignOptions& o = SlabDesign.Options;
    const auto& lib = model::BarLibraries;
    const std::int32_t n = std::clamp(lib.BarGroupCount[1], 0, 13);
    code = 0;
    second = 0;
    if (n == 0) return;
    const double last = lib.BarTable[1][n];
    if (ribbed) {
        if (N < 0) N = 0;
        // Fewer bars win over thinner ones. With 12, 14 and 16 mm allowed and N = 2, one 16 (2.01
        // cm²) is taken before two 12s are tried. The test is strict, so N = 0 still yields one
        // bar.
        for (std::int32_t count = 1; count <= 10; ++count)
            for (std::int32_t k = 1; k <= n; ++k) {
                const double d = lib.BarTable[1][k];
                if (d < o.MinRibBarDiameter) continue;
                if (count * Area(d) > N) {
                    code = d;
                    second = count;
                    return;
                }
            }
        code = last;
        second = rt::CInt(N / Area(last));
        return;
    }
    if (N < 0.01) return;
    bool found = false;
    for (std::int32_t k = 1; k <= n && !found; ++k) {
        const double d = lib.BarTable[1][k];
        if (d < o.MinExtraDiameter) continue;
        // Whole centimetres that give the area N per metre, at most 33. For N = 3 an 8 mm bar
        // gives 16 and a 10 mm bar 26; with MinBarSpacing 10 the limit is 20, so the 10 mm bar is
        // taken.
        const double s = std::min(rt::Int(d * d / 1.273 / N), 33.0);
        if (s >= 2 * o.MinBarSpacing) {
            code = rt::CInt(d);
            second = rt::Int(s);
            found = true;
        }
    }
    if (!found) {
        code = last;
        second = 10;
    }
    if (o.MeshInUse == 0) return;
    // A support mesh in place of the bars: the highest utilisation not above
    // 1, the later mesh on a tie.
    double best = -1;
    for (std::int32_t i = 1; i <= std::min(lib.MeshCount, 1000); ++i) {
        const model::MeshEntry& m = lib.MeshLibrary[i];
        if (m.MeshUsable == 0 || m.MeshName.find("TR") == std::string::npos || !(m.V10 > 0)) continue;
        const double u = N / m.V10;
        if (u <= 1 && u >= best) {
            best = u;
            // Packs the bars per place and the diameter in tenths of a millimetre: 2 bars of 7.5
            // mm become 2075. If no mesh qualifies, the bars chosen above stand.
            code = m.BarsPerPlace2 * 1000 + rt::CInt(10 * m.MeshDiameter2);
            second = rt::CInt(m.MeshSpacing2 / 10);
        }
    }
}

void DesignSlabSupportBars(std::int32_t slab, std::int32_t writeFlag) {
    SlabWork& w = SlabDesign.Work;
    D& own = w.Design;
    const std::int32_t ribSpacing = RibSpacingOf(slab);
    const bool ribbed = ribSpacing >= 1;
    for (const Support& s : Supports) {
        if (own.Get(s.Moment) == 0) continue;
        const double N = own.Get(s.Need);
        // P is the area already present; E is the part of it that comes from the neighbour's
        // additional bars.
        double P = 0, E = 0;
        if (Both(own, s.Bent, s.BentSecond)) {
            if (ribbed)
                P += Area(own.Get(s.Bent)) * own.Get(s.BentSecond) + Area(own.Get(s.Top)) * own.Get(s.TopCount);
            else
                P += Area(own.Get(s.Bent)) * 100 / own.Get(s.BentSecond);
        }
        const std::int32_t k = w.Result.Get(F::EdgeNeighbourSlab(s.Edge));
        D their;
        if (k >= 1) {
            rt::Get(model::SlabDesignFileNo, k, their);
            const std::int32_t theirSpacing = RibSpacingOf(k);
            if (theirSpacing != 0) {
                // The neighbour's count per rib becomes an area per metre for a plain slab: two 12
                // mm bars in ribs 50 cm apart give 1.13 × 2 × 2 = 4.52 cm²/m.
                const double f = ribbed ? 1.0 : 100.0 / theirSpacing;
                if (Both(their, s.Bent, s.BentSecond)) P += Area(their.Get(s.Bent)) * f * their.Get(s.BentSecond);
                if (Both(their, s.TheirCode, s.TheirSecond)) {
                    E = Area(their.Get(s.TheirCode)) * f * their.Get(s.TheirSecond);
                    P += E;
                }
            } else {
                // The reverse case: a plain neighbour's area per metre is cut down to one rib's
                // width, so ribs at 50 cm take half of it.
                double f = ribbed ? ribSpacing / 100.0 : 1.0;
                if (Both(their, s.Bent, s.BentSecond)) P += Area(their.Get(s.Bent)) * f * 100 / their.Get(s.BentSecond);
                if (Both(their, s.TheirCode, s.TheirSecond)) {
                    std::int32_t count = 1;
                    const double dia = common::DecodeBarCode(their.Get(s.TheirCode), count);
                    f *= count;
                    E = Area(dia) * f * 100 / their.Get(s.TheirSecond);
                    P += E;
                }
            }
        }
        if (N - P < 0) continue;
        double code = 0, second = 0;
        // E is added back because the new choice replaces the neighbour's additional bars instead
        // of joining them. With N = 6, P = 5 and E = 2 the bars are chosen for 3, not 1.
        ChooseSupportBars(N - P + E, ribbed, code, second);
        if (E != 0) {
            their.Set(s.TheirCode, Short(code));
            their.Set(s.TheirSecond, Short(second));
            // `their` is a local copy, so without writeFlag 1 the new choice for the neighbour is
            // dropped.
            if (E > 0 && writeFlag == 1) rt::Put(model::SlabDesignFileNo, k, their);
        } else {
            own.Set(s.OwnCode, Short(code));
            own.Set(s.OwnSecond, Short(second));
        }
    }
    if (ribbed) return;
    // Looks at this slab's own additional bars at either end; bars kept in a neighbour's record do
    // not change the index.
    if (own.Get(D::XMeshIndex) == 2 &&
        (Both(own, D::XLeftAddCode, D::XLeftAddSpacing) || Both(own, D::XRightAddCode, D::XRightAddSpacing)))
        own.Set(D::XMeshIndex, std::int16_t{1});
    if (own.Get(D::YMeshIndex) == 2 &&
        (Both(own, D::YLeftAddCode, D::YLeftAddSpacing) || Both(own, D::YRightAddCode, D::YRightAddSpacing)))
        own.Set(D::YMeshIndex, std::int16_t{1});
}

}  // namespace virmon
