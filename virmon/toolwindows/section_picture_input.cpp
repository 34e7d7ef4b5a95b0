// The mouse on the section picture of Tool2C for a polygon section.

#include "virmon/toolwindows/section_picture_input.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "model/results/records.h"
#include "platform/rt/numtext.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/column_menus.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/toolwindows/polygon_rebar_groups.h"
#include "virmon/toolwindows/section_view_wheel.h"

namespace virmon {

SectionPictureState SectionPicture;

namespace {

struct Pt {
    double x = 0, y = 0;
};

double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

double OffsetX() { return ColumnEditor.SectionView[1]; }
double OffsetY() { return ColumnEditor.SectionView[2]; }
double Scale() { return ColumnEditor.SectionView[3]; }
Pt ToPixels(Pt p) { return {p.x * Scale() + OffsetX(), p.y * Scale() + OffsetY()}; }
Pt ToModel(Pt p) {
    const double s = Scale() != 0 ? Scale() : 1;
    return {(p.x - OffsetX()) / s, (p.y - OffsetY()) / s};
}

bool Active() { return ColumnEditor.SectionKindNow >= 3 && ColumnEditor.CurrentMemberKind == 3; }
bool Polygon() { return ColumnEditor.SectionKindNow == 3; }

bool IsGroup(std::int32_t g) { return g >= 1 && g <= ColumnBars.BarLineCount(); }
ColumnBarLine& Group(std::int32_t g) { return ColumnBars.BarLines[static_cast<std::size_t>(g)]; }
Pt StartOf(const ColumnBarLine& l) { return {l.X1, l.Y1}; }
Pt EndOf(const ColumnBarLine& l) { return {l.X2, l.Y2}; }

// A group of the web's mesh: an edge line longer than 1 m when the web is
// a welded mesh of the library. Such a group takes the mesh, not single bars.
bool MeshGroup(std::int32_t g) {
    if (!Polygon() || ColumnEditor.CurrentMemberKind != 3 || ColumnEditor.EditWebDia <= 10000 || !IsGroup(g)) return false;
    if (WebMeshName(ColumnEditor).empty()) return false;
    const ColumnBarLine& l = Group(g);
    return l.Code < 100 && Dist(StartOf(l), EndOf(l)) > 100;
}

// The vertices of edge e of the bar polygon: end vertex e, start vertex
// the one before (the last corner before vertex 1). A jacket outline of 11
// points around its inner column (named by the member's record) runs two
// loops, the first of four edges: there vertex 4 comes before vertex 1.
bool EdgeVertices(std::int32_t e, Pt& endVertex, Pt& startVertex) {
    const std::int32_t corners = SectionGeometry.SideCount;
    if (e < 1 || e > corners) return false;
    const bool twoLoops = common::WorkPolygon.WorkPolygonCount == 11 &&
                          model::WorkBuffers.Vertical[0].Get(model::VerticalMemberRecord::LinkedMember) != 0;
    const std::int32_t before = e == 1 ? (twoLoops ? 4 : corners) : e - 1;
    endVertex = {SectionGeometry.CoverPolygonX[e], SectionGeometry.CoverPolygonY[e]};
    startVertex = {SectionGeometry.CoverPolygonX[before], SectionGeometry.CoverPolygonY[before]};
    return true;
}

// The end group facing the selected one across a wall end zone follows its
// inner end to the projection of the dragged point.
void FollowParallel(std::int32_t sel, std::int32_t edge, Pt model) {
    auto& S = SectionGeometry.SectionSides;
    const std::int32_t hr = SideRecordOfGroup(sel);
    if (hr == 0 || edge < 1 || edge > 100) return;
    const SectionSideRecord* h = &S[hr];
    if (h->EndMark < 1) return;
    const std::int32_t parallel = S[edge].OppositeSide;
    const std::int32_t records = std::min<std::int32_t>(S[0].SideNumber > 0 ? S[0].SideNumber : SectionGeometry.SideCount + S[0].OppositeSide, 100);
    for (std::int32_t r = 1; r <= records; ++r) {
        const SectionSideRecord& c = S[r];
        if (&c == h || c.EndMark < 1 || c.ZoneGroup != h->ZoneGroup) continue;
        const std::int32_t ce = c.SideNumber % 100;
        if (!(ce == parallel || (ce >= 1 && ce <= 100 && S[ce].OppositeSide == edge))) continue;
        const std::int32_t p = c.LineOfSide;
        if (!IsGroup(p)) return;
        double qx = model.x, qy = model.y;
        common::ProjectPointOnLine(c.FirstX, c.FirstY, c.SecondX, c.SecondY, qx, qy);
        ColumnBarLine& P = Group(p);
        const std::int32_t pk = P.Code / 100;
        const Pt q{qx, qy};
        if ((pk == 1 || pk == 3) && Dist(q, StartOf(P)) <= Dist(q, EndOf(P))) P.X1 = qx, P.Y1 = qy;
        else if ((pk == 2 || pk == 4) && Dist(q, EndOf(P)) <= Dist(q, StartOf(P))) P.X2 = qx, P.Y2 = qy;
        else return;
        KeepGroupInSideRecord(p);
        return;
    }
}

void HideLabel() { SectionPicture.LabelShown = false; }
void ShowLabel(const std::string& text, double x, double y) {
    SectionPictureState& s = SectionPicture;
    s.LabelText = text;
    s.LabelX = x, s.LabelY = y + 20;
    s.LabelShown = true;
}

std::string Lang(const char* tr, const char* en) { return common::LangText(tr, en); }

// The diameter as the label shows it: " ø16 ".
std::string DiameterText(double d) {
    std::string n = rt::Str(d);
    if (!n.empty() && n.front() == ' ') n.erase(0, 1);
    return " ø" + n + " ";
}

}  // namespace

int BarHitTolerance(double scale) { return std::max(6, static_cast<int>(std::lround(scale * 1.4))); }

bool NearSegment(double x, double y, double x1, double y1, double x2, double y2) {
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L <= 0) return false;
    const double d = std::fabs((y2 - y) * x1 + (y - y1) * x2 + (y1 - y2) * x) / L;
    const double m = std::max(std::hypot(x - x1, y - y1), std::hypot(x - x2, y - y2));
    const double q = m * m - d * d;
    const double a = q > 0 ? std::sqrt(q) : q;
    return d <= 5 && a < L;
}

void SnapToGroupLine(double x, double y, double& sx, double& sy) {
    sx = x, sy = y;
    const std::int32_t sel = ColumnEditor.SelectedLine;
    if (!IsGroup(sel)) return;
    const ColumnBarLine& S = Group(sel);
    const std::int32_t c = S.Code;
    const std::int32_t k = c / 100, e = c - 100 * k;
    Pt endV, startV;
    if (!EdgeVertices(e, endV, startV)) return;
    const double len = Dist(endV, startV);
    const Pt u = len > 0 ? Pt{(startV.x - endV.x) / len * 5, (startV.y - endV.y) / len * 5} : Pt{};
    const auto plus = [&](Pt p) { return Pt{p.x + u.x, p.y + u.y}; };
    const auto minus = [&](Pt p) { return Pt{p.x - u.x, p.y - u.y}; };
    Pt A, B;
    const SectionSideRecord* rec = e <= 100 ? &SectionGeometry.SectionSides[e] : nullptr;
    switch (k) {
        case 0:
            A = endV, B = startV;
            // Every end group of the edge narrows it in list order, so a
            // group added later at a corner wins over an emptied earlier one.
            for (std::int32_t g = 1; g <= ColumnBars.BarLineCount(); ++g) {
                const std::int32_t m = (Group(g).Code - sel) / 100;
                if (m < 1 || m > 4 || Group(g).Code != 100 * m + sel) continue;
                if (m == 1 || m == 3) A = plus(StartOf(Group(g)));
                else B = minus(EndOf(Group(g)));
            }
            break;
        case 1:
            A = endV;
            B = IsGroup(e) ? minus(EndOf(Group(e))) : startV;
            break;
        case 2:
            A = IsGroup(e) ? plus(StartOf(Group(e))) : endV;
            B = startV;
            break;
        case 3:
        case 4:
            if (!rec) return;
            A = {rec->WebX[1], rec->WebY[1]};
            B = {rec->WebX[2], rec->WebY[2]};
            if (k == 3) B = minus(B); else A = plus(A);
            break;
        default: return;
    }
    const Pt a = ToPixels(A), b = ToPixels(B);
    if (std::fabs(b.x - a.x) < 0.0001) {
        sx = a.x, sy = y;
    } else if (std::fabs(b.y - a.y) < 0.0001) {
        sx = x, sy = a.y;
    } else {
        double px = x, py = y;
        common::ProjectPointOnLine(a.x, a.y, b.x, b.y, px, py);
        sx = px, sy = py;
    }
    const double L = Dist(a, b);
    if (L <= 0) return;
    const Pt p{sx, sy};
    if (Dist(p, b) > L) sx = a.x, sy = a.y;
    else if (Dist(p, a) > L) sx = b.x, sy = b.y;
    // Only the inner end of an end group takes the facing group along.
    const bool inner = ((k == 1 || k == 3) && SectionPicture.GrabbedEnd == 1) || ((k == 2 || k == 4) && SectionPicture.GrabbedEnd == 2);
    if (k >= 1 && inner) FollowParallel(sel, e, ToModel({sx, sy}));
}

void DropGroupEnd(double x, double y, int end) {
    const std::int32_t sel = ColumnEditor.SelectedLine;
    if ((end != 1 && end != 2) || !IsGroup(sel)) return;
    const Pt m = ToModel({x, y});
    ColumnBarLine& g = Group(sel);
    if (end == 1) g.X1 = m.x, g.Y1 = m.y;
    else g.X2 = m.x, g.Y2 = m.y;
    KeepGroupInSideRecord(sel);
    RebuildLineBars(true);
    DrawColumnBars();
    SectionPictureState& s = SectionPicture;
    const Pt a = ToPixels(StartOf(g)), b = ToPixels(EndOf(g));
    s.DropX1 = a.x, s.DropY1 = a.y, s.DropX2 = b.x, s.DropY2 = b.y;
    s.DropLineShown = true;
}

void SectionMouseMove(int button, double x, double y) {
    SectionPictureState& s = SectionPicture;
    ColumnEditorState& e = ColumnEditor;
    s.LastX = x, s.LastY = y;
    if (!Active()) return;
    if (s.MenuShown && button == 0) s.MenuShown = false;
    if ((button & 4) != 0 && s.PanState > 0) {
        s.PanState = 2;
        s.PanX2 = x, s.PanY2 = y;
        return;
    }
    if (button == 0) s.PanLineShown = false;
    s.PanPointer = false;
    RebarScreen.HotItem = 0;
    RebarScreen.HotCell = 0;
    if ((button & 1) != 0 && s.DragState == 2) {
        SnapToGroupLine(x, y, s.MarkerX, s.MarkerY);
        HideLabel();
        return;
    }
    if (button == 0 && s.DragState == 2) {
        DropGroupEnd(s.MarkerX, s.MarkerY, s.GrabbedEnd);
        s.MarkerShown = false;
    }
    if (!Polygon()) return;
    s.HotGroup = 0;
    s.DragState = 0;
    const int t = BarHitTolerance(Scale());
    const std::int32_t sel = e.SelectedLine;
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
        const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        const Pt p = ToPixels({b.X, b.Y});
        if (!(std::fabs(p.x - x) < t && std::fabs(p.y - y) < t)) continue;
        std::string text = DiameterText(b.Diameter);
        if (b.EndMark == 1 || b.EndMark == 2) {
            s.MarkerX = p.x, s.MarkerY = p.y, s.MarkerSide = t;
            s.MarkerShown = true;
            text += "\n Move / Menu ";
        }
        ShowLabel(text, x, y);
        s.BarUnderMouse = i;
        if (MeshGroup(b.Group)) {
            ShowLabel("#" + WebMeshName(e).substr(0, 10), x, y);
            s.HotGroup = b.Group;
            return;
        }
        if (IsGroup(sel)) {
            const ColumnBarLine& g = Group(sel);
            if (std::fabs(b.X - g.X2) < 1 && std::fabs(b.Y - g.Y2) < 1) s.DragState = 1, s.GrabbedEnd = 2;
            if (std::fabs(b.X - g.X1) < 1 && std::fabs(b.Y - g.Y1) < 1) s.DragState = 1, s.GrabbedEnd = 1;
        }
        if (b.Group == sel || s.DragState != 0) return;
        s.HotGroup = b.Group;
        return;
    }
    s.MarkerShown = false;
    s.BarUnderMouse = 0;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = std::min(w.WorkPolygonCount, 500);
    for (std::int32_t j = 1; j <= n - 1; ++j) {
        const std::int32_t prev = j == 1 ? n - 1 : j - 1;
        const Pt a = ToPixels({w.WorkPolygonX[prev], w.WorkPolygonY[prev]}), b = ToPixels({w.WorkPolygonX[j], w.WorkPolygonY[j]});
        if (!NearSegment(x, y, a.x, a.y, b.x, b.y)) continue;
        ShowLabel(std::to_string(j) + Lang(". kenar ", ". edge "), x, y);
        s.HotGroup = j;
        return;
    }
    HideLabel();
}

void SectionMouseDown(int button, double x, double y, double pictureHeight) {
    SectionPictureState& s = SectionPicture;
    ColumnEditorState& e = ColumnEditor;
    if (!Active()) return;
    if (button == 4) {
        if (s.PanState > 0) return;
        s.PanPointer = true;
        s.PanState = 1;
        s.PressX = static_cast<int>(std::lround(x)), s.PressY = static_cast<int>(std::lround(y));
        s.PanX2 = x, s.PanY2 = y;
        s.PanLineShown = true;
        return;
    }
    s.PanState = 0;
    s.PanLineShown = false;
    if (button == 1) {
        if (s.DragState == 1) {
            s.MarkerShown = true;
            s.DragState = 2;
            SnapToGroupLine(x, y, s.MarkerX, s.MarkerY);
            const double side = std::lround(Scale() * 1.6);
            s.MarkerBorder = side <= 9 ? 1 : 2;
            s.MarkerSide = side;
        }
        const std::int32_t g = s.HotGroup;
        s.ChoicePanelCleared = false;
        if (MeshGroup(g)) {
            s.ChoicePanelCleared = true;
            e.SelectedLine = g;
            return;
        }
        if (g == 0) return;
        e.SelectedLine = g;
        s.HotGroup = 0;
        AssignColumnBars();
        return;
    }
    if (button != 2 || s.BarUnderMouse <= 0) return;
    if (s.HotGroup > 0) {
        e.SelectedLine = s.HotGroup;
        s.HotGroup = 0;
        AssignColumnBars();
    }
    if (MeshGroup(e.SelectedLine)) return;
    s.MenuTexts.clear();
    s.MenuActions.clear();
    const auto add = [&](std::string text, int action) {
        s.MenuTexts.push_back(std::move(text));
        s.MenuActions.push_back(action);
    };
    add(Lang("DONATI SAYISINI ARTIR", "INCREASE THE NUMBER OF REBAR"), 1);
    add(Lang("DONATI SAYISINI AZALT", "REDUCE THE NUMBER OF REBAR"), 2);
    add(Lang("DONATI ÇAPINI BÜYÜT", "INCREASE THE REBAR DIAMETER"), 3);
    add(Lang("DONATI ÇAPINI KÜÇÜLT", "REDUCE THE REBAR DIAMETER"), 4);
    const std::int32_t sel = e.SelectedLine;
    if (s.MarkerShown && s.BarUnderMouse <= ColumnBars.BarCount()) {
        const std::int32_t row = ColumnBars.Bars[static_cast<std::size_t>(s.BarUnderMouse)].EndMark;
        const bool marked = sel >= 1 && sel <= 500 && row >= 1 && row <= 2 && e.EdgeEndFlags[static_cast<std::size_t>(sel)][static_cast<std::size_t>(row)] != 0;
        add(marked ? Lang("UÇ DONATI GRUBUNU SİL", "REMOVE TO END REBAR GROUP") : Lang("YENİ DONATI GRUBU EKLE", "ADD TO NEW REBAR GROUP"), 5);
    }
    if (IsGroup(sel) && sel <= 100) {
        const ColumnBarLine& g = Group(sel);
        const std::int32_t edge = g.Code % 100;
        const std::int32_t p = edge >= 1 && edge <= 100 ? SectionGeometry.SectionSides[edge].OppositeSide : 0;
        // Lengths of the cover polygon's edges, equal to within rounding.
        Pt a, b, pa, pb;
        if (p >= 1 && EdgeVertices(edge, a, b) && EdgeVertices(p, pa, pb) && Dist(pa, pb) >= Dist(a, b) - 1e-4)
            add(Lang("DONATIYI PARALEL DONATIYA HİZALA", "ALIGN REBAR TO PARALLEL REBAR"), 6);
    }
    const double items = static_cast<double>(s.MenuTexts.size());
    s.MenuTop = y - 20;
    if (s.MenuTop + items * 20 > pictureHeight) s.MenuTop = pictureHeight - items * 20;
    s.MenuLeft = x - 20;
    s.MenuShown = true;
    HideLabel();
}

void SectionMouseUp(int button, double x, double y) {
    (void)button;
    SectionPictureState& s = SectionPicture;
    if (s.PanState == 0) return;
    s.PanState = 0;
    s.PanLineShown = false;
    s.PanPointer = false;
    ColumnEditor.SectionView[1] += static_cast<float>(x - s.PressX);
    ColumnEditor.SectionView[2] += static_cast<float>(y - s.PressY);
    RedrawColumnEditor(ColumnEditor.CurrentMemberNumber);
}

void SectionMenuChosen(int position) {
    SectionPictureState& s = SectionPicture;
    if (position < 1 || position > static_cast<int>(s.MenuActions.size())) return;
    const int action = s.MenuActions[static_cast<std::size_t>(position - 1)];
    // The choice panel's cells from 1: fewer bars, smaller diameter, more
    // bars, larger diameter.
    static constexpr std::int32_t Cells[5] = {0, 3, 1, 4, 2};
    s.MenuShown = false;
    ColumnEditorState& e = ColumnEditor;
    if (action >= 1 && action <= 4) {
        RebarScreen.HotCell = 0;
        RebarScreen.HotItem = RebarScreen.PanelItemCount + Cells[action];
        ColumnEditorClick();
    } else if (action == 5) {
        const std::int32_t sel = e.SelectedLine;
        if (!IsGroup(sel) || s.BarUnderMouse < 1 || s.BarUnderMouse > ColumnBars.BarCount()) return;
        const std::int32_t row = ColumnBars.Bars[static_cast<std::size_t>(s.BarUnderMouse)].EndMark;
        if (row != 1 && row != 2) return;
        if (sel <= 500 && e.EdgeEndFlags[static_cast<std::size_t>(sel)][static_cast<std::size_t>(row)] != 0)
            RemoveEndGroup(row, s.BarUnderMouse);
        else
            AddEndGroup(row);
    } else if (action == 6) {
        AlignGroupToParallel(e.SelectedLine);
    }
}

bool SectionWheel(int& delta) {
    ColumnEditorState& e = ColumnEditor;
    SectionView v{e.SectionView[1], e.SectionView[2], e.SectionView[3]};
    if (!ZoomSectionView(v, delta, SectionPicture.LastX, SectionPicture.LastY, SheetMouse.WheelSign, e.CurrentMemberKind,
                         e.SectionKindNow))
        return false;
    e.SectionView[1] = v.OriginX, e.SectionView[2] = v.OriginY, e.SectionView[3] = v.Scale;
    RedrawColumnEditor(e.CurrentMemberNumber);
    SectionPicture.MarkerShown = false;
    return true;
}

}  // namespace virmon
