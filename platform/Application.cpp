#include "Application.h"

#include "Accessibility.h"
#include "ColourScheme.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Dispatch.h"
#include "EventJournal.h"
#include "Hints.h"
#include "TextRules.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSettings>

TApplication* Application = nullptr;

namespace {

// Tooltips come after the pointer has rested 500 ms.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Without a session bus named, libdbus runs dbus-launch to find or start
// one, which leaves a daemon and a file behind; the program runs no command.
// The bus is named instead: the user bus, where libdbus would look first, or
// an address where no bus can be.
void NameTheSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray folder = runtime.isEmpty() ? QByteArrayLiteral("/nonexistent") : runtime;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder + "/bus").toPercentEncoding("/", "~"));
}

// The toolkit connects to the session bus while it starts.
int& BeforeToolkitStarts(int& argc)
{
    NameTheSessionBus();
    return argc;
}

// Qt's own components (the file dialog's history) read and write the user's
// settings; the program reads and writes none, so they point where no file can be.
void KeepSettingsOffDisk()
{
    const QString nowhere = QStringLiteral("/dev/null");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}

// Qt 6.4's pixmap cache never frees the name of an image it let go, and the
// style names each image after the size it was drawn at: every new window
// size would leave names behind for good. The controls draw fast enough
// without the cache.
void CacheNoStyleImages()
{
    QPixmapCache::setCacheLimit(0);
}

// The user's input that can start an action: a key pressed or released, a
// shortcut, a press or a release of a mouse button, a double-click.
TUserInput InputOf(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:  // a button clicks as Space is released
        return {TUserInput::Kind::Key, static_cast<const QKeyEvent&>(event).keyCombination().toCombined()};
    case QEvent::Shortcut:
        return {TUserInput::Kind::Key, static_cast<const QShortcutEvent&>(event).key()[0].toCombined()};
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return {TUserInput::Kind::Click};
    case QEvent::MouseButtonDblClick:
        return {TUserInput::Kind::DoubleClick};
    default:
        return {};
    }
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(BeforeToolkitStarts(argc), argv)
{
    Application = this;
    SetFormsHost(this);
    SetErrorHandler([this](const Exception& error) { HandleException(error); });
    // The journal watches the runs from the first one on.
    EventJournal();
    OnHelp.SetRecorded(false);
    setQuitOnLastWindowClosed(false);
    KeepSettingsOffDisk();
    CacheNoStyleImages();
    setStyle(new ApplicationStyle);
    // Dark when the desktop prefers dark, asked without waiting for the answer.
    new TDesktopColours(this);
    InstallLayerAccessibility();
    // The toolkit's own texts (buttons of message boxes, dialogs) in French.
    if (toolkitFrench_.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&toolkitFrench_);
    // The classic dialog font is not on Linux; a font of the same metrics stands in.
    QFont::insertSubstitutions(DefaultFont().family(),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::Idle);
}

TApplication::~TApplication()
{
    DestroyForms();
    SetErrorHandler(nullptr);
    SetFormsHost(nullptr);
    Application = nullptr;
}

QString TApplication::Title() const
{
    return ApplicationTitleFrom(applicationFilePath());
}

// Keeps the window, makes the first the main window and the owner of the
// others, then builds it. A window that fails to build is forgotten.
void TApplication::Register(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_)
        mainForm_ = form;
    else
        form->SetOwner(mainForm_);
    try {
        form->Initialize();
    } catch (...) {
        forms_.pop_back();
        if (mainForm_ == form)
            mainForm_ = nullptr;
        throw;
    }
}

int TApplication::Start(const std::function<void()>& createForms)
{
    try {
        createForms();
    } catch (const Exception& error) {
        ShowStartupError(error);
        DestroyForms();
        return 1;
    }
    Run();
    DestroyForms();
    return 0;
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->show();
    if (!terminated_)
        exec();
}

void TApplication::Terminate()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            terminated_ = true;
            exit(0);  // ends the main loop and any modal loop inside it
        },
        Qt::QueuedConnection);
}

void TApplication::DestroyForms()
{
    while (!forms_.empty()) {
        delete forms_.back().data();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
}

void TApplication::HandleException(const Exception& error)
{
    ShowMessageBox({Title(), WithFinalStop(error.Message()), QMessageBox::Critical});
}

void TApplication::ShowStartupError(const Exception& error)
{
    const QString text = QStringLiteral("%1 : %2").arg(error.ClassName(), WithFinalStop(error.Message()));
    ShowMessageBox({ResourceStrings::SApplicationError, text, QMessageBox::Critical});
}

const QString& TApplication::Hint() const
{
    return HintFlow().Hint();
}

// The hint flow tells the auto-hint status bars when the hint changes.
void TApplication::SetHint(const QString& longHint)
{
    HintFlow().SetHint(longHint);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    const TUserInput input = InputOf(*event);
    if (input.kind == TUserInput::Kind::None)
        return QApplication::notify(receiver, event);
    const TInputScope dispatching(input);
    return QApplication::notify(receiver, event);
}

void TApplication::HelpRequested(TForm* form)
{
    Fire(OnHelp, form);
}

// Closing the main window ends the program; another window only hides.
void TApplication::FormClosed(TForm* form)
{
    if (form == mainForm_)
        Terminate();
}

void TApplication::Idle()
{
    // While a menu is open its highlighted item speaks, not the pointer.
    if (qobject_cast<QMenu*>(activePopupWidget())) {
        menuWasOpen_ = true;
        return;
    }
    if (menuWasOpen_) {
        menuWasOpen_ = false;
        SetHint({});
        return;
    }
    UpdateHintFromPointer();
}

// The long hint of the control under the pointer, or of its nearest parent
// that has one.
void TApplication::UpdateHintFromPointer()
{
    SetHint(GetLongHint(HintOf(widgetAt(QCursor::pos()))));
}
