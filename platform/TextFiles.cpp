#include "TextFiles.h"

#include "Exceptions.h"
#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// EFOpenError with the file's full path and the reason, less the stops,
// spaces and line breaks that end it.
[[noreturn]] void RaiseOpenError(const QString& fileName, const QString& reason)
{
    QString trimmed = reason;
    while (!trimmed.isEmpty() && QStringLiteral(" \r\n.").contains(trimmed.back()))
        trimmed.chop(1);
    throw EFOpenError(ResourceStrings::SFOpenError.arg(QFileInfo(fileName).absoluteFilePath(), trimmed));
}

// The same, with the system's message for an error number.
[[noreturn]] void RaiseSystemError(const QString& fileName, int error)
{
    RaiseOpenError(fileName, qt_error_string(error));
}

// An open file, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// The size the file tells; only a regular file is read.
qsizetype RegularFileSize(int descriptor, const QString& fileName)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        RaiseSystemError(fileName, errno);
    if (S_ISDIR(status.st_mode))
        RaiseSystemError(fileName, EISDIR);
    if (!S_ISREG(status.st_mode))
        RaiseOpenError(fileName, ResourceStrings::SNotRegularFile);
    return qsizetype(status.st_size);
}

// Reads what the file holds, up to size bytes, again after an interruption;
// 0 at its end.
qsizetype ReadSome(int descriptor, char* buffer, qsizetype size, const QString& fileName)
{
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, size_t(size));
        if (count >= 0)
            return qsizetype(count);
        if (errno != EINTR)
            RaiseSystemError(fileName, errno);
    }
}

}  // namespace

QByteArray ReadFileBytes(const QString& fileName, qsizetype atMost)
{
    // Opening never waits: a plain open of a pipe waits for a writer.
    const FileDescriptor file(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        RaiseSystemError(fileName, errno);
    // One byte more than the told size shows the end at once; files of
    // /proc tell a size of 0 and still hold bytes.
    constexpr qsizetype chunk = 64 * 1024;
    QByteArray bytes(std::min(RegularFileSize(file.get(), fileName) + 1, atMost), Qt::Uninitialized);
    qsizetype size = 0;
    while (size < atMost) {
        if (size == bytes.size())
            bytes.resize(std::min(atMost, 2 * size + chunk));
        const qsizetype count = ReadSome(file.get(), bytes.data() + size, bytes.size() - size, fileName);
        if (count == 0)
            break;
        size += count;
    }
    bytes.truncate(size);
    return bytes;
}

QByteArray AdjustLineBreaks(const QByteArray& text)
{
    // Each break grows by one byte at most.
    QByteArray adjusted(text.size() + text.count('\r') + text.count('\n'), Qt::Uninitialized);
    const char* in = text.constData();
    const char* const end = in + text.size();
    char* out = adjusted.data();
    for (; in != end; ++in) {
        if (*in == '\r' || *in == '\n') {
            if (*in == '\r' && in + 1 != end && in[1] == '\n')
                ++in;
            *out++ = '\r';
            *out++ = '\n';
        } else {
            *out++ = *in;
        }
    }
    adjusted.truncate(out - adjusted.constData());
    return adjusted;
}

QString MultiLineText(const QByteArray& bytes)
{
    return FromWindows1252(AdjustLineBreaks(bytes));
}
