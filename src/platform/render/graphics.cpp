#include "platform/render/graphics.h"

#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

#include "platform/base/log.h"

#ifdef __SANITIZE_ADDRESS__
// These libraries keep memory until the process ends, behind pointers that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libglib-2.0\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// Its tracking of thread-local blocks misreads some addresses, and the leak check then crashes now and then at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace Vantrel {
namespace {

/// The toolkit's remarks belong in the log, not on the player's terminal; only its last words are for both.
void LogToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) fmt::print(stderr, "{}\n", message.toStdString());
    Log::Info("Qt: {}", message.toStdString());
}

void Start() {
    qInstallMessageHandler(&LogToolkitMessage);
    static int argumentCount = 1;
    static char name[] = "kestova";
    static char* arguments[] = {name, nullptr};
    // Kept until the process ends: the toolkit does not survive being started twice.
    new QGuiApplication(argumentCount, arguments);
}

}  // namespace

void Graphics::EnsureStarted() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QCoreApplication::instance()) throw std::logic_error("Graphics: the renderer must start before the network");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Start();
}

bool Graphics::StartOnDesktop() {
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (hasDisplay && !QCoreApplication::instance()) Start();
    return hasDisplay;
}

}  // namespace Vantrel
