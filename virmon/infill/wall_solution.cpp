// One step of the wall analysis (assembly of the stiffness matrix within its
// profile, condensation onto the loaded freedom, displacements for a unit
// displacement of it, normal forces of the bars and links) and the
// compression-only iteration over the steps of one load direction.

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/office/open_document.h"
#include "platform/rt/clock.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "virmon/infill/wall_model.h"
#include "virmon/infill/wall_output.h"

namespace virmon {

namespace {

// Solves the wall for one load direction at a time, with IterateWallAnalysis as the driver and
// AssembleAndSolve as the work of one step. The driver numbers the freedoms with the loaded one
// last, solves the bare frame and a fully active wall, then repeats the step with element states
// changed by the sign of the normal forces until the stiffness settles. Direction 0 has to run
// before direction 1, because it finds the corner joints and the bare frame stiffness that
// direction 1 reuses. Element states, normal forces and compressed joints live in Frames and
// Joints and pass from one step to the next.
std::size_t U(int32_t i) { return static_cast<std::size_t>(i); }

// The factor of an element's blocks by its state; false: it adds nothing.
bool StateFactor(uint8_t state, double modulus, double softening, double& factor) {
    // Element blocks are kept without their modulus, so this factor supplies it. State 0 still
    // gives 1.0 and not zero: a switched-off element keeps a tiny stiffness and its place in the
    // matrix. With modulus 5000 and softening 0.1, state 1 gives 500.
    switch (state) {
        case 2: factor = modulus; return true;
        case 1: factor = softening == 0 ? 1.0 : modulus * softening; return true;
        case 0: factor = 1.0; return true;
        default: return false;
    }
}

// Calls add(row, col, entry) for every entry of the element's blocks that the
// assembly takes, row <= col.
template <class F>
void ForEachEntry(const WallFrameRecord& f, const std::vector<WallJointRecord>& joints, F add) {
    // A freedom number of 0 marks a held freedom, and its entries are dropped.
    const auto& d1 = joints[U(f.Du1)].Dof;
    const auto& d2 = joints[U(f.Du2)].Dof;
    for (int h = 1; h <= 3; ++h)
        for (int n = 1; n <= 3; ++n) {
            if (const double e = f.Kii[U(h)][U(n)]; e != 0) {
                const int32_t r = d1[U(h)], c = d1[U(n)];
                // The loops meet each off-diagonal pair of a joint's own block twice, as (r,c) and
                // (c,r); the test c >= r keeps one of them.
                if (r >= 1 && c >= 1 && c >= r) add(r, c, e);
            }
            if (const double e = f.Kjj[U(h)][U(n)]; e != 0) {
                const int32_t r = d2[U(h)], c = d2[U(n)];
                if (r >= 1 && c >= 1 && c >= r) add(r, c, e);
            }
            if (const double e = f.Kij[U(h)][U(n)]; e != 0) {
                const int32_t r = d1[U(h)], c = d2[U(n)];
                // An entry coupling two joints is met only once, so it is turned into the upper
                // triangle and not filtered: r = 9, c = 4 goes to (4,9).
                if (r >= 1 && c >= 1) add(std::min(r, c), std::max(r, c), e);
            }
        }
}

std::string Number(double v) {
    std::ostringstream s;
    // The classic locale keeps the decimal point whatever the system's settings are.
    s.imbue(std::locale::classic());
    s.precision(15);
    s << v;
    return s.str();
}

}  // namespace

// Gives for each row the highest column that receives a nonzero entry, or 0 for a row without one.
// It walks the elements through the same ForEachEntry as the assembly, so the profile has room for
// every element entry added later. The factor itself is not used, just whether the state counts.
std::vector<int32_t> cDuvar::StepProfile(int32_t N) const {
    std::vector<int32_t> last(U(N) + 1, 0);
    for (int32_t e = 1; e <= NumFrames; ++e) {
        const WallFrameRecord& f = Frames[U(e)];
        double factor = 0;
        if (!StateFactor(f.AktifTip, 1.0, 1.0, factor)) continue;
        ForEachEntry(f, Joints, [&](int32_t r, int32_t c, double) {
            if (last[U(r)] < c) last[U(r)] = c;
        });
    }
    return last;
}

// Prints K if it is given and M otherwise, both 1-based. Kind 1 adds a row of column numbers and a
// row of freedom labels, where {7, 3} in DofMap reads "D7", and marks columns beyond LastRow in
// red. The callers pass N - 1, so the loaded freedom is the red one.
void cDuvar::WriteHtmlMatrix(std::string& out, const WallProfileMatrix* K, const WallMatrix* M, int32_t rows,
                             int32_t cols, int Kind, const std::vector<std::array<int32_t, 2>>* DofMap,
                             int32_t LastRow) {
    const auto line = [&](const std::string& s) { out += s + "\r\n"; };
    line("<TABLE border=1>");
    if (Kind == 1) {
        line("<TR>");
        for (int32_t c = 1; c <= cols; ++c) line("    <TD>" + std::to_string(c) + "</TD>");
        line("</TR>");
        line("<TR>");
        for (int32_t c = 1; c <= cols; ++c) {
            const int32_t kind = DofMap && U(c) < DofMap->size() ? (*DofMap)[U(c)][1] : 0;
            if (kind < 1 || kind > 3) continue;
            const std::string label = kind == 1 ? "X" : kind == 2 ? "Y" : "D";
            const bool red = c > LastRow;
            line(std::string("    <TD>") + (red ? "<FONT COLOR=\"RED\">" : "") + label +
                 std::to_string((*DofMap)[U(c)][0]) + (red ? "</FONT>" : "") + "</TD>");
        }
        line("</TR>");
    }
    for (int32_t r = 1; r <= rows; ++r) {
        line("<TR>");
        for (int32_t c = 1; c <= cols; ++c) {
            double v = K ? K->Get(r, c) : (*M)[U(r)][U(c)];
            // Rounding to ten decimals turns residue such as 3e-12 into 0.
            if (Kind == 1) v = std::round(v * 1e10) / 1e10;
            line("    <TD>" + Number(v) + "</TD>");
        }
        line("</TR>");
    }
    line("</TABLE>");
}

// Assembles and solves one step for the element states now in Frames, and leaves the new normal
// forces there. Step maxStep_ + 1 stands for the bare frame and yields only FrameStiffness.
// Returns 0 on success and 3 if the reduction fails.
uint8_t cDuvar::AssembleAndSolve(int32_t AdimNo, int32_t N, bool& ReportOpen,
                                 const std::vector<std::array<int32_t, 2>>& DofMap, uint8_t YON) {
    Raise(3, AdimNo);
    const bool frameOnly = AdimNo == maxStep_ + 1;
    std::vector<int32_t> lastNonZero = StepProfile(N);
    WallProfileMatrix K(lastNonZero);
    WallMatrix Son(U(N) + 1, std::vector<double>(2, 0.0));
    // The distributed load of the top beam.
    if (YayiliYuk != 0) {
        const double q = YayiliYuk;
        // The list is built at step 0 and serves the later steps, as the beam geometry does not
        // change between them.
        if (AdimNo == 0) {
            topBeamLoads_.clear();
            for (int32_t e = 1; e <= NumFrames; ++e) {
                const WallFrameRecord& f = Frames[U(e)];
                if (f.Tip != 5 || Joints[U(f.Du1)].iy != 1) continue;
                const double L = std::fabs(GridsX[U(Joints[U(f.Du1)].ix)] - GridsX[U(Joints[U(f.Du2)].ix)]);
                // Fixed-end moment and shear of the beam piece: q = 12 and L = 0.5 give M = 12 *
                // 0.25 / 12 = 0.25 and V = 3.
                topBeamLoads_.push_back({f.Du1, f.Du2, q * L * L / 12, q * L / 2});
            }
        }
        const auto add = [&](int32_t joint, int k, double v) {
            if (const int32_t d = Joints[U(joint)].Dof[U(k)]; d != 0) Son[U(d)][1] += v;
        };
        for (const TopBeamLoad& t : topBeamLoads_) {
            add(t.j1, 3, -t.M);
            add(t.j2, 3, t.M);
            add(t.j1, 2, t.V);
            add(t.j2, 2, t.V);
        }
    }
    // Rotational springs at the four corners.
    if (koseDonmeRij_) {
        // For a rectangular section the inertia is b*h^3/12, so 0.3 x 0.5 gives 0.003125;
        // otherwise the B field already holds the inertia.
        const double IL = dikdortKes_ ? kolonSolB_ * std::pow(kolonSolH_, 3) / 12 : kolonSolB_;
        const double IR = dikdortKes_ ? kolonSagB_ * std::pow(kolonSagH_, 3) / 12 : kolonSagB_;
        LeftCornerSpring = 4 * betonE_ * IL / duvYuk_;
        RightCornerSpring = 4 * betonE_ * IR / duvYuk_;
        const auto spring = [&](int32_t joint, double k) {
            if (joint < 1) return;
            // This assigns and does not add, so the springs have to be set before the elements are
            // summed in; done afterwards it would wipe out their share of the diagonal.
            if (const int32_t d = Joints[U(joint)].Dof[3]; d >= 1) K.At(d, d) = k;
        };
        spring(CornerJoint[0][0], LeftCornerSpring);
        spring(CornerJoint[0][1], LeftCornerSpring);
        spring(CornerJoint[1][0], RightCornerSpring);
        spring(CornerJoint[1][1], RightCornerSpring);
    }
    for (int32_t e = 1; e <= NumFrames; ++e) {
        const WallFrameRecord& f = Frames[U(e)];
        double factor = 0;
        if (!StateFactor(f.AktifTip, TypeModulus[U(f.Tip)], yumusatma_, factor)) continue;
        ForEachEntry(f, Joints, [&](int32_t r, int32_t c, double v) { K.At(r, c) += factor * v; });
    }
    if (htmlYaz_) {
        if (!ReportOpen) {
            // The first report of a direction clears the text of the one before; later steps
            // append to it.
            html_.clear();
            ReportOpen = true;
        }
        html_ += "Serbestlik sayisi: " + std::to_string(N) + "<br>\r\n";
        html_ += "<H3>genel Rijitlik matrisi</H3>\r\n";
        WriteHtmlMatrix(html_, &K, nullptr, N, N, 1, &DofMap, N - 1);
        html_ += "<H3>yuk matrisi</H3>\r\n";
        WriteHtmlMatrix(html_, nullptr, &Son, N, 1, 0, nullptr, 0);
    }
    if (s2kYaz_ != 0) WriteS2kModel(AdimNo, frameOnly, YON);
    Raise(4, AdimNo);
    const double t0 = rt::MonotonicSeconds();
    // Eliminating the first N - 1 freedoms leaves the stiffness felt at the loaded one in K(N,N),
    // which is why that freedom is numbered last. For N = 2 with K11 = 4, K12 = -2 and K22 = 3, it
    // becomes 3 - 2 * 2 / 4 = 2.
    const bool reduced = Indirgeme(K, Son, N, 1, lastNonZero, N - 1);
    if (AdimNo == 0) ilkIndSure_ = static_cast<float>(rt::MonotonicSeconds() - t0);
    if (!reduced) {
        sonAnalizSonucu_ = "indirgeme basarisiz";
        return 3;
    }
    if (htmlYaz_) {
        html_ += "<H3>indirgenmis Rijitlik matrisi</H3>\r\n";
        WriteHtmlMatrix(html_, &K, nullptr, N, N, 1, &DofMap, N - 1);
    }
    if (frameOnly) {
        FrameStiffness = K.Get(N, N);
        return 0;
    }
    // Two directions per step lie side by side: step 3 in direction 1 is entry 7.
    stepStiffness_[U(AdimNo) * 2 + YON] = K.Get(N, N);
    Raise(5, AdimNo);
    WallMatrix Sonuc(U(N) + 1, std::vector<double>(2, 0.0));
    // The known displacement has to stand in row N before the rows above are solved. With a
    // distributed load it stays 0, so the load alone moves the wall.
    if (YayiliYuk == 0) Sonuc[U(N)][1] = YON == 0 ? 1.0 : -1.0;
    UstUcgenCozum(K, Son, Sonuc, N - 1);
    if (htmlYaz_) {
        html_ += "<H3>sonuc yerd matrisi</H3>\r\n";
        WriteHtmlMatrix(html_, nullptr, &Sonuc, N, 1, 0, nullptr, 0);
    }
    sonuc_.assign(U(N) + 1, 0.0);
    for (int32_t i = 1; i <= N; ++i) sonuc_[U(i)] = Sonuc[U(i)][1];
    if (araDegTut_ && HasHistory() && AdimNo < historySteps_) {
        for (int32_t j = 1; j <= NumJoints; ++j)
            for (int k = 1; k <= 3; ++k)
                if (const int32_t d = Joints[U(j)].Dof[U(k)]; d >= 1)
                    disp_[HistJoint(AdimNo, j, YON) * 3 + U(k - 1)] = Sonuc[U(d)][1];
    }
    Raise(6, AdimNo);
    const auto u = [&](int32_t joint, int k) {
        const int32_t d = Joints[U(joint)].Dof[U(k)];
        return d >= 1 ? Sonuc[U(d)][1] : 0.0;
    };
    for (int32_t e = 1; e <= NumFrames; ++e) {
        WallFrameRecord& f = Frames[U(e)];
        if (f.Tip == 4 || f.Tip == 5) continue;
        const double dX = u(f.Du1, 1) - u(f.Du2, 1), dY = u(f.Du1, 2) - u(f.Du2, 2);
        const double Fx = f.Kii[1][1] * dX + f.Kii[1][2] * dY, Fy = f.Kii[2][1] * dX + f.Kii[2][2] * dY;
        // Kii times the difference of the end displacements is the force on the first end;
        // projecting it on the axis and negating it makes compression negative. For a horizontal
        // bar with Kii[1][1] = 2 whose first end moves 0.1 towards the second, Fx = 0.2 and
        // NormKuv = -0.2. The modulus is not included, so readers of the force must apply it.
        f.NormKuv = -(Fx * f.CosX + Fy * f.SinX);
    }
    return 0;
}

// Stores a step for later display, if history is kept and the step fits in it. Both callers run it
// after the states have been updated, so a step's entry pairs its own forces with the states
// chosen for the next step.
void cDuvar::RecordStep(int32_t step, uint8_t YON, bool allCompressed) {
    if (!araDegTut_ || !HasHistory() || step >= historySteps_) return;
    for (int32_t e = 1; e <= NumFrames; ++e) {
        const WallFrameRecord& f = Frames[U(e)];
        if (f.Tip == 4 || f.Tip == 5) continue;
        axial_[HistFrame(step, e, YON)] = f.NormKuv;
        state_[HistFrame(step, e, YON)] = f.AktifTip;
    }
    for (int32_t j = 1; j <= NumJoints; ++j)
        compr_[HistJoint(step, j, YON)] = allCompressed || Joints[U(j)].Basinc ? 1 : 0;
}

// Returns 0 on success, 2 if a corner joint is missing, or the failure code of a step. Every way
// out goes through finish, which records the duration and writes the report.
uint8_t cDuvar::IterateWallAnalysis(uint8_t YON) {
    Raise(2, 0);
    const double started = rt::Timer();
    uint8_t result = 0;
    bool reportOpen = false;
    const auto isWall = [](const WallFrameRecord& f) { return f.Tip != 4 && f.Tip != 5; };
    const auto isLink = [](const WallFrameRecord& f) { return f.Tip >= 6 && f.Tip <= 8; };
    // Marks both end joints of each wall element without tension; a force of exactly 0 counts as
    // compression. With activeOnly, elements outside state 2 mark nothing, since they no longer
    // carry the wall's compression.
    const auto markCompressed = [&](bool activeOnly) {
        for (int32_t j = 1; j <= NumJoints; ++j) Joints[U(j)].Basinc = false;
        for (int32_t e = 1; e <= NumFrames; ++e) {
            const WallFrameRecord& f = Frames[U(e)];
            if (!isWall(f) || f.NormKuv > 0 || (activeOnly && f.AktifTip != 2)) continue;
            Joints[U(f.Du1)].Basinc = true;
            Joints[U(f.Du2)].Basinc = true;
        }
    };
    const auto finish = [&] {
        Raise(7, 0);
        double took = rt::Timer() - started;
        // The timer restarts at midnight: from 86390 to 5 the difference is -86385, and adding a
        // day gives 15 seconds.
        if (took < 0) took += 86400;
        sonCozumSuresi_ = static_cast<float>(took);
        if (htmlYaz_ && reportOpen) {
            const std::string folder = WallOutputFolderFor(OutputFolder);
            const std::string path = rt::JoinPath(folder, "Son.htm");
            std::ofstream out(rt::ToOsPath(path), std::ios::binary | std::ios::trunc);
            out << html_;
            out.close();
            office::OpenDocument(path);
        }
        return result;
    };
    // 2. The corners of the panel.
    if (YON == 0) {
        static const char* const missing[] = {"Sol ust kisim bos", "sag ust kisim bos", "sol alt kisim bos",
                                              "sag alt kisim bos"};
        // The corners follow the order of the messages and of the slots: top left, top right,
        // bottom left, bottom right.
        const int32_t at[4][2] = {{1, 1}, {NumOfX, 1}, {1, NumOfY}, {NumOfX, NumOfY}};
        int32_t* slot[4] = {&CornerJoint[0][0], &CornerJoint[1][0], &CornerJoint[0][1], &CornerJoint[1][1]};
        for (int c = 0; c < 4; ++c) {
            *slot[c] = FindNodeIndex(at[c][0], at[c][1]);
            if (*slot[c] == 0) {
                sonAnalizSonucu_ = missing[c];
                result = 2;
                return finish();
            }
        }
    } else {
        // The numbering below writes only free freedoms, so numbers left from the first direction
        // have to be cleared or held freedoms would keep them.
        for (int32_t j = 1; j <= NumJoints; ++j) Joints[U(j)].Dof = {0, 0, 0, 0};
    }
    // 3. Equation numbers; the loaded freedom comes last.
    const int32_t TL = CornerJoint[0][0], TR = CornerJoint[1][0], BL = CornerJoint[0][1], BR = CornerJoint[1][1];
    int32_t counter = 0;
    for (int32_t i = 1; i <= NumJoints; ++i) {
        // JointAtNo gives the order in which joints are numbered for this direction, which shapes
        // the matrix profile; empty places are skipped.
        const int32_t j = U(i) < JointAtNo.size() ? JointAtNo[U(i)][YON & 1] : 0;
        if (j < 1) continue;
        WallJointRecord& p = Joints[U(j)];
        bool ux = true, uz = true, ry = true;
        if (j == TL) {
            // The loaded corner gets no number for its horizontal freedom here, because it
            // receives N after the loop.
            ux = YON != 0;
        } else if (j == TR) {
            ux = YON == 0;
        } else if (j == BL) {
            uz = false;
            ux = YON == 0;
        } else if (j == BR) {
            uz = false;
            ux = YON != 0;
        } else {
            uz = !(TemelKat && p.iy >= NumOfY - 1);
            // Rotations are numbered only on the outermost grid lines; joints inside the wall have
            // translations alone.
            ry = p.ix == 1 || p.ix == NumOfX || p.iy == 1 || p.iy == NumOfY;
        }
        if (ux) p.Dof[1] = ++counter;
        if (uz) p.Dof[2] = ++counter;
        if (ry) p.Dof[3] = ++counter;
    }
    const int32_t N = counter + 1;
    Joints[U(YON == 0 ? TL : TR)].Dof[1] = N;
    std::vector<std::array<int32_t, 2>> dofMap;
    if (htmlYaz_) {
        dofMap.assign(U(N) + 1, {0, 0});
        for (int32_t j = 1; j <= NumJoints; ++j)
            for (int k = 1; k <= 3; ++k)
                if (const int32_t d = Joints[U(j)].Dof[U(k)]; d >= 1) dofMap[U(d)] = {j, k};
    }
    // 5. The bare frame (first direction only).
    if (YON == 0) {
        // The infill is set to state 0, not removed, so joints inside the wall keep some stiffness
        // and the reduction has pivots to work with.
        for (int32_t e = 1; e <= NumFrames; ++e) Frames[U(e)].AktifTip = isWall(Frames[U(e)]) ? 0 : 2;
        AssembleAndSolve(maxStep_ + 1, N, reportOpen, dofMap, YON);
    }
    // 6. Step 0: every element active.
    for (int32_t e = 1; e <= NumFrames; ++e) Frames[U(e)].AktifTip = 2;
    result = AssembleAndSolve(0, N, reportOpen, dofMap, YON);
    if (result != 0) return finish();
    markCompressed(false);
    for (int32_t e = 1; e <= NumFrames; ++e) {
        WallFrameRecord& f = Frames[U(e)];
        if (!isWall(f)) continue;
        // A bar in tension keeps softened stiffness only if both its joints are pressed by other
        // elements. Links have no softened state and go straight to 0.
        if (f.NormKuv <= 0)
            f.AktifTip = 2;
        else
            f.AktifTip = Joints[U(f.Du1)].Basinc && Joints[U(f.Du2)].Basinc && !isLink(f) ? 1 : 0;
    }
    RecordStep(0, YON, true);
    // 8. The steps.
    int32_t k = 1;
    LastStepCount[YON & 1] = k;
    while (k <= maxStep_) {
        result = AssembleAndSolve(k, N, reportOpen, dofMap, YON);
        if (result != 0) return finish();
        markCompressed(true);
        for (int32_t e = 1; e <= NumFrames; ++e) {
            WallFrameRecord& f = Frames[U(e)];
            if (!isWall(f)) continue;
            const bool b1 = Joints[U(f.Du1)].Basinc, b2 = Joints[U(f.Du2)].Basinc;
            // States 0 and 1 can change into each other but never back to 2, so the fully active
            // elements can only become fewer from step to step. An element just leaving state 2
            // needs one pressed joint for state 1, while one already there needs both.
            if (f.AktifTip == 0 || f.AktifTip == 1) {
                f.AktifTip = b1 && b2 && !isLink(f) ? 1 : 0;
            } else if (f.AktifTip == 2 && f.NormKuv > 0) {
                f.AktifTip = (b1 || b2) && !isLink(f) ? 1 : 0;
            }
        }
        RecordStep(k, YON, false);
        const double Kprev = StepStiffness(k - 1, YON) - FrameStiffness;
        const double Kcur = StepStiffness(k, YON) - FrameStiffness;
        // Compares the infill's share, without the frame, between two steps: from 100 to 99.5 the
        // change is 0.005, which ends the iteration at a tolerance of 0.01. The tests for a share
        // of 0 or less come first and so guard the division.
        if (Kcur <= 0 || Kprev <= 0 || yeterliYakinlik_ > std::fabs(Kprev - Kcur) / Kprev) break;
        ++k;
        LastStepCount[YON & 1] = k;
    }
    // Leaving the loop without convergence has counted one step too many, maxStep_ + 1, which is
    // the number of the bare frame.
    if (LastStepCount[YON & 1] > maxStep_) LastStepCount[YON & 1] = maxStep_;
    return finish();
}

}  // namespace virmon
