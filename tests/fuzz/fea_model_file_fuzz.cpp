// The finite-element model file "<base>.Fea3D" as the start-up reads it,
// then the tables derived from it.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(fea_model_file) {
    fuzz::ClearFolders();
    fuzz::ResetReaderStates();
    model::FeaModel = model::FeaModelTables{};
    const std::string base = model::Paths.ProjectBasePath;
    fuzz::WriteFile(base + ".Fea3D", fuzz::Text(data, size));
    try {
        // Tables are derived only from a file whose outcome is Read; after another outcome or a
        // VbError the target goes straight to closing the files.
        if (model::ReadFeaModelFile(base + ".Fea3D", model::FeaModel).Result == model::FeaReadOutcome::Read) {
            model::FeaDeriveInputs in;
            // These inputs are constants, so the bytes of the file alone make one run of the
            // derivation differ from another.
            in.StoreyCount = 100;
            in.FeaOptionFlag = 1;
            in.StoreyMemberRange = 50;
            in.MasonryBuilding = 1;
            model::DeriveFeaTables(model::FeaModel, in);
            model::FeaAttachmentBits(model::FeaModel);
        }
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
