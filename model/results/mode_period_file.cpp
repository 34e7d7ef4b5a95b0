#include "model/results/mode_period_file.h"

#include <algorithm>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

void ReadModePeriodFile(const std::string& path, ModePeriods& into) {
    into.Present = false;
    if (!rt::FileExists(path)) return;
    into.Present = true;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        for (int k = 0; k < 4 && !rt::Eof(f); ++k) (void)rt::LineInput(f);
        if (!rt::Eof(f)) {
            std::int32_t count = 0;
            rt::Input(f, count);
            into.Count = std::clamp<std::int32_t>(count, 0, MaxModePeriodRows);
        }
        for (int i = 1; i <= into.Count && !rt::Eof(f); ++i) {
            ModePeriodRow& r = into.Rows[i];
            rt::Input(f, r.Period, r.PartX, r.PartY);
        }
    } catch (const rt::VbError& e) {
        // A record cut short keeps what was read; other damage is the caller's.
        if (e.number != rt::ErrInputPastEnd) {
            rt::Close(f);
            throw;
        }
    }
    rt::Close(f);
}

}  // namespace model
