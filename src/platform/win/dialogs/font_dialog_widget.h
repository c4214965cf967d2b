// The dialog behind ChooseFontA: lists of the families and of the chosen
// family's styles, a size box limited to the request's range with a list of
// the usual sizes in it, and a sample of the font. Used by font_dialog.cpp
// and its tests only; no layer above sees Qt.
#pragma once

#include "win/dialogs/font_dialog.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QSpinBox;

namespace win::detail {

class FontDialogWidget : public QDialog {
public:
    // `families` is not empty; `start` names one of them and one of its
    // styles, its size within minPoints..maxPoints.
    FontDialogWidget(
        std::vector<FontFamily> families, const FontChoice& start, int minPoints, int maxPoints, HWND owner);

    // What is chosen now.
    FontChoice choice() const;
    // After exec(): the choice in the modal road's form (result 0: cancelled).
    ModalAnswer answer() const;

    // The dialog's parts, for the tests.
    QListWidget* familyList() const { return m_families; }
    QListWidget* styleList() const { return m_styles; }
    QListWidget* sizeList() const { return m_sizeList; }
    QSpinBox* sizeBox() const { return m_size; }
    QLabel* sample() const { return m_sample; }

private:
    void familyChosen(int row);
    void showSample();

    std::vector<FontFamily> m_catalogue;
    const FontFamily* m_shownFamily = nullptr; // whose styles the list shows
    QListWidget* m_families = nullptr;
    QListWidget* m_styles = nullptr;
    QSpinBox* m_size = nullptr;
    QListWidget* m_sizeList = nullptr;
    QLabel* m_sample = nullptr;
};

} // namespace win::detail
