#include "framework/base/CLogManager.h"

#include "engine/core/Application.h"
#include "engine/time/Clock.h"
#include "foundation/KDefine.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace {
constexpr const char* kListenerKey = "CLogManager";

std::string NowText() {
    const std::time_t now = eng::Clock::NowSeconds();
    // Local time, for example "2024-03-05 07:08:09"; the fixed width keeps entries aligned.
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
    m_oFile = std::make_unique<CLogFile>(KDefine::B_DATA_PATH_LOG(), KDefine::U_MAX_LENGTH_LOG);
}

void CLogManager::OnDestroy() {
    if (!eng::Application::isQuitting()) eng::Log::Unsubscribe(kListenerKey);
    CSingleton::OnDestroy();
}

void CLogManager::OnReceiveLog(std::string_view a_oCondition, std::string_view a_oStackTrace,
                               eng::LogType a_eLogType) {
    if (a_eLogType == eng::LogType::Warning || a_eLogType == eng::LogType::Log) return;
    if (m_oFile)
        m_oFile->Append(fmt::format(fmt::runtime(KDefine::U_FORMAT_LOG_M_LOG), NowText(),
                                    eng::ToString(a_eLogType), a_oCondition, a_oStackTrace));
}
