#pragma once
// Pages with tabs, status bars with panels, toolbars in a control bar.

#include "Actions.h"
#include "Events.h"
#include "Properties.h"

#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <vector>

class TAction;
class QSizeGrip;

// A page of a page control, with the caption its tab shows.
class TTabSheet : public QWidget, public TControlProperties<TTabSheet> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
public:
    explicit TTabSheet(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    // Also renames the page's tab once the page is in a page control.
    void SetCaption(const QString& caption);

private:
    QString caption_;
};

// Pages under a row of tabs, one page shown at a time.
class TPageControl : public QTabWidget, public TControlProperties<TPageControl> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(TTabSheet*, ActivePage)
public:
    explicit TPageControl(QWidget* parent = nullptr);

    // Adds a page after the others, its tab showing its caption.
    void AddPage(TTabSheet* page);
    // Makes a page of a layout description, with its name and caption.
    TTabSheet* AddPage(const char* name, const QString& caption);
    // The page shown, null when there is none.
    TTabSheet* ActivePage() const;
    // When the focus is on the page being left, it moves to the first
    // control of the new page, in tab order, that can take it.
    void SetActivePage(TTabSheet* page);

    // Every page fills the page area, the active one or not, so a page's
    // size is known before it is ever shown.
    QRect PageArea() const;
    void LayoutPages();
    // Shows the page whose tab has letter as its accelerator, in either case;
    // false when none has. The window calls it for a letter typed where the
    // focus takes no typed characters; Alt with the letter is the tab bar's own.
    bool SelectPageByHotkey(QChar letter);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A status bar of panels side by side, with a size grip, and the hidden
// announcer of its window (Announcer.h).
class TStatusBar : public QWidget, public TControlProperties<TStatusBar> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(bool, AutoHint)
    PROPERTY(bool, SizeGrip)
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // A panel has a stored width; the last one always reaches the right end.
    void AddPanel(int width);
    int PanelCount() const { return int(panels_.size()); }
    // The text of a panel, the first being 0.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // While on, the first panel shows the long hint of the hint flow.
    bool AutoHint() const { return bool(autoHint_); }
    void SetAutoHint(bool autoHint);
    // Shows or hides the grip in the bottom-right corner that resizes the window.
    bool SizeGrip() const;
    void SetSizeGrip(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

    // A panel: its label and its stored width.
    struct Panel {
        QLabel* label;
        int width;
    };
    std::vector<Panel> panels_;
    QSizeGrip* sizeGrip_ = nullptr;
    QMetaObject::Connection autoHint_;
};

// A band of toolbars: each can be dragged by its handle along the bar but
// never torn off it, and keeps all its buttons however narrow the bar.
class TControlBar : public QMainWindow, public TControlProperties<TControlBar> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    explicit TControlBar(QWidget* parent = nullptr);
    void AddBand(QToolBar* toolBar);
    // No menu of the toolbars on a right click.
    QMenu* createPopupMenu() override { return nullptr; }
};

// A toolbar of push buttons with 16 x 16 images.
class TToolBar : public QToolBar, public TControlProperties<TToolBar> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
public:
    explicit TToolBar(QWidget* parent = nullptr);
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // Adds a button at the end; the toolbar never gets narrower than its buttons.
    void AddButton(QToolButton* button);
};

// A push button of a toolbar that shows its command's image, hint and
// tooltip and executes the command when released over it.
class TToolButton : public QToolButton, public TControlProperties<TToolButton> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(TAction*, Action)
public:
    explicit TToolButton(QWidget* parent = nullptr);
    // Binds the button to a command, whose changes it follows.
    void SetAction(TAction* action);
    TAction* Action() const { return action_; }

private:
    void Refresh();
    TAction* action_ = nullptr;
};
