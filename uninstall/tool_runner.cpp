/*
 * Builds the ToolRunner that acts on the real system. Programs are found on PATH and run as child
 * processes with a time limit. Package ownership is asked of dpkg-query through that same run
 * function.
 */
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
        // Starting and finishing each get up to 60 s; a tool still running after that is killed
        // and counts as failed.
        constexpr int kTimeoutMs = 60'000;
        if (!process.waitForStarted(kTimeoutMs)) return false;
        if (!process.waitForFinished(kTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    // The lambda holds its own copy of `run`, so it does not depend on the ToolRunner it came
    // from.
    tools.owned_by_package = [run = tools.run](const QString& path) {
        const QString query = QStandardPaths::findExecutable(QStringLiteral("dpkg-query"));
        // Without dpkg-query no file is taken for a packaged one.
        if (query.isEmpty()) return false;
        if (run(query, {QStringLiteral("--search"), path})) return true;
        // With /bin a link to /usr/bin, packages may record the shorter name.
        return path.startsWith(QStringLiteral("/usr/")) && run(query, {QStringLiteral("--search"), path.mid(4)});
    };
    return tools;
}

}  // namespace vortan::uninstall
