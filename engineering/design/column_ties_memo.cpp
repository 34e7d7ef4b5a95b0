#include "engineering/design/column_ties_memo.h"

#include <bit>
#include <cstdlib>
#include <type_traits>

namespace engineering {

namespace {

// A field as one key word: a number's bits, so that -0 and 0 differ.
struct Words {
    TieDesignMemo::Key& key;
    std::size_t n = 0;
    void operator()(double v) { key[n++] = std::bit_cast<std::uint64_t>(v); }
    void operator()(std::int32_t v) { key[n++] = static_cast<std::uint32_t>(v); }
    void operator()(bool v) { key[n++] = v ? 1 : 0; }
};

// A field added to one of the four changes its size: it then belongs in the
// key below too.
static_assert(sizeof(TieDesign) == 128 && sizeof(TieColumn) == 208 && sizeof(TieBars) == 128 &&
              sizeof(TieOptions) == 216);

}  // namespace

TieDesignMemo::Key TieDesignMemo::KeyOf(const TieDesign& t, const TieColumn& c, const TieBars& bars,
                                        const TieOptions& o) {
    Key key;  // every word is written below
    Words w{key};
    w(t.Vd), w(t.H), w(t.dL), w(t.w), w(t.bmin), w(t.mode), w(t.g), w(t.h), w(t.sw), w(t.m);
    w(t.TieDiameter), w(t.MiddleSpacing), w(t.ConfinedSpacing), w(t.Legs1), w(t.Legs2);
    w(t.ExtraLegsWritten), w(t.ExtraLegsX), w(t.ExtraLegsY), w(t.Written);
    w(c.Shape), w(c.SideB), w(c.SideH), w(c.WallSection), w(c.LinkedWall), w(c.LinkedWallWidth), w(c.WallFlag);
    w(c.TieAreaDemand), w(c.RigidZoneX), w(c.RigidZoneY), w(c.WorkBarDiameter), w(c.AnchorageLength);
    w(c.MaterialIndex), w(c.LayoutSide), w(c.BarCount1), w(c.BarCount2), w(c.RequiredTies1), w(c.RequiredTies2);
    w(c.Low), w(c.PolygonLegsX), w(c.PolygonLegsY), w(c.PolygonCoreX), w(c.PolygonCoreY), w(c.PolygonWallFlag);
    for (const double d : c.EquivalentDims) w(d);
    w(c.EquivalentAreaRatio), w(c.PolygonPointCount);
    for (const double d : bars.Diameter) w(d);
    w(bars.From10), w(bars.From12), w(bars.From14);
    w(o.Cover), w(o.MinTieSpacing), w(o.MaxTieSpacing), w(o.TieSpacingBarFactor), w(o.TieLegSpacingFactor);
    w(o.MinBarDiameter), w(o.MinTieDiameter), w(o.WallMinTieDiameter), w(o.WallMinWebRatio), w(o.WallTieSpacing);
    w(o.CriticalHeightDivisor), w(o.TieSpacingSideDivisor), w(o.ConfinedSpacingSideDivisor), w(o.ConfinedSpacing8);
    w(o.ConfinedSpacing10), w(o.ConfinedSpacingOption), w(o.ConfinementShapeMask), w(o.CircularTieOption);
    w(o.LapAnchorageOption), w(o.HighDuctility), w(o.ModernSeismicCode), w(o.SeismicCodeIndex);
    w(o.SeismicZoneValue), w(o.StructuralSystemMode), w(o.ExistingDetailingOption), w(o.ExistingRebarMode);
    w(o.MiddleZoneOption), w(o.StarterBarOption), w(o.MinMiddleZoneLength);
    if (w.n != KeyWords) std::abort();
    return key;
}

std::size_t TieDesignMemo::KeyHash::operator()(const Key& k) const {
    // The design's own inputs and the column's sides, demands and bar
    // diameter: those that tell columns apart (the bars and options are
    // mostly those of the whole run).
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::size_t i = 0; i < 10; ++i) h = (h ^ k[i]) * 0x100000001b3ull;
    for (std::size_t i = DesignWords; i < DesignWords + 12; ++i) h = (h ^ k[i]) * 0x100000001b3ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void TieDesignMemo::Design(TieDesign& t, const TieColumn& c, const TieBars& bars, const TieOptions& o) {
    if (std::this_thread::get_id() != owner_) {
        DesignColumnTies(t, c, bars, o);
        return;
    }
    const Key key = KeyOf(t, c, bars, o);
    const auto found = kept_.find(key);
    if (found != kept_.end()) {
        t = found->second;
        return;
    }
    DesignColumnTies(t, c, bars, o);
    if (kept_.size() >= MaxKept) kept_.clear();
    kept_.emplace(key, t);
}

}  // namespace engineering
