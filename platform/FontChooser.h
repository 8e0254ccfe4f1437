#pragma once
// The font dialog's window: face, style, size, underline and strike-out,
// colour and script, with a sample. Qt's own font dialog offers no colour.

#include "Fonts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

// What the dialog shows, at its opening or as the user left it.
struct TFontChoice {
    QString family;
    int pointSize = 0;
    int weight = QFont::Normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color;
    QFontDatabase::WritingSystem script = QFontDatabase::Any;
};

// The font the dialog gives back: face and size as chosen, bold above the
// normal weight, the colour only if the user changed it and the character
// set only if the user changed the face or the script.
TFont ApplyFontChoice(const TFont& font, const TFontChoice& offered, const TFontChoice& chosen);

// The window TFontDialog shows; a test's hook acts on it as a user would.
class TFontChooser : public QDialog {
    Q_OBJECT
public:
    explicit TFontChooser(const TFont& font, QWidget* parent = nullptr);

    // What the dialog showed at its opening, and what it shows now.
    const TFontChoice& Offered() const { return offered_; }
    TFontChoice Choice() const;

    // What a user does, for the code that answers the dialog instead.
    void SelectFace(const QString& family);
    // The style of the face whose weight is nearest.
    void SelectStyle(int weight, bool italic);
    void SetPointSize(int pointSize);
    void SetEffects(bool underline, bool strikeOut);
    void SelectColor(const QColor& color);
    void SelectScript(QFontDatabase::WritingSystem script);

private:
    // The controls, their places and their links.
    void BuildWindow();
    void FillFaces(const QString& current);
    void FillFaceLists();
    void ShowSample();

    QListWidget* faces_ = nullptr;
    QListWidget* styles_ = nullptr;
    QComboBox* sizes_ = nullptr;
    QCheckBox* strikeOut_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QComboBox* colors_ = nullptr;
    QComboBox* scripts_ = nullptr;
    QLabel* sample_ = nullptr;
    TFontChoice offered_;
};
