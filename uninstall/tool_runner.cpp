#include "uninstall/tool_runner.h"

#include <QProcess>
#include <QStandardPaths>

namespace vortan::uninstall {

ToolRunner ToolRunner::system() {
    ToolRunner tools;
    tools.find = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    tools.run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        constexpr int kTimeoutMs = 60'000;
        if (!process.waitForStarted(kTimeoutMs)) return false;
        if (!process.waitForFinished(kTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    return tools;
}

}  // namespace vortan::uninstall
