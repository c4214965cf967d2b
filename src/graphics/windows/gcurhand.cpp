#include "graphics/windows/gcurhand.h"

namespace graphics {

namespace {

// "CURHAND": a white hand with a black outline, pointing up.
const char* const kHandXpm[] = {"32 32 3 1", "  c None", "# c #000000", "o c #FFFFFF",
    "                                ", "           ###                  ",
    "          #ooo#                 ", "          #ooo#                 ",
    "          #ooo#                 ", "          #ooo#                 ",
    "          #ooo#                 ", "          #ooo####              ",
    "          #ooo#ooo#             ", "          #ooo#ooo####          ",
    "          #ooo#ooo#ooo#         ", "          #ooo#ooo#ooo####      ",
    "          #ooo#ooo#ooo#ooo#     ", "     #####oooo#ooo#ooo#ooo#     ",
    "     #oooooooooooooooo#ooo#     ", "    #ooooooooooooooooooooo#     ",
    "    #ooooooooooooooooooooo#     ", "     #oooooooooooooooooooo#     ",
    "      #ooooooooooooooooooo#     ", "       #oooooooooooooooooo#     ",
    "        #ooooooooooooooooo#     ", "         #oooooooooooooooo#     ",
    "          #ooooooooooooooo#     ", "          #ooooooooooooooo#     ",
    "           #ooooooooooooo#      ", "           #ooooooooooooo#      ",
    "            #oooooooooooo#      ", "            #ooooooooooo#       ",
    "             ############       ", "                                ",
    "                                ", "                                "};

constexpr int kHotX = 12;
constexpr int kHotY = 1;

} // namespace

GCURHAND::GCURHAND()
    : POINTER(win::CreateCursorFromXpm(kHandXpm, kHotX, kHotY))
{ }

} // namespace graphics
