/*
 * Turns a member's size and the editor's values into a list of single bars with group codes.
 * SectionDataInputOf collects the member's data from the model and the shared work buffers, and
 * LayOutSectionData then decides between wall and column, sizes the end zones and places the bars
 * in ColumnBars. The steps build on each other: direction fixes the end-zone length, that fixes
 * the web length, and both fix the bar positions. Lengths are in cm while bar diameters are in mm,
 * hence the divisions by 10.
 */
#include "virmon/rebar_edit/section_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/existing_members_option.h"
#include "model/settings/named_settings.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/rebar_edit/section_outline_bars.h"
#include "virmon/rebar_edit/wall_critical_height.h"
#include "virmon/rebar_edit/zur_choice.h"

namespace virmon {

namespace {

constexpr std::int32_t MaxBars = 10005;

// Limits are compared after rounding to single precision, so that noise in the last digits of a
// double does not tip a section over a limit it meets exactly.
float F(double v) { return static_cast<float>(v); }
double Whole(double v) { return std::floor(v); }
double Rnd(double v) { return std::nearbyint(v); }

struct BarSink {
    ColumnBarState& s;
    std::int32_t lastA = 0, lastB = 0;
    bool Full() const { return s.BarCount() > MaxBars; }
    void Add(double x, double y, double d, std::int32_t code, int side) {
        ColumnBar b;
        b.X = F(x);
        b.Y = F(y);
        b.Diameter = d;
        b.SideCode = code;
        s.Bars.push_back(b);
        // Remembers the bar count after the latest bar of each end. Web bars pass side 0 and leave
        // both marks alone.
        if (side == 1) lastA = s.BarCount();
        if (side == 2) lastB = s.BarCount();
    }
};

}  // namespace

bool TakeMeshRow(ColumnEditorState& e) {
    // A web diameter above 10000 is a mesh row: 10012 means row 12.
    const long row = static_cast<long>(Rnd(e.EditWebDia - 10000));
    if (row < 1 || row > 1000) return false;
    const common::MeshEntry& m = common::RebarRules.MeshLibrary[row];
    // A row without a spacing counts as empty. The caller divides by this spacing, so it must not
    // get through as zero.
    if (m.MeshSpacing1 <= 0) return false;
    e.MeshWires1 = m.BarsPerPlace1;
    e.MeshDia1 = m.MeshDiameter1;
    e.MeshSpacing1 = m.MeshSpacing1 / 10;
    e.MeshWires2 = m.BarsPerPlace2;
    e.MeshDia2 = m.MeshDiameter2;
    e.MeshSpacing2[0] = m.MeshSpacing2 / 10;
    return true;
}

void LayOutSectionData(const SectionDataInput& in, ColumnEditorState& e) {
    const ColumnEditorOptions& o = e.Options;
    ColumnBarState& s = ColumnBars;
    // 1. Dimensions; a square section leans towards its edge direction.
    double b1 = in.Bx, b2 = in.By;
    e.CriticalZoneCode = 1;
    double lez = 0;
    if (b1 == b2) {
        if (e.EditDirection == 2) b2 += 0.01; else b1 += 0.01;
    }
    // 2. Ratio limit.
    const double K = o.WallAspectLimit;
    // With a limit of 4, a 30 x 120 section gives 2 (wall along Y), 120 x 30 gives 1 and 40 x 120
    // gives 0.
    const int a = F(b1 * K) <= F(b2) ? 2 : (F(K * b2) <= F(b1) ? 1 : 0);
    // The fixed ratio 5 replaces the option only under the ZUR rule with an own material. Outside
    // the existing-rebar mode it also needs a section that failed the first test: with an option
    // of 6, 30 x 160 fails at 180 but is a wall at 150.
    const double k = (in.ZurWallRule && in.OwnMaterial && (in.ExistingRebarMode || a == 0)) ? 5.0 : K;
    // 3. Wall direction, thickness and length.
    int w = 0;
    double t = 0, L = 0;
    if (F(b1 * k) <= F(b2)) {
        w = 2, t = b1, L = b2;
    } else if (F(k * b2) <= F(b1)) {
        w = 1, t = b2, L = b1;
    }
    double tz = t;
    // A stored direction other than 0, 1 or 2 names no direction: like a
    // negative one it leaves the size test's answer.
    const int stored = in.StoredWallDirection > 2 ? -1 : in.StoredWallDirection;
    // The stored direction makes a wall of a section too stocky for the ratio. Its end zones are
    // then sized from a reduced thickness: 40 x 120 with a ratio of 4 uses 120 / 4 = 30, not 40.
    if (w == 0 && stored > 0) {
        w = stored;
        if (stored == 2) t = b1, L = b2;
        if (stored == 1) t = b2, L = b1;
        if (k > 0) tz = L / k;
    } else if (w > 0 && stored == 0) {
        // A stored 0 means column and overrules the size test.
        w = 0;
    }
    // For a column L is the shorter side. The single row of bars lies along it, so the row test in
    // step 9 compares against L.
    if (w == 0) {
        t = std::max(b1, b2);
        L = std::min(b1, b2);
    }
    e.EditIsWall = w;
    // 4. End-zone length.
    if (w > 0) {
        // The largest candidate wins. For a 25 x 300 wall with minimum 30 and factors 1 and 0.1
        // the candidates are 30, 25 and 30; within the critical height, factors 2 and 0.2 add 50
        // and 60, so the zone becomes 60.
        lez = o.EndZoneMinLength;
        if (F(o.EndZoneThicknessFactorAbove * tz) > F(lez)) lez = o.EndZoneThicknessFactorAbove * tz;
        if (F(o.EndZoneLengthFactorAbove * L) > F(lez)) lez = o.EndZoneLengthFactorAbove * L;
        if (in.WithinCriticalHeight) {
            if (F(o.EndZoneThicknessFactor * tz) > F(lez)) lez = o.EndZoneThicknessFactor * tz;
            if (F(o.EndZoneLengthFactor * L) > F(lez)) lez = o.EndZoneLengthFactor * L;
            e.CriticalZoneCode = 2;
        }
        // The end-zone length is a single-precision value: 0.1 × 300 is
        // 30, not 30.0000004, so a 240 web holds 16 mesh positions at 15.
        lez = F(lez);
    }
    // 5. Shared values; a wall along Y is laid out along x.
    e.WallEndZoneLength = F(lez);
    e.EditLegs[1] = 0;
    // Must be taken before the swap below, after which L holds the thickness of a wall along Y.
    e.WebLength = L - 2 * lez;
    if (w == 2) {
        std::swap(b1, b2);
        std::swap(t, L);
        e.EditIsWall = 1;
        // Records the quarter turn. EditIsWall reads 1 for both directions from here on, and step
        // 10 needs this mark to carry the bars onto the real outline.
        e.EditLegs[1] = 1;
    }
    e.SectionView[20] = F(lez - 2 * (o.ColumnCover - 1.5));
    // 6. Cover and outline.
    double cv = o.ColumnCover;
    if (o.ColumnCover > 4 && L < 25) cv = 4.0;
    common::CentredRectangle(b1, b2);
    // Half the distance between outer bar axes; the section is centred on the origin. A 300 side
    // with cover 3 gives 147, so its bars run from -147 to 147.
    const double x0 = (b1 - 2 * cv) / 2, y0 = (b2 - 2 * cv) / 2;
    // 7. Editor values; a mesh web counts its wires.
    double n = Rnd(e.EditMainCount);
    const double dm = Rnd(e.EditMainDia);
    double nw = Rnd(e.EditWebCount), dw = Rnd(e.EditWebDia);
    if (e.EditWebDia > 10000) {
        if (TakeMeshRow(e)) {
            // Only whole mesh places count: a web of 240 at 15 has 16 places, and 2 wires per
            // place make 32 web bars per face.
            e.EditWebCount = F(Whole(e.WebLength / e.MeshSpacing1));
            nw = Rnd(e.MeshWires1 * e.EditWebCount);
            dw = Rnd(e.MeshDia1);
        } else {
            // Without a valid row no web bars are drawn; dw still holds the row code and must not
            // be used as a diameter.
            nw = 0;
        }
    }
    // 8. Spacing limit of tied bars.
    double smax = e.EditTieDia * o.TieSpacingFactor / 10;
    smax = std::clamp(smax, 20.0, 30.0);
    // 9. Bar layout.
    double f = Whole(n / 2), ee = n - 2 * f, m = 0;
    bool multiRow = false;
    double d = 0, sp = 0, g = 0;
    if (lez == 0) {
        f = 1;
        // For a column n is the bar count of one face, laid as one row of ee + 2 bars. An n below
        // 2 therefore still gives two bars per face.
        ee = std::max(n - 2, 0.0);
        d = dm / 10;
        if (F(1.5 * d) > F(o.MinClearSpacing)) {
            sp = 1.5 * d, g = d;
        } else {
            sp = o.MinClearSpacing, g = 2.5;
        }
        // Cover is measured to the bar axis, hence the - d. Six bars of 2 cm with 3 cm clear and
        // cover 3 need 15 + 12 + 6 - 2 = 31, too much for a side of 30.
        const double need = sp * (n - 1) + d * n + 2 * cv - d;
        multiRow = need > L;
    } else if (n >= 5) {
        const double ti = std::min(b1, b2) - 2 * cv;
        if (ti > smax && o.WallEdgeCountOption != 0) {
            if (std::fmod(n, 2) != 0) n += 1;
            // Average pitch along both long faces and the end face. With n = 10, lez = 60 and ti =
            // 34 it is 15.4, so aa = 3, c = 2 and ee = 3. One bar goes to the inner axis position
            // (m / 2), which leaves f = 3 rows: 6 + 3 + 1 = 10.
            const double p = (2 * lez + ti) / n;
            const double aa = Whole(lez / p);
            const double c = Whole(ti / p);
            m = 2;
            if (std::fmod(c, 2) == 0) {
                ee = n - 2 * aa - 1;
                if (ee > aa && ee > 2) ee -= 2;
            } else {
                ee = c + std::fmod(n, 2) - 2;
            }
            if (ee < 0) ee = 0;
            if (n >= 6 && ee < o.WallEdgeCountOption) ee = o.WallEdgeCountOption;
            if (n < 7) ee = 0, m = 0;
            f = Rnd(Whole(n - ee - m / 2) / 2);
        } else {
            const double p = (2 * (lez - 2 * (o.ColumnCover - 1.5)) + ti) / n;
            double c = Whole(ti / p);
            // An even c keeps ee odd or even as n is, so n - ee splits into whole pairs. With n =
            // 10, lez = 30, cover 3 and ti = 34, c goes from 3 to 4, ee becomes 2 and f becomes 4.
            if (std::fmod(c, 2) != 0 && c > 0) c = ee > 0 ? c - 1 : c + 1;
            const double G = ee + c - 2;
            if (n - G > 2 && ee < G) ee = G;
            if (ee < 0) ee = 0;
            f = Rnd((n - ee) / 2);
        }
    }
    // Entry 0 is an empty filler; real bars start at index 1.
    s.Bars.assign(1, ColumnBar{});
    BarSink sink{s};
    double Z = lez;
    // Spreads nw bars per face evenly between the inner ends of Z, none of them on those ends. Z
    // is read at the time of the call, so it must be set first.
    const auto webBars = [&] {
        for (int i = 1; i <= static_cast<int>(nw); ++i) {
            if (sink.Full()) return;
            if (b1 > b2) {
                const double q = (b1 - 2 * cv - 2 * Z) / (nw + 1);
                sink.Add(q * i - x0 + Z, -y0, dw, 1, 0);
                sink.Add(q * i - x0 + Z, y0, dw, 2, 0);
            } else {
                const double q = (b2 - 2 * cv - 2 * Z) / (nw + 1);
                sink.Add(-x0, q * i - y0 + Z, dw, 1, 0);
                sink.Add(x0, q * i - y0 + Z, dw, 2, 0);
            }
        }
    };
    const auto finish = [&] {
        s.TieBarFirst = sink.lastA;
        s.TieBarSecond = sink.lastB;
    };
    // 10. Bars on the real outline.
    const auto onOutline = [&] {
        if (in.RealOutline) MoveBarsOntoOutline(in.Position, in.Member, cv, e.EditLegs[1] == 1);
    };
    if (multiRow) {
        // 9d. Rows of bars from both ends of each main face inward.
        const double H = Whole((L - 2 * cv + d) / (d + sp)) + 1;
        const double R = std::ceil(n / H);
        Z = (d + g) * (R - 1);
        const bool xFaces = b1 > b2 && e.EditDirection != 2;
        const double r = d + g;
        const double faceLength = xFaces ? b2 - 2 * cv : b1 - 2 * cv;
        const double h = H < 2 ? 0 : faceLength / (H - 1);
        std::int32_t placed = 0;
        for (int j = 0; j < static_cast<int>(R) && placed < 2 * n; ++j) {
            for (int kk = 0; kk < static_cast<int>(H) && placed < 2 * n; ++kk) {
                if (sink.Full()) break;
                double p = kk;
                // Further rows fill from both corners inward, so a part-filled row stays symmetric
                // or nearly so. With H = 6 the places come in the order 0, 5, 1, 4, 2, 3.
                if (j > 0) p = kk % 2 == 0 ? kk / 2 : (H - 1) - (kk - 1) / 2;
                // A negative code marks the corner bars of the first row and every bar of the
                // further rows.
                const int sign = (kk == 0 || kk == static_cast<int>(H) - 1 || j >= 1) ? -1 : 1;
                if (xFaces) {
                    sink.Add(-x0 + r * j, h * p - y0, dm, 3 * sign, 1);
                    sink.Add(x0 - r * j, h * p - y0, dm, 4 * sign, 2);
                } else {
                    sink.Add(h * p - x0, -y0 + r * j, dm, 3 * sign, 1);
                    sink.Add(h * p - x0, y0 - r * j, dm, 4 * sign, 2);
                }
                placed += 2;
            }
        }
        webBars();
        finish();
        onOutline();
        return;
    }
    // 9a. Extra end-face bars and the axis bars of a wall.
    if (lez > 0 && ee >= 1) {
        const bool along = b1 > b2;
        const double q = along ? (b2 - 2 * cv) / (ee + 1) : (b1 - 2 * cv) / (ee + 1);
        for (int i = 1; i <= static_cast<int>(ee); ++i) {
            const double v = q * i - (along ? y0 : x0);
            // An end-face bar on the wall's axis gets the axis code. With ti = 34 and ee = 3 the
            // bars sit at -8.5, 0 and 8.5, and the middle one is it.
            const bool axis = m >= 1 && std::fabs(F(v)) < 0.1f;
            if (along) {
                sink.Add(-x0, v, dm, axis ? 9 : 7, 1);
                sink.Add(x0, v, dm, axis ? 10 : 8, 2);
            } else {
                sink.Add(v, -y0, dm, axis ? 9 : 7, 1);
                sink.Add(v, y0, dm, axis ? 10 : 8, 2);
            }
        }
        if (m >= 1) {
            if (along) {
                sink.Add(lez - x0, 0, dm, 9, 1);
                sink.Add(x0 - lez, 0, dm, 10, 2);
            } else {
                sink.Add(0, lez - y0, dm, 9, 1);
                sink.Add(0, y0 - lez, dm, 10, 2);
            }
        }
    }
    // 9b. Rows: the one row of a column, the rows of a wall's end zones.
    for (int F0 = 0; F0 < static_cast<int>(f); ++F0) {
        const double u = (lez == 0 && F0 == 0) ? ee + 2 : 2;
        // Rows spread over the whole end zone: f = 3 and lez = 60 put them 0, 30 and 60 from the
        // end-face bars. A single row takes step 0, which avoids dividing by zero.
        const double r = (lez > 0 && f > 1) ? lez / (f - 1) : 0;
        const double h = b1 > b2 ? (b2 - 2 * cv) / (u - 1) : (b1 - 2 * cv) / (u - 1);
        for (int kk = 0; kk < static_cast<int>(u); ++kk) {
            if (sink.Full()) {
                finish();
                return;
            }
            int ca = 3, cb = 4;
            if (lez > 0) {
                ca = kk % 2 == 0 ? 3 : 4;
                cb = kk % 2 == 0 ? 5 : 6;
                // The first and last rows of an end zone carry negative codes; in a column the two
                // end bars of the row do.
                if (F0 == 0 || F0 == static_cast<int>(f) - 1) ca = -ca, cb = -cb;
            } else if (kk == 0 || kk == static_cast<int>(u) - 1) {
                ca = -ca, cb = -cb;
            }
            if (b1 > b2) {
                sink.Add(r * F0 - x0, h * kk - y0, dm, ca, 1);
                sink.Add(x0 - r * F0, h * kk - y0, dm, cb, 2);
            } else {
                sink.Add(h * kk - x0, r * F0 - y0, dm, ca, 1);
                sink.Add(h * kk - x0, y0 - r * F0, dm, cb, 2);
            }
        }
    }
    // 9c/9e. Web bars between the end zones.
    Z = lez;
    webBars();
    finish();
    onOutline();
}

// The member must be a valid column table index, and its vertical and rebar records must already
// be in entry 0 of the work buffers.
SectionDataInput SectionDataInputOf(std::int32_t position, std::int32_t member) {
    SectionDataInput in;
    const model::ColumnEntry& c = model::Model.ColumnTable[member];
    const model::VerticalMemberRecord& rec = model::WorkBuffers.Vertical[0];
    in.Bx = c.SizeX;
    in.By = c.SizeY;
    in.Position = position;
    in.Member = member;
    in.RealOutline = model::Model.NodeTable.InRange(position) && model::Model.NodeTable[position].V11 != 0;
    in.StoredWallDirection = WallDirectionCode(rec);
    in.OwnMaterial = c.MaterialNumber != 0;
    // The project's ZUR switch times its existing-members switch, the pair
    // the column sheet's bar layout reads too.
    in.ZurWallRule = ZurSwitch() * model::ExistingMembersOption() >= 1;
    in.ExistingRebarMode = model::ResultFiles.ExistingRebarMode == 1;
    // The critical wall height of the plan position; a copied member stands
    // on the lower base of the two.
    const model::VerticalRebarRecord& bars = model::WorkBuffers.Rebar[0];
    using VR = model::VerticalRebarRecord;
    in.WithinCriticalHeight =
        WallCriticalHeightOf(position, in.StoredWallDirection, rec, bars.Get(VR::CopySource), bars.Get(VR::CopyMark)).Within();
    return in;
}

void ColumnSectionData(std::int32_t position, std::int32_t member) {
    // An unknown member leaves the editor values and the bars as they were.
    if (!model::Model.ColumnTable.InRange(member)) return;
    LayOutSectionData(SectionDataInputOf(position, member), ColumnEditor);
}

}  // namespace virmon
