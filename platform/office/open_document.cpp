#include "platform/office/open_document.h"

#include <cstdlib>
#include <string_view>

#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "platform/rt/process.h"

namespace office {

namespace {

constexpr const char* kOpener = "xdg-open";

}  // namespace

std::string DesktopOpener() {
    const char* searchPath = std::getenv("PATH");
    if (searchPath == nullptr) return {};
    std::string_view rest(searchPath);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) {
            std::string found = rt::FindProgram(kOpener, rt::FromOsName(folder));
            if (!found.empty()) return found;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

OpenStatus OpenDocument(const std::string& path) {
    if (!rt::FileExists(path)) return OpenStatus::NoFile;
    const std::string opener = DesktopOpener();
    if (opener.empty()) return OpenStatus::NotAvailable;
    const rt::StartResult started = rt::StartProgram(opener, {rt::ResolvePath(path)});
    switch (started.status) {
        case rt::StartStatus::Started: return OpenStatus::Started;
        case rt::StartStatus::NotFound: return OpenStatus::NotAvailable;
        default: return OpenStatus::Failed;
    }
}

}  // namespace office
