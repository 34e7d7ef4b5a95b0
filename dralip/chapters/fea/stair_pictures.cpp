/*
 * Renders a stair group in a hidden OpenGL view and turns the result into the picture that is
 * printed. The view must be set up first, since that creates the viewport and its camera; the list
 * builder then draws edges, supports, result bands and steps and keeps the rendering, and the last
 * step trims, scales and labels it. StairPictures carries the picture kind, the design inputs, the
 * level values and the images between these steps. The plate comes from the shared Stairs state,
 * whose joint flags the drawing also changes.
 */
#include "dralip/chapters/fea/stair_pictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QPainter>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"
#include "dralip/chapters/fea/stair_bands.h"
#include "dralip/chapters/fea/stair_model.h"
#include "dralip/chapters/wall_effect/slab_classes.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/point_location.h"
#include "dralip/plan/stair_steps.h"
#include "engineering/geometry/stair_step_lines.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "platform/rt/codepage.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace dralip::fea {

StairPictureState StairPictures;

namespace {

using JR = model::StairJointRecord;
using MR = model::StairMeshRecord;
using common::Vec2;

// The hidden picture box the view renders into (11715 x 8850 twips) and
// the viewport of the group in work.
struct ViewHost {
    // The viewport in OglEkr draws into OglScr, which sits on Form, so they are created in this
    // order.
    std::unique_ptr<gui::Form> Form;
    std::unique_ptr<gui::PictureBox> OglScr;
    std::unique_ptr<common::Ogl> OglEkr;
};
// Kept for the life of the program and never destroyed: its widgets must not
// outlive the application object in a static destructor.
ViewHost& Host() {
    static ViewHost& h = *new ViewHost;
    if (!h.Form) {
        h.Form = std::make_unique<gui::Form>();
        // At 96 dpi a pixel is 15 twips, so the view measures 781 x 590 pixels.
        h.Form->SetClientSize(11715, 8850);
        h.OglScr = std::make_unique<gui::PictureBox>(*h.Form);
        // Scale mode 3 counts in pixels.
        h.OglScr->SetScaleMode(3);
        h.OglScr->SetBorderStyle(0);
        h.OglScr->Move(0, 0, 11715, 8850);
    }
    return h;
}

const model::StairMeshTables& Plate() { return Stairs.Plate; }
std::int32_t SlabCount() { return std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001); }

// Gives null for a number outside the table, among them the 0 in the fourth corner of a triangle.
// The pointer leads into the shared table and holds only until the plate is rebuilt.
const JR* JointAt(std::int32_t j) {
    return j >= 1 && j <= Plate().StairJointCount && static_cast<std::size_t>(j) < Plate().KoorMer.size() ? &Plate().KoorMer[static_cast<std::size_t>(j)] : nullptr;
}

// A point of the plate in drawing axes: (X, Z, Y), the height vertical.
void Vertex(float x, float y, float z) { glVertex3f(x, z, y); }
// Must swap the axes just as Vertex does, or the light would fall on the wrong sides.
void Normal(float nx, float ny, float nz) { glNormal3f(nx, nz, ny); }

// The corner of a slab is the point where two of its axes cross.
Vec2 Corner(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }
Vec2 Mid(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The unit vector from q towards p (divided by 1 for a zero length).
Vec2 Unit(Vec2 p, Vec2 q) {
    Vec2 d{p.x - q.x, p.y - q.y};
    float l = std::hypot(d.x, d.y);
    if (l == 0) l = 1;
    return {d.x / l, d.y / l};
}

// Red takes the lowest byte and blue the highest, the reverse of Qt's pixel order; the legend
// takes the bytes apart accordingly.
constexpr std::uint32_t Rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r + 256 * g + 65536 * b); }
constexpr std::array<std::uint32_t, 12> PaletteColours = {Rgb(0, 40, 153),    Rgb(51, 50, 224),   Rgb(90, 90, 255),   Rgb(127, 180, 220),
                                                          Rgb(127, 205, 200), Rgb(137, 245, 200), Rgb(157, 255, 150), Rgb(215, 235, 107),
                                                          Rgb(244, 209, 74),  Rgb(255, 140, 50),  Rgb(255, 40, 40),   Rgb(255, 100, 100)};
constexpr int PaletteComponents[12][3] = {{40, 70, 220},   {90, 140, 255},  {127, 180, 220}, {127, 205, 200},
                                          {137, 245, 200}, {157, 255, 150}, {215, 235, 107}, {244, 209, 74},
                                          {255, 140, 50},  {255, 80, 60},   {255, 100, 100}, {255, 100, 100}};

// The joints of the group on this storey supply the values for the levels, and each element is
// then cut along those levels and filled band by band. An element's corners are valued through the
// same function as the group, so they lie on the same scale.
void DrawStairResultBands(std::int32_t storey, std::int32_t group) {
    const model::StairMeshTables& p = Plate();
    // Each picture designs with the project's values as they stand now.
    StairPictures.DesignInputs = StairDesignInputsOfProject();
    StairPictures.DesignInputsLoaded = true;
    std::vector<float> values;
    for (std::int32_t j = 1; j <= p.StairJointCount; ++j) {
        const JR& r = p.KoorMer[static_cast<std::size_t>(j)];
        if (r.Get(JR::Storey) == storey && r.Get(JR::StairGroup) == group) values.push_back(static_cast<float>(StairJointValue(j)));
    }
    const StairLevels levels = StairBandLevels(values, StairPictures.StairViewKind);
    // Kept for the legend, which is drawn later from this state. A picture must therefore be
    // composed before the next group is rendered.
    for (int k = 1; k <= 10; ++k) StairPictures.StairPaletteValues[static_cast<std::size_t>(k)] = levels.L[static_cast<std::size_t>(k)];
    StairPictures.StairPaletteColours = PaletteColours;
    glLineWidth(1);
    for (std::int32_t m = 1; m <= p.StairMeshCount; ++m) {
        const MR& e = p.MeshMer[static_cast<std::size_t>(m)];
        if (e.Get(MR::Storey) != storey || e.Get(MR::StairGroup) != group) continue;
        // A fourth corner of 0 marks a triangle.
        const int n = e.Corner(4) > 0 ? 4 : 3;
        // One entry more than corners: the first is repeated at the end, so that the last edge
        // also finds its far end at the next index.
        std::vector<std::array<float, 3>> c(static_cast<std::size_t>(n) + 1);
        std::vector<float> v(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) {
            const std::int32_t j = e.Corner(k);
            const JR* r = JointAt(j);
            if (r) c[static_cast<std::size_t>(k - 1)] = {r->Get(JR::X), r->Get(JR::Y), r->Get(JR::Z)};
            v[static_cast<std::size_t>(k - 1)] = j > 0 ? static_cast<float>(StairJointValue(j)) : 0.0f;
        }
        c[static_cast<std::size_t>(n)] = c[0];
        float nx = 0, ny = 0, nz = 0;
        common::SetNormal3P(c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1], c[2][2], nx, ny, nz);
        // The corner order may run either way round; turning a downward normal over lights the
        // plate from above in both cases.
        if (nz < 0.1f) nx = -nx, ny = -ny, nz = -nz;
        // The normal already points up, so both faces can share its lighting; the two-sided mode
        // set for the edge strips is not wanted here.
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
        Normal(nx, ny, nz);
        std::vector<std::array<float, 3>> polygon;
        for (const BandPoint& b : SplitIntoBands(levels, v)) {
            if (b.Edge >= 1) {
                const auto& a = c[static_cast<std::size_t>(b.Edge - 1)];
                const auto& z = c[static_cast<std::size_t>(b.Edge)];
                // T runs from 0 at the edge's first corner to 1 at the next: T = 0.25 between
                // heights 1 and 3 gives 1.5.
                polygon.push_back({a[0] + b.T * (z[0] - a[0]), a[1] + b.T * (z[1] - a[1]), a[2] + b.T * (z[2] - a[2])});
                continue;
            }
            // An end record holds the band number as a float. It is rounded and held within the
            // twelve colours before it serves as an index.
            const int band = std::clamp(static_cast<int>(rt::RoundEven(b.Value)), 0, 11);
            // Divided by 655, a full component of 255 becomes about 0.39, which leaves room for
            // several lights adding up on one surface.
            glColor3f(PaletteComponents[band][0] / 655.0f, PaletteComponents[band][1] / 655.0f, PaletteComponents[band][2] / 655.0f);
            glBegin(GL_POLYGON);
            for (const auto& q : polygon) Vertex(q[0], q[1], q[2]);
            glEnd();
            // The next band of the element starts with an empty outline; without this its points
            // would be joined to the previous band's.
            polygon.clear();
        }
    }
}

void DrawSteps(const std::vector<std::int32_t>& slabs) {
    glColor3f(0.4f, 0.4f, 0.5f);
    for (const std::int32_t s : slabs) {
        if (s < 1 || s > SlabCount()) continue;
        const std::uint8_t kind = floorfields::SlabClass(s);
        if (kind != 1 && kind != 3) continue;
        // Fills the one shared step list, so the steps of a slab are copied out and drawn before
        // the next slab is built.
        BuildStairSteps(s, 2);
        StairStepListState& t = StairStepList;
        const std::int32_t count = std::min<std::int32_t>(t.Count, 150);
        // A slab without steps is left out. Otherwise the records 0..count are used, one more than
        // the count, hence the size of the copy.
        if (count < 1) continue;
        // Side 2 is the inner edge, drawn first; side 1 the outer.
        std::vector<engineering::StairStep> steps(static_cast<std::size_t>(count) + 1);
        for (std::int32_t i = 0; i <= count; ++i) {
            const StairStepRecord& r = t.Records[i];
            engineering::StairStep& e = steps[static_cast<std::size_t>(i)];
            e.LastPoint = r.LastPoint;
            // Seven entries are copied, index 0 included, so that the point numbers mean the same
            // on both sides.
            std::copy(r.Side2X, r.Side2X + 7, e.AX), std::copy(r.Side2Y, r.Side2Y + 7, e.AY);
            std::copy(r.Side1X, r.Side1X + 7, e.BX), std::copy(r.Side1Y, r.Side1Y + 7, e.BY);
            e.Level = r.Elevation;
        }
        const std::vector<engineering::StairLine> lines = engineering::StairStepLines(steps);
        // The table keeps the raised treads and their back ends.
        for (std::int32_t i = 0; i <= count; ++i) {
            StairStepRecord& r = t.Records[i];
            const engineering::StairStep& e = steps[static_cast<std::size_t>(i)];
            std::copy(e.AX, e.AX + 7, r.Side2X), std::copy(e.AY, e.AY + 7, r.Side2Y);
            std::copy(e.BX, e.BX + 7, r.Side1X), std::copy(e.BY, e.BY + 7, r.Side1Y);
            r.Elevation = e.Level;
        }
        glBegin(GL_LINES);
        for (const engineering::StairLine& l : lines) Vertex(l.x1, l.y1, l.z1), Vertex(l.x2, l.y2, l.z2);
        glEnd();
    }
}

}  // namespace

StairDesignInputs StairDesignInputsOfProject() {
    StairDesignInputs in;
    // The slabs' own concrete and steel classes, with the factors of the
    // frame's material set.
    common::SetElementMaterial(0);
    const common::MaterialState& m = common::Materials;
    in.Fck = common::ConcreteStrength(wall_effect::SlabConcreteClass());
    in.Fyk = common::SteelStrength(wall_effect::SlabSteelClass());
    // The design divides by this factor, so 0 is replaced by 1.
    in.SteelFactor = m.SteelMaterialFactor != 0 ? m.SteelMaterialFactor : 1;
    in.ConcreteDivisor = common::MaterialFactor(1);
    // Option 10.1, the 61st value of the options file: the cover of the
    // longitudinal bars (cm), the beams' cover.
    in.ConcreteCover = model::Options.Value[10][1];
    // Options 9.1 and 9.2: the slabs' clear cover (cm) and the least tension
    // ratio of two-way slabs; the code table's first strength reduction
    // factor is that of flexure.
    in.SlabClearCover = model::Options.Value[9][1];
    in.MinRatio = model::Options.Value[9][2];
    in.CodeIndex = m.DesignCodeIndex;
    in.FlexureFactor = model::CodeTables.PhiFactors[1];
    in.DeadLoadFactor = model::CodeTables.DesignDeadFactor;
    in.LiveLoadFactor = model::CodeTables.DesignLiveFactor;
    return in;
}

double StairJointValue(std::int32_t joint) {
    StairPictureState& st = StairPictures;
    // Serves a caller that asks for a joint before any picture was drawn; from then on the stored
    // inputs are used until a picture reads them again.
    if (!st.DesignInputsLoaded) st.DesignInputs = StairDesignInputsOfProject(), st.DesignInputsLoaded = true;
    const StairDesignInputs& in = st.DesignInputs;
    const JR* r = JointAt(joint);
    if (!r) return 0;
    const StairJointMoments m{r->Get(JR::Moment11G), r->Get(JR::Moment11Q), r->Get(JR::Moment22G), r->Get(JR::Moment22Q)};
    const std::int16_t slab = r->Get(JR::SlabNumber);
    // A joint without a valid slab gets the thickness 0, which makes the design fall back on the
    // last positive one in ThicknessMemory.
    const double thickness = slab >= 1 && slab <= SlabCount() ? floorfields::SlabThickness(slab) : 0.0;
    return fea::StairJointValue(m, StairPictures.StairViewKind, thickness, StairPictures.ThicknessMemory, in);
}

// Mode 0 takes a point on the slab's outline and gives the direction along that edge. Modes 1 and
// 2 work on a flight: they give the middle of its higher end and a direction across the run, with
// opposite signs for the two modes. When nothing fits, both arguments keep what they held, so
// callers set them beforehand.
void StairSlabDirection(int mode, std::int32_t slab, Vec2& point, Vec2& direction) {
    if (slab < 1 || slab > SlabCount()) return;
    if (floorfields::SlabClass(slab) != 1 && mode > 0) return;
    const model::FloorEntry& f = model::Model.FloorTable[slab];
    // Entries 1..4 go round the slab and entry 5 repeats the first, so that edge i runs from c[i]
    // to c[i + 1] for the fourth edge too.
    const Vec2 c[6] = {{}, Corner(f.V9, f.V11), Corner(f.V10, f.V11), Corner(f.V10, f.V12), Corner(f.V9, f.V12), Corner(f.V9, f.V11)};
    if (mode == 0) {
        for (int i = 1; i <= 4; ++i) {
            if (PointOnSegmentCheck({point.x, point.y}, {c[i].x, c[i].y}, {c[i + 1].x, c[i + 1].y}) <= 0) continue;
            const float d1 = Distance(point, c[i]), d2 = Distance(point, c[i + 1]);
            // Points from the nearer corner towards the farther one: a point 3 m from c[1] and 1 m
            // from c[2] looks towards c[1].
            direction = d1 >= d2 ? Unit(point, c[i + 1]) : Unit(point, c[i]);
            return;
        }
        return;
    }
    const std::int16_t code = floorfields::StairCode(slab);
    int state = code;
    if (code > 10) {
        // A code above 10 carries an angle in tenths of a degree plus 10: 910 gives 90 degrees and
        // state 1, 1810 gives 180 and state 3. Angles from 315 on join those below 45 in state 4.
        const auto a = rt::RoundEven((code - 10) / 10.0);
        state = a < 45 ? 4 : a < 135 ? 1 : a < 225 ? 3 : a < 315 ? 2 : 4;
    }
    Vec2 e1, e2;
    // e1 is the middle of the edge at the start level and e2 that of the opposite edge. Any other
    // code leaves both at the origin, and the unit vector is then zero.
    switch (state) {
        case 1: e1 = Mid(c[4], c[3]), e2 = Mid(c[2], c[1]); break;
        case 2: e1 = Mid(c[2], c[1]), e2 = Mid(c[4], c[3]); break;
        case 3: e1 = Mid(c[3], c[2]), e2 = Mid(c[4], c[1]); break;
        case 4: e1 = Mid(c[4], c[1]), e2 = Mid(c[3], c[2]); break;
        default: break;
    }
    // The levels are stored in cm.
    const float l1 = floorfields::StartLevel(slab) / 100.0f, l2 = floorfields::EndLevel(slab) / 100.0f;
    Vec2 u;
    if (mode == 1) {
        // With start level 3.0 and end level 1.5 both modes take e1, but mode 1 looks from e1 to
        // e2 and mode 2 from e2 to e1. At equal levels mode 1 takes e1 and mode 2 takes e2.
        if (l1 >= l2) point = e1, u = Unit(e2, e1);
        else point = e2, u = Unit(e1, e2);
    } else {
        if (l1 > l2) point = e1, u = Unit(e1, e2);
        else point = e2, u = Unit(e2, e1);
    }
    direction = common::Vec2Perp(u);
}

// Measures the group's joints, chooses the side to look from by its flights and landing, and
// creates a fresh viewport with camera and lights. Nothing is drawn yet; the display list is
// filled afterwards.
void SetUpStairView(std::int32_t storey, std::int32_t group) {
    const model::StairMeshTables& p = Plate();
    float xMin = 10000, yMin = 10000, zMin = 10000, xMax = -10000, yMax = -10000, zMax = -10000;
    for (std::int32_t j = 1; j <= p.StairJointCount; ++j) {
        const JR& r = p.KoorMer[static_cast<std::size_t>(j)];
        if (r.Get(JR::Storey) != storey || r.Get(JR::StairGroup) != group) continue;
        xMin = std::min(xMin, r.Get(JR::X)), xMax = std::max(xMax, r.Get(JR::X));
        yMin = std::min(yMin, r.Get(JR::Y)), yMax = std::max(yMax, r.Get(JR::Y));
        zMin = std::min(zMin, r.Get(JR::Z)), zMax = std::max(zMax, r.Get(JR::Z));
    }
    // The highest and lowest flights and the highest landing.
    int highest = -1000, lowest = 1000, landingLevel = -1000;
    std::int32_t top = 0, bottom = 0, landing = 0;
    for (std::int32_t m = 1; m <= p.StairMeshCount; ++m) {
        const MR& e = p.MeshMer[static_cast<std::size_t>(m)];
        const std::int16_t s = e.Get(MR::SlabIndex);
        if (e.Get(MR::StairGroup) != group || s < 1 || s > SlabCount()) continue;
        const int a = floorfields::StartLevel(s), b = floorfields::EndLevel(s);
        if (floorfields::SlabClass(s) == 1) {
            // Both ends count, because a flight may be entered from its top or from its bottom.
            for (const int l : {a, b})
                if (l > highest) highest = l, top = s;
            for (const int l : {a, b})
                if (l < lowest) lowest = l, bottom = s;
        } else if (floorfields::SlabClass(s) == 0 && a == b && a > landingLevel) {
            landingLevel = a, landing = s;
        }
    }
    // Without a flight in the group the view direction stays along the x axis.
    Vec2 d{1, 0};
    if (top > 0) {
        Vec2 point, dir;
        StairSlabDirection(1, top, point, dir);
        if (landing > 0) {
            // The point is still the one found on the top flight. If it lies on an edge of the
            // landing, the direction along that edge replaces dir; if not, the flight's own
            // direction stays.
            StairSlabDirection(0, landing, point, dir);
            d = dir;
            // A landing more than 20 cm below the highest flight end turns the view round: landing
            // 150 and flight end 300 give 170 < 300.
            if (landingLevel + 20 < highest) d = {-d.x, -d.y};
        } else if (bottom > 0 && bottom != top) {
            // Without a landing the direction runs from the top flight's point to the bottom
            // flight's.
            Vec2 p2, d2;
            StairSlabDirection(2, bottom, p2, d2);
            d = Unit(p2, point);
        } else {
            d = dir;
        }
    }
    const float dx = xMax - xMin, dy = yMax - yMin;
    // Storeys outside the table count as level 0, so storey 0 can still ask for the one below it.
    const auto level = [](std::int32_t s) { return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0f; };
    const float dz = level(storey) - level(storey - 1);
    // The camera distance follows the plan diagonal or the storey height, whichever is larger, so
    // that a narrow and tall stair fits too.
    float size = std::hypot(dx, dy) > 0 ? std::hypot(dx, dy) : 0.0f;
    if (dz > size) size = dz;
    ViewHost& h = Host();
    h.OglScr->SetAutoRedraw(true);
    // The viewport of the previous group is released before a new one is bound to the same picture
    // box.
    if (h.OglEkr) h.OglEkr->Unload();
    h.OglEkr = std::make_unique<common::Ogl>();
    common::Ogl& o = *h.OglEkr;
    o.Init(*h.OglScr, true);
    // Replaces the viewport's event handler with an empty one, so it handles no events while a
    // picture is drawn.
    o.PumpEvents = [] {};
    o.MakeCurrent();
    glClearColor(1, 1, 1, 1);  // the stair pictures stand on white
    o.Perspektive = true;
    o.SetMelvoraCoordinates(true);
    // Looks the viewport up at each call instead of capturing it, since the next group replaces
    // the object. It replays the lists 1..m_OGLListSA, so it draws nothing until a list is counted
    // there.
    o.DrawWorld = [] {
        common::Ogl* v = Host().OglEkr.get();
        if (!v) return;
        v->MakeCurrent();
        for (std::int32_t i = 1; i <= v->m_OGLListSA; ++i) glCallList(static_cast<GLuint>(i));
    };
    // The centre is passed in drawing axes, height second, as are the light positions below.
    o.SetProjectEye(d.x, 1.2f, d.y, xMin + dx / 2, zMin + dz / 2, yMin + 2 * dy / 3, size / 2);
    const float xc = xMin + dx / 2, yc = yMin + dy / 2;
    // A row holds a position and a colour: one light above the stair, a weaker one below and one
    // on each of the four sides.
    const float lights[6][6] = {{xc, zMax + 6, yc, 1, 1, 1},
                                {xc, zMin - 10, yc, 0.5f, 0.5f, 0.5f},
                                {xMin - 10, zMax + dz / 2, yc, 0.7f, 0.7f, 0.7f},
                                {xMax + 10, zMax + dz / 2, yc, 0.7f, 0.7f, 0.7f},
                                {xc, zMax + dz / 2, yMin - 10, 0.7f, 0.7f, 0.7f},
                                {xc, zMax + dz / 2, yMax + 10, 0.7f, 0.7f, 0.7f}};
    for (int n = 0; n < 6; ++n) {
        o.SetLightPos(n, lights[n][0], lights[n][1], lights[n][2]);
        o.SetLightColor(n, lights[n][3], lights[n][4], lights[n][5]);
    }
    glDisable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes filled faces slightly back in depth, so that step lines lying in the same plane are
    // not hidden by them.
    glPolygonOffset(1, 1);
    o.SetTranslate(0, 0, 0);
}

// Draws the group into display list 1 and keeps the rendering. The edge strips come before the
// support balls because they mark the joints that need no ball, and they also collect the slabs
// whose steps are drawn last. Does nothing when no view was set up.
void BuildStairPictureList(std::int32_t storey, std::int32_t group) {
    common::Ogl* o = Host().OglEkr.get();
    if (!o) return;
    o->MakeCurrent();
    model::StairMeshTables& p = Stairs.Plate;
    glNewList(1, GL_COMPILE_AND_EXECUTE);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    // The edge strips can be seen from either face, so both are lit.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    std::vector<std::int32_t> slabs;
    for (std::int32_t m = 1; m <= p.StairMeshCount; ++m) {
        const MR& e = p.MeshMer[static_cast<std::size_t>(m)];
        if (e.Get(MR::StairGroup) != group) continue;
        const std::int16_t s = e.Get(MR::SlabIndex);
        // Meshes of one slab repeat its index; each slab is listed once, so its steps are drawn
        // once, and at most 100 are kept.
        if (std::find(slabs.begin(), slabs.end(), s) == slabs.end() && slabs.size() < 100) slabs.push_back(s);
        const int n = e.Corner(4) > 0 ? 4 : 3;
        const std::uint8_t flags = static_cast<std::uint8_t>(e.Get(MR::FreeEdgeBits));
        for (int k = 1; k <= n; ++k) {
            // Bit k stands for edge k, so edge 1 has the value 2 and bit 0 is not used.
            if ((flags & (1u << k)) == 0) continue;
            // The last edge leads back to corner 1.
            const std::int32_t a = e.Corner(k), b = e.Corner(k == n ? 1 : k + 1);
            JR* ja = a >= 1 && a <= p.StairJointCount ? &p.KoorMer[static_cast<std::size_t>(a)] : nullptr;
            JR* jb = b >= 1 && b <= p.StairJointCount ? &p.KoorMer[static_cast<std::size_t>(b)] : nullptr;
            if (!ja || !jb) continue;
            for (JR* j : {ja, jb}) {
                const std::int16_t f = j->Get(JR::Flags);
                // Bit 8 marks a joint with bit 4 that lies on a free edge, and the loop below
                // draws no ball there. The mark is written to the shared plate and stays for later
                // pictures.
                if ((f & 4) != 0) j->Set(JR::Flags, static_cast<std::int16_t>(f | 8));
            }
            const float ax = ja->Get(JR::X), ay = ja->Get(JR::Y), az = ja->Get(JR::Z);
            const float bx = jb->Get(JR::X), by = jb->Get(JR::Y), bz = jb->Get(JR::Z);
            glColor3f(0.1f, 0.4f, 0.5f);
            float nx = 0, ny = 0, nz = 0;
            // The third point lies 0.2 below the second, so the strip hangs upright from the edge
            // and its normal is horizontal.
            common::SetNormal3P(ax, ay, az, bx, by, bz, bx, by, bz - 0.2f, nx, ny, nz);
            Normal(-nx, -ny, -nz);
            glBegin(GL_QUADS);
            Vertex(ax, ay, az), Vertex(bx, by, bz), Vertex(bx, by, bz - 0.2f), Vertex(ax, ay, az - 0.2f);
            glEnd();
        }
    }
    GLUquadric* q = gluNewQuadric();
    // A null quadric ends the loop at once: the balls are left out and the rest of the picture is
    // still drawn.
    for (std::int32_t j = 1; j <= p.StairJointCount && q; ++j) {
        const JR& r = p.KoorMer[static_cast<std::size_t>(j)];
        const std::int16_t f = r.Get(JR::Flags);
        if (r.Get(JR::Storey) != storey || r.Get(JR::StairGroup) != group || (f & 4) == 0 || (f & 8) != 0) continue;
        glColor3f(0.1f, 0.4f, 0.6f);
        glPushMatrix();
        // Translated in drawing axes, height second, because this call does not pass through
        // Vertex.
        glTranslatef(r.Get(JR::X), r.Get(JR::Z), r.Get(JR::Y));
        gluSphere(q, 0.05, 16, 16);
        glPopMatrix();
    }
    if (q) gluDeleteQuadric(q);
    DrawStairResultBands(storey, group);
    DrawSteps(slabs);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    glDisable(GL_LIGHTING);
    glPopMatrix();
    glEndList();
    // Must be set before Display, whose drawing callback replays only as many lists as this
    // counts.
    o->m_OGLListSA = 1;
    o->Display(0);
    // A deep copy, so the next group drawn into the same box does not change this picture.
    StairPictures.Rendered = Host().OglScr->Image().copy();
}

// Projects with the camera of the current group, so it must be asked before the next group's view
// is set up. The height goes second, as in Vertex.
bool StairPointOnRendering(float x, float y, float z, float& px, float& py) {
    const common::Ogl* o = Host().OglEkr.get();
    if (!o) return false;
    float depth = 0;
    o->Model2VB(x, z, y, px, py, depth);
    return true;
}

// Takes the low and high byte of a 16-bit pixel apart into 5, 6 and 5 bits, lowest first, and
// widens each to the top of its 8-bit step. Bytes 255 and 255 give 255, 255, 255; bytes 0 and 0
// give 7, 3, 7.
void SplitPixel16(int& first, int& second, int& third) {
    const int l = first, h = second;
    first = l & 31;
    second = (l & 224) / 32 + (h & 7) * 8;
    third = (h & 248) / 8;
    first = (first + 1) * 8 - 1;
    second = (second + 1) * 4 - 1;
    third = (third + 1) * 8 - 1;
}

void FindDrawnExtent(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom, const QImage& picture) {
    if (picture.width() == 0) return;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // These start values stay when nothing is drawn, so right <= left and bottom <= top tell the
    // caller that the picture is blank.
    left = 2000, top = 0, right = 0, bottom = 0;
    // The top left pixel stands for the background; whatever differs from it counts as drawn.
    const QRgb reference = image.pixel(0, 0) & 0xFFFFFFu;
    // Rows count from 1 so that top = 0 can mean that no drawn row was met yet; columns count from
    // 0.
    for (int row = 1; row <= image.height(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row - 1));
        bool drawn = false;
        for (int col = 0; col < image.width(); ++col) {
            if ((line[col] & 0xFFFFFFu) == reference) continue;
            drawn = true;
            left = std::min(left, col);
            right = std::max(right, col);
        }
        if (drawn) {
            if (top == 0) top = row;
            bottom = row;
        }
    }
}

// Cuts the rendering to its drawn part, shrinks it to the space on the page and adds the legend
// below. The return value is 0 normally, 1 when no drawn width was found and 2 when no drawn
// height was found; with both it is 2.
int MakeStairPicture(std::int32_t slabCount) {
    // Pixels per millimetre at 96 dpi, about 3.78.
    const double p = 96.0 / 25.4;
    const double t = (5.0 + slabCount) * 3;
    // The slab table takes 3 mm for each slab and five lines more; half of the rest less 30 mm is
    // the picture's height. A page of 270 with 5 slabs gives (270 - 30) / 2 - 30 = 90 mm.
    double a = static_cast<double>(rt::RoundEven((Engine.UsablePageHeight - t) / 2 - 30));
    if (a < 20) a = 20;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    const QImage& source = StairPictures.Rendered;
    FindDrawnExtent(left, top, right, bottom, source);
    int result = 0;
    if (right <= left) left = 1, right = static_cast<std::int32_t>(rt::RoundEven(source.width() - 5.0)), result = 1;
    if (bottom <= top) top = 1, bottom = static_cast<std::int32_t>(rt::RoundEven(source.height() - 5.0)), result = 2;
    const double w = right - left, h = bottom - top;
    // The scales only shrink: 95 mm are about 359 pixels, so a width of 700 gets 0.51 and one of
    // 300 stays as it is. The smaller of the two serves both directions and keeps the proportions.
    const double sx = w / p > 95 ? 95 * p / w : 1, sy = h / p > a ? a * p / h : 1;
    const double s = std::min(sx, sy);
    // The extra 30 pixels are the legend's strip, which stays white for picture kind 0. The width
    // is kept at 1 or more so that the image is valid.
    const int width = std::max(1, static_cast<int>(w * s)), height = static_cast<int>(h * s) + 30;
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, w * s, h * s), source, QRectF(left, top, w, h));
    }
    out.setPixel(0, 0, 0xFFFFFFFFu);
    // The legend band: ten class colours with their values, and the view's label.
    const int kind = StairPictures.StairViewKind;
    if (kind != 0) {
        QPainter painter(&out);
        QFont font("Tahoma");
        font.setPointSizeF(7);
        painter.setFont(font);
        const double A = static_cast<double>(rt::RoundEven(out.width() - 5.0)), B = out.height();
        for (int i = 1; i <= 10; ++i) {
            // With A = 300 the first box runs from 2 to 30 and the second starts at 32, which
            // leaves a small gap between the classes.
            const double x1 = static_cast<double>(rt::RoundEven(A * (i - 1) / 10 + 2));
            const double x2 = static_cast<double>(rt::RoundEven(A / 10 + x1 - 2));
            const std::uint32_t c = StairPictures.StairPaletteColours[static_cast<std::size_t>(i)];
            // The lowest byte is red, as Rgb packs it.
            painter.fillRect(QRectF(x1, B - 15, x2 - x1 + 1, 15), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(QRectF(x1, B - 15, x2 - x1, 14));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x1 + A / 20 - 13, B - 12, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromStdString(rt::Format(StairPictures.StairPaletteValues[static_cast<std::size_t>(i)], "####0.0##")));
        }
        const std::string unit = model::Options.MomentUnitSwitch() == 0 ? "  tm/m" : " kNm/m";
        const std::string moments = rt::Format(model::CodeTables.DesignDeadFactor, "##.##") + " Mg + " +
                                    rt::Format(model::CodeTables.DesignLiveFactor, "##.##") + " Mq" + unit;
        const std::string label = kind == 1 ? "Mdx =" + moments : kind == 2 ? "Mdy =" + moments : kind == 4 ? "Asx cm²/m" : kind == 5 ? "Asy cm²/m" : unit;
        painter.drawText(QRectF(5, B - 30, 400, 20), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(rt::ToUnicode(label)));
    }
    StairPictures.SCRimg = out;
    return result;
}

}  // namespace dralip::fea
