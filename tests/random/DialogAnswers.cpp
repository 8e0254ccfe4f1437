#include "DialogAnswers.h"

#include "FileDialogs.h"
#include "FontChooser.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>

namespace {

struct Fixture {
    const char* name;
    QByteArray content;
};

// Line breaks of every kind, a zero byte, UTF-8 with its mark, every byte
// above 127, nothing at all, and one line wider than the memo.
const Fixture fixtures[] = {
    {"crlf.txt", "un\r\ndeux\r\ntrois\r\n"},
    {"lf.txt", "un\ndeux\ntrois"},
    {"cr.txt", "un\rdeux\r\rtrois\n\r"},
    {"zero.txt", QByteArray("avant\0apr\xe8s\r\n", 14)},
    {"utf8.txt", QByteArray("\xef\xbb\xbf") + "Cor\xc3\xa9" + "e\r\n\xc3\x89t\xc3\xa9\n"},
    {"octets.txt",
     [] {
         QByteArray bytes;
         for (int byte = 128; byte < 256; ++byte)
             bytes += char(byte);
         return bytes;
     }()},
    {"vide.txt", ""},
    {"longue.html", QByteArray(5000, 'w') + "\r\n<p>fin</p>"},
};

const QRgb colours[] = {0x000000, 0x800000, 0x008000, 0x000080, 0xFF0000, 0x0000FF, 0xFFFFFF};
const QFontDatabase::WritingSystem scripts[] = {QFontDatabase::Any, QFontDatabase::Latin, QFontDatabase::Greek,
                                                QFontDatabase::Cyrillic};
const int weights[] = {QFont::Thin,     QFont::Light, QFont::Normal, QFont::Medium,
                       QFont::DemiBold, QFont::Bold,  QFont::Black};

}  // namespace

DialogAnswers::DialogAnswers()
{
    for (const Fixture& fixture : fixtures) {
        QFile file(folder_.filePath(QString::fromLatin1(fixture.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture.content) != fixture.content.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        names_ << file.fileName();
    }
    names_ << folder_.filePath(QStringLiteral("absent.txt")) << folder_.path();
}

// Cancels, accepts the name it offers, or names a file, the folder or a
// file that does not exist and presses Open.
bool DialogAnswers::AnswerOpenDialog(QFileDialog& dialog)
{
    const int choice = Below(int(names_.size()) + 2);
    if (choice == 0)
        return false;
    if (choice > 1)
        dialog.selectFile(names_[choice - 2]);
    static_cast<QDialog&>(dialog).accept();
    return dialog.result() == QDialog::Accepted;
}

// Cancels, or changes some of face, style, size, effects, colour and
// script and accepts.
bool DialogAnswers::AnswerFontDialog(TFontChooser& dialog)
{
    if (Below(4) == 0)
        return false;
    if (Below(3) == 0) {
        const QStringList faces = QFontDatabase::families();
        dialog.SelectFace(faces.value(Below(int(faces.size()))));
    }
    if (Below(2) == 0)
        dialog.SelectStyle(weights[Below(int(std::size(weights)))], Below(2) == 0);
    if (Below(3) == 0)
        dialog.SetPointSize(Below(40) == 0 ? 1 + Below(1638) : 1 + Below(30));
    if (Below(2) == 0)
        dialog.SetEffects(Below(2) == 0, Below(2) == 0);
    if (Below(4) == 0)
        dialog.SelectColor(QColor::fromRgb(colours[Below(int(std::size(colours)))]));
    if (Below(6) == 0)
        dialog.SelectScript(scripts[Below(int(std::size(scripts)))]);
    return true;
}

// The inspector's colour dialog: cancels, or chooses one of a few colours
// and accepts.
bool DialogAnswers::AnswerColorDialog(QColorDialog& dialog)
{
    if (Below(4) == 0)
        return false;
    dialog.setCurrentColor(QColor::fromRgb(colours[Below(int(std::size(colours)))]));
    return true;
}
