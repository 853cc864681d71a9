#pragma once
// The markup texts may carry: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> and
// <size=N> ... </size> (N in the text's own size units), nested; <b>, <i> and their
// closing tags are accepted and dropped (faces are chosen by font, not by tag). Anything
// else that looks like a tag, and a closing tag with nothing open, is kept as text.
#include "engine/render/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes the text without its tags to plain and, when the text has style tags, one
// run per stretch of one style (byte offsets into plain) to runs; a text without
// style tags yields no runs. Colours of runs outside any colour tag are base, sizes
// outside any size tag baseSize. Both outputs are cleared first.
void ParseRichText(std::string_view source, Color base, float baseSize, std::string& plain,
                   std::vector<TextRun>& runs);

} // namespace eng
