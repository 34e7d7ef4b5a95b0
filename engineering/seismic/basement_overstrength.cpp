/*
 * Derives the overstrength factor of basement storeys as a weighted mean of an upper and a
 * basement part. ProjectStoreyOverstrengthInputs fills the inputs from the global model and
 * results, StoreyOverstrength chooses between plain D and the basement value, and
 * BasementOverstrength computes the latter in single precision. BasementBehaviourFactors applies
 * the same weighting to one direction in double precision, without the lower bound of 1.5.
 */
#include "engineering/seismic/basement_overstrength.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace engineering {

float BasementOverstrength(float s1, float s2, float s3, float s4, float rx, float ry, float d) {
    if (s1 == 0 || s3 == 0) return 1.5f;
    const auto direction = [d](float ratio, float r, float& value) {
        // For ratio 0.8, r 6 and d 3, t is 0.8 and the value is (1.44 + 1.2) / 1.6 = 1.65.
        const float t = static_cast<float>((1 - ratio) * r / 1.5);
        if (ratio + t == 0) return false;
        value = static_cast<float>((ratio * 0.6 * d + t * 1.5) / (ratio + t));
        return true;
    };
    float dx = 0, dy = 0;
    const bool hasX = direction(s2 / s1, rx, dx), hasY = direction(s4 / s3, ry, dy);
    float result = hasX && hasY ? std::max(dx, dy) : hasX ? dx : hasY ? dy : 1.5f;
    // With positive weights the mean falls below 1.5 whenever 0.6·D does, as for D 2, and this
    // bound then takes over.
    if (result < 1.5f) result = 1.5f;
    return result;
}

float StoreyOverstrength(const StoreyOverstrengthInputs& in) {
    const float top = in.Top == BasementTop::Higher ? std::max(in.BasementLevelX, in.BasementLevelY)
                                                    : std::min(in.BasementLevelX, in.BasementLevelY);
    if (in.StoreyLevel > top) return in.D;
    if (!(0.2f < in.BasementLevelY + in.BasementLevelX && in.BasementCode)) return in.D;
    const float ry = in.Ry == 0 ? in.Rx : in.Ry;
    return BasementOverstrength(in.Shares[0], in.Shares[1], in.Shares[2], in.Shares[3], in.Rx, ry, in.D);
}

}  // namespace engineering

namespace engineering {

BasementShareFactors BasementBehaviourFactors(double vall, double vtop, double r, double d, double noShare) {
    BasementShareFactors f;
    f.Top = vall != 0 ? vtop / vall : noShare;
    f.Bottom = (1 - f.Top) * r / 1.5;
    f.Sum = f.Top + f.Bottom;
    // A zero sum leaves Dbot and Rbot at 0 instead of dividing. With Top 0.8 and r 6 the sum is
    // 1.6 and Rbot 3.75.
    if (f.Sum != 0) {
        f.Dbot = (0.6 * f.Top * d + 1.5 * f.Bottom) / f.Sum;
        f.Rbot = r / f.Sum;
    }
    return f;
}

StoreyOverstrengthInputs ProjectStoreyOverstrengthInputs(long storey, bool basementCode) {
    const model::ProjectModel& m = model::Model;
    StoreyOverstrengthInputs in;
    // A storey outside the table reads the nearest row, so 120 uses row 99.
    in.StoreyLevel = m.StoreyTable[std::clamp<long>(storey, 0, 99)].Level;
    in.BasementLevelX = m.SeismicLoadLevel;
    in.BasementLevelY = m.Setting7_6;
    in.BasementCode = basementCode;
    const auto& v = model::SeismicResults.BasementValues;
    // The shares sit at indices 1 to 4 of the results, hence the shift by one.
    for (int k = 0; k < 4; ++k) in.Shares[k] = v[k + 1];
    in.Rx = m.BehaviourFactorX;
    in.Ry = m.BehaviourFactorY;
    in.D = m.Setting11_1;
    return in;
}

}  // namespace engineering
