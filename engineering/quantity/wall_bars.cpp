/*
 * Turns the rebar record of a rectangular member into groups of count, diameter and length.
 * RectangularWebBars stands alone and serves columns and walls. TableWallGroups covers walls only:
 * it counts the ties of one hoop set, lets WallRowsAndTies turn them into totals over the height,
 * then appends its groups to one vector, with AddSecondStirrups called between the hoops and the
 * ties. Sections are worked in centimetres and divided by 100 on output, so group lengths are
 * metres.
 */
#include "engineering/quantity/wall_bars.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

double Near(double v) { return std::nearbyint(v); }
double Int(double v) { return std::floor(v); }

void Add(std::vector<WallBarGroup>& out, WallBarRow row, double n, double d, double length, double code) {
    out.push_back({row, n, d, length, code});
}

}  // namespace

WebBarGroup RectangularWebBars(const TableWallBars& m) {
    double web = std::max(m.b, m.h);
    if (m.WallType == 2) web = m.h - 2 * m.EndZone;
    else if (m.WallType == 1) web = m.b - 2 * m.EndZone;
    WebBarGroup g;
    g.BarCode = m.WebCode;
    g.Count = 2 * m.WebCount;
    g.Diameter = m.WebCode;
    // The mesh spacing is in mm and the web in cm, hence the division by 10: a 200 cm web at 150
    // mm gives floor(200 / 15) = 13, so 26 times the mesh's bar count. Without a valid mesh the
    // web has no bars.
    if (m.WebCode > 10000) {
        g.Count = g.Diameter = 0;
        if (m.Mesh.Valid && m.Mesh.Spacing > 0) {
            g.Count = 2 * Int(web / (m.Mesh.Spacing / 10)) * m.Mesh.BarCount;
            g.Diameter = m.Mesh.Diameter;
        }
    }
    // End zones longer than the wall make the web, and with it the mesh count, negative.
    g.Count = std::max(0.0, g.Count);
    return g;
}

double WallEndZoneLength(double b, double h, const WallEndZoneOptions& o, bool insideCriticalHeight) {
    const double t = std::min(b, h), lw = std::max(b, h);
    double Lu = std::max({o.Least, o.ThicknessFactor * t, o.LengthFactor * lw});
    if (insideCriticalHeight) Lu = std::max({Lu, o.ThicknessFactorHcr * t, o.LengthFactorHcr * lw});
    return Lu;
}

double WallCriticalLevel(double base, double top, double divisor, double storey1, bool noDivisorIsOne) {
    // A base of 0 m, a top of 18 m and a divisor of 6 give 3 m, which a storey 1 level of 3.5 m
    // raises to 3.5 m. A divisor of 1 gives the top itself.
    if (divisor == 0 && noDivisorIsOne) divisor = 1;
    const double level = divisor > 0 ? base + (top - base) / divisor : storey1;
    return std::max(level, storey1);
}

const WallBarRules& ScreenWallBarRules() {
    static const WallBarRules r{false};
    return r;
}

const WallBarRules& PrintedWallBarRules() {
    static const WallBarRules r{true};
    return r;
}

void AddSecondStirrups(const TableWallBars& m, double count, double stirrup, std::vector<WallBarGroup>& out,
                       const WallBarRules& rules) {
    const double b = m.b, h = m.h, k = m.Hook, phi = m.StirrupDiameter;
    if (m.SecondKind == 3) {
        Add(out, WallBarRow::InnerStirrup, count, phi, 0.7 * (stirrup + 2 * k) / 100, 0);
        return;
    }
    if (m.SecondKind != 2) return;
    const double v = 2 * (m.Cover - 1.5);
    const int s = b == h ? m.SquareCode : 0;
    double gH = 0, gB = 0;
    if (b < h || s == 2) {
        // Leg code 21 on a 30 x 60 section gives gH = 2 and gB = 1. With cover 4 and hook 8, v is
        // 5 and the terms are 220 + 21 + 16 = 257 cm and 50 + 42 + 16 = 108 cm, one bar of 3.65 m.
        gH = Int(m.LegCode / 10.0);
        gB = m.LegCode - 10 * gH;
    } else if (h < b || s == 1) {
        gB = Int(m.LegCode / 10.0);
        gH = m.LegCode - 10 * gB;
    } else {
        return;
    }
    const auto whole = [&](double cm) { return rules.WholeCentimetreLegs ? Near(cm) : cm; };
    double length = 0;
    if (gH > 0) length += whole(2 * gH * (h - v) + 0.7 * b + 2 * k) / 100;
    if (gB > 0) length += whole(2 * gB * (b - v) + 0.7 * h + 2 * k) / 100;
    if (length > 0) Add(out, WallBarRow::SecondStirrup, count, phi, length, 0);
}

WallRows WallRowsAndTies(double Hw, double sm, double sc, double tieFactor, double phi, double n, double& NG,
                         double& NH) {
    const WallRows rows{Int(Hw / sm), Int(Hw / sc)};
    // The pitch is 1 or 2 rows, never more. With factor 25 and 8 mm stirrups the limit is 20 cm:
    // rows 20 cm apart are tied on each one, rows 10 cm apart on every second.
    const double pm = Int(tieFactor * phi / 10 / sm) < 2 ? 1 : 2;
    const double pc = Int(tieFactor * phi / 10 / sc) < 2 ? 1 : 2;
    // Web ties follow the horizontal rows and end-zone ties the hoop sets. NG = 10 with n = 4, 15
    // rows at pitch 1 and 30 sets at pitch 2 becomes 90 + 60 = 150.
    if (NG > 0) NG = Near((NG - n) * rows.HoopSets / pc) + Near(n * rows.Horizontal / pm);
    if (NH > 0) NH = Near((NH - n) * rows.HoopSets / pc) + Near(n * rows.Horizontal / pm);
    return rows;
}

std::vector<WallBarGroup> TableWallGroups(const TableWallBars& m, const WallBarRules& rules) {
    std::vector<WallBarGroup> out;
    if (m.WallType != 1 && m.WallType != 2) return out;
    const double b = m.b, h = m.h, c = m.Cover, cp = c - 1.5, k = m.Hook, phi = m.StirrupDiameter;
    // Both spacings divide the height later, so a zero must be replaced here, the middle one first
    // because the confined one falls back on it.
    const double sm = m.SpacingMiddle == 0 ? 25 : m.SpacingMiddle;
    const double sc = m.SpacingConfined == 0 ? sm : m.SpacingConfined;
    const double n = m.WebCount;
    // The end zones reach twice the thickness below the critical height.
    const double f = m.BelowCriticalHeight ? 2 : 1;
    // Ties across b and across h: per hoop set, the end zones' main bars
    // less the corner bars and the web bars.
    const double TG = b - 2 * (c - 1) + 2 * k + phi, TH = h - 2 * (c - 1) + 2 * k + phi;
    double NG = 0, NH = 0, SL = 0, SH = 0;
    if (m.WallType == 2) {
        NG = 2 * (Int(m.MainCount / 2) - 2) + n;
        const double a = std::max({25.0, h / 10, f * b});
        SL = h - 2 * cp;
        SH = 2 * ((b - 2 * cp) + 2 * a - 2 * cp) + 2 * k;
    } else {
        NH = 2 * (Int(m.MainCount / 2) - 2) + n;
        const double a = std::max({25.0, b / 10, f * h});
        SL = b - 2 * cp;
        SH = 2 * ((h - 2 * cp) + 2 * a - 2 * cp) + 2 * k;
    }
    // Horizontal rows at the middle spacing, hoop sets at the confined
    // spacing over the height and the extension; a tie on every pitch-th row.
    const WallRows rows = WallRowsAndTies(100 * (m.H + m.E), sm, sc, m.TieFactor, phi, n, NG, NH);
    // Two faces, two end zones.
    const double nh = 2 * rows.Horizontal, nk = 2 * rows.HoopSets;
    Add(out, WallBarRow::Horizontal, nh, phi, SL / 100, m.WebCode);
    if (SH > 0) Add(out, WallBarRow::Hoop, nk, phi, SH / 100, m.WebCount);
    AddSecondStirrups(m, nh, SL, out, rules);
    // The wall type fills only one of NG and NH, so at most one tie group is added; a count that
    // is zero or negative from too few main bars drops out.
    if (TG > 0 && NG > 0) Add(out, WallBarRow::Tie, NG, phi, TG / 100, 0);
    if (TH > 0 && NH > 0) Add(out, WallBarRow::Tie, NH, phi, TH / 100, 0);
    return out;
}

}  // namespace engineering
