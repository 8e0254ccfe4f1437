#pragma once

// The desktop's choice between light and dark, which the freedesktop
// portal publishes, applied to every window of the program.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QVariant>

#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

// The portal's values for org.freedesktop.appearance color-scheme.
enum class TColourScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

// The scheme a portal's answer holds, unwrapped from the variants it comes
// in; none for an answer that holds no scheme.
std::optional<TColourScheme> ColourSchemeFrom(const QVariant& answer);

// How far apart two colours read, from 1:1 to 21:1, as accessibility
// guidelines measure it; text needs the minimum against what is behind it.
double ContrastRatio(const QColor& a, const QColor& b);
constexpr double MinimumTextContrast = 4.5;

// Of black and white, the one that reads best on the background.
QColor TextColourOn(const QColor& background);

// The palette of every window when the desktop prefers dark: each text
// colour reads at 4.5:1 at least on the background it is drawn on.
QPalette DarkPalette();

// Asks the portal once at start-up, without waiting for its answer, then
// follows each change it signals. Where no portal answers, nothing changes.
class TDesktopColours : public QObject {
    Q_OBJECT
public:
    explicit TDesktopColours(QObject* parent);

    // Dark for PreferDark, the palette the program started with otherwise.
    void Apply(TColourScheme scheme);
    bool Dark() const { return dark_; }

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void Ask();
    void Answered(QDBusPendingCallWatcher* call);

    const QPalette light_;
    bool dark_ = false;
    bool changed_ = false;  // signalled before the first answer came
};
