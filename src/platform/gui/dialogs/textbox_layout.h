// How the multi-button text box lays out its message: line breaks make
// paragraphs, and each paragraph is wrapped word by word into lines no wider
// than the text area, a word too wide for any line being shortened in its
// middle to its beginning, "..." and its end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// The paragraphs of a text: CR LF, "<LF>" and "<lf>" break lines as LF does
// (a lone CR does not); each paragraph without its leading and trailing
// blanks, an empty one kept.
std::vector<std::string> textBoxParagraphs(std::string_view text);

// The width in pixels a line of text takes.
using LineWidth = std::function<int(std::string_view line)>;

// The output lines of the paragraphs for a text area `wrapWidth` pixels
// wide. A line keeps a blank after each of its words; the lines of a
// paragraph after its first begin with `indent`, which the first word's fit
// on such a line does not count. A word wider than the area stands on a line
// of its own, shortened in its middle until it fits, and the paragraph then
// goes on with an empty line. The wrapping ends for every width: a word that
// cannot fit even when shortened to nothing shows as "...".
std::vector<std::string> wrapTextBoxLines(const std::vector<std::string>& paragraphs, std::string_view indent,
    int wrapWidth, const LineWidth& width);

} // namespace gui
