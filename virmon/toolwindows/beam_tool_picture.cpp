// The beam window's picture.

#include "virmon/toolwindows/beam_tool_picture.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"

namespace virmon {

namespace {

// Paints the beam in elevation and works out where the window's controls go around it.
// DrawBeamToolPicture draws in layers, so later strokes lie over earlier ones, and fills one
// BeamToolLayout along the way. It refreshes the continuing counts in the shared state first,
// draws the bar lines from the groups, then runs the section checks, whose result decides the
// labels and the OK mark. Pen wraps the picture's drawing calls, and DrawAnchorageMark adds the
// red dimensions listed in the notes. No window control is touched here; the caller places them
// from the returned layout.
constexpr gui::Color Black = gui::RGB(0, 0, 0);
constexpr gui::Color LightGrey = gui::RGB(192, 192, 192);
constexpr gui::Color Grey = gui::RGB(128, 128, 128);
constexpr gui::Color Navy = gui::RGB(0, 0, 128);
constexpr gui::Color L4Green = gui::RGB(64, 224, 64);
constexpr gui::Color NeighbourL4 = gui::RGB(208, 128, 32);
constexpr gui::Color Leader = gui::RGB(255, 112, 48);
constexpr gui::Color ArrowOnColumn = gui::RGB(255, 224, 192);
constexpr gui::Color ArrowOnBeam = gui::RGB(192, 208, 255);

// Holds only a reference, so the picture must outlive the pen. Width and style stay set on the
// picture until changed, so code that alters them for a few lines has to set them back afterwards.
class Pen {
public:
    explicit Pen(gui::Picture& p) : p_(p) {}
    void Width(int w) { p_.SetDrawWidth(w); }
    void Style(int s) { p_.SetDrawStyle(s); }
    void Line(double x1, double y1, double x2, double y2, gui::Color c) { p_.Line(x1, y1, x2, y2, c); }
    // The fill goes first and the outline second; in the other order the fill would cover the
    // inner edge of the outline.
    void Box(double x1, double y1, double x2, double y2, gui::Color fill, gui::Color outline) {
        p_.Line(x1, y1, x2, y2, fill, gui::BoxMode::Filled);
        p_.Line(x1, y1, x2, y2, outline, gui::BoxMode::Box);
    }
    // The aspect `a` stretches the circle: above 1, r is the half height and r / a the half width.
    // With r = 40 and a = 10 the mark is 80 high and 8 wide.
    void Ellipse(double x, double y, double r, double a, gui::Color c) { p_.Circle(x, y, r, c, {}, {}, a); }
    // Print writes at the current point in the current fore colour, so both are set before it. The
    // fore colour stays changed afterwards.
    void Text(double x, double y, const std::string& t, gui::Color c) {
        p_.SetForeColor(c);
        p_.SetCurrentX(x);
        p_.SetCurrentY(y);
        p_.Print(t);
    }

private:
    gui::Picture& p_;
};

// A group counts as present only when count times diameter is above 0, so 3 bars of diameter 0 are
// drawn light grey like an empty group.
gui::Color GroupColour(const BarGroup& g) { return g.HasBars() ? Black : LightGrey; }
gui::Color StubColour(const BarGroup& g) { return g.HasBars() ? Grey : LightGrey; }
std::string Num(double v) { return common::StrDot(v); }
// An index outside the column table is shown as it is instead of being looked up, so the label
// never reads past the table.
std::string ColumnNumber(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? Num(model::Model.ColumnTable[c].Number) : Num(c);
}

}  // namespace

// Draws the dimension line from x1 to x2 with a 6 pixel arrow head at each end, opening inwards,
// which assumes x1 < x2. One text sits above the line and the diameter below it, both starting 10
// pixels right of x1. The fore colour is left red for the caller to reset.
void DrawAnchorageMark(gui::Picture& p, double x1, double x2, double y, float d) {
    const gui::Color red = gui::QBColor(12);
    p.Line(x1, y, x2, y, red);
    p.Line(x1, y, x1 + 6, y - 2, red);
    p.Line(x1, y, x1 + 6, y + 2, red);
    p.Line(x2, y, x2 - 6, y - 2, red);
    p.Line(x2, y, x2 - 6, y + 2, red);
    p.SetForeColor(red);
    p.SetCurrentX(x1 + 10);
    p.SetCurrentY(y - 14);
    p.Print("Lh=0.4 Lb  ");
    p.SetCurrentX(x1 + 10);
    p.SetCurrentY(y + 1);
    p.Print(common::LangText("Max. Cap= ", "Max. Rebar=") + "Ø" + common::StrDot(d));
}

// Order matters in here: the continuing counts come before the bar lines that compare them, the
// box texts before the area texts, and the section checks before the labels and the OK mark. Most
// controls are placed visible first and hidden later by a rule of their own, so moving a hiding
// line above its placing line would show the control again.
BeamToolLayout DrawBeamToolPicture(gui::Picture& p, BeamToolState& s, const BeamToolOptions& o) {
    BeamToolLayout out;
    // Horizontal positions derive from this geometry and so follow the picture's size, while most
    // heights are fixed pixel values shared by lines, boxes and marks. Moving one bar line
    // therefore means moving the items that go with it.
    const BeamToolPicture P = BeamToolPictureOf(p.ScaleWidth(), p.ScaleHeight(), s);
    const double xL = P.xL, xR = P.xR, c = P.c, q = P.q, H = P.H, W = P.W;
    const double lr = P.LeftReach, rr = P.RightReach, ar = P.AddReach;
    const std::int32_t kind = s.BeamKind;
    const bool noLeft = s.Left.Neighbour == 0, noRight = s.Right.Neighbour == 0;
    Pen g(p);
    p.Cls();
    g.Width(1);
    g.Style(gui::vbSolid);

    // Body, supports and axes.
    g.Box(xL - c, 85, xR + c, 225, gui::RGB(204, 242, 255), gui::RGB(128, 160, 238));
    // The arrows start in the column colour; an end without a column that rests on a beam
    // recolours its own four below. Arrows 0, 2, 4 and 5 belong to the left end, 1, 3, 6 and 7 to
    // the right.
    out.ArrowColours.fill(ArrowOnColumn);
    if (s.Left.Column > 0) {
        g.Box(xL - c - 5, 40, xL + c + 5, H - 10, gui::RGB(255, 224, 192), gui::RGB(238, 208, 176));
        g.Text(xL - c + 5, 42, common::ElementLetter("S") + ColumnNumber(s.Left.Column), Navy);
    } else if (s.Left.OnBeam) {
        g.Box(xL - c, 85, xL + c, 225, gui::RGB(160, 192, 238), gui::RGB(144, 176, 221));
        for (int a : {0, 4, 2, 5}) out.ArrowColours[static_cast<std::size_t>(a)] = ArrowOnBeam;
    }
    if (s.Right.Column > 0) {
        g.Box(xR - c - 5, 40, xR + c + 5, H - 10, gui::RGB(255, 224, 192), gui::RGB(238, 208, 176));
        g.Text(xR - c + 5, 42, common::ElementLetter("S") + ColumnNumber(s.Right.Column), Navy);
    } else if (s.Right.OnBeam) {
        g.Box(xR - c, 85, xR + c, 225, gui::RGB(160, 192, 238), gui::RGB(144, 176, 221));
        for (int a : {1, 3, 6, 7}) out.ArrowColours[static_cast<std::size_t>(a)] = ArrowOnBeam;
    }
    g.Style(gui::vbDashDot);
    g.Line(xL, 0, xL, H, gui::RGB(255, 0, 0));
    g.Line(xR, 0, xR, H, gui::RGB(255, 0, 0));
    // Back to solid after the dash-dot axes, because the bar lines that follow do not set a style
    // themselves.
    g.Style(gui::vbSolid);

    // Must run before the bar lines and the box placing below, which compare ContinuingCount with
    // the count of the support group.
    SetContinuingCounts(s, o);
    g.Width(3);
    // Starts from zero on each redraw; OkShown is taken from it after the checks, so a shortfall
    // from an earlier bar choice does not linger.
    s.SectionShortfall = 0;

    // Bar lines of the beam.
    const BarGroup& lt = s.Group(BoxLeftTop);
    const BarGroup& rt = s.Group(BoxRightTop);
    if (kind != 1 && kind != 3) {
        const gui::Color col = GroupColour(lt);
        // When the continuing bars cover the whole group, one line runs over the support; at an
        // end without neighbour it gets a hook down to y 140. Otherwise the group is split in two.
        // With 4 bars here and 2 continuing, 2 < 4 takes the second branch. An empty group with no
        // continuing bars (0 >= 0) gives the single line in light grey.
        if (s.Left.ContinuingCount >= lt.Count) {
            g.Line(xL - lr, 70, xL + ar, 70, col);
            if (noLeft) g.Line(xL - lr, 70, xL - lr, 140, col);
        } else {
            // The upper line at y 65 stands for the bars that run on, the lower one at y 70 for
            // the rest, which end at the far face of the support with a hook.
            g.Line(xL - lr, 65, xL + ar, 65, col);
            g.Line(xL - c, 70, xL + ar, 70, col);
            g.Line(xL - c, 70, xL - c, 140, col);
        }
    }
    if (kind != 2 && kind != 4) {
        const gui::Color col = GroupColour(rt);
        // Mirror image of the left end, with the same rule for one line or two.
        if (s.Right.ContinuingCount >= rt.Count) {
            g.Line(xR - ar, 70, xR + rr, 70, col);
            if (noRight) g.Line(xR + rr, 70, xR + rr, 140, col);
        } else {
            g.Line(xR - ar, 65, xR + rr, 65, col);
            g.Line(xR - ar, 70, xR + c, 70, col);
            g.Line(xR + c, 70, xR + c, 140, col);
        }
    }
    if (kind != 1 && kind != 3) {
        const gui::Color col = GroupColour(s.Group(BoxLeftBottom));
        g.Line(xL - lr, 240, xL + ar, 240, col);
        if (noLeft) g.Line(xL - lr, 240, xL - lr, 170, col);
    }
    if (kind != 2 && kind != 4) {
        const gui::Color col = GroupColour(s.Group(BoxRightBottom));
        g.Line(xR - ar, 240, xR + rr, 240, col);
        if (noRight) g.Line(xR + rr, 240, xR + rr, 170, col);
    }
    // A neighbour joins at a face only if the level there differs by less than 10 cm: 8 joins, 10
    // does not. Top and bottom are judged apart, so a deeper neighbour can join at the top alone.
    const bool leftTop = s.Left.Neighbour >= 1 && s.Left.TopDifference < 10;
    const bool rightTop = s.Right.Neighbour >= 1 && s.Right.TopDifference < 10;
    const bool leftBottom = s.Left.Neighbour >= 1 && s.Left.BottomDifference < 10;
    const bool rightBottom = s.Right.Neighbour >= 1 && s.Right.BottomDifference < 10;
    // Montage (y 90) and straight bars (y 220): the bar with its free-end
    // hooks, the dotted continuation into a level neighbour, the L/4 marks.
    auto runningBar = [&](double y, double hookTo, double yInner, double innerReach, bool leftJoined,
                          bool rightJoined, std::int32_t bits) {
        g.Line(xL - c + 5, y, xR + c - 5, y, Black);
        if (noLeft) g.Line(xL - c + 5, y, xL - c + 5, hookTo, Black);
        if (noRight) g.Line(xR + c - 5, y, xR + c - 5, hookTo, Black);
        // The thin dotted style is for the continuation lines only. Width 3 and solid come back
        // before the L/4 marks, and the second call and the bent bars rely on them too.
        g.Width(1);
        g.Style(gui::vbDot);
        if (leftJoined) {
            g.Line(xL - lr, y, xL - c + 5, y, Grey);
            g.Line(xL + c, yInner, xL + c + innerReach, yInner, Grey);
        }
        if (rightJoined) {
            g.Line(xR + c - 5, y, xR + rr, y, Grey);
            g.Line(xR - c - innerReach, yInner, xR - c, yInner, Grey);
        }
        g.Width(3);
        g.Style(gui::vbSolid);
        // Bit 1 marks the left end and bit 2 the right, so a value of 3 paints both. The green
        // line lies over the dotted one drawn just before.
        if (bits & 1) g.Line(xL - lr, y, xL - c + 5, y, L4Green);
        if (bits & 2) g.Line(xR + c - 5, y, xR + rr, y, L4Green);
    };
    runningBar(90, 160, 110, ar, leftTop, rightTop, s.OwnTopBits);
    runningBar(220, 170, 210, q, leftBottom, rightBottom, s.OwnBottomBits);
    if (kind != 3 && kind != 4) {
        // Both bent groups share one line, which turns light grey only when neither has bars. One
        // bar of 16 in either group gives 16 and draws it black.
        const double b = s.Group(BoxBent1).Count * s.Group(BoxBent1).Diameter +
                         s.Group(BoxBent2).Count * s.Group(BoxBent2).Diameter;
        const gui::Color col = b > 0 ? Black : LightGrey;
        g.Line(xL - lr + 10, 130, xL + q, 130, col);
        if (noLeft) g.Line(xL - lr + 10, 130, xL - lr + 10, 200, col);
        // The bend goes 80 pixels across and 80 down, from y 130 to 210, so it shows at 45 degrees
        // whatever the picture's width.
        g.Line(xL + q, 130, xL + q + 80, 210, col);
        g.Line(xL + q + 80, 210, xR - q - 80, 210, col);
        g.Line(xR - q, 130, xR - q - 80, 210, col);
        g.Line(xR + rr - 10, 130, xR - q, 130, col);
        if (noRight) g.Line(xR + rr - 10, 130, xR + rr - 10, 200, col);
    }

    // Box texts; boxes 16 to 19 follow their tags.
    for (int i = 0; i < BeamToolBoxCount; ++i) out.BoxTexts[static_cast<std::size_t>(i)] = BeamToolBoxText(s, i);
    // A tag of "1" is only the first condition. The neighbour blocks below hide the box again when
    // that side is not usable or its level differs too much.
    for (int i = BoxLeftNextTop; i <= BoxRightNextBottom; ++i)
        out.Boxes[static_cast<std::size_t>(i)].Visible = s.BoxTag[static_cast<std::size_t>(i)] == "1";

    // Section checks.
    out.Check = CheckBeamToolSections(s, o);
    out.MontageBoxShort = out.Check.MontageShort;

    // Neighbour stubs with their arrows and boxes.
    auto place = [&](PlacedControl& pc, double l, double t) { pc = {l, t, true}; };
    const bool leftUsable = UsableNeighbour(s.Left.Neighbour), rightUsable = UsableNeighbour(s.Right.Neighbour);
    if (leftUsable && s.Left.TopDifference < 10) {
        g.Line(5, 110, xL + c, 110, StubColour(s.Group(BoxLeftMontage)));
        g.Line(5, 200, 20, 200, StubColour(s.Group(BoxLeftStraight)));
        g.Line(20, 200, 100, 120, StubColour(s.Group(BoxLeftBent)));
        g.Line(100, 120, xL + q, 120, StubColour(s.Group(BoxLeftBent)));
        if (s.Left.TopContinuous >= 1) g.Line(xL + c, 110, xL + c + q, 110, NeighbourL4);
        place(out.Arrows[0], xL - c + 10, 75);
        place(out.Arrows[4], xL + c - 30, 95);
        place(out.Boxes[BoxLeftMontage], xL - c - 100, 75);
        place(out.Boxes[BoxLeftBent], xL - c - 100, 135);
        // Only the position is set, not through `place`, so that the visibility taken from the tag
        // above survives.
        out.Boxes[BoxLeftNextTop].Left = xL - c - 100;
        out.Boxes[BoxLeftNextTop].Top = 35;
    } else {
        out.Boxes[BoxLeftNextTop].Visible = false;
    }
    if (leftUsable && s.Left.BottomDifference < 10) {
        g.Line(5, 210, xL + c, 210, StubColour(s.Group(BoxLeftStraight)));
        if (s.Left.BottomContinuous >= 1) g.Line(xL + c, 210, xL + c + q, 210, NeighbourL4);
        place(out.Arrows[2], xL - c + 10, 225);
        place(out.Arrows[5], xL + c - 30, 195);
        place(out.Boxes[BoxLeftStraight], xL - c - 100, 175);
        out.Boxes[BoxLeftNextBottom].Left = xL - c - 100;
        out.Boxes[BoxLeftNextBottom].Top = 245;
    } else {
        out.Boxes[BoxLeftNextBottom].Visible = false;
    }
    if (rightUsable && s.Right.TopDifference < 10) {
        g.Line(xR - c, 110, W - 10, 110, StubColour(s.Group(BoxRightMontage)));
        g.Line(xR - q, 120, W - 100, 120, StubColour(s.Group(BoxRightStraight)));
        g.Line(W - 100, 120, W - 20, 200, StubColour(s.Group(BoxRightBent)));
        g.Line(W - 20, 200, W - 5, 200, StubColour(s.Group(BoxRightBent)));
        if (s.Right.TopContinuous >= 1) g.Line(xR - c - q, 110, xR - c, 110, NeighbourL4);
        place(out.Arrows[1], xR + c - 30, 75);
        place(out.Arrows[6], xR - c + 10, 95);
        place(out.Boxes[BoxRightMontage], xR + c + 20, 75);
        place(out.Boxes[BoxRightBent], xR + c + 20, 135);
        out.Boxes[BoxRightNextTop].Left = xR + c + 20;
        out.Boxes[BoxRightNextTop].Top = 35;
    } else {
        out.Boxes[BoxRightNextTop].Visible = false;
    }
    if (rightUsable && s.Right.BottomDifference < 10) {
        g.Line(xR - c, 210, W - 10, 210, StubColour(s.Group(BoxRightStraight)));
        if (s.Right.BottomContinuous >= 1) g.Line(xR - c - q, 210, xR - c, 210, NeighbourL4);
        place(out.Arrows[3], xR + c - 30, 225);
        place(out.Arrows[7], xR - c + 10, 195);
        place(out.Boxes[BoxRightStraight], xR + c + 20, 175);
        out.Boxes[BoxRightNextBottom].Left = xR + c + 20;
        out.Boxes[BoxRightNextBottom].Top = 245;
    } else {
        out.Boxes[BoxRightNextBottom].Visible = false;
    }

    // Boxes of the beam.
    const double mid = (xL + xR) / 2;
    // The boxes are 84 pixels wide in the window, so starting 40 left of the middle puts them
    // nearly centred.
    place(out.Boxes[BoxStraight], mid - 40, 230);
    place(out.Boxes[BoxMontage], mid - 40, 50);
    place(out.Boxes[BoxStirrup], mid - 40, 100);
    place(out.Boxes[BoxWeb], mid - 40 + 100, 100);
    place(out.Boxes[BoxBent1], xL + q + 100, 143);
    place(out.Boxes[BoxBent2], xL + q + 100, 175);
    // Cantilevers have no bent bar line, so the two boxes that `place` has just shown are hidden
    // again.
    out.Boxes[BoxBent1].Visible = out.Boxes[BoxBent2].Visible = kind != 3 && kind != 4;
    // A split group has its upper line at y 65 instead of 70, so the box moves up by the same 5
    // pixels. With a box height of 36 its foot comes to 66 or 71, right at the line it belongs to.
    place(out.Boxes[BoxLeftTop], xL + c + 20, s.Left.ContinuingCount < lt.Count ? 30 : 35);
    place(out.Boxes[BoxLeftBottom], xL + c + 20, 245);
    place(out.Boxes[BoxRightTop], xR - c - 100, s.Right.ContinuingCount < rt.Count ? 30 : 35);
    place(out.Boxes[BoxRightBottom], xR - c - 100, 245);
    auto product = [&](int box) { return s.Group(box).Count * s.Group(box).Diameter; };
    // A cantilever hides the boxes of one end, but only while both groups there are empty;
    // existing bars stay visible and can be edited.
    const bool hideLeft = kind == 3 && product(BoxLeftTop) + product(BoxLeftBottom) == 0;
    const bool hideRight = kind == 4 && product(BoxRightTop) + product(BoxRightBottom) == 0;
    out.Boxes[BoxLeftTop].Visible = out.Boxes[BoxLeftBottom].Visible = !hideLeft;
    out.Boxes[BoxRightTop].Visible = out.Boxes[BoxRightBottom].Visible = !hideRight;

    // Leader marks and the continuing counts.
    g.Width(2);
    if (kind != 3) {
        // Each mark is a narrow ellipse around the bars of a section and a short line towards its
        // label. The line meets the ellipse at its tip: centre 100 plus radius 40 gives 140, and
        // 225 minus 30 gives 195. Changing one value means changing the other.
        g.Line(xL + c + 30, 150, xL + c + 12, 140, Leader);
        g.Ellipse(xL + c + 12, 100, 40, 10, Leader);
        g.Line(xL + c + 30, 180, xL + c + 12, 195, Leader);
        g.Ellipse(xL + c + 12, 225, 30, 8, Leader);
    }
    if (kind != 4) {
        g.Line(xR - c - 30, 180, xR - c - 12, 195, Leader);
        g.Ellipse(xR - c - 12, 225, 30, 8, Leader);
        g.Line(xR - c - 30, 150, xR - c - 12, 140, Leader);
        g.Ellipse(xR - c - 12, 100, 40, 10, Leader);
    }
    if (leftUsable && s.Left.TopDifference < 10) {
        g.Line(xL - c - 12, 140, xL - c + 1, 155, Leader);
        g.Ellipse(xL - c - 12, 100, 40, 10, Leader);
    }
    if (leftUsable && s.Left.BottomDifference < 10) {
        g.Line(xL - c + 1, 260, xL - c - 12, 255, Leader);
        g.Ellipse(xL - c - 12, 225, 30, 8, Leader);
    }
    if (rightUsable && s.Right.TopDifference < 10) {
        g.Line(xR + c + 12, 140, xR + c - 1, 155, Leader);
        g.Ellipse(xR + c + 12, 100, 40, 10, Leader);
    }
    if (rightUsable && s.Right.BottomDifference < 10) {
        g.Line(xR + c + 1, 260, xR + c + 12, 255, Leader);
        g.Ellipse(xR + c + 12, 225, 30, 8, Leader);
    }
    if (kind != 3 && kind != 4) {
        g.Line(mid - 100, 235, mid - 122, 245, Leader);
        g.Ellipse(mid - 100, 215, 20, 6, Leader);
    }
    if (leftUsable && s.Left.TopDifference < 10) {
        if (s.Left.ContinuingCount >= 1)
            g.Text(xL + q - 30, 70, Num(s.Left.ContinuingCount) + "Ø" + Num(lt.Diameter), Navy);
        // The row of dashes is the text of a box without bars, which would only clutter the
        // picture.
        if (out.BoxTexts[BoxLeftNextTop] != "--------")
            g.Text(xL - lr, 70, out.BoxTexts[BoxLeftNextTop], Navy);
    }
    if (rightUsable && s.Right.TopDifference < 10) {
        if (s.Right.ContinuingCount >= 1)
            g.Text(xR - q, 70, Num(s.Right.ContinuingCount) + "Ø" + Num(rt.Diameter), Navy);
        if (out.BoxTexts[BoxRightNextTop] != "--------")
            g.Text(xR + rr - 30, 70, out.BoxTexts[BoxRightNextTop], Navy);
    }

    // Section labels.
    const double labelPlaces[9][2] = {{xL + c + 35, 145}, {xR - c - 35, 145}, {xL + c + 35, 175}, {xR - c - 35, 175},
                                      {xL - c - 15, 160}, {xL - c - 15, 260}, {xR + c + 5, 160},  {xR + c, 260},
                                      {mid - 125, 240}};
    // The order matches labelPlaces and the window's label names. For a right-aligned label the
    // place is its right edge, since its width is known only once the window has set the text.
    const bool rightAligned[9] = {false, true, false, true, false, false, true, true, true};
    for (std::size_t i = 0; i < 9; ++i) {
        out.Labels[i] = {labelPlaces[i][0], labelPlaces[i][1], out.Check.Labels[i].Checked};
        out.LabelRightAligned[i] = rightAligned[i];
    }
    // Replaces the flag taken from Checked for the four support labels, so they appear and vanish
    // together with the add boxes of their end.
    out.Labels[0].Visible = out.Labels[2].Visible = !hideLeft;
    out.Labels[1].Visible = out.Labels[3].Visible = !hideRight;
    if (kind == 3 || kind == 4) out.Labels[8].Visible = false;

    // Area texts of boxes 0 to 14.
    for (int i = 0; i <= 14; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // An empty text tells the window to hide the area label, so a hidden box never leaves its
        // area behind. This has to follow the last change of box visibility.
        out.AreaTexts[k] = out.Boxes[k].Visible ? BeamToolBoxAreaText(out.BoxTexts[k], i) : std::string();
    }
    // Placed from the montage box, and the lock from this check box in turn, so both follow when
    // that box moves.
    out.Check1 = {out.Boxes[BoxMontage].Left - 70, 32, true};
    out.LockMon = {out.Check1.Left - 23, out.Check1.Top - 2, true};
    // The shortfall counter has been through the section checks by now; a value other than 0 takes
    // the OK button away.
    out.OkShown = s.SectionShortfall == 0;

    // Notes, widths and capacities.
    g.Width(1);
    g.Style(gui::vbSolid);
    out.Notes = BeamToolNotesOf(s, o, P, p.ScaleHeight());
    for (const ToolText& t : out.Notes.Texts) {
        // The special font is set for this text alone and Arial restored at once, as the font
        // stays on the picture for later texts.
        if (t.FixedFont) p.SetFontName("Courier Zov");
        g.Text(t.X, t.Y, t.Text, t.Colour);
        if (t.FixedFont) p.SetFontName("Arial");
    }
    for (const AnchorageMark& m : out.Notes.Marks) DrawAnchorageMark(p, m.X1, m.X2, m.Y, m.Diameter);
    // DrawAnchorageMark leaves red as the fore colour when there were marks, so navy is set again
    // at the end.
    p.SetForeColor(Navy);
    return out;
}

}  // namespace virmon
