// The infill wall model: its wall, openings, materials and options, the
// input check, the analysis driver and the read-outs of its results.

#include "virmon/infill/wall_model.h"

#include "platform/rt/clock.h"

namespace virmon {

// Slot 0 of the grid, joint and frame arrays is a placeholder, because numbering starts at 1. The
// grid vectors get their full size here, 10001 entries, and NumOfX and NumOfY tell how much of
// them is in use.
cDuvar::cDuvar() {
    GridsX.assign(MaxGridLines + 1, 0.0);
    GridsY.assign(MaxGridLines + 1, 0.0);
    Joints.assign(1, WallJointRecord{});
    Frames.assign(1, WallFrameRecord{});
}

// A negative value is ignored and the former one stays. Both modulus setters recompute the rigid
// modulus from the larger of the two, so they can be called in either order: 3000 and 30000 give
// 30000000.
void cDuvar::DuvarE(double v) {
    if (v < 0) return;
    duvarE_ = v;
    rigidModulus_ = 1000 * MaxVal(duvarE_, betonE_);
}

void cDuvar::BetonE(double v) {
    if (v < 0) return;
    betonE_ = v;
    rigidModulus_ = 1000 * MaxVal(duvarE_, betonE_);
}

// A dimension of zero or less keeps its former value, while the openings and the lattice are
// dropped in any case. Moduli and options stay as set.
void cDuvar::YeniDuvar(double Genislik, double Yukseklik, double Kalinlik) {
    if (Genislik > 0) duvGen_ = Genislik;
    if (Yukseklik > 0) duvYuk_ = Yukseklik;
    if (Kalinlik > 0) kalin_ = Kalinlik;
    BosSayi = 0;
    NumOfX = NumOfY = NumFrames = NumJoints = 0;
    Joints.assign(1, WallJointRecord{});
    Frames.assign(1, WallFrameRecord{});
    jointAt_.clear();
    hesaplandi_ = false;
}

// The opening is clipped to the wall as it stands now, so YeniDuvar has to come first. On a wall 4
// wide, X = 3 with Width = 2 is stored as 3 to 4. One wholly outside, X = 5 with Width = 1, is
// stored as 5 to 4 and still returns true; CheckData then rejects it.
bool cDuvar::BoslukEkle(double X, double Y, double Width, double Height) {
    if (BosSayi >= MaxOpenings) return false;
    const auto i = static_cast<std::size_t>(++BosSayi);
    BoslukX1[i] = X;
    BoslukY1[i] = Y;
    BoslukX2[i] = X + Width;
    BoslukY2[i] = Y + Height;
    if (BoslukX1[i] < 0) BoslukX1[i] = 0;
    if (BoslukX2[i] > duvGen_) BoslukX2[i] = duvGen_;
    if (BoslukY1[i] < 0) BoslukY1[i] = 0;
    if (BoslukY2[i] > duvYuk_) BoslukY2[i] = duvYuk_;
    hesaplandi_ = false;
    return true;
}

// Leaves the message empty on success and otherwise fills it with the reason. The general text is
// written only if no more specific one is there, so the concrete modulus message survives.
bool cDuvar::CheckData() {
    sonAnalizSonucu_.clear();
    bool ok = false;
    if (betonE_ == 0) {
        sonAnalizSonucu_ = "Beton Elastisite modulu hatali";
    } else if (duvGen_ > 0 && duvYuk_ > 0) {
        ok = true;
        // Having ok in the loop condition stops the check at the first bad opening.
        for (std::size_t i = 1; ok && i <= static_cast<std::size_t>(BosSayi); ++i) {
            ok = BoslukX1[i] < BoslukX2[i] && BoslukY1[i] < BoslukY2[i] && BoslukX1[i] >= 0 &&
                 BoslukX2[i] <= duvGen_ && BoslukY1[i] >= 0 && BoslukY2[i] <= duvYuk_;
        }
    }
    if (!ok && sonAnalizSonucu_.empty()) sonAnalizSonucu_ = "Data Hatali";
    return ok;
}

std::string cDuvar::Durum2String(int32_t Durum) {
    static const char* const texts[] = {"Izgara Olusuyor",    "Elemanlar Olusuyor",      "Serbestlikler Belirleniyor",
                                        "Matris Kuruluyor",   "Indirgeme Yapiliyor",     "Yerdegistirme Bulunuyor",
                                        "Tesirler Bulunuyor", "Analiz Bitti"};
    // A code outside 0 to 7 gives an empty string.
    if (Durum < 0 || Durum > 7) return {};
    return texts[Durum];
}

// The handler receives references to these by-value copies, so a change it makes does not reach
// the analysis.
void cDuvar::Raise(int32_t durum, int32_t adim) {
    if (AnalizBilgisi) AnalizBilgisi(durum, adim);
}

// Each step holds two neighbouring values, one per direction: step 3, direction 1 is entry 7. A
// step outside the array gives 0, the same as one that was never solved.
double cDuvar::StepStiffness(int32_t step, int32_t yon) const {
    const std::size_t at = static_cast<std::size_t>(step) * 2 + static_cast<std::size_t>(yon);
    return step >= 0 && at < stepStiffness_.size() ? stepStiffness_[at] : 0.0;
}

// HistFrame and HistJoint use NumFrames + 1 and NumJoints + 1 as strides, so both counts must be
// final before this runs. With maxStep_ = 10 there are 12 steps, and 100 joints take 24 * 101 * 3
// = 7272 displacements.
void cDuvar::SizeHistory() {
    historySteps_ = maxStep_ + 2;
    const auto steps = static_cast<std::size_t>(historySteps_) * 2;
    axial_.assign(steps * static_cast<std::size_t>(NumFrames + 1), 0.0);
    state_.assign(steps * static_cast<std::size_t>(NumFrames + 1), 0);
    disp_.assign(steps * static_cast<std::size_t>(NumJoints + 1) * 3, 0.0);
    compr_.assign(steps * static_cast<std::size_t>(NumJoints + 1), 0);
}

uint8_t cDuvar::RunAnalyse() {
    if (!CheckData()) return 1;
    // Element blocks are kept per unit modulus, so the moduli are looked up by element type and
    // have to be refreshed before each run.
    for (int t = 1; t <= 3; ++t) TypeModulus[static_cast<std::size_t>(t)] = duvarE_;
    for (int t = 4; t <= 5; ++t) TypeModulus[static_cast<std::size_t>(t)] = betonE_;
    for (int t = 6; t <= 8; ++t) TypeModulus[static_cast<std::size_t>(t)] = rigidModulus_;
    // The lattice is rebuilt from nothing, so a second run does not add to the first; the openings
    // are kept.
    NumOfX = NumOfY = NumFrames = NumJoints = 0;
    Joints.assign(1, WallJointRecord{});
    Frames.assign(1, WallFrameRecord{});
    jointAt_.clear();
    capacityExceeded_ = false;
    BuildGridLines();
    BuildElements();
    if (capacityExceeded_) {
        // The lattice would miss elements or joints: not analysable as it stands.
        sonAnalizSonucu_ = NumJoints >= MaxJoints ? "Dugum sayisi siniri asildi" : "Eleman sayisi siniri asildi";
        return 1;
    }
    // These arrays depend on the joint count and the step limit, so they are sized only once the
    // lattice is complete.
    JointAtNo.assign(static_cast<std::size_t>(NumJoints) + 1, {0, 0});
    stepStiffness_.assign((static_cast<std::size_t>(maxStep_) + 2) * 2, 0.0);
    LastStepCount = {0, 0};
    if (araDegTut_) {
        SizeHistory();
    } else {
        // An empty axial_ is what HasHistory tests, so clearing it keeps the read-outs from using
        // steps of an earlier run.
        historySteps_ = 0;
        axial_.clear();
        state_.clear();
        disp_.clear();
        compr_.clear();
    }
    const double t0 = rt::MonotonicSeconds();
    // Joints are numbered anew for each direction before its iteration. The measured time covers
    // the numbering of direction 0 only.
    NumberJoints(dugumOpt_, 0);
    optSure_ = static_cast<float>(rt::MonotonicSeconds() - t0);
    // A failure in direction 0 ends the run with its code, and direction 1 is not tried.
    if (const uint8_t r = IterateWallAnalysis(0); r != 0) return r;
    NumberJoints(dugumOpt_, 1);
    if (const uint8_t r = IterateWallAnalysis(1); r != 0) return r;
    hesaplandi_ = true;
    sonAnalizSonucu_ = "Basarili";
    return 0;
}

// Each output vector gets its count plus one entries, with entry 0 left at 0. Only the used part
// of the grid vectors is copied.
void cDuvar::ShowGrids(int16_t& NumOfX_, int16_t& NumOfY_, std::vector<double>& GridsX_,
                       std::vector<double>& GridsY_, int32_t& BosSayi_, std::vector<double>& X1,
                       std::vector<double>& Y1, std::vector<double>& X2, std::vector<double>& Y2) const {
    const auto nb = static_cast<std::size_t>(BosSayi) + 1;
    X1.assign(nb, 0.0);
    Y1.assign(nb, 0.0);
    X2.assign(nb, 0.0);
    Y2.assign(nb, 0.0);
    GridsX_.assign(static_cast<std::size_t>(NumOfX) + 1, 0.0);
    GridsY_.assign(static_cast<std::size_t>(NumOfY) + 1, 0.0);
    NumOfX_ = static_cast<int16_t>(NumOfX);
    NumOfY_ = static_cast<int16_t>(NumOfY);
    BosSayi_ = BosSayi;
    for (std::size_t i = 1; i < nb; ++i) {
        X1[i] = BoslukX1[i];
        Y1[i] = BoslukY1[i];
        X2[i] = BoslukX2[i];
        Y2[i] = BoslukY2[i];
    }
    for (std::size_t i = 1; i <= static_cast<std::size_t>(NumOfX); ++i) GridsX_[i] = GridsX[i];
    for (std::size_t i = 1; i <= static_cast<std::size_t>(NumOfY); ++i) GridsY_[i] = GridsY[i];
}

// Without a stored history the arrays come back sized but zero, grid indices included. With one,
// AdimNo must be a recorded step and YON 0 or 1, since the history is indexed without a range
// check. Column 0 of Deplasman is unused.
void cDuvar::ShowJoints(int32_t AdimNo, int32_t& NumJoints_, std::vector<int32_t>& X, std::vector<int32_t>& Y,
                        std::vector<bool>& Basinc, WallMatrix& Deplasman, uint8_t YON) const {
    const auto n = static_cast<std::size_t>(NumJoints) + 1;
    NumJoints_ = NumJoints;
    X.assign(n, 0);
    Y.assign(n, 0);
    Basinc.assign(n, false);
    Deplasman.assign(n, std::vector<double>(3, 0.0));
    if (!HasHistory()) return;
    for (int32_t i = 1; i <= NumJoints; ++i) {
        const auto u = static_cast<std::size_t>(i);
        X[u] = Joints[u].ix;
        Y[u] = Joints[u].iy;
        Basinc[u] = StepCompression(AdimNo, i, YON);
        Deplasman[u][1] = StepDisplacement(AdimNo, i, 1, YON);
        Deplasman[u][2] = StepDisplacement(AdimNo, i, 2, YON);
    }
}

// Connectivity and type are filled for every element, with or without a history; states and forces
// need one. Only the column of the asked direction is written, the other stays 0.
void cDuvar::ShowFrames(int32_t AdimNo, int32_t& NumFrames_, std::vector<int32_t>& Du1, std::vector<int32_t>& Du2,
                        std::vector<int32_t>& TIP, WallMatrix& NormKuv,
                        std::vector<std::array<uint8_t, 2>>& AktifTip, uint8_t YON) const {
    const auto n = static_cast<std::size_t>(NumFrames) + 1;
    NumFrames_ = NumFrames;
    Du1.assign(n, 0);
    Du2.assign(n, 0);
    TIP.assign(n, 0);
    NormKuv.assign(n, std::vector<double>(2, 0.0));
    AktifTip.assign(n, {0, 0});
    for (int32_t i = 1; i <= NumFrames; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const WallFrameRecord& f = Frames[u];
        Du1[u] = f.Du1;
        Du2[u] = f.Du2;
        TIP[u] = f.Tip;
        // Columns and beams keep zeros here; ShowRCFrame gives their end forces.
        if (f.Tip == 4 || f.Tip == 5 || !HasHistory()) continue;
        const uint8_t s = StepElementState(AdimNo, i, YON);
        AktifTip[u][YON & 1] = s;
        double v = StepAxialForce(AdimNo, i, YON);
        // Only an active element's value is multiplied by its modulus: -0.002 with a modulus of
        // 1000 becomes -2. In the other states the stored value is handed out unchanged.
        if (s == 2) v *= TypeModulus[static_cast<std::size_t>(f.Tip)];
        NormKuv[u][YON & 1] = v;
    }
}

}  // namespace virmon
