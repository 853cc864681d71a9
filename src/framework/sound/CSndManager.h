#pragma once
// The sound manager: the background-sound player, the effect players (made on demand
// from the effect-player template, at most five per clip and reused once they are idle,
// never destroyed), the user's mute and volume settings, and vibration. Its object and
// players survive scene loads. Main thread.
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "framework/base/CSingleton.h"
#include "framework/sound/CSnd.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CSndManager : public CSingleton<CSndManager> {
public:
    // Sends a vibration (seconds 0..1, kind, strength, intensity 0..1) to the device; the
    // kind and strength are the device protocol's numbers.
    using VibrateSender =
        std::function<void(float a_fDuration, int a_nType, int a_nStyle, float a_fIntensity)>;

    bool IsDisableVibrate = false;

    // Plays the clip on the background player, flat, keeping its mute and volume. When it
    // is already playing that path it goes on untouched. Returns the player (none without
    // a background player).
    CSnd* PlayBGSnd(const std::string& a_oFilepath, bool a_bIsLoop);
    // Plays an effect on an idle player of the clip's list (a new one while the list holds
    // fewer than five) at the position, muted when effects are muted, at a_fVolume or at
    // the shared effect volume when a_fVolume is 0. None when all five are busy or paused:
    // the sound is dropped. Without a position it plays at the main camera.
    CSnd* PlayFXSnd(const std::string& a_oFilepath, float a_fVolume = 0, bool a_bIsLoop = false);
    CSnd* PlayFXSnd(const std::string& a_oFilepath, const eng::Vec3& a_stPos, float a_fVolume = 0,
                    bool a_bIsLoop = false);
    // Plays the clip once at the shared effect volume outside the player lists; nothing
    // while effects are muted.
    void PlayOneShotSnd(const std::string& a_oFilepath, const eng::Vec3& a_stPos);

    void ResumeBGSnd();
    void PauseBGSnd();
    void StopBGSnd();
    void ResumeFXSnds();
    void PauseFXSnds();
    void StopFXSnds();

    float BGSndVolume() const;
    void SetBGSndVolume(float a_fVolume);
    float FXSndsVolume() const { return m_fFXSndsVolume; }
    void SetFXSndsVolume(float a_fVolume) { SetFXSndsVolume(a_fVolume, true); }
    // Stores the shared effect volume; by force every existing effect player takes it at
    // once, otherwise only later plays use it.
    void SetFXSndsVolume(float a_fVolume, bool a_bIsByForce);

    bool IsMuteBGSnd() const;
    void SetIsMuteBGSnd(bool a_bIsMute);
    bool IsMuteFXSnds() const { return m_bIsMuteFXSnds; }
    // Stores the flag and mutes or unmutes every existing effect player.
    void SetIsMuteFXSnds(bool a_bIsMute);
    bool IsPlayingBGSnd() const;

    // (clip path, player) for every effect player, path by path, each list in order.
    void EnumerateFXSnds(const std::function<void(const std::string&, CSnd*)>& a_oCallback) const;

    // A haptic vibration; nothing when vibration is switched off or the device cannot
    // vibrate (no sender installed). Duration and intensity are clamped to 0..1.
    template <typename TType, typename TStyle>
    void Vibrate(float a_fDuration, TType a_eType, TStyle a_eStyle, float a_fIntensity) {
        DoVibrate(a_fDuration, static_cast<int>(a_eType), static_cast<int>(a_eStyle), a_fIntensity);
    }
    // The device's default vibration, under the same two conditions.
    void Vibrate();

    // The device bridge installs its vibration command here.
    static void SetVibrateSender(VibrateSender a_oSender);
    static void SetDefaultVibrateSender(std::function<void()> a_oSender);

    CSnd* BGSnd() const { return m_oBGSnd.Get(); }

    // Makes the background player.
    void Awake() override;

private:
    CSnd* CreateSnd(std::string_view a_oTemplatePath, std::string_view a_oName);
    CSnd* FindPlayableFXSnd(const std::string& a_oFilepath);
    void DoVibrate(float a_fDuration, int a_nType, int a_nStyle, float a_fIntensity);
    static VibrateSender& Sender();
    static std::function<void()>& DefaultSender();

    eng::Ref<CSnd> m_oBGSnd;
    std::string m_oBGSndFilepath;
    // Clip path -> its players, paths in the order of their first play.
    std::vector<std::pair<std::string, std::vector<eng::Ref<CSnd>>>> m_oFXSndListContainer;
    bool m_bIsMuteFXSnds = false;
    float m_fFXSndsVolume = 0;
    // Fire-and-forget playback of one-shot sounds.
    eng::Ref<eng::AudioSource> m_oOneShotSource;
};
