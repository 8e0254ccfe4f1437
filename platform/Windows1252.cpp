#include "Windows1252.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the other bytes map to the same code point. The five
// unassigned bytes keep their own value, as the system's conversion does.
constexpr std::array<char16_t, 32> high = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character a byte stands for.
char16_t CharacterOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : char16_t(byte);
}

// The byte that stands for a character, -1 when the code page lacks it.
int ByteOf(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return code;
    for (size_t i = 0; i < high.size(); ++i)
        if (high[i] == code)
            return int(0x80 + i);
    return -1;
}

}  // namespace

QString FromWindows1252(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    const qsizetype length = end < 0 ? bytes.size() : end;
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(CharacterOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = ByteOf(text[i]);
        bytes[i] = char(byte < 0 ? '?' : byte);
    }
    return bytes;
}

bool InWindows1252(QChar character)
{
    return ByteOf(character) >= 0;
}

QString WithinWindows1252(const QString& text)
{
    return FromWindows1252(ToWindows1252(text));
}
