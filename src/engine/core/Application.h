#pragma once
// What the game may ask of the platform it runs on: its identity, folders, language and
// a few services. The app fills this in at start-up from the command line and the back
// end; the engine layer only stores it.
#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace eng {

enum class RuntimePlatform { LinuxPlayer, Android, WebGL, WindowsPlayer };

class Application {
public:
    static RuntimePlatform platform() { return s_platform; }
    static void SetPlatform(RuntimePlatform platform) { s_platform = platform; }
    static bool isMobilePlatform() { return s_platform == RuntimePlatform::Android; }

    // The writable folder of the user's data (the game adds its own sub-folder).
    static const std::string& persistentDataPath() { return s_persistentDataPath; }
    static void SetPersistentDataPath(std::string path) { s_persistentDataPath = std::move(path); }
    // The read-only folder of design-time assets.
    static const std::string& assetPath() { return s_assetPath; }
    static void SetAssetPath(std::string path) { s_assetPath = std::move(path); }

    // The system language by its English name ("English", "Korean", ...; "Unknown").
    static const std::string& systemLanguage() { return s_systemLanguage; }
    static void SetSystemLanguage(std::string name) { s_systemLanguage = std::move(name); }

    static const std::string& version() { return s_version; }
    static void SetVersion(std::string version) { s_version = std::move(version); }

    // Set while the application is quitting (after the quit hooks have been called).
    static bool isQuitting() { return s_quitting; }
    static void SetQuitting(bool quitting) { s_quitting = quitting; }
    static bool isFocused() { return s_focused; }
    static void SetFocused(bool focused) { s_focused = focused; }

    // Opening a URL and sharing text are handed to the back end; without one they are
    // only logged.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) {
        s_urlOpener = std::move(opener);
    }
    // Asks the platform to make the writes to the persistent folder lasting (a browser keeps
    // files in memory until they are flushed to its storage). Any thread; the flush happens
    // at the back end's next safe point; without a flusher the files are lasting already.
    static void FlushStorage() {
        if (s_storageFlusher) s_storageFlusher();
    }
    static void SetStorageFlusher(std::function<void()> flusher) { s_storageFlusher = std::move(flusher); }
    // Whether every asset file is in place: a browser's page may start the game before its
    // later files have arrived. Without a check (the desktop, headless runs) they all are.
    static bool assetsPresent() { return !s_assetsCheck || s_assetsCheck(); }
    static void SetAssetsCheck(std::function<bool()> check) { s_assetsCheck = std::move(check); }
    // Asks the back end to end the run after this frame.
    static void Quit();
    static bool quitRequested() { return s_quitRequested; }
    static void ResetQuitRequest() { s_quitRequested = false; }

private:
    static inline RuntimePlatform s_platform = RuntimePlatform::LinuxPlayer;
    static inline std::string s_persistentDataPath;
    static inline std::string s_assetPath;
    static inline std::string s_systemLanguage = "English";
    static inline std::string s_version = "1.0.0";
    static inline bool s_quitting = false;
    static inline bool s_focused = true;
    static inline bool s_quitRequested = false;
    static inline std::function<void(const std::string&)> s_urlOpener;
    static inline std::function<void()> s_storageFlusher;
    static inline std::function<bool()> s_assetsCheck;
};

} // namespace eng
