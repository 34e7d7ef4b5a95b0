/*
 * Turns one column record into the governing axial force and moment of each direction.
 * ColumnCaseForcesFromRecord copies the load cases with the top moments taken to the rigid-zone
 * face, SectionReductionFactor supplies the member's live-load factor, and GoverningSeismicPairs
 * passes both to GoverningSeismicCase, once per direction. SeismicCaseSettingsFromProject reads
 * global project state, so the model, options and code tables must be filled before it runs.
 */
#include "engineering/design/column_seismic_pair.h"

#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/option_flags.h"

namespace engineering {

namespace {
using VM = model::VerticalMemberRecord;
}  // namespace

float RigidZoneFaceMoment(float M, float V, std::int16_t zone) {
    const float A = static_cast<float>(zone / 100.0);
    const float limit = static_cast<float>(0.8 * std::fabs(M));
    const float reduction = std::fabs(V) * A;
    // With M = 10, V = 5 and a 50 cm zone the cut is 2.5, below the limit of 8, and 7.5 comes
    // back; with V = 20 the cut of 10 reaches the limit and M returns whole. M = 0 also leaves
    // here, as its limit is 0.
    if (reduction >= limit) return M;
    const float sign = M > 0 ? 1.0f : (M < 0 ? -1.0f : 0.0f);
    return M - sign * std::fabs(V) * A;
}

ColumnCaseForces ColumnCaseForcesFromRecord(const VM& rec) {
    ColumnCaseForces f;
    const std::int16_t zoneX = rec.Get(VM::RigidZoneX), zoneY = rec.Get(VM::RigidZoneY);
    for (int k = 1; k <= 22; ++k) {
        const auto i = static_cast<std::size_t>(k);
        f.N[i] = rec.Get(VM::AxialForce, k);
        f.StoredTopX[i] = rec.Get(VM::TopMomentX, k);
        f.StoredTopY[i] = rec.Get(VM::TopMomentY, k);
        f.Tx[i] = RigidZoneFaceMoment(rec.Get(VM::TopMomentX, k), rec.Get(VM::ShearX, k), zoneX);
        f.Ty[i] = RigidZoneFaceMoment(rec.Get(VM::TopMomentY, k), rec.Get(VM::ShearY, k), zoneY);
        f.Bx[i] = rec.Get(VM::BottomMomentX, k);
        f.By[i] = rec.Get(VM::BottomMomentY, k);
    }
    return f;
}

double SectionReductionFactor(const VM& rec, int loadCase, double reductionSwitch) {
    if (!model::LiveLoadReductionOfVerticalMembers(static_cast<std::int32_t>(std::lrint(reductionSwitch)))) return 1;
    double r = rec.Get(VM::LiveLoadPermille) / 1000.0;
    if (r <= 0 || r > 1) r = 1;
    if (loadCase <= 2) return r;
    if (loadCase > 22) return 1;
    const double reduced = rec.Get(VM::AxialForce, 2) * r;
    const double n = rec.Get(VM::AxialForce, loadCase);
    // With a reduced live force of 60, a case of 80 gives 0.75, one of 200 is lifted from 0.3 to
    // 0.4, and one of 50 keeps 1.
    if (n > 0 && static_cast<float>(reduced) < n) {
        const double f = reduced / n;
        return f < 0.4 ? 0.4 : f;
    }
    return 1;
}

SeismicCaseSettings SeismicCaseSettingsFromProject() {
    const model::CodeTableState& c = model::CodeTables;
    SeismicCaseSettings s;
    s.DeadFactor = c.MinDeadFactor;
    s.LiveFactor = c.MinLiveFactor;
    s.CombinationNumber = c.MinFactorRow;
    s.SeismicCodeIndex = common::Materials.SeismicCodeIndex;
    s.VerticalSeismicOption = model::Model.Setting10_9;
    s.Sds = model::GroundMotionSpectraOf(model::Model).Sds[2];
    s.OrthogonalEffectMask = static_cast<std::int32_t>(model::Options.Value[25][7]);
    // The live-load reduction is the member's own: set where a member is in hand.
    s.LiveReduction = 1;
    s.TimeHistoryMode = model::Model.AnalysisMethod;
    s.SeismicCaseScale = model::NamedSettingValue("ColumnSeismicCaseScale");
    return s;
}

void GoverningSeismicPairs(const VM& rec, const SeismicCaseSettings& settings, GoverningPair& x, GoverningPair& y) {
    const ColumnCaseForces f = ColumnCaseForcesFromRecord(rec);
    SeismicCaseSettings s = settings;
    // Asking for case 2 yields the participation itself, not the ratio. It replaces whatever
    // LiveReduction the caller passed, in a copy.
    s.LiveReduction = SectionReductionFactor(rec, 2, model::Options.Value[25][1]);
    x = GoverningSeismicCase(1, f, s);
    y = GoverningSeismicCase(2, f, s);
}

}  // namespace engineering
