// Running Qt's event loop in a test until something has happened.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace testsupport {

// Runs Qt's loop until `done`, which is asked before each round, or until a
// generous limit (a safety net, not a timing). A heartbeat timer keeps the
// rounds coming while nothing else happens.
inline bool pumpUntil(
    const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    QElapsedTimer clock;
    clock.start();
    QTimer heartbeat;
    heartbeat.start(5);
    while (!done()) {
        if (clock.hasExpired(limit.count()))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace testsupport
