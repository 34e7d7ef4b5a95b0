// The bar rules of the column rebar table (see column_rebar_bars.h).

#include "dralip/quantity/column_rebar_bars.h"

#include <algorithm>
#include <cmath>

#include "engineering/quantity/column_bar_length.h"
#include "engineering/quantity/column_foundation_extension.h"
#include "platform/rt/convert.h"

namespace dralip::quantity {

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Near(double v) { return std::nearbyint(v); }
double Int(double v) { return rt::Int(v); }

// The extension e (m) of the longitudinal bars of diameter d mm.
double Extension(const ColumnMemberBars& m, double d) {
    return engineering::ColumnBarExtension(ColumnBarInputOf(m), d, engineering::PrintedColumnBarRules());
}

void Add(std::vector<ColumnBarGroup>& out, ColumnBarRow row, double n, double d, double length, double code, int type) {
    out.push_back({row, n, d, length, code, type});
}

// A group of the shared wall routine under its row text and bar type.
void Add(std::vector<ColumnBarGroup>& out, const engineering::WallBarGroup& g) {
    using engineering::WallBarRow;
    // Wall rows other than ties and second stirrups, the horizontal bars among them, take the
    // stirrup text and bar type 3.
    const ColumnBarRow row = g.Row == WallBarRow::Tie             ? ColumnBarRow::Tie
                             : g.Row == WallBarRow::SecondStirrup ? ColumnBarRow::SecondStirrup
                                                                  : ColumnBarRow::Stirrup;
    Add(out, row, g.Count, g.Diameter, g.Length, g.BarCode, g.Row == WallBarRow::Tie ? 4 : 3);
}

}  // namespace

engineering::ColumnBarInput ColumnBarInputOf(const ColumnMemberBars& m) {
    engineering::ColumnBarInput in;
    in.H = m.H;
    in.hb = m.hb;
    in.cover = m.Cover;
    in.seismicCode = m.SeismicCode;
    // This flag and columnAbove are the inverse of the member's fields, so a member left at its
    // defaults counts as having clear markers and a column above.
    in.lapMarkersClear = !m.ThirdRuleOff;
    in.columnAbove = !m.TopOfStack;
    in.upperClear = m.UpperClear;
    in.topAnchorage = m.TopLap;
    in.unitLap = m.Anchorage;
    in.leastLap = m.MinColumnLap;
    in.secondLeastLap = m.MinWallLap;
    in.wall = m.WallType != 0;
    return in;
}

double ConfinedLength(const ColumnMemberBars& m) {
    const double hbc = 100 * m.hb;
    double Lc = m.SectionType == 2 ? m.b : std::max(m.b, m.h);
    // The cap for polygons comes before the factor for code 6, so such a section can still reach
    // 90 cm there.
    if (m.SectionType == 3 && Lc > 60) Lc = 60;
    if (m.SeismicCode == 6) Lc *= 1.5;
    Lc = std::max(Lc, 50.0);
    // A 40 x 60 cm column with H 3.00 m and hb 0.50 m has a sixth of its clear height of 41.7 cm,
    // so its larger side of 60 governs.
    return std::max(Lc, (100 * m.H - hbc) / 6);
}

engineering::TableWallBars WallBarsOf(const ColumnMemberBars& m) {
    engineering::TableWallBars w;
    w.WallType = m.WallType;
    w.b = m.b;
    w.h = m.h;
    w.H = m.H;
    w.E = m.E;
    w.Cover = m.Cover;
    w.Hook = m.Hook;
    w.EndZone = m.EndZone;
    w.BelowCriticalHeight = m.BelowCriticalHeight;
    w.TieFactor = m.TieFactor;
    w.StirrupDiameter = m.StirrupDiameter;
    w.SpacingMiddle = m.SpacingMiddle;
    w.SpacingConfined = m.SpacingConfined;
    w.MainCount = m.MainCount;
    w.WebCount = m.WebCount;
    w.WebCode = m.WebCode;
    w.Mesh = m.Mesh;
    w.SecondKind = m.SecondKind;
    w.LegCode = m.LegCode;
    w.SquareCode = m.SquareCode;
    return w;
}

std::vector<ColumnBarGroup> ColumnMemberGroups(const ColumnMemberBars& m) {
    // L0 must already be set, since every longitudinal length starts from it. A rectangular wall
    // leaves early with the groups of the shared wall routine; the other members go on to the
    // stirrup and tie rules below.
    std::vector<ColumnBarGroup> out;
    const bool rect = m.SectionType == 1;
    const double b = m.b, h = m.h, c = m.Cover, cp = c - 1.5, k = m.Hook, phi = m.StirrupDiameter;
    const double hbc = 100 * m.hb;

    // Longitudinal bars, and the web bars of a rectangle (bars or mesh
    // wires).
    const double e = Extension(m, m.MainDiameter);
    if (m.SectionType == 3) {
        // Polygon bars get a fixed 0.8 m on top of L0 in place of the extension worked out from
        // the diameter.
        for (const engineering::PolygonBarGroup& g : m.PolygonBars)
            if (g.Count > 0) Add(out, ColumnBarRow::Web, g.Count, g.Diameter, m.L0 + 0.8, g.BarCode, 2);
    } else {
        // The record's main bar count is doubled for a rectangle, so 4 gives 8 bars; a circle's
        // count is taken as it stands.
        Add(out, ColumnBarRow::Web, rect ? 2 * m.MainCount : m.MainCount, m.MainDiameter, m.L0 + e, 0, 2);
    }
    if (rect) {
        const engineering::WebBarGroup web = engineering::RectangularWebBars(WallBarsOf(m));
        // The rule set decides whether web bars reach as far as the main bars or get an extension
        // from their own diameter.
        const bool asMain = engineering::PrintedColumnBarRules().WebBarsReachAsFarAsMainBars;
        Add(out, ColumnBarRow::Web, web.Count, web.Diameter, m.L0 + (asMain ? e : Extension(m, web.Diameter)),
            web.BarCode, 2);
    }
    // A wall held in the column table: its horizontal bars, end-zone hoops,
    // second stirrups and ties.
    if (rect && m.WallType != 0) {
        const engineering::WallBarRules& rules = engineering::PrintedWallBarRules();
        for (const engineering::WallBarGroup& g : engineering::TableWallGroups(WallBarsOf(m), rules)) Add(out, g);
        return out;
    }

    // Section geometry.
    const double sm = m.SpacingMiddle == 0 ? 25 : m.SpacingMiddle;
    const double sc = m.SpacingConfined == 0 ? sm : m.SpacingConfined;
    double SL = 0, SH = 0, TG = 0, TH = 0, NG = 0, NH = 0;
    const double n = m.WebCount;
    bool ties = false;
    if (rect) {
        ties = true;
        TG = b - 2 * (c - 1) + 2 * k + phi;
        TH = h - 2 * (c - 1) + 2 * k + phi;
        NG = m.TiesB > 0 ? m.TiesB : 0;
        NH = m.TiesH > 0 ? m.TiesH : 0;
        // For 40 x 60 cm and a cover of 4, cp is 2.5 and the hoop is 200 - 20 = 180 cm before
        // hooks.
        SL = 2 * (b + h) - 8 * cp;
    } else if (m.SectionType == 2) {
        SL = Int(3.14 * b);
    } else if (m.SectionType == 3 && !m.PolygonSegments.empty()) {
        // Without segments the hoop length stays 0, so a polygon column then gets no stirrup
        // group.
        ties = true;
        const engineering::PolygonTieLengths p = engineering::PolygonTiesOf(m.PolygonSegments, k, m.HalfPerimeter);
        SL = p.Hoop;
        SH = p.InnerTies;
        TG = p.Tie;
        NG = p.TiesPerSet;
    }

    // Stirrups of a column; horizontal bars and hoops of a wall.
    double N2 = 0;
    if (m.WallType == 0) {
        const double Lc = ConfinedLength(m);
        const double clear = 100 * m.H - hbc;
        double Lz = m.LapZone ? m.ZoneLap : 0;
        // If less than 20 cm would remain between the confined zones and the lap zone, the lap
        // zone takes the whole middle part. With clear 250 and Lc 60, a lap of 120 leaves 10 and
        // becomes 130. A zone under 50 cm, or a negative one, is dropped.
        if (clear - 2 * Lc - Lz < 20) Lz = clear - 2 * Lc;
        if (Lz < 50) Lz = 0;
        // With Lc 60, sc 10, sm 20, hb 0.50 m and H 3.00 m, nc is 12 + 5 + 1 = 18 and nm is (300 -
        // 180) / 20 = 6. The lower bound of 0 covers short columns where the confined stirrups
        // alone exceed the height.
        const double nc = Int(2 * Lc / sc) + Int(hbc / 10) + 1;
        const double nm = std::max(0.0, Int((100 * m.H - sc * nc) / sm));
        double d = m.SectionType == 2 ? b : std::min(b, h);
        if (m.SectionType == 3 && std::max(b, h) > 60) d = 60;
        // The lap zone pitch is a third of the least side, at most 15 cm: a side of 40 gives 13,
        // and a zone of 130 then holds 10 stirrups.
        const double q = std::min(15.0, Int(d / 3));
        const double nz = q > 0 ? Int(Lz / q) : 0;
        const double ne = engineering::ColumnExtensionTies(m.E, sc);
        double N = nc + nm + nz + ne;
        // With one spacing throughout, this count replaces the zoned sum: clear 250 at 20 cm and a
        // 50 cm beam give 12 + 5 = 17.
        if (sm == sc) N = Int(clear / sc) + Int(hbc / 10);
        if (SL > 0) Add(out, ColumnBarRow::Stirrup, N, phi, (SL + 2 * k) / 100, 0, 3);
        // Fewer tie sets than stirrups are counted within the beam depth. A 50 cm beam takes off
        // 3, so 34 stirrups go with 31 sets, or 62 ties at 2 per set.
        const double j = std::max(0.0, Int(hbc / 10) - 2);
        NG *= N - j;
        NH *= N - j;
        N2 = N;
    } else {
        // Only members that are not rectangular come here with a wall type, since rectangular
        // walls have returned above.
        const engineering::WallRows rows =
            engineering::WallRowsAndTies(100 * (m.H + m.E), sm, sc, m.TieFactor, phi, n, NG, NH);
        Add(out, ColumnBarRow::Stirrup, rows.Horizontal, phi, SL / 100, m.WebCode, 3);
        if (SH > 0) Add(out, ColumnBarRow::Stirrup, rows.HoopSets, phi, SH / 100, m.WebCount, 3);
        N2 = rows.Horizontal;
    }

    // Second stirrups.
    if (rect) {
        std::vector<engineering::WallBarGroup> second;
        // The stirrup count and hoop length worked out above feed this routine, so it has to
        // follow them.
        engineering::AddSecondStirrups(WallBarsOf(m), N2, SL, second, engineering::PrintedWallBarRules());
        for (const engineering::WallBarGroup& g : second) Add(out, g);
    }

    // Ties.
    if (ties) {
        if (TG > 0 && NG > 0) Add(out, ColumnBarRow::Tie, NG, phi, TG / 100, 0, 4);
        if (rect && TH > 0 && NH > 0) Add(out, ColumnBarRow::Tie, NH, phi, TH / 100, 0, 4);
    }
    return out;
}

std::vector<ColumnBarGroup> PanelGroups(const PanelBars& p) {
    std::vector<ColumnBarGroup> out;
    const double w = p.Faces;
    double a = p.StartSupport, z = p.EndSupport;
    // The support extents replace the support size only at an end without a neighbouring span, and
    // only when they are longer and below 65.
    if (p.StartExtents < 65 && p.FirstSpan && p.StartExtents > a) a = p.StartExtents;
    if (p.EndExtents < 65 && p.LastSpan && p.EndExtents > z) z = p.EndExtents;
    const engineering::ColumnBarRules& rules = engineering::PrintedColumnBarRules();
    const double back = engineering::WallReturnLeg(p.bw, p.Cover, rules);
    // With a clear length of 5.00 m, supports of 0.30 m and a return leg of 0.20 m at both free
    // ends, a horizontal bar is 6.00 m.
    double Lh = p.Clear + a + z;
    if (p.FirstSpan) Lh += back;
    if (p.LastSpan) Lh += back;
    if (p.WebCount > 0) {
        double n = Near(p.WebCount * w), d = p.WebCode;
        // Up to 10000 the web code is the bar diameter itself; above that it names a mesh. Without
        // a valid mesh the count and diameter stay 0, so the code is never taken for a diameter.
        if (p.WebCode > 10000) {
            n = 0;
            d = 0;
            // The mesh is counted over the panel's clear length.
            if (p.Mesh.Valid && p.Mesh.Spacing > 0) {
                d = p.Mesh.Diameter;
                n = Near(Int(100 * p.Clear / (p.Mesh.Spacing / 10)) * p.Mesh.BarCount * w);
            }
        }
        // The web bars run on by the lap into a wall above, or end in a return leg: 300 cm with a
        // lap of 60 gives 3.60 m.
        const double length = p.hp / 100 + (p.WallAbove ? p.WebLap / 100 : back);
        Add(out, ColumnBarRow::Web, n, d, length, p.WebCode, 2);
    }
    const double phi = p.HorizontalDiameter;
    if (phi > 0 && p.HorizontalSpacing > 0) {
        // A height of 300 cm at 20 cm spacing gives 16 rows, so 32 bars on two faces.
        Add(out, ColumnBarRow::Horizontal, (Int(p.hp / p.HorizontalSpacing) + 1) * w, phi, Lh, p.WebCode, 3);
        const double g = std::max(1.2 * phi, 16.0);
        // For bw 25, cover 3 and phi 10, g is 16 and the tie is 21 + 26 - 2 = 45 cm; codes 6 and 8
        // add 2 more.
        double tie = (p.bw - 2 * (p.Cover - 1)) + Near(g + phi) - 2;
        if (p.SeismicCode == 6 || p.SeismicCode == 8) tie += Near(0.2 * phi);
        // Ten ties are counted per square metre of panel: 3.00 x 5.00 m gives 150.
        Add(out, ColumnBarRow::Tie, Near(10 * p.hp / 100 * p.Clear), phi, tie / 100, 0, 4);
    }
    return out;
}

}  // namespace dralip::quantity
