#include "tables/CTableRes.h"

#include "engine/Resources.h"

#include <filesystem>

namespace {

CTableRes::STSource& Source() {
    static CTableRes::STSource s_stSource;
    return s_stSource;
}

std::optional<std::string> LoadAssetText(const std::string& a_oFilepath) {
    auto oFile = eng::Resources::Resolve(a_oFilepath, {".csv", ".txt"});
    return oFile ? eng::ReadFile(*oFile) : std::nullopt;
}

std::optional<std::string> LoadAssetData(const std::string& a_oFilepath) {
    auto oFile = eng::Resources::Resolve(a_oFilepath, {".json"});
    return oFile ? eng::ReadFile(*oFile) : std::nullopt;
}

} // namespace

std::optional<std::string> CTableRes::ReadFileText(const std::string& a_oFilepath) {
    std::error_code oError;
    if (!std::filesystem::is_regular_file(a_oFilepath, oError)) return std::nullopt;
    return eng::ReadFile(a_oFilepath);
}

std::string CTableRes::StripByteOrderMark(std::string a_oText) {
    if (a_oText.rfind("\xEF\xBB\xBF", 0) == 0) a_oText.erase(0, 3);
    return a_oText;
}

std::optional<std::string> CTableRes::LoadText(const std::string& a_oFilepath) {
    auto oText = Source().m_oLoadText ? Source().m_oLoadText(a_oFilepath) : LoadAssetText(a_oFilepath);
    if (!oText) return std::nullopt;
    return StripByteOrderMark(std::move(*oText));
}

void CTableRes::ReleaseText(const std::string& a_oFilepath) {
    if (Source().m_oReleaseText) Source().m_oReleaseText(a_oFilepath);
}

bool CTableRes::IsExistsText(const std::string& a_oFilepath) {
    return LoadText(a_oFilepath).has_value();
}

std::optional<std::string> CTableRes::LoadDataAsset(const std::string& a_oFilepath) {
    if (Source().m_oLoadDataAsset) return Source().m_oLoadDataAsset(a_oFilepath);
    return LoadAssetData(a_oFilepath);
}

void CTableRes::SetSource(STSource a_stSource) {
    Source() = std::move(a_stSource);
}
