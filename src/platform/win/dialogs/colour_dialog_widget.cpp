#include "win/dialogs/colour_dialog_widget.h"

#include "win/dialogs/dialog_parent.h"

namespace win::detail {

namespace {

QColor qtColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF colourOf(const QColor& colour)
{
    return RGB(
        static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()), static_cast<BYTE>(colour.blue()));
}

} // namespace

ColourDialogWidget::ColourDialogWidget(COLORREF initial, const CustomColours& custom, HWND owner)
    : QColorDialog(qtColourOf(initial), dialogParentOf(owner))
{
    setOption(QColorDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Color"));
    for (int i = 0; i < kCustomColourCount; ++i)
        setCustomColor(i, qtColourOf(custom[static_cast<std::size_t>(i)]));
}

ModalAnswer ColourDialogWidget::answer() const
{
    if (result() != QDialog::Accepted)
        return {};
    return colourChoiceAnswer(colourOf(selectedColor()));
}

CustomColours ColourDialogWidget::customColours()
{
    CustomColours colours{};
    for (int i = 0; i < kCustomColourCount; ++i)
        colours[static_cast<std::size_t>(i)] = colourOf(customColor(i));
    return colours;
}

} // namespace win::detail
