// The lattice of one analysis step as a text input file of the SAP2000
// program (".s2k"): joints in the X-Z plane, supports and the imposed unit
// displacement of the loaded corner, each element's material by its state.

#include <cctype>
#include <fstream>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "virmon/infill/wall_model.h"
#include "virmon/infill/wall_output.h"

namespace virmon {

namespace {

// Builds the whole model text in memory, section by section, and writes it out in one go at the
// end, so an error while building leaves no partial step file. Joint and element numbers are the
// 1-based indices of Joints and Frames, and later sections refer back to them and to the names
// given under FRAME SECTION. Element moduli, corner springs and the imposed displacement repeat
// what the solver uses for the same step and direction, so a change on one side needs the same
// change on the other.
std::size_t U(int32_t i) { return static_cast<std::size_t>(i); }

// A name beginning "Son" and ending ".s2k" (in any case), longer than five
// characters: a step file of this writer or of an earlier one.
bool StepFileName(const std::string& name) {
    if (name.size() <= 5 || name.compare(0, 3, "Son") != 0) return false;
    std::string tail = name.substr(name.size() - 4);
    // tolower is undefined for negative values, hence the cast through unsigned char for bytes
    // above 127.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".s2k";
}

}  // namespace

void cDuvar::WriteS2kModel(int32_t AdimNo, bool FrameOnly, uint8_t YON) {
    const std::string folder = WallOutputFolderFor(OutputFolder);
    if (AdimNo == 0) {
        // The step files of the second direction of earlier runs; the first
        // direction's and the bare frame's are written over by this run.
        for (const std::string& name : rt::DirList(rt::JoinPath(folder, "*"))) {
            if (!StepFileName(name) || name.size() <= 7) continue;
            // Takes what stands between "Son" and ".s2k": 3 + 4 = 7 characters go, so
            // "Son1_12.s2k" with its 11 leaves "1_12".
            const std::string middle = name.substr(3, name.size() - 7);
            if (SayiYap(middle) > 0 || middle == "0") rt::Kill(rt::JoinPath(folder, name));
        }
    }
    const std::string name =
        FrameOnly ? std::string("SonCerc.s2k") : "Son" + std::to_string(YON) + "_" + std::to_string(AdimNo) + ".s2k";
    std::string out;
    // Line ends are written out as CR LF here, which is why the file is opened in binary mode
    // below.
    const auto line = [&](const std::string& s) { out += s + "\r\n"; };
    const auto num = [](double v) { return WallNumberText(v); };
    line("$" + ApplicationTitle + " " + ApplicationVersion + " tarafından hazırlanmış Sap2000 .s2k dosyası");
    line("SYSTEM");
    line("  DOF=UX,UZ,RY  LENGTH=m  FORCE=KN  PAGE=SECTIONS");
    line("");
    line("JOINT");
    // Grid rows run downwards from the top while Z points up, hence the minus: a row at 2.5 m gets
    // Z=-2.5.
    for (int32_t n = 1; n <= NumJoints; ++n)
        line("  " + std::to_string(n) + "  X=" + num(GridsX[U(Joints[U(n)].ix)]) + "  Y=0  Z=" +
             num(-GridsY[U(Joints[U(n)].iy)]));
    line("");
    line("RESTRAINT");
    const int32_t TL = CornerJoint[0][0], TR = CornerJoint[1][0], BL = CornerJoint[0][1], BR = CornerJoint[1][1];
    // The loaded top corner is held in U1 because its displacement is imposed there. The bottom
    // corner diagonally opposite takes U1 and U3, the other bottom corner U3 alone.
    if (YON == 0) {
        line("  ADD=" + std::to_string(TL) + "  DOF=U1");
        line("  ADD=" + std::to_string(BL) + "  DOF=U3");
        line("  ADD=" + std::to_string(BR) + "  DOF=U1,U3");
    } else {
        line("  ADD=" + std::to_string(TR) + "  DOF=U1");
        line("  ADD=" + std::to_string(BL) + "  DOF=U1,U3");
        line("  ADD=" + std::to_string(BR) + "  DOF=U3");
    }
    line("");
    line("MATERIAL");
    line("  NAME=DUVAR0");
    line("     E=1");
    line("  NAME=LINK0");
    line("     E=1");
    line("  NAME=DUVAR1");
    // A softening of 0 stands for a modulus of 1, as in StateFactor; otherwise a factor of 0.1 on
    // a wall modulus of 5000 gives 500.
    line(yumusatma_ == 0 ? std::string("     E=1") : "     E=" + num(yumusatma_ * duvarE_));
    line("  NAME=DUVAR2");
    line("     E=" + num(duvarE_));
    line("  NAME=LINK2");
    line("     E=" + num(rigidModulus_));
    line("  NAME=BETON");
    line("     E=" + num(betonE_));
    line("");
    line("FRAME SECTION");
    // The element number makes each section name unique. FRAME SECTION and FRAME must both take
    // the name from here, or elements would refer to undefined sections.
    const auto sectionName = [](const WallFrameRecord& f, int32_t i) {
        if (f.Tip >= 1 && f.Tip <= 3) return "Duv" + std::to_string(i);
        if (f.Tip == 4 || f.Tip == 5) return "Bet" + std::to_string(i);
        return "Link" + std::to_string(i);
    };
    for (int32_t i = 1; i <= NumFrames; ++i) {
        const WallFrameRecord& f = Frames[U(i)];
        std::string mat;
        if (f.Tip >= 1 && f.Tip <= 3) {
            mat = f.AktifTip == 0 ? " MAT=DUVAR0" : f.AktifTip == 1 ? " MAT=DUVAR1" : " MAT=DUVAR2";
        } else if (f.Tip == 4 || f.Tip == 5) {
            mat = " MAT=BETON";
        } else {
            mat = f.AktifTip == 0 ? " MAT=LINK0" : f.AktifTip == 2 ? " MAT=LINK2" : "";
        }
        line("  NAME=" + sectionName(f, i) + mat + " A=" + num(f.Area) + " I=" + num(f.Inertia) + "," +
             num(f.Inertia));
    }
    line("");
    line("Shell SECTION");
    line("  NAME=SSEC1  MAT=DUVAR2    TYPE=Shell,Thin  TH=" + num(kalin_));
    line("");
    line("FRAME");
    for (int32_t i = 1; i <= NumFrames; ++i) {
        const WallFrameRecord& f = Frames[U(i)];
        const bool bar = f.Tip >= 1 && f.Tip <= 3;
        // The bare frame keeps just types 4 and 5. With s2kYaz_ 2 the wall bars are left out,
        // since the shells below take their place.
        if (FrameOnly ? !(f.Tip == 4 || f.Tip == 5) : (s2kYaz_ == 2 && bar)) continue;
        line("  " + std::to_string(i) + "  J=" + std::to_string(f.Du1) + "," + std::to_string(f.Du2) + "  SEC=" +
             sectionName(f, i) + (bar ? "   IREL=R3  JREL=R3" : ""));
    }
    if (s2kYaz_ == 2) {
        line("");
        line("SHELL");
        int32_t count = 0;
        for (int32_t i = 1; i <= NumFrames; ++i) {
            const WallFrameRecord& f = Frames[U(i)];
            // One shell comes from each type 1 diagonal that runs towards higher ix; the diagonals
            // running the other way are passed over. From a (2,2) to c (3,3) the remaining corners
            // are b (2,3) and d (3,2).
            if (f.Tip != 1 || Joints[U(f.Du1)].ix >= Joints[U(f.Du2)].ix) continue;
            const int32_t a = f.Du1, c = f.Du2;
            const int32_t b = FindOrAddNode(Joints[U(a)].ix, Joints[U(c)].iy);
            const int32_t d = FindOrAddNode(Joints[U(c)].ix, Joints[U(a)].iy);
            line(std::to_string(++count) + "  J=" + std::to_string(a) + "," + std::to_string(b) + "," +
                 std::to_string(d) + "," + std::to_string(c) + "  SEC=SSEC1");
        }
    }
    if (koseDonmeRij_) {
        line("");
        line("SPRING");
        // The spring values are those AssembleAndSolve computed just before it called this method.
        line("  ADD=" + std::to_string(TL) + "  R2=" + num(LeftCornerSpring));
        line("  ADD=" + std::to_string(BL) + "  R2=" + num(LeftCornerSpring));
        line("  ADD=" + std::to_string(TR) + "  R2=" + num(RightCornerSpring));
        line("  ADD=" + std::to_string(BR) + "  R2=" + num(RightCornerSpring));
    }
    line("");
    line("Load");
    line("  NAME=LOAD1  CSYS=0");
    line("    TYPE=RESTRAINT DISPLACEMENT");
    line(YON == 0 ? "      ADD=" + std::to_string(TL) + "  UX=1" : "      ADD=" + std::to_string(TR) + "  UX=-1");
    std::ofstream f(rt::ToOsPath(rt::JoinPath(folder, name)), std::ios::binary | std::ios::trunc);
    // A file that cannot be opened or written is the caller's error.
    if (!f) rt::Raise(rt::FolderExists(folder) ? rt::ErrPathFileAccess : rt::ErrPathNotFound);
    f << out;
    // Buffered text may reach the disk only on closing, so the stream is tested again after it.
    f.close();
    if (!f) rt::Raise(rt::ErrPathFileAccess);
}

}  // namespace virmon
