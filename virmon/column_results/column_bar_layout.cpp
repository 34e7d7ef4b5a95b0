#include "virmon/column_results/column_bar_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "common/helpers/steel_profiles.h"
#include "common/geometry/polygon_offset.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/storey_forces_services.h"
#include "virmon/sheets/polyline_points.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

struct Placer {
    ColumnBarState& s;
    double d = 0;  // mm
    void Bar(double x, double y, std::int32_t side, double diameter) {
        ColumnBar b;
        b.X = static_cast<float>(x);
        b.Y = static_cast<float>(y);
        b.Diameter = diameter;
        b.SideCode = side;
        s.Bars.push_back(b);
    }
    // A bar of a pair's first or second face; the pair is where hook ties go.
    void PairBar(double x, double y, std::int32_t side, bool first) {
        Bar(x, y, side, d);
        (first ? s.TieBarFirst : s.TieBarSecond) = s.BarCount();
    }
};

std::int32_t HalfEven(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

}  // namespace

void LayOutDesignBars(const BarLayoutInput& in) { LayOutDesignBars(in, ColumnBars, common::WorkPolygon); }

void LayOutDesignBars(const BarLayoutInput& in, ColumnBarState& s, common::WorkPolygonState& outline) {
    s.BarLines.assign(1, ColumnBarLine{});
    s.Bars.assign(1, ColumnBar{});
    s.MainBarTotal = 0;
    s.TieBarFirst = s.TieBarSecond = 0;
    double b = in.B, h = in.H;

    // Major direction of a square section.
    std::int32_t major = in.SquareGoverningSide;
    if (b == h && major == 0) major = in.SteelAreaY > in.SteelAreaX ? 2 : 1;

    // Classification: 0 column, 1 wall along the first, 2 along the second
    // dimension. An existing member of its own material set counts as a
    // wall from the ratio 5, unless the existing bars are not shown and the
    // section is a wall by the options' ratio anyway.
    const double R = in.WallRatio;
    const bool existingOwn = in.ExistingProject && in.OwnMaterialSet;
    const double K = existingOwn && !(in.ExistingBarsShown != 1 && (b >= R * h || h >= R * b)) ? 5.0 : R;
    std::int32_t kind = 0;
    bool byMark = false;
    if (h >= K * b) kind = 2;
    else if (b >= K * h) kind = 1;
    else if (in.RecordWallMark == 1 || in.RecordWallMark == 2) {
        kind = in.RecordWallMark;
        byMark = true;
    }
    double t = kind == 1 ? h : kind == 2 ? b : std::max(b, h);
    double L = kind == 1 ? b : kind == 2 ? h : std::min(b, h);
    const double tDesign = byMark ? L / K : t;

    // End-zone length.
    double e = 0;
    if (kind != 0) {
        e = std::max({in.MinEndZone, in.ThicknessFactor * tDesign, in.LengthFactor * L});
        if (in.WithinCriticalHeight) {
            e = std::max({e, in.CriticalThicknessFactor * tDesign, in.CriticalLengthFactor * L});
        } else if (in.UseTransition) {
            // The critical zone's length tapers off over the storeys above it.
            const std::int32_t i = in.TransitionStorey, s = in.Storey;
            if (i < s && s - i < 4) {
                const std::int32_t top = std::min(i + 3, in.StoreyCount);
                std::int32_t n = top - i;
                const double x = std::max((in.CriticalThicknessFactor - in.ThicknessFactor) * t,
                                          (in.CriticalLengthFactor - in.LengthFactor) * L);
                if (n > 0 && x / n < 8 && top > i + 1) n = top - i - 1;
                const double ec = std::max(in.CriticalThicknessFactor * t, in.CriticalLengthFactor * L);
                if (n > 0) e = std::max(e, ec - static_cast<double>(s - i) / n * x);
            }
        }
        if (existingOwn && !(in.ExistingBarsShown != 1 && t > 0 && L / t >= R)) e = std::max(20.0, t / 10);
        if (L - 2 * e < 20) e = (L - 20) / 2;
        if (in.TableWallMark == 0 && !(existingOwn && in.ExistingBarsShown == 1)) e = 0;
    }
    if (in.Mode == 1 && kind == 2 && !in.JacketLink) {
        std::swap(b, h);
        kind = 1;
        if (major != 0) major = 3 - major;
    }

    const double c = in.Cover > 4 && L < 25 ? 4.0 : in.Cover;
    s.Layout = {b, h, c, in.Mode == 1 && b != in.B};
    const double xb = (b - 2 * c) / 2, yb = (h - 2 * c) / 2;
    common::CentredRectangle(outline, b, h);

    std::int32_t n = std::max(in.MainBarCount, 2);
    const double d = std::min(in.MainBarDiameter, 32);
    std::int32_t nw = in.WebBarCount;
    double dw = in.WebBarCode;
    if (in.WebBarCode > 10000) {
        dw = in.MeshDiameter;
        nw = in.MeshSpacing > 0 ? in.MeshLayers * static_cast<std::int32_t>(rt::Int((L - 2 * e) / (in.MeshSpacing / 10))) : 0;
    }
    s.MeshWebLength = L - 2 * e;
    if (in.NoBars) return;
    const double T = std::clamp(in.TieDiameter * in.TieSpacingFactor / 10, 20.0, 30.0);
    s.EndZoneBarLength = e - 2 * (in.Cover - 1.5);

    Placer place{s};
    place.d = d;
    // Main faces at x = ±xb (bars along y) or at y = ±yb (bars along x).
    const bool facesAtX = kind == 1 || (kind == 0 && (b > h || (b == h && major == 1)));
    const double faceHalf = facesAtX ? yb : xb;    // half inner length along a main face
    const double acrossHalf = facesAtX ? xb : yb;  // half distance between the main faces
    auto at = [&](double along, double across) { return facesAtX ? std::pair{across, along} : std::pair{along, across}; };
    auto put = [&](double along, double across, std::int32_t side, double dia) {
        const auto [x, y] = at(along, across);
        place.Bar(x, y, side, dia);
    };
    auto putPair = [&](double along, double across, std::int32_t side, bool first) {
        const auto [x, y] = at(along, across);
        place.PairBar(x, y, side, first);
    };

    std::int32_t g = 1, m = 0, centreFlag = 0;
    if (e != 0) {
        g = static_cast<std::int32_t>(rt::Int(n / 2.0));
        m = n % 2;
        if (n > 4) {
            const double ti = std::min(b, h) - 2 * c;
            double p = (2 * (e - 2 * (in.Cover - 1.5)) + ti) / n;
            if (ti > T && in.MinEndFaceBars != 0) {
                if (n % 2 == 1) {
                    ++n;
                    p = (2 * (e - 2 * (in.Cover - 1.5)) + ti) / n;
                }
                const auto u = static_cast<std::int32_t>(rt::Int(e / p));
                const auto j = static_cast<std::int32_t>(rt::Int(ti / p));
                centreFlag = 2;
                if (j % 2 == 0) {
                    m = n - 2 * u - 1;
                    if (u < m && m >= 3) m -= 2;
                } else {
                    m = n % 2 + j - 2;
                }
                m = std::max(m, 0);
                if (n > 5 && m < in.MinEndFaceBars) m = in.MinEndFaceBars;
                if (n < 7) {
                    m = 0;
                    centreFlag = 0;
                }
                g = HalfEven(rt::Int(n - m - centreFlag / 2.0) / 2);
            } else {
                auto j = static_cast<std::int32_t>(rt::Int(ti / p));
                if (j % 2 != 0) j += m < 1 ? 1 : -1;
                const std::int32_t k = n % 2 + j - 2;
                if (n - k > 2 && m < k) m = k;
                m = std::max(m, 0);
                g = HalfEven((n - m) / 2.0);
            }
        }
    } else {
        // Ordinary column: one row per face unless the bars do not fit.
        g = 1;
        m = n - 2;
        double sp = in.MinClearSpacing, r = 2.5;
        if (1.5 * d / 10 > in.MinClearSpacing) {
            sp = 1.5 * d / 10;
            r = d / 10;
        }
        // Bars of an existing building stand closer.
        if (in.ExistingProject && in.ExistingSwitch == 1) {
            sp = d / 10;
            r = 2.0;
        }
        if (L > 19 && (n - 1) * sp + n * d / 10 + 2 * c - d / 10 > L) {
            const auto f = static_cast<std::int32_t>(rt::Int((L - 2 * c + d / 10) / (d / 10 + sp))) + 1;
            std::int32_t q = n - f;
            if (n > 2 && q < 2) q = 2;
            const std::int32_t M = std::max(n - q, 2);
            const std::int32_t rows = static_cast<std::int32_t>(std::ceil(static_cast<double>(n) / M));
            e = (d / 10 + r) * (rows - 1);
            const double step = 2 * faceHalf / (M - 1);
            std::int32_t placed = 0;
            for (std::int32_t row = 0; placed < n; ++row) {
                const double inward = row * (d / 10 + r);
                for (std::int32_t i = 0; i < M && placed < n; ++i, ++placed) {
                    const std::int32_t pos = row == 0 ? i : (i % 2 == 0 ? i / 2 : M - 1 - (i - 1) / 2);
                    const bool corner = row > 0 || pos == 0 || pos == M - 1;
                    const double along = -faceHalf + pos * step;
                    putPair(along, -acrossHalf + inward, corner ? -3 : 3, true);
                    putPair(along, acrossHalf - inward, corner ? -4 : 4, false);
                    s.Bars[static_cast<std::size_t>(s.BarCount() - 1)].LineOfBar = corner ? -3 : 3;
                    s.Bars[static_cast<std::size_t>(s.BarCount())].LineOfBar = corner ? -4 : 4;
                }
            }
            s.MainBarTotal = s.BarCount();
            goto web;
        }
    }

    // End faces of a wall: the main faces are its end faces; `across` runs along the wall.
    if (e > 0 && m >= 1) {
        const double step = 2 * faceHalf / (m + 1);
        for (const bool first : {true, false}) {
            const double across = first ? -acrossHalf : acrossHalf;
            for (std::int32_t j = 1; j <= m; ++j) {
                const double along = -faceHalf + j * step;
                const bool centre = centreFlag != 0 && std::fabs(along) < 0.1;
                putPair(along, across, first ? (centre ? 9 : 7) : (centre ? 10 : 8), first);
            }
            if (centreFlag != 0) putPair(0, first ? -acrossHalf + e : acrossHalf - e, first ? 9 : 10, first);
        }
    }

    // Main rows.
    if (kind != 0 && e != 0) {
        // Wall: g rows across the wall in each end zone, one bar on each long face.
        const double gap = g < 2 ? 0 : e / (g - 1);
        for (const bool firstZone : {true, false}) {
            for (std::int32_t row = 0; row < std::max(g, 1); ++row) {
                const double across = firstZone ? -acrossHalf + row * gap : acrossHalf - row * gap;
                const bool edgeRow = row == 0 || row == std::max(g, 1) - 1;
                const std::int32_t k1 = firstZone ? 3 : 5, k2 = firstZone ? 4 : 6;
                putPair(-faceHalf, across, edgeRow ? -k1 : k1, true);
                putPair(faceHalf, across, edgeRow ? -k2 : k2, false);
            }
        }
    } else {
        const double step = 2 * faceHalf / (n - 1);
        for (const bool first : {true, false}) {
            for (std::int32_t j = 0; j < n; ++j) {
                const bool corner = j == 0 || j == n - 1;
                const std::int32_t k = first ? 3 : 4;
                putPair(-faceHalf + j * step, first ? -acrossHalf : acrossHalf, corner ? -k : k, first);
            }
        }
    }
    s.MainBarTotal = s.BarCount();

web:
    // Web bars on the two faces other than the main faces, between the end zones.
    if (nw > 0 && dw > 0) {
        const double inner = 2 * acrossHalf;
        const double step = (inner - 2 * e) / (nw + 1);
        for (const bool first : {true, false}) {
            for (std::int32_t j = 1; j <= nw; ++j) {
                const double across = -acrossHalf + e + j * step;
                put(first ? -faceHalf : faceHalf, across, first ? 1 : 2, dw);
            }
        }
    }
}

BarLayoutInput BarLayoutInputOf(std::int32_t column, std::int32_t mode) {
    return BarLayoutInputOf(column, mode, model::WorkBuffers.Vertical[0], model::WorkBuffers.Rebar[0]);
}

BarLayoutInput BarLayoutInputOf(std::int32_t column, std::int32_t mode, const VM& col, const VR& bars) {
    BarLayoutInput in;
    const model::ColumnEntry& entry = model::Model.ColumnTable[column];
    in.B = entry.SizeX;
    in.H = entry.SizeY;
    in.RecordWallMark = col.Get(VM::WallDirection);
    in.TableWallMark = in.RecordWallMark;
    in.JacketLink = col.Get(VM::LinkedMember) > 0;
    in.MainBarCount = bars.Get(VR::MainBarCount);
    in.MainBarDiameter = bars.Get(VR::MainBarDiameter);
    in.WebBarCount = bars.Get(VR::WebBarCount);
    in.WebBarCode = bars.Get(VR::WebBarCode);
    in.TieDiameter = bars.Get(VR::TieDiameter);
    in.SquareGoverningSide = bars.Get(VR::LayoutSide);
    in.SteelAreaX = bars.Get(VR::CaseSteelAreaX(1)) + bars.Get(VR::CaseSteelAreaX(2));
    in.SteelAreaY = bars.Get(VR::CaseSteelAreaY(1)) + bars.Get(VR::CaseSteelAreaY(2));
    // Timber, and a set of its own of masonry, structural steel or plain
    // concrete, carry no bars.
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    in.NoBars = steel == 10 ||
                (entry.MaterialNumber >= 1 && entry.MaterialNumber <= 10 && model::Model.MaterialTable[entry.MaterialNumber].V5 == 5) ||
                (entry.MaterialNumber > 0 && steel > 5 && steel < 9);
    in.ExistingProject = MemberBars.Options.RetrofitProject > 0 && MemberBars.Options.RetrofitSwitch > 0;
    in.ExistingSwitch = MemberBars.Options.RetrofitSwitch;
    in.OwnMaterialSet = entry.MaterialNumber > 0;
    in.ExistingBarsShown = ColumnSheet.ExistingBarsShown;
    in.Mode = mode;
    const VerticalDesignOptions& o = MemberBars.Options;
    in.WallRatio = o.WallAspectLimit;
    in.Cover = o.BarCover;
    if (model::Options.MinClearSpacing() > 0) in.MinClearSpacing = model::Options.MinClearSpacing() / 10.0;  // mm
    in.TieSpacingFactor = o.BarSpacingFactor;
    in.MinEndFaceBars = o.MinEndRowBars;
    in.MinEndZone = o.EndZoneMinLength;
    in.ThicknessFactor = o.EndZoneThicknessFactor;
    in.LengthFactor = o.EndZoneLengthFactor;
    in.CriticalThicknessFactor = o.CriticalZoneThicknessFactor;
    in.CriticalLengthFactor = o.CriticalZoneLengthFactor;
    if (o.UseCriticalHeight != 0 && rt::Files.IsOpen(model::WallCriticalHeightFileNo)) {
        // The level of the column's storey (or of the column its bars were
        // copied from, when lower) above the wall's base, against the
        // critical wall height.
        const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
        const std::int32_t position = entry.Number % divisor;
        model::WallCriticalHeightRecord r;
        if (position >= 1) rt::Get(model::WallCriticalHeightFileNo, position, r);
        const double Hcr = r.Get(model::WallCriticalHeightRecord::CriticalHeight);
        std::int32_t storey = col.Get(VM::BottomStorey);
        const std::int32_t source = bars.Get(VR::CopySource);
        if (source > 0 && bars.Get(VR::CopyMark) > 0 && source <= 15000 && rt::Files.IsOpen(model::ColumnFileNo)) {
            VM copied;
            rt::Get(model::ColumnFileNo, source, copied);
            storey = std::min<std::int32_t>(storey, copied.Get(VM::BottomStorey));
        }
        // A column standing on no storey's top takes the foot level of its
        // position.
        const double z = storey > 0 ? (storey <= 99 ? model::Model.StoreyTable[storey].Level : 0)
                         : position >= 1 && position <= 10001 ? model::sheetfields::NodeBaseLevel(position)
                                                              : 0;
        const double zb = MemberDirectionFactor(column);
        in.WithinCriticalHeight = z - zb < Hcr;
        in.UseTransition = o.UseHeightTransition != 0;
        in.StoreyCount = std::min<std::int32_t>(model::Model.StoreyCount, 99);
        in.Storey = entry.Number / divisor;
        in.TransitionStorey = in.StoreyCount + 1;
        for (std::int32_t k = 1; k <= in.StoreyCount; ++k)
            if (model::Model.StoreyTable[k].Level > zb + Hcr - 0.5) {
                in.TransitionStorey = k;
                break;
            }
    }
    if (in.WebBarCode > 10000 && in.WebBarCode - 10000 <= 1000) {
        const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[in.WebBarCode - 10000];
        in.MeshDiameter = mesh.MeshDiameter1;
        in.MeshSpacing = mesh.MeshSpacing1;
        in.MeshLayers = mesh.BarsPerPlace1;  // the row's wires per place
    }
    return in;
}

void CircleColumnSection(std::int32_t column) {
    const VR& r = model::WorkBuffers.Rebar[0];
    common::WorkPolygonState& w = common::WorkPolygon;
    const double R = model::Model.ColumnTable[column].SizeX / 2.0;
    for (int k = 0; k <= 30; ++k) {
        const double a = 2 * M_PI * k / 30;
        w.WorkPolygonX[k + 1] = static_cast<float>(R * std::cos(a));
        w.WorkPolygonY[k + 1] = static_cast<float>(R * std::sin(a));
    }
    w.WorkPolygonCount = 31;
    // A hollow section: the core's ring the other way round, joined to the
    // outer ring by a cut, so that the area and the compression zone leave
    // the core out.
    const double d = model::Model.ColumnTable[column].SizeY;
    if (d >= 1 && d + 10 < 2 * R) {
        for (int k = 0; k <= 30; ++k) {
            const double a = -2 * M_PI * k / 30;
            w.WorkPolygonX[32 + k] = static_cast<float>(d / 2 * std::cos(a));
            w.WorkPolygonY[32 + k] = static_cast<float>(d / 2 * std::sin(a));
        }
        w.WorkPolygonX[63] = w.WorkPolygonX[1];
        w.WorkPolygonY[63] = w.WorkPolygonY[1];
        w.WorkPolygonCount = 63;
    }
    common::PolygonExtents();
    ColumnBarState& s = ColumnBars;
    s.BarLines.assign(1, ColumnBarLine{});
    s.Bars.assign(1, ColumnBar{});
    const std::int32_t n = std::max<std::int32_t>(r.Get(VR::MainBarCount), 4);
    const double rb = R - MemberBars.Options.BarCover;
    for (std::int32_t k = 0; k < n; ++k) {
        ColumnBar b;
        b.X = static_cast<float>(rb * std::cos(2 * M_PI * k / n));
        b.Y = static_cast<float>(rb * std::sin(2 * M_PI * k / n));
        b.Diameter = r.Get(VR::MainBarDiameter);
        s.Bars.push_back(b);
    }
}

namespace {

constexpr double DegPerRad = 57.29577951308;

using Point2 = std::array<double, 2>;

double Distance(const Point2& a, const Point2& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// A column with a steel profile: the rectangle as part 0 and the profile's
// pieces (turned by the position angle less a quarter turn) as parts 1 and
// up; a plain steel column keeps the profile as its outline and no bars.
void SteelProfileSection(std::int32_t position, std::int32_t profile, std::int32_t kind) {
    ColumnBarState& s = ColumnBars;
    common::WorkPolygonState& w = common::WorkPolygon;
    const common::WorkPolygonState rectangle = w;
    s.SectionParts.assign(1, {});
    for (std::int32_t k = 1; k < rectangle.WorkPolygonCount; ++k)
        s.SectionParts[0].push_back({rectangle.WorkPolygonX[k], rectangle.WorkPolygonY[k]});
    const double angle = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Angle : 0;
    common::SteelProfileOutline(profile, static_cast<float>(angle / DegPerRad - M_PI / 2));
    const common::SteelProfileState& sp = common::SteelProfiles;
    if (sp.OutlinePartCount >= 1) {
        for (std::int32_t part = 1; part <= std::min<std::int32_t>(sp.OutlinePartCount, 4); ++part) {
            std::vector<std::array<float, 2>> pts;
            for (std::int32_t j = 1; j <= std::min<std::int32_t>(sp.PartPointCount[part], 100); ++j)
                pts.push_back({sp.PartX[part][j], sp.PartY[part][j]});
            s.SectionParts.push_back(pts);
        }
    } else {
        std::vector<std::array<float, 2>> pts;
        for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) pts.push_back({w.WorkPolygonX[k], w.WorkPolygonY[k]});
        s.SectionParts.push_back(pts);
    }
    // The work polygon: the concrete outline, or the profile of a plain steel column.
    const std::size_t first = kind == 0 && s.SectionParts.size() > 1 ? 1 : 0;
    w.WorkPolygonCount = 0;
    for (const auto& p : s.SectionParts[first]) {
        ++w.WorkPolygonCount;
        w.WorkPolygonX[w.WorkPolygonCount] = p[0];
        w.WorkPolygonY[w.WorkPolygonCount] = p[1];
    }
    if (w.WorkPolygonCount >= 1) {
        ++w.WorkPolygonCount;
        w.WorkPolygonX[w.WorkPolygonCount] = w.WorkPolygonX[1];
        w.WorkPolygonY[w.WorkPolygonCount] = w.WorkPolygonY[1];
    }
    common::PolygonExtents();
    // The extents of the parts drawn: a plain steel column has no concrete.
    for (std::size_t k = first; k < s.SectionParts.size(); ++k)
        for (const auto& p : s.SectionParts[k]) {
            w.PolygonMinX = std::min(w.PolygonMinX, p[0]);
            w.PolygonMaxX = std::max(w.PolygonMaxX, p[0]);
            w.PolygonMinY = std::min(w.PolygonMinY, p[1]);
            w.PolygonMaxY = std::max(w.PolygonMaxY, p[1]);
        }
    if (kind == 0) {
        s.Bars.assign(1, ColumnBar{});
        s.MainBarTotal = 0;
    }
}

// The shrunk outline (points 1..n of the work polygon, point n repeating
// point 1) as the path of its points with the length of the segment ending
// at each, at positions 1..`last`: past n its points 2.. once more, so that
// a side closing the outline runs on past its last point to its corner.
void FillOutlinePath(std::int32_t last) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    auto& path = Sheets.PathPoints;
    const std::int32_t n = w.WorkPolygonCount;
    last = std::min<std::int32_t>(last, 100);
    for (std::int32_t k = 1; k <= last; ++k) {
        const std::int32_t i = k <= n ? k : k - n + 1;
        path[k].X = w.WorkPolygonX[i];
        path[k].Y = w.WorkPolygonY[i];
        path[k].SegLength = k == 1 ? 0 : common::Hypot(path[k].X - path[k - 1].X, path[k].Y - path[k - 1].Y);
    }
}

// A curved rectangle: the bars of the rectangle's layout carried over to
// the real outline, each keeping its fraction of the side it lies on.
void CarryBarsToOutline(std::int32_t position, std::int32_t column) {
    ColumnBarState& s = ColumnBars;
    common::WorkPolygonState& w = common::WorkPolygon;
    const double c = s.Layout.Cover, bx = s.Layout.B / 2 - c, hy = s.Layout.H / 2 - c;
    if (!(bx > 0) || !(hy > 0)) return;
    const Point2 rect[4] = {{-bx, -hy}, {-bx, hy}, {bx, hy}, {bx, -hy}};
    const common::WorkPolygonState saved = w;
    model::BuildColumnOutline(position, column, 0, 0);
    const model::ColumnOutlineSideState& sides = model::ColumnOutlineSides;
    if (sides.CornerIndex[0] == 0 || w.WorkPolygonCount < 5) {
        w = saved;
        return;
    }
    // The outline about the rectangle's centre, in the column's own axes.
    const double angle = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Angle : 0;
    double cx = 0, cy = 0;
    for (int k = 1; k <= 4; ++k) {
        cx += sides.CornerPoints[k].x / 4.0;
        cy += sides.CornerPoints[k].y / 4.0;
    }
    const double turn = -angle / DegPerRad + (s.Layout.Turned ? M_PI / 2 : 0);
    const auto local = [&](double x, double y) {
        const double u = x - cx, v = y - cy;
        return Point2{u * std::cos(turn) - v * std::sin(turn), u * std::sin(turn) + v * std::cos(turn)};
    };
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) {
        const Point2 p = local(w.WorkPolygonX[k], w.WorkPolygonY[k]);
        w.WorkPolygonX[k] = static_cast<float>(p[0]);
        w.WorkPolygonY[k] = static_cast<float>(p[1]);
    }
    const common::WorkPolygonState outline = w;
    // The outline shrunk by the cover, as the rectangle was, as a path.
    common::OffsetPolygon(-c);
    const std::int32_t n = w.WorkPolygonCount;
    std::int32_t vertex[4];
    for (int k = 0; k < 4; ++k) vertex[k] = std::clamp<std::int32_t>(sides.CornerIndex[k + 1], 1, n);
    // The rectangle's corners renumbered to the nearest outline corners.
    Point2 corner[4];
    for (int k = 0; k < 4; ++k) {
        const Point2 at{w.WorkPolygonX[vertex[k]], w.WorkPolygonY[vertex[k]]};
        int best = 0;
        for (int j = 1; j < 4; ++j)
            if (Distance(rect[j], at) < Distance(rect[best], at)) best = j;
        corner[k] = rect[best];
    }
    // The path of side k runs from its first corner's point to its second
    // corner's, on past point n when the second lies before the first.
    std::int32_t from[4], to[4], last = n;
    for (int k = 0; k < 4; ++k) {
        from[k] = vertex[k];
        const std::int32_t e = vertex[(k + 1) % 4];
        to[k] = std::min<std::int32_t>(e > from[k] ? e : e + n - 1, 100);
        last = std::max(last, to[k]);
    }
    FillOutlinePath(last);
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        ColumnBar& bar = s.Bars[static_cast<std::size_t>(i)];
        const Point2 p{bar.X, bar.Y};
        for (int k = 0; k < 4; ++k) {
            const Point2& a = corner[k];
            const Point2& b = corner[(k + 1) % 4];
            const double L = Distance(a, b);
            if (!(L > 0)) continue;
            const double t = ((p[0] - a[0]) * (b[0] - a[0]) + (p[1] - a[1]) * (b[1] - a[1])) / (L * L);
            const Point2 foot{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
            if (t < -1e-9 || t > 1 + 1e-9 || Distance(foot, p) > 0.01) continue;
            // A bar just past the side's end (within the tolerance) keeps to its end.
            double fraction = std::clamp(t, 0.0, 1.0);
            const PointS q = PolylinePointAtFraction(from[k], to[k], fraction);
            bar.X = q.x;
            bar.Y = q.y;
            break;
        }
    }
    w = outline;
    common::PolygonExtents();
}

}  // namespace

void ColumnDesignBarLayout(std::int32_t position, std::int32_t column, std::int32_t mode) {
    LayOutDesignBars(BarLayoutInputOf(column, mode));
    ColumnBars.SectionParts.clear();
    if (column < 1 || column > 15000) return;
    const std::int32_t kind = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 1;
    const std::int32_t profile = model::Model.ColumnTable[column].ProfileNumber;
    if (profile > 0 && profile <= 5000) SteelProfileSection(position, profile, kind);
    if (kind == 1 && profile == 0 && position >= 1 && position <= 10001 && model::Model.NodeTable[position].V11 != 0)
        CarryBarsToOutline(position, column);
}

}  // namespace virmon
