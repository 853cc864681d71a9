#include "framework/base/CLogManager.h"

#include "engine/core/Application.h"
#include "engine/time/Clock.h"
#include "foundation/FuncReplaceFile.h"
#include "foundation/FuncWriteGuard.h"
#include "foundation/KDefine.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {
constexpr const char* kListenerKey = "CLogManager";

std::string NowText() {
    const std::time_t now = eng::Clock::NowSeconds();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(now));
}
} // namespace

void CLogManager::Awake() {
    CSingleton::Awake();
    m_oMainThreadID = std::this_thread::get_id();
    eng::Log::Unsubscribe(kListenerKey);
    // A weak handle: the engine may free this component without its destruction hook.
    eng::Log::Subscribe(kListenerKey, [self = eng::Ref<CLogManager>(this), thread = m_oMainThreadID](
                                          std::string_view a_oCondition, std::string_view a_oStackTrace,
                                          eng::LogType a_eType) {
        if (std::this_thread::get_id() != thread) return;
        if (CLogManager* manager = self.Get()) manager->OnReceiveLog(a_oCondition, a_oStackTrace, a_eType);
    });

    const std::filesystem::path path = KDefine::B_DATA_PATH_LOG();
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path, std::ios::binary);
        m_oStringBuilder.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

void CLogManager::OnDestroy() {
    if (!eng::Application::isQuitting()) eng::Log::Unsubscribe(kListenerKey);
    CSingleton::OnDestroy();
}

void CLogManager::TrimToMaxLength(std::string& a_oText, std::size_t a_nMaxLength) {
    if (a_oText.size() > a_nMaxLength) a_oText.erase(0, a_oText.size() - a_nMaxLength);
}

void CLogManager::OnReceiveLog(std::string_view a_oCondition, std::string_view a_oStackTrace,
                               eng::LogType a_eLogType) {
    if (a_eLogType == eng::LogType::Warning || a_eLogType == eng::LogType::Log) return;
    m_oStringBuilder += fmt::format(fmt::runtime(KDefine::U_FORMAT_LOG_M_LOG), NowText(),
                                    eng::ToString(a_eLogType), a_oCondition, a_oStackTrace);
    TrimToMaxLength(m_oStringBuilder, KDefine::U_MAX_LENGTH_LOG);

    // The whole buffer replaces the file as a whole, so a run killed while writing leaves the
    // previous log. A failed write is not reported: reporting would log an error and come
    // back here.
    const std::filesystem::path path = KDefine::B_DATA_PATH_LOG();
    std::error_code error;
    if (!Func::WriteRefusal(path.parent_path()))
        std::filesystem::create_directories(path.parent_path(), error);
    try {
        Func::ReplaceFile(path, m_oStringBuilder);
    } catch (const std::system_error&) {
    }
}
