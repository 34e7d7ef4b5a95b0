#include "virmon/columns/biaxial_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/circle_section.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/section_clip.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

BiaxialCheckState BiaxialCheck;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

struct Backup {
    std::vector<std::array<double, 2>> points;
    std::vector<std::array<double, 4>> bars;  // diameter, x, y, the bar line of a polygon section's bar (0 none)
    int meshBoundary = 0;
};
Backup Saved;

void Save() {
    const auto& w = common::WorkPolygon;
    const auto& s = engineering::MemberSection;
    // The section bars of a polygon section stand in the order of the
    // column's bars, each on its bar line.
    const bool lines = ColumnBars.BarCount() == s.SectionBarCount;
    Saved.points.clear();
    Saved.bars.clear();
    for (int i = 1; i <= w.WorkPolygonCount; ++i) Saved.points.push_back({w.WorkPolygonX[i], w.WorkPolygonY[i]});
    for (int i = 1; i <= s.SectionBarCount; ++i)
        Saved.bars.push_back({s.SectionBars[i].Diameter, s.SectionBars[i].X, s.SectionBars[i].Y,
                              lines ? double(ColumnBars.Bars[static_cast<std::size_t>(i)].Group) : 0.0});
}

// The welded-mesh web of a polygon wall in the editor: the bars of its
// short plain bar lines (code below 100, at most 100 cm long) count as 8 mm.
bool MeshWebOfPolygonWall() {
    if (MainState.CurrentMemberKind != 3) return false;
    const std::int32_t k = MainState.CurrentMemberNumber;
    if (k < 1 || k > 15001) return false;
    const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long number = model::Model.ColumnTable[k].Number;
    const long position = number - (number / div) * div;
    if (position < 1 || position > 10001 || model::Model.NodeTable[position].Kind != 3) return false;
    return MemberBars.Rebar.Get(model::VerticalRebarRecord::WebBarCode) >= 10001;
}

double RestoredDiameter(const std::array<double, 4>& bar, bool meshWeb) {
    if (!meshWeb) return bar[0];
    const long line = std::lround(bar[3]);
    if (line < 1 || line > ColumnBars.BarLineCount()) return bar[0];
    const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(line)];
    if (l.Code < 100 && std::hypot(l.X1 - l.X2, l.Y1 - l.Y2) <= 100) return 8;
    return bar[0];
}

void Restore() {
    auto& w = common::WorkPolygon;
    auto& s = engineering::MemberSection;
    w.WorkPolygonCount = static_cast<std::int32_t>(Saved.points.size());
    for (std::size_t i = 0; i < Saved.points.size(); ++i) {
        w.WorkPolygonX[static_cast<long>(i) + 1] = static_cast<float>(Saved.points[i][0]);
        w.WorkPolygonY[static_cast<long>(i) + 1] = static_cast<float>(Saved.points[i][1]);
    }
    s.SectionBarCount = static_cast<std::int32_t>(Saved.bars.size());
    const bool meshWeb = MeshWebOfPolygonWall();
    for (std::size_t i = 0; i < Saved.bars.size(); ++i) {
        engineering::SectionBar& b = s.SectionBars[static_cast<long>(i) + 1];
        b.Diameter = static_cast<float>(RestoredDiameter(Saved.bars[i], meshWeb));
        b.X = static_cast<float>(Saved.bars[i][1]);
        b.Y = static_cast<float>(Saved.bars[i][2]);
    }
}

struct Strengths {
    double fcd = 0, fyd = 0, meshRatio = 1;
    bool ultimate = true;
};

// The moment (kg·cm) the turned section carries about its centroid at the
// axial force `target` (kg), compression at the top edge.
double Capacity(double target, const Strengths& st, double yBar, double maxY, double minY, int meshBoundary) {
    const double D = maxY - minY;
    const double k1 = st.ultimate ? 0.85 : 1.0;
    double lo = 0, hi = 1.2 * D, c = 0.3 * D;
    auto& bars = engineering::MemberSection;
    for (int pass = 0;; ++pass) {
        std::int32_t count = 0;
        double ac = 0, ya = 0;
        ClipSectionOutline(3, maxY - k1 * c, count, ac, ya);
        if (ac == 0) return 0.1;
        const double fc = 0.85 * st.fcd * ac;
        double F = fc, M = fc * (ya - yBar);
        const double e = maxY - yBar;
        for (int k = 1; k <= bars.SectionBarCount; ++k) {
            engineering::SectionBar& b = bars.SectionBars[k];
            double a = b.Diameter * b.Diameter / 127.38;
            if (k > meshBoundary) a *= st.meshRatio;
            const double u = b.Y - yBar;
            double sigma = st.ultimate ? 0.003 * 2000000 * ((u - e) / c + 1) : 15 * st.fcd * (c + u - e) / c;
            if (static_cast<float>(std::fabs(sigma)) > st.fyd) sigma = std::copysign(st.fyd, sigma);
            b.Stress = static_cast<float>(sigma);
            F += a * sigma;
            M += a * sigma * u;
        }
        if (std::fabs(F - target) <= 5) return M;
        if (pass + 1 >= 201) return 0.1;
        if (F >= target)
            hi = c;
        else
            lo = c;
        c = (lo + hi) / 2;
        if (c < 0.01) return 0.1;
    }
}

// The least ratio of a mode-1 check on the tool window the column editor
// shows: yellow when the section suffices, light red when it does not.
void ShowRatioOnToolWindow(double ratio) {
    gui::Picture* p = nullptr;
    if (ToolWindows.Tool2 == 2) {
        if (RebarEditWindow* w = EditWindowIfLoaded()) p = w->Screen().Surface;
    } else if (Tool2CLoaded() && Tool2CWindow().Visible()) {
        p = ColumnEditorSurfaces.Form;
    }
    if (!p) return;
    const gui::Color ground = p->Point(248, 170);
    p->Line(248, 163, 400, 175, ground, gui::BoxMode::Filled);
    p->SetForeColor(gui::QBColor(ratio >= 1 ? 14 : 12));
    const bool transparent = p->FontTransparent();
    p->SetFontTransparent(false);
    p->SetCurrentX(250);
    p->SetCurrentY(162);
    p->Print("Mr/Md=" + common::FormatNum(ratio, "###0.0##"));
    p->SetFontTransparent(transparent);
}

}  // namespace

void ColumnBiaxialCheck(std::int32_t column, std::int32_t& failures, std::int32_t mode) {
    failures = 0;
    BiaxialCheck.LeastRatio = 1000;
    double shown = 1000;
    if (column < 1 || column > 15001) return;
    VM& member = MemberBars.Column;
    VR& rebar = MemberBars.Rebar;
    try {
        if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, column, member);
        if (mode == 0 && rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, rebar);
    } catch (const rt::VbError&) {
        return;
    }
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long position = e.Number - (e.Number / div) * div;
    common::SetElementMaterial(e.MaterialNumber);
    const auto& mat = common::Materials;
    if (mat.CurrentSteelClass >= 6) return;

    // 2: magnification.
    double fx = rebar.Get(VR::BetaX), fy = rebar.Get(VR::BetaY);
    if (MemberBars.Options.ExtraMomentFactorMode == 1) {
        fx *= member.Get(VM::StrongColumnCheck1);
        fy *= member.Get(VM::StrongColumnCheck2);
    } else {
        member.Set(VM::StrongColumnCheck1, 1.0f);
        member.Set(VM::StrongColumnCheck2, 1.0f);
    }
    const int onBeam = member.Get(VM::OverBeamSupport);
    const double option = model::Options.Value[2][5];
    const int seismic = static_cast<int>(model::Options.Value[22][3]);
    const double g =
        ColumnOverBeamMagnifier(onBeam, option, (seismic == 6 || seismic == 8) && model::Options.SeismicModeValue >= 1);
    fx *= g;
    fy *= g;
    BiaxialCheck.ColumnOnBeamFactor = g;

    // 3-4: the section, kept as the unturned backup.
    const int type = column > model::Model.ColumnCount && model::Model.ColumnCount > 0
                         ? 3
                         : (position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 1);
    const int polygon = type <= 1 || type == 2 ? 0 : 1;
    double baseAngle = 0;
    if (mode == 0) {
        if (type <= 1) {
            Saved.meshBoundary = ColumnSectionCapacity(column, 0, member, rebar);
        } else if (type == 2) {
            CircleSectionPoints(column, rebar);
            Saved.meshBoundary = engineering::MemberSection.SectionBarCount + 1;
        } else {
            const long k = column - model::Model.ColumnCount;
            common::LoadElementPolygon(k >= 1 && k <= 4001 ? model::Model.PolygonColumnTable[k].OutlineTag : 0);
            std::string summary;
            LoadColumnBars(column, summary, member.Get(VM::WallDirection), rebar.Get(VR::WebBarCode));
            SectionBarsFromColumnBars();
            Saved.meshBoundary = engineering::MemberSection.SectionBarCount + 1;
        }
        Save();
    } else {
        Restore();
    }
    if (polygon && position >= 1 && position <= 10001) baseAngle = model::Model.NodeTable[position].Angle / 57.2957795130823;
    if (mode == 1 && type <= 1 && WallDirectionCode(member) == 2) baseAngle = 3.14159265358979323846 / 2;

    Strengths st;
    st.ultimate = mat.DesignMethod == 1;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass), fyk = common::SteelStrength(mat.CurrentSteelClass);
    const float mf = common::MaterialFactor(3);
    st.fcd = mf != 0 ? fck / mf : fck;
    st.fyd = st.ultimate && mat.CurrentSteelFactor != 0 ? fyk / mat.CurrentSteelFactor : fyk;
    if (model::Options.Value[22][2] == 3) {
        st.fcd = fck;
        st.fyd = fyk;
    }
    // Welded-mesh wires count with the strength of the mesh steel over the column's.
    const double meshStrength = mat.SteelClassStrength[std::clamp(MemberBars.Options.MeshSteelClass, 0, 10)];
    const double barStrength = mat.SteelClassStrength[std::clamp(mat.CurrentSteelClass, 0, 10)];
    st.meshRatio = meshStrength > 0 && barStrength > 0 ? meshStrength / barStrength : 1;
    BiaxialCheck.Fcd = st.fcd;
    BiaxialCheck.Fyd = st.fyd;

    const GoverningQuakePairs quake = GoverningQuakePairsOf(member);
    double lastMr = 0, lastMd = 0;
    for (int i = 1; i <= 6; ++i) {
        const DesignCaseForces forces = ColumnDesignCaseForces(i, member, rebar, quake, e.BehaviourFactor);
        const double N = forces.N;
        double Mx = forces.Mx, My = forces.My;
        if ((i == 5 || i == 6) && N < 0) fx = fy = 1;
        Mx *= fx;
        My *= fy;
        const double Md = std::hypot(Mx, My);
        for (int sense = 1; sense <= 1 + polygon; ++sense) {
            // The turn of each case and sense starts from the position's own angle.
            double base = baseAngle, theta = 0;
            if (std::fabs(My) < std::fabs(Mx)) {
                if (Mx != 0) theta = std::atan(My / Mx);
                base = -base;
                theta -= 3.14159265358979323846 / 2;
            } else if (My != 0) {
                theta = std::atan(-Mx / My);
            }
            if (sense == 2) theta += 3.14159265358979323846;
            auto& w = common::WorkPolygon;
            auto& bars = engineering::MemberSection;
            const double turn = theta + base, c = std::cos(turn), sn = std::sin(turn);
            for (int k = 1; k <= w.WorkPolygonCount; ++k) {
                const double x = w.WorkPolygonX[k], y = w.WorkPolygonY[k];
                w.WorkPolygonX[k] = static_cast<float>(x * c - y * sn);
                w.WorkPolygonY[k] = static_cast<float>(x * sn + y * c);
            }
            for (int k = 1; k <= bars.SectionBarCount; ++k) {
                const double x = bars.SectionBars[k].X, y = bars.SectionBars[k].Y;
                bars.SectionBars[k].X = static_cast<float>(x * c - y * sn);
                bars.SectionBars[k].Y = static_cast<float>(x * sn + y * c);
            }
            float maxY = -1000, minY = 1000;
            double twice = 0, sy = 0;
            for (int k = 1; k <= w.WorkPolygonCount - 1; ++k) {
                maxY = std::max(maxY, w.WorkPolygonY[k]);
                minY = std::min(minY, w.WorkPolygonY[k]);
                const double cr = static_cast<double>(w.WorkPolygonX[k]) * w.WorkPolygonY[k + 1] -
                                  static_cast<double>(w.WorkPolygonX[k + 1]) * w.WorkPolygonY[k];
                twice += cr;
                sy += (static_cast<double>(w.WorkPolygonY[k]) + w.WorkPolygonY[k + 1]) * cr;
            }
            const double area = twice / 2;
            BiaxialCheck.SectionArea = area;
            const double yBar = area != 0 ? sy / 6 / area : 0;
            const double mr = Capacity(N * 1000, st, yBar, maxY, minY, Saved.meshBoundary) / 100000 * 1.005;
            Restore();
            BiaxialCheck.LastCapacity = mr;
            lastMr = mr;
            lastMd = Md;
            if (Md > 0) {
                shown = std::min(shown, mr / Md);
                if (static_cast<float>(mr / Md) < static_cast<float>(BiaxialCheck.LeastRatio)) BiaxialCheck.LeastRatio = mr / Md;
            }
            if (static_cast<float>(Md) > mr) failures |= 1 << i;
        }
    }
    if (mode == 1 && shown < 1000) ShowRatioOnToolWindow(shown);
    if (lastMd > 0) shown = std::min(shown, lastMr / lastMd);
    BiaxialCheck.ShownRatio = shown;
}

void KeepBiaxialSection(std::int32_t meshBoundary, bool columnBars) {
    if (columnBars) SectionBarsFromColumnBars();
    Saved.meshBoundary = meshBoundary;
    Save();
}

GoverningQuakePairs GoverningQuakePairsOf(const VM& member) {
    // The pair search reads the design run's record in work.
    const VM kept = MemberBars.Column;
    MemberBars.Column = member;
    std::int32_t s1 = 0, s2 = 0;
    GoverningQuakePairs q;
    SectionCapacityXY(s1, s2, q.NX, q.MX, q.NY, q.MY);
    MemberBars.Column = kept;
    return q;
}

DesignCaseForces ColumnDesignCaseForces(int i, const VM& member, const VR& rebar, const GoverningQuakePairs& quake, float memberR) {
    double other = 0;
    std::string text;
    VM work = member;
    RigidZoneMoments(work, rebar, i, other, text, memberR, 0);
    switch (i) {
        case 1: return {rebar.Get(VR::CaseAxialForceX(1)), rebar.Get(VR::CaseMajorMomentX(1)), other};
        case 2: return {rebar.Get(VR::CaseAxialForceX(2)), rebar.Get(VR::CaseMajorMomentX(2)), other};
        // The G + Q axial force is the one kept with the X cases.
        case 3: return {rebar.Get(VR::CaseAxialForceX(1)), other, rebar.Get(VR::CaseMajorMomentY(1))};
        case 4: return {rebar.Get(VR::CaseAxialForceY(2)), other, rebar.Get(VR::CaseMajorMomentY(2))};
        case 5: return {quake.NX, quake.MX, other};
        default: return {quake.NY, other, quake.MY};
    }
}

}  // namespace virmon
