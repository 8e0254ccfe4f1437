/*
 * Answers the QFileDialog that TOpenDialog::Execute shows from code, then checks what the dialog
 * was offered and what the TOpenDialog holds afterwards. The answer has to be armed before
 * Execute, because Execute does not return until the dialog is closed. A callback that returns
 * false stands for a cancelled dialog and makes Execute return false. The tests share a temporary
 * home folder with a prepared Qt settings file, set up before the first dialog exists, while init
 * gives each test a new TOpenDialog.
 */
#include "Answers.h"
#include "FileDialogs.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// filterIndex counts from 1, as FilterIndex does: with the two filters of init, 2 takes
// nameFilters().at(1), the html one. It must lie between 1 and the number of filters.
bool Choose(QFileDialog& dialog, const QString& fileName, int filterIndex)
{
    dialog.selectNameFilter(dialog.nameFilters().at(filterIndex - 1));
    dialog.selectFile(fileName);
    // QFileDialog::accept is protected and QDialog's is public, so the call goes through the base
    // class; being virtual, it still runs QFileDialog's own handling of the typed name.
    static_cast<QDialog&>(dialog).accept();  // as the "Ouvrir" button does
    return dialog.result() == QDialog::Accepted;
}

QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    // Folders and hidden entries are listed too, so a new empty folder would also show up in the
    // comparison.
    QDirIterator found(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    return files;
}
}  // namespace

class OpenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt's file dialog would read its last folder here and write its
        // history; the settings' place is fixed at their first use.
        QDir().mkpath(home_.filePath(QStringLiteral("config")));
        QFile settings(QtSettingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QtSettings);
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
    }

    void cleanupTestCase()
    {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    void init()
    {
        dialog_.emplace(nullptr);
        dialog_->Filter = QStringLiteral("fichier texte|*.txt|fichier html|*.html");
    }

    void offersFiltersFirstSelected()
    {
        QStringList filters;
        QString selected;
        const OpenDialogAnswer answer([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            selected = dialog.selectedNameFilter();
            return false;
        });
        QVERIFY(!dialog_->Execute());
        QCOMPARE(filters, QStringList({"fichier texte (*.txt)", "fichier html (*.html)"}));
        QCOMPARE(selected, filters.first());
    }

    void acceptsNameOfMissingFileAsTyped()
    {
        const QString typed = folder_.filePath(QStringLiteral("nouveau"));
        const OpenDialogAnswer answer([&](QFileDialog& dialog) { return Choose(dialog, typed, 1); });
        QVERIFY(dialog_->Execute());
        QCOMPARE(dialog_->FileName, typed);
    }

    void offersLastChoiceAgain()
    {
        const QString chosen = folder_.filePath(QStringLiteral("page.html"));
        {
            // The inner braces end this answer before the second one is made for the same dialog_.
            const OpenDialogAnswer answer([&](QFileDialog& dialog) { return Choose(dialog, chosen, 2); });
            QVERIFY(dialog_->Execute());
        }
        QCOMPARE(dialog_->FileName, chosen);
        QCOMPARE(dialog_->FilterIndex, 2);

        QStringList offeredFiles;
        QString offeredFilter;
        const OpenDialogAnswer answer([&](QFileDialog& dialog) {
            offeredFiles = dialog.selectedFiles();
            offeredFilter = dialog.selectedNameFilter();
            return false;
        });
        QVERIFY(!dialog_->Execute());
        QCOMPARE(offeredFiles, QStringList{chosen});
        QCOMPARE(offeredFilter, QStringLiteral("fichier html (*.html)"));
        // A cancelled use changes neither.
        QCOMPARE(dialog_->FileName, chosen);
        QCOMPARE(dialog_->FilterIndex, 2);
    }

    void readsAndWritesNoSetting()
    {
        QString startFolder;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            // Taken before selectFile, which moves the dialog to the folder of the full path it is
            // given.
            startFolder = shown->directory().absolutePath();
            shown->selectFile(folder_.filePath(QStringLiteral("lu.txt")));
            static_cast<QDialog*>(shown)->accept();
        });
        QVERIFY(dialog_->Execute());
        dialog_.reset();  // Qt's file dialog saves its settings when destroyed

        QVERIFY(startFolder != QStringLiteral("/usr/share"));
        QCOMPARE(FilesUnder(home_.path()), QStringList({home_.filePath(QStringLiteral("config")), QtSettingsFile()}));
        QFile settings(QtSettingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), QtSettings);
        // The prepared file was opened just above, so this check passes only if QSettings now
        // names some other file, and that one does not exist.
        const QSettings wouldBeUsed(QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY2(!QFileInfo::exists(wouldBeUsed.fileName()), qPrintable(wouldBeUsed.fileName()));
    }

private:
    static constexpr const char* QtSettings = "[FileDialog]\nlastVisited=file:///usr/share\n";
    QString QtSettingsFile() const { return home_.filePath(QStringLiteral("config/QtProject.conf")); }

    QTemporaryDir home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
    QTemporaryDir folder_;
    std::optional<TOpenDialog> dialog_;
};

TABLORAMA_TEST(OpenDialogTest)
#include "tst_OpenDialog.moc"
