/*
 * Places the main and web bars of a column or wall section as coordinates from its centre.
 * ColumnSectionLayout gathers sizes, material, bar data and critical height into a
 * SectionLayoutInput; LayOutColumnSection decides between wall and column, sets the end zone
 * length and writes the bars. The bars go to SectionWorkspace and the chosen orientation, cover
 * and zone length to ColumnSectionWork. Both are overwritten by the next layout, so results must
 * be used before it. ColumnSectionSettings is read throughout and must be filled beforehand.
 */
#include "dralip/chapters/combined/column_section_layout.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/steel_profiles.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/combined/section_outline_bars.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/seismic/seismic_classes.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::combined {

ColumnSectionSettingValues ColumnSectionSettings;
ColumnSectionWorkState ColumnSectionWork;

// Measured from the face to the bar centre, as the layout uses it; an option of 0 or less gives 3
// cm.
double ColumnBarCover() {
    const double v = model::Options.Value[12][1];
    return v > 0 ? v : 3;
}

namespace {

constexpr std::int32_t BarTableBound = 10005;

// Adds one bar; false when the table is full.
bool AddBar(double x, double y, double d) {
    // The count goes up before the write, so bars start at index 1 and the last usable index is
    // BarTableBound.
    SectionWorkspaceState& s = SectionWorkspace;
    if (s.SectionBarCount >= BarTableBound) return false;
    ++s.SectionBarCount;
    s.SectionBarX[s.SectionBarCount] = x;
    s.SectionBarY[s.SectionBarCount] = y;
    s.SectionBarDiameter[s.SectionBarCount] = d;
    return true;
}

// Copies profile `index` to the profile in work and builds its outline,
// turned by the plan angle less a right angle, into the profile parts.
void ProfileOutline(std::int32_t index, double rotationDegrees) {
    if (index < 1 || index > 5000) return;
    common::SteelProfiles.CurrentProfile = common::SteelProfiles.SteelProfileTable[index];
    const double pi = 3.14159265358979323846;
    common::SteelProfileOutline(index, static_cast<float>(rotationDegrees * pi / 180 - pi / 2));
}

}  // namespace

// Takes the largest of a fixed minimum, a multiple of the thickness and a share of the length.
// Below the critical height the critical factors join in; above it the plain length holds, or a
// taper if the flags ask for one. With minimum 20, factors 1 and 0.1, tR 25 and l 300 the plain
// length is max(20, 25, 30) = 30.
double WallEndZoneLength(const SectionLayoutInput& in, double t, double tR, double l) {
    const ColumnSectionSettingValues& o = ColumnSectionSettings;
    double L = std::max({o.EndZoneMinLength, o.EndZoneFactorT * tR, o.EndZoneFactorL * l});
    if (!in.CriticalHeightKnown) return L;
    const double z = in.Level, base = in.BaseLevel, hcr = in.CriticalHeight;
    if (z - base < hcr) return std::max({L, o.EndZoneCritFactorT * tR, o.EndZoneCritFactorL * l});
    if (!model::EndZonesTaperAboveCriticalHeight(o.EndZoneTransitionFlags)) return L;
    // Taper over the three storeys above the critical height.
    const std::int32_t storeys = model::Model.StoreyCount;
    // i becomes the first storey above the critical height, with a tolerance of 0.5; storeys + 1
    // means none was found.
    std::int32_t i = storeys + 1;
    for (std::int32_t k = 1; k <= std::min(storeys, 99); ++k)
        if (model::Model.StoreyTable[k].Level > hcr + base - 0.5) {
            i = k;
            break;
        }
    const std::int32_t ms = in.MemberStorey;
    if (ms - i < 4 && i < ms) {
        // dL is the whole drop from the critical to the plain length, shared over m storeys.
        const double dL = std::max(t * (o.EndZoneCritFactorT - o.EndZoneFactorT), l * (o.EndZoneCritFactorL - o.EndZoneFactorL));
        const std::int32_t n = std::min(i + 3, storeys);
        std::int32_t m = n - i;
        // Steps under 8 cm are made larger by using one storey fewer. With i = 2, ten storeys and
        // dL = 18, three steps of 6 become two of 9: a critical length of 60 gives 51 on storey 3
        // and 42 on storey 4. The maximum below stops storey 5 from going under the plain length.
        if (m > 0 && dL / m < 8 && n > i + 1) m = n - i - 1;
        if (m > 0) {
            const double Lc = std::max(o.EndZoneCritFactorT * t, o.EndZoneCritFactorL * l);
            L = std::max(L, Lc - static_cast<double>(ms - i) / m * dL);
        }
    }
    return L;
}

void LayOutColumnSection(const SectionLayoutInput& in) {
    const ColumnSectionSettingValues& o = ColumnSectionSettings;
    SectionWorkspaceState& s = SectionWorkspace;
    ColumnSectionWorkState& w = ColumnSectionWork;
    // Both results are cleared first, so the early returns below can't leave bars of the previous
    // section.
    w = ColumnSectionWorkState{};
    s.SectionBarCount = 0;
    // No explicit bar lines of the bar layout file are in force.
    MemberBars.BarLineCount = 0;
    double b = in.b, h = in.h;
    const double cover = ColumnBarCover();

    // Orientation of a square section.
    std::int32_t orient = 0;
    // A square has no longer side to decide the faces: the stored byte does, or if it is 0 the
    // direction with more steel.
    if (b == h) {
        orient = in.OrientationByte & 0xFF;
        if (orient == 0) orient = in.AreaY > in.AreaX ? 2 : 1;
    }
    const double Rw = o.WallAspectRatio;
    // 2 means a wall with its length along h, 1 along b, 0 neither. Comparing as float lets a
    // section exactly at the ratio count as a wall despite rounding in double.
    std::int32_t kind = static_cast<float>(b * Rw) <= static_cast<float>(h) ? 2
                        : static_cast<float>(h * Rw) <= static_cast<float>(b) ? 1
                                                                                : 0;
    const bool ownSwitch = in.MaterialIndex != 0 && o.ProjectSwitchA * o.ProjectOptionBit0 > 0;
    // With the switch on, a section under the wall ratio is a wall from ratio 5 up. If the wall
    // ratio is 7, a 30 x 180 section is then laid out as a wall, though `kind` stays 0 and it
    // isn't turned.
    const double R = kind == 0 && ownSwitch ? 5.0 : Rw;
    double t, l, tR, L = 0;
    bool wall = true;
    if (static_cast<float>(b * R) <= static_cast<float>(h)) {
        t = b, l = h, tR = t;
    } else if (static_cast<float>(h * R) <= static_cast<float>(b)) {
        t = h, l = b, tR = t;
    } else if (o.ForcedWallDirection == 1 || o.ForcedWallDirection == 2) {
        kind = o.ForcedWallDirection;
        if (kind == 1) t = h, l = b;
        else t = b, l = h;
        // Neither ratio test held, so l / R is less than the real thickness; the end zone follows
        // this smaller value.
        tR = l / R;
    } else {
        wall = false;
        t = std::max(b, h), l = std::min(b, h), tR = t;
    }
    if (wall) {
        L = WallEndZoneLength(in, t, tR, l);
        if (static_cast<float>(l / t) < static_cast<float>(Rw) && ownSwitch) L = std::max(20.0, t / 10);
        // Keeps 20 cm between the two end zones: l = 100 and L = 45 leave 10, so L becomes 40.
        if (l - 2 * L < 20) L = (l - 20) / 2;
    }
    // The length is saved before the swap, which makes l the thickness; the mesh count below needs
    // the length.
    const double lw0 = l;
    if (kind == 2 && o.KeepWallDirection == 0 && in.Mode == 1) {
        std::swap(b, h);
        std::swap(t, l);
        w.Turned = true;
    }
    // Without a wall direction the section takes the column branch below, with its bars along two
    // opposite faces.
    if (in.DirectionCode == 0) L = 0;
    const double Lk = L - 2 * (cover - 1.5);
    const double c = cover > 4 && l < 25 ? 4 : cover;
    // Half the distance between the bar centre lines of opposite faces: b = 30 with c = 3 gives cx
    // = 12.
    const double cx = (b - 2 * c) / 2, cy = (h - 2 * c) / 2;
    w.WallKind = kind;
    w.EndZoneCoreLength = Lk;
    w.Cover = c;

    common::CentredRectangle(b, h);
    // A steel profile: its entry becomes the profile in work and its outline
    // goes to the profile parts; the work outline and its extents stay those
    // of the rectangle. A steel-only column has no bars; an encased profile
    // keeps the bars of its concrete section.
    if (in.SteelProfile > 0) {
        ProfileOutline(in.SteelProfile, in.RotationAngle);
        common::CentredRectangle(b, h);
        if (in.SteelOnly != 0) {
            w.EndZoneLength = L;
            return;
        }
    }
    if (in.MaterialKind == 5 || (in.MaterialIndex != 0 && in.MaterialSteelClass > 5 && in.MaterialSteelClass < 9)) {
        w.EndZoneLength = L;
        return;
    }

    // Orientation X: bars on the faces x = +-cx; Y: on y = +-cy.
    const bool orientX = b > h || (b == h && orient == 1);
    const bool orientY = b < h || (b == h && orient == 2);
    // A square whose stored byte is neither 0, 1 nor 2 ends here without bars.
    if (!orientX && !orientY) {
        w.EndZoneLength = L;
        return;
    }
    w.Orientation = orientX ? 1 : 2;

    // N is the number of bars at one end or face; the layout places 2 * N main bars in total.
    const double N = std::max(in.BarCount, 2);
    const double D = std::min(in.BarDiameter, 32);
    const double dd = D / 10;
    double NW = in.WebCount;
    double DW = in.WebCode;
    // A code above 10000 refers to a mesh, which supplies diameter and count; a smaller one is the
    // diameter itself. An unknown mesh gives no web bars.
    if (DW > 10000) {
        if (const model::MeshEntry* found = model::MeshOfWebCode(static_cast<int>(DW))) {
            const model::MeshEntry& mesh = *found;
            DW = mesh.MeshDiameter1;
            const double spacing = mesh.MeshSpacing1 / 10.0;
            // Places per face: a length of 300 with zones of 40 and a spacing of 150 mm gives
            // floor(220 / 15) = 14.
            NW = spacing > 0 ? std::floor((lw0 - 2 * L) / spacing) * mesh.BarsPerPlace1 : 0;
        } else {
            DW = 0, NW = 0;
        }
    }
    const double half = std::floor(N / 2);
    double rem = std::max(0.0, rt::RoundEven(N - 2 * half));
    double f;
    bool layered = false;
    if (L != 0) {
        if (N <= 4) {
            f = half;
        } else {
            const double Fw = std::min(b, h) - 2 * c;
            // Spreads the N bars evenly round the end face and both legs of the zone. For Fw = 34,
            // Lk = 37 and N = 10 the spacing is 10.8, so H is 3, made even as 4; rem becomes 2
            // bars between the corners, and f = 4 rows of two take the other 8. H is kept even so
            // that N - rem is even and the rows come out whole.
            const double s1 = (2 * Lk + Fw) / N;
            double H = s1 > 0 ? std::floor(Fw / s1) : 0;
            if (static_cast<std::int64_t>(H) % 2 != 0) H = rem > 0 ? H - 1 : H + 1;
            const double e = static_cast<double>(static_cast<std::int64_t>(rt::RoundEven(N)) % 2) + H - 2;
            if (N - e > 2 && rem < e) rem = e;
            rem = std::max(rem, 0.0);
            f = rt::RoundEven(std::floor(N - rem) / 2);
        }
    } else {
        f = 1;
        rem = rt::RoundEven(N - 2);
        double gap, p;
        // gap is the clear distance between bars in a row, p the distance between the centres of
        // successive layers.
        if (1.5 * dd > o.MinBarGap) gap = 1.5 * dd, p = 2 * dd;
        else gap = o.MinBarGap, p = dd + 2.5;
        if (o.ProjectSwitchA == 1 && o.ProjectOptionBit0 == 1) gap = dd, p = dd + 2;
        // The width one row would need. Eight 20 mm bars with gap 4 and c = 3 need 7 * 6 + 6 = 48
        // cm, so a 30 cm side goes to layers: perRow is 5, which leaves 3 bars for a second layer.
        const double need = (N - 1) * (dd + gap) + 2 * c;
        if (l > 19 && need > l) {
            layered = true;
            const double perRow = std::floor((l - 2 * c + dd) / (dd + gap)) + 1;
            double rest = N - perRow;
            // A second layer gets at least two bars so that both its ends are filled: six bars
            // with five per row become 4 + 2.
            if (N > 2 && rest < 2) rest = 2;
            const double I = N - rest;
            const std::int32_t nl = I > 0 ? common::RoundUp(N / I) : 1;
            // From here L is the depth of the layers, which also sets where the web bars start.
            L = p * (nl - 1);
            const double sr = I < 2 ? 0 : (orientX ? (h - 2 * c) : (b - 2 * c)) / (I - 1);
            bool full = false;
            for (std::int32_t j = 0; j < nl && !full; ++j) {
                for (std::int32_t i = 0; i < static_cast<std::int32_t>(I); ++i) {
                    if (s.SectionBarCount >= 2 * N) break;
                    if (s.SectionBarCount >= BarTableBound) {
                        full = true;
                        break;
                    }
                    // Inner layers fill from both ends towards the middle, in the order 0, 4, 1,
                    // 3, 2 for five places, so a layer cut short by the 2 * N limit keeps its end
                    // bars.
                    const double q = j == 0 ? i : (i % 2 == 0 ? i / 2 : (I - 1) - (i - 1) / 2);
                    if (orientX) {
                        AddBar(p * j - cx, sr * q - cy, D);
                        if (s.SectionBarCount < 2 * N) AddBar(cx - p * j, sr * q - cy, D);
                    } else {
                        AddBar(sr * q - cx, p * j - cy, D);
                        if (s.SectionBarCount < 2 * N) AddBar(sr * q - cx, cy - p * j, D);
                    }
                }
            }
        }
    }
    w.Layered = layered;
    if (!layered) {
        if (L != 0 && rem >= 1) {
            // These bars stand on the end faces between the corners; the corners themselves come
            // from row 0 below.
            for (std::int32_t i = 1; i <= static_cast<std::int32_t>(rem); ++i) {
                if (orientX) {
                    const double sy = (h - 2 * c) / (rem + 1);
                    AddBar(-cx, sy * i - cy, D);
                    AddBar(cx, sy * i - cy, D);
                } else {
                    const double sx = (b - 2 * c) / (rem + 1);
                    AddBar(sx * i - cx, -cy, D);
                    AddBar(sx * i - cx, cy, D);
                }
            }
        }
        // A column has one row holding the whole face; a wall zone has pairs, f rows deep over the
        // length L.
        const double nr = L == 0 ? rem + 2 : 2;
        const double across = L > 0 && f > 1 ? L / (f - 1) : 0;
        for (std::int32_t r = 0; r < static_cast<std::int32_t>(f); ++r) {
            for (std::int32_t k = 0; k < static_cast<std::int32_t>(nr); ++k) {
                // Room is checked for a pair, so a row place isn't half filled. RowsCut also keeps
                // ColumnSectionLayout from mapping the bars onto a curved outline.
                if (s.SectionBarCount + 2 > BarTableBound) {
                    w.EndZoneLength = L;
                    w.RowsCut = true;
                    return;
                }
                if (orientX) {
                    const double sy = nr > 1 ? (h - 2 * c) / (nr - 1) : 0;
                    AddBar(across * r - cx, sy * k - cy, D);
                    AddBar(cx - across * r, sy * k - cy, D);
                } else {
                    const double sx = nr > 1 ? (b - 2 * c) / (nr - 1) : 0;
                    AddBar(sx * k - cx, across * r - cy, D);
                    AddBar(sx * k - cx, cy - across * r, D);
                }
            }
        }
    }
    if (NW > 0) {
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(NW); ++i) {
            if (orientX) {
                // Divides the length between the end zones into NW + 1 spaces: b = 300, c = 3, L =
                // 40 and NW = 14 give 214 / 15 = 14.27 cm, with bars on both long faces.
                const double sp = (b - 2 * c - 2 * L) / (NW + 1);
                if (!AddBar(sp * i - cx + L, -cy, DW) || !AddBar(sp * i - cx + L, cy, DW)) break;
            } else {
                const double sp = (h - 2 * c - 2 * L) / (NW + 1);
                if (!AddBar(-cx, sp * i - cy + L, DW) || !AddBar(cx, sp * i - cy + L, DW)) break;
            }
        }
    }
    w.EndZoneLength = L;
}

void ColumnSectionLayout(std::int32_t planNumber, std::int32_t memberIndex, std::int32_t mode) {
    // Cleared before the index check, so a bad index reads as a section without bars.
    SectionWorkspace.SectionBarCount = 0;
    if (memberIndex < 1 || memberIndex > 15001) return;
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    rt::Get(model::ColumnFileNo, memberIndex, col);
    rt::Get(model::VerticalRebarFileNo, memberIndex, bars);
    ColumnSectionLayout(planNumber, memberIndex, mode, col, bars);
}

// Works on records the caller has already read; `col` and `bars` must belong to `memberIndex`, as
// the sizes and material come from its ColumnTable entry.
void ColumnSectionLayout(std::int32_t planNumber, std::int32_t memberIndex, std::int32_t mode,
                         const model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars) {
    SectionWorkspace.SectionBarCount = 0;
    if (memberIndex < 1 || memberIndex > 15001) return;
    const model::ProjectModel& M = model::Model;
    const model::ColumnEntry& e = M.ColumnTable[memberIndex];
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    SectionLayoutInput in;
    in.b = e.SizeX;
    in.h = e.SizeY;
    in.MaterialIndex = e.MaterialNumber;
    // Index 0 is the project's own material.
    if (e.MaterialNumber <= 10) {
        in.MaterialKind = M.MaterialTable[e.MaterialNumber].V5;
        in.MaterialSteelClass = static_cast<std::int32_t>(M.MaterialTable[e.MaterialNumber].SteelClass);
    }
    in.SteelProfile = e.ProfileNumber;
    const bool nodeOk = planNumber >= 1 && planNumber <= 10001;
    in.SteelOnly = nodeOk && M.NodeTable[planNumber].Kind == 0 && e.ProfileNumber > 0 ? 1 : 0;
    in.RotationAngle = nodeOk ? M.NodeTable[planNumber].Angle : 0;
    in.DirectionCode = col.Get(VM::WallDirection);
    in.OrientationByte = bars.Get(VR::LayoutSide);
    in.AreaX = static_cast<float>(bars.Get(VR::CaseSteelAreaX(1)) + bars.Get(VR::CaseSteelAreaX(2)));
    in.AreaY = static_cast<float>(bars.Get(VR::CaseSteelAreaY(1)) + bars.Get(VR::CaseSteelAreaY(2)));
    in.BarCount = bars.Get(VR::MainBarCount);
    in.BarDiameter = bars.Get(VR::MainBarDiameter);
    in.WebCount = bars.Get(VR::WebBarCount);
    in.WebCode = bars.Get(VR::WebBarCode);
    in.Mode = mode;
    const std::int32_t divisor = M.ColumnDivisor;
    in.MemberStorey = divisor > 0 ? e.Number / divisor : 0;
    if (rt::Files.IsOpen(model::WallCriticalHeightFileNo) && planNumber >= 1) {
        model::WallCriticalHeightRecord hcr;
        // The record is found by plan number, so members on different storeys of one plan position
        // share a critical height.
        rt::Get(model::WallCriticalHeightFileNo, planNumber, hcr);
        in.CriticalHeightKnown = true;
        in.CriticalHeight = hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
        // A member whose bars are shared with a lower member's record (its
        // source record and the mark of the change) counts from the lower
        // of the two storeys.
        std::int32_t storey = col.Get(VM::BottomStorey);
        const std::int32_t source = bars.Get(VR::CommonSourceMember);
        if (source > 0 && bars.Get(VR::CommonChangeMarks) > 0) {
            model::VerticalMemberRecord lower;
            rt::Get(model::ColumnFileNo, source, lower);
            storey = std::min<std::int32_t>(storey, lower.Get(VM::BottomStorey));
        }
        in.Level = storey >= 1 && storey <= 99 ? M.StoreyTable[storey].Level : (nodeOk ? M.NodeTable[planNumber].V6 : 0);
        // The rigid basement level in the member's direction.
        in.BaseLevel = engineering::MemberBasementLevel(in.DirectionCode, M.SeismicLoadLevel, M.Setting7_6);
    }
    LayOutColumnSection(in);
    // Runs last because it needs the finished bars, and takes the cover and turning that the
    // layout really used rather than the option values.
    if (nodeOk && SectionWorkspace.SectionBarCount > 0 && !ColumnSectionWork.RowsCut && M.NodeTable[planNumber].V11 != 0)
        MapBarsOntoCurvedOutline(planNumber, memberIndex, ColumnSectionWork.Cover, ColumnSectionWork.Turned);
}

}  // namespace dralip::combined
