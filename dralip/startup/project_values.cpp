#include "dralip/startup/project_values.h"

namespace dralip {

void LoadProjectValues() {
    LoadDesignChapterValues();
    LoadSeismicChapterValues();
}

void LoadDesignChapterValues() {}

void LoadSeismicChapterValues() {}

}  // namespace dralip
