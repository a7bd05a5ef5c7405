#include "platform/render/graphics.h"

#include <QGuiApplication>
#include <stdexcept>

namespace Vantrel {
namespace {

void Start() {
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
