#include "Random.h"
#include "TestRegistry.h"

#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace {
constexpr int Range = 7;
constexpr int Draws = 70'000;  // 10,000 expected for each value

// Chance that a chi-square with 6 degrees of freedom exceeds x (closed form
// for an even number of degrees).
double ChiSquareTail6(double x)
{
    const double half = x / 2;
    return std::exp(-half) * (1 + half + half * half / 2);
}

// A fair draw goes past it in about one run in two million (4.6e-7).
constexpr double FairBound = 40.0;

// Pearson's statistic of Draws draws against an even spread over Range.
double ChiSquareOf(const std::function<int()>& draw)
{
    std::array<int, Range> counts{};
    for (int i = 0; i < Draws; ++i) {
        const int value = draw();
        if (value < 0 || value >= Range)  // fails any bound
            return INFINITY;
        ++counts[size_t(value)];
    }
    const double expected = double(Draws) / Range;
    double statistic = 0;
    for (int count : counts)
        statistic += (count - expected) * (count - expected) / expected;
    return statistic;
}
}  // namespace

class RandomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(ChiSquareTail6(FairBound) < 1e-6); }

    void reseededDrawsAreFair()
    {
        const double statistic = ChiSquareOf([] {
            Randomize();
            return Random(Range);
        });
        QVERIFY2(statistic < FairBound, qPrintable(QString::number(statistic)));
    }

    // Folding 32 values onto 7 with a modulo favours 0 to 3 (5 chances in
    // 32 against 4); the test above must see it.
    void moduloBiasIsCaught()
    {
        std::mt19937 generator(1);
        const double statistic = ChiSquareOf([&] { return int((generator() >> 27) % Range); });
        QVERIFY2(statistic > FairBound, qPrintable(QString::number(statistic)));
    }

    void rangesWithOneOutcome_data()
    {
        QTest::addColumn<int>("range");
        QTest::newRow("one") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }
    void rangesWithOneOutcome()
    {
        QFETCH(int, range);
        Randomize();
        for (int i = 0; i < 100; ++i)
            QCOMPARE(Random(range), 0);
    }
};

TABLORAMA_TEST(RandomTest)
#include "tst_Random.moc"
