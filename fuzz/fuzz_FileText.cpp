// The conversion of a file's bytes into the memo's text: whatever the bytes,
// it must not fault, and the text must be what the memo can hold and what
// the bytes say.

#include "Windows1252.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

void Require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = FromWindows1252(bytes);

    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray shown = zero < 0 ? bytes : bytes.left(zero);
    Require(text.size() == shown.size(), "one character a byte, up to the first zero byte");
    Require(ToWindows1252(text) == shown, "the text gives its bytes back");
    for (QChar character : text)
        Require(InWindows1252(character), "every character is in the code page");
    return 0;
}
