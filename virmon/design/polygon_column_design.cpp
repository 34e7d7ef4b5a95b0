#include "virmon/design/polygon_column_design.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/column_ties.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/polygon_section.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/bar_line_adjustment.h"
#include "virmon/design/bar_strengthening.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_progress.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_bars.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

constexpr double HalfPi = 1.57079632679490;


// The first row of the column bar group of at least d mm (the group's
// first row of at least 12 mm when none is).
std::int32_t RowFrom(double d) {
    for (std::int32_t k = 1; k <= DesignBarRows(); ++k)
        if (DesignBarOfRow(k) >= d) return k;
    const auto from12 = static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom12[3]);
    return std::clamp<std::int32_t>(from12, 1, std::max<std::int32_t>(DesignBarRows(), 1));
}

double SteelArea(double divisor) {
    double a = 0;
    for (const LaidBar& b : PolygonBars.Bars) a += b.Diameter * b.Diameter / divisor;
    return a;
}

// The laid section turned by `angle` (radians, counter-clockwise).
engineering::PolygonSection Turned(const engineering::PolygonSection& own, double angle) {
    engineering::PolygonSection s = own;
    const double c = std::cos(angle), n = std::sin(angle);
    for (std::size_t i = 0; i < s.X.size(); ++i) {
        const double x = own.X[i], y = own.Y[i];
        s.X[i] = static_cast<float>(x * c - y * n);
        s.Y[i] = static_cast<float>(x * n + y * c);
    }
    s.Bars.clear();
    for (const LaidBar& b : PolygonBars.Bars) s.Bars.push_back({b.X * c - b.Y * n, b.X * n + b.Y * c, b.Diameter});
    engineering::MeasurePolygonSection(s);
    return s;
}

void SetConcreteValues(R& rec, bool x, bool y, double v) {
    for (int k = 1; k <= 3; ++k) {
        if (x) rec.Set(R::CaseConcreteValueX(k), v);
        if (y) rec.Set(R::CaseConcreteValueY(k), v);
    }
}

double DesignFcd() { return common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3); }
// The capacity check's fyd: unfactored under working stress design.
double DesignFyd() {
    const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
    return common::Materials.DesignMethod == 1 ? fyk / common::Materials.SteelMaterialFactor : fyk;
}

// The mesh of a polygon wall's web for the smallest web steel of its
// thickness: the mesh goes into the record (written at once) and the web
// bars are laid at 15 cm with the mesh's wire.
void MeshWeb(std::int32_t column, const PolygonLayoutInput& layout, double fyd) {
    const VerticalDesignOptions& o = MemberBars.Options;
    const auto& steel = common::Materials.SteelClassStrength;
    const std::int32_t meshClass = std::clamp(o.MeshSteelClass, 0, 10);
    const double k = meshClass > 0 && steel[meshClass] > 0
                         ? steel[std::clamp(o.BarSteelClass, 0, 10)] / steel[meshClass]
                         : 1.0;
    if (k <= 0) return;
    const auto& S = SectionGeometry.SectionSides;
    double gap = 0;
    for (std::int32_t j = 1; j <= std::clamp<std::int32_t>(S[0].SideNumber, 0, 100); ++j)
        if (S[j].SideNumber < 100) gap = std::max<double>(gap, S[j].LegGap);
    const double t = 2 * o.BarCover + gap;
    const common::WorkPolygonState& w = common::WorkPolygon;
    double Lx = 0, Ly = 0;
    for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
        Lx += std::fabs(w.WorkPolygonX[i + 1] - w.WorkPolygonX[i]) / 2;
        Ly += std::fabs(w.WorkPolygonY[i + 1] - w.WorkPolygonY[i]) / 2;
    }
    const double a0 = o.WebSteelRatio * 50 * t / k;
    // The wall's design shears (the shear check's store for the design run)
    // raise the web demand beyond the least steel where the concrete share
    // and the least mesh do not carry them; the check's reads leave the
    // outline and the shared buffers as they were.
    const common::WorkPolygonState outline = common::WorkPolygon;
    const model::VerticalMemberRecord colBuffer = model::WorkBuffers.Vertical[0];
    const R rebarBuffer = model::WorkBuffers.Rebar[0];
    WallShearCheck(column, ColumnPositionOf(column), 2);
    const double VX = WallShear.VdX, VY = WallShear.VdY;
    common::WorkPolygon = outline;
    model::WorkBuffers.Vertical[0] = colBuffer;
    model::WorkBuffers.Rebar[0] = rebarBuffer;
    const auto& mat = common::Materials;
    const double gt = common::MaterialFactor(5);
    const double fctd = gt != 0 ? 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(mat.CurrentConcreteClass), 0.0)) / gt : 0;
    const double Vc = 0.65 * fctd * ColumnRunWork.SectionArea / 1000;
    double a = a0;
    const double perX = Ly / 15 * fyd / 1000, perY = Lx / 15 * fyd / 1000;
    if (perX > 0 && VX > a * perX + Vc) a = std::max(a, VX / (perX / k));
    if (perY > 0 && VY > a0 * perY + Vc) a = std::max(a, VY / (perY / k));
    std::int32_t cX = 0, cY = 0, row = 0;
    double dX = 0, sX = 0, dY = 0, sY = 0;
    engineering::SectionDesign.SteelRatioFactor = k;  // the mesh choice weighs the areas by the wall's own ratio
    engineering::ChooseMesh(a0, a, cX, dX, sX, cY, dY, sY, row, 1, 1);
    if (row < 1) return;
    const model::MeshEntry& m = model::BarLibraries.MeshLibrary[row];
    const double s = m.MeshSpacing2 / 10;
    if (s <= 0) return;
    R& rec = MemberBars.Rebar;
    rec.Set(R::WebBarCode, static_cast<std::int16_t>(row + 10000));
    rec.Set(R::WebBarCount,
            static_cast<std::int16_t>((static_cast<std::int32_t>(std::min(Lx, Ly) / s) + 1) * m.BarsPerPlace1));
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, column, rec);
    PolygonBars.Bars.clear();
    LayOutSectionBars(layout, 15, 0);
    for (LaidBar& b : PolygonBars.Bars)
        if (S[std::clamp(b.Line, 0, 100)].SideNumber < 100) b.Diameter = m.MeshDiameter1;
}

}  // namespace

double PolygonSectionFyd() {
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    if (steel > 5) return common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3) / 2;
    return common::SteelStrength(steel) / std::max(common::Materials.SteelMaterialFactor, 0.01f);
}

bool PolygonWebLinesFramed(std::int32_t column, const model::VerticalMemberRecord& member) {
    if (model::PanelEndCountOf(column) > 0) return true;
    return WallDirectionCode(member) == 0 && common::WorkPolygon.WorkPolygonCount < 10;
}

StrengthenInput PolygonStrengthenInput(const engineering::SectionCapacity& cap, double designMoment,
                                       const engineering::PolygonSection& s, std::int32_t minBarRow,
                                       double minBarClearDistance) {
    StrengthenInput si;
    si.CapacityMoment = cap.Moment;
    si.DesignMoment = designMoment;
    si.Stress1 = cap.Stress1;
    si.Stress2 = cap.Stress2;
    si.MinBarRow = minBarRow;
    si.MinBarClearDistance = minBarClearDistance;
    // The strengthening limits take the factored fyd under either design
    // method.
    si.Fyd = PolygonSectionFyd();
    si.FramedByBeams = PolygonWebLinesFramed(ColumnRunWork.ColumnInWork, MemberBars.Column);
    si.SmallSection = s.MaxX - s.MinX < 70 && s.MaxY - s.MinY < 70;
    return si;
}

std::int32_t CheckPolygonCapacity(double mx, double my, double targetRatio, std::int32_t minBarRow) {
    const R& rec = MemberBars.Rebar;
    const PolygonLayoutInput layout = PolygonLayoutInputOfMember();
    // Without the strong-column redesign the member in work carries no
    // strong-column factors (the record on file keeps its own).
    if (ColumnRunWork.StrongColumnRedesign != 1) {
        MemberBars.Column.Set(C::StrongColumnCheck1, 1.0f);
        MemberBars.Column.Set(C::StrongColumnCheck2, 1.0f);
    }
    if (common::WorkPolygon.WorkPolygonCount < 4) return 0;
    const engineering::PolygonSection own = WorkPolygonSection();
    const double A = std::max(own.Area, 0.001);
    struct Combination {
        int direction;
        double N, Mx, My;
    };
    const Combination combos[6] = {
        {1, rec.Get(R::CaseAxialForceX(1)), rec.Get(R::CaseMajorMomentX(1)), rec.Get(R::CaseMinorMomentX(1))},
        {1, rec.Get(R::CaseAxialForceX(2)), rec.Get(R::CaseMajorMomentX(2)), rec.Get(R::CaseMinorMomentX(2))},
        {2, rec.Get(R::CaseAxialForceX(1)), rec.Get(R::CaseMinorMomentY(1)), rec.Get(R::CaseMajorMomentY(1))},
        {2, rec.Get(R::CaseAxialForceY(2)), rec.Get(R::CaseMinorMomentY(2)), rec.Get(R::CaseMajorMomentY(2))},
        {1, rec.Get(R::CaseAxialForceX(3)), rec.Get(R::CaseMajorMomentX(3)), rec.Get(R::CaseMinorMomentX(3))},
        {2, rec.Get(R::CaseAxialForceY(3)), rec.Get(R::CaseMinorMomentY(3)), rec.Get(R::CaseMajorMomentY(3))},
    };
    const double fcd = DesignFcd(), fyd = DesignFyd();
    // The plan angle of the member's position turns its own frame into the
    // frame of the design moments.
    double a = 0;
    const std::int32_t column = ColumnRunWork.ColumnInWork;
    if (model::Model.ColumnTable.InRange(column)) {
        const std::int32_t number = model::Model.ColumnTable[column].Number;
        const std::int32_t divisor = std::max(ColumnStoreyDivisor(), 1);
        const std::int32_t position = number - number / divisor * divisor;
        if (position >= 1 && position <= 10001) a = model::Model.NodeTable[position].Angle / 57.2957795130823;
    }
    std::int32_t f = 0;
    std::size_t nb = 0;  // the bar count before the latest strengthening
    for (int k = 1; k <= 6; ++k) {
        const Combination& cb = combos[k - 1];
        // A least-axial case in tension is designed without the magnifiers,
        // and so are the cases after it.
        if (k >= 5 && cb.N < 0) mx = my = 1.0;
        const double Mx = cb.Mx * mx, My = cb.My * my;
        double t = 0;
        if (std::fabs(My) < std::fabs(Mx)) t = (Mx != 0 ? std::atan(My / Mx) : 0) - HalfPi;
        else t = My != 0 ? std::atan(-Mx / My) : 0;
        const double Nd = 1000 * cb.N;
        const double Mres = std::hypot(Mx, My);
        double capacity = 0;  // t·m
        for (int pass = 1; pass <= 100; ++pass) {
            const auto evaluate = [&] {
                engineering::PolygonSection s = Turned(own, t + a);
                s.Fcd = fcd;
                s.Fyd = fyd;
                s.DesignMethod = common::Materials.DesignMethod;
                return s;
            };
            const engineering::PolygonSection s = evaluate();
            const double As = SteelArea(127.38);
            const double N0 = 0.85 * fcd * s.Area + fyd * As;
            if (!(Nd > 0 && N0 / Nd < 1.1)) {
                const engineering::SectionCapacity cap = engineering::PolygonMomentCapacity(s, Nd);
                capacity = cap.Moment / 100000;
                if (static_cast<float>(std::fabs(Mres)) < static_cast<float>(capacity)) break;
                if (As / A > 0.03) break;
                if (std::fabs(Nd) > 0.001 && N0 / std::fabs(Nd) >= 1.1) {
                    // Stronger lines where the tension is largest.
                    nb = PolygonBars.Bars.size();
                    const bool grew = StrengthenSectionBars(
                        PolygonStrengthenInput(cap, 100000 * Mres, s, minBarRow, layout.MinBarClearDistance));
                    capacity = engineering::PolygonMomentCapacity(evaluate(), Nd).Moment / 100000;
                    if (As / A > 0.03 || static_cast<float>(std::fabs(Mres)) < static_cast<float>(capacity)) break;
                    if (PolygonBars.Bars.size() > nb || grew) continue;
                }
            }
            // Larger bars: the next diameter after the smallest of the
            // section, laid at the widest spacing that meets the target ratio.
            double dmin = DesignBarOfRow(DesignBarRows());
            for (const LaidBar& b : PolygonBars.Bars) dmin = std::min(dmin, b.Diameter);
            std::int32_t j = 0;
            for (std::int32_t r = std::max(minBarRow, 1); r <= DesignBarRows() && j == 0; ++r)
                if (DesignBarOfRow(r) == dmin) j = r;
            if (j == 0) break;
            if (j == DesignBarRows()) {
                if (PolygonBars.Bars.size() > nb) continue;
                break;
            }
            const double d = DesignBarOfRow(j + 1);
            for (int sp = 20; sp >= 10; --sp) {
                PolygonBars.Bars.clear();
                LayOutSectionBars(layout, sp, d);
                if (SteelArea(127.38) / A > targetRatio) break;
            }
            if (SteelArea(127.38) / A > 0.03) {
                capacity = engineering::PolygonMomentCapacity(evaluate(), Nd).Moment / 100000;
                break;
            }
        }
        const int bit = cb.direction == 1 ? 1 : 2;
        if (std::fabs(Mres) > capacity && (f & bit) == 0) f |= bit;
    }
    return f;
}

PolygonDesign DesignPolygonColumn(std::int32_t column) {
    PolygonDesign out;
    const auto& m = model::Model;
    const C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    const VerticalDesignOptions& o = MemberBars.Options;
    const engineering::BarLayoutOptions& bo = ColumnRun.Bars;
    common::WorkPolygonState& w = common::WorkPolygon;

    // 1. Outline and section.
    ColumnRunWork.ColumnInWork = column;
    w.WorkPolygonCount = 0;
    const std::int32_t p = column - m.ColumnCount;
    if (p >= 1 && p <= m.PolygonColumnCount) common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
    common::PolygonExtents();
    PolygonBars = PolygonBarsState{};
    engineering::PolygonSection own = WorkPolygonSection();
    if (w.WorkPolygonCount < 3) own.Area = 0.001;
    out.SectionArea = own.Area;

    // 2. Column or wall.
    const double width = w.PolygonMaxX - w.PolygonMinX, depth = w.PolygonMaxY - w.PolygonMinY;
    const std::int32_t wallDirection = WallDirectionCode(col);
    out.Wall = wallDirection >= 1 && (width > 140 || depth > 140) ? 1 : 0;
    const double limit = o.WallAspectLimit;
    if (w.WorkPolygonCount < 6 && ((depth < width && width < limit * depth) || (width < depth && depth < limit * width)))
        out.Wall = 0;

    // 3. Smallest ratio and bar.
    double minRatio = out.Wall == 1 ? o.WebSteelRatio : o.TotalMinSteelRatio;
    if (out.Wall == 0 && bo.OwnMaterialMinSteelRatio > 0 && common::Materials.CurrentConcreteClass >= 6)
        minRatio = bo.OwnMaterialMinSteelRatio;
    const std::int32_t minBarRow = RowFrom(out.Wall == 1 ? bo.MinWebBarDiameter : bo.ColumnMinBarDiameter);

    // 4. Moment factors.
    double mx = 0, my = 0;
    RunMomentMagnifiers(rec, col, mx, my);

    // 6-7. Strengths and the tension rule of the least-axial forces.
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fyd = PolygonSectionFyd();
    const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    const double Nx = 1000 * ColumnRunWork.SeismicMinAxialForceX, Ny = 1000 * ColumnRunWork.SeismicMinAxialForceY;
    if ((Nx < 0 || Ny < 0) && fyd > 0) {
        double r = std::fabs(std::min(Nx, Ny)) / fyd / own.Area;
        if (1.5 * fctd / fyd > r && bo.ConcreteTensionRuleOption == 1) r = 1.5 * fctd / fyd;
        minRatio = std::max(minRatio, r);
    }
    if (steel > 5) {
        // 17. Without bars: the extreme-fibre stresses of the six cases
        // (x cases 1, 3, 5 and y cases 2, 4, 6), compression positive.
        const double A = std::max(own.Area, 0.001);
        const double cX = std::max(std::fabs(own.MaxX - own.CentroidX), std::fabs(own.CentroidX - own.MinX));
        const double cY = std::max(std::fabs(own.MaxY - own.CentroidY), std::fabs(own.CentroidY - own.MinY));
        const double Wy = cX > 0 ? own.InertiaX * 10000 / cX : 0, Wx = cY > 0 ? own.InertiaY * 10000 / cY : 0;
        const auto bend = [](double M, double W) { return W > 0 ? std::fabs(M / W) : 0.0; };
        const double N1 = 1000 * std::fabs(rec.Get(R::CaseAxialForceX(1)));
        const double N2 = 1000 * std::fabs(rec.Get(R::CaseAxialForceX(2)));
        const double N3 = 1000 * std::fabs(rec.Get(R::CaseAxialForceY(2)));
        const double M = 100000;
        out.PlainStress[1] = bend(mx * M * rec.Get(R::CaseMajorMomentX(1)), Wy) + N1 / A;
        out.PlainStress[2] = bend(my * M * rec.Get(R::CaseMajorMomentY(1)), Wx) + N1 / A;
        // The seismic moments are at least the member's least moments.
        const auto leastOf = [M](double m, double least) { return std::fabs(m) < least * M ? least * M : m; };
        const double Mx2 = leastOf(mx * M * rec.Get(R::CaseMajorMomentX(2)), rec.Get(R::StrongColumnMomentX));
        const double My2 = leastOf(my * M * rec.Get(R::CaseMajorMomentY(2)), rec.Get(R::StrongColumnMomentY));
        out.PlainStress[3] = bend(Mx2, Wy) + N2 / A;
        out.PlainStress[4] = bend(My2, Wx) + N3 / A;
        out.PlainStress[5] = bend(mx * M * rec.Get(R::CaseMajorMomentX(3)), Wy) + std::fabs(Nx) / A;
        out.PlainStress[6] = bend(my * M * rec.Get(R::CaseMajorMomentY(3)), Wx) + std::fabs(Ny) / A;
        return out;
    }
    out.Reinforced = true;

    // 9. First layout, along the cover polygon of the outline.
    // The geometry the column editor builds for the member (its wall
    // direction from the record, its end zones by the critical wall height),
    // at the cover of a linked member: 3.0 cm when the record names one.
    ColumnEditorOptions editor;
    LoadColumnEditorOptions(editor);
    SectionGeometryInput g = MemberSectionGeometryInput(column, col, editor);
    g.ColumnCover = static_cast<float>(o.BarCover);
    g.Cover = col.Get(C::LinkedMember) != 0 ? 3.0f : static_cast<float>(o.BarCover);
    ColumnSectionGeometry(g);
    const PolygonLayoutInput layout = PolygonLayoutInputOfMember();
    LayOutSectionBars(layout, 20, 0);

    // 10. A welded mesh for the web of a polygon wall.
    if (out.Wall == 1 && ColumnRun.PolygonWallMeshOption >= 1 && o.WallMeshOption > 0) MeshWeb(column, layout, fyd);

    // 11-12. Spacing, then diameter, until the target ratio is passed.
    const double target = bo.ColumnMinRatioHalving == 1.0 ? minRatio / 2 : minRatio;
    double smax = 5.0 * out.Wall + 10;
    if (DesignBarOfRow(minBarRow) < 12) smax = DesignBarOfRow(minBarRow);
    if (SteelArea(127.38) / own.Area <= target) {
        bool met = false;
        for (std::int32_t i = minBarRow; i <= DesignBarRows() && !met; ++i) {
            if (i == DesignBarRows()) smax = 5.0 * out.Wall + 5;
            for (int s = 20; s >= static_cast<int>(smax) && !met; --s) {
                PolygonBars.Bars.clear();
                LayOutSectionBars(layout, s, DesignBarOfRow(i));
                met = SteelArea(127.38) / own.Area > target;
            }
        }
    }

    const double lastRatio = SteelArea(127.38) / own.Area;

    // 13. The capacity of the six combinations.
    out.Failure = CheckPolygonCapacity(mx, my, target, minBarRow);

    // 14. Tidy lines: a wall, a heavily reinforced or a large many-sided
    // section has its lines rebuilt and aligned across its legs.
    if (!(out.Wall == 0 && lastRatio < 0.0105 && (w.WorkPolygonCount < 10 || own.Area < 7000))) RebuildBarLines();
    SeparateZoneBars();
    out.SteelArea = SteelArea(127.3);

    // 15. The bars by size.
    for (const LaidBar& b : PolygonBars.Bars) {
        for (std::int32_t j = minBarRow; j <= DesignBarRows(); ++j) {
            if (DesignBarOfRow(j) != b.Diameter) continue;
            const auto k = static_cast<std::int32_t>(std::floor(b.Diameter / 2 - 2));
            if (k >= 1 && k <= 13) ++out.BarCountBySize[static_cast<std::size_t>(k)];
            break;
        }
    }
    for (std::int32_t k = 1; k <= 13; ++k) {
        const double d = 2.0 * k + 4;
        out.SizedSteelArea += d * d / 127.38 * out.BarCountBySize[static_cast<std::size_t>(k)];
    }
    // 16. A polygon wall keeps its total bar area in the first steel area
    // of its record on file; the record in work stays as it is.
    if (out.Wall > 0 && rt::Files.IsOpen(model::VerticalRebarFileNo) &&
        column * static_cast<long long>(model::VerticalRebarRecordLength) <= rt::LOF(model::VerticalRebarFileNo)) {
        R second;
        rt::Get(model::VerticalRebarFileNo, column, second);
        second.Set(R::CaseSteelAreaX(1), static_cast<float>(out.SizedSteelArea));
        rt::Put(model::VerticalRebarFileNo, column, second);
    }
    for (const LaidBar& b : PolygonBars.Bars) out.LargestBar = std::max(out.LargestBar, b.Diameter);
    return out;
}

void DesignPolygonColumns(std::int32_t mode, std::int32_t selection) {
    const auto& m = model::Model;
    const long long records = rt::LOF(model::VerticalRebarFileNo) / model::VerticalRebarRecordLength;
    const long long members = rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength;
    const bool pmx = rt::Files.IsOpen(model::PmxFileNo);
    // A run over chosen members keeps the others' lines: the new lines go
    // after the file's last record and the member's old ones are freed.
    std::int32_t& counter = ColumnRunWork.PmxRecordCounter;
    if (selection >= 1 && pmx)
        counter = std::max<std::int32_t>(counter, static_cast<std::int32_t>(rt::LOF(model::PmxFileNo) / 35));
    C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    // Steps 6 and 9-18 of polygon column i; returns its wall flag, or -1 when
    // its design ends with nothing further written.
    auto designPass = [&](std::int32_t i, std::int32_t old, double fck) -> std::int32_t {
        const model::ColumnEntry& e = m.ColumnTable[i];
        RecomputeColumnDesignForces(i);
        rt::Get(model::ColumnFileNo, i, col);
        // 6: a wall-like member within its wall's critical height.
        MarkCriticalRegion(i, col);
        rt::Put(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, rec);
        std::int32_t c1 = 0, c2 = 0;
        double Nx = 0, Mx = 0, Ny = 0, My = 0;
        SectionCapacityXY(c1, c2, Nx, Mx, Ny, My);
        ColumnRunWork.SeismicMinAxialForceX = Nx;
        ColumnRunWork.SeismicMinAxialForceY = Ny;
        ColumnRunWork.SeismicTensionFlag = Nx >= 0 && Ny >= 0 ? 0.0 : 1.0;
        // 10: the shear check leaves the tie design's demand; the section's
        // tie layout gives the leg terms.
        const std::int32_t steel = common::Materials.CurrentSteelClass;
        const std::int32_t storey = e.Number / ColumnStoreyDivisor();
        const std::int32_t position = e.Number - storey * ColumnStoreyDivisor();
        TieLayout check;
        if (steel < 6 || steel == 9) {
            ColumnShearText(i, storey, position, 0, rec);
            ColumnTieLayout(i, position, check, col, rec);
        }
        for (auto fld : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode})
            rec.Set(fld, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, i, rec);

        PolygonDesign d = DesignPolygonColumn(i);
        // A material of kind 2 is laid without bars.
        if (!d.Reinforced || ColumnMaterialKind(e.MaterialNumber) == 2) {
            PolygonBars.Bars.clear();
            d.SteelArea = 0;
            d.LargestBar = 0;
        }
        if (selection >= 1 && pmx) {
            for (const std::int32_t r : model::PmxRecordsOf(i)) {
                model::PmxRecord oldLine;
                rt::Get(model::PmxFileNo, r, oldLine);
                oldLine.Set(model::PmxRecord::Member, std::int16_t{0});
                rt::Put(model::PmxFileNo, r, oldLine);
            }
            model::InvalidatePmxIndex();
        }
        WriteSectionBarLines(counter, i);
        ColumnRunWork.SectionArea = d.SectionArea;
        // The work bar and the tie design's bar start at the first bar of
        // 14 mm or more: the work bar becomes the section's largest bar, the
        // tie design's the smallest above 8 mm below that first bar.
        const auto& lib = model::BarLibraries;
        const double start =
            lib.BarTable[3][std::clamp(static_cast<std::int32_t>(std::nearbyint(lib.BarGroupFrom14[3])), 1, 13)];
        ColumnRunWork.WorkBarDiameter = std::max(start, d.LargestBar);
        double dL = start;
        for (const LaidBar& b : PolygonBars.Bars)
            if (b.Diameter > 8 && b.Diameter < start) dL = std::min(dL, b.Diameter);

        // 15: the ties of a reinforced section.
        engineering::TieDesign t;
        std::int32_t wall = d.Wall;
        if (steel < 6) {
            const MemberTableValues table = MemberTableValuesOf(i);
            const double H = std::max(table.TopLevel - table.BottomLevel, 0.1);
            t = TieDesignInputs(rec.Get(R::ShearSteelArea), H, dL, d.Wall, 25, 0, check);
            ColumnDesignStep(i, t);
            // A section without a side is left as it is.
            if (!t.Written) return -1;
            wall = static_cast<std::int32_t>(t.w);
            if (t.w >= 1) t.ConfinedSpacing = t.sw;
        }

        // The steel ratio and the axial capacity; a short direction shows
        // as the class strength in its concrete values (the table value also
        // under working stress design).
        const double classStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
        bool failed = false;
        if (d.Reinforced) {
            const double fcd = DesignFcd(), fyd = DesignFyd();
            const double rho = d.SteelArea / std::max(d.SectionArea, 0.001);
            const double Nmax = (0.85 * fcd * d.SectionArea + fyd * d.SteelArea) / 1000;
            SetConcreteValues(rec, true, true, fcd);
            if (rho > MemberBars.Options.ColumnMaxSteelRatio || 1.1 * rec.Get(R::CaseAxialForceX(1)) > Nmax) {
                SetConcreteValues(rec, true, true, classStrength);
                failed = true;
            }
            if (d.Failure & 1) SetConcreteValues(rec, true, false, classStrength);
            if (d.Failure & 2) SetConcreteValues(rec, false, true, classStrength);
            failed = failed || d.Failure != 0;
            for (int k = 1; k <= 3; ++k) {
                rec.Set(R::CaseSteelAreaX(k), static_cast<float>(d.SteelArea));
                rec.Set(R::CaseSteelAreaY(k), static_cast<float>(d.SteelArea));
            }
        } else {
            for (int k = 1; k <= 3; ++k) {
                rec.Set(R::CaseSteelAreaX(k), 0.0f);
                rec.Set(R::CaseSteelAreaY(k), 0.0f);
                rec.Set(R::CaseConcreteValueX(k), static_cast<float>(d.PlainStress[static_cast<std::size_t>(2 * k - 1)]));
                rec.Set(R::CaseConcreteValueY(k), static_cast<float>(d.PlainStress[static_cast<std::size_t>(2 * k)]));
            }
            for (auto fld : {R::TieDiameter, R::TieSpacing, R::TieSpacingConfined}) rec.Set(fld, std::int16_t{0});
        }
        // 17: the designed ties; a column linked to a panel of a material
        // without bars takes plain ties at 15 cm.
        if (steel < 6 && d.Reinforced) {
            rec.Set(R::TieDiameter, static_cast<std::int16_t>(std::lround(t.TieDiameter)));
            rec.Set(R::TieSpacing, static_cast<std::int16_t>(std::lround(t.MiddleSpacing)));
            rec.Set(R::TieSpacingConfined, static_cast<std::int16_t>(std::lround(t.ConfinedSpacing)));
        }
        if (LinkedToUnreinforcedWall(col.Get(C::PanelLink))) {
            rec.Set(R::TieSpacing, std::int16_t{15});
            rec.Set(R::TieSpacingConfined, std::int16_t{0});
        }
        if (steel > 5) {
            // Without bars: the shear stress against the friction-type
            // allowable stress, and the stresses against the class strength.
            failed = ColumnWithoutBarsFails(i, fck);
        } else if (mode == 0) {
            ColumnRunWork.Insufficient[i] = failed ? 1 : 0;
        } else if (failed) {
            ColumnRunWork.Insufficient[i] = 1;
        }

        std::int32_t flags = 0;
        if (mode == 0) {
            flags = selection > 0 ? (old & 0x01) : 0;
            if (ColumnRunWork.Insufficient[i] == 1) flags = FlagInsufficient;
        } else {
            flags = old & 0x01;
            if (failed) flags |= FlagInsufficient;
            if (old & 0x02) flags |= 0x02;
        }
        if (m.HighDuctility == 1.0f && (old & 0x04)) flags |= 0x04;
        rec.Set(R::CheckFlags, static_cast<std::int16_t>(flags));
        rec.Set(R::CopyMark, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, i, rec);
        ++ColumnRunWork.DesignedColumns;
        return wall;
    };
    for (std::int32_t i = m.ColumnCount + 1; i <= m.ColumnTotal && i <= records && i <= members && i <= 15000; ++i) {
        // 3: the report window's progress bar, once per column.
        ShowReportProgress(i, m.ColumnTotal);
        if (selection >= 1 && DesignRuns.ColumnRedesignMark[i] == 0) continue;
        const model::ColumnEntry& e = m.ColumnTable[i];
        if (e.Number == 0) continue;
        common::StatusText("S", e.Number);
        ColumnRunWork.ColumnInWork = i;
        common::SetElementMaterial(e.MaterialNumber);
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, rec);
        const std::int32_t old = rec.Get(R::CheckFlags);
        ColumnRunWork.ColumnMomentFactor = ColumnMomentFactorOf(col);
        const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double classStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
        // 9-19: designed at most three times while it shares forces.
        for (int designs = 1;; ++designs) {
            const std::int32_t wall = designPass(i, old, fck);
            if (wall < 0 || !ShareForces(i, classStrength, wall) || designs >= 3) break;
            ColumnRunWork.Insufficient[i] = 0;
        }
    }
}

}  // namespace virmon
