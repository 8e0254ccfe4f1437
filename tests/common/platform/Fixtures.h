#pragma once
// Small files for tests to read, written into a temporary folder.

#include <QFile>
#include <QTemporaryDir>

// Returns the file's full name.
inline QString WriteFixture(const QTemporaryDir& folder, const QByteArray& content,
                            const QString& name = QStringLiteral("fichier.txt"))
{
    const QString fileName = folder.filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}
