/*
 * Turns the line model and the displacements of the chosen case into displaced lines and hinge
 * spheres, and draws them as an OpenGL list. DrawDisplacedFrame3D is the entry: it obtains the
 * viewport, calls BuildDisplacedFrame for the geometry, projects the joints to picture positions
 * and sends everything to DrawGeometry. BuildDisplacedFrame makes no OpenGL calls, but reads the
 * global case, sway and hinge settings and writes the shared joint table, so these must be set
 * before it runs. The camera in DisplacedFrame survives between drawings, which lets consecutive
 * frames use one viewport.
 */
#include "virmon/displacements/displaced_frame_3d.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "common/ogl/ogl.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/displacement_file.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_lists.h"
#include "platform/rt/convert.h"
#include "virmon/displacements/fea_joint_match.h"
#include "virmon/displacements/joint_displacements.h"
#include "virmon/displacements/line_model.h"
#include "virmon/fea/fea_view_lists.h"
#include "virmon/fea/main_viewport.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

DisplacedFrameState DisplacedFrame;

namespace {

// Written to OglViewSubMode to mark the shared viewport as this view's. A viewport carrying
// another value is unloaded and built anew before drawing.
constexpr std::int32_t DisplacedViewOwner = 5;
constexpr std::int32_t ViewReady = 100;
constexpr std::uint32_t CompileAndExecute = 0x1301;
constexpr double ThermalCoefficient = 0.00001;
constexpr int ArcSegments = 16;
constexpr float SphereRadius = 0.1f;
// Larger than the sphere radius of 0.1, so on a line long enough the sphere stops 0.05 short of
// the line's end and hinges of several members at one joint stay distinguishable.
constexpr float SphereOffset = 0.15f;
constexpr float ShortestHingeLine = 0.1f;

using Colour = std::array<float, 3>;

// Kinds without a case of their own, the infill struts among them, take the default dark colour.
Colour KindColour(std::uint8_t kind) {
    switch (kind) {
        case LinePanelDiagonal: return {0.8f, 0.8f, 0.8f};
        case LineWallEdge: return {0.1f, 0.3f, 0.8f};
        case LineBeam: return {0.1f, 0.5f, 0.8f};
        case LineColumn: return {0.8f, 0.5f, 0.1f};
        case LineSupportMark: return {0.8f, 0.3f, 0.1f};
        case LineReleaseMark: return {0.1f, 0.1f, 0.1f};
        default: return {0.0f, 0.1f, 0.1f};
    }
}

// True only while animating. The MaxHingeStep test also protects the division by it in
// BuildDisplacedFrame.
bool HingeMode() {
    return MainEvents.HingeAnimation == 1.0 && LineModel.MaxHingeStep >= 1 && MainState.AnimationKind >= 1;
}

// The values of one line end at this drawing.
struct EndValues {
    // In plan dx and dy add to the coordinates, while v counts positive downwards: the level is
    // drawn as Z - s * v. Ends that no source below fills stay at 0 and are drawn undisplaced.
    double dx = 0, dy = 0, v = 0;
};

bool FeaActive() { return model::ResultFiles.FeaResultsFlag != 0; }

// Joint numbers start at 1. A result of 0 means no matching finite-element joint, and FeaResultOf
// turns that 0 into a null pointer, so the two calls can be chained without a test between them.
std::int32_t FeaJointOf(std::int32_t joint) {
    const auto& map = FeaJointMatch.FeaJointMap;
    if (joint < 1 || static_cast<std::size_t>(joint) >= map.size()) return 0;
    return map[static_cast<std::size_t>(joint)];
}

const model::FeaJointResultRecord* FeaResultOf(std::int32_t t) {
    const auto& results = model::FeaModel.FeaGdep;
    if (t < 1 || static_cast<std::size_t>(t) >= results.size()) return nullptr;
    return &results[static_cast<std::size_t>(t)];
}

}  // namespace

// Chooses the scale so that the case's larger plan peak is drawn about 40 pixels long at phase 1.
// Example: a 20 x 12 m plan in a 1140 x 700 picture gives ratios of 20/1000 and 12/600, both 0.02,
// so P is 50 pixels per metre. With a peak of 0.01 m the scale is 40 / 0.01 / 50 = 80, and 0.8 m
// drawn is 40 pixels.
double DeformationScale(std::int32_t c, double phase, int width, int height) {
    const auto& peaks = LineModel.CaseDisplacementPeaks;
    double D = 0;
    if (c >= 0 && static_cast<std::size_t>(c) < peaks.size())
        D = std::max(peaks[static_cast<std::size_t>(c)][0], peaks[static_cast<std::size_t>(c)][1]);
    // Above case 21 the peak is multiplied by a factor that grows by one every four cases, which
    // lowers the scale: cases 22 and 23 keep factor 1, 24 to 27 get 2, 28 to 31 get 3.
    if (c > 21) D *= std::floor((c - 20) / 4.0) + 1;
    const double rx = rt::CLng(LineModel.MaxX - LineModel.MinX), ry = rt::CLng(LineModel.MaxY - LineModel.MinY);
    const double ratio = std::max(rx / (width - 140), ry / (height - 100));
    const double P = ratio > 0 ? 1 / ratio : 1;
    // The sign of the phase passes into the scale, so a negative phase sways the frame to the
    // other side. Without a positive peak the result is 1 whatever the phase.
    return D > 0 ? 40 * phase / D / P : 1;
}

DisplacedFrameGeometry BuildDisplacedFrame(double phase, float baseWidth) {
    DisplacedFrameGeometry g;
    const std::int32_t c = MainState.CombinationCode;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const std::int32_t n = sr.DiaphragmCount;
    const long long S = sr.CaseStride;
    const long long joints = static_cast<long long>(std::max(0.0, sr.JointCount));
    const model::DisplacementFile file(model::Paths.ProjectBasePath + ".DIS");

    double s = DeformationScale(c, phase, MainState.PlanWidth, MainState.PlanHeight);
    const bool hinges = HingeMode();
    if (hinges) {
        double f = MainEvents.SwayOffset / LineModel.MaxHingeStep;
        // Early pushover steps would hardly move the picture, so the factor starts at 0.2: step 1
        // of 10 gives 0.2 instead of 0.1, step 6 gives 0.6. The collapse reduction is applied
        // after the clamp and can therefore take the factor below 0.2.
        f = std::clamp(f, 0.2, 1.0);
        if (MainEvents.CollapseCounter > 0) f -= MainEvents.CollapseCounter / 40;
        s *= f;
    }
    g.Scale = s;
    // In the hinge display the vertical displacements are read 19 case blocks further on in the
    // file; the diaphragm records below are read without this shift.
    const long long hingeOffset = hinges ? 19 * S : 0;
    const bool fea = FeaActive() && c < 21;
    // The thermal case moves the diaphragms by their temperature changes
    // when the project has a temperature change for it.
    const bool thermal = c == 15 && model::Model.Setting7_2 != 0;
    auto& table = LineModel.JointDisplacementTable;

    for (const FrameLine& line : LineModel.Lines) {
        // Infill-wall struts only for their own cases, by the sign of the phase.
        if (line.Kind == LineInfillStrut) {
            if (c < 17 || c > 20 || phase == 0) continue;
            // Cases 17 to 20 map to flags 1 to 4, paired 1 with 2 and 3 with 4 as opposite
            // directions. Example: case 18 has own flag 2, and at phase -0.5 flag 1 decides, read
            // from WallFlags[0]. At phase 0 there is no direction, so no strut is drawn.
            const int own = c - 16, opposite = own % 2 == 1 ? own + 1 : own - 1;
            const int flag = phase > 0 ? own : opposite;
            if (line.WallFlags[static_cast<std::size_t>(flag - 1)] == 0) continue;
        }
        std::int32_t N[2] = {line.N1, line.N2};
        const std::int32_t K[2] = {line.K1, line.K2};
        EndValues e[2];
        for (int k = 0; k < 2; ++k) {
            // Cases from 21 on are not read from the file here; their ends are filled further down
            // by JointDisplacementX and JointDisplacementY.
            if (N[k] < 1 || c >= 21) continue;
            const std::size_t i = static_cast<std::size_t>(k);
            if (K[k] >= 1) {
                // Within a case block the three records of each joint come first, then n values of
                // u1, n of u2 and n of theta for the diaphragms. With n = 4 and diaphragm 2 the
                // records read are B + 2, B + 6 and B + 10.
                const long long B = 3 * joints + static_cast<long long>(ResultCaseOf(c) - 1) * S;
                const double u1 = file.Record(B + K[k]), u2 = file.Record(B + n + K[k]);
                const double theta = file.Record(B + 2LL * n + K[k]);
                // The diaphragm moves as a rigid plate: its rotation adds a displacement in
                // proportion to the distance from the centre. With theta 0.001 and an end 5 m
                // beyond the centre in Y, dx grows by 0.005 m. The minus signs on dy turn the
                // file's second direction into plan Y.
                e[k].dx = u1 + theta * (line.Y[i] - sr.CentreY[K[k]]);
                e[k].dy = -u2 - theta * (line.X[i] - sr.CentreX[K[k]]);
            }
            // Replaces the plan displacements just read, while the vertical one still comes from
            // the file. Each end moves away from the diaphragm's centre in proportion to its
            // distance: a ThermalStrain of 20 at 10 m gives 20 * 10 * 0.00001 = 0.002, plus the
            // diaphragm's own shift.
            if (thermal) {
                const model::ThermalRow& t = model::DiaphragmBlocks.ThermalTable[K[k]];
                e[k].dx = (line.X[i] - sr.CentreX[K[k]]) * t.ThermalStrain * ThermalCoefficient + t.ThermalShiftX;
                e[k].dy = (line.Y[i] - sr.CentreY[K[k]]) * t.ThermalStrain * ThermalCoefficient + t.ThermalShiftY;
            }
            // The third record of joint N: joint 1 occupies records 1 to 3 of the case block, so
            // its vertical value is record 3.
            e[k].v = file.Record(3LL * N[k] + static_cast<long long>(ResultCaseOf(c) - 1) * S + hingeOffset);
        }
        // An end without joint follows the other; on beams its vertical
        // displacement too when it lies on a diaphragm.
        if (N[0] == 0 && N[1] >= 1) {
            e[0].dx = e[1].dx, e[0].dy = e[1].dy;
            if (line.Kind == LineBeam && K[0] >= 1) e[0].v = e[1].v;
        } else if (N[0] >= 1 && N[1] == 0) {
            e[1].dx = e[0].dx, e[1].dy = e[0].dy;
            if (line.Kind == LineBeam && K[1] >= 1) e[1].v = e[0].v;
        }
        if (c >= 21)
            for (int k = 0; k < 2; ++k) {
                const std::size_t i = static_cast<std::size_t>(k);
                e[k].dx = JointDisplacementX(line.X[i], line.Y[i], K[k], c);
                e[k].dy = JointDisplacementY(line.X[i], line.Y[i], K[k], c);
                e[k].v = 0;
            }
        const model::FeaJointResultRecord* feaEnd[2] = {nullptr, nullptr};
        // Finite-element results take precedence, joint by joint: an end with no matching joint
        // keeps the values found above. The third component is negated because v counts downwards.
        if (fea) {
            if (line.Kind != LineReleaseMark) {
                if (N[0] == 0) N[0] = N[1];
                if (N[1] == 0) N[1] = N[0];
            }
            for (int k = 0; k < 2; ++k)
                if (const model::FeaJointResultRecord* r = FeaResultOf(FeaJointOf(N[k]))) {
                    feaEnd[k] = r;
                    e[k].dx = r->Disp(c, 1);
                    e[k].dy = r->Disp(c, 2);
                    e[k].v = -r->Disp(c, 3);
                }
        }
        float x[2], y[2], z[2];
        for (int k = 0; k < 2; ++k) {
            const std::size_t i = static_cast<std::size_t>(k);
            x[k] = static_cast<float>(line.X[i] + s * e[k].dx);
            y[k] = static_cast<float>(line.Y[i] + s * e[k].dy);
            z[k] = static_cast<float>(line.Z[i] - s * e[k].v);
            // Checks the index once for all later use: only joints that pass get into g.Joints, so
            // DrawDisplacedFrame3D can index the table with them directly. A joint shared by
            // several lines is written and listed once for each of them.
            if (N[k] >= 1 && static_cast<std::size_t>(N[k]) < table.size()) {
                JointDisplacementRow& row = table[static_cast<std::size_t>(N[k])];
                row[2] = static_cast<float>(e[k].dx);
                row[3] = static_cast<float>(e[k].dy);
                row[4] = static_cast<float>(e[k].v);
                row[5] = x[k];
                row[6] = y[k];
                row[7] = z[k];
                g.Joints.push_back(N[k]);
            }
        }

        DisplacedLine d;
        d.Kind = line.Kind;
        d.Colour = KindColour(line.Kind);
        d.Width = baseWidth;
        if (line.Kind == LinePanelDiagonal) d.Width = 1;
        if (line.Kind == LineReleaseMark) d.Width = 5;
        if (line.Kind == LineSupportMark && MainEvents.HingeAnimation == 0) d.Width = 5;
        if (line.CurveRise != 0) {
            // The plan arc between the ends moved in plan, rising evenly.
            double ax[2], ay[2];
            // The arc's ends are computed afresh instead of taken from x and y, so an end without
            // a joint is also moved by its diaphragm and place in plan rather than copied from the
            // other end.
            for (int k = 0; k < 2; ++k) {
                const std::size_t i = static_cast<std::size_t>(k);
                double mx = JointDisplacementX(line.X[i], line.Y[i], K[k], c);
                double my = JointDisplacementY(line.X[i], line.Y[i], K[k], c);
                if (fea && feaEnd[k]) {
                    mx = feaEnd[k]->Disp(c, 1);
                    my = feaEnd[k]->Disp(c, 2);
                }
                ax[k] = line.X[i] + s * mx;
                ay[k] = line.Y[i] + s * my;
            }
            // CurveRise is held in hundredths of a metre: 50 gives a rise of 0.5 m.
            double height = line.CurveRise / 100.0;
            std::int32_t segments = ArcSegments;
            const std::int32_t m = common::ArcPoints(ax[0], ay[0], ax[1], ay[1], height, 0, 0, segments);
            // The point lists count from 1 and are shared, so they are copied before another
            // ArcPoints call. The level starts at z[0] for k = 1 and reaches z[1] at k = 17;
            // between levels 3 and 4, point 9 lies at 3.5.
            for (std::int32_t k = 1; k <= m; ++k)
                d.Points.push_back({common::ArcLists.ArcX[k], z[0] + (k - 1) * (z[1] - z[0]) / ArcSegments,
                                    common::ArcLists.ArcY[k]});
        } else {
            // Points are stored as X, level, Y, the axis order of the OpenGL view, so z comes
            // before y.
            d.Points.push_back({x[0], z[0], y[0]});
            d.Points.push_back({x[1], z[1], y[1]});
        }
        g.Lines.push_back(d);

        // The hinges formed so far, a little inside the line from their end.
        if (MainEvents.HingeAnimation == 1.0 && c >= 9 && c <= 12) {
            // HingeStep holds four values, two ends for each pair of cases. Cases 9 and 10 read
            // entries 0 and 1, cases 11 and 12 read entries 2 and 3.
            const int direction = c <= 10 ? 0 : 2;
            const float length = common::Hypot3(x[1] - x[0], y[1] - y[0], z[1] - z[0]);
            for (int k = 0; k < 2; ++k) {
                const std::int16_t step = line.HingeStep[static_cast<std::size_t>(direction + k)];
                // A step of 0 means no hinge at this end. The comparison is strict, so with
                // SwayOffset 5 the hinges of steps 1 to 4 are shown.
                if (step < 1 || step >= MainEvents.SwayOffset) continue;
                const int o = 1 - k;
                HingeSphere h;
                h.Colour = line.Kind == LineBeam ? Colour{0.2f, 0.2f, 0.5f} : Colour{0.6f, 0.2f, 0.1f};
                float px = x[k], py = y[k], pz = z[k];
                // Avoids dividing by a length near 0; on such short lines the sphere stays at the
                // end itself. On a 3 m line f is 0.15 / 3 = 0.05.
                if (length > ShortestHingeLine) {
                    const float f = SphereOffset / length;
                    px += (x[o] - x[k]) * f;
                    py += (y[o] - y[k]) * f;
                    pz += (z[o] - z[k]) * f;
                }
                h.Centre = {px, pz, py};
                g.Spheres.push_back(h);
            }
        }
    }
    return g;
}

namespace {

// Claims the shared view, then builds a new viewport with a camera aimed at the middle of the
// building. The extents must come first, since the camera and the lights are placed from them.
void SetUpViewport(ZovMain& w) {
    DisplacedFrameState& f = DisplacedFrame;
    MainState.OglViewMode = 1;
    MainState.OglViewSubMode = DisplacedViewOwner;
    // The extents of the storeys' plans and the building's height.
    std::array<float, 9>& x = f.Extents;
    // The plan limits start reversed so that the first storey box replaces them. The lower height
    // limit stays 0, so heights are measured from level 0 to the level of the top storey.
    float lo[3] = {10000, 10000, 0}, hi[3] = {-10000, -10000, 0};
    const model::ProjectModel& m = model::Model;
    for (int s = 1; s <= m.StoreyCount && s <= 100; ++s) {
        const model::StoreyBox& b = model::BuildingClass.StoreyExtents[s];
        lo[0] = std::min(lo[0], b.MinX);
        lo[1] = std::min(lo[1], b.MinY);
        hi[0] = std::max(hi[0], b.MaxX);
        hi[1] = std::max(hi[1], b.MaxY);
    }
    hi[2] = m.StoreyCount >= 0 && m.StoreyCount <= 99 ? m.StoreyTable[m.StoreyCount].Level : 0.0f;
    for (int a = 0; a < 3; ++a) {
        x[static_cast<std::size_t>(a)] = hi[a] - lo[a];
        x[static_cast<std::size_t>(3 + a)] = lo[a];
        x[static_cast<std::size_t>(6 + a)] = hi[a];
    }
    const float L = std::max({x[0], x[1], x[2]});
    const float cx = lo[0] + x[0] / 2, cy = lo[1] + x[1] / 2, ch = lo[2] + x[2] / 2;

    OglSurface.OglEkr = std::make_unique<common::Ogl>();
    common::Ogl& o = *OglSurface.OglEkr;
    w.OglScr.SetScaleMode(gui::vbPixels);
    o.Init(w.OglScr, true);
    o.MakeCurrent();
    KeepFeaViewportReleasedAtExit();
    MainState.OglViewportCreated = 1;
    o.m_ViewZdirops = 0;
    o.Perspektive = true;
    // Looks the viewport up on each call instead of capturing it, because UnloadViewport may have
    // destroyed it in the meantime.
    o.DrawWorld = [] {
        common::Ogl* v = OglSurface.OglEkr.get();
        if (!v) return;
        v->MakeCurrent();
        for (int i = 1; i <= v->m_OGLListSA; ++i) Gl().CallList(static_cast<std::uint32_t>(i));
    };

    DisplacedViewCameraValues& cam = f.Camera;
    // Also clears SetUp, so the viewport does not count as reusable until a drawing has run to its
    // end.
    cam = DisplacedViewCameraValues{};
    cam.CX = cx;
    cam.CY = ch;
    cam.CZ = cy;
    // Half the largest span plus 4 m. A 30 m building gives 19, below the limit of 20 at which the
    // base line width drops from 2 to 1.
    cam.EyeDistance = L / 2 + 4;
    cam.EyeX = 0.5f;
    cam.EyeY = 0.3f;
    cam.EyeZ = 1.0f;
    o.SetProjectEye(cam.EyeX, cam.EyeY, cam.EyeZ, cam.CX, cam.CY, cam.CZ, cam.EyeDistance);
    o.DonmeMerkAyar(cam.CX, cam.CY, cam.CZ);
    o.SetLightPos(0, cx, 40 * hi[2], cy);
    o.SetLightColor(0, 1, 1, 1);
    o.SetLightPos(1, cx, hi[2], hi[1] + x[1] / 2);
    o.SetLightColor(1, 0.5f, 0.5f, 0.5f);
    o.SetLightPos(2, 20 * cam.EyeX, 20 * cam.EyeY, 20 * cam.EyeZ);
    o.SetLightColor(2, 1, 1, 1);
    o.SetLightPos(3, lo[0] - x[0] / 2, ch, cy);
    o.SetLightColor(3, 0.3f, 0.3f, 0.3f);
    o.SetLightPos(4, hi[0] + x[0] / 2, ch, cy);
    o.SetLightColor(4, 0.2f, 0.2f, 0.2f);
}

void UnloadViewport() {
    // Unload runs while the object still exists; the flag is cleared with it because
    // DrawDisplacedFrame3D tests both.
    if (OglSurface.OglEkr) OglSurface.OglEkr->Unload();
    OglSurface.OglEkr.reset();
    MainState.OglViewportCreated = 0;
}

// Runs while list 1 is being recorded, so each state change here is replayed with the list. Lines
// are drawn unlit in their plain colours, and lighting is on only for the spheres. The quadric can
// be deleted before the list ends, since the list keeps the vertices it produced.
void DrawGeometry(const DisplacedFrameGeometry& g) {
    GlCalls& gl = Gl();
    for (const DisplacedLine& d : g.Lines) {
        gl.LineWidth(d.Width);
        gl.Color3f(d.Colour[0], d.Colour[1], d.Colour[2]);
        gl.Begin(d.Points.size() > 2 ? glc::LineStrip : glc::Lines);
        for (const auto& p : d.Points) gl.Vertex3f(p[0], p[1], p[2]);
        gl.End();
    }
    if (g.Spheres.empty()) return;
    GLUquadric* q = gluNewQuadric();
    gl.Enable(glc::Lighting);
    for (const HingeSphere& h : g.Spheres) {
        gl.Color3f(h.Colour[0], h.Colour[1], h.Colour[2]);
        gl.PushMatrix();
        gl.Translatef(h.Centre[0], h.Centre[1], h.Centre[2]);
        if (q) gluSphere(q, SphereRadius, 16, 16);
        gl.PopMatrix();
    }
    gl.Disable(glc::Lighting);
    if (q) gluDeleteQuadric(q);
}

// The finished picture into the animation picture of the frame in work.
void CaptureFrame(ZovMain& w) {
    // There are five animation pictures, so a sheet number outside 0 to 4 goes to the nearest one.
    const int k = std::clamp(MainState.CurrentSheet, 0, 4);
    gui::PictureBox& e = w.EKR[k];
    e.Move(w.SCR.Left(), w.SCR.Top(), w.SCR.Width(), w.SCR.Height());
    e.SetAutoRedraw(true);
    e.Cls();
    e.SetPicture(QImage());
    const QImage& shown = w.OglScr.Image();
    e.Surface().BitBlt(0, 0, shown.width(), shown.height(), shown, 0, 0, gui::SRCCOPY);
    e.Refresh();
    gui::DoEvents();
    MainState.JointHoverArmed = 0;
}

}  // namespace

void DrawDisplacedFrame3D(double phase) {
    DisplacedFrameState& f = DisplacedFrame;
    ZovMain* w = MainWindow();
    // The DoEvents calls below can deliver a timer tick or a paint that asks for another drawing;
    // the flag makes such a nested call return at once.
    if (!w || f.Drawing) return;
    f.Drawing = true;
    struct Done {
        // Clears the flag on whichever way the function is left, an exception included; otherwise
        // no further drawing would start.
        ~Done() { DisplacedFrame.Drawing = false; }
    } done;

    // 1. The other windows step aside while the frame is drawn.
    VIEW3D* view = View3D.View3DOpened ? View3DWindow() : nullptr;
    if (view && view->Timer1.Enabled()) {
        view->SetEnabled(false);
        view->Timer1.SetEnabled(false);
    }
    // The finite-element views' two lists on the same picture.
    if (gui::ComboBox* list = FeaCombo1()) list->SetVisible(false);
    if (gui::ComboBox* list = FeaCombo2()) list->SetVisible(false);
    CombinationWindow* picker = MainState.KombineState ? CurrentCombinationWindow() : nullptr;
    if (picker && MainState.AnimationKind == 0) {
        picker->SetVisible(false);
        gui::DoEvents();
    }
    w->FeaSlabMovie.SetVisible(false);
    w->OglScr.Move(w->SCR.Left(), w->SCR.Top(), w->SCR.Width(), w->SCR.Height());
    w->OglScr.SetAutoRedraw(true);
    w->OglScr.SetVisible(true);
    gui::DoEvents();

    // 2.-5. The viewport, unless this view owns it already.
    bool reuse = false;
    if (MainState.OglViewportCreated && OglSurface.OglEkr) {
        // Reuse needs a completed earlier drawing and this view's owner mark. In that case the
        // camera is left as it was, and only the OpenGL context is made current again.
        if (f.Camera.SetUp == 1 && MainState.OglViewMode >= 1 && MainState.OglViewSubMode == DisplacedViewOwner) {
            OglSurface.OglEkr->MakeCurrent();
            reuse = true;
        } else {
            UnloadViewport();
        }
    }
    if (!reuse) SetUpViewport(*w);
    common::Ogl& o = *OglSurface.OglEkr;

    // 6. The drawing state and the list.
    GlCalls& gl = Gl();
    gl.LineWidth(1);
    gl.Disable(glc::Lighting);
    glPolygonOffset(1, 1);
    gl.Enable(glc::PolygonOffsetFill);
    o.SetTranslate(-f.Camera.TX, -f.Camera.TY, -f.Camera.TZ);
    // Records the commands and runs them at the same time. List 1 is replaced on each drawing, and
    // later repaints replay it through DrawWorld without rebuilding the geometry.
    gl.NewList(1, CompileAndExecute);
    gl.PushMatrix();
    gl.Disable(glc::Lighting);
    const float baseWidth = f.Camera.EyeDistance < 20 ? 2.0f : 1.0f;
    // A still picture shows the chosen pushover step itself: since BuildDisplacedFrame draws only
    // hinges below SwayOffset, step 4 needs the value 5. During an animation the value is left to
    // whoever steps it.
    if (MainState.AnimationKind == 0) MainEvents.SwayOffset = f.PushoverStep + 1;

    // 7.-8. The displaced lines, the joint table and the hinges.
    const DisplacedFrameGeometry g = BuildDisplacedFrame(phase, baseWidth);
    f.LastScale = g.Scale;
    auto& table = LineModel.JointDisplacementTable;
    // Fills columns 0 and 1 with the picture position, which needs the finished camera and the
    // displaced places written by BuildDisplacedFrame. The level is passed second, to match the
    // view's axes.
    for (const std::int32_t j : g.Joints) {
        JointDisplacementRow& row = table[static_cast<std::size_t>(j)];
        float px = 0, py = 0, depth = 0;
        o.Model2VB(row[5], row[7], row[6], px, py, depth);
        row[0] = px;
        row[1] = py;
    }
    DrawGeometry(g);

    // 9. Rendered.
    gl.PopMatrix();
    gl.EndList();
    // DrawWorld calls the lists from 1 to this number, here 1 and 2.
    o.m_OGLListSA = 2;
    gl.LineWidth(1);
    MainState.OglViewMode = ViewReady;
    o.Display(0);
    gui::DoEvents();

    // 10. A still picture, or a frame of the animation.
    if (MainState.AnimationKind < 1) MainState.JointHoverArmed = 1;
    else CaptureFrame(*w);

    // 11. The other windows back.
    if (picker && MainState.AnimationKind == 0) picker->SetVisible(true);
    if (view && !view->Timer1.Enabled()) {
        view->SetEnabled(true);
        view->Timer1.SetEnabled(true);
    }
    gui::DoEvents();
    // Set last, so a drawing that was broken off leads to a fresh viewport next time if this one
    // had just been set up.
    f.Camera.SetUp = 1;
}

}  // namespace virmon
