// A site-specific spectrum file the printed seismic parameters read (its
// corner periods).

#include "common/helpers/number_text_state.h"
#include "dralip/chapters/general/seismic_parameters.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

// Passes the input through a spectrum file in the data folder and computes the two corner periods
// only when the read reports success. The spectrum object is static, so one instance serves all
// inputs of a run.
ZOV_FUZZ_TARGET(site_spectrum) {
    fuzz::ResetReaderStates();
    common::NumberText = common::NumberTextState{};
    const std::string path = fuzz::DataFolder() + "/SITE.SPC";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    static dralip::SiteSpectrum spectrum;
    try {
        if (dralip::ReadSiteSpectrum(path, spectrum)) {
            double ta = 0, tb = 0;
            dralip::SiteSpectrumCorners(spectrum, ta, tb);
        }
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
