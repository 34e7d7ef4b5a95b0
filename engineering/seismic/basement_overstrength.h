#pragma once
// The overstrength factor D of the basement storeys (Dbot) from the base
// shear shares of the basement section: per direction the share ratio r
// and t = (1 - r)·R / 1.5 weight 0.6·D and 1.5; the larger direction, at
// least 1.5.

namespace engineering {

// s1..s4: the X pair and the Y pair of the basement section. Without an X
// or a Y share (s1 or s3 of 0) the result is 1.5. A direction whose weights
// sum to 0 gives no value and the other one decides (1.5 when neither).
float BasementOverstrength(float s1, float s2, float s3, float s4, float rx, float ry, float d);

// The overstrength factor of one storey: D, or for a storey at or below the
// rigid basement's top the basement storeys' own value, when the building
// has a rigid basement (its two levels adding up to more than 0.2 m) and the
// seismic code gives the basement a value of its own. Which of the two
// basement levels is the top is the caller's rule: the printed transfer
// chapter takes the higher, the viewer's transfer check the lower.
enum class BasementTop { Higher, Lower };
struct StoreyOverstrengthInputs {
    BasementTop Top = BasementTop::Higher;
    float StoreyLevel = 0;                       // m
    float BasementLevelX = 0, BasementLevelY = 0;  // m
    bool BasementCode = false;                   // the code gives the basement its own value
    float Shares[4] = {0, 0, 0, 0};              // the basement section's X pair and Y pair
    float Rx = 0, Ry = 0;                        // Ry of 0 takes Rx
    float D = 0;
};
float StoreyOverstrength(const StoreyOverstrengthInputs& in);

// The inputs of one storey as the project and its seismic results hold them
// (storey 0 to 99); basementCode says whether the caller's seismic code gives
// the basement a value of its own.
StoreyOverstrengthInputs ProjectStoreyOverstrengthInputs(long storey, bool basementCode);

}  // namespace engineering

namespace engineering {

// The behaviour and overstrength factors of the basement storeys in one
// direction from the base shears of the rigid-basement analysis: the upper
// part's share top = Vtop/Vall, the basement's bottom = (1 - top)·R/1.5,
// their sum, Dbot = (0.6·top·D + 1.5·bottom)/sum and Rbot = R/sum.
struct BasementShareFactors {
    double Top = 0, Bottom = 0, Sum = 0;
    double Dbot = 0, Rbot = 0;  // 0 when the sum is 0
};

// `noShare` is the upper share taken when Vall is 0 (the analysis gave no
// ratio).
BasementShareFactors BasementBehaviourFactors(double vall, double vtop, double r, double d, double noShare);

}  // namespace engineering
