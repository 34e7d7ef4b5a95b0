/*
 * Derives the bar lines of a section from the outline in the shared work polygon and writes them
 * to SectionGeometry. ColumnSectionGeometry first shrinks the outline by the cover, then makes one
 * line per side, pairs sides that face each other across a leg, and extends paired lines through
 * the section. Wall end zones come last because they build on the finished sides. The overload
 * taking a member first gathers cover, direction and end-zone factors from the model. The outline
 * must be in the work polygon before either is called.
 */
#include "virmon/rebar_edit/section_geometry.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/polygon_span.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/design_option_flags.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/wall_critical_height.h"
#include "virmon/view3d/point_segment.h"

namespace virmon {

SectionGeometryState SectionGeometry;

namespace {

constexpr double Pi = 3.14159265358979323846;

float F(double v) { return static_cast<float>(v); }

// A point on a side's extended line, with the number of the side it meets there.
struct Row {
    std::int32_t side = 0;
    double x = 0, y = 0;
};

// Inside the cover polygon (pairs 1..N).
bool InsideCover(double x, double y, std::int32_t n) {
    // The count n + 1 includes the closing vertex, and the span has one more entry because index 0
    // is in it. Entries 0 and n + 1 of the cover polygon must be filled before this is called.
    const SectionGeometryState& g = SectionGeometry;
    return model::PolygonVerticalSpan(x, y, std::span<const float>(&g.CoverPolygonX[0], static_cast<std::size_t>(n + 2)),
                                      std::span<const float>(&g.CoverPolygonY[0], static_cast<std::size_t>(n + 2)),
                                      n + 1, 1) == 1;
}

}  // namespace

bool InsideWorkPolygon(double x, double y) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    // WorkPolygonCount already includes the repeated first vertex, so only index 0 adds to the
    // span.
    const auto n = static_cast<std::size_t>(w.WorkPolygonCount + 1);
    return model::PolygonVerticalSpan(x, y, std::span<const float>(&w.WorkPolygonX[0], n),
                                      std::span<const float>(&w.WorkPolygonY[0], n), w.WorkPolygonCount, 1) == 1;
}

void ColumnSectionGeometry(const SectionGeometryInput& in) {
    SectionGeometryState& g = SectionGeometry;
    common::WorkPolygonState& w = common::WorkPolygon;
    auto& S = g.SectionSides;
    for (long i = 0; i <= 100; ++i) S[i] = SectionSideRecord{};
    // The outline repeats its first vertex at the end: a rectangle has a count of 5 and N = 4.
    const std::int32_t N = std::clamp(w.WorkPolygonCount - 1, 0, 201);
    g.SideCount = N;
    g.ThicknessFactor = in.ThicknessFactor;
    g.LengthFactor = in.LengthFactor;
    // With fewer than three sides only the cleared side records, the counts and the factors are
    // new; the cover polygon keeps its earlier values.
    if (N < 3) {
        S[0].SideNumber = static_cast<std::int16_t>(N);
        return;
    }
    const double c = in.Cover;
    w.WorkPolygonX[0] = w.WorkPolygonX[N];
    w.WorkPolygonY[0] = w.WorkPolygonY[N];
    // Wraps any index into 1..N. For N = 4, 0 gives 4 and 5 gives 1. The second + N is needed
    // because % keeps the sign of a negative number.
    const auto cyc = [N](std::int32_t j) { return ((j - 1) % N + N) % N + 1; };
    const auto WX = [&](std::int32_t i) -> double { return w.WorkPolygonX[cyc(i)]; };
    const auto WY = [&](std::int32_t i) -> double { return w.WorkPolygonY[cyc(i)]; };

    // 2. Cover polygon: every vertex moved along its bisector, into the
    // section: the bisector points in for an outline running clockwise
    // (y up), out for one stored the other way round.
    double twice = 0;
    // Twice the signed area; positive means the outline runs counter-clockwise with y up.
    for (std::int32_t i = 1; i <= N; ++i) twice += WX(i) * WY(i + 1) - WX(i + 1) * WY(i);
    const double inward = twice > 0 ? -1 : 1;
    for (std::int32_t i = 1; i <= N; ++i) {
        const double a1 = common::VectorAngle(WX(i), WX(i - 1), WY(i), WY(i - 1));
        if (i <= 100) S[i].SideAngle = F(a1);
        double a2 = common::VectorAngle(WX(i), WX(i + 1), WY(i), WY(i + 1));
        // Keeps a2 - a1 from going negative, so that a1 + h is the bisector on the same side of
        // the outline at every vertex.
        if (a2 < a1) a2 += 2 * Pi;
        const double h = (a2 - a1) / 2;
        double s = std::sin(h);
        // At a needle-sharp corner c / s would throw the vertex far away, so the shift is held to
        // the cover itself.
        if (std::fabs(s) < 0.1) s = 1;
        // Moving by c / sin(h) puts the vertex at distance c from both sides. At a right angle
        // with cover 3 that is 3 / 0.707 = 4.24 along the bisector, or 3 in each direction.
        const double r = inward * std::fabs(c / s);
        g.CoverPolygonX[i] = F(WX(i) + r * std::cos(a1 + h));
        g.CoverPolygonY[i] = F(WY(i) + r * std::sin(a1 + h));
    }
    // The polygon is closed at both ends here, ahead of the inside tests in the pairing step.
    g.CoverPolygonX[N + 1] = g.CoverPolygonX[1];
    g.CoverPolygonY[N + 1] = g.CoverPolygonY[1];
    g.CoverPolygonX[0] = g.CoverPolygonX[N];
    g.CoverPolygonY[0] = g.CoverPolygonY[N];
    const auto CX = [&](std::int32_t i) -> double { return g.CoverPolygonX[cyc(i)]; };
    const auto CY = [&](std::int32_t i) -> double { return g.CoverPolygonY[cyc(i)]; };

    // Side records go up to index 100, though the outline may have up to 201 vertices.
    const std::int32_t sides = std::min<std::int32_t>(N, 100);
    // 3. One bar line per side, from cover vertex j to cover vertex j - 1.
    for (std::int32_t j = 1; j <= sides; ++j) {
        SectionSideRecord& r = S[j];
        r.SideNumber = static_cast<std::int16_t>(j);
        r.SideLength = F(std::hypot(CX(j - 1) - CX(j), CY(j - 1) - CY(j)));
        r.FirstX = F(CX(j)), r.FirstY = F(CY(j));
        r.SecondX = F(CX(j - 1)), r.SecondY = F(CY(j - 1));
        // Neighbouring lines share a cover vertex: the second end of side j is the first end of
        // side j - 1. Skipping only the second end leaves one bar per corner.
        r.SkipFirstBar = 0;
        r.SkipSecondBar = 1;
        // The web line starts out equal to the side and stays so unless step 6 finds that it runs
        // further.
        r.WebX[1] = r.FirstX, r.WebY[1] = r.FirstY;
        r.WebX[2] = r.SecondX, r.WebY[2] = r.SecondY;
    }
    // 4-5. Facing sides.
    const double R = in.WallDirection > 0 ? 2 : 5;
    const auto cycS = [sides](std::int32_t j) { return ((j - 1) % sides + sides) % sides + 1; };
    // Returns near 0 for lines running the same way and for lines running opposite ways. D keeps
    // the plain difference, by which the pairing later drops those running the same way.
    const auto parallel = [&](std::int32_t j, std::int32_t k, double& D) {
        D = std::fabs(static_cast<double>(S[j].SideAngle) - S[k].SideAngle);
        double Dp = D;
        if (D > Pi - 0.1) Dp = std::fabs(D - Pi);
        return Dp;
    };
    // True for the side itself and for the sides next to it, also across the wrap: with 4 sides, 1
    // and 4 differ by 3 and count as neighbours.
    const auto neighbour = [sides](std::int32_t j, std::int32_t k) {
        const std::int32_t d = std::abs(j - k);
        return d <= 1 || std::abs(d - sides) <= 1;
    };
    for (std::int32_t j = 1; j <= sides; ++j) {
        if (S[j].OppositeSide != 0) continue;
        double best = 10000;
        for (std::int32_t k = 1; k <= sides; ++k) {
            double D = 0;
            const double Dp = parallel(j, k, D);
            // The longer side looks for the shorter one; at 0 side j is the shorter and k is
            // passed over. A side k that already has a partner gets 2 and is looked at whatever
            // its length.
            int wflag = S[j].SideLength >= S[k].SideLength ? 1 : 0;
            if (S[k].OppositeSide > 0) wflag = 2;
            if (neighbour(j, k) || Dp >= 0.1 || wflag == 0) continue;
            std::int32_t p1 = 0, p2 = 0;
            double perp = 0;
            const double d1 = PointToSegment(S[j].FirstX, S[j].FirstY, S[j].SecondX, S[j].SecondY, S[k].FirstX,
                                             S[k].FirstY, p1, perp);
            const double d2 = PointToSegment(S[j].FirstX, S[j].FirstY, S[j].SecondX, S[j].SecondY, S[k].SecondX,
                                             S[k].SecondY, p2, perp);
            // Mean distance of the ends of k from side j. Setting t to 0 further down rejects the
            // pair, since the limits ask for more than 11.
            double t = (d1 + d2) / 2;
            const double mx = (S[j].FirstX + S[j].SecondX + S[k].FirstX + S[k].SecondX) / 4.0;
            const double my = (S[j].FirstY + S[j].SecondY + S[k].FirstY + S[k].SecondY) / 4.0;
            const bool probeInside = InsideCover(mx, my, N);
            if (t > 55 && !probeInside) t = 0;
            const double e1 = std::hypot(S[j].SecondX - S[k].FirstX, S[j].SecondY - S[k].FirstY);
            const double e2 = std::hypot(S[j].FirstX - S[k].SecondX, S[j].FirstY - S[k].SecondY);
            // For sides squarely opposite, e1 and e2 equal the gap. When both exceed twice the gap
            // the sides are shifted along each other: gap 24 with a shift of 60 gives about 65,
            // above 48. Side k may still be marked as facing j, which also keeps it from starting
            // its own search.
            if (2 * t < e1 && 2 * t < e2) {
                if (probeInside) S[k].OppositeSide = static_cast<std::int16_t>(j);
                t = 0;
            }
            // In a 30 x 300 wall with cover 3 the long sides pass with t = 24. The short ones are
            // 294 apart, more than 6 + 24, and stay unpaired.
            if (!(t > 11 && t <= 2 * c + S[k].SideLength && p1 + p2 >= 1 && D > 0.1)) continue;
            const auto u8 = [](std::int32_t v) { return static_cast<std::uint8_t>(v); };
            // The 0.01 lets a later side at practically the same distance replace the earlier one.
            if (t - 0.01 < best && t <= S[j].SideLength / R + 2 * c) {
                best = t;
                // A partner two sides further on, as side 3 is to side 1 in a rectangle, is not
                // replaced once found. The test on side k below keeps the same pairing seen from
                // the other side.
                if (S[j].OppositeSide != cycS(j + 2)) {
                    S[j].OppositeSide = static_cast<std::int16_t>(k);
                    S[j].LegGap = F(t);
                    S[j].OppositeCode1 = u8(p1);
                }
                S[j].OppositeCode2 = u8(p2);
                if (S[k].OppositeSide == cycS(k - 2)) {
                    S[k].OppositeCode1 = u8(2 - p1);
                } else {
                    S[k].OppositeSide = static_cast<std::int16_t>(j);
                    S[k].LegGap = F(t);
                    // The partner gets the codes mirrored about 1: 0 becomes 2, and 1 stays 1.
                    S[k].OppositeCode1 = u8(2 - p1);
                    S[k].OppositeCode2 = u8(2 - p2);
                }
            } else if (t < 1.2 * best && t < S[j].SideLength / 5) {
                S[k].OppositeSide = static_cast<std::int16_t>(j);
                S[k].LegGap = F(t);
                S[k].OppositeCode1 = u8(2 - p1);
                S[k].OppositeCode2 = u8(2 - p2);
            } else if (wflag == 2) {
                // Only the partner's number is taken over; gap and codes are not written here.
                S[j].OppositeSide = static_cast<std::int16_t>(k);
            }
        }
    }
    // 6. Web lines: each paired side runs on to the sides its line meets.
    for (std::int32_t d = 1; d <= sides; ++d) {
        if (S[d].OppositeSide <= 0) continue;
        SectionSideRecord& sd = S[d];
        std::vector<Row> rows;
        double far1 = -1, far2 = -1;
        for (std::int32_t j = 1; j <= sides; ++j) {
            double D = 0;
            if (j == d || neighbour(d, j) || parallel(d, j, D) <= 0.1) continue;
            double X = 0, Y = 0, nearDistance = 0;
            std::int32_t status = 0, nearEnd = 0;
            common::SegmentIntersection(sd.FirstX, sd.FirstY, sd.SecondX, sd.SecondY, S[j].FirstX, S[j].FirstY,
                                        S[j].SecondX, S[j].SecondY, X, Y, status, nearEnd, nearDistance, 50);
            if (status != 1 || rows.size() >= 100) continue;
            rows.push_back({j, X, Y});
            const double to1 = std::hypot(X - sd.FirstX, Y - sd.FirstY);
            const double to2 = std::hypot(X - sd.SecondX, Y - sd.SecondY);
            // A crossing belongs to the nearer end of the side, and the farthest one per end is
            // kept. These ends stand if the search for a continuous stretch below finds none.
            if (to1 < to2) {
                if (to1 > far1) {
                    far1 = to1;
                    sd.WebSide1 = static_cast<std::int16_t>(j);
                    sd.WebX[1] = F(X), sd.WebY[1] = F(Y);
                }
            } else if (to2 > far2) {
                far2 = to2;
                sd.WebSide2 = static_cast<std::int16_t>(j);
                sd.WebX[2] = F(X), sd.WebY[2] = F(Y);
            }
        }
        if (rows.empty()) continue;
        // The side's own ends join the crossings. Cover vertex d is shared with side d + 1 and
        // vertex d - 1 with side d - 1, hence these numbers.
        rows.push_back({cycS(d + 1), sd.FirstX, sd.FirstY});
        rows.push_back({cycS(d - 1), sd.SecondX, sd.SecondY});
        // Points are ordered along the axis in which the side extends more, so that a steep line
        // is not sorted by nearly equal x values.
        const bool alongX = std::fabs(sd.FirstX - sd.SecondX) > std::fabs(sd.FirstY - sd.SecondY);
        const auto key = [alongX](const Row& r) { return alongX ? r.x : r.y; };
        for (std::size_t a = 0; a < rows.size(); ++a)
            for (std::size_t b = a + 1; b < rows.size(); ++b)
                if (key(rows[b]) < key(rows[a])) std::swap(rows[a], rows[b]);
        // m[r] tells whether the stretch from point r to point r + 1, counted from 1, has its
        // middle inside the outline. The zeros at both ends stand for the outside.
        const auto marks = [&](const std::vector<Row>& t) {
            std::vector<int> m(t.size() + 1, 0);  // m[r], r = 1..size - 1; m[0] and m[size] stay 0
            for (std::size_t r = 1; r < t.size(); ++r)
                m[r] = InsideWorkPolygon((t[r - 1].x + t[r].x) / 2, (t[r - 1].y + t[r].y) / 2) ? 1 : 0;
            return m;
        };
        std::vector<int> mk = marks(rows);
        std::vector<Row> kept;
        // Drops each point with concrete on both sides of it, so only points where the line enters
        // or leaves remain. The first and last points always stay, because the marks beyond them
        // are 0.
        for (std::size_t r = 1; r <= rows.size(); ++r)
            if (!(r > 1 && mk[r - 1] == 1 && mk[r] == 1)) kept.push_back(rows[r - 1]);
        const double m = alongX ? (sd.FirstX + sd.SecondX) / 2.0 : (sd.FirstY + sd.SecondY) / 2.0;
        // The marks are indexed by point, so they have to be made anew for the shortened list.
        mk = marks(kept);
        const auto count = static_cast<std::int32_t>(kept.size());
        std::int32_t s = 0;
        // s is the stretch that holds the middle of the side; it stays 0 when none does, and then
        // the ends found earlier are kept.
        for (std::int32_t r = 1; r < count; ++r)
            if (key(kept[static_cast<std::size_t>(r - 1)]) < m && m < key(kept[static_cast<std::size_t>(r)])) s = r;
        const auto mark = [&](std::int32_t r) { return r >= 1 && r < count ? mk[static_cast<std::size_t>(r)] : 0; };
        std::int32_t first = s, last = s;
        for (std::int32_t r = s; r >= 1 && mark(r) == 1; --r) first = r;
        for (std::int32_t r = s; r >= 1 && r <= count && mark(r - 1) == 1; ++r) last = r;
        // Widens a single point to a stretch. With marks 1, 0, 1 over four points and the middle
        // in the third stretch, s = 3, and the web line runs from point 3 to point 4.
        if (first == last && first >= 1) last = first + 1;
        if (first >= 1 && first < last && last <= count) {
            Row a = kept[static_cast<std::size_t>(first - 1)], b = kept[static_cast<std::size_t>(last - 1)];
            const double firstKey = alongX ? sd.FirstX : sd.FirstY;
            const double secondKey = alongX ? sd.SecondX : sd.SecondY;
            // The points are in ascending order, but a side may run the other way. The swap keeps
            // web end 1 at the side's first end.
            if (firstKey > secondKey) std::swap(a, b);
            sd.WebSide1 = static_cast<std::int16_t>(a.side);
            sd.WebX[1] = F(a.x), sd.WebY[1] = F(a.y);
            sd.WebSide2 = static_cast<std::int16_t>(b.side);
            sd.WebX[2] = F(b.x), sd.WebY[2] = F(b.y);
        }
    }
    // 7-8. End zones of a wall, then the counts.
    S[0] = SectionSideRecord{};
    // Entry 0 is no side: it carries the number of sides, and is set before the end zones are
    // added.
    S[0].SideNumber = static_cast<std::int16_t>(sides);
    if (in.WallDirection != 0 && model::PolygonWallEndZones(in.WallEndZoneOption)) AddWallEndZones(in);
}

// Picks the end-zone factors of a wall: the full ones with its base below the critical height, the
// reduced ones when that height is unknown or no transition is asked for, and values in between
// for the storeys just above. storeyLevels is read from index 1 to storeyCount.
EndZoneFactors WallEndZoneFactors(double baseAboveBasement, double hcr, bool hcrKnown, bool between, double basement,
                                  const float* storeyLevels, std::int32_t storeyCount, std::int32_t storey,
                                  float thicknessWithin, float lengthWithin, float thicknessAbove, float lengthAbove) {
    EndZoneFactors f{thicknessAbove, lengthAbove};
    if (!hcrKnown) return f;
    if (baseAboveBasement < hcr) return {thicknessWithin, lengthWithin};
    if (!between || !storeyLevels) return f;
    // k becomes the first storey whose level is above the critical level less 0.5.
    std::int32_t k = 1;
    while (k <= storeyCount && hcr + basement - 0.5 >= storeyLevels[k]) ++k;
    if (storey - k < 4 && storey > k) {
        const std::int32_t u = std::min(k + 3, storeyCount);
        // With no storey left above k the divisor below would be zero.
        if (u == k) return f;
        // With factors 2 within and 1 above, k = 3 and at least 6 storeys, storeys 4, 5 and 6 get
        // 1.67, 1.33 and 1. The max keeps the result from falling below the factor above.
        const double r = static_cast<double>(storey - k) / (u - k);
        f.Thickness = std::max(f.Thickness, F(thicknessWithin - thicknessAbove * r));
        f.Length = std::max(f.Length, F(lengthWithin - lengthAbove * r));
    }
    return f;
}

SectionGeometryInput MemberSectionGeometryInput(std::int32_t member, const model::VerticalMemberRecord& rec,
                                                const ColumnEditorOptions& o) {
    SectionGeometryInput in;
    in.ColumnCover = o.ColumnCover;
    in.Cover = o.ColumnCover;
    in.WallEndZoneOption = o.WallEndZoneOption;
    // A member outside the table gets cover and options only; direction and the two fitted factors
    // keep their defaults.
    if (model::Model.ColumnTable.InRange(member)) {
        // A member linked to another (a jacket over an existing column) keeps
        // its bars 3.0 cm inside the outline, as the design run lays them.
        if (rec.Get(model::VerticalMemberRecord::LinkedMember) != 0) in.Cover = 3.0f;
        in.WallDirection = WallDirectionCode(rec);
        // The factors within the critical wall height of the wall's plan
        // position, falling over the storeys above it when the option asks.
        const model::ProjectModel& m = model::Model;
        // The column number holds storey and plan position: with a divisor of 1000, 3012 is
        // position 12 in storey 3. The lower bound of 1 prevents a division by zero.
        const std::int32_t divisor = std::max(m.ColumnDivisor, 1);
        const std::int32_t number = m.ColumnTable[member].Number;
        const std::int32_t storey = number / divisor;
        const WallCriticalHeight h = WallCriticalHeightOf(number - storey * divisor, in.WallDirection, rec);
        float levels[101] = {};
        // The bound of 99 keeps the copy within the levels array.
        const std::int32_t count = std::clamp<std::int32_t>(m.StoreyCount, 0, 99);
        for (std::int32_t k = 0; k <= count; ++k) levels[k] = m.StoreyTable[k].Level;
        const bool between = model::EndZonesTaperAboveCriticalHeight(model::NamedSettingWhole("EndZoneTransitionFlags"));
        const EndZoneFactors f = WallEndZoneFactors(h.BaseAboveBasement, h.CriticalHeight, h.Known, between,
                                                    BasementLevelForDirection(in.WallDirection), levels, count, storey,
                                                    o.EndZoneThicknessFactor, o.EndZoneLengthFactor,
                                                    o.EndZoneThicknessFactorAbove, o.EndZoneLengthFactorAbove);
        in.ThicknessFactor = f.Thickness;
        in.LengthFactor = f.Length;
    }
    in.CriticalThicknessFactor = o.EndZoneThicknessFactor;
    return in;
}

// Expects the member's vertical record in entry 0 of the work buffers and takes the options from
// the shared editor state.
void ColumnSectionGeometry(std::int32_t member) {
    ColumnSectionGeometry(MemberSectionGeometryInput(member, model::WorkBuffers.Vertical[0], ColumnEditor.Options));
}

}  // namespace virmon
