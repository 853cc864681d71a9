/*
 * Routes background music to one fixed player and effects to a growing list of players for each
 * clip path. An effect play finds or creates a player, sets its mute, volume and position, and
 * then starts it. Group actions walk the same lists, while one-shot sounds use a separate source
 * on the manager's own object and are not reached by them. Vibration goes through static senders,
 * which can be installed before a manager exists.
 */
#include "framework/sound/CSndManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneManager.h"

#include <algorithm>

// A function-local static is built on first use, so installing a sender does not depend on the
// initialization order of other files.
CSndManager::VibrateSender& CSndManager::Sender() {
    static VibrateSender sender;
    return sender;
}

std::function<void()>& CSndManager::DefaultSender() {
    static std::function<void()> sender;
    return sender;
}

void CSndManager::SetVibrateSender(VibrateSender a_oSender) {
    Sender() = std::move(a_oSender);
}

void CSndManager::SetDefaultVibrateSender(std::function<void()> a_oSender) {
    DefaultSender() = std::move(a_oSender);
}

void CSndManager::Awake() {
    CSingleton::Awake();
    m_oBGSnd = CreateSnd(KDefine::U_OBJ_PATH_BG_SND, KDefine::U_OBJ_NAME_SND_M_BG_SND);
    auto* source = gameObject()->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    m_oOneShotSource = source;
}

CSnd* CSndManager::CreateSnd(std::string_view a_oTemplatePath, std::string_view a_oName) {
    auto prefab = CResManager::Instance()->GetPrefab(std::string(a_oTemplatePath), true);
    if (!prefab) {
        Func::ShowLogWarning("missing sound player template {0}", a_oTemplatePath);
        return nullptr;
    }
    eng::GameObject* object = eng::Instantiate(*prefab, gameObject());
    if (!object) return nullptr;
    object->SetName(std::string(a_oName));
    object->transform()->SetLocalPosition({0, 0, 0});
    // A template that already carries the player component keeps it; otherwise one is added, so
    // any template that can be instantiated will do.
    CSnd* snd = object->GetComponent<CSnd>();
    return snd ? snd : object->AddComponent<CSnd>();
}

CSnd* CSndManager::PlayBGSnd(const std::string& a_oFilepath, bool a_bIsLoop) {
    CSnd* snd = m_oBGSnd.Get();
    if (!snd) return nullptr;
    // Both tests are needed: a stopped player starts the same path again, and a playing one
    // switches when the path differs.
    if (snd->IsPlaying() && a_oFilepath == m_oBGSndFilepath) return snd;
    m_oBGSndFilepath = a_oFilepath;
    snd->PlaySnd(CResManager::Instance()->GetAudioClip(a_oFilepath, true), a_bIsLoop, false);
    return snd;
}

CSnd* CSndManager::PlayFXSnd(const std::string& a_oFilepath, float a_fVolume, bool a_bIsLoop) {
    return PlayFXSnd(a_oFilepath, CSceneManager::MainCameraPosition(), a_fVolume, a_bIsLoop);
}

CSnd* CSndManager::FindPlayableFXSnd(const std::string& a_oFilepath) {
    auto entry = std::find_if(m_oFXSndListContainer.begin(), m_oFXSndListContainer.end(),
                              [&](const auto& e) { return e.first == a_oFilepath; });
    if (entry == m_oFXSndListContainer.end())
        entry = m_oFXSndListContainer.insert(m_oFXSndListContainer.end(), {a_oFilepath, {}});
    auto& list = entry->second;
    // The list is filled before any player is reused, even if earlier ones are idle. With a limit
    // of five, plays one to five each create a player and the sixth is the first to look for an
    // idle one. A failed creation adds nothing, so the next play tries again.
    if (list.size() < static_cast<std::size_t>(KDefine::U_MAX_NUM_DUPLICATE_FX_SNDS)) {
        CSnd* snd = CreateSnd(KDefine::U_OBJ_PATH_FX_SND, KDefine::U_OBJ_NAME_SND_M_FX_SND);
        if (snd) list.emplace_back(snd);
        return snd;
    }
    for (auto& ref : list) {
        CSnd* snd = ref.Get();
        // A paused player is passed over because its sound may still be resumed.
        if (snd && !snd->IsPause && !snd->IsPlaying()) return snd;
    }
    return nullptr;
}

CSnd* CSndManager::PlayFXSnd(const std::string& a_oFilepath, const eng::Vec3& a_stPos, float a_fVolume,
                             bool a_bIsLoop) {
    CSnd* snd = FindPlayableFXSnd(a_oFilepath);
    if (!snd) return nullptr;
    // A reused player still has the settings of its last play, so mute, volume and position are
    // set again each time before it starts.
    snd->SetMute(m_bIsMuteFXSnds);
    // With a shared volume of 0.8, an argument of 0 plays at 0.8 and an argument of 0.3 plays at
    // 0.3. A silent play therefore cannot be requested through this argument.
    snd->SetVolume(CExtension::ExIsEquals(a_fVolume, 0.0f) ? m_fFXSndsVolume : a_fVolume);
    snd->transform()->SetPosition(a_stPos);
    snd->PlaySnd(CResManager::Instance()->GetAudioClip(a_oFilepath, true), a_bIsLoop, false);
    return snd;
}

void CSndManager::PlayOneShotSnd(const std::string& a_oFilepath, const eng::Vec3& /*a_stPos*/) {
    if (m_bIsMuteFXSnds) return;
    eng::AudioSource* source = m_oOneShotSource.Get();
    auto clip = CResManager::Instance()->GetAudioClip(a_oFilepath, true);
    if (source && clip) source->PlayOneShot(clip, m_fFXSndsVolume);
}

void CSndManager::ResumeBGSnd() {
    if (CSnd* snd = m_oBGSnd.Get()) snd->ResumeSnd();
}
void CSndManager::PauseBGSnd() {
    if (CSnd* snd = m_oBGSnd.Get()) snd->PauseSnd();
}
void CSndManager::StopBGSnd() {
    if (CSnd* snd = m_oBGSnd.Get()) snd->StopSnd();
}

void CSndManager::ResumeFXSnds() {
    EnumerateFXSnds([](const std::string&, CSnd* a_oSnd) { a_oSnd->ResumeSnd(); });
}
void CSndManager::PauseFXSnds() {
    EnumerateFXSnds([](const std::string&, CSnd* a_oSnd) { a_oSnd->PauseSnd(); });
}
void CSndManager::StopFXSnds() {
    EnumerateFXSnds([](const std::string&, CSnd* a_oSnd) { a_oSnd->StopSnd(); });
}

float CSndManager::BGSndVolume() const {
    CSnd* snd = m_oBGSnd.Get();
    return snd ? snd->Volume() : 0.0f;
}
void CSndManager::SetBGSndVolume(float a_fVolume) {
    if (CSnd* snd = m_oBGSnd.Get()) snd->SetVolume(a_fVolume);
}

void CSndManager::SetFXSndsVolume(float a_fVolume, bool a_bIsByForce) {
    m_fFXSndsVolume = a_fVolume;
    // Without force, existing players keep their volume until their next play, which sets it anew.
    if (!a_bIsByForce) return;
    EnumerateFXSnds([a_fVolume](const std::string&, CSnd* a_oSnd) { a_oSnd->SetVolume(a_fVolume); });
}

bool CSndManager::IsMuteBGSnd() const {
    CSnd* snd = m_oBGSnd.Get();
    return snd && snd->IsMute();
}
void CSndManager::SetIsMuteBGSnd(bool a_bIsMute) {
    if (CSnd* snd = m_oBGSnd.Get()) snd->SetMute(a_bIsMute);
}

void CSndManager::SetIsMuteFXSnds(bool a_bIsMute) {
    // The flag covers later plays and one-shot sounds; the walk below covers the players that
    // already exist.
    m_bIsMuteFXSnds = a_bIsMute;
    EnumerateFXSnds([a_bIsMute](const std::string&, CSnd* a_oSnd) { a_oSnd->SetMute(a_bIsMute); });
}

bool CSndManager::IsPlayingBGSnd() const {
    CSnd* snd = m_oBGSnd.Get();
    return snd && snd->IsPlaying();
}

// The callback runs while the lists are being walked, so it must not play an effect: a new path or
// player could reallocate a vector and invalidate the iteration. It never receives a null player.
void CSndManager::EnumerateFXSnds(const std::function<void(const std::string&, CSnd*)>& a_oCallback) const {
    for (const auto& [path, list] : m_oFXSndListContainer) {
        for (const auto& ref : list) {
            if (CSnd* snd = ref.Get()) a_oCallback(path, snd);
        }
    }
}

void CSndManager::DoVibrate(float a_fDuration, int a_nType, int a_nStyle, float a_fIntensity) {
    if (IsDisableVibrate || !Sender()) return;
    // A duration of 2.5 is sent as 1.0 and an intensity of -0.2 as 0.0; kind and strength pass
    // through unchanged.
    Sender()(std::clamp(a_fDuration, 0.0f, 1.0f), a_nType, a_nStyle, std::clamp(a_fIntensity, 0.0f, 1.0f));
}

void CSndManager::Vibrate() {
    if (IsDisableVibrate || !DefaultSender()) return;
    DefaultSender()();
}
