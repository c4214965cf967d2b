// The help viewer's topic pane: a QTextBrowser that reads pages, pictures
// and style sheets from the help file. Pages have "ms-its:/path" URLs, so
// relative links and pictures resolve inside the file. A page that is not
// there, and a keyword without a page, show a message page of their own.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <string>

namespace win::detail {

class HelpFile;
struct HelpTexts;

// The URL of a page named as in the help's files ("start.htm",
// "/sub/page.htm#part", "ms-its:file.chm::/page.htm").
QUrl helpPageUrl(const std::string& page);
// The path inside the help file that a URL of the file names ("/page.htm"),
// without its fragment; "" for a URL outside the file (http:, mailto:, ...).
std::string helpPathOf(const QUrl& url);

class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const HelpFile& file, const HelpTexts& texts, QWidget* parent);

    // A page of the file; one that is not there shows the message that says so.
    void showPage(const std::string& page);
    // The message that the help has no page for the keywords.
    void showNoKeyword(const std::string& keywords);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);
    QString messagePage(const std::string& message) const;

    const HelpFile& m_file;
    const HelpTexts& m_texts;
};

} // namespace win::detail
