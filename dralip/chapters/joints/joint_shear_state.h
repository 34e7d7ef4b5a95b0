#pragma once
// The values of one column of the printed joint shear chapter: the column
// set-up, the beams at its joint with their geometry and bars, the beam
// groups and steel sums, and the demand, limit and texts of each direction.
// Rebuilt for every column; nothing carries over to the next one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dralip::joints {

inline constexpr int JointListSize = 50;

struct JointListBeam {
    std::int32_t beam = 0;
    double angle = 0, absCos = 1, absSin = 1;
    int direction = 0;  // 1 X, 2 Y
    double endX = 0, endY = 0;
    double width = 0;
    double columnWidthAcross = 0, columnDepthAlong = 0;
    double jointWidth1 = 0, jointWidth2 = 0;
    std::int32_t oppositeBeam = 0;
    double sideX = 0, sideY = 0;
    double firstBarArea = 0, secondBarArea = 0, topArea = 0, bottomArea = 0;
    std::int32_t barCount = 0;
    double topLevel = 0, bottomLevel = 0;
    int topOffset = 0, bottomOffset = 0;
    int group = 0;
    std::int32_t lineAxis = 0;
    // The top and bottom support areas of the beam's far end (stress record).
    double farTopArea = 0, farBottomArea = 0;
};

struct BeamStressRecord {
    std::int32_t beam = 0;
    double depth = 0, steelStrength = 0;
    std::int32_t endCondition = 0;
    int direction = 0, group = 0, side = 0;
    int opposite = 0;
    double Me = 0, topMoment = 0, topArea = 0, topForce = 0, topStress = 0;
    double bottomMoment = 0, bottomArea = 0, bottomForce = 0, bottomStress = 0;
    double topLevel = 0, bottomLevel = 0;
};

struct BeamGroup {
    int direction = 0, beamCount = 0;
    double minProjectedWidth = 1000, columnDepth = 0;
    double steelSum1 = 0, steelSum2 = 0, stressForce1 = 0, stressForce2 = 0;
    double topSteel1 = 0, topSteel2 = 0, bottomSteel1 = 0, bottomSteel2 = 0;
    double jointWidth1 = 1000, jointWidth2 = 1000;
    double steelRatio1 = 0, steelRatio2 = 0;
};

// The work values of one beam in work (joint geometry).
struct BeamLine {
    int nearEnd = 0;  // 2 the first end at the joint, 1 the second, 0 neither
    double Jx = 0, Jy = 0, Fx = 0, Fy = 0;
    double theta = 0;     // radians
    double Ab = 0, A = 0; // degrees: in plan and relative to the column
    double NLx = 0, NLy = 0, FLx = 0, FLy = 0, NRx = 0, NRy = 0, FRx = 0, FRy = 0;
    double endX = 0, endY = 0;
    // The beam line's ends at its first and second end axis: the line the
    // entry into a circular column is measured on (a curved beam's own axis).
    double lineX1 = 0, lineY1 = 0, lineX2 = 0, lineY2 = 0;
};

struct JointColumn {
    std::int32_t column = 0, storey = 0, position = 0;
    int kind = 1;
    double X = 0, Y = 0;        // node point, m
    double bx = 0, by = 0;      // cm
    double h = 0;               // storey height, m
    double frameAngle = 0;      // degrees
    bool diagonal = false;
    std::vector<double> outlineX, outlineY;  // closed: the last point is the first
    double Ac = 0, outlineArea = 0;
    double VxB = 0, VyB = 0, VxA = 0, VyA = 0;
    double referenceTopX = -1000, referenceTopY = -1000;
    std::int32_t topJoint = 0, jacket = 0;
    int weakBits = 0;
    // Materials (kgf/cm²) and the demand factor.
    double fyk = 0, fyd = 0, fck = 0, fcd = 0, k = 0;
    // Beams and groups: 1-based, element 0 unused.
    std::vector<JointListBeam> beams;
    std::vector<BeamStressRecord> stress;
    std::vector<BeamGroup> groups;
    int countX = 0, countY = 0;
    // bw1, bw2 of the last accepted beam of each class (m).
    double bw1X = 0, bw2X = 0, bw1Y = 0, bw2Y = 0;
    // Results of the groups.
    int governingX = 0, governingY = 0;
    double steelSumX = 0, steelSumY = 0, stressForceX = 0, stressForceY = 0;
    double jointWidth1X = 1000, jointWidth1Y = 1000, jointWidth2X = 1000, jointWidth2Y = 1000;
    double minBeamWidthX = 1000, minBeamWidthY = 1000;
    bool confined = false, fourSided = false, levelMismatch = false;
    double columnShearX = 0, columnShearY = 0;
    std::array<std::string, 4> labels;
    // Demand, limit and texts.
    double VeX = 0, VeY = 0, VmaxX = 0, VmaxY = 0, bjX = 0, bjY = 0;
    std::string signX = " <", signY = " <", explanation, verdict;
    bool weakX = false, weakY = false;
};

// The rules and options in force for the chapter run.
struct JointShearOptions {
    int code = 0;             // seismic code index
    int ruleFamily = 1;       // 1 general, 2 Eurocode
    int cantilever = 0;       // 0..3
    int jointWidthOption = 0;
    int wideBeamReduction = 0;
    double confinedFactor = 0.6, unconfinedFactor = 0.45;
    bool retrofit = false;
    int performanceMethod = 1;
    int capacityFilesOpen = 0;  // 1: the three member capacity files were found and opened
    double R = 0, SDS = 0;
    int secondResultSet = 0;
};

extern JointShearOptions JointShearRun;
// Chapter-run values of the polygon face geometry (start at 0 per run).
extern double MeasuredDepth, ColumnWidthAcross;

// The steps, in the order the chapter runs them.
void PrepareJointColumn(JointColumn& c);
void BuildJointColumnOutline(JointColumn& c, bool diagonal);
// Sets line.nearEnd and, when not 0, the beam's line, direction and faces.
void JointBeamGeometry(const JointColumn& c, std::int32_t beam, std::int32_t firstJoint, std::int32_t secondJoint, BeamLine& line);
void CollectJointBeams(JointColumn& c);
struct FaceResult {
    double faceDistance1 = 0, faceDistance2 = 0, width = 0, D = 0;
};
FaceResult BeamFaceGeometry(JointColumn& c, std::int32_t beam, const BeamLine& line, double D);
void GroupJointBeams(JointColumn& c);
void JointColumnMaterials(JointColumn& c);
void JointShearVerdict(JointColumn& c, double NX, double NY, double storeyLevel);

}  // namespace dralip::joints
