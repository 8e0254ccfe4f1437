#pragma once
// Speed buttons: buttons that take no focus, can show a glyph, and, given a
// group index, stay down in a group where at most one is down.

#include "Events.h"
#include "Properties.h"

#include <QAbstractButton>
#include <QImage>

// The first of numGlyphs images laid side by side in a bitmap, with the
// colour of the bitmap's bottom-left pixel made transparent.
QImage TransparentGlyph(const QImage& bitmap, int numGlyphs);

// A button that takes no focus and can show a glyph; given a group index it
// can stay down. A click raises OnClick whether it puts the button down or not.
class TSpeedButton : public QAbstractButton, public TControlProperties<TSpeedButton> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
    PROPERTY(int, GroupIndex)
    PROPERTY(bool, Down)
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    // 0 for none; the group is the speed buttons of the same parent with the
    // same index.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int groupIndex);
    // Lets a click put up the button that is down, leaving none down.
    bool AllowAllUp = false;
    // Whether the button stays down; only a button of a group does.
    bool Down() const { return isChecked(); }
    void SetDown(bool down);

    // "&" marks the accelerator letter.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Shows the first of numGlyphs images laid side by side in an SVG bitmap,
    // as TransparentGlyph cuts it out.
    void SetGlyph(const QString& svgPath, int numGlyphs);

    // Every click: the mouse, Alt with the accelerator, or a screen reader's press.
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

    // The classic speed button's size.
    QSize sizeHint() const override { return {23, 22}; }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage GlyphFor(qreal devicePixelRatio);

    int groupIndex_ = 0;
    QString glyphPath_;
    int numGlyphs_ = 1;
    QImage glyph_;
};
