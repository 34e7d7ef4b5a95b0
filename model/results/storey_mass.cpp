/*
 * Reads storey mass rows from a text file until the row limit, the end of the file or a row in
 * which the input runs out.
 */
#include "model/results/storey_mass.h"

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

std::vector<StoreyMassRow> ReadStoreyMassFile(const std::string& path, long maxRows) {
    std::vector<StoreyMassRow> rows;
    if (maxRows < 1 || !rt::FileExists(path)) return rows;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        while (static_cast<long>(rows.size()) < maxRows && !rt::Eof(f)) {
            StoreyMassRow r;
            rt::Input(f, r.Area, r.Ix, r.Iy, r.CentreX, r.CentreY, r.Jmass);
            // Reached after all six values were read, so a partly filled row never enters the
            // result.
            rows.push_back(r);
        }
    } catch (const rt::VbError& e) {
        if (e.number != rt::ErrInputPastEnd) {
            rt::Close(f);
            throw;
        }
    }
    rt::Close(f);
    return rows;
}

}  // namespace model
