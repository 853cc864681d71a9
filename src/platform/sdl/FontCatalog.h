#pragma once
// The font faces the desktop back end draws text with: the font resources of the game
// ("Fonts/NotoSansThai-Regular") mapped to system font files by assets/Fonts/manifest.json,
// the default face, and a fallback chain per script so that a string in any of the
// game's languages finds a face with its glyphs. The manifest's "bold" map pairs a face
// with its bold face: a bold face falls back to the bold faces of the other scripts where
// the manifest has one, so a bold label stays bold in every script. Opened fonts are kept per (face, pixel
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
    // Faces to try, in order, for a character of the script (after the requested face): in
    // the bold weight where one is known when bold is set.
    std::span<const FaceId> Fallbacks(Script script, HanLocale locale, bool bold = false) const;
    // Whether the face is the bold face of another in the manifest.
    bool IsBold(FaceId face) const;
    // The bold face paired with a face; the face itself when it has none.
    FaceId BoldOf(FaceId face) const;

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
        bool bold = false;
        FaceId boldFace = -1; // its bold face, none: -1
    };
    enum Slot { kThai, kArabic, kDevanagari, kHebrew, kKorean, kJapanese, kSimplified, kTraditional, kSlots };

    FaceId AddFace(std::string name, std::string file, int index);
    void PairBold(FaceId regular, FaceId bold);
    void RebuildChains();
    void CloseAll();

    std::vector<Face> m_faces;
    FaceId m_default = 0;
    FaceId m_slots[kSlots];
    HanLocale m_hanLocale = HanLocale::SimplifiedChinese;
    // One chain per script plus the four Han locales, in the regular and the bold weight.
    std::vector<FaceId> m_chains[16];
    std::vector<FaceId> m_boldChains[16];
    std::unordered_map<std::uint64_t, TTF_Font*> m_open;
};

} // namespace eng::sdl
