#include "virmon/design/slab_meshes.h"

#include <algorithm>

#include "common/helpers/materials.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/section_design_state.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"

namespace virmon {

namespace {
using D = model::SlabDesignRecord;
std::int16_t Short(double v) { return rt::CInt(v); }
}  // namespace

void SlabSpanMeshes(std::int32_t slab, const SlabTableValues& v, bool ribbed, bool panel, double panelAX,
                    double panelAY, const SlabMeshRules& rules) {
    if (SlabDesign.Options.MeshInUse == 0 || (ribbed && v.Thickness > 20)) return;
    if (rules.OnlyOutsideFloorGroups && SlabFloorGroup(slab) != 0) return;
    SlabWork& w = SlabDesign.Work;
    D& d = w.Design;
    // The slab steel's strength over the mesh steel's (1 without a mesh class).
    const double f = engineering::SectionDesign.SteelRatioFactor;
    double AX = panel ? panelAX : d.Get(D::AsxSpan), AY = panel ? panelAY : d.Get(D::AsySpan);
    // A two-way slab with nothing in one direction is taken as one-way; when
    // both directions are empty the second test stands (bearing in X).
    std::int32_t m = v.SpanMode;
    if (m == 0) {
        if (AX == 0 && d.Get(D::MxSpan) == 0) m = 2;
        if (AY == 0 && d.Get(D::MySpan) == 0) m = 1;
    }
    const double strength = common::Materials.SteelClassStrength[std::clamp(w.SteelClass, 0, 10)];
    const double cover = engineering::SectionDesign.SlabCover;
    if (m != 0) {
        const double ratio = engineering::SectionDesign.SlabMinRatioPlain - (strength > 3000 ? 0.001 : 0);
        const double Amin = ratio * 100 * (v.Thickness - cover);
        if (panel) m = 3 - m;
        if (m == 1) {
            if (f * AX < Amin) AX = Amin / f;
        } else if (f * AY < Amin) {
            AY = Amin / f;
        }
    } else {
        const double ratio = engineering::SectionDesign.SlabMinRatio - (strength > 3000 ? 0.00025 : 0);
        const double Amin = ratio * 100 * (v.Thickness - cover);
        const double least = 2 * Amin > f * (AX + AY) ? Amin / f : 0.15 * (v.Thickness - cover) / f;
        AX = std::max(AX, least);
        AY = std::max(AY, least);
    }
    std::int32_t cx = 0, cy = 0, row = 0;
    double dx = 0, sx = 0, dy = 0, sy = 0;
    engineering::ChooseMesh(AX, AY, cx, dx, sx, cy, dy, sy, row, 3, 0);
    if (row < 1) return;
    // Precast panels take the mesh only in the direction of their top slab
    // and keep its row in that direction's arrangement field.
    const bool toX = !panel || v.SpanMode == 2, toY = !panel || v.SpanMode == 1;
    if (toX) {
        d.Set(D::XStraightCode, Short(rt::RoundEven(cx * 1000 + dx * 10)));
        d.Set(D::XStraightSpacing, Short(rt::RoundEven(sx)));
        d.Set(D::XBentDiameter, std::int16_t{0});
        d.Set(D::XBentSpacing, std::int16_t{0});
        if (panel) d.Set(D::XMeshIndex, Short(row));
    }
    if (toY) {
        d.Set(D::YStraightCode, Short(rt::RoundEven(cy * 1000 + dy * 10)));
        d.Set(D::YStraightSpacing, Short(rt::RoundEven(sy)));
        d.Set(D::YBentDiameter, std::int16_t{0});
        d.Set(D::YBentSpacing, std::int16_t{0});
        if (panel) d.Set(D::YMeshIndex, Short(row));
    }
}

}  // namespace virmon
