#include "win/dialogs/font_dialog_widget.h"

#include "win/dialogs/dialog_parent.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace win::detail {

namespace {

constexpr int kSampleHeight = 60;

QListWidget* listIn(QGridLayout* grid, int column, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    auto* list = new QListWidget(parent);
    label->setBuddy(list);
    grid->addWidget(label, 0, column);
    grid->addWidget(list, 2, column);
    return list;
}

int rowNamed(const QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

} // namespace

FontDialogWidget::FontDialogWidget(
    std::vector<FontFamily> families, const FontChoice& start, int minPoints, int maxPoints, HWND owner)
    : QDialog(dialogParentOf(owner))
    , m_catalogue(std::move(families))
{
    setWindowTitle(QStringLiteral("Font"));
    auto* grid = new QGridLayout;
    m_families = listIn(grid, 0, QStringLiteral("&Font:"), this);
    m_styles = listIn(grid, 1, QStringLiteral("Font st&yle:"), this);
    m_sizeList = listIn(grid, 2, QStringLiteral("&Size:"), this);
    m_size = new QSpinBox(this);
    m_size->setRange(minPoints, maxPoints);
    grid->addWidget(m_size, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    for (const FontFamily& family : m_catalogue)
        m_families->addItem(QString::fromStdString(family.name));
    // The usual sizes within the range, and its ends.
    QList<int> sizes = QFontDatabase::standardSizes();
    sizes << minPoints << maxPoints;
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (const int size : sizes) {
        if (size >= minPoints && size <= maxPoints)
            m_sizeList->addItem(QString::number(size));
    }

    auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(kSampleHeight);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    connect(m_families, &QListWidget::currentRowChanged, this, &FontDialogWidget::familyChosen);
    connect(m_styles, &QListWidget::currentRowChanged, this, &FontDialogWidget::showSample);
    connect(m_sizeList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            m_size->setValue(text.toInt());
    });
    connect(m_size, &QSpinBox::valueChanged, this, [this](int value) {
        const int row = rowNamed(m_sizeList, QString::number(value));
        if (row >= 0)
            m_sizeList->setCurrentRow(row);
        showSample();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_families->setCurrentRow(std::max(0, rowNamed(m_families, QString::fromStdString(start.family))));
    m_styles->setCurrentRow(std::max(0, rowNamed(m_styles, QString::fromStdString(start.style))));
    m_size->setValue(start.points);
    showSample();
}

void FontDialogWidget::familyChosen(int row)
{
    // A new family keeps the style of the same name, or the one nearest it.
    const QString name = m_styles->currentItem() ? m_styles->currentItem()->text() : QString();
    const FontStyle* previous = nullptr;
    if (m_shownFamily && m_styles->currentRow() >= 0)
        previous = &m_shownFamily->styles.at(static_cast<std::size_t>(m_styles->currentRow()));
    const QSignalBlocker quiet(m_styles);
    m_styles->clear();
    m_shownFamily = row >= 0 && static_cast<std::size_t>(row) < m_catalogue.size()
        ? &m_catalogue[static_cast<std::size_t>(row)]
        : nullptr;
    if (m_shownFamily) {
        for (const FontStyle& each : m_shownFamily->styles)
            m_styles->addItem(QString::fromStdString(each.name));
        int kept = rowNamed(m_styles, name);
        if (kept < 0 && previous) {
            const FontStyle& nearest = nearestStyle(*m_shownFamily, previous->weight, previous->italic);
            kept = static_cast<int>(&nearest - m_shownFamily->styles.data());
        }
        m_styles->setCurrentRow(std::max(0, kept));
    }
    showSample();
}

void FontDialogWidget::showSample()
{
    const FontChoice chosen = choice();
    QFont font = QFontDatabase::font(
        QString::fromStdString(chosen.family), QString::fromStdString(chosen.style), chosen.points);
    font.setPixelSize(-heightOfPoints(chosen.points));
    m_sample->setFont(font);
}

FontChoice FontDialogWidget::choice() const
{
    const auto text = [](const QListWidget* list) {
        return list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
    };
    return {text(m_families), text(m_styles), m_size->value()};
}

ModalAnswer FontDialogWidget::answer() const
{
    if (result() != QDialog::Accepted)
        return {};
    const FontChoice chosen = choice();
    return fontChoiceAnswer(chosen.family, chosen.style, chosen.points);
}

} // namespace win::detail
