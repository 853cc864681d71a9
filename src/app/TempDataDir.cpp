#include "app/TempDataDir.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <system_error>

namespace kestrova {

CTempDataDir::CTempDataDir(std::string_view a_oPrefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path dir = base / fmt::format("{}-{:08x}", a_oPrefix, device());
        if (std::filesystem::create_directory(dir, ec) && !ec) {
            m_oPath = dir.string();
            return;
        }
    }
}

CTempDataDir::~CTempDataDir() {
    if (m_oPath.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_oPath, ec);
}

} // namespace kestrova
