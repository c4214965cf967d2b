#include "win/dialogs/colour_dialog.h"

#include "win/core/gui_thread.h"
#include "win/dialogs/colour_dialog_widget.h"
#include "win/window/user_close.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace win {

namespace {

constexpr COLORREF kWhiteColour = RGB(255, 255, 255);

detail::CustomColours customColoursOf(const CHOOSECOLORA& request)
{
    detail::CustomColours colours;
    colours.fill(kWhiteColour);
    if (request.lpCustColors)
        std::copy_n(request.lpCustColors, kCustomColourCount, colours.begin());
    return colours;
}

ModalCall modalCallOf(const CHOOSECOLORA& request, COLORREF initial)
{
    ModalCall call;
    call.kind = "ChooseColorA";
    call.caption = "Color";
    call.flags = request.Flags;
    call.details["colour"] = detail::colourText(initial);
    std::string custom;
    if (request.lpCustColors) {
        for (const COLORREF colour : customColoursOf(request))
            custom += (custom.empty() ? "" : ",") + detail::colourText(colour);
    }
    call.details["custom colours"] = custom;
    return call;
}

} // namespace

BOOL ChooseColorA(CHOOSECOLORA* request)
{
    if (!detail::checkGuiThread())
        return FALSE;
    detail::commonDialogStarts();
    if (!request || request->lStructSize != sizeof(CHOOSECOLORA))
        return detail::commonDialogFails(CDERR_STRUCTSIZE);
    const COLORREF initial = (request->Flags & CC_RGBINIT) ? request->rgbResult & 0xFFFFFF : 0;
    const ModalCall call = modalCallOf(*request, initial);
    std::optional<detail::CustomColours> changedCustom;
    const ModalAnswer answer = runModal(call, [&] {
        detail::ColourDialogWidget dialog(initial, customColoursOf(*request), request->hwndOwner);
        // Qt's dialog is application-modal: no window is closed by the user meanwhile.
        const ModalLoopScope loop(nullptr, nullptr);
        dialog.exec();
        if (dialog.result() == QDialog::Accepted)
            changedCustom = detail::ColourDialogWidget::customColours();
        return dialog.answer();
    });
    if (answer.result == 0)
        return FALSE;
    const std::optional<COLORREF> chosen = detail::colourOfText(answer.text);
    if (!chosen) {
        answerUnanswered(call, "the scripted answer \"" + answer.text + "\" names no colour");
        return FALSE;
    }
    request->rgbResult = *chosen;
    if (changedCustom && request->lpCustColors)
        std::copy(changedCustom->begin(), changedCustom->end(), request->lpCustColors);
    return TRUE;
}

ModalAnswer colourChoiceAnswer(COLORREF colour)
{
    return {TRUE, detail::colourText(colour)};
}

} // namespace win

namespace win::detail {

std::string colourText(COLORREF colour)
{
    char text[8];
    std::snprintf(
        text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

std::optional<COLORREF> colourOfText(const std::string& text)
{
    const auto hex = [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; };
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), hex))
        return std::nullopt;
    const auto component
        = [&](std::size_t at) { return static_cast<BYTE>(std::stoul(text.substr(at, 2), nullptr, 16)); };
    return RGB(component(1), component(3), component(5));
}

} // namespace win::detail
