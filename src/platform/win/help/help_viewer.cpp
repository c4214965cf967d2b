#include "win/help/help_viewer.h"

#include "win/help/help_browser.h"
#include "win/help/help_file.h"
#include "win/help/help_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace win::detail {

namespace {

constexpr int kPageRole = Qt::UserRole;

QTreeWidget* makeTree(const char* name, QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    return tree;
}

// The entries as items below `parent`; each keeps its first page.
void addEntries(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent)
{
    for (const SitemapEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(entry.name)});
        if (!entry.pages.empty())
            item->setData(0, kPageRole, QString::fromStdString(entry.pages.front()));
        addEntries(entry.children, item);
    }
}

void fill(QTreeWidget* tree, const std::vector<SitemapEntry>& entries)
{
    addEntries(entries, tree->invisibleRootItem());
    // A flat list (an index without sub-entries) needs no room for branches.
    const bool nested = std::any_of(
        entries.begin(), entries.end(), [](const SitemapEntry& entry) { return !entry.children.empty(); });
    tree->setRootIsDecorated(nested);
}

QToolButton* makeButton(const char* name, const char* text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromUtf8(text));
    button->setEnabled(false);
    return button;
}

} // namespace

HelpViewer::HelpViewer(std::unique_ptr<HelpFile> file)
    : m_file(std::move(file))
    , m_texts(helpTextsFor(m_file->lcid()))
{
    m_back = makeButton("back", m_texts.back, this);
    m_forward = makeButton("forward", m_texts.forward, this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_navigation = new QTabWidget(splitter);
    m_navigation->setObjectName("navigation");
    m_contents = makeTree("contents", m_navigation);
    fill(m_contents, m_file->contents());
    m_navigation->addTab(m_contents, QString::fromUtf8(m_texts.contents));

    auto* indexPage = new QWidget(m_navigation);
    m_indexSearch = new QLineEdit(indexPage);
    m_indexSearch->setObjectName("indexSearch");
    m_indexSearch->setPlaceholderText(QString::fromUtf8(m_texts.indexHint));
    m_index = makeTree("index", indexPage);
    fill(m_index, m_file->index());
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(m_indexSearch);
    indexLayout->addWidget(m_index);
    m_navigation->addTab(indexPage, QString::fromUtf8(m_texts.index));

    m_browser = new HelpBrowser(*m_file, m_texts, splitter);
    splitter->addWidget(m_navigation);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 540});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    for (QTreeWidget* tree : {m_contents, m_index}) {
        connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { openItem(item); });
        connect(tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openItem(item); });
    }
    connect(m_indexSearch, &QLineEdit::textChanged, this, &HelpViewer::findInIndex);
    connect(m_indexSearch, &QLineEdit::returnPressed, this, [this] { openItem(m_index->currentItem()); });
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::openItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString page = item->data(0, kPageRole).toString();
    if (!page.isEmpty())
        m_browser->showPage(page.toStdString());
}

// The first keyword, depth first, that begins with the text becomes the
// current item, as a reader types.
void HelpViewer::findInIndex(const QString& text)
{
    if (text.isEmpty())
        return;
    for (QTreeWidgetItemIterator each(m_index); *each; ++each) {
        if ((*each)->text(0).startsWith(text, Qt::CaseInsensitive)) {
            m_index->setCurrentItem(*each);
            m_index->scrollToItem(*each);
            return;
        }
    }
}

void HelpViewer::showPage(const std::string& page)
{
    m_browser->showPage(page.empty() ? m_file->defaultPage() : page);
}

void HelpViewer::showDefaultIfEmpty()
{
    if (m_browser->source().isEmpty())
        showPage({});
}

void HelpViewer::showContents(const std::string& page)
{
    m_navigation->setCurrentWidget(m_contents);
    if (page.empty())
        showDefaultIfEmpty();
    else
        showPage(page);
}

void HelpViewer::showIndex(const std::string& keyword)
{
    m_navigation->setCurrentIndex(1);
    m_indexSearch->setText(QString::fromStdString(keyword));
    m_indexSearch->setFocus();
    showDefaultIfEmpty();
}

void HelpViewer::showFound(const std::string& page, const std::string& keywords)
{
    if (page.empty())
        m_browser->showNoKeyword(keywords);
    else
        m_browser->showPage(page);
}

void HelpViewer::showAlink(const std::string& keywords)
{
    showFound(m_file->alinkPage(keywords), keywords);
}

void HelpViewer::showKeyword(const std::string& keywords)
{
    showFound(m_file->keywordPage(keywords), keywords);
}

} // namespace win::detail
