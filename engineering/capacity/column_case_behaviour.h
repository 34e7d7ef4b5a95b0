#pragma once
// The behaviour of a column's case in the capacity ratio tables of an
// existing building, after its shear test: the overrides by material, joint
// check, wall panel and companion column, and the storey count a brittle
// case adds to. The viewer's table and the printed one take the same rules.

#include <cstdint>

namespace engineering {

// What a column brings to the overrides of its cases.
struct ColumnCaseFacts {
    bool SteelClass = false;           // its material is of class 7
    std::uint8_t JointFlag = 0;        // the joint-check brittle flag of its capacity record
    bool PanelEnd = false;             // its record names a wall panel (panel link 1 or more)
    int WallFlag = 0;                  // wall-direction flags: bit value 1 X, 2 Y; 0 none
    int CompanionMaterial = 0;         // material index of its companion column; 0 when it has none
    bool CompanionSteelClass = false;  // the companion's material is of class 7
};

struct ColumnCaseBehaviour {
    bool Brittle = false;
    std::uint8_t JointFlag = 0;  // the flag the capacity record keeps
};

// In this order: a class-7 material clears the joint flag and makes the case
// ductile; a set joint flag makes it brittle; a wall panel's end column
// without wall-direction flags is ductile; a case still brittle with the
// joint flag clear is ductile when its companion's material index is above
// 0 and of class 7.
ColumnCaseBehaviour ColumnCaseOverrides(bool brittle, const ColumnCaseFacts& facts);

// Which storey count a brittle case adds 1 to: none for the project's
// default material (index 0) and for cases 2 and 4; a column without
// wall-direction flags counts at slot 5 in case 1 and 6 in case 3; a column
// with them among the walls, slot 3 in case 1 with its X flag, 4 in case 3
// with its Y flag.
struct BrittleCaseSlot {
    int Slot = 0;  // 0 none
    bool Wall = false;
};
BrittleCaseSlot BrittleCaseSlotOf(int seismicCase, int wallFlag, int material);

// The further storey count (besides the case's own) a case in zone 3 or
// more adds 1 to: slot 7 in case 1 and 8 in case 3 for a column without
// wall-direction flags and of a material other than the default; else 0.
int DamagedCaseSlotOf(int seismicCase, int wallFlag, int material);

// The strong-column test of a column's two joints in a case (1.2 times the
// beams' sum below the columns' sum), each answered from the caller's own
// joint tables.
struct ColumnJointStrength {
    bool Top = false;        // strong at the top joint
    bool HasBottom = false;  // the column has a bottom joint (id 1 or more)
    bool Bottom = false;     // strong at the bottom joint
};

// The end-pair code of a case, which picks the storey shear sum 4 + code
// the case adds to: 1 when the case's zone is 1, or when the columns are
// strong at the top joint and at the bottom one (or there is none);
// otherwise (a zone of 0, a column the viewer cannot judge, included) the
// other end's ratio r' is zoned by the three limits alone (a negative r'
// beyond every limit) and the code is 2 when that zone is 2 or more, else 1.
int ColumnEndPairCode(int zone, const ColumnJointStrength& joints, double otherEndRatio, double limitIO, double limitLS,
                      double limitCP);

// r of a column's case: the moment ratio |Md| / Mr (0 when Mr is 0) for an
// ordinary column; a wall-like column is judged as a wall by its Hw/Lw, by
// moments when slender, else Ve / Vr (Vr the capacity the row shows).
double ColumnCaseRatio(bool wallLike, double aspect, double Md, double Mr, double Ve, double Vr);

}  // namespace engineering
