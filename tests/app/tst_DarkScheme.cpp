// The program's windows when the desktop prefers dark: every text, in
// every control of every window, against what is actually behind it.

#include "Application.h"
#include "ColourScheme.h"
#include "Forms.h"
#include "TestRegistry.h"
#include "Windows.h"

#include <QAbstractItemView>
#include <QScopeGuard>
#include <QTest>

namespace {

QPalette::ColorGroup GroupOf(const QWidget* control)
{
    return control->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// A control that fills no background of its own shows its parent's.
QColor BackgroundOf(const QWidget* control)
{
    const QWidget* filler = control;
    while (filler->backgroundRole() == QPalette::Window && !filler->autoFillBackground() && !filler->isWindow())
        filler = filler->parentWidget();
    return filler->palette().color(GroupOf(control), filler->backgroundRole());
}

// The colours that the items of a view set for themselves, such as the
// calendar's row of days' names.
QStringList PoorItems(const QAbstractItemView* view)
{
    QStringList poor;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return poor;
    for (int row = 0; row < std::min(model->rowCount(), 50); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QVariant foreground = index.data(Qt::ForegroundRole);
            if (!foreground.isValid())
                continue;
            const QVariant background = index.data(Qt::BackgroundRole);
            const QColor behind =
                background.isValid() ? background.value<QBrush>().color() : view->palette().color(QPalette::Base);
            const double ratio = ContrastRatio(foreground.value<QBrush>().color(), behind);
            if (ratio < MinimumTextContrast)
                poor << QStringLiteral("%1 item %2,%3: %4:1").arg(view->objectName()).arg(row).arg(column).arg(ratio);
        }
    return poor;
}

// Each control's text colour on its background, below the minimum.
QStringList PoorTexts(QWidget* window)
{
    QStringList poor;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (const QWidget* control : controls) {
        const QColor text = control->palette().color(GroupOf(control), control->foregroundRole());
        const double ratio = ContrastRatio(text, BackgroundOf(control));
        if (ratio < MinimumTextContrast)
            poor << QStringLiteral("%1 (%2): %3 on %4, %5:1")
                        .arg(control->objectName(), QLatin1String(control->metaObject()->className()), text.name(),
                             BackgroundOf(control).name())
                        .arg(ratio, 0, 'f', 2);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(control))
            poor << PoorItems(view);
    }
    return poor;
}

}  // namespace

class DarkSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextReadsInDark()
    {
        Windows::CreateProgramWindows();
        TDesktopColours colours(nullptr);
        auto backToLight = qScopeGuard([&] { colours.Apply(TColourScheme::NoPreference); });
        colours.Apply(TColourScheme::PreferDark);
        const QList<TForm*> windows = Windows::ProgramWindows();
        QCOMPARE(windows.size(), 4);
        for (TForm* window : windows) {
            QCOMPARE(window->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
            const QStringList poor = PoorTexts(window);
            QVERIFY2(poor.isEmpty(), qPrintable(poor.join(u'\n')));
        }
    }
};

TABLORAMA_TEST(DarkSchemeTest)
#include "tst_DarkScheme.moc"
