#include "ColourScheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <cmath>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString SchemeKey = QStringLiteral("color-scheme");

// How bright a colour looks, from 0 for black to 1 for white: each channel
// made linear again, then weighed as the eye weighs it.
double RelativeLuminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// A control that keeps its own text colour where that colour is the
// system's (a check box whose font stays when its window's changes) takes
// the new system colour, as a system colour does. A colour chosen for it
// is kept.
void FollowSystemTextColours(const QPalette& was, const QPalette& now)
{
    for (QWidget* control : QApplication::allWidgets()) {
        QPalette own = control->palette();
        bool changed = false;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            if (own.isBrushSet(QPalette::Active, role) && own.color(QPalette::Active, role) == was.color(role)) {
                own.setColor(role, now.color(role));
                changed = true;
            }
        if (changed)
            control->setPalette(own);
    }
}

}  // namespace

std::optional<TColourScheme> ColourSchemeFrom(const QVariant& answer)
{
    QVariant value = answer;
    // Read answers the value in one variant more than the signal sends it.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    const int type = value.metaType().id();
    if (type != QMetaType::UInt && type != QMetaType::Int)
        return std::nullopt;
    const int number = value.toInt();
    if (number < 0 || number > int(TColourScheme::PreferLight))
        return std::nullopt;
    return TColourScheme(number);
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor TextColourOn(const QColor& background)
{
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

// Greys a step apart for the surfaces, light text on them, and a blue for
// the selection that white text reads on. Disabled text stays readable too,
// only dimmer.
QPalette DarkPalette()
{
    struct Shade {
        QPalette::ColorRole role;
        QRgb colour;
    };
    // clang-format off
    static constexpr Shade shades[] = {
        {QPalette::Window,        0x2d2d2d}, {QPalette::WindowText,      0xeeeeee},
        {QPalette::Base,          0x1e1e1e}, {QPalette::AlternateBase,   0x282828},
        {QPalette::Text,          0xeeeeee}, {QPalette::PlaceholderText, 0xaaaaaa},
        {QPalette::Button,        0x3a3a3a}, {QPalette::ButtonText,      0xeeeeee},
        {QPalette::ToolTipBase,   0x3a3a3a}, {QPalette::ToolTipText,     0xeeeeee},
        {QPalette::Highlight,     0x2a62c9}, {QPalette::HighlightedText, 0xffffff},
        {QPalette::Link,          0x8ab4f8}, {QPalette::LinkVisited,     0xc58af9},
        {QPalette::BrightText,    0xff6b6b},
        {QPalette::Light,         0x5a5a5a}, {QPalette::Midlight,        0x484848},
        {QPalette::Mid,           0x242424}, {QPalette::Dark,            0x1a1a1a},
        {QPalette::Shadow,        0x0a0a0a},
    };
    // clang-format on
    QPalette palette;
    for (const Shade& shade : shades)
        palette.setColor(shade.role, QColor(shade.colour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0xaaaaaa));
    return palette;
}

// Asked once the event loop runs: connecting to the session bus takes a few
// milliseconds, which the first window need not wait for; the answer would
// come through the loop anyway.
TDesktopColours::TDesktopColours(QObject* parent) : QObject(parent), light_(QApplication::palette())
{
    QTimer::singleShot(0, this, &TDesktopColours::Ask);
}

void TDesktopColours::Ask()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The signal reaches the slot by its parameters' type names, which Qt
    // knows for QDBusVariant only once that type is registered.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(SettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, QStringLiteral("Read"));
    read << AppearanceGroup << SchemeKey;
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &TDesktopColours::Answered);
}

// Every window, dialog and message box takes the palette; tooltips keep a
// palette of their own, which follows too.
void TDesktopColours::Apply(TColourScheme scheme)
{
    const bool dark = scheme == TColourScheme::PreferDark;
    if (dark == dark_)
        return;
    dark_ = dark;
    const QPalette was = QApplication::palette();
    const QPalette now = dark ? DarkPalette() : light_;
    QApplication::setPalette(now);
    QToolTip::setPalette(now);
    FollowSystemTextColours(was, now);
    // Qt tells the widgets later, through the event loop; they are told now,
    // so that every control reads its new colours as soon as this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
}

// The answer to the question asked at start-up; an error (no portal, or
// none that knows the key) leaves the colours as they are. A change the
// portal signalled meanwhile is newer than the answer.
void TDesktopColours::Answered(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (changed_ || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    if (const std::optional<TColourScheme> scheme = ColourSchemeFrom(reply.arguments().front()))
        Apply(*scheme);
}

void TDesktopColours::SettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != AppearanceGroup || key != SchemeKey)
        return;
    if (const std::optional<TColourScheme> scheme = ColourSchemeFrom(value.variant())) {
        changed_ = true;
        Apply(*scheme);
    }
}
