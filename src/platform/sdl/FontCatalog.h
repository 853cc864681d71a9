#pragma once
// The font faces the desktop back end draws text with: the font resources of the game
// ("Fonts/NotoSansThai-Regular") mapped to system font files by assets/Fonts/manifest.json,
// the default face, and a fallback chain per script so that a string in any of the
// game's languages finds a face with its glyphs. Opened fonts are kept per (face, pixel
// size) until the catalog is destroyed; TTF_Init must have been called before the first
// Open and TTF_Quit only after the catalog is gone.
#include "engine/text/UnicodeProps.h"

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng::sdl {

using FaceId = int;

// Which regional form of Han characters a string is drawn with when neither its font
// nor its own characters (kana, Hangul) decide it.
enum class HanLocale { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

class FontCatalog {
public:
    FontCatalog();
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // Reads a manifest; false (catalog unchanged) when it is missing or malformed.
    bool LoadManifest(const std::filesystem::path& path);

    // The face of a font resource, with or without the "Fonts/" folder; the default face
    // for an empty or unknown name.
    FaceId Find(std::string_view resource) const;
    FaceId defaultFace() const { return m_default; }
    // The face of that name; a face not in the catalog is added with its file.
    FaceId FaceFor(std::string_view resource, const std::string& file, int index);

    void SetHanLocale(HanLocale locale) { m_hanLocale = locale; }
    HanLocale hanLocale() const { return m_hanLocale; }
    // Faces to try, in order, for a character of the script (after the requested face).
    std::span<const FaceId> Fallbacks(Script script, HanLocale locale) const;

    // The font of a face at a pixel size (em height); null when the file cannot be opened
    // (reported once per face).
    TTF_Font* Open(FaceId face, int pixelSize);
    // The file and face index a face opens (none for an unknown face).
    const std::string* FileOf(FaceId face) const;
    int FaceIndexOf(FaceId face) const;
    bool Covers(FaceId face, char32_t c);

private:
    struct Face {
        std::string name;
        std::string file;
        int index = 0;
        bool failed = false;
    };
    enum Slot { kThai, kArabic, kDevanagari, kHebrew, kKorean, kJapanese, kSimplified, kTraditional, kSlots };

    FaceId AddFace(std::string name, std::string file, int index);
    void RebuildChains();
    void CloseAll();

    std::vector<Face> m_faces;
    FaceId m_default = 0;
    FaceId m_slots[kSlots];
    HanLocale m_hanLocale = HanLocale::SimplifiedChinese;
    // One chain per script plus the four Han locales.
    std::vector<FaceId> m_chains[16];
    std::unordered_map<std::uint64_t, TTF_Font*> m_open;
};

} // namespace eng::sdl
