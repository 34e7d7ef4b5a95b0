#pragma once
// The working values of one joint shear check, shared by its steps: the
// column and its outline, the beams at the joint with their geometry and
// bars, the beam groups, and per direction the demand and the capacity.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engineering/joints/joint_group_steel.h"
#include "model/results/records.h"

namespace virmon {

inline constexpr int MaxJointShearBeams = 50;

struct JointShearBeam {
    std::int32_t Beam = 0;
    int End = 0;                  // 2 the joint at the beam's start, 1 at its end
    double Theta = 0;             // degrees from the column's angle, 0..360
    int Dir = 0;                  // 1 X, 2 Y
    double Cos = 0, Sin = 0;      // |cos|, |sin| of Theta
    int Side = 0;                 // X: 1 or 2, Y: 3 or 4
    std::int32_t Across = 0;      // the beam across the joint, 0 none
    std::int32_t PreviousSpan = 0, NextSpan = 0;
    std::int32_t Type = 0;        // ".BEA" end condition
    double NearX = 0, NearY = 0, FarX = 0, FarY = 0;  // centre line, m
    double AbsAngle = 0;          // degrees
    double B1 = 0, B2 = 0;        // m, centre line to the column's edges
    double Width = 0;             // cm, cut back where the face is narrower
    double Depth = 0;             // cm
    double Support = 0;           // cm
    double Top = 0, Bottom = 0;   // cm, levels at the joint
    double Projected = 0;         // cm, width over the direction cosine
    double BjT = 0, BjE = 0;      // cm
    int Group = 0;
    bool TopStepped = false, BottomStepped = false;
    // Bar areas at the joint (cm²): top set, bottom set, through bottom, through top.
    double T = 0, U = 0, Bp = 0, Ap = 0;
    double OtherTop = 0, OtherBottom = 0;  // the pairs of the beam's other end
    double ECount = 0;                      // bars of the top pair at the start
    // The beam's terms in its group's bar sums (cm², times the direction
    // cosine; the continuation terms also times the bar fraction).
    double ApTerm = 0, BpTerm = 0, TopTerm = 0, BottomTerm = 0;
    double TopContinuation = 0, BottomContinuation = 0;
    engineering::JointGroupSums Running;   // the group's sums just after this beam
    // Bar yield record.
    double RMeq = 0, TopMd = 0, TopAs = 0, TopT = 0, TopFy = 0;
    double BotMd = 0, BotAs = 0, BotT = 0, BotFy = 0;
    double Fyk = 0;
    int Partner = 0;              // position of the beam across in the list, 0 none
};

struct JointShearGroup {
    int Dir = 0;                  // 1 X, 2 Y
    std::vector<int> Members;     // positions in the beam list
    double MinProjected = 0;      // cm
    double BjT = 0, BjE = 0, Hc = 0;
    double S1 = 0, S2 = 0, F1 = 0, F2 = 0;
    double RatioT = 0, RatioE = 0;
};

struct JointShearDirection {
    bool HasBeams = false;
    double Vcol = 0, As = 0, Ve = 0, Gamma = 0, Vmax = 0, Eta = 0, Nu = 0;
    double BjT = 0, BjE = 0;
    int Verdict = 1;
};

struct JointShearWork {
    std::int32_t Column = 0, Storey = 0, Position = 0, Kind = 1;
    std::int32_t Joint = 0;
    double Angle = 0;             // degrees, the section angle
    double Xn = 0, Yn = 0;        // m
    double B = 0, H = 0;          // cm
    double Height = 0;            // m
    double Area = 0;              // cm²
    double Fyk = 0, Fyd = 0, Fck = 0, Fcd = 0;
    bool Existing = false;
    std::vector<double> OutlineX, OutlineY;  // closed
    std::vector<double> SideDirections;      // degrees, of each side of the outline
    std::vector<JointShearBeam> Beams;       // 1-based: element 0 unused
    std::vector<JointShearGroup> Groups;     // 1-based
    std::vector<std::int32_t> Cantilevers;   // beam indices
    std::vector<std::int32_t> Listed;        // the beams that count, in the order found (the joint list)
    int NX = 0, NY = 0, GX = 0, GY = 0;
    double WX = 0, WY = 0;
    bool Confined = false, Interior = false, LevelsApart = false;
    JointShearDirection X, Y;
    double VerdictLevel = 0;      // the storey's level, m
    bool PanelEnd = false;
    bool Jacketed = false;
    bool Silent = false;  // the check of a capacity pass (mode 2): nothing is drawn
    // The direction the geometry steps worked out last (degrees, as
    // VectorAngle leaves it in Axes.LastDirectionDeg); JointBeams leaves it
    // there when one was worked out.
    bool DirectionSet = false;
    double LastDirection = 0;
};

// The steps of the check (joint_shear_geometry.cpp, joint_shear_demand.cpp,
// joint_shear_yield.cpp, joint_shear_sheet.cpp).
void JointOutline(JointShearWork& w);
// False when the joint holds more beams than its list: the column is left
// out with a line in ".ERR".
bool JointBeams(JointShearWork& w, bool searchAfresh);
// The beams of the joint of w in table order, as JointBeams searching afresh
// finds them (the joint lists built).
void JointBeamCandidates(const JointShearWork& w, std::vector<std::int32_t>& found);
// The beams of the joint from `found` (the steps of JointBeams after its
// search), the beam records read from `beams` (entry 1 first; empty: read
// through the file table). False when the joint holds more beams than its
// list: with `report` the column is left out with a line in ".ERR".
bool JointBeamsOf(JointShearWork& w, const std::vector<std::int32_t>& found,
                  std::span<const model::BeamRecord> beams, bool report);
// JointBeams searching afresh keeps the beams it found for the column (the
// next check of the same column takes them), and leaves behind the direction
// its steps worked out last.
void KeepJointBeamList(std::int32_t column, const std::vector<std::int32_t>& found);
void PublishJointDirection(const JointShearWork& w);
// The column's kind, angle, joint, height and sides from its entry and record.
void JointColumnPlace(JointShearWork& w, const model::VerticalMemberRecord& col);
// The outline, beams and beam groups of a joint (w's column and its place
// filled) as JointOutline, JointBeams searching afresh and JointGroups give
// them, with nothing written outside w and `found`: the work of one joint
// beside the others. False where the check must work them out at its turn
// (a polygon section, more beams than the list holds).
bool JointGeometryOf(JointShearWork& w, std::span<const model::BeamRecord> beams, std::vector<std::int32_t>& found);
void JointGroups(JointShearWork& w);
void JointColumnShears(JointShearWork& w, const model::VerticalMemberRecord& col);
// An existing building's column of an existing material (or any column once
// the capacity report weighs existing bars) takes its existing bars.
void JointColumnExistingBars(const JointShearWork& w);
void JointBarSums(JointShearWork& w);
// JointBarSums with the beams' records from `ownBars` (a beam's ".KMX"
// record, its existing bars in where it takes them) and `acrossBars` (the
// beam across: its ".BEA" record into the second argument, its ".KMX"
// record returned), read in that order beam after beam, and the options
// given: the bar areas of each beam and the sums of each group of w, from
// nothing else than w's beams and groups, its height, the records and the
// model's beam table.
using JointOwnBars = std::function<const model::BeamRebarRecord&(std::int32_t)>;
using JointAcrossBars = std::function<const model::BeamRebarRecord&(std::int32_t, model::BeamRecord&)>;
void JointBarSumsOf(JointShearWork& w, std::int32_t barOption, double yieldOption, const JointOwnBars& ownBars,
                    const JointAcrossBars& acrossBars);
// Whether a beam of w's joint or a beam across takes its existing bars.
bool JointBarsTakeExistingBars(const JointShearWork& w);
void JointGoverningGroups(JointShearWork& w);
// The same from nothing but w: `euro` weighs the groups by their ratio to
// BjE (the seismic code's choice, JointEuroRatio) rather than to BjT.
void JointGoverningGroupsOf(JointShearWork& w, bool euro);
bool JointEuroRatio();
void JointDemandAndCapacity(JointShearWork& w, const model::VerticalRebarRecord& rebar);
void JointYieldMoments(JointShearWork& w);
void JointYieldGroupAreas(JointShearWork& w);
void JointYieldStresses(JointShearWork& w);

void JointSheetStart(JointShearWork& w, std::int32_t checkFlags);
void JointSheetDirections(const JointShearWork& w);
void JointSheetValues(JointShearWork& w);
void JointSheetTable(const JointShearWork& w, int jointVerdict);
void JointYieldTable(const JointShearWork& w);
std::string JointBeamName(std::int32_t beam);

}  // namespace virmon
