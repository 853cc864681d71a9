/*
 * Sends each resource request to an installed replacement function or, where none is set, to the
 * default route. The default asks the resource manager while an engine is running and the packaged
 * assets otherwise, a choice made anew on every call. The whole program shares one source, and its
 * three functions can be replaced independently.
 */
#include "tables/CTableRes.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "framework/resources/CResManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

CTableRes::STSource& Source() {
    static CTableRes::STSource s_stSource;
    return s_stSource;
}

bool IsEngineRunning() {
    return eng::Engine::Current() != nullptr;
}

std::optional<std::string> LoadDefaultText(const std::string& a_oFilepath) {
    if (IsEngineRunning()) {
        auto oText = CResManager::Instance()->GetTextAsset(a_oFilepath, true);
        // Copies the text, so the caller's string does not depend on the cached asset staying
        // loaded.
        return oText ? std::optional<std::string>(*oText) : std::nullopt;
    }
    return eng::Resources::LoadText(a_oFilepath);
}

std::shared_ptr<const nlohmann::json> LoadDefaultDataAsset(const std::string& a_oFilepath) {
    if (IsEngineRunning()) return CResManager::Instance()->GetScriptableObject(a_oFilepath, true);
    auto oFile = eng::Resources::Resolve(a_oFilepath, {".json"});
    auto oText = oFile ? eng::ReadFile(*oFile) : std::nullopt;
    if (!oText) return nullptr;
    // The false argument turns parse exceptions off: malformed JSON comes back as a discarded
    // value and ends as null, just like a missing file.
    auto oData = nlohmann::json::parse(*oText, nullptr, false);
    return oData.is_discarded() ? nullptr : std::make_shared<const nlohmann::json>(std::move(oData));
}

} // namespace

std::optional<std::string> CTableRes::ReadFileText(const std::string& a_oFilepath) {
    std::error_code oError;
    // With the error_code overload a failed lookup gives false instead of throwing. Directories
    // are turned away here too.
    if (!std::filesystem::is_regular_file(a_oFilepath, oError)) return std::nullopt;
    return eng::ReadFile(a_oFilepath);
}

std::string CTableRes::StripByteOrderMark(std::string a_oText) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that does not scan the text.
    if (a_oText.rfind("\xEF\xBB\xBF", 0) == 0) a_oText.erase(0, 3);
    return a_oText;
}

std::optional<std::string> CTableRes::LoadText(const std::string& a_oFilepath) {
    auto oText = Source().m_oLoadText ? Source().m_oLoadText(a_oFilepath) : LoadDefaultText(a_oFilepath);
    if (!oText) return std::nullopt;
    return StripByteOrderMark(std::move(*oText));
}

void CTableRes::ReleaseText(const std::string& a_oFilepath) {
    // A replacement takes over completely. On the default route the IsCreated test keeps a release
    // from calling Instance before the manager exists.
    if (Source().m_oReleaseText) {
        Source().m_oReleaseText(a_oFilepath);
    } else if (IsEngineRunning() && CResManager::IsCreated()) {
        CResManager::Instance()->RemoveTextAsset(a_oFilepath, true);
    }
}

bool CTableRes::IsExistsText(const std::string& a_oFilepath) {
    // Loads the whole text to find the answer, so it costs as much as LoadText.
    return LoadText(a_oFilepath).has_value();
}

std::shared_ptr<const nlohmann::json> CTableRes::LoadDataAsset(const std::string& a_oFilepath) {
    return Source().m_oLoadDataAsset ? Source().m_oLoadDataAsset(a_oFilepath)
                                     : LoadDefaultDataAsset(a_oFilepath);
}

void CTableRes::SetSource(STSource a_stSource) {
    Source() = std::move(a_stSource);
}
