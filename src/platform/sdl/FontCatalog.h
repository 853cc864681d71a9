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
    bool LoadManifest(const std::filesystem::path& a_oFile);

    // The face of a font resource, with or without the "Fonts/" folder; the default face
    // for an empty or unknown name.
    FaceId Find(std::string_view a_oResource) const;
    FaceId defaultFace() const { return m_nDefault; }
    // The face of that name; a face not in the catalog is added with its file.
    FaceId FaceFor(std::string_view a_oResource, const std::string& a_oFile, int a_nIndex);

    void SetHanLocale(HanLocale a_eLocale) { m_eHanLocale = a_eLocale; }
    HanLocale hanLocale() const { return m_eHanLocale; }
    // Faces to try, in order, for a character of the script (after the requested face).
    std::span<const FaceId> Fallbacks(Script a_eScript, HanLocale a_eLocale) const;

    // The font of a face at a pixel size (em height); null when the file cannot be opened
    // (reported once per face).
    TTF_Font* Open(FaceId a_nFace, int a_nPixelSize);
    bool Covers(FaceId a_nFace, char32_t a_c);

private:
    struct Face {
        std::string name;
        std::string file;
        int index = 0;
        bool failed = false;
    };
    enum Slot { kThai, kArabic, kDevanagari, kHebrew, kKorean, kJapanese, kSimplified, kTraditional, kSlots };

    FaceId AddFace(std::string a_oName, std::string a_oFile, int a_nIndex);
    void RebuildChains();
    void CloseAll();

    std::vector<Face> m_oFaces;
    FaceId m_nDefault = 0;
    FaceId m_aSlots[kSlots];
    HanLocale m_eHanLocale = HanLocale::SimplifiedChinese;
    // One chain per script plus the four Han locales.
    std::vector<FaceId> m_oChains[16];
    std::unordered_map<std::uint64_t, TTF_Font*> m_oOpen;
};

} // namespace eng::sdl
