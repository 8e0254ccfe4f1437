// What the program costs at rest: starts the real tablorama under an X
// server, leaves it alone with the tab window hidden, then shown on the
// "Date & Heure" page (its clock ticking every second), and reports the
// processor time it used in each phase, read from /proc/<pid>/stat.
// Goal: under 0.2 % of one core in both phases.
//
//   bench_idle_cpu [seconds per phase, 60 by default]
//
// Uses the X server named by DISPLAY, or starts its own Xvfb. Needs xdotool.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

constexpr double GoalPercent = 0.2;

// User and system time of a process, in seconds.
double CpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses: state is the first.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

std::optional<QString> Run(const QString& program, const QStringList& arguments, const QString& display,
                           int timeoutMs = 15000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Starts Xvfb on a free display and returns its name, ":N".
std::optional<QString> StartXvfb(QProcess& xvfb)
{
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1024x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted() || !xvfb.waitForReadyRead(10000))
        return std::nullopt;
    return QStringLiteral(":") + QString::fromLatin1(xvfb.readLine().trimmed());
}

// The processor time used over a phase, as a share of one core.
double IdlePercent(qint64 pid, int seconds)
{
    QElapsedTimer clock;
    const double before = CpuSeconds(pid);
    clock.start();
    QThread::sleep(seconds);
    const double used = CpuSeconds(pid) - before;
    return 100.0 * used / (clock.elapsed() / 1000.0);
}

bool Report(const char* phase, double percent)
{
    const bool met = percent < GoalPercent;
    std::printf("%-42s %.3f %% of one core (goal < %.1f %%): %s\n", phase, percent, GoalPercent,
                met ? "met" : "NOT met");
    std::fflush(stdout);
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../tablorama");

    QProcess xvfb;
    std::optional<QString> display = qEnvironmentVariable("DISPLAY");
    if (display->isEmpty())
        display = StartXvfb(xvfb);
    if (!display) {
        std::fprintf(stderr, "no X server: set DISPLAY or install Xvfb\n");
        return 2;
    }

    QProcess tablorama;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), *display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    tablorama.setProcessEnvironment(environment);
    tablorama.start(program, {});
    if (!tablorama.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 2;
    }
    const auto stop = [&] {
        tablorama.terminate();
        if (!tablorama.waitForFinished(5000))
            tablorama.kill();
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(5000);
        }
    };

    const std::optional<QString> mainWindow =
        Run(QStringLiteral("xdotool"), {"search", "--sync", "--name", "^Tablorama$"}, *display);
    if (!mainWindow) {
        std::fprintf(stderr, "the main window did not come up (is xdotool installed?)\n");
        stop();
        return 2;
    }
    QThread::sleep(3);  // start-up is not idle time
    std::printf("tablorama at rest, %d s a phase, on %s; one clock tick of processor time is %.3f %%\n", seconds,
                qPrintable(*display), 100.0 / double(sysconf(_SC_CLK_TCK)) / seconds);
    const bool hiddenMet = Report("tab window hidden:", IdlePercent(tablorama.processId(), seconds));

    const QString window = mainWindow->section(QLatin1Char('\n'), 0, 0);
    Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window}, *display);
    Run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", "ctrl+d"}, *display);
    if (!Run(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^frmOnglet$"}, *display)) {
        std::fprintf(stderr, "the tab window did not show\n");
        stop();
        return 2;
    }
    QThread::sleep(2);
    const bool shownMet = Report("tab window shown on Date & Heure:", IdlePercent(tablorama.processId(), seconds));

    stop();
    return hiddenMet && shownMet ? 0 : 1;
}
