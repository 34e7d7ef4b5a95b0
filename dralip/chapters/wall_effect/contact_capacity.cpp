/*
 * Works out the force that the bars crossing a wall's contact face can carry and records their
 * area in the face. ContactTransferCapacity reads the face's member number and hands the face to a
 * slab, panel or beam routine. Each routine reads that member's records, gets a bar area from the
 * engineering rules, multiplies it by the design steel strength and stores the area, which
 * ContactArea reads back. Beam and panel faces use the steel class current in common::Materials,
 * so it must be set before the call.
 */
#include "dralip/chapters/wall_effect/contact_capacity.h"
#include "engineering/design/bar_area.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/wall_effect/record_reads.h"
#include "dralip/chapters/wall_effect/slab_classes.h"
#include "dralip/chapters/wall_effect/wall_contacts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

namespace {

using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// Design steel strength (kg/cm²) of a class with the factor of the member in work.
double Fyd(double steelClass) { return common::SteelStrength(steelClass) / common::Materials.SteelMaterialFactor; }

void SlabFace(ContactRecord& c, std::int32_t k, float& fx, float& fy, std::int32_t& slabEdge) {
    const model::FloorEntry& e = model::Model.FloorTable[k];
    // Corners fill positions 1 to 4 in order round the slab and position 5 repeats the first,
    // which closes the outline for the edge search.
    float x[6], y[6];
    const std::int16_t ax[4][2] = {{e.V9, e.V11}, {e.V10, e.V11}, {e.V10, e.V12}, {e.V9, e.V12}};
    for (int i = 0; i < 4; ++i) {
        double cx = 0, cy = 0;
        common::CrossLines(common::AxisLine(ax[i][0]), common::AxisLine(ax[i][1]), cx, cy);
        x[i + 1] = static_cast<float>(cx), y[i + 1] = static_cast<float>(cy);
    }
    x[5] = x[1], y[5] = y[1];
    const std::int32_t edge = engineering::NearestSlabEdge(x, y, c.X1, c.Y1, c.X2, c.Y2, PrinterTransferRules);
    D d;
    ReadRecord(model::SlabDesignFileNo, k, d);
    const engineering::SlabFaceBars bars = engineering::SlabFaceBarsOf(d, e.V5, e.V8, slab_beam::IsJoistSlab(k));
    const double a = engineering::SlabFaceSurplusArea(bars, edge, PrinterTransferRules);
    // Metres times cm²/m times kg/cm², divided by 1000, gives tonnes: a 4 m face with 3 cm²/m at
    // 3650 kg/cm² carries 4 × 3 × 3650 / 1000 = 43.8 t.
    const double L = std::hypot(static_cast<double>(c.X1) - c.X2, static_cast<double>(c.Y1) - c.Y2);
    // The slabs' own steel class, as the viewer's transfer check rates them.
    fx = fy = static_cast<float>(L * a * Fyd(SlabSteelClass()) / 1000);
    slabEdge = edge;
    engineering::StoreSurplusArea(c, a, PrinterTransferRules.LimitSlabSurplusArea);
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
    const double as = engineering::PanelFaceBarArea(m, entry.Depth);
    const double fyd = Fyd(common::Materials.CurrentSteelClass);
    // The force the web bars carry beyond the wall's own seismic shear.
    const bool alongY = entry.LineAxis > 2000;
    // An axis number above 2000 means a beam along Y, whose panel bars act in X. With 36.5 t in
    // the bars, a wall shear of 30 t leaves 6.5 t and one of 40 t leaves 0, not a negative force.
    const double v = alongY ? wall.Get(VM::ShearX, 9) : wall.Get(VM::ShearY, 11);
    const float f = static_cast<float>(std::max(0.0, as * fyd / 1000 - v));
    (alongY ? fx : fy) = f;
    engineering::StoreSurplusArea(c, as, true);
}

void BeamFace(ContactRecord& c, std::int32_t b, float& fx, float& fy) {
    K k;
    ReadRecord(model::BeamRebarFileNo, b, k);
    const bool start = c.BeamEnd == 1;
    // Hangers and both bent-up groups count at either end; the extra top bars and the required
    // area depend on the end. A BeamEnd other than 1 is read as the far end.
    const double running = BarArea(k.Get(K::TopHangerCount), k.Get(K::TopHangerDiameter)) +
                           BarArea(k.Get(K::BentUpCount), k.Get(K::BentUpDiameter)) +
                           BarArea(k.Get(K::SecondBentUpCount), k.Get(K::SecondBentUpDiameter));
    const double as = engineering::BeamFaceSurplusArea(
        running,
        start ? BarArea(k.Get(K::StartExtraTopCount), k.Get(K::StartExtraTopDiameter))
              : BarArea(k.Get(K::EndExtraTopCount), k.Get(K::EndExtraTopDiameter)),
        start ? k.Get(K::AsTopLeft) : k.Get(K::AsTopRight));
    const float f = static_cast<float>(as * Fyd(common::Materials.CurrentSteelClass) / 1000);
    (model::Model.BeamTable[b].LineAxis > 2000 ? fx : fy) = f;
    engineering::StoreSurplusArea(c, as, true);
}

}  // namespace

float RebarAreaPerMetre(double code, double s, double w) { return engineering::TransferBarAreaPerMetre(code, s, w); }

double ContactArea(const ContactRecord& c) { return engineering::StoredSurplusArea(c); }

// The forces are cleared first, so an index past the list or a member outside its table yields
// zero. slabEdge is written by slab faces alone and otherwise keeps the caller's value.
void ContactTransferCapacity(std::size_t i, std::vector<ContactRecord>& list, float& fx, float& fy,
                             std::int32_t& slabEdge) {
    fx = fy = 0;
    if (i >= list.size()) return;
    ContactRecord& c = list[i];
    using Floors = decltype(model::Model.FloorTable);
    using Beams = decltype(model::Model.BeamTable);
    // Slabs are coded by their own number and beams by 10000 plus theirs: 25 is slab 25, 10025 is
    // beam 25.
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
