#pragma once
// Pages with tabs, status bars with panels, toolbars in a control bar.

#include "Events.h"

#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <vector>

class TAction;
class QSizeGrip;

class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    // Also renames the page's tab once the page is in a page control.
    void SetCaption(const QString& caption);

private:
    QString caption_;
};

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    void AddPage(TTabSheet* page);
    // Makes a page of a layout description, with its name and caption.
    TTabSheet* AddPage(const char* name, const QString& caption);
    TTabSheet* ActivePage() const;
    // When the focus is on the page being left, it moves to the first
    // control of the new page, in tab order, that can take it.
    void SetActivePage(TTabSheet* page);

    // Every page fills the page area, the active one or not, so a page's
    // size is known before it is ever shown.
    QRect PageArea() const;
    void LayoutPages();
    // Alt with the accelerator letter, or the letter alone where the focus
    // takes no typed characters.
    bool SelectPageByHotkey(QChar letter);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // A panel has a stored width; the last one always reaches the right end.
    void AddPanel(int width);
    int PanelCount() const { return int(panels_.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // Shows the application's hint in the first panel.
    void SetAutoHint(bool autoHint);
    void SetSizeGrip(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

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
class TControlBar : public QMainWindow {
    Q_OBJECT
public:
    explicit TControlBar(QWidget* parent = nullptr);
    void AddBand(QToolBar* toolBar);
    QMenu* createPopupMenu() override { return nullptr; }
};

class TToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TToolBar(QWidget* parent = nullptr);
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void AddButton(QToolButton* button);
};

// A push button of a toolbar that shows its command's image, hint and
// tooltip and executes the command when released over it.
class TToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit TToolButton(QWidget* parent = nullptr);
    void SetAction(TAction* action);
    TAction* Action() const { return action_; }

private:
    void Refresh();
    TAction* action_ = nullptr;
};
