#include "win/help/help_browser.h"

#include "win/help/help_file.h"
#include "win/help/help_texts.h"
#include "win/shell/url_open.h"

#include <QImage>
#include <QTextDocument>
#include <QUrlQuery>

namespace win::detail {

namespace {

// The schemes of pages inside a help file: ours and those help files write.
bool isInside(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme.isEmpty() || scheme == "ms-its" || scheme == "its" || scheme == "mk";
}

// Addresses a click hands to the desktop; any other scheme (file:,
// javascript:, ...) is not followed from a help page.
bool isWeb(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// The page that says a keyword has none: "help-message:keyword?name=...",
// a URL of its own so that back and forward pass it like any page.
constexpr const char* kMessageScheme = "help-message";

QUrl noKeywordUrl(const std::string& keywords)
{
    QUrl url;
    url.setScheme(kMessageScheme);
    url.setPath("keyword");
    QUrlQuery query;
    query.addQueryItem("name", QString::fromStdString(keywords));
    url.setQuery(query);
    return url;
}

} // namespace

QUrl helpPageUrl(const std::string& page)
{
    return QUrl("ms-its:/").resolved(QUrl(QString::fromStdString(page)));
}

std::string helpPathOf(const QUrl& url)
{
    if (!isInside(url))
        return {};
    QString path = url.path(QUrl::FullyDecoded);
    if (const qsizetype inside = path.indexOf("::"); inside >= 0)
        path = path.mid(inside + 2);
    if (!path.startsWith('/'))
        path.prepend('/');
    return path.toStdString();
}

HelpBrowser::HelpBrowser(const HelpFile& file, const HelpTexts& texts, QWidget* parent)
    : QTextBrowser(parent)
    , m_file(file)
    , m_texts(texts)
{
    setObjectName("topic");
    // Every click comes to follow(): pages inside, web addresses to the desktop.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

void HelpBrowser::showPage(const std::string& page)
{
    setSource(helpPageUrl(page));
}

void HelpBrowser::showNoKeyword(const std::string& keywords)
{
    setSource(noKeywordUrl(keywords));
}

void HelpBrowser::follow(const QUrl& link)
{
    const QUrl url = source().resolved(link);
    if (isWeb(url))
        OpenUrl(url.toString(QUrl::FullyEncoded).toStdString());
    else if (isInside(url))
        setSource(url);
}

QString HelpBrowser::messagePage(const std::string& message) const
{
    return QString("<html><body><h2>%1</h2><p>%2</p></body></html>")
        .arg(QString::fromUtf8(m_texts.messageTitle).toHtmlEscaped(),
            QString::fromStdString(message).toHtmlEscaped());
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == kMessageScheme) {
        const std::string keywords = QUrlQuery(url).queryItemValue("name", QUrl::FullyDecoded).toStdString();
        return messagePage(withArgument(m_texts.noKeyword, keywords));
    }
    const std::string path = helpPathOf(url);
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : m_file.read(path);
    switch (type) {
    case QTextDocument::HtmlResource:
        // The bytes as they are: the page's own charset decides their text.
        if (!bytes)
            return messagePage(
                withArgument(m_texts.noPage, path.empty() ? url.toString().toStdString() : path));
        return QByteArray::fromStdString(*bytes);
    case QTextDocument::ImageResource: {
        if (!bytes)
            return {};
        const QImage image = QImage::fromData(QByteArray::fromStdString(*bytes));
        return image.isNull() ? QVariant() : QVariant(image);
    }
    case QTextDocument::StyleSheetResource:
        return bytes ? QVariant(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())))
                     : QVariant();
    default:
        return {};
    }
}

} // namespace win::detail
