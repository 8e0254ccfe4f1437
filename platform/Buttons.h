#pragma once
// Speed buttons: buttons that take no focus, can show a glyph, and, given a
// group index, stay down in a group where at most one is down.

#include "Events.h"

#include <QAbstractButton>
#include <QImage>

// The first of numGlyphs images laid side by side in a bitmap, with the
// colour of the bitmap's bottom-left pixel made transparent.
QImage TransparentGlyph(const QImage& bitmap, int numGlyphs);

class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    // The group is the speed buttons of the same parent with the same index.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int groupIndex);
    bool AllowAllUp = false;
    bool Down() const { return isChecked(); }
    void SetDown(bool down);

    void SetCaption(const QString& caption) { setText(caption); }
    // An SVG bitmap holding numGlyphs images side by side.
    void SetGlyph(const QString& svgPath, int numGlyphs);

    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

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
