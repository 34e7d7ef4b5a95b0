// The up-down bar check: from the top storey down, a column or wall panel
// takes the longitudinal bars of the member standing on it when that member
// has the same section and more steel.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/geometry/model_fields.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/design_progress.h"
#include "model/passes/basement_levels.h"
#include "platform/rt/convert.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/design/storey_forces_services.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

double GroupBar(float from) {
    const auto& lib = model::BarLibraries;
    return lib.BarTable[3][std::clamp(static_cast<std::int32_t>(std::nearbyint(from)), 1, 13)];
}

// End-zone, web and total bar areas of a reinforcement record; a welded
// mesh web counts its bars over the web length in work.
struct Steel {
    double E = 0, W = 0, A = 0;
    double WebDiameter = 0;
};

Steel SteelOf(const R& rec) {
    Steel s;
    s.E = BarArea(rec.Get(R::MainBarCount), rec.Get(R::MainBarDiameter));
    double d = rec.Get(R::WebBarCode);
    double n = rec.Get(R::WebBarCount);
    if (d > 10000) {
        const std::int32_t k = static_cast<std::int32_t>(d) - 10000;
        const auto& lib = model::BarLibraries;
        if (k >= 1 && k <= 1000 && lib.MeshLibrary[k].MeshSpacing1 > 0) {
            const model::MeshEntry& m = lib.MeshLibrary[k];
            d = m.MeshDiameter1;
            n = std::floor(ColumnRunWork.WallWebLength / (m.MeshSpacing1 / 10.0)) * m.BarsPerPlace1;
        } else {
            d = n = 0;
        }
    }
    s.WebDiameter = d;
    s.W = BarArea(n, d);
    s.A = s.E + s.W;
    return s;
}

// Step 4.2: the end-zone length of member m (its ".COL" record `col`, its
// bars `rec`) and its steel; sets the web length in work. A wall-like
// section takes the least end zone and the thickness and length factors,
// and within the critical height above the base (".HCR") the larger
// factors of the critical zone. The base of the member in work (`lower`)
// is the one of its wall direction, that of the member above the lower of
// the two basement levels. A member without a wall section has no end zone.
double EndZone(std::int32_t m, const C& col, const R& rec, bool lower, Steel& steel) {
    const model::ColumnEntry& e = model::Model.ColumnTable[m];
    const VerticalDesignOptions& o = MemberBars.Options;
    const double B = e.SizeX, H = e.SizeY;
    std::int32_t code = 0;
    double T = 0, L = ColumnRunWork.WallWebLength, t = 0;
    if (o.WallAspectLimit * B <= H) {
        code = 2, T = B, L = H;
    } else if (o.WallAspectLimit * H <= B) {
        code = 1, T = H, L = B;
    }
    if (code > 0) {
        t = rt::RoundEven(o.EndZoneMinLength);
        if (o.EndZoneThicknessFactor * T > t) t = rt::RoundEven(o.EndZoneThicknessFactor * T);
        if (o.EndZoneLengthFactor * L > t) t = rt::RoundEven(o.EndZoneLengthFactor * L);
        const std::int32_t position = ColumnPositionOf(m);
        if (rt::Files.IsOpen(model::WallCriticalHeightFileNo) && position >= 1 &&
            position * 16LL <= rt::LOF(model::WallCriticalHeightFileNo)) {
            model::WallCriticalHeightRecord hcr;
            rt::Get(model::WallCriticalHeightFileNo, position, hcr);
            std::int32_t storey = col.Get(C::BottomStorey);
            const std::int32_t source = rec.Get(R::CommonSourceMember);
            if (source > 0 && rec.Get(R::CommonChangeMarks) > 0 &&
                source * static_cast<long long>(model::VerticalMemberRecordLength) <= rt::LOF(model::ColumnFileNo)) {
                C shared;
                rt::Get(model::ColumnFileNo, source, shared);
                storey = std::min<std::int32_t>(storey, shared.Get(C::BottomStorey));
            }
            const auto& m0 = model::Model;
            // A member that names no bottom storey stands at its plan position's level.
            const double level = storey >= 1 && storey <= 99 ? static_cast<double>(m0.StoreyTable[storey].Level)
                                                             : static_cast<double>(model::sheetfields::NodeBaseLevel(position));
            const double base = lower ? MemberDirectionFactor(m) : model::LowerBasementLevel();
            if (static_cast<float>(level - base) < hcr.Get(model::WallCriticalHeightRecord::CriticalHeight)) {
                if (o.CriticalZoneThicknessFactor * T > t) t = rt::RoundEven(o.CriticalZoneThicknessFactor * T);
                if (o.CriticalZoneLengthFactor * L > t) t = rt::RoundEven(o.CriticalZoneLengthFactor * L);
            }
        }
    }
    if (WallDirectionCode(col) == 0) t = 0;
    ColumnRunWork.WallWebLength = L - 2 * t;
    steel = SteelOf(rec);
    return t;
}

// The steel ratio of a rectangular section with these bars (both faces of
// each group).
double SteelRatioOf(const model::ColumnEntry& e, const Steel& s) {
    const double area = static_cast<double>(e.SizeX) * e.SizeY;
    return area > 0 ? 2 * s.A / area : 0;
}

// The bars taken over or added may pass the largest steel ratio of the
// column: it is then marked insufficient like a designed one.
void MarkAboveLargestRatio(const model::ColumnEntry& e, R& rec) {
    if (static_cast<float>(SteelRatioOf(e, SteelOf(rec))) > static_cast<float>(MemberBars.Options.ColumnMaxSteelRatio))
        rec.Set(R::CheckFlags, static_cast<std::int16_t>(rec.Get(R::CheckFlags) | FlagInsufficient));
}

// The tie design of column c for the governing width `bmin` and the
// smallest longitudinal bar `dL`, after its tie layout under the concrete
// steel classes.
engineering::TieDesign DesignedTies(std::int32_t c, const C& col, R& rec, double bmin, double dL) {
    const MemberTableValues table = MemberTableValuesOf(c);
    engineering::TieDesign t;
    t.Vd = rec.Get(R::ShearSteelArea);
    t.H = table.TopLevel - table.BottomLevel;
    t.dL = dL;
    t.bmin = bmin;
    t.w = WallDirectionCode(col);
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    if (steel < 6 || steel == 9) {
        const std::int32_t divisor = ColumnStoreyDivisor();
        TieLayout check;
        ColumnTieLayout(c, table.MemberNumber - table.MemberNumber / divisor * divisor, check, col, rec);
        t.w = check.Wall;
        t.g = check.MainLegLength;
        t.h = check.EndZoneLegLength;
        t.sw = check.EndZoneSpacing;
        t.m = check.LongSide;
    }
    ColumnDesignStep(c, t);
    return t;
}

// Step 4.5: ties for the new bars of column c under u.
void TiesForNewBars(std::int32_t c, R& rec, R& upper) {
    const C& col = MemberBars.Column;
    ColumnTieCheck(c, col, rec, 0);
    const std::int32_t legsC = rec.Get(R::ExtraLegsX) + rec.Get(R::ExtraLegsY);
    const std::int32_t legsU = upper.Get(R::ExtraLegsX) + upper.Get(R::ExtraLegsY);
    if (legsU < legsC) {
        upper.Set(R::ExtraLegsX, rec.Get(R::ExtraLegsX));
        upper.Set(R::ExtraLegsY, rec.Get(R::ExtraLegsY));
    }
    ColumnRunWork.WorkBarDiameter = rec.Get(R::MainBarDiameter);
    const double d2 = rec.Get(R::WebBarCode);
    const auto& lib = model::BarLibraries;
    // The governing width is the column's own smaller side.
    const model::ColumnEntry& own = model::Model.ColumnTable[c];
    const engineering::TieDesign t = DesignedTies(c, col, rec, std::min(own.SizeX, own.SizeY),
                                                  d2 >= 1 && d2 <= 99 ? d2 : GroupBar(lib.BarGroupFrom14[3]));
    if (t.w > 0) {
        // A wall-like column keeps the ties of the one above.
        for (auto f : {R::TieDiameter, R::TieSpacing, R::TieSpacingConfined}) rec.Set(f, upper.Get(f));
    } else if (t.Written) {
        rec.Set(R::TieDiameter, static_cast<std::int16_t>(std::nearbyint(t.TieDiameter)));
        rec.Set(R::TieSpacing, static_cast<std::int16_t>(std::nearbyint(t.MiddleSpacing)));
        rec.Set(R::TieSpacingConfined, static_cast<std::int16_t>(std::nearbyint(t.ConfinedSpacing)));
    }
    if (rec.Get(R::ExtraLegsX) + rec.Get(R::ExtraLegsY) < upper.Get(R::ExtraLegsX) + upper.Get(R::ExtraLegsY)) {
        rec.Set(R::ExtraLegsX, upper.Get(R::ExtraLegsX));
        rec.Set(R::ExtraLegsY, upper.Get(R::ExtraLegsY));
    }
}

// The ties of a column whose bars were taken over: its tie layout, then
// the tie design for the governing width `bmin` and the smallest longitudinal
// bar `dL`, the designed ties written into `rec`.
void RedesignTies(std::int32_t c, const C& col, R& rec, double bmin, double dL) {
    const engineering::TieDesign t = DesignedTies(c, col, rec, bmin, dL);
    if (!t.Written) return;
    rec.Set(R::TieDiameter, static_cast<std::int16_t>(std::nearbyint(t.TieDiameter)));
    rec.Set(R::TieSpacing, static_cast<std::int16_t>(std::nearbyint(t.MiddleSpacing)));
    rec.Set(R::TieSpacingConfined, static_cast<std::int16_t>(std::nearbyint(t.ConfinedSpacing)));
}

// Step 6: a polygon column under one of the same outline, wall section and
// critical-zone mark takes its bar lines when they carry more steel: the
// upper lines are written over the column's own ".PMX" records in order,
// further ones appended at the end of the file, surplus own records freed.
void PolygonPair(std::int32_t c, std::int32_t u, const C& col, const C& upperCol, R& rec) {
    const auto& m = model::Model;
    const std::int32_t pc = c - m.ColumnCount, pu = u - m.ColumnCount;
    using Polygons = decltype(m.PolygonColumnTable);
    if (!Polygons::InRange(pc) || !Polygons::InRange(pu)) return;
    const std::int32_t wall = WallDirectionCode(col);
    if (wall != WallDirectionCode(upperCol)) return;
    if (wall > 0 && col.Get(C::CriticalHeightMark) != upperCol.Get(C::CriticalHeightMark)) return;
    if (m.PolygonColumnTable[pc].OutlineTag != m.PolygonColumnTable[pu].OutlineTag) return;
    if (!rt::Files.IsOpen(model::PmxFileNo)) return;
    const std::vector<std::int32_t> own = model::PmxRecordsOf(c), above = model::PmxRecordsOf(u);
    model::PmxRecord line;
    const auto areaOf = [&](const std::vector<std::int32_t>& records) {
        double a = 0;
        for (const std::int32_t r : records) {
            rt::Get(model::PmxFileNo, r, line);
            a += BarArea(line.Get(model::PmxRecord::BarCount), line.Get(model::PmxRecord::Diameter));
        }
        return a;
    };
    if (areaOf(above) <= areaOf(own)) return;
    const double d0 = GroupBar(model::BarLibraries.BarGroupFrom14[3]);
    ColumnRunWork.WorkBarDiameter = d0;
    double dmin = d0;
    long long n = rt::LOF(model::PmxFileNo) / 35;
    for (std::size_t i = 0; i < above.size(); ++i) {
        rt::Get(model::PmxFileNo, above[i], line);
        const double d = line.Get(model::PmxRecord::Diameter);
        if (d > ColumnRunWork.WorkBarDiameter) ColumnRunWork.WorkBarDiameter = d;
        else if (d < dmin) dmin = d;
        line.Set(model::PmxRecord::Member, static_cast<std::int16_t>(c));
        rt::Put(model::PmxFileNo, i < own.size() ? own[i] : ++n, line);
    }
    for (std::size_t i = above.size(); i < own.size(); ++i) {
        rt::Get(model::PmxFileNo, own[i], line);
        line.Set(model::PmxRecord::Member, std::int16_t{0});
        rt::Put(model::PmxFileNo, own[i], line);
    }
    model::InvalidatePmxIndex();
    RedesignTies(c, col, rec, 25, dmin);
    rt::Put(model::VerticalRebarFileNo, c, rec);
}

void CheckColumns() {
    // Polygon columns follow the plain ones in the column table.
    const std::int32_t count = std::min(model::Model.ColumnTotal, static_cast<std::int32_t>(15000));
    const long long records =
        std::min(rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength,
                 rt::LOF(model::VerticalRebarFileNo) / model::VerticalRebarRecordLength);
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t k = 1; k <= count; ++k) numbers[static_cast<std::size_t>(k - 1)] = model::Model.ColumnTable[k].Number;
    C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    C upperCol;
    R upper;
    for (const std::int32_t c : TopDownOrder(numbers)) {
        if (c > records) continue;
        const model::ColumnEntry& e = model::Model.ColumnTable[c];
        common::StatusText("S", e.Number);
        rt::Get(model::ColumnFileNo, c, col);
        rt::Get(model::VerticalRebarFileNo, c, rec);
        const std::int32_t u = col.Get(C::MemberAbove);
        if (u < 1 || u > count || u > records) continue;
        // Both plan positions carry the same section shape; none: no check.
        const std::int32_t shape = ColumnShapeKindOf(c);
        if (shape != ColumnShapeKindOf(u) || shape == 0) continue;
        const model::ColumnEntry& eu = model::Model.ColumnTable[u];
        rt::Get(model::ColumnFileNo, u, upperCol);
        rt::Get(model::VerticalRebarFileNo, u, upper);
        common::SetElementMaterial(e.MaterialNumber);
        if (shape == 2) {
            // A circle of the same diameter takes the larger bar set; its ties stay.
            if (e.SizeX <= 0 || e.SizeX != eu.SizeX) continue;
            if (BarArea(upper.Get(R::MainBarCount), upper.Get(R::MainBarDiameter)) >
                BarArea(rec.Get(R::MainBarCount), rec.Get(R::MainBarDiameter))) {
                for (auto f : {R::MainBarCount, R::MainBarDiameter}) rec.Set(f, upper.Get(f));
                rt::Put(model::VerticalRebarFileNo, c, rec);
            }
            continue;
        }
        if (shape == 3) {
            PolygonPair(c, u, col, upperCol, rec);
            continue;
        }
        if (shape != 1 || e.SizeX <= 0 || e.SizeX != eu.SizeX || e.SizeY != eu.SizeY) continue;
        Steel sc, su;
        const double tc = EndZone(c, col, rec, true, sc);
        const double tu = EndZone(u, upperCol, upper, false, su);
        if (tc != tu) {
            if (sc.A < su.A) {
                double d = su.WebDiameter;
                if (d == 0) d = GroupBar(model::BarLibraries.BarGroupFrom12[3]);
                const double extra = common::RoundUp((su.A - sc.A) / BarArea(2, d));
                rec.Set(R::WebBarCount, static_cast<std::int16_t>(std::clamp(rec.Get(R::WebBarCount) + extra, 0.0, 30000.0)));
                MarkAboveLargestRatio(e, rec);
                rt::Put(model::VerticalRebarFileNo, c, rec);
            }
            continue;
        }
        if (su.A > sc.A) {
            for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode}) rec.Set(f, upper.Get(f));
        } else if (tc + tu > 0 && su.E > sc.E) {
            for (auto f : {R::MainBarCount, R::MainBarDiameter}) rec.Set(f, upper.Get(f));
        } else {
            continue;
        }
        TiesForNewBars(c, rec, upper);
        MarkAboveLargestRatio(e, rec);
        rt::Put(model::VerticalRebarFileNo, c, rec);
    }
}

void CheckPanels() {
    if (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::PanelRebarFileNo)) return;
    const long long n = std::min<long long>(std::min(rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength,
                                                     rt::LOF(model::PanelRebarFileNo) / model::VerticalRebarRecordLength),
                                            30000);
    using Beams = decltype(model::Model.BeamTable);
    // Each panel's beam, read once for the order and the lengths.
    std::vector<std::int32_t> beam(static_cast<std::size_t>(n)), numbers(static_cast<std::size_t>(n));
    C swl;
    for (long long p = 1; p <= n; ++p) {
        rt::Get(model::PanelFileNo, p, swl);
        const std::int32_t b = swl.Get(C::PanelLink);
        beam[static_cast<std::size_t>(p - 1)] = b;
        numbers[static_cast<std::size_t>(p - 1)] = Beams::InRange(b) ? model::Model.BeamTable[b].Number : 0;
    }
    auto length = [&](std::int32_t b) {
        if (!Beams::InRange(b)) return 0.0;
        const model::BeamEntry& e = model::Model.BeamTable[b];
        const double xs = common::AxisCrossX(e.LineAxis, e.StartAxis), ys = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double xe = common::AxisCrossX(e.LineAxis, e.EndAxis), ye = common::AxisCrossY(e.LineAxis, e.EndAxis);
        return std::hypot(xe - xs, ye - ys);
    };
    R rec, upper;
    for (const std::int32_t p : TopDownOrder(numbers)) {
        rt::Get(model::PanelFileNo, p, swl);
        rt::Get(model::PanelRebarFileNo, p, rec);
        common::StatusText("P", numbers[static_cast<std::size_t>(p - 1)]);
        const std::int32_t u = swl.Get(C::MemberAbove);
        if (u < 1 || u > n) continue;
        // A panel that is not reinforced concrete takes no bars from above.
        const std::int32_t b = beam[static_cast<std::size_t>(p - 1)];
        common::SetElementMaterial(Beams::InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0);
        if (common::Materials.CurrentSteelClass > 5) continue;
        const Steel sp = SteelOf(rec);
        rt::Get(model::PanelRebarFileNo, u, upper);
        const Steel su = SteelOf(upper);
        const double Lp = length(beam[static_cast<std::size_t>(p - 1)]);
        const double Lu = length(beam[static_cast<std::size_t>(u - 1)]);
        if (static_cast<float>(std::abs(Lp - Lu)) > 0.2f || su.A <= sp.A) continue;
        for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode, R::TieDiameter,
                       R::TieSpacing, R::TieSpacingConfined})
            rec.Set(f, upper.Get(f));
        rt::Put(model::PanelRebarFileNo, p, rec);
    }
}

}  // namespace

std::vector<std::int32_t> TopDownOrder(const std::vector<std::int32_t>& memberNumbers) {
    std::vector<std::int32_t> order(memberNumbers.size());
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return memberNumbers[static_cast<std::size_t>(a - 1)] > memberNumbers[static_cast<std::size_t>(b - 1)];
    });
    return order;
}

void CheckColumnUpDownBars() {
    if (ColumnRun.UpDownCheckOption == 0) return;
    SetPassCaption(common::LangText("KOLON ALT-UST DONATI KONTROLU", "COLUMN UP-DOWN REBAR CHECK"));
    if (rt::Files.IsOpen(model::ColumnFileNo) && rt::Files.IsOpen(model::VerticalRebarFileNo)) CheckColumns();
    CheckPanels();
}

}  // namespace virmon
