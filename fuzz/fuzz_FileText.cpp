// The conversion of a file's bytes into the memo's text. Whatever the bytes,
// nothing may fault, and the memo must hold what the bytes say: each byte
// one character up to the first zero byte, each line break CR LF.

#include "Memos.h"
#include "TextFiles.h"
#include "Windows1252.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

QByteArray WithoutBreaks(QByteArray bytes)
{
    return bytes.replace('\r', QByteArray()).replace('\n', QByteArray());
}

// CR LF, a lone CR and a lone LF are one break each.
qsizetype BreaksIn(const QByteArray& bytes)
{
    return bytes.count('\r') + bytes.count('\n') - bytes.count("\r\n");
}

void CheckText(const QByteArray& shown, const QString& text)
{
    const QByteArray back = ToWindows1252(text);
    Require(WithoutBreaks(back) == WithoutBreaks(shown), "each byte is one character, up to the first zero byte");
    Require(FromWindows1252(back) == text, "every character is in the code page");
    Require(back.count("\r\n") == BreaksIn(shown), "every break is kept, and no other");
    Require(back.count('\r') == back.count('\n') && back.count('\r') == back.count("\r\n"), "every break is CR LF");
}

void CheckMemo(const QString& text)
{
    TMemo memo;
    memo.Lines().SetText(text);
    Require(memo.Lines().Text() == text, "the memo gives the text back");
    const qsizetype breaks = text.count(u"\r\n");
    const bool openLastLine = !text.isEmpty() && !text.endsWith(u"\r\n");
    Require(memo.Lines().Count() == breaks + (openLastLine ? 1 : 0), "one line a break, and the unfinished last one");
}

}  // namespace

// libFuzzer ends the process with exit(), so the application below is torn
// down among the static objects, after Qt's own font caches: Qt then loses
// its font-fallback patterns (a bare QApplication built the same way loses
// the same bytes). Leaks are still looked for after every input.
extern "C" const char* __lsan_default_options()
{
    return "leak_check_at_exit=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The memo needs the toolkit, until the process ends.
    static int argc = 1;
    static char name[] = "fuzz_FileText";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray shown = zero < 0 ? bytes : bytes.left(zero);
    const QString text = MultiLineText(bytes);
    CheckText(shown, text);
    CheckMemo(text);
    return 0;
}
