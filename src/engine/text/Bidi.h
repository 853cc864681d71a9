#pragma once
// Bidirectional ordering for one paragraph of plain text: the implicit rules of the
// Unicode bidirectional algorithm without explicit embeddings or isolates, which plain UI
// strings do not carry. Levels are resolved over the whole paragraph; reordering is per
// line, after the line has been broken in logical order.
#include "engine/text/UnicodeProps.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

// 1 when the first strong character is right to left, else 0.
int ParagraphLevel(std::span<const BidiClass> types);

// One level per character: even runs left to right, odd right to left. levels is
// resized to the input's size.
void ResolveLevels(std::span<const BidiClass> in, int base, std::vector<std::uint8_t>& levels);

// The visual order of a line's runs given their levels, left to right on screen, as
// indices into levels (the highest levels are reversed first).
void VisualOrder(std::span<const std::uint8_t> levels, std::vector<int>& order);

} // namespace eng
