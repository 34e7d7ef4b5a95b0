/*
 * Writes the column capacity records to a temporary file beside the target, renames it into place
 * and reopens the result for random access by record.
 */
#include "dralip/performance/linear/capacity_file.h"

#include <cstdio>
#include <fstream>

#include "common/helpers/lang_text.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

bool WriteCapacityFile(const std::vector<model::ColumnCapacityRecord>& records, std::string& message) {
    // Closed before the rename replaces the file underneath it; on failure it stays closed.
    rt::Close(model::ColumnCapacityFileNo);
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".CAP");
    const std::string fresh = path + ".new";
    bool written = false;
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        // Record 1 goes to the start of the file and record 2 to byte 244. The loop stops at the
        // first failed write.
        for (std::size_t c = 1; out && c < records.size(); ++c)
            out.write(reinterpret_cast<const char*>(records[c].data()), static_cast<std::streamsize>(model::ColumnCapacityRecord::size()));
        // Flushing first lets errors still held in the buffer show in the stream state.
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written || std::rename(fresh.c_str(), path.c_str()) != 0) {
        std::remove(fresh.c_str());
        message = common::LangText("KOLON KAPASİTE DOSYASI YAZILAMADI: ", "THE COLUMN CAPACITY FILE COULD NOT BE WRITTEN: ") + path;
        return false;
    }
    rt::Open(model::ColumnCapacityFileNo, path, rt::OpenMode::Random, static_cast<int>(model::ColumnCapacityRecord::size()));
    return true;
}

}  // namespace dralip::linear
