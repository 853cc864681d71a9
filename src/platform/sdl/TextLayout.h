#pragma once
// Lays out a UTF-8 string for drawing: splits it into runs by script and direction,
// picks a face per run (the requested face where it has the glyphs, else the script's
// fallback chain), breaks lines to a width (at spaces, between Han and kana characters,
// at the word boundaries of Thai, Lao, Khmer and Burmese (WordBreaks), and inside a word
// only when the word alone is wider than the line), orders each line's
// runs for display (right to left lines for Arabic and Hebrew paragraphs) and aligns the
// lines. Measuring and shaping go through SDL_ttf with HarfBuzz. A layout is meant to be
// made once per distinct string and kept (see TextCache).
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"
#include "platform/sdl/FontCatalog.h"
#include "platform/sdl/WordBreaks.h"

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
    FaceId face = 0;
    int pixelSize = 0;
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
    explicit TextLayout(FontCatalog& fonts) : m_fonts(fonts) {}

    void Layout(std::string_view text, const TextStyle& style, TextBlock& out);

private:
    struct Segment {
        int begin, end; // code point indices
        FaceId face;
        std::uint8_t level;
        Script script;
        int style; // index into the style's runs, -1 for the plain text
    };
    void Analyse(int begin, int end, const TextStyle& style);
    HanLocale LocaleOf(int begin, int end) const;
    FaceId PickFace(char32_t c, Script script, FaceId requested, HanLocale locale);
    void Segments(int begin, int end, std::vector<Segment>& out) const;
    int SizeOf(int style) const;
    int Measure(int begin, int end);
    int SegmentWidth(const Segment& seg);
    int TrimEnd(int begin, int end) const;
    bool SoftBreakBefore(int i) const;
    bool ClusterBreakBefore(int i) const;
    void PlaceLine(int begin, int end, const TextStyle& style, int& y, TextBlock& out);

    FontCatalog& m_fonts;
    WordBreaks m_wordBreaks;
    std::string_view m_text;
    std::vector<CodePoint> m_cps;
    std::vector<std::uint32_t> m_dictionaryBreaks; // byte offsets, ascending
    std::vector<BidiClass> m_types;
    std::vector<std::uint8_t> m_levels; // per code point of the whole text
    std::vector<Script> m_scripts;
    std::vector<FaceId> m_faces;
    std::vector<int> m_styles;
    const TextStyle* m_style = nullptr;
    std::vector<std::uint8_t> m_paraLevels;
    std::vector<Segment> m_segs, m_measureSegs;
    struct MeasuredSegment {
        Segment segment;
        int width;
    };
    // The last segments measured in this layout (a line's, measured for breaking, are
    // asked again to place it).
    static constexpr std::size_t kMeasuredSegments = 16;
    std::vector<MeasuredSegment> m_widths;
    std::size_t m_nextWidth = 0; // the entry replaced next once full
    std::vector<std::uint8_t> m_segLevels;
    std::vector<int> m_order;
    std::vector<std::pair<int, int>> m_lines;
    std::vector<int> m_lineWidths;
    std::string m_scratch;
};

// Draws a laid-out block into a new ARGB surface of the block's size, each run in its
// colour (white unless styled, so that a texture of it can be tinted to any colour) with
// its coverage as alpha. Null for an empty block.
SDL_Surface* RasterizeText(const TextBlock& block);

} // namespace eng::sdl
