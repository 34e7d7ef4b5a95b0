#include "dralip/chapters/wall_effect/contact_capacity.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/point_segment.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/wall_effect/record_reads.h"
#include "dralip/chapters/wall_effect/slab_classes.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

namespace {

using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;

double BarArea(double count, double d) { return count * d * d / 127.3; }

// Design steel strength (kg/cm²) of a class with the factor of the member in work.
double Fyd(double steelClass) { return common::SteelStrength(steelClass) / common::Materials.SteelMaterialFactor; }

void Record(ContactRecord& c, double a) {
    if (a > 300) {
        c.AreaForm = 2;
        c.AreaCode = static_cast<std::int32_t>(rt::RoundEven(100 * std::sqrt(a)));
    } else {
        c.AreaForm = 1;
        c.AreaCode = static_cast<std::int32_t>(rt::RoundEven(100 * a));
    }
}

void SlabFace(ContactRecord& c, std::int32_t k, float& fx, float& fy, std::int32_t& slabEdge) {
    const model::FloorEntry& e = model::Model.FloorTable[k];
    double x[6], y[6];
    const std::int16_t ax[4][2] = {{e.V9, e.V11}, {e.V10, e.V11}, {e.V10, e.V12}, {e.V9, e.V12}};
    for (int i = 0; i < 4; ++i) {
        common::CrossLines(common::AxisLine(ax[i][0]), common::AxisLine(ax[i][1]), x[i + 1], y[i + 1]);
        x[i + 1] = static_cast<float>(x[i + 1]), y[i + 1] = static_cast<float>(y[i + 1]);
    }
    x[5] = x[1], y[5] = y[1];
    // The nearest edge: the smaller distance sum of the face's two ends,
    // odd (1, 3) against even (2, 4) edges; the even one on a tie.
    double odd = 1000, even = 1000;
    int oddEdge = 0, evenEdge = 0;
    for (int i = 1; i <= 4; ++i) {
        std::int32_t code = 0;
        double perp = 0;
        const double s = common::PointToSegment(x[i], y[i], x[i + 1], y[i + 1], c.x1, c.y1, code, perp) +
                         common::PointToSegment(x[i], y[i], x[i + 1], y[i + 1], c.x2, c.y2, code, perp);
        double& best = i % 2 == 1 ? odd : even;
        if (s < best) {
            best = s;
            (i % 2 == 1 ? oddEdge : evenEdge) = i;
        }
    }
    const int edge = odd < even ? oddEdge : evenEdge;
    D d;
    ReadRecord(model::SlabDesignFileNo, k, d);
    const int r = slab_beam::IsJoistSlab(k) ? 1 : 0;
    double R = e.V8;
    if (R > 0) R *= r;
    double wx = 0, wy = 0;
    if (e.V5 == 0) wx = wy = R;
    else if (e.V5 == 1) wx = R;
    else if (e.V5 == 2) wy = R;
    auto area = [&](model::I16 code, model::I16 spacing, double w) {
        return static_cast<double>(RebarAreaPerMetre(d.Get(code), d.Get(spacing), w));
    };
    const double tx = area(D::XBentDiameter, D::XBentSpacing, wx) + area(D::XMountDiameter, D::XMountSpacing, wx);
    const double ty = area(D::YBentDiameter, D::YBentSpacing, wy) + area(D::YMountDiameter, D::YMountSpacing, wy);
    const double sx = area(D::XStraightCode, D::XStraightSpacing, wx);
    const double sy = area(D::YStraightCode, D::YStraightSpacing, wy);
    double ex1 = std::max(0.0, area(D::XLeftAddCode, D::XLeftAddSpacing, wx) + tx - d.Get(D::AsxLeft));
    double ex2 = std::max(0.0, area(D::XRightAddCode, D::XRightAddSpacing, wx) + tx - d.Get(D::AsxRight));
    double ey1 = area(D::YLeftAddCode, D::YLeftAddSpacing, wy) + ty - d.Get(D::AsyLeft);  // not limited at 0
    double ey2 = std::max(0.0, area(D::YRightAddCode, D::YRightAddSpacing, wy) + ty - d.Get(D::AsyRight));
    if (r == 1) {
        const double m = RebarAreaPerMetre(d.Get(D::TopBarCode), d.Get(D::TopBarSpacing), 0);
        ex1 += m, ex2 += m, ey1 += m, ey2 += m;
        const double t = RebarAreaPerMetre(d.Get(D::TransferByte3), d.Get(D::TransferValue), 0);
        const int flags = d.Get(D::TransferFlags);
        if (flags & 2) ey1 += t;
        if (flags & 4) ex2 += t;
        if (flags & 8) ey2 += t;
        if (flags & 16) ex1 += t;
    }
    double a = 0;
    switch (edge) {
        case 1: a = sy + ey1; break;
        case 2: a = ex2 + sx; break;
        case 3: a = ey2 + sy; break;
        case 4: a = sx + ex1; break;
        default: break;
    }
    if (a < 0) a = 0;
    const double L = std::hypot(static_cast<double>(c.x1) - c.x2, static_cast<double>(c.y1) - c.y2);
    // The slabs' own steel class, as the viewer's transfer check rates them.
    fx = fy = static_cast<float>(L * a * Fyd(SlabSteelClass()) / 1000);
    slabEdge = edge;
    Record(c, a);
}

void PanelFace(ContactRecord& c, std::int32_t b, float& fx, float& fy) {
    model::BeamRecord beam;
    ReadRecord(model::BeamFileNo, b, beam);
    const std::int32_t w = beam.Get(model::BeamRecord::PanelRecord);
    model::VerticalMemberRecord wall;
    model::VerticalRebarRecord bars;
    ReadRecord(model::PanelFileNo, w, wall);
    ReadRecord(model::PanelRebarFileNo, w, bars);
    using V = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    const double m = RebarAreaPerMetre(bars.Get(V::TieDiameter), bars.Get(V::TieSpacing), 0);
    const model::BeamEntry& entry = model::Model.BeamTable[b];
    double as = std::min(m * 2 * entry.Depth / 100, 30000.0);
    const double fyd = Fyd(common::Materials.CurrentSteelClass);
    // The force the web bars carry beyond the wall's own seismic shear.
    const bool alongY = entry.LineAxis > 2000;
    const double v = alongY ? wall.Get(VM::ShearX, 9) : wall.Get(VM::ShearY, 11);
    const float f = static_cast<float>(std::max(0.0, as * fyd / 1000 - v));
    (alongY ? fx : fy) = f;
    Record(c, as);
}

void BeamFace(ContactRecord& c, std::int32_t b, float& fx, float& fy) {
    K k;
    ReadRecord(model::BeamRebarFileNo, b, k);
    const bool start = c.BeamEnd == 1;
    double as = BarArea(k.Get(K::TopHangerCount), k.Get(K::TopHangerDiameter)) +
                BarArea(k.Get(K::BentUpCount), k.Get(K::BentUpDiameter)) +
                BarArea(k.Get(K::SecondBentUpCount), k.Get(K::SecondBentUpDiameter));
    as += start ? BarArea(k.Get(K::StartExtraTopCount), k.Get(K::StartExtraTopDiameter))
                : BarArea(k.Get(K::EndExtraTopCount), k.Get(K::EndExtraTopDiameter));
    as -= start ? k.Get(K::AsTopLeft) : k.Get(K::AsTopRight);
    as = std::clamp(as, 0.0, 30000.0);
    const float f = static_cast<float>(as * Fyd(common::Materials.CurrentSteelClass) / 1000);
    (model::Model.BeamTable[b].LineAxis > 2000 ? fx : fy) = f;
    Record(c, as);
}

}  // namespace

float RebarAreaPerMetre(double code, double s, double w) {
    double d = std::fabs(code);
    if (d == 0 || s == 0) return 0;
    if (d > 100) {
        const double g = std::floor(d / 10000);
        d -= 10000 * g;
        const double n = std::floor(d / 1000);
        d = (d - 1000 * n) / 10;
    }
    if (w == 0) return static_cast<float>(d * d / 127.3 * 100 / s);
    return static_cast<float>(d * d / 127.3 * s * 100 / w);
}

double ContactArea(const ContactRecord& c) {
    const double v = c.AreaCode / 100.0;
    return c.AreaForm == 2 ? v * v : v;
}

void ContactTransferCapacity(std::size_t i, std::vector<ContactRecord>& list, float& fx, float& fy,
                             std::int32_t& slabEdge) {
    fx = fy = 0;
    if (i >= list.size()) return;
    ContactRecord& c = list[i];
    using Floors = decltype(model::Model.FloorTable);
    using Beams = decltype(model::Model.BeamTable);
    if (c.Member <= 10000) {
        if (Floors::InRange(c.Member) && c.Member >= 1) SlabFace(c, c.Member, fx, fy, slabEdge);
        return;
    }
    const std::int32_t b = c.Member - 10000;
    if (!Beams::InRange(b)) return;
    if (model::Model.BeamTable[b].V15 != 0) PanelFace(c, b, fx, fy);
    else BeamFace(c, b, fx, fy);
}

}  // namespace dralip::wall_effect
