// Runs every test class of this folder's executable under one application
// object. "-class Name" runs only that class; other arguments go to Qt Test.

#include "Application.h"
#include "TestRegistry.h"

#include <QTest>
#include <cstring>

std::vector<std::pair<const char*, TestRegistry::Factory>>& TestRegistry::All()
{
    static std::vector<std::pair<const char*, Factory>> all;
    return all;
}

int main(int argc, char** argv)
{
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    QString onlyClass;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc)
            onlyClass = QString::fromLocal8Bit(argv[++i]);
        else
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    int failures = 0;
    bool ranAny = false;
    for (const auto& [name, factory] : TestRegistry::All()) {
        if (!onlyClass.isEmpty() && onlyClass != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), arguments);
        ranAny = true;
    }
    // A misspelt or renamed class must not pass by testing nothing.
    if (!ranAny) {
        qCritical("No test class named \"%s\" in this executable.", qPrintable(onlyClass));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
