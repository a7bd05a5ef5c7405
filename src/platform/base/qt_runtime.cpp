/*
 * Creates the Qt application object on first need and runs its event queue in single passes, one
 * for each Pump.
 */
#include "platform/base/qt_runtime.h"

#include <QCoreApplication>
#include <QTimer>

namespace Vantrel::QtRuntime {

void Ensure() {
    if (QCoreApplication::instance()) return;
    static int argumentCount = 1;
    // QCoreApplication refers to the count and the arguments for as long as it lives, so they are
    // static.
    static char name[] = "kestova";
    static char* arguments[] = {name, nullptr};
    // Kept until the process ends: the toolkit does not survive being started twice.
    new QCoreApplication(argumentCount, arguments);
}

void Pump(int waitMilliseconds) {
    Ensure();
    if (waitMilliseconds > 0) {
        // WaitForMoreEvents sleeps until an event comes; the timer supplies one, which bounds the
        // wait.
        QTimer alarm;
        alarm.setTimerType(Qt::PreciseTimer);
        alarm.start(waitMilliseconds);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents();
    }
    // processEvents() leaves deleteLater() requests pending, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Vantrel::QtRuntime
