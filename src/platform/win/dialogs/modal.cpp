#include "win/dialogs/modal.h"

#include "win/core/gui_thread.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace win {

namespace {

// Why no user can answer here, or empty when one can.
std::string whyNobodyCanAnswer()
{
    if (qEnvironmentVariableIsSet("CI"))
        return "the environment variable CI is set";
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return "there is no QApplication";
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return "Qt's platform \"" + platform.toStdString() + "\" has no display";
    return {};
}

[[noreturn]] void failUnanswered(const ModalCall& call, const std::string& reason)
{
    std::fprintf(stderr,
        "Modal call %s with caption \"%s\" and text \"%s\" has no scripted answer, and no user can answer it "
        "(%s). A test must answer it through win::test::ModalScript.\n",
        call.kind.c_str(), call.caption.c_str(), call.text.c_str(), reason.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace

ModalAnswerer* setModalAnswerer(ModalAnswerer* answerer)
{
    return std::exchange(detail::modalHooks().answerer, answerer);
}

ModalAnswer runModal(const ModalCall& call, const std::function<ModalAnswer()>& showDialog)
{
    if (!detail::onGuiThread()) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            failUnanswered(call, "there is no QApplication");
        ModalAnswer answer;
        QMetaObject::invokeMethod(
            application, [&] { answer = runModal(call, showDialog); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    if (ModalAnswerer* answerer = detail::modalHooks().answerer) {
        if (auto answer = answerer->answerTo(call))
            return *answer;
    }
    if (const std::string reason = whyNobodyCanAnswer(); !reason.empty())
        failUnanswered(call, reason);
    return showDialog();
}

} // namespace win
