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

// Writes the text without its tags to a_rPlain and, when the text has style tags, one
// run per stretch of one style (byte offsets into a_rPlain) to a_rRuns; a text without
// style tags yields no runs. Colours of runs outside any colour tag are a_oBase, sizes
// outside any size tag a_fBaseSize. Both outputs are cleared first.
void ParseRichText(std::string_view a_oSource, Color a_oBase, float a_fBaseSize, std::string& a_rPlain,
                   std::vector<TextRun>& a_rRuns);

} // namespace eng
