/*
 * Draws the cross-sections of a beam line on the result picture: one section when the end
 * condition is above 2, otherwise three side by side at one scale. DrawBeamSections reads the beam
 * in work, has SectionFlanges work out the concrete once, then loops over the sections, where it
 * draws the outline, looks up the neighbour across the support and hands the lists from
 * SectionFaceBars to the bar placing routines. Both result files must be open before it runs. The
 * rebar record read for one section stays in use as the stirrup source of the next, so the order
 * of reads in the loop matters.
 */
#include "virmon/beam/beam_section_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/design/beam_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using K = model::BeamRebarRecord;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

// Adds one entry per bar rather than one per group; a zero or negative count adds nothing.
void Append(std::vector<SectionBar>& list, int count, int diameter, int kind) {
    for (int i = 0; i < count; ++i) list.push_back({kind, diameter});
}

// A neighbour's group: a count whose diameter is 0 counts no bars.
int NeighbourCount(const BeamRebarRecord& r, model::I16 count, model::I16 dia) {
    return r.Get(dia) == 0 ? 0 : r.Get(count);
}

}  // namespace

// The order of the two lists depends on the place: at mid span the first list is the bottom face,
// at a support it is the top face, and the caller must pick its rows to match. Mid span returns
// early and uses neither the neighbour nor the width.
std::array<std::vector<SectionBar>, 2> SectionFaceBars(SectionPlace place, const BeamRebarRecord& own,
                                                      const SectionNeighbour& nb, double width) {
    std::array<std::vector<SectionBar>, 2> faces;
    // Both bent-up groups are added into one count and listed with the diameter of the first
    // group.
    const int ownBent = own.Get(K::BentUpCount) + own.Get(K::SecondBentUpCount);
    if (place == SectionPlace::MidSpan) {
        Append(faces[0], own.Get(K::BottomStraightCount), own.Get(K::BottomStraightDiameter), 1);
        // Bent-up bars lie in the bottom face at mid span; at a support the same bars are listed
        // in the top face.
        Append(faces[0], ownBent, own.Get(K::BentUpDiameter), 4);
        Append(faces[1], own.Get(K::TopHangerCount), own.Get(K::TopHangerDiameter), 2);
        return faces;
    }
    const bool left = place == SectionPlace::LeftSupport;
    int nbTopExtra = 0, nbTopExtraDia = 0, nbBottom = 0, nbBottomDia = 0, nbBottomExtra = 0, nbBottomExtraDia = 0,
        nbBent = 0, nbBentDia = 0;
    if (nb.Rebar != nullptr) {
        const BeamRebarRecord& r = *nb.Rebar;
        // The neighbour meets a left support with its own end and a right support with its own
        // start, so the sides are swapped against those used for the beam's own extras further
        // down.
        const auto topX = left ? K::EndExtraTopCount : K::StartExtraTopCount;
        const auto topXd = left ? K::EndExtraTopDiameter : K::StartExtraTopDiameter;
        const auto botX = left ? K::EndExtraBottomCount : K::StartExtraBottomCount;
        const auto botXd = left ? K::EndExtraBottomDiameter : K::StartExtraBottomDiameter;
        nbTopExtra = NeighbourCount(r, topX, topXd), nbTopExtraDia = r.Get(topXd);
        nbBottom = NeighbourCount(r, K::BottomStraightCount, K::BottomStraightDiameter);
        nbBottomDia = r.Get(K::BottomStraightDiameter);
        nbBottomExtra = NeighbourCount(r, botX, botXd), nbBottomExtraDia = r.Get(botXd);
        nbBent = r.Get(K::BentUpDiameter) == 0 ? 0 : r.Get(K::BentUpCount) + r.Get(K::SecondBentUpCount);
        nbBentDia = r.Get(K::BentUpDiameter);
        // A wider neighbour brings in only the part of its bars that fits this web. With a width
        // of 30 against 50 the share is 0.6, so 4 bottom bars become 2.4 before RoundUp. The
        // bent-up bars are not reduced.
        if (width < nb.Width && nb.ColumnAtEnd && nb.Width > 0) {
            const double share = width / nb.Width;
            nbBottom = common::RoundUp(nbBottom * share);
            nbTopExtra = common::RoundUp(nbTopExtra * share);
            nbBottomExtra = common::RoundUp(nbBottomExtra * share);
        }
    }
    const auto ownTopX = left ? K::StartExtraTopCount : K::EndExtraTopCount;
    const auto ownTopXd = left ? K::StartExtraTopDiameter : K::EndExtraTopDiameter;
    const auto ownBotX = left ? K::StartExtraBottomCount : K::EndExtraBottomCount;
    const auto ownBotXd = left ? K::StartExtraBottomDiameter : K::EndExtraBottomDiameter;
    std::vector<SectionBar>& top = faces[0];
    Append(top, own.Get(K::TopHangerCount), own.Get(K::TopHangerDiameter), 1);
    Append(top, own.Get(ownTopX), own.Get(ownTopXd), 3);
    Append(top, nbTopExtra, nbTopExtraDia, 3);
    Append(top, ownBent, own.Get(K::BentUpDiameter), 4);
    Append(top, nbBent, nbBentDia, 4);
    std::vector<SectionBar>& bottom = faces[1];
    Append(bottom, own.Get(K::BottomStraightCount), own.Get(K::BottomStraightDiameter), 1);
    // This kind is the one difference in kinds between the two supports: the neighbour's straight
    // bars are 2 at the left and 1 at the right.
    Append(bottom, nbBottom, nbBottomDia, left ? 2 : 1);
    Append(bottom, own.Get(ownBotX), own.Get(ownBotXd), 3);
    Append(bottom, nbBottomExtra, nbBottomExtraDia, 3);
    return faces;
}

// Width and depth come from the first beam of the line alone. The haunch is left at 0, because it
// differs from section to section and the caller fills it in.
SectionConcrete SectionFlanges(std::int32_t first, std::int32_t last, double span, std::int16_t endCondition,
                               std::int32_t slab1, std::int32_t slab2) {
    SectionConcrete c;
    const model::BeamEntry& f = Entry(first);
    const model::BeamEntry& l = Entry(last);
    c.w = f.Width;
    c.d = f.Depth;
    using Floors = decltype(Model.FloorTable);
    // The precast depth is the larger of the two side slabs' values, rounded to a whole number; a
    // slab number that is zero, negative or out of range is passed over.
    for (std::int32_t slab : {slab1, slab2})
        if (slab > 0 && Floors::InRange(slab) && Model.FloorTable[slab].V25 == 2) {
            const double t = std::nearbyint(Model.FloorTable[slab].V2);
            if (t > c.P) c.P = t;
        }
    // With the rectangular option on, both thicknesses stay 0, so the drawn flange lengths below
    // also become 0 and a bare web remains.
    if (!model::BeamSectionsWithoutFlanges(DeflectionCheck.Options.RectangularBeamOption)) {
        const BeamFlanges fl = BeamEffectiveFlanges(first, f.LineAxis / 1000, span, slab1, slab2, endCondition);
        c.tL = fl.Thickness1;
        c.tR = fl.Thickness2;
        // The lower of the line's two end levels serves as the beam top from which both slab
        // offsets are measured.
        const double top = std::min(f.StartLevel, l.EndLevel);
        c.oL = top - fl.SlabLevel1;
        c.oR = top - fl.SlabLevel2;
        // Keeps the slab within the beam's depth. With a depth of 60, a thickness of 15 and an
        // offset of 50, the slab would reach 65, so the offset becomes 45. A slab above the beam
        // top is drawn flush with it, and a side without a slab gets offset 0.
        auto fit = [&](double& o, double t) {
            if (o + t > c.d) o = c.d - t;
            else if (o < 0) o = 0;
            if (t == 0) o = 0;
        };
        fit(c.oL, c.tL);
        fit(c.oR, c.tR);
    }
    // A flange is drawn twice as long as it is thick, up to 30 cm: 12 gives 24, while 20 gives 30.
    c.fL = std::min(30.0, 2 * c.tL);
    c.fR = std::min(30.0, 2 * c.tR);
    return c;
}

void DrawBeamSections(std::int32_t p, std::int32_t first, std::int32_t last, double x0, double span) {
    if (!Model.BeamTable.InRange(p) || !Model.BeamTable.InRange(first) || !Model.BeamTable.InRange(last)) return;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    // The end condition and the side slabs are those of the beam in work.
    BeamRecord shown;
    rt::Get(model::BeamFileNo, p, shown);
    const std::int16_t C = shown.Get(BeamRecord::EndCondition);
    SectionConcrete base = SectionFlanges(first, last, span, C, shown.Get(BeamRecord::LeftSlab),
                                          shown.Get(BeamRecord::RightSlab));
    const model::BeamEntry& f = Entry(first);
    const model::BeamEntry& l = Entry(last);
    // The haunch depth counts only where its length is positive too: V10 at the line's start, V11
    // at its end.
    const double hL = f.V9 > 0 && f.V10 > 0 ? f.V9 : 0.0, hR = l.V9 > 0 && l.V11 > 0 ? l.V9 : 0.0;
    const int n = C > 2 ? 1 : 3;
    // The 80 pixels cover the 20 left before each of three sections and 20 after the last. With a
    // plan width of 980 and x0 at 300 the slots are 200 wide, start at 320, 540 and 760, and end
    // at 960.
    const double gap = (MainState.PlanWidth - x0 - 80) / n;
    const double across = base.fL + base.fR + base.w, down = base.d + std::max(hL, hR);
    // No width or depth: no scale to draw at.
    if (across <= 0 || down <= 0 || gap <= 0) return;
    // One scale serves each section, so the deeper haunch sets the height, which is held to 150
    // pixels. A section 78 cm across and 60 cm deep in a 200 pixel slot could take 2.56 by width
    // but gets 2.5 by height.
    const double s = std::min(gap / across, 150 / down);
    const bool reinforced = common::Materials.CurrentSteelClass <= 5;
    BarSpacing spacing;
    spacing.Cover = engineering::SectionDesign.BeamCover > 0 ? engineering::SectionDesign.BeamCover : 4;
    spacing.MinSpacing = std::max(2.0, BeamDesign.Options.MinClearSpacing);
    // The first section's stirrup frame is that of the beam in work.
    BeamRebarRecord held;
    rt::Get(model::BeamRebarFileNo, p, held);
    for (int i = 1; i <= n; ++i) {
        const double xs = x0 + 20 * i + (i - 1) * gap;
        SectionPlace place = SectionPlace::LeftSupport;
        if (C == 3) place = SectionPlace::RightSupport;
        else if (C == 5) place = SectionPlace::MidSpan;
        else if (C != 4) place = i == 1 ? SectionPlace::LeftSupport : i == 2 ? SectionPlace::MidSpan : SectionPlace::RightSupport;
        SectionConcrete sc = base;
        sc.h = place == SectionPlace::LeftSupport ? hL : place == SectionPlace::RightSupport ? hR : 0.0;
        // The frame takes the stirrup of the record read last, as the sections go.
        DrawSectionOutline(xs, s, sc, held.Get(K::StirrupDiameter), reinforced);
        if (!reinforced) continue;
        const bool atLeft = place == SectionPlace::LeftSupport;
        const std::int32_t member = place == SectionPlace::RightSupport ? last : first;
        SectionNeighbour nb;
        // The neighbour structure keeps a pointer to this local record, so it must stay in scope
        // until SectionFaceBars has run.
        BeamRebarRecord nbRebar;
        if (place != SectionPlace::MidSpan) {
            BeamRecord r;
            rt::Get(model::BeamFileNo, member, r);
            const std::int32_t k = r.Get(atLeft ? BeamRecord::PreviousSpan : BeamRecord::NextSpan);
            // A number outside 1 to BeamCount, or a beam whose V15 is not 0, leaves the pointer
            // null, and the section then shows no neighbour bars.
            if (k >= 1 && k <= Model.BeamCount && Entry(k).V15 == 0) {
                rt::Get(model::BeamRebarFileNo, k, nbRebar);
                nb.Rebar = &nbRebar;
                nb.Width = Entry(k).Width;
                nb.ColumnAtEnd = r.Get(atLeft ? BeamRecord::StartColumn : BeamRecord::EndColumn) > 0;
            }
        }
        rt::Get(model::BeamRebarFileNo, member, held);
        auto faces = SectionFaceBars(place, held, nb, sc.w);
        const double webX = xs + sc.fL * s, webR = webX + sc.w * s, c = spacing.Cover;
        // The top bars start below the precast depth as well as the cover, and the bottom row
        // follows the haunch down. At 2.5 pixels per cm, with cover 4, depth 60, no precast and no
        // haunch, the rows are 40 and 170.
        const double topRow = 30 + s * (c + sc.P);
        const double bottomRow = 30 + s * (sc.d + sc.h - c);
        const bool mid = place == SectionPlace::MidSpan;
        // Row and sign must change together: 1 goes with the top row and -1 with the bottom row,
        // and mid span swaps both because its first list is the bottom face.
        DrawBarCircles(PlaceBarLayers(faces[0], sc.w, webX, webR, mid ? bottomRow : topRow, s, mid ? -1 : 1, spacing));
        DrawBarCircles(PlaceBarLayers(faces[1], sc.w, webX, webR, mid ? topRow : bottomRow, s, mid ? 1 : -1, spacing));
        DrawBarCircles(PlaceWebBars(sc.d + sc.h, held.Get(K::WebBarCount), held.Get(K::WebBarDiameter), webX, webR,
                                    30 + s * sc.P, s, spacing));
    }
    // The titles share one row, 30 pixels below the bottom of the deepest section, and step by 20
    // plus the slot width just as the sections do.
    const double ty = 60 + s * down, tx = x0 + 20 + base.fL * s;
    const std::string leftTitle = common::LangText("Sol Mesnet Kesiti", "Left Support Section");
    const std::string midTitle = common::LangText("Aciklik Kesiti", "Mid Span Section");
    const std::string rightTitle = common::LangText("Sag Mesnet Kesiti", "Right Support Section");
    if (C == 4) DrawScaledText(leftTitle, tx, ty, 14);
    else if (C == 3) DrawScaledText(rightTitle, tx, ty, 14);
    else if (C == 5) DrawScaledText(midTitle, tx, ty, 14);
    else {
        DrawScaledText(leftTitle, tx, ty, 14);
        DrawScaledText(midTitle, tx + 20 + gap, ty, 14);
        DrawScaledText(rightTitle, tx + 40 + 2 * gap, ty, 14);
    }
}

}  // namespace virmon
