#include "ComCtrls.h"

#include "Actions.h"
#include "Announcer.h"
#include "Controls.h"
#include "Hints.h"
#include "TextRules.h"

#include <QApplication>
#include <QSizeGrip>
#include <QStyleOptionTabWidgetFrame>

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {}

void TTabSheet::SetCaption(const QString& caption)
{
    caption_ = caption;
    // A page sits in the page control's stack of pages, not in the control itself.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* pageControl = qobject_cast<TPageControl*>(ancestor)) {
            if (const int index = pageControl->indexOf(this); index >= 0)
                pageControl->setTabText(index, caption);
            return;
        }
    }
}

// The tabs stay above the pages, in one row.
TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabPosition(QTabWidget::North);
    setUsesScrollButtons(true);  // one row of tabs, however many
}

void TPageControl::AddPage(TTabSheet* page)
{
    addTab(page, page->Caption());
}

TTabSheet* TPageControl::AddPage(const char* name, const QString& caption)
{
    auto* page = Make<TTabSheet>(name, this, {});
    page->SetCaption(caption);
    AddPage(page);
    return page;
}

TTabSheet* TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet*>(currentWidget());
}

namespace {
// The first control of the page, in tab order, that can take the focus.
QWidget* FirstTabStop(QWidget* page)
{
    for (QWidget* control = page->nextInFocusChain(); control != page; control = control->nextInFocusChain())
        if (page->isAncestorOf(control) && control->focusPolicy() & Qt::TabFocus && control->isEnabled() &&
            control->isVisibleTo(page) && !control->focusProxy())
            return control;
    return nullptr;
}
}  // namespace

void TPageControl::SetActivePage(TTabSheet* page)
{
    QWidget* focus = window()->focusWidget();
    const bool focusOnPageLeft = focus && currentWidget() && currentWidget()->isAncestorOf(focus);
    setCurrentWidget(page);
    // Qt gives the focus back to the control last focused on the page; the
    // focus goes to its first control instead, as Tab would reach it.
    if (focusOnPageLeft && page)
        if (QWidget* first = FirstTabStop(page))
            first->setFocus(Qt::TabFocusReason);
}

QRect TPageControl::PageArea() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

// Sizes every page to the page area and lays out its controls now.
void TPageControl::LayoutPages()
{
    const QRect area(QPoint(0, 0), PageArea().size());
    for (int i = 0; i < count(); ++i) {
        widget(i)->setGeometry(area);
        if (widget(i)->layout())
            widget(i)->layout()->activate();
    }
}

bool TPageControl::SelectPageByHotkey(QChar letter)
{
    for (int i = 0; i < count(); ++i) {
        if (HotkeyOf(tabText(i)).toUpper() == letter.toUpper()) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// The pages follow the new size at once, shown or not.
void TPageControl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    LayoutPages();
}

// With a font and text colour of its own, a size grip, and the hidden
// announcer that speaks its window's results.
TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent)
{
    // Status bars keep the system's font whatever their window's font is.
    setFont(OwnFont(QApplication::font("QStatusBar")));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
    setPalette(colours);
    sizeGrip_ = new QSizeGrip(this);
    new TAnnouncer(this);
}

void TStatusBar::AddPanel(int width)
{
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);  // "&" shows as itself
    label->setIndent(2);
    panels_.push_back({label, width});
    PlacePanels();
}

QString TStatusBar::PanelText(int index) const
{
    return panels_.at(size_t(index)).label->text();
}

// Writes a panel's text, which is also a result to speak when the layout
// marked the status bar (AnnounceResultsOf).
void TStatusBar::SetPanelText(int index, const QString& text)
{
    panels_.at(size_t(index)).label->setText(text);
    ReportResult(this, text);
}

void TStatusBar::SetAutoHint(bool autoHint)
{
    disconnect(autoHint_);
    if (autoHint)
        autoHint_ =
            connect(&HintFlow(), &THintFlow::HintChanged, this, [this](const QString& hint) { SetPanelText(0, hint); });
}

bool TStatusBar::SizeGrip() const
{
    return !sizeGrip_->isHidden();
}

void TStatusBar::SetSizeGrip(bool visible)
{
    sizeGrip_->setVisible(visible);
}

// Each panel at its stored width, the last one reaching the right end; the
// grip above them in the corner.
void TStatusBar::PlacePanels()
{
    int left = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        const bool last = i + 1 == panels_.size();
        const int width = last ? std::max(0, this->width() - left) : panels_[i].width;
        panels_[i].label->setGeometry(left, 1, width, height() - 1);
        left += width;
    }
    const QSize grip = sizeGrip_->sizeHint();
    sizeGrip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    sizeGrip_->raise();
}

// The panels and the grip follow the new size.
void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlacePanels();
}

// A main window for its toolbar area only.
TControlBar::TControlBar(QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(Qt::Widget);  // a control inside a window, not a window
}

// The toolbar moves along the top of the bar by its handle, and never
// floats off it.
void TControlBar::AddBand(QToolBar* toolBar)
{
    toolBar->setMovable(true);
    toolBar->setFloatable(false);
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolBar);
}

// Images of 16 x 16 pixels.
TToolBar::TToolBar(QWidget* parent) : QToolBar(parent)
{
    setIconSize({16, 16});
    setToolTipDuration(0);
}

void TToolBar::AddButton(QToolButton* button)
{
    addWidget(button);
    button->setAutoRaise(false);  // the toolbar makes its buttons flat; ours are push buttons
    // A band too long for its bar is cut off by the bar's edge. Left to
    // shrink, Qt would fold its end into an overflow button, whose menu it
    // deletes while open when the window is resized.
    setMinimumWidth(sizeHint().width());
}

// A push button of 23 x 22 pixels that takes no focus; a click executes its
// command.
TToolButton::TToolButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);  // a push button, not a flat one
    setFocusPolicy(Qt::NoFocus);
    setIconSize({16, 16});
    setFixedSize(23, 22);
    setToolTipDuration(2500);
    connect(this, &QToolButton::clicked, this, [this] {
        if (action_)
            action_->Execute();
    });
}

void TToolButton::SetAction(TAction* action)
{
    action_ = action;
    connect(action, &QAction::changed, this, &TToolButton::Refresh);
    Refresh();
}

// Shows the command's image, its hint for the status bar, its caption as the
// name a screen reader says, and its short hint and shortcut as the tooltip.
void TToolButton::Refresh()
{
    setIcon(action_->Icon());
    SetHint(action_->Hint());
    setAccessibleName(StripHotkey(action_->Caption()));
    QString tip = GetShortHint(action_->Hint());
    if (!action_->shortcut().isEmpty())
        tip = QStringLiteral("%1 (%2)").arg(tip, ShortCutToText(action_->shortcut()));
    setToolTip(tip);
}
