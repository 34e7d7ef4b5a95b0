/*
 * Turns the pushover steps of both directions into Sd and Sa/g columns of a workbook, then saves
 * and opens it. Filling is separate from saving, so the sheet can be built without writing a file.
 * Each direction takes its spectral factors from its own first mode.
 */
#include "virmon/report/sasd_export.h"

#include <vector>

#include "common/helpers/number_text.h"
#include "engineering/seismic/capacity_spectrum.h"
#include "model/results/seismic_results.h"
#include "platform/office/open_document.h"

namespace virmon {

using engineering::CapacitySpectrum;
using engineering::CapacitySpectrumOf;
using engineering::FirstModeOf;
using engineering::SpectralAccelerationG;
using engineering::SpectralDisplacement;

void FillSaSdSheet(office::Workbook& book) {
    book.SetFormula(1, 1, "Nonlineer analiz Sa-Sd degerleri");
    book.SetFormula(2, 1, "X yonu Sa/Sd degerleri");
    book.SetFormula(2, 4, "Y yonu Sa/Sd degerleri");
    for (const int column : {1, 4}) {
        book.SetFormula(3, column, "Sd mm");
        book.SetFormula(3, column + 1, "  Sa/g");
    }
    // The order must match the direction index: 0 is X for FirstModeOf, for this list and for
    // column 1.
    const model::PushoverList* lists[2] = {&model::SeismicResults.PushoverX, &model::SeismicResults.PushoverY};
    for (int direction = 0; direction < 2; ++direction) {
        std::vector<double> mass, phi;
        FirstModeOf(direction, mass, phi);
        const CapacitySpectrum c = CapacitySpectrumOf(mass, phi);
        // No mass or no mode shape: the direction's rows are left empty.
        if (!c.Valid) continue;
        const model::PushoverList& list = *lists[direction];
        const int column = direction == 0 ? 1 : 4;
        const float mm = 1000;
        // Steps count from 1, so step 1 lands in row 4, under the three heading rows; the count is
        // capped at MaxPushoverSteps.
        for (std::int32_t t = 1; t <= std::min(list.Count, model::MaxPushoverSteps); ++t) {
            book.SetFormula(3 + t, column, common::FormatNum(SpectralDisplacement(c, list, t) * mm, "###0.00"));
            book.SetFormula(3 + t, column + 1, common::FormatNum(SpectralAccelerationG(c, list, t), "###0.0000"));
        }
    }
}

std::string ExportSaSd(const std::string& basePath) {
    office::Workbook book;
    FillSaSdSheet(book);
    const std::string path = basePath + "_SaSd.xlsx";
    // A failed save returns before anything is opened.
    if (!book.Save(path)) return {};
    office::OpenDocument(path);
    return path;
}

}  // namespace virmon
