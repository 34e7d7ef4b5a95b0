/*
 * Draws the beams, walls and further line members of a storey in plan. BuildBeamList chooses the
 * entries and sorts them by depth into PlanBeamList, and DrawPlanBeams then walks that list twice,
 * first for wide outlines and then for fills and details. The list must therefore be built before
 * drawing, and again when the storey or the beams change. It holds only indexes and sort keys,
 * while pixels are worked out at drawing time, so a new scale needs no new list.
 * Sheets.ScreenPoints is shared scratch space that each body and each opening overwrites.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "common/geometry/arc_points.h"
#include "common/ui/colour_shade.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/steel_profile_state.h"
#include "platform/rt/convert.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_state.h"

using namespace model;

namespace virmon {

using namespace planfields;

// Entries 1 to Count are valid, and Beam and Key at the same position belong together.
BeamListState PlanBeamList;

namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
std::int32_t Nearest(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }
std::int32_t Floor(double v) { return static_cast<std::int32_t>(std::floor(v)); }

// Face distances (m) of a member of width w (cm) and offset code e (mm):
// side A and side B of its axis.
void FaceSides(double widthCm, double offsetMm, double& a, double& b) {
    // The two distances add up to the width. For a width of 30 cm, e = 0 gives 0.15 and 0.15, e =
    // -100 gives 0.10 and 0.20, and e = 100 gives 0.20 and 0.10.
    const double w = widthCm / 100, e = offsetMm / 1000;
    if (e < 0) {
        a = -e;
        b = w + e;
    } else if (e == 0) {
        a = b = w / 2;
    } else {
        a = w - e;
        b = e;
    }
}

// Beams proper fill the front of the beam table, and the further line members follow behind them.
bool BeamProper(std::int32_t i) { return i <= BeamProperCount(); }

// The ".BEA" record values, for beams proper only (further line members have none).
const PlanBeamRecordValues& RecordOf(std::int32_t i) {
    // One static default record is shared, so callers can read fields without a check and the
    // returned reference stays valid.
    static const PlanBeamRecordValues none{};
    return BeamProper(i) ? PlanBeamRecord(i) : none;
}

std::int32_t FillCode(std::int32_t i) {
    // The order decides: a steel profile wins over everything, then a missing panel record (9),
    // then the flag (8), then 6. A flagged beam without a panel record is 9, not 8.
    std::int32_t fill = RecordOf(i).PanelRecord < 1 ? 9 : (BeamFlags(i) & 1) ? 8 : 6;
    if (BeamProfile(i) > 0) fill = 14;
    return fill;
}

// Pass 1 draws the wide outline and pass 2 the fill, both from the same points. A curved beam
// proper becomes a band along an arc; everything else uses its prepared eight-point outline.
// Points 8 and 9 are the ends of the axis.
void DrawBody(std::int32_t i, int pass) {
    const double s = PlanScale();
    const float* px = BeamPointX(i);
    const float* py = BeamPointY(i);
    const double x1 = Floor(ToPixelX(px[8])), y1 = Floor(ToPixelY(py[8]));
    const double x2 = Floor(ToPixelX(px[9])), y2 = Floor(ToPixelY(py[9]));
    const std::int32_t fill = FillCode(i);
    auto& pts = Sheets.ScreenPoints;
    if (BeamBulge(i) != 0 && BeamProper(i)) {
        double wa, wb;
        FaceSides(BeamWidth(i), BeamEccentricity(i), wa, wb);
        const std::int32_t profile = BeamProfile(i);
        // The upper limit keeps the profile number inside the table.
        if (profile > 0 && profile <= 5000) {
            // A steel section's outline need not be centred on its axis: the
            // band moves by the middle of the profile's two edge offsets (mm).
            const common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[profile];
            // Both sides move by the same amount, so the band keeps its width: edges at 0 and 100
            // mm give c = 0.05, which is taken from wa and added to wb.
            const double c = (static_cast<double>(pr.XMin) + pr.XMax) / 2000;
            wa -= c;
            wb += c;
        }
        // Each side keeps at least one pixel, so that the band does not vanish at small scales.
        std::int32_t pa = std::max(1, Nearest(wa * s)), pb = std::max(1, Nearest(wb * s));
        double bulge = BeamBulge(i) * s / 1000;
        // The sign is turned for first-family axes only in the pixel value. The swap of the sides
        // below goes by the stored sign, so the two steps must stay separate.
        if (BeamAxis(i) / 1000 == 1) bulge = -bulge;
        if (BeamBulge(i) > 0) std::swap(pa, pb);
        std::int32_t segments = 16;
        const std::int32_t n = common::ArcPoints(x1, y1, x2, y2, bulge, pa, pb, segments);
        if (n <= 0) return;
        // The arc lists count from 1 and the screen points from 0. The first point is repeated at
        // the end to close the outline.
        for (std::int32_t k = 1; k <= n; ++k)
            pts[k - 1] = {Nearest(common::ArcLists.ArcX[k]), Nearest(common::ArcLists.ArcY[k])};
        pts[n] = pts[0];
        if (pass == 1)
            DrawPlanPolygonWideOutlines(n, 0, fill);
        else
            FillPlanPolygon(n, fill, fill);
        return;
    }
    for (int k = 0; k < 8; ++k) pts[k] = {Floor(ToPixelX(px[k])), Floor(ToPixelY(py[k]))};
    pts[8] = pts[0];
    std::int32_t pen = 15, f = fill;
    if (!BeamProper(i)) {
        pen = 7;
        f = 23;
    }
    // From here f may hold a full colour instead of a small fill code. The edge wall mark is
    // tested after this, so it also shows on a masonry wall.
    if (MaterialClassKind(BeamMaterialClass(i)) == 6 && BeamWallKind(i) != 0)
        f = static_cast<std::int32_t>(PlanColour(13));
    if (BeamWallKind(i) == 2 && common::MemberLabels.EdgeWallMode == 1 && BeamValues(i).EdgeWallMark != 0)
        f = static_cast<std::int32_t>(PlanColour(10));
    // In the fill pass the pen takes the fill colour, so no edge line remains where bodies meet.
    if (pass == 2) {
        pen = f;
    } else if (BeamProper(i)) {
        pen = 0;
    }
    if (pass == 1)
        DrawPlanPolygonWideOutlines(8, pen, f);
    else
        FillPlanPolygon(8, pen, f);
}

}  // namespace

// Rebuilds the list from nothing for one storey. Beams of other storeys join if they are walls
// whose panel record lies here, or if their body passes through this level.
void BuildBeamList(std::int32_t storey) {
    BeamListState& l = PlanBeamList;
    l.Count = 0;
    const float level = StoreyLevel(storey);
    StoreyOfNumbers storeyOf(Model.BeamDivisor);
    for (std::int32_t i = 1; i <= Model.BeamTotal && l.Count < 10000; ++i) {
        const std::int32_t b = storeyOf(BeamNumber(i));
        if (b < 0 || b > 100) continue;
        if (b != storey) {
            bool listed = false;
            // Only beams proper have a panel record to ask. A wall marked for its own storey only
            // skips this test but can still be listed by its height below.
            if (BeamWallKind(i) > 0 && BeamOwnStoreyOnly(i) == 0 && BeamProper(i)) {
                const std::int32_t rec = RecordOf(i).PanelRecord;
                listed = rec >= 1 && PanelRecordStorey(rec) == storey && PanelRecordState(rec) == 0;
            }
            if (!listed) {
                // Both ends count here, so a sloping beam is taken from its higher end down to the
                // underside of its lower end. At storey level 6.00 with end offsets 0 and -100 cm
                // and a depth of 50 cm it spans 6.00 to 4.50, and is listed for levels from about
                // 4.60 to 5.90.
                const double top = StoreyLevel(b) + std::max(BeamStartLevel(i), BeamEndLevel(i)) / 100.0;
                const double bottom =
                    StoreyLevel(b) + std::min(BeamStartLevel(i), BeamEndLevel(i)) / 100.0 - BeamDepth(i) / 100.0;
                listed = static_cast<float>(bottom + 0.1) <= level && level <= static_cast<float>(top - 0.1);
            }
            if (!listed) continue;
        }
        if (BeamAxis(i) == 0 || BeamStartAxis(i) == 0 || BeamEndAxis(i) == 0) continue;
        ++l.Count;
        l.Beam[l.Count] = i;
        // A curve lowers the key: depth 50 with a bulge of 2000 gives 50 - 20 = 30. A curved beam
        // is thus drawn before a straight one of equal depth and lies under it.
        l.Key[l.Count] = static_cast<std::int16_t>(Nearest(BeamDepth(i) - std::abs(BeamBulge(i)) / 100.0));
    }
    // By depth, shallow first, so that deeper beams cover the joints.
    std::vector<std::int32_t> order(static_cast<std::size_t>(l.Count));
    std::iota(order.begin(), order.end(), 1);
    // Positions are sorted instead of the entries, and the stable sort leaves beams with equal
    // keys in model order.
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) { return l.Key[a] < l.Key[b]; });
    // The sorted values go through copies, because writing straight into the list would overwrite
    // entries still to be read.
    std::vector<std::int32_t> beams(order.size());
    std::vector<std::int16_t> keys(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        beams[k] = l.Beam[order[k]];
        keys[k] = l.Key[order[k]];
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        l.Beam[static_cast<std::int32_t>(k) + 1] = beams[k];
        l.Key[static_cast<std::int32_t>(k) + 1] = keys[k];
    }
}

// All outlines are finished before the first fill, so the fills cover the outline parts that run
// into neighbouring beams and joints look continuous.
void DrawPlanBeams() {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const BeamListState& l = PlanBeamList;
    p->SetDrawWidth(3);
    for (int pass = 1; pass <= 2; ++pass) {
        for (std::int32_t k = 1; k <= l.Count; ++k) {
            const std::int32_t i = l.Beam[k];
            const PlanBeamRecordValues& r = RecordOf(i);
            // Marks the columns that a listed beam frames into. The mark is only set here, never
            // cleared, and setting it again in the second pass changes nothing.
            if (r.StartColumn > 0 && r.StartColumn <= 15001) ColumnValues(r.StartColumn).BeamFraming = 1;
            if (r.EndColumn > 0 && r.EndColumn <= 15001) ColumnValues(r.EndColumn).BeamFraming = 1;
            DrawBody(i, pass);
            if (pass == 2) DrawBeamDetails(i);
        }
        if (pass == 1) p->SetDrawWidth(1);
    }
}

// Adds, in this order, the long edges, masonry side strips, openings, panel edges and end release
// symbols, so later parts lie over earlier ones. It expects the body to be filled already.
void DrawBeamDetails(std::int32_t i) {
    gui::Picture* pp = PlanPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    const double s = PlanScale();
    const float* px = BeamPointX(i);
    const float* py = BeamPointY(i);
    // The body corners, P1-P3 along one long face and P2-P4 along the other:
    // a beam proper's from its analysis record, a further line member (which
    // has no record) its own prepared outline's.
    const PlanBeamRecordValues& rec = RecordOf(i);
    double cx[4] = {px[2], px[7], px[3], px[6]}, cy[4] = {py[2], py[7], py[3], py[6]};
    if (BeamProper(i)) {
        for (int k = 0; k < 4; ++k) {
            cx[k] = rec.CornerX[k];
            cy[k] = rec.CornerY[k];
        }
    }
    // Floors as DrawBody does, so that the edge lines fall on the border of the filled body.
    auto pix = [&](int k) { return PlanPointD{std::floor(ToPixelX(cx[k])), std::floor(ToPixelY(cy[k]))}; };

    if (BeamProper(i) && BeamBulge(i) == 0 && BeamProfile(i) == 0) {
        const gui::Color c = (BeamFlags(i) & 1)      ? gui::RGB(176, 176, 176)
                             : rec.PanelRecord < 1 ? PlanColour(15)
                                                   : gui::RGB(223, 226, 207);
        DrawPlanLine(pix(0).x, pix(0).y, pix(2).x, pix(2).y, c);
        DrawPlanLine(pix(1).x, pix(1).y, pix(3).x, pix(3).y, c);
    }
    if (!BeamProper(i) && BeamProfile(i) == 0) return;

    double wa, wb;
    FaceSides(BeamWidth(i), BeamEccentricity(i), wa, wb);
    // Side strips of a masonry panel (cm); none for other beams.
    std::int32_t sa = 0, sb = 0;
    const std::int32_t strip = BeamStripCode(i);
    if (BeamWallKind(i) != 0 && BeamBulge(i) == 0 && MaterialClassKind(BeamMaterialClass(i)) == 6 && strip != 0) {
        // The code packs two widths: 305 gives sa = 3 and sb = 5, and -305 swaps them to 5 and 3.
        // A second-family axis swaps once more, so -305 there ends as 3 and 5 again.
        sa = std::abs(strip) / 100;
        sb = std::abs(strip) - 100 * sa;
        if (strip < 0) std::swap(sa, sb);
        if (BeamAxis(i) / 1000 == 2) std::swap(sa, sb);
        double qx[4] = {cx[0], cx[1], cx[2], cx[3]}, qy[4] = {cy[0], cy[1], cy[2], cy[3]};
        // For first-family axes the corners change faces, so that corners 0 and 2 lie on the side
        // where the negative offset puts strip sa.
        if (BeamAxis(i) < 2000) {
            std::swap(qx[0], qx[1]);
            std::swap(qy[0], qy[1]);
            std::swap(qx[2], qx[3]);
            std::swap(qy[2], qy[3]);
        }
        p.SetFillStyle(0);
        p.SetForeColor(gui::RGB(240, 240, 240));
        p.SetFillColor(gui::RGB(153, 217, 234));
        // Each strip is a quadrilateral between two body corners and their feet on the axis
        // shifted to the strip's outer face. With wa = 0.10 and sa = 3 the shift is -0.13 m.
        auto strip4 = [&](int a, int b, double offset) {
            const PlanPointD fa = FootOnShiftedAxis(BeamAxis(i), offset, qx[a], qy[a]);
            const PlanPointD fb = FootOnShiftedAxis(BeamAxis(i), offset, qx[b], qy[b]);
            const gui::PointApi q[4] = {{Floor(ToPixelX(qx[a])), Floor(ToPixelY(qy[a]))},
                                        {Floor(ToPixelX(qx[b])), Floor(ToPixelY(qy[b]))},
                                        {Floor(ToPixelX(fb.x)), Floor(ToPixelY(fb.y))},
                                        {Floor(ToPixelX(fa.x)), Floor(ToPixelY(fa.y))}};
            p.Polygon(q, 4);
        };
        if (sa > 0) strip4(0, 2, -(wa + sa / 100.0));
        if (sb > 0) strip4(1, 3, wb + sb / 100.0);
        p.SetFillStyle(1);
    }

    // Openings of the entry, matched as the risky-building plan matches them:
    // kind 2 in a masonry panel, kind 1 otherwise; a further line member is
    // the host number index - BeamProperCount + 27000.
    const double x1 = std::floor(ToPixelX(px[8])), y1 = std::floor(ToPixelY(py[8]));
    const double x2 = std::floor(ToPixelX(px[9])), y2 = std::floor(ToPixelY(py[9]));
    double len = common::Hypot(y1 - y2, x1 - x2);
    // Avoids a division by zero when both ends fall on the same pixel.
    if (len == 0) len = 1;
    const double a = common::VectorAngle(x1, x2, y1, y2);
    const double labelAngle = common::Axes.LastDirectionDeg;
    // Distances in pixels from the axis to the outer faces, strips included, less 2 pixels so that
    // the body's border stays visible beside an opening. At scale 50, wa = 0.15 and sa = 3 give
    // 7.5 + 1.5 - 2 = 7.
    const double da = wa * s + s * sa / 100.0 - 2, db = wb * s + s * sb / 100.0 - 2;
    const std::int32_t host = BeamProper(i) ? i : i - BeamProperCount() + 27000;
    const std::uint8_t kind = BeamWallKind(i) != 0 && MaterialClassKind(BeamMaterialClass(i)) == 6 ? 2 : 1;
    const gui::Color c = PlanColour(FillCode(i));
    const gui::Color pen = common::SplitRgb(c, 1.65, 0), fillColour = common::SplitRgb(c, 1.775, 0);
    for (std::int32_t o = 1; o <= 20000; ++o) {
        const std::int32_t h = OpeningHost(o);
        // Host 0 ends the opening table.
        if (h == 0) break;
        if (h != host || OpeningKind(o) != kind) continue;
        // The position runs from the beam's start: 100 cm at scale 50 is 50 pixels, a quarter of
        // the way along a beam 200 pixels long.
        const double from = OpeningX(o) / 100.0 * s, to = from + OpeningWidth(o) / 100.0 * s;
        const double sx = x1 + from / len * (x2 - x1), sy = y1 + from / len * (y2 - y1);
        const double ex = x1 + to / len * (x2 - x1), ey = y1 + to / len * (y2 - y1);
        auto& q = Sheets.ScreenPoints;
        // The angles 1.5708 and 4.712 are a quarter and three quarters of a turn, so the corners
        // lie square to the axis on either side.
        q[0] = {Nearest(sx + da * std::cos(a + 1.5708)), Nearest(sy + da * std::sin(a + 1.5708))};
        q[1] = {Nearest(sx + db * std::cos(a + 4.712)), Nearest(sy + db * std::sin(a + 4.712))};
        q[2] = {Nearest(ex + db * std::cos(a + 4.712)), Nearest(ey + db * std::sin(a + 4.712))};
        q[3] = {Nearest(ex + da * std::cos(a + 1.5708)), Nearest(ey + da * std::sin(a + 1.5708))};
        q[4] = q[0];
        FillPlanPolygon(4, static_cast<std::int32_t>(pen), static_cast<std::int32_t>(fillColour));
        if (s > 50) {
            // The text is deferred instead of drawn, since the fills of beams later in the list
            // could cover it.
            const std::string text = std::to_string(OpeningDepth(o)) + "/" + std::to_string(OpeningWidth(o));
            if (BeamAxis(i) < 2001)
                AddDeferredLabel(text, q[2].x - 1, q[2].y - 5, labelAngle + 180);
            else
                AddDeferredLabel(text, q[0].x + 5, q[0].y - 1, labelAngle);
        }
    }

    if (BeamPanelCode(i) > 100) {
        std::int32_t edge = 8;
        // At large scales a broken light line is laid over a wide black one; otherwise a single
        // thin line is enough.
        if (s > 100) {
            p.SetDrawWidth(3);
            DrawPlanLine(pix(0).x, pix(0).y, pix(2).x, pix(2).y, 0);
            DrawPlanLine(pix(1).x, pix(1).y, pix(3).x, pix(3).y, 0);
            p.SetDrawStyle(2);
            edge = 7;
        }
        p.SetDrawWidth(1);
        DrawPlanLine(pix(0).x, pix(0).y, pix(2).x, pix(2).y, gui::QBColor(edge));
        DrawPlanLine(pix(1).x, pix(1).y, pix(3).x, pix(3).y, gui::QBColor(edge));
        p.SetDrawStyle(0);
    }

    const std::int16_t startRelease = BeamStartRelease(i), endRelease = BeamEndRelease(i);
    if (s > 5 && BeamWallKind(i) == 0 && (startRelease < 0 || endRelease < 0)) {
        p.SetFillStyle(0);
        p.SetFillColor(gui::RGB(128, 128, 255));
        const double w = BeamWidth(i) / 100.0, e = BeamEccentricity(i) / 1000.0;
        // Shift in pixels from the axis to the middle of the body, so that symbols sit on the
        // body's centre line. A width of 0.30 with e = -0.10 gives 0.05 * s, and e = 0.10 gives
        // -0.05 * s.
        const double t = e < 0 ? (e + w / 2) * s : e > 0 ? (e - w / 2) * s : 0;
        const double r = Nearest(0.05 * s), q = r + t;
        const double b = BeamAngle(i);
        auto symbol = [&](std::int16_t code, double bx, double by) {
            // Codes below -1000 show "@" turned with the beam, other negative codes a circle, and
            // -2 adds a cross inside it.
            if (code < -1000) {
                DrawPlanLabel("@", bx + Nearest(q * std::sin(b)), by + Nearest(q * std::cos(b)), PlanView.SymbolHeight, 7,
                              b * 57.2957795130823);
                return;
            }
            const double mx = bx + Nearest(t * std::sin(b)), my = by + Nearest(t * std::cos(b));
            p.Circle(mx, my, r, 0);
            if (code == -2) {
                p.Line(mx - r, my, mx + r, my, 0);
                p.Line(mx, my - r, mx, my + r, 0);
            }
        };
        if (startRelease < 0) {
            // The symbol sits 0.2 m further along than the stored face distance. The end symbol is
            // measured backwards from the far end in the same way.
            const double d = (rec.FaceStart + 0.2) * s;
            symbol(startRelease, x1 + Nearest(d * std::cos(b)), y1 + Nearest(d * std::sin(b)));
        }
        if (endRelease < 0) {
            const double d = (rec.FaceEnd + 0.2) * s;
            symbol(endRelease, x2 - Nearest(d * std::cos(b)), y2 - Nearest(d * std::sin(b)));
        }
        p.SetFillStyle(1);
    }
}

}  // namespace virmon
