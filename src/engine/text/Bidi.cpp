#include "engine/text/Bidi.h"

#include <algorithm>

namespace eng {
namespace {
bool IsStrongRtl(BidiClass t) {
    return t == BidiClass::R || t == BidiClass::AL;
}
bool IsNeutral(BidiClass t) {
    return t == BidiClass::WS || t == BidiClass::ON || t == BidiClass::ES || t == BidiClass::ET ||
           t == BidiClass::CS;
}
} // namespace

int ParagraphLevel(std::span<const BidiClass> types) {
    for (BidiClass t : types) {
        if (t == BidiClass::L) return 0;
        if (IsStrongRtl(t)) return 1;
    }
    return 0;
}

void ResolveLevels(std::span<const BidiClass> in, int base, std::vector<std::uint8_t>& levels) {
    const std::size_t n = in.size();
    // Working types, kept between calls so that laying out a new string allocates nothing.
    static thread_local std::vector<BidiClass> t;
    t.assign(in.begin(), in.end());
    const BidiClass sos = base ? BidiClass::R : BidiClass::L;

    // W1: a mark takes the type of the character before it.
    for (std::size_t i = 0; i < n; ++i)
        if (t[i] == BidiClass::NSM) t[i] = i ? t[i - 1] : sos;
    // W2: digits after an Arabic letter are Arabic numbers. W3: AL becomes R.
    BidiClass lastStrong = sos;
    for (std::size_t i = 0; i < n; ++i) {
        if (t[i] == BidiClass::L || t[i] == BidiClass::R || t[i] == BidiClass::AL) lastStrong = t[i];
        if (t[i] == BidiClass::EN && lastStrong == BidiClass::AL) t[i] = BidiClass::AN;
    }
    for (auto& x : t)
        if (x == BidiClass::AL) x = BidiClass::R;
    // W4: one separator between two numbers of a kind joins them.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const BidiClass a = t[i - 1], b = t[i + 1];
        if (t[i] == BidiClass::ES && a == BidiClass::EN && b == BidiClass::EN) t[i] = BidiClass::EN;
        if (t[i] == BidiClass::CS && a == b && (a == BidiClass::EN || a == BidiClass::AN)) t[i] = a;
    }
    // W5: terminators next to European digits become digits.
    for (std::size_t i = 0; i < n; ++i) {
        if (t[i] != BidiClass::ET) continue;
        std::size_t j = i;
        while (j < n && t[j] == BidiClass::ET)
            ++j;
        const bool touches = (i > 0 && t[i - 1] == BidiClass::EN) || (j < n && t[j] == BidiClass::EN);
        for (std::size_t k = i; k < j; ++k)
            t[k] = touches ? BidiClass::EN : BidiClass::ON;
        i = j - 1;
    }
    // W6: remaining separators and terminators are neutral.
    for (auto& x : t)
        if (x == BidiClass::ES || x == BidiClass::ET || x == BidiClass::CS) x = BidiClass::ON;
    // W7: European digits after a left-to-right letter are left to right.
    lastStrong = sos;
    for (std::size_t i = 0; i < n; ++i) {
        if (t[i] == BidiClass::L || t[i] == BidiClass::R) lastStrong = t[i];
        if (t[i] == BidiClass::EN && lastStrong == BidiClass::L) t[i] = BidiClass::L;
    }
    // N1, N2: neutrals between two of one direction (numbers count as R) take it, others
    // the paragraph's direction.
    auto dir = [](BidiClass x) { return x == BidiClass::L ? BidiClass::L : BidiClass::R; };
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsNeutral(t[i])) continue;
        std::size_t j = i;
        while (j < n && IsNeutral(t[j]))
            ++j;
        const BidiClass before = i ? dir(t[i - 1]) : sos;
        const BidiClass after = j < n ? dir(t[j]) : sos;
        const BidiClass r = before == after ? before : sos;
        for (std::size_t k = i; k < j; ++k)
            t[k] = r;
        i = j - 1;
    }
    // I1, I2.
    levels.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        int lv = base;
        if (base % 2 == 0) {
            if (t[i] == BidiClass::R)
                lv += 1;
            else if (t[i] == BidiClass::EN || t[i] == BidiClass::AN)
                lv += 2;
        } else if (t[i] == BidiClass::L || t[i] == BidiClass::EN || t[i] == BidiClass::AN) {
            lv += 1;
        }
        levels[i] = static_cast<std::uint8_t>(lv);
    }
    // L1: trailing white space takes the paragraph level.
    for (std::size_t i = n; i > 0 && in[i - 1] == BidiClass::WS; --i)
        levels[i - 1] = static_cast<std::uint8_t>(base);
}

void VisualOrder(std::span<const std::uint8_t> levels, std::vector<int>& order) {
    const int n = static_cast<int>(levels.size());
    order.resize(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (n == 0) return;
    const int hi = *std::max_element(levels.begin(), levels.end());
    int lowOdd = 255;
    for (auto lv : levels)
        if (lv % 2) lowOdd = std::min<int>(lowOdd, lv);
    for (int lv = hi; lv >= lowOdd && lv > 0; --lv) {
        for (int i = 0; i < n;) {
            if (levels[order[i]] < lv) {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && levels[order[j]] >= lv)
                ++j;
            std::reverse(order.begin() + i, order.begin() + j);
            i = j;
        }
    }
}

} // namespace eng
