#pragma once
// What the game may ask of the platform it runs on: its identity, folders, language and
// a few services. The app fills this in at start-up from the command line and the back
// end; the engine layer only stores it.
#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace eng {

enum class RuntimePlatform { LinuxPlayer, Android, WebGL };

class Application {
public:
    static RuntimePlatform platform() { return s_ePlatform; }
    static void SetPlatform(RuntimePlatform platform) { s_ePlatform = platform; }
    static bool isMobilePlatform() { return s_ePlatform == RuntimePlatform::Android; }

    // The writable folder of the user's data (the game adds its own sub-folder).
    static const std::string& persistentDataPath() { return s_oPersistentDataPath; }
    static void SetPersistentDataPath(std::string path) { s_oPersistentDataPath = std::move(path); }
    // The read-only folder of design-time assets.
    static const std::string& assetPath() { return s_oAssetPath; }
    static void SetAssetPath(std::string path) { s_oAssetPath = std::move(path); }

    // The system language by its English name ("English", "Korean", ...; "Unknown").
    static const std::string& systemLanguage() { return s_oSystemLanguage; }
    static void SetSystemLanguage(std::string name) { s_oSystemLanguage = std::move(name); }

    static const std::string& version() { return s_oVersion; }
    static void SetVersion(std::string version) { s_oVersion = std::move(version); }

    // Set while the application is quitting (after the quit hooks have been called).
    static bool isQuitting() { return s_bQuitting; }
    static void SetQuitting(bool quitting) { s_bQuitting = quitting; }
    static bool isFocused() { return s_bFocused; }
    static void SetFocused(bool focused) { s_bFocused = focused; }

    // Opening a URL and sharing text are handed to the back end; without one they are
    // only logged.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) {
        s_oUrlOpener = std::move(opener);
    }
    // Asks the platform to make the writes to the persistent folder lasting (a browser keeps
    // files in memory until they are flushed to its storage). Any thread; the flush happens
    // at the back end's next safe point; without a flusher the files are lasting already.
    static void FlushStorage() {
        if (s_oStorageFlusher) s_oStorageFlusher();
    }
    static void SetStorageFlusher(std::function<void()> flusher) { s_oStorageFlusher = std::move(flusher); }
    // Asks the back end to end the run after this frame.
    static void Quit();
    static bool quitRequested() { return s_bQuitRequested; }
    static void ResetQuitRequest() { s_bQuitRequested = false; }

private:
    static inline RuntimePlatform s_ePlatform = RuntimePlatform::LinuxPlayer;
    static inline std::string s_oPersistentDataPath;
    static inline std::string s_oAssetPath;
    static inline std::string s_oSystemLanguage = "English";
    static inline std::string s_oVersion = "1.0.0";
    static inline bool s_bQuitting = false;
    static inline bool s_bFocused = true;
    static inline bool s_bQuitRequested = false;
    static inline std::function<void(const std::string&)> s_oUrlOpener;
    static inline std::function<void()> s_oStorageFlusher;
};

} // namespace eng
