// How a note window breaks its text into lines: at the text's own line
// breaks, and between words where a line would grow wider than the wrap
// width. Widths are measured by the caller, in the window's font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The width of a line in pixels.
using LineWidth = std::function<int(std::string_view)>;

// The lines of `text` for a wrap width in pixels:
// - an empty text is "Wait!";
// - CR LF, "<LF>" and "<lf>" break lines, and so does a line feed alone;
//   each piece between breaks loses its leading and trailing blanks, and a
//   text that ends in a break ends in an empty line;
// - words are separated by runs of blanks; a word joins the line, followed
//   by one blank, while the line and the word are not wider than the wrap
//   width (so a wrapped line keeps its trailing blank);
// - a word wider than the wrap width alone gets a line of its own: it loses
//   characters from its middle, one on either side at a time, until it fits
//   with three characters as wide as "..." in their place, and "..." marks
//   the gap. Such a line is followed by the rest of its piece on a new line
//   (an empty one when the word was the last).
std::vector<std::string> layOutNoteText(std::string_view text, int wrapWidth, const LineWidth& widthOf);

} // namespace dialogs
