#pragma once
// The finite-element model of one infill (brick) wall in its concrete frame:
// a lattice of masonry bars inside two columns and two beams, solved for a
// unit lateral displacement of a top corner with masonry that carries
// compression only. The class owns all its data; it reads no file and no
// global of the program. Coordinates are metres, x to the right from the
// wall's left end, y DOWN from its top.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "virmon/infill/wall_profile_matrix.h"

class QImage;

namespace gui {
class Picture;
}

namespace virmon {

struct WallJointRecord {
    int32_t ix = 0, iy = 0;             // grid line indices
    std::array<int32_t, 4> Dof{};       // [1] UX, [2] UZ, [3] RY; 0 not solved for
    bool Basinc = false;                // on an element in compression
};

using WallBlock = std::array<std::array<double, 4>, 4>;  // [1..3][1..3]: UX, UZ, RY

struct WallFrameRecord {
    int32_t Du1 = 0, Du2 = 0;
    int32_t Tip = 0;                    // 1..3 masonry bars, 4 column, 5 beam, 6..8 links
    double NormKuv = -1.0;              // normal force per unit modulus, + tension
    uint8_t AktifTip = 2;               // 2 active, 1 softened, 0 removed
    double Area = 0, Inertia = 0, Length = 0, CosX = 0, SinX = 0;
    WallBlock Kii{}, Kij{}, Kjj{};      // per unit modulus
};

// A small dense matrix with rows and columns from 0, as the helpers create them.
using WallMatrix = std::vector<std::vector<double>>;

class cDuvar {
public:
    static constexpr int32_t MaxOpenings = 20;
    static constexpr int32_t MaxGridLines = 10000;
    static constexpr int32_t MaxJoints = 20000;
    static constexpr int32_t MaxElements = 10000;

    cDuvar();

    // ---- public variables ----
    double EsdegerAlan = 0;     // equivalent compression-strut area (method 1)
    double YayiliYuk = 0;       // distributed load on the top beam
    bool TemelKat = false;      // the bottom beam is a foundation

    // The stage event: stage code (Durum2String) and step number.
    std::function<void(int32_t& Durum, int32_t& Adim)> AnalizBilgisi;

    // ---- properties ----
    double YeterliYakinlik() const { return yeterliYakinlik_; }
    void YeterliYakinlik(double v) { if (v >= 0) yeterliYakinlik_ = v; }
    bool Hesaplandi() const { return hesaplandi_; }
    bool DikdortKes() const { return dikdortKes_; }
    void DikdortKes(bool v) { dikdortKes_ = v; }
    int32_t ElemanTipi() const { return elemanTipi_; }
    void ElemanTipi(int32_t v) { elemanTipi_ = v; }
    int32_t DugumOptimizasyonTipi() const { return dugumOpt_; }
    void DugumOptimizasyonTipi(int32_t v) { dugumOpt_ = v; }
    float OptSure() const { return optSure_; }
    float IlkIndSure() const { return ilkIndSure_; }
    bool KoseDonmeRij() const { return koseDonmeRij_; }
    void KoseDonmeRij(bool v) { koseDonmeRij_ = v; }
    double AlanCarCap() const { return alanCarCap_; }
    void AlanCarCap(double v) { alanCarCap_ = v; }
    double AlanCarYat() const { return alanCarYat_; }
    void AlanCarYat(double v) { alanCarYat_ = v; }
    double AlanCarDik() const { return alanCarDik_; }
    void AlanCarDik(double v) { alanCarDik_ = v; }
    double Poisson() const { return poisson_; }
    void Poisson(double v) { poisson_ = v; }
    int32_t SonAdimSay(uint8_t YON) const { return LastStepCount[YON & 1]; }
    float SonCozumSuresi() const { return sonCozumSuresi_; }
    const std::string& SonAnalizSonucu() const { return sonAnalizSonucu_; }
    uint8_t MaxStep() const { return maxStep_; }
    void MaxStep(uint8_t v) { if (v != 0) maxStep_ = v; }
    double YumusatmaCarpani() const { return yumusatma_; }
    void YumusatmaCarpani(double v) { if (v >= 0) yumusatma_ = v; }
    bool AraDegTut() const { return araDegTut_; }
    void AraDegTut(bool v) { araDegTut_ = v; }
    uint8_t S2KYaz() const { return s2kYaz_; }
    void S2KYaz(uint8_t v) { if (v <= 2) s2kYaz_ = v; }
    bool HtmlYaz() const { return htmlYaz_; }
    void HtmlYaz(bool v) { htmlYaz_ = v; }
    double BetonE() const { return betonE_; }
    void BetonE(double v);
    double DuvarE() const { return duvarE_; }
    void DuvarE(double v);
    double RigidModulus() const { return rigidModulus_; }
    double KirisAlt_bI() const { return kirisAltB_; }
    void KirisAlt_bI(double v) { if (v >= 0) kirisAltB_ = v; }
    double KirisUst_bI() const { return kirisUstB_; }
    void KirisUst_bI(double v) { if (v >= 0) kirisUstB_ = v; }
    double KolonSag_bI() const { return kolonSagB_; }
    void KolonSag_bI(double v) { if (v >= 0) kolonSagB_ = v; }
    double KolonSol_bI() const { return kolonSolB_; }
    void KolonSol_bI(double v) { if (v >= 0) kolonSolB_ = v; }
    double KirisAlt_hA() const { return kirisAltH_; }
    void KirisAlt_hA(double v) { if (v >= 0) kirisAltH_ = v; }
    double KirisUst_hA() const { return kirisUstH_; }
    void KirisUst_hA(double v) { if (v >= 0) kirisUstH_ = v; }
    double KolonSag_hA() const { return kolonSagH_; }
    void KolonSag_hA(double v) { if (v >= 0) kolonSagH_ = v; }
    double KolonSol_hA() const { return kolonSolH_; }
    void KolonSol_hA(double v) { if (v >= 0) kolonSolH_ = v; }
    double KolYuk_h() const { return kolYukH_; }
    void KolYuk_h(double v) { if (v >= 0) kolYukH_ = v; }
    bool CheckScale() const { return checkScale_; }
    void CheckScale(bool v) { checkScale_ = v; }
    double MinMeshLen() const { return minMeshLen_; }
    void MinMeshLen(double v) { minMeshLen_ = v < 0 ? 0 : v; }
    double MaxMeshLen() const { return maxMeshLen_; }
    void MaxMeshLen(double v) { maxMeshLen_ = v < 0 ? 0 : v; }

    // ---- wall and openings ----
    void YeniDuvar(double Genislik, double Yukseklik, double Kalinlik);
    void BoslukTemizle() { BosSayi = 0; }
    bool BoslukEkle(double X, double Y, double Width, double Height);
    int16_t ElemanSayisi() const { return static_cast<int16_t>(BosSayi); }
    double DuvGen() const { return duvGen_; }
    double DuvYuk() const { return duvYuk_; }
    double Kalin() const { return kalin_; }
    double MaxSpace() const { return MaxOpenings; }
    double MaxFrame() const { return MaxElements; }

    bool CheckData();
    static std::string Durum2String(int32_t Durum);

    // The whole analysis: 0 success, 1 input check failed, 2 a corner of the
    // panel has no joint, 3 a reduction failed.
    uint8_t RunAnalyse();

    // ---- results ----
    double Rijitlik(bool SadeceTugla, uint8_t YON, int16_t AdimNo) const;
    double EsdegerBasincCubRij(uint8_t Yontem, uint8_t YON);
    // End forces (rows 1..3: across, along, moment) of a column or beam.
    void ShowRCFrame(int32_t AdimNo, std::vector<int32_t>& Index, WallMatrix& SonucI, WallMatrix& SonucJ,
                     uint8_t YON) const;
    void ShowGrids(int16_t& NumOfX_, int16_t& NumOfY_, std::vector<double>& GridsX_, std::vector<double>& GridsY_,
                   int32_t& BosSayi_, std::vector<double>& X1, std::vector<double>& Y1, std::vector<double>& X2,
                   std::vector<double>& Y2) const;
    void ShowJoints(int32_t AdimNo, int32_t& NumJoints_, std::vector<int32_t>& X, std::vector<int32_t>& Y,
                    std::vector<bool>& Basinc, WallMatrix& Deplasman, uint8_t YON) const;
    void ShowFrames(int32_t AdimNo, int32_t& NumFrames_, std::vector<int32_t>& Du1, std::vector<int32_t>& Du2,
                    std::vector<int32_t>& TIP, WallMatrix& NormKuv, std::vector<std::array<uint8_t, 2>>& AktifTip,
                    uint8_t YON) const;

    // The stress picture of a step and direction (brick or lattice view);
    // the textures of columns, beams and foundation, or nullptr for a solid fill.
    void GerilmeCiz(gui::Picture& EkranOut, uint8_t YON, bool OKCIZ, int16_t TugKont, float TuglaGen, float TuglaYuk,
                    int16_t& AdimNo, const QImage* DokuKol, const QImage* DokuKir, const QImage* DokuZem);
    // The generator of the bricks' speckles (uniform in [0, 1)).
    std::function<double()> Random;

    // ---- solver (profile storage) ----
    static bool Indirgeme(WallProfileMatrix& Kats, WallMatrix& Son, int32_t Sat, int32_t SonSut,
                          std::vector<int32_t>& LastNonZero, int32_t IndirilecekSonSatir);
    static bool UstUcgenCozum(const WallProfileMatrix& UstUcgen, const WallMatrix& Son, WallMatrix& Sonuc,
                              int32_t IndirilecekSonSatir);

    // ---- matrix, sort and number helpers ----
    static void SWAP_D(double& a, double& b) { std::swap(a, b); }
    static void SWAP_L(int32_t& a, int32_t& b) { std::swap(a, b); }
    static void SortArray_D(std::vector<double>& MyArr, int32_t Ubnd, int32_t Start);
    static void Sort2ndArrayA(const std::vector<double>& MyArr, std::vector<int32_t>& MyArr2, int32_t Ubnd);
    static void Sort2ndArrayLL(const std::vector<int32_t>& MyArr, std::vector<int32_t>& MyArr2, int32_t Ubnd,
                               int32_t Start);
    static void Sort2ndArrayInvLL(const std::vector<int32_t>& MyArr, std::vector<int32_t>& MyArr2, int32_t Ubnd,
                                  int32_t Start);
    static void MatrisCarp(const WallMatrix& Mat1, const WallMatrix& Mat2, int32_t Mat1Sat, int32_t Mat1Sut,
                           int32_t Mat2Sut, WallMatrix& Son);
    static void MatrisCarp2(const WallMatrix& Mat1, const WallMatrix& Mat2, int32_t Mat1Sat, int32_t Mat1Sut,
                            int32_t Mat2Sut, WallMatrix& Son);
    static void MatrisTopla(const WallMatrix& Mat1, const WallMatrix& Mat2, WallMatrix& Sonuc, int32_t Sat, int32_t Sut);
    static void MatrisSkalCarp(WallMatrix& Hedef, double Skal, int32_t Sat, int32_t Sut);
    static double MinVal(double Val1, double Val2) { return Val1 > Val2 ? Val2 : Val1; }
    static double MaxVal(double Val1, double Val2) { return Val1 < Val2 ? Val2 : Val1; }
    static double SayiYap(std::string T);

    // ---- the model, read by the window, the picture and the tests ----
    int32_t BosSayi = 0;
    std::array<double, MaxOpenings + 1> BoslukX1{}, BoslukX2{}, BoslukY1{}, BoslukY2{};
    int32_t NumOfX = 0, NumOfY = 0;
    std::vector<double> GridsX, GridsY;               // 1..NumOfX, 1..NumOfY
    std::vector<WallJointRecord> Joints;              // 1..NumJoints
    int32_t NumJoints = 0;
    std::vector<WallFrameRecord> Frames;              // 1..NumFrames
    int32_t NumFrames = 0;
    std::array<double, 11> TypeModulus{};
    std::vector<int32_t> NewJointNo;                  // by joint
    std::vector<std::array<int32_t, 2>> JointAtNo;    // by position, per direction
    int32_t CornerJoint[2][2] = {{0, 0}, {0, 0}};     // [left/right][top/bottom]
    std::array<int32_t, 2> LastStepCount{};
    double FrameStiffness = 0, LeftCornerSpring = 0, RightCornerSpring = 0;

    double StepStiffness(int32_t step, int32_t yon) const;
    double StepAxialForce(int32_t step, int32_t e, int32_t yon) const { return axial_[HistFrame(step, e, yon)]; }
    uint8_t StepElementState(int32_t step, int32_t e, int32_t yon) const { return state_[HistFrame(step, e, yon)]; }
    double StepDisplacement(int32_t step, int32_t j, int32_t k, int32_t yon) const {
        return disp_[HistJoint(step, j, yon) * 3 + static_cast<std::size_t>(k - 1)];
    }
    bool StepCompression(int32_t step, int32_t j, int32_t yon) const { return compr_[HistJoint(step, j, yon)] != 0; }
    bool HasHistory() const { return !axial_.empty(); }

    // ---- joints (found by their grid indices through a map) ----
    int32_t FindOrAddNode(int32_t ix, int32_t iy);
    int32_t FindNodeIndex(int32_t ix, int32_t iy) const;
    void NumberJoints(int32_t Method, uint8_t YON);
    void NumberJointsByLevels(uint8_t YON);

    // ---- the analysis steps, open for the tests ----
    void BuildGridLines();
    void BuildElements();
    void AddElement(int32_t ix1, int32_t iy1, int32_t ix2, int32_t iy2, double Area, double Inertia, int32_t Tip);
    uint8_t IterateWallAnalysis(uint8_t YON);
    // One step: assembly, condensation onto the loaded freedom N, solution.
    uint8_t AssembleAndSolve(int32_t AdimNo, int32_t N, bool& ReportOpen,
                             const std::vector<std::array<int32_t, 2>>& DofMap, uint8_t YON);
    void FrameEndForces(int32_t element, int32_t step, WallMatrix& SonucI, WallMatrix& SonucJ, uint8_t YON) const;
    // The profile of a step's matrix: for each equation the last column it reaches.
    std::vector<int32_t> StepProfile(int32_t N) const;
    // The folder of the optional report and text models, and the name of the
    // application written into them. Empty folder: the files are not written.
    std::string OutputFolder;
    std::string ApplicationTitle = "virmon";
    std::string ApplicationVersion = "1.0.0";

private:
    void Raise(int32_t durum, int32_t adim);
    void SizeHistory();
    std::size_t HistFrame(int32_t step, int32_t e, int32_t yon) const {
        return (static_cast<std::size_t>(step) * 2 + static_cast<std::size_t>(yon)) *
                   static_cast<std::size_t>(NumFrames + 1) + static_cast<std::size_t>(e);
    }
    std::size_t HistJoint(int32_t step, int32_t j, int32_t yon) const {
        return (static_cast<std::size_t>(step) * 2 + static_cast<std::size_t>(yon)) *
                   static_cast<std::size_t>(NumJoints + 1) + static_cast<std::size_t>(j);
    }
    void RecordStep(int32_t step, uint8_t YON, bool allCompressed);
    void WriteS2kModel(int32_t AdimNo, bool FrameOnly, uint8_t YON);
    void WriteHtmlMatrix(std::string& out, const WallProfileMatrix* K, const WallMatrix* M, int32_t rows,
                         int32_t cols, int Kind, const std::vector<std::array<int32_t, 2>>* DofMap, int32_t LastRow);

    double duvGen_ = 0, duvYuk_ = 0, kalin_ = 0;
    double duvarE_ = 0, betonE_ = 0, rigidModulus_ = 0, poisson_ = 0;
    double alanCarCap_ = 2.0, alanCarYat_ = 2.0, alanCarDik_ = 2.0;
    double yeterliYakinlik_ = 0.1, minMeshLen_ = 0, maxMeshLen_ = 0, yumusatma_ = 0.1;
    bool checkScale_ = false, dikdortKes_ = true, koseDonmeRij_ = true, araDegTut_ = false, htmlYaz_ = false;
    int32_t elemanTipi_ = 0, dugumOpt_ = 1;
    uint8_t maxStep_ = 10, s2kYaz_ = 0;
    double kolonSolB_ = 0, kolonSolH_ = 0, kolonSagB_ = 0, kolonSagH_ = 0;
    double kirisUstB_ = 0, kirisUstH_ = 0, kirisAltB_ = 0, kirisAltH_ = 0, kolYukH_ = 0;
    bool hesaplandi_ = false;
    std::string sonAnalizSonucu_;
    float optSure_ = 0, ilkIndSure_ = 0, sonCozumSuresi_ = 0;
    bool capacityExceeded_ = false;

    std::unordered_map<int64_t, int32_t> jointAt_;    // ix * 2^32 + iy -> joint
    std::vector<double> stepStiffness_;               // (step 0..MaxStep+1) x 2
    int32_t historySteps_ = 0;                        // MaxStep + 2 when sized
    std::vector<double> axial_;
    std::vector<uint8_t> state_;
    std::vector<double> disp_;
    std::vector<uint8_t> compr_;
    struct TopBeamLoad {
        int32_t j1, j2;
        double M, V;
    };
    std::vector<TopBeamLoad> topBeamLoads_;
    std::string html_;                                // the report of one direction
    std::vector<double> sonuc_;                       // displacements of the last solved step, 1..N

    // The saved scale of the picture.
    bool scaleSaved_ = false;
    float savedLeft_ = 0, savedTop_ = 0, savedWidth_ = 0, savedHeight_ = 0;
    void SaveRestoreScale(gui::Picture& p, bool save);
    void LocateGridCell(float x, float y, int32_t& ix, int32_t& iy, bool& found) const;

    friend struct WallModelAccess;
};

}  // namespace virmon
