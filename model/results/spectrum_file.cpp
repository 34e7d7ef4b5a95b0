/*
 * Reads a spectrum text file into rows and, where the marker line is found, into vertical rows.
 * The row loop leaves two flags, one for the end of the file and one for a (0, 0) row, which
 * together with the rules decide whether the vertical search runs. Running out of input in the
 * middle of a row keeps what was read so far and still returns true.
 */
#include "model/results/spectrum_file.h"

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

bool ReadSpectrumFile(const std::string& path, SpectrumFile& file, bool convertVelocities,
                      const SpectrumFileRules& rules) {
    if (!rt::FileExists(path)) return false;
    file.Rows.clear();
    file.VerticalCount = 0;
    file.VerticalClosed = false;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        int32_t kind = 0, count = 0;
        rt::Input(f, kind, count);
        file.Kind = kind;
        bool atEnd = false, stopped = false;
        for (int i = 1; i <= count && i <= rules.MaxRows; ++i) {
            if (rt::Eof(f)) {
                atEnd = true;
                break;
            }
            double value = 0, period = 0;
            rt::Input(f, value, period);
            if (value == 0 && period == 0) {
                stopped = true;
                break;
            }
            // Value 100 with period 0.5 becomes about 1.257; the test for a zero period keeps the
            // division defined.
            if (convertVelocities && kind == 0 && period != 0) value = value * 6.283185307179586 / period / 1000;
            file.Rows.emplace_back(value, period);
        }
        // A (0, 0) row then counts as the end of the file, which skips the vertical search.
        if (rules.VerticalOnlyAfterAllRows && stopped) atEnd = true;
        while (!atEnd && !rt::Eof(f)) {
            if (rt::LineInput(f).find("/Vertical Acceralation/") == std::string::npos) {
                if (rules.VerticalOnNextLine) break;
                continue;
            }
            for (int i = 1; i <= 200 && !rt::Eof(f); ++i) {
                float value = 0, period = 0;
                rt::Input(f, value, period);
                // A first vertical row may have value 0; from the second on, a zero value closes
                // the list and is neither stored nor counted.
                if (i >= 2 && value == 0) {
                    file.VerticalClosed = true;
                    break;
                }
                file.Vertical[i] = period;
                file.Vertical[201 + i] = value;
                file.VerticalCount = i;
            }
            break;
        }
    } catch (const rt::VbError& e) {
        if (e.number != rt::ErrInputPastEnd) {
            rt::Close(f);
            throw;
        }
    }
    rt::Close(f);
    return true;
}

}  // namespace model
