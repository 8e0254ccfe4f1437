/*
 * Tests two text helpers: AdjustLineBreaks, which turns CR, LF and CR LF alike into CR LF, and
 * ReadFileBytes, which returns the raw bytes of a file up to a limit. The reading tests use files
 * in a temporary folder, removed when the test ends, or entries of /proc and /dev. A refused file
 * must raise EFOpenError with the full path and a reason, without blocking on a pipe or reading on
 * from an endless device.
 */
#include "Exceptions.h"
#include "Fixtures.h"
#include "TestRegistry.h"
#include "TextFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TextFilesTest : public QObject {
    Q_OBJECT
private slots:
    void adjustLineBreaks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("adjusted");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("no break") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
        // Only a CR directly followed by LF forms one break with it; in LF CR each stands alone
        // and becomes its own CR LF.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        // Read from the left this is LF, CR LF, CR, so three breaks.
        QTest::newRow("only breaks") << QByteArray("\n\r\n\r") << QByteArray("\r\n\r\n\r\n");
        // The lengths are given since QByteArray(const char*) would stop at the zero byte.
        QTest::newRow("zero byte kept") << QByteArray("a\0\nb", 4) << QByteArray("a\0\r\nb", 5);
    }
    void adjustLineBreaks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, adjusted);
        QCOMPARE(AdjustLineBreaks(text), adjusted);
    }

    void readsWholeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qsizetype>("atMost");
        QTest::addColumn<QByteArray>("read");
        const QByteArray large(200 * 1024, 'x');
        // clang-format off
        QTest::newRow("empty") << QByteArray() << qsizetype(100) << QByteArray();
        QTest::newRow("bytes as they are") << QByteArray("\xEF\xBB\xBF\xE9\0z", 6) << qsizetype(100)
                                           << QByteArray("\xEF\xBB\xBF\xE9\0z", 6);
        QTest::newRow("larger than one read") << large << qsizetype(1024 * 1024) << large;
        QTest::newRow("cut at the limit") << large << qsizetype(1000) << large.left(1000);
        // clang-format on
    }
    void readsWholeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(qsizetype, atMost);
        QFETCH(QByteArray, read);
        QTemporaryDir folder;
        QCOMPARE(ReadFileBytes(WriteFixture(folder, content), atMost), read);
    }

    void readsFileThatTellsNoSize()
    {
        // /proc files tell a size of 0 and hold text.
        const QByteArray status = ReadFileBytes(QStringLiteral("/proc/self/status"), 1024 * 1024);
        // Reading has to go on to the end of the data; trusting the told size would give an empty
        // result.
        QVERIFY(status.startsWith("Name:"));
    }

    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");  // empty: the system's own
        QTest::newRow("missing") << "missing.txt" << QString();
        QTest::newRow("folder") << "folder" << QString();
        // Opening a pipe for reading normally waits for a writer, so a plain blocking open would
        // hang the test here.
        QTest::newRow("pipe without writer") << "pipe" << ResourceStrings::SNotRegularFile;
        QTest::newRow("endless device") << "/dev/zero" << ResourceStrings::SNotRegularFile;
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        // /dev/zero is taken as it stands; the other names lie in the temporary folder.
        const QString fileName = name.startsWith(u'/') ? name : folder.filePath(name);
        try {
            ReadFileBytes(fileName, 1024);
            QFAIL("no error raised");
        } catch (const EFOpenError& error) {
            const QString start = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". ").arg(fileName);
            QVERIFY2(error.Message().startsWith(start), qPrintable(error.Message()));
            const QString shownReason = error.Message().mid(start.size());
            if (!reason.isEmpty())
                QCOMPARE(shownReason, reason);
            // Must stay before the next check, as back() needs a string that isn't empty.
            QVERIFY(!shownReason.isEmpty());
            // The reason is shown without a closing stop, space or line break, whether it is the
            // program's own or the system's.
            QVERIFY2(!QStringLiteral(" \r\n.").contains(shownReason.back()), qPrintable(shownReason));
        }
    }

    void namesTheFullPath()
    {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        try {
            ReadFileBytes(QStringLiteral("missing.txt"), 1024);
            QFAIL("no error raised");
        } catch (const EFOpenError& error) {
            // The name was given relative to the current folder, yet the message must show where
            // that led.
            QVERIFY2(error.Message().contains(u'"' + folder.filePath(QStringLiteral("missing.txt")) + u'"'),
                     qPrintable(error.Message()));
        }
    }
};

TABLORAMA_TEST(TextFilesTest)
#include "tst_TextFiles.moc"
