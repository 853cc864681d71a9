#pragma once
// Lays out a UTF-8 string for drawing: splits it into runs by script and direction,
// picks a face per run (the requested face where it has the glyphs, else the script's
// fallback chain), breaks lines to a width (at spaces, between Han and kana characters,
// and inside a word only when the word alone is wider than the line), orders each line's
// runs for display (right to left lines for Arabic and Hebrew paragraphs) and aligns the
// lines. Measuring and shaping go through SDL_ttf with HarfBuzz. A layout is meant to be
// made once per distinct string and kept (see TextCache).
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"
#include "platform/sdl/FontCatalog.h"

#include <SDL2/SDL.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sdl {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
    FaceId face = 0;
    int pixelSize = 32; // em height in pixels
    int wrapWidth = 0;  // pixels; 0 or less: no wrapping (only at line feeds)
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1; // multiple of the natural line height
    // Stretches of the text in their own colour and size (byte ranges); text outside
    // them is white at pixelSize. Must outlive the Layout call.
    std::span<const TextRun> runs;
};

// One piece of text shaped in one font and one direction, at its place in the block.
struct PlacedRun {
    TTF_Font* font = nullptr;
    std::string utf8;
    Script script = Script::Common;
    bool rtl = false;
    int x = 0, y = 0; // top-left of the run's image inside the block
    int width = 0;
    int line = 0;
    SDL_Color color{255, 255, 255, 255};
    std::uint32_t firstByte = 0; // where the run starts in the source string
};

struct TextBlock {
    std::vector<PlacedRun> runs;
    int width = 0, height = 0;
    int lines = 0;
};

class TextLayout {
public:
    explicit TextLayout(FontCatalog& a_oFonts) : m_oFonts(a_oFonts) {}

    void Layout(std::string_view a_oText, const TextStyle& a_stStyle, TextBlock& a_oOut);

private:
    struct Segment {
        int begin, end; // code point indices
        FaceId face;
        std::uint8_t level;
        Script script;
        int style; // index into the style's runs, -1 for the plain text
    };
    void Analyse(int a_nBegin, int a_nEnd, const TextStyle& a_stStyle);
    HanLocale LocaleOf(int a_nBegin, int a_nEnd) const;
    FaceId PickFace(char32_t a_c, Script a_eScript, FaceId a_nRequested, HanLocale a_eLocale);
    void Segments(int a_nBegin, int a_nEnd, std::vector<Segment>& a_oOut) const;
    int SizeOf(int a_nStyle) const;
    int Measure(int a_nBegin, int a_nEnd);
    int SegmentWidth(const Segment& a_stSeg);
    int TrimEnd(int a_nBegin, int a_nEnd) const;
    bool SoftBreakBefore(int i) const;
    bool ClusterBreakBefore(int i) const;
    void PlaceLine(int a_nBegin, int a_nEnd, const TextStyle& a_stStyle, int& a_nY, TextBlock& a_oOut);

    FontCatalog& m_oFonts;
    std::string_view m_oText;
    std::vector<CodePoint> m_oCps;
    std::vector<BidiClass> m_oTypes;
    std::vector<std::uint8_t> m_oLevels; // per code point of the whole text
    std::vector<Script> m_oScripts;
    std::vector<FaceId> m_oFaces;
    std::vector<int> m_oStyles;
    const TextStyle* m_pStyle = nullptr;
    std::vector<std::uint8_t> m_oParaLevels;
    std::vector<Segment> m_oSegs, m_oMeasureSegs;
    std::vector<std::uint8_t> m_oSegLevels;
    std::vector<int> m_oOrder;
    std::vector<std::pair<int, int>> m_oLines;
    std::string m_oScratch;
};

// Draws a laid-out block into a new ARGB surface of the block's size, each run in its
// colour (white unless styled, so that a texture of it can be tinted to any colour) with
// its coverage as alpha. Null for an empty block.
SDL_Surface* RasterizeText(const TextBlock& a_oBlock);

} // namespace eng::sdl
