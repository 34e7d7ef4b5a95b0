/*
 * Hands an existing file to the desktop's opener and maps each way this can fail to a status;
 * Started says nothing about whether the document was shown.
 */
#include "platform/office/open_document.h"


#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "platform/rt/process.h"

namespace office {

namespace {

constexpr const char* kOpener = "xdg-open";

}  // namespace

std::string DesktopOpener() { return rt::FindSystemProgram(kOpener); }

OpenStatus OpenDocument(const std::string& path) {
    if (!rt::FileExists(path)) return OpenStatus::NoFile;
    const std::string opener = DesktopOpener();
    if (opener.empty()) return OpenStatus::NotAvailable;
    const rt::StartResult started = rt::StartProgram(opener, {rt::ResolvePath(path)});
    switch (started.status) {
        case rt::StartStatus::Started: return OpenStatus::Started;
        // The opener was found a moment ago but can be gone by the start; that counts as having
        // none.
        case rt::StartStatus::NotFound: return OpenStatus::NotAvailable;
        default: return OpenStatus::Failed;
    }
}

}  // namespace office
