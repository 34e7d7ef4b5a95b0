#include "engineering/design/column_limit_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering {

void LimitShears(const LimitShearInput& in, double& limitX, double& limitY) {
    const auto& X = in.ShearX;
    const auto& Y = in.ShearY;
    double gX = 0, gY = 0, fX = 0, fY = 0;
    for (int i = 2; i <= 6; ++i) {
        gX = std::max(gX, std::fabs(X[1] + X[i]));
        gY = std::max(gY, std::fabs(Y[1] + Y[i]));
        fX = std::max(fX, std::fabs(in.GravityFactorG * X[1] + in.GravityFactorQ * X[i]));
        fY = std::max(fY, std::fabs(in.GravityFactorG * Y[1] + in.GravityFactorQ * Y[i]));
    }
    const double rX = in.ScaleX, rY = in.ScaleY, c = in.Orthogonal;
    limitX = limitY = 0;
    for (int i = 9; i <= 10; ++i)
        for (int j = 11; j <= 12; ++j) {
            limitX = std::max({limitX, std::fabs(X[i]) * rX + gX + rY * c * std::fabs(Y[j]),
                               std::fabs(X[j]) * rY + gX + rX * c * std::fabs(Y[i])});
            limitY = std::max({limitY, std::fabs(Y[j]) * rY + gY + rX * c * std::fabs(X[i]),
                               std::fabs(Y[i]) * rX + gY + rY * c * std::fabs(X[j])});
        }
    limitX = std::max(limitX, fX);
    limitY = std::max(limitY, fY);
}

}  // namespace engineering
