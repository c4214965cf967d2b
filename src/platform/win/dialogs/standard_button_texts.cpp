#include "win/dialogs/standard_button_texts.h"

#include "win/core/gui_thread.h"
#include "win/dialogs/message_box.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <optional>

namespace win {

namespace {

std::optional<QDialogButtonBox::StandardButton> qtButtonOf(int id)
{
    switch (id) {
    case IDOK:
        return QDialogButtonBox::Ok;
    case IDCANCEL:
        return QDialogButtonBox::Cancel;
    case IDABORT:
        return QDialogButtonBox::Abort;
    case IDRETRY:
        return QDialogButtonBox::Retry;
    case IDIGNORE:
        return QDialogButtonBox::Ignore;
    case IDYES:
        return QDialogButtonBox::Yes;
    case IDNO:
        return QDialogButtonBox::No;
    case IDHELP:
        return QDialogButtonBox::Help;
    default:
        return std::nullopt;
    }
}

std::string textIn(int id, const QLocale& locale)
{
    const auto button = qtButtonOf(id);
    if (!button || !detail::checkGuiThread())
        return {};
    // The caption as the platform's theme gives it now, in whatever
    // language the application's own translators make it.
    QDialogButtonBox box;
    const QString shown = box.addButton(*button)->text();
    // Qt's catalogue for the language, used without installing it: an
    // installed translator would tell every widget of the application that
    // the language changed.
    QTranslator catalogue;
    if (locale.language() != QLocale::C
        && catalogue.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        const QString translated = catalogue.translate("QPlatformTheme", shown.toUtf8().constData());
        if (!translated.isEmpty())
            return translated.toStdString();
    }
    return shown.toStdString();
}

} // namespace

std::string standardButtonText(int id)
{
    return textIn(id, QLocale::system());
}

std::string standardButtonText(int id, const std::string& localeName)
{
    return textIn(id, QLocale(QString::fromStdString(localeName)));
}

} // namespace win
