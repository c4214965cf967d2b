// The colour dialog: ChooseColorA runs Qt's own colour dialog (not the
// desktop's) through the modal road, starting from a colour and the
// caller's 16 custom colours, and gives back the colour chosen.
//
// - CC_RGBINIT: the dialog starts at rgbResult; without it, at black.
// - lpCustColors: 16 colours the dialog offers as its custom colours (null:
//   none); the ones the user changed come back into it when the user chooses
//   a colour.
// - Qt's dialog always shows its whole picker and takes any colour, so
//   CC_FULLOPEN, CC_PREVENTFULLOPEN, CC_ANYCOLOR and CC_SOLIDCOLOR hold
//   whatever is asked. No help button shows (CC_SHOWHELP), no hook is called
//   (CC_ENABLEHOOK) and no template is used (CC_ENABLETEMPLATE...): Qt's
//   dialog sends none of the messages they would need.
// - A cancel returns FALSE and changes nothing: rgbResult and the custom
//   colours stay as they were, and CommDlgExtendedError() is 0. A record of
//   the wrong size fails with CDERR_STRUCTSIZE.
//
// Each call is logged as kind "ChooseColorA" with the caption "Color", the
// flags and the details "colour" (where it starts, "#rrggbb") and "custom
// colours" (the 16 of them, "#rrggbb" joined by ","; empty without them). A
// script answers with colourChoiceAnswer() (test::ModalScript::chooseColour);
// result 0 cancels. An answer that names no colour is a fault of the script:
// it is treated as unanswered.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"
#include "win/dialogs/common_dialog_error.h"
#include "win/dialogs/modal.h"

#include <optional>
#include <string>

namespace win {

inline constexpr DWORD CC_RGBINIT = 0x00000001;
inline constexpr DWORD CC_FULLOPEN = 0x00000002;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
inline constexpr DWORD CC_SHOWHELP = 0x00000008;
inline constexpr DWORD CC_ENABLEHOOK = 0x00000010;
inline constexpr DWORD CC_ENABLETEMPLATE = 0x00000020;
inline constexpr DWORD CC_ENABLETEMPLATEHANDLE = 0x00000040;
inline constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
inline constexpr DWORD CC_ANYCOLOR = 0x00000100;

inline constexpr int kCustomColourCount = 16;

using LPCCHOOKPROC = UINT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct CHOOSECOLORA {
    DWORD lStructSize = 0; // sizeof(CHOOSECOLORA)
    HWND hwndOwner = nullptr;
    HWND hInstance = nullptr; // for a template; unused
    COLORREF rgbResult = 0; // in with CC_RGBINIT: the start; out: the choice
    COLORREF* lpCustColors = nullptr; // kCustomColourCount colours
    DWORD Flags = 0;
    LPARAM lCustData = 0;
    LPCCHOOKPROC lpfnHook = nullptr; // never called, see above
    LPCSTR lpTemplateName = nullptr; // unused
};

// TRUE with the choice in rgbResult; FALSE when the user cancelled
// (CommDlgExtendedError() 0) or the call failed (its code).
BOOL ChooseColorA(CHOOSECOLORA* request);

// How a modal answer carries the colour chosen.
ModalAnswer colourChoiceAnswer(COLORREF colour);

} // namespace win

namespace win::detail {

// "#rrggbb" of a colour, and back; none for a text of another form.
std::string colourText(COLORREF colour);
std::optional<COLORREF> colourOfText(const std::string& text);

} // namespace win::detail
