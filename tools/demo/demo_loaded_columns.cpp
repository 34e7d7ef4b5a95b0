// Columns loaded beyond their least steel (BuildingSpec::loadedColumns):
// the default demo's walls take nearly all of its earthquake, so its columns
// carry so little that the least ratios govern them, and the cover, the
// orthogonal earthquake share and the column-on-beam factor leave their
// designs as they are. Here the columns of the first storey above the
// basement carry earthquake forces of a frame column in both directions
// (gravity unchanged): every earthquake part of their moments is
// LoadedSeismicMoment, of their shears and axial forces likewise, in every load case of
// ".COL" and in the design cases of ".SMX" made from them as the default
// demo makes its own (G+Q, G+Q+E and 0.9G+E of each direction).

#include "tools/demo/demo_design_combinations.h"
#include "tools/demo/demo_loaded_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// A force whose earthquake parts of both directions are `value` (gravity
// unchanged), each with the sign the analysis gave it (a part the analysis
// left 0, as the orthogonal direction's, positive): a column moved both
// ways, as a corner column of a frame twisting in plan is.
double Signed(double v, double value) { return v < 0 ? -value : value; }
Base Loaded(const Base& v, double value) { return {v.g, v.q, Signed(v.ex, value), Signed(v.ey, value)}; }

template <typename R>
void SetCases(R& r, rt::LoadCaseField f, const Base& v) {
    for (int c = 1; c <= CaseCount; ++c) r.Set(f, c, static_cast<float>(v.Case(c)));
}

}  // namespace

std::vector<int> LoadedColumns(const DemoBuilding& b) {
    const int storey = std::min(b.basementStoreys + 1, b.spec.storeys);
    std::vector<int> out;
    for (int k = 1; k <= b.ColumnCount(); ++k)
        if (b.columns[static_cast<std::size_t>(k)].storey == storey) out.push_back(k);
    return out;
}

void WriteLoadedColumns(const DemoBuilding& b, const std::string& basePath) {
    RecordPatch<VM> col(basePath + ".COL");
    RecordPatch<VR> smx(basePath + ".SMX");
    const std::vector<int> loaded = LoadedColumns(b);
    for (const int k : loaded) {
        const auto n = static_cast<std::size_t>(k);
        if (n > col.Count() || n > smx.Count()) continue;
        const Column& c = b.columns[n];
        const Base N = Loaded(c.axial, LoadedSeismicAxial), Tx = Loaded(c.topMomentX, LoadedSeismicMoment),
                   Bx = Loaded(c.bottomMomentX, LoadedSeismicMoment), Ty = Loaded(c.topMomentY, LoadedSeismicMoment),
                   By = Loaded(c.bottomMomentY, LoadedSeismicMoment);
        VM& r = col[n];
        SetCases(r, VM::AxialForce, N);
        SetCases(r, VM::TopMomentX, Tx);
        SetCases(r, VM::BottomMomentX, Bx);
        SetCases(r, VM::TopMomentY, Ty);
        SetCases(r, VM::BottomMomentY, By);
        SetCases(r, VM::ShearX, Loaded(c.shearX, LoadedSeismicShear));
        SetCases(r, VM::ShearY, Loaded(c.shearY, LoadedSeismicShear));
        if (k == loaded.front()) r.Set(VM::OverBeamSupport, std::int16_t{2});
        VR& d = smx[n];
        const int casesX[3] = {1, 2, 6}, casesY[3] = {1, 4, 8};  // design combinations
        for (int g = 1; g <= 3; ++g) {
            d.Set(VR::CaseAxialForceX(g), static_cast<float>(DesignCombination(N, casesX[g - 1])));
            d.Set(VR::CaseMajorMomentX(g), static_cast<float>(DesignCombination(By, casesX[g - 1])));
            d.Set(VR::CaseMinorMomentX(g), static_cast<float>(DesignCombination(Bx, casesX[g - 1])));
            d.Set(VR::CaseAxialForceY(g), static_cast<float>(DesignCombination(N, casesY[g - 1])));
            d.Set(VR::CaseMajorMomentY(g), static_cast<float>(DesignCombination(Bx, casesY[g - 1])));
            d.Set(VR::CaseMinorMomentY(g), static_cast<float>(DesignCombination(By, casesY[g - 1])));
        }
    }
    col.Write();
    smx.Write();
}

}  // namespace demo
