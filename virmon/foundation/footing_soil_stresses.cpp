/*
 * Turns the soil stress rows of a single footing's joint into the four values G, Q, E and W and
 * prints them down one column of the sheet. The first function works from its arguments alone,
 * while the printing one feeds it from the shared SingleSheet work and applies the units, so
 * SingleSheet has to be filled beforehand.
 */
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/ui/result_surface.h"
#include "model/settings/options_file.h"
#include "virmon/foundation/joint_soil_stresses.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

FootingSoilColumn FootingSoilStressColumn(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t kind,
                                          double distance, const FoundationSheetValues& v) {
    // The same lookup and governing slots as at the ends of a continuous
    // foundation, with the signed distance as the lever of the gradient.
    const JointSoilRows r = JointSoilStressRows(soil, joint, kind, distance, v);
    FootingSoilColumn c;
    if (!r.Found) return c;
    c.Found = true;
    if (v.UseLoadCombinationTable == 0) {
        c.G = r.G, c.Q = r.Q, c.E = r.E, c.W = r.W;
        return c;
    }
    c.G = r.G + r.mG, c.Q = r.Q + r.mQ, c.E = r.E + r.mE, c.W = r.W + r.mW;
    // c.G already includes mG from the line above, so mode 1 scales the combined value: with
    // SpectralSds 1.0 and c.G 100, E grows by 20.
    if (v.VerticalSeismicMode == 1) c.E += 0.2 * v.SpectralSds * c.G;
    else if (v.VerticalSeismicMode == 2) c.E += 0.2 * v.SpectralSds * r.VerticalSeismic;
    return c;
}

void PrintFootingSoilStresses(double column, std::int32_t joint, std::int32_t kind, double distance) {
    const SingleSheetWork& w = SingleSheet;
    const FootingSoilColumn c = FootingSoilStressColumn(w.Soil, joint, kind, distance, w.Values);
    if (!c.Found) return;
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(common::ColorCode(11));
    const double f = model::Options.PressureUnitFactor * w.Values.SoilStressFactor;
    const double values[4] = {c.G, c.Q, c.E, c.W};
    for (int i = 0; i < 4; ++i) DrawNumberText(values[i] * f, column, 12 + i, 6, 2);
}

}  // namespace virmon
