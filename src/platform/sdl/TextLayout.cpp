#include "platform/sdl/TextLayout.h"

#include "engine/text/Bidi.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {
bool OneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}
// Characters a line may not start with, and characters it may not end with.
constexpr std::u32string_view kNoBreakBefore =
    U")]},.!?:;%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\uFF1A\uFF1B"
    U"\u30FB\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7"
    U"\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u301C\uFF5E";
constexpr std::u32string_view kNoBreakAfter = U"([{\uFF08\u300C\u300E\u3010\u3014\u3008\u300A";

// Script and direction are settings of the font object, not of one call, so they must be set again
// before each measuring or rendering of a run.
void SetShaping(TTF_Font* font, Script script, bool rtl) {
    TTF_SetFontScriptName(font, ScriptTag(script));
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}
} // namespace

void TextLayout::Layout(std::string_view text, const TextStyle& st, TextBlock& out) {
    out.runs.clear();
    out.width = out.height = out.lines = 0;
    TTF_Font* primary = m_fonts.Open(st.face, st.pixelSize);
    if (text.empty() || !primary) return;
    m_text = text;
    m_style = &st;
    m_widths.clear();
    m_nextWidth = 0;
    DecodeUtf8(text, m_cps);
    m_wordBreaks.Find(text, m_cps, m_dictionaryBreaks);
    const int n = static_cast<int>(m_cps.size());
    m_types.resize(n);
    m_levels.resize(n);
    m_scripts.resize(n);
    m_faces.resize(n);
    m_styles.assign(n, -1);
    for (int r = 0; r < static_cast<int>(st.runs.size()); ++r) {
        const TextRun& run = st.runs[r];
        for (int i = 0; i < n; ++i)
            if (m_cps[i].byte >= run.begin && m_cps[i].byte < run.begin + run.length) m_styles[i] = r;
    }

    std::vector<int>& lineWidths = m_lineWidths;
    lineWidths.clear();
    int y = 0;
    for (int p = 0;;) {
        int q = p;
        while (q < n && m_cps[q].c != '\n')
            ++q;
        const int e = (q > p && m_cps[q - 1].c == '\r') ? q - 1 : q;
        Analyse(p, e, st);

        // Break the paragraph into lines, in logical order.
        m_lines.clear();
        // A paragraph that fits whole is one line (no part of it is wider).
        if (st.wrapWidth <= 0 || p == e || Measure(p, TrimEnd(p, e)) <= st.wrapWidth) {
            m_lines.push_back({p, e});
        } else {
            for (int start = p; start < e;) {
                int fitEnd = -1, next = start;
                while (next < e) {
                    int nx = next + 1;
                    while (nx < e && !SoftBreakBefore(nx))
                        ++nx;
                    if (Measure(start, TrimEnd(start, nx)) > st.wrapWidth) {
                        if (fitEnd < 0) {
                            // The first word alone is too wide: cut it after the last
                            // cluster that fits, keeping at least one.
                            int cut = start + 1;
                            while (cut < nx && !ClusterBreakBefore(cut))
                                ++cut;
                            for (int k = cut + 1; k < nx; ++k) {
                                if (!ClusterBreakBefore(k)) continue;
                                if (Measure(start, TrimEnd(start, k)) > st.wrapWidth) break;
                                cut = k;
                            }
                            fitEnd = cut;
                        }
                        break;
                    }
                    fitEnd = next = nx;
                }
                m_lines.push_back({start, fitEnd});
                start = fitEnd;
                while (start < e && IsSpace(m_cps[start].c))
                    ++start;
            }
        }
        for (auto [a, b] : m_lines) {
            const std::size_t first = out.runs.size();
            PlaceLine(a, b, st, y, out);
            int w = 0;
            for (std::size_t r = first; r < out.runs.size(); ++r)
                w = std::max(w, out.runs[r].x + out.runs[r].width);
            lineWidths.push_back(w);
            out.width = std::max(out.width, w);
        }
        if (q >= n) break;
        p = q + 1;
    }
    out.lines = static_cast<int>(lineWidths.size());
    out.height = y;
    const float f = st.align == TextAlign::Left ? 0.0f : st.align == TextAlign::Center ? 0.5f : 1.0f;
    for (auto& r : out.runs)
        r.x += static_cast<int>(std::lround((out.width - lineWidths[r.line]) * f));
}

// Fills levels, scripts and faces for [b, e), in that order, because choosing a face needs the
// resolved script. Segments may be called only on ranges that have been through here.
void TextLayout::Analyse(int b, int e, const TextStyle& st) {
    for (int i = b; i < e; ++i) {
        m_types[i] = BidiClassOf(m_cps[i].c);
        m_scripts[i] = ScriptOf(m_cps[i].c);
    }
    const std::span<const BidiClass> types(m_types.data() + b, e - b);
    const int base = ParagraphLevel(types);
    ResolveLevels(types, base, m_paraLevels);
    // The resolved levels count from the paragraph's start, m_levels from the start of the whole
    // text.
    std::copy(m_paraLevels.begin(), m_paraLevels.end(), m_levels.begin() + b);

    // Marks take their base's script; other common characters the script before them,
    // or after them at the start.
    Script last = Script::Common;
    // Characters before the first real script stay Common here, as last starts out as Common; the
    // backward pass then fills them in. In "12 ab" the digits and the space become Latin that way.
    for (int i = b; i < e; ++i) {
        Script& s = m_scripts[i];
        if (s == Script::Common || s == Script::Inherited)
            s = last;
        else
            last = s;
    }
    // The starting value decides for a paragraph without any script of its own, such as one of
    // digits only: it is shaped as Latin.
    last = Script::Latin;
    for (int i = e; i-- > b;) {
        Script& s = m_scripts[i];
        if (s == Script::Common)
            s = last;
        else
            last = s;
    }

    const HanLocale locale = LocaleOf(b, e);
    for (int i = b; i < e; ++i) {
        const char32_t c = m_cps[i].c;
        // A cluster extender follows the character before it even if that one is still undecided,
        // since a mark in another font could not be placed on its base.
        if (i > b && IsClusterExtender(c))
            m_faces[i] = m_faces[i - 1];
        else if (ScriptOf(c) == Script::Common)
            m_faces[i] = -1;
        else
            m_faces[i] = PickFace(c, m_scripts[i], st.face, locale);
    }
    // Spaces and punctuation stay in the face around them when it has them, so that runs
    // are not split needlessly.
    for (int i = b; i < e; ++i) {
        if (m_faces[i] >= 0) continue;
        const char32_t c = m_cps[i].c;
        // The left neighbour goes first; it has been settled by this loop already. Next comes the
        // nearest decided face to the right, and a search of its own only when neither has the
        // glyph.
        if (i > b && m_faces[i - 1] >= 0 && m_fonts.Covers(m_faces[i - 1], c)) {
            m_faces[i] = m_faces[i - 1];
            continue;
        }
        int j = i + 1;
        while (j < e && m_faces[j] < 0)
            ++j;
        if (j < e && m_fonts.Covers(m_faces[j], c))
            m_faces[i] = m_faces[j];
        else
            m_faces[i] = PickFace(c, m_scripts[i], st.face, locale);
    }
}

// Picks the language whose Han shapes suit the paragraph, as the same code points are drawn
// differently in each. A single kana decides for Japanese even after Hangul; Hangul counts only
// when no kana follows, and Han alone leaves the catalogue's setting.
HanLocale TextLayout::LocaleOf(int b, int e) const {
    bool hangul = false;
    for (int i = b; i < e; ++i) {
        if (IsKana(m_cps[i].c)) return HanLocale::Japanese;
        hangul = hangul || ScriptOf(m_cps[i].c) == Script::Hangul;
    }
    return hangul ? HanLocale::Korean : m_fonts.hanLocale();
}

FaceId TextLayout::PickFace(char32_t c, Script s, FaceId requested, HanLocale locale) {
    if (m_fonts.Covers(requested, c)) return requested;
    for (FaceId f : m_fonts.Fallbacks(s, locale, m_fonts.IsBold(requested)))
        if (m_fonts.Covers(f, c)) return f;
    // No face has the character: it stays with the requested one, so that it still belongs to a
    // run.
    return requested;
}

// Cuts [b, e) into the longest stretches with equal face, level, script and style, in logical
// order. An empty range gives no segments.
void TextLayout::Segments(int b, int e, std::vector<Segment>& out) const {
    out.clear();
    for (int i = b; i < e; ++i) {
        if (!out.empty()) {
            Segment& s = out.back();
            if (s.face == m_faces[i] && s.level == m_levels[i] && s.script == m_scripts[i] &&
                s.style == m_styles[i]) {
                s.end = i + 1;
                continue;
            }
        }
        out.push_back({i, i + 1, m_faces[i], m_levels[i], m_scripts[i], m_styles[i]});
    }
}

int TextLayout::SizeOf(int style) const {
    // A styled run without a positive size takes the size of the plain text. A tiny one such as
    // 0.3 would round to 0 and is raised to 1 below.
    if (style < 0 || m_style->runs[style].size <= 0) return m_style->pixelSize;
    return std::max(1, static_cast<int>(std::lround(m_style->runs[style].size)));
}

// Shapes the segment's text (left in m_scratch) for its width; a segment measured before
// in this layout (a line measured for breaking, then placed) is not shaped again.
int TextLayout::SegmentWidth(const Segment& seg) {
    TTF_Font* font = m_fonts.Open(seg.face, SizeOf(seg.style));
    if (!font) return 0;
    const std::uint32_t from = m_cps[seg.begin].byte;
    const std::uint32_t to = seg.end < static_cast<int>(m_cps.size())
                                 ? m_cps[seg.end].byte
                                 : static_cast<std::uint32_t>(m_text.size());
    m_scratch.assign(m_text.substr(from, to - from));
    auto same = [&seg](const MeasuredSegment& m) {
        return m.segment.begin == seg.begin && m.segment.end == seg.end && m.segment.face == seg.face &&
               m.segment.level == seg.level && m.segment.script == seg.script && m.segment.style == seg.style;
    };
    if (auto it = std::find_if(m_widths.begin(), m_widths.end(), same); it != m_widths.end())
        return it->width;
    SetShaping(font, seg.script, seg.level % 2 == 1);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, m_scratch.c_str(), &w, &h);
    if (m_widths.size() < kMeasuredSegments)
        m_widths.push_back({seg, w});
    else
        m_widths[m_nextWidth++ % kMeasuredSegments] = {seg, w};
    return w;
}

int TextLayout::Measure(int b, int e) {
    Segments(b, e, m_measureSegs);
    int w = 0;
    for (const auto& s : m_measureSegs)
        w += SegmentWidth(s);
    return w;
}

int TextLayout::TrimEnd(int b, int e) const {
    while (e > b && IsSpace(m_cps[e - 1].c))
        --e;
    return e;
}

bool TextLayout::SoftBreakBefore(int i) const {
    const char32_t prev = m_cps[i - 1].c, cur = m_cps[i].c;
    if (IsSpace(cur) || IsClusterExtender(cur)) return false;
    if (IsSpace(prev)) return true;
    if (WordBreaks::IsDictionaryScript(prev) || WordBreaks::IsDictionaryScript(cur))
        return std::binary_search(m_dictionaryBreaks.begin(), m_dictionaryBreaks.end(), m_cps[i].byte);
    if (ScriptOf(prev) == Script::Cjk || ScriptOf(cur) == Script::Cjk)
        return !OneOf(cur, kNoBreakBefore) && !OneOf(prev, kNoBreakAfter);
    return false;
}

bool TextLayout::ClusterBreakBefore(int i) const {
    const char32_t prev = m_cps[i - 1].c, cur = m_cps[i].c;
    // Not inside a cluster, after a Devanagari virama (a conjunct goes on) or after a Thai
    // leading vowel (it belongs to the consonant after it).
    return !IsClusterExtender(cur) && prev != 0x094D && !(prev >= 0x0E40 && prev <= 0x0E44);
}

// Appends the runs of one line, whose top is y, and moves y down to the next line's top.
void TextLayout::PlaceLine(int b, int e, const TextStyle& st, int& y, TextBlock& out) {
    TTF_Font* primary = m_fonts.Open(st.face, st.pixelSize);
    // Starting from the primary font gives an empty line its height and keeps a line of small runs
    // from shrinking. SDL_ttf reports the descent as a negative number, hence the sign.
    int ascent = TTF_FontAscent(primary), descent = -TTF_FontDescent(primary);
    const int lineIndex = out.runs.empty() ? 0 : out.runs.back().line + 1;
    e = TrimEnd(b, e);
    Segments(b, e, m_segs);
    m_segLevels.resize(m_segs.size());
    for (std::size_t i = 0; i < m_segs.size(); ++i)
        m_segLevels[i] = m_segs[i].level;
    // m_order lists segment indices from left to right, so x can simply grow while the text itself
    // may run the other way.
    VisualOrder(m_segLevels, m_order);
    const std::size_t first = out.runs.size();
    int x = 0;
    for (int k : m_order) {
        const Segment& s = m_segs[k];
        TTF_Font* font = m_fonts.Open(s.face, SizeOf(s.style));
        if (!font) continue;
        PlacedRun r;
        r.font = font;
        r.face = s.face;
        r.pixelSize = SizeOf(s.style);
        r.width = SegmentWidth(s);
        if (s.style >= 0) {
            const Color& c = st.runs[s.style].color;
            // Clamped first, so that out-of-range colours do not wrap around: 0.5 becomes 128, 1.7
            // becomes 255.
            auto byte = [](float v) {
                return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            r.color = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        }
        // m_scratch still holds this segment's text from the SegmentWidth call above; no other
        // measuring may come between.
        r.utf8 = m_scratch;
        r.script = s.script;
        r.rtl = s.level % 2 == 1;
        r.x = x;
        r.line = lineIndex;
        r.firstByte = m_cps[s.begin].byte;
        x += r.width;
        ascent = std::max(ascent, TTF_FontAscent(font));
        descent = std::max(descent, -TTF_FontDescent(font));
        out.runs.push_back(std::move(r));
    }
    // A second pass, because the line's ascent is known only after its last run. All runs share a
    // baseline: with y = 10 and a line ascent of 30, a run of ascent 20 gets y = 20, and its
    // baseline is at 40 like the others'.
    for (std::size_t i = first; i < out.runs.size(); ++i)
        out.runs[i].y = y + ascent - TTF_FontAscent(out.runs[i].font);
    const int height = std::max(ascent + descent, TTF_FontLineSkip(primary));
    // The last line is scaled as well, so the spacing is part of the block's height.
    y += static_cast<int>(std::lround(height * st.lineSpacing));
}

// The caller owns the returned surface. A run that fails to render is left out, and the others are
// still drawn.
SDL_Surface* RasterizeText(const TextBlock& block) {
    if (block.width <= 0 || block.height <= 0 || block.runs.empty()) return nullptr;
    SDL_Surface* dst =
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    // Transparent white, not black: smoothing a scaled texture then does not darken the edges of
    // the letters.
    SDL_FillRect(dst, nullptr, 0x00FFFFFF);
    for (const auto& r : block.runs) {
        SetShaping(r.font, r.script, r.rtl);
        // Rendered opaque; the run's own alpha is multiplied in below, so that it counts only
        // once.
        SDL_Surface* src =
            TTF_RenderUTF8_Blended(r.font, r.utf8.c_str(), SDL_Color{r.color.r, r.color.g, r.color.b, 255});
        if (!src) continue;
        SDL_Surface* argb = src->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? src
                                : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            // Straight-alpha "over": a run's edge over its neighbour's keeps both colours.
            const Uint32 runAlpha = r.color.a;
            // Clipped to the block, as a rendered image may reach beyond the measured width or
            // height.
            const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
            const int x1 = std::min(block.width, r.x + argb->w), y1 = std::min(block.height, r.y + argb->h);
            for (int yy = y0; yy < y1; ++yy) {
                const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                (yy - r.y) * argb->pitch);
                auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + yy * dst->pitch);
                for (int xx = x0; xx < x1; ++xx) {
                    const Uint32 sp = s[xx - r.x], dp = d[xx];
                    const Uint32 sa = (sp >> 24) * runAlpha / 255;
                    // Besides saving work, this keeps oa above 0 for the division in mix.
                    if (sa == 0) continue;
                    const Uint32 da = dp >> 24;
                    // Half coverage, sa = 128, over an opaque pixel gives keep = 127 and oa = 255.
                    // Over an empty pixel keep is 0 and the source colour comes through unchanged.
                    // oa never exceeds 255, so the shifts below do not overflow.
                    const Uint32 keep = da * (255 - sa) / 255; // destination weight
                    const Uint32 oa = sa + keep;
                    auto mix = [&](int shift) {
                        return (((sp >> shift) & 0xFF) * sa + ((dp >> shift) & 0xFF) * keep) / oa;
                    };
                    d[xx] = (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
                }
            }
            if (argb != src) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(src);
    }
    return dst;
}

} // namespace eng::sdl
