// Loading a large text file into the memo of the "Police" page through the
// page's own handler, next to Qt's QPlainTextEdit::setPlainText of the same
// text, and one "Ajouter au memo" after the largest load.
//
// Goals: each load within 1.2 times the bare setPlainText, time growing
// linearly with size, the append under 10 ms.
// Run: QT_QPA_PLATFORM=offscreen ./bench_MemoLoad   (build with -DCMAKE_BUILD_TYPE=Release)

#include "Application.h"
#include "TabWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr qsizetype megabyte = 1000 * 1000;

// Lines of varied length with LF endings and a few accented letters, as a
// text file written on Linux.
QString WriteTextFile(const QTemporaryDir& folder, qsizetype size)
{
    static const char* const words[] = {"le",   "rat",   "buffle", "tigre", "chat",   "dragon",    "serpent", "cheval",
                                        "bouc", "singe", "coq",    "chien", "cochon", "\xE9t\xE9", "for\xEAt"};
    QByteArray text;
    text.reserve(size + 100);
    for (unsigned line = 0; text.size() < size; ++line) {
        for (unsigned word = 0; word < 4 + line % 13; ++word) {
            text += words[(line * 7 + word * 3) % std::size(words)];
            text += ' ';
        }
        text += QByteArray::number(line) + '\n';
    }
    text.truncate(size);
    const QString fileName = folder.filePath(QStringLiteral("texte-%1.txt").arg(size / megabyte));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

// Wall time, and the time this thread ran: other programs running at the
// same time stretch the first, hardly the second.
class Span {
public:
    Span() { Start(); }
    void Start()
    {
        wall_.start();
        cpuStart_ = ThreadCpuNanoseconds();
    }
    double WallMs() const { return double(wall_.nsecsElapsed()) / 1e6; }
    double CpuMs() const { return double(ThreadCpuNanoseconds() - cpuStart_) / 1e6; }

private:
    static qint64 ThreadCpuNanoseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }
    QElapsedTimer wall_;
    qint64 cpuStart_ = 0;
};

struct Times {
    double wall = 1e300;
    double cpu = 1e300;
    void KeepBest(const Span& span)
    {
        wall = std::min(wall, span.WallMs());
        cpu = std::min(cpu, span.CpuMs());
    }
};

void Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// From the moment the open dialog is accepted until the memo shows the text.
Span PageLoad(const QString& fileName)
{
    Span span;
    TOpenDialog::SetHook([&](QFileDialog& dialog) {
        dialog.selectFile(fileName);
        span.Start();
        return true;
    });
    frmOnglet->btnFichierClick(frmOnglet->btnFichier);
    Settle();
    TOpenDialog::SetHook({});
    return span;
}

Span BareSetPlainText(const QString& text)
{
    // Set up as the memo is: same size and place, no wrapping, shown.
    QPlainTextEdit bare(frmOnglet->pnPolice);
    bare.setGeometry(frmOnglet->memPolice->geometry());
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.show();
    Settle();
    const Span span;
    bare.setPlainText(text);
    Settle();
    return span;
}

Span Append()
{
    frmOnglet->lsPolice->SetItemIndex(2);
    const Span span;
    frmOnglet->btnMemoClick(frmOnglet->btnMemo);
    Settle();
    return span;
}

long PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

}  // namespace

int main(int, char** argv)
{
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    ShowTabWindowOn(&TfrmOnglet::tbshtPolice);

    QTemporaryDir folder;
    struct Result {
        Times page;
        Times bare;
    };
    std::vector<Result> results;
    QString largest;
    for (qsizetype megabytes : {10, 100}) {
        largest = WriteTextFile(folder, megabytes * megabyte);
        Result result;
        for (int round = 0; round < (megabytes < 100 ? 5 : 2); ++round) {
            frmOnglet->memPolice->Lines().SetText(QStringLiteral("rat\r\n"));
            Settle();
            result.page.KeepBest(PageLoad(largest));
            result.bare.KeepBest(BareSetPlainText(frmOnglet->memPolice->Lines().Text()));
        }
        std::printf("%4lld MB  page load %7.0f ms (cpu %7.0f)  bare setPlainText %7.0f ms (cpu %7.0f)  "
                    "ratio %.2f (cpu %.2f), goal <= 1.20\n",
                    static_cast<long long>(megabytes), result.page.wall, result.page.cpu, result.bare.wall,
                    result.bare.cpu, result.page.wall / result.bare.wall, result.page.cpu / result.bare.cpu);
        std::fflush(stdout);
        results.push_back(result);
    }
    std::printf("from 10 to 100 MB  page load x%.1f (cpu x%.1f)  bare setPlainText x%.1f (cpu x%.1f), linear is x10\n",
                results[1].page.wall / results[0].page.wall, results[1].page.cpu / results[0].page.cpu,
                results[1].bare.wall / results[0].bare.wall, results[1].bare.cpu / results[0].bare.cpu);

    // The memo holds that file's text: loading it again changes nothing.
    const Span again = PageLoad(largest);
    std::printf("the 100 MB file again, the memo left as it is: %.0f ms (cpu %.0f)\n", again.WallMs(), again.CpuMs());

    Times append;
    double slowest = 0;
    for (int round = 0; round < 5; ++round) {
        const Span span = Append();
        append.KeepBest(span);
        slowest = std::max(slowest, span.WallMs());
    }
    std::printf("\"Ajouter au memo\" after the 100 MB load: slowest of 5 %.2f ms, fastest %.2f ms, goal < 10 ms\n",
                slowest, append.wall);
    std::printf("peak memory: %ld MB\n", PeakMegabytes());
    return 0;
}
