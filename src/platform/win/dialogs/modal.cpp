#include "win/dialogs/modal.h"

#include "win/core/gui_thread.h"
#include "win/core/gui_thread_call.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <utility>

namespace win {

namespace {

// Why no user can answer here, or empty when one can.
std::string whyNobodyCanAnswer()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return "there is no QApplication";
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return "Qt's platform \"" + platform.toStdString() + "\" has no display";
    return {};
}

ModalAnswer answerWithoutUser(const ModalCall& call, const std::string& why)
{
    std::fprintf(stderr,
        "Modal call %s with caption \"%s\" and text \"%s\" gets no answer (%s): it gives %d.\n",
        call.kind.c_str(), call.caption.c_str(), call.text.c_str(), why.c_str(), call.withoutUser.result);
    std::fflush(stderr);
    return call.withoutUser;
}

// Runs `answer` on the GUI thread, which holds the hooks and the widgets;
// from another thread it waits for it (see core/gui_thread_call.h).
ModalAnswer onGuiThreadOrWithoutUser(const ModalCall& call, const std::function<ModalAnswer()>& answer)
{
    if (detail::onGuiThread())
        return answer();
    ModalAnswer given;
    if (!detail::callOnGuiThread([&] { given = answer(); }))
        return answerWithoutUser(call, "the calling thread was stopped, or the application ended, first");
    return given;
}

} // namespace

ModalAnswerer* setModalAnswerer(ModalAnswerer* answerer)
{
    return std::exchange(detail::modalHooks().answerer, answerer);
}

UnansweredModalPolicy setUnansweredModalPolicy(UnansweredModalPolicy policy)
{
    return std::exchange(detail::modalHooks().unanswered, policy);
}

ModalAnswer answerUnanswered(const ModalCall& call, const std::string& why)
{
    return onGuiThreadOrWithoutUser(call, [&] {
        if (const UnansweredModalPolicy policy = detail::modalHooks().unanswered)
            return policy(call, why);
        return answerWithoutUser(call, why);
    });
}

ModalAnswer runModal(const ModalCall& call, const std::function<ModalAnswer()>& showDialog)
{
    return onGuiThreadOrWithoutUser(call, [&] {
        const detail::ModalHooks& hooks = detail::modalHooks();
        if (hooks.answerer) {
            if (auto answer = hooks.answerer->answerTo(call))
                return *answer;
        }
        if (hooks.unanswered)
            return hooks.unanswered(call, "no answer was scripted for it");
        if (const std::string why = whyNobodyCanAnswer(); !why.empty())
            return answerWithoutUser(call, why);
        return showDialog();
    });
}

} // namespace win
