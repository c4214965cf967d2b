// The help viewer: a top-level window of the layer for one compiled help
// file, with back and forward, the contents and the index beside the topic.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QLineEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace win::detail {

class HelpBrowser;
class HelpFile;
struct HelpTexts;

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(std::unique_ptr<HelpFile> file);
    ~HelpViewer() override;

    const HelpFile& file() const { return *m_file; }

    // A page of the file (its default page when `page` is empty).
    void showPage(const std::string& page);
    // The contents beside the page (or, when nothing shows yet, the default page).
    void showContents(const std::string& page);
    // The index with the keyword in its search field, which takes the focus.
    void showIndex(const std::string& keyword);
    // The page of the first keyword that has one, by ALink or by the index;
    // the message that there is none otherwise.
    void showAlink(const std::string& keywords);
    void showKeyword(const std::string& keywords);

private:
    void openItem(QTreeWidgetItem* item);
    void findInIndex(const QString& text);
    void showFound(const std::string& page, const std::string& keywords);
    void showDefaultIfEmpty();

    std::unique_ptr<HelpFile> m_file;
    const HelpTexts& m_texts;
    QToolButton* m_back;
    QToolButton* m_forward;
    QTabWidget* m_navigation;
    QTreeWidget* m_contents;
    QLineEdit* m_indexSearch;
    QTreeWidget* m_index;
    HelpBrowser* m_browser;
};

} // namespace win::detail
