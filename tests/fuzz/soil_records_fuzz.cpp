// The soil records of the foundation joints (".ZEM"): the joint index built
// from the file's bytes and from the open file, and the look-ups of the
// joints and directions the records name.

#include "fuzz/fuzz_support.h"
#include "model/results/records.h"
#include "model/results/soil_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(soil_records) {
    fuzz::ResetReaderStates();
    const std::string path = fuzz::DataFolder() + "/S.ZEM";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::SoilJointIndex index;
    index.BuildFromBytes({data, size});
    try {
        rt::Open(40, path, rt::OpenMode::Random, 92);
        model::SoilJointIndex fromFile;
        fromFile.Build(40);
        if (fromFile.RecordCount() != index.RecordCount()) __builtin_trap();
    } catch (const rt::VbError&) {
    }
    float sum = 0;
    for (std::size_t k = 0; k + 4 <= size; k += 92) {
        const std::int16_t joint = static_cast<std::int16_t>(data[k] | (data[k + 1] << 8));
        const std::int16_t direction = static_cast<std::int16_t>(data[k + 2] | (data[k + 3] << 8));
        sum += index.Rotation(joint, direction).Get(model::SoilRecord::Values, 1);
        sum += index.Settlement(joint).Get(model::SoilRecord::Values, 22);
        if (index.HasSettlement(joint) && !index.HasJoint(joint)) __builtin_trap();
    }
    sum += index.Rotation(-32768, 3).Get(model::SoilRecord::Values, 8);
    (void)sum;
    rt::Files.CloseAll();
}
