#include "win/shell/url_open.h"

#include "win/core/gui_thread.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <utility>

namespace win {

namespace {

// The URL the desktop gets, or an invalid one when the text is none.
QUrl urlOf(const std::string& text)
{
    if (text.starts_with('/'))
        return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(text)));
    QUrl url(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QUrl::StrictMode);
    return url.scheme().isEmpty() ? QUrl() : url;
}

} // namespace

UrlOpener* setUrlOpener(UrlOpener* opener)
{
    return std::exchange(detail::urlHooks().opener, opener);
}

bool OpenUrl(const std::string& url)
{
    if (!detail::checkGuiThread())
        return false;
    if (!urlOf(url).isValid())
        return false;
    if (UrlOpener* opener = detail::urlHooks().opener)
        return opener->open(url);
    return QDesktopServices::openUrl(urlOf(url));
}

} // namespace win
