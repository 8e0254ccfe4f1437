#pragma once
// The inspector, opened by Ctrl+Shift+I over the main window, the tab window
// or the code window: the window's components, the properties of the one
// picked, live and editable, and its events. An edit goes through the
// component's own setter, the function the layouts and handlers call, and
// the inspector shows the line of code that does the same.

#include "ComCtrls.h"
#include "Edits.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TreeViews.h"
#include "ValueListEditor.h"

#include <QMetaProperty>
#include <QPointer>
#include <functional>
#include <vector>

class QSplitter;
class QTimer;
class TPickFrame;

class TfrmInspecteur : public TForm {
    Q_OBJECT
public:
    TButton* btnChoisir = nullptr;
    TLabel* lblFenetre = nullptr;
    QSplitter* splInspecteur = nullptr;
    TPanel* pnComposants = nullptr;
    TLabel* lblComposants = nullptr;
    TTreeView* tvComposants = nullptr;
    TPanel* pnDetails = nullptr;
    TLabel* lblProprietes = nullptr;
    TValueListEditor* grdProprietes = nullptr;
    TLabel* lblRefus = nullptr;
    TLabel* lblCode = nullptr;
    TEdit* edCode = nullptr;
    TButton* btnCopier = nullptr;
    TLabel* lblEvenements = nullptr;
    TValueListEditor* grdEvenements = nullptr;
    TPanel* pnBoutons = nullptr;
    TButton* btnRetablir = nullptr;
    TButton* btnFermer = nullptr;
    TStatusBar* StatusBar = nullptr;
    TFontDialog* FontDialog = nullptr;
    TColorDialog* ColorDialog = nullptr;

    // Ctrl+Shift+I and Ctrl+Shift+C in the window, and the inspector follows
    // it when it is shown modally.
    void Watch(TForm* window);
    // Opens on a window and one of its components.
    void Inspect(TForm* window, QObject* component);

    void btnChoisirClick(TObject* Sender);
    void tvComposantsChange(TObject* Sender);
    void grdProprietesValidate(TObject* Sender, int ARow);
    void grdProprietesEditButtonClick(TObject* Sender, int ARow);
    void grdEvenementsEditButtonClick(TObject* Sender, int ARow);
    void btnCopierClick(TObject* Sender);
    void btnRetablirClick(TObject* Sender);
    void btnFermerClick(TObject* Sender);

    // What is inspected: the window, and the component picked in it.
    TForm* Inspected() const { return window_; }
    QObject* Picked() const { return component_; }
    // Whether a click on the window picks a control now.
    bool Picking() const { return picking_; }
    // The properties the inspector changed, not yet put back.
    int ChangedCount() const { return int(changes_.size()); }

protected:
    void BuildLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A property as the inspector first found it, to put back.
    struct TChange {
        QPointer<QObject> component;
        QMetaProperty property;
        QVariant before;
    };

    void AddShortcuts(QWidget* keysIn, const std::function<TForm*()>& window);
    void MoveTo(TForm* window, bool takeFocus);
    void ShowWhenMapped(TForm* window, bool takeFocus);
    void PlaceBeside(TForm* window);
    void FillComponents();
    void Pick(QObject* component);
    void ShowProperties();
    void ShowEvents();
    void Refresh();
    void SetProperty(int row, const QVariant& value);
    std::vector<TChange> ValuesNow() const;
    void RememberChangedSince(const std::vector<TChange>& was, const QMetaProperty& edited);
    void StartPicking();
    void StopPicking();
    bool PickingEvent(QObject* watched, QEvent* event);
    void Frame(QWidget* control);

    QPointer<TForm> window_;
    QPointer<QObject> component_;
    // A window it left for a modal one, and whether it had the focus then.
    struct TFollowed {
        QPointer<TForm> window;
        bool hadFocus = false;
    };
    std::vector<TFollowed> followed_;
    std::vector<QPointer<QObject>> components_;
    std::vector<QMetaProperty> properties_;  // the rows of grdProprietes
    std::vector<const TEventBase*> events_;  // the rows of grdEvenements
    std::vector<TChange> changes_;
    QTimer* refresh_ = nullptr;
    TPickFrame* frame_ = nullptr;
    bool open_ = false;  // opened and not closed by the user since
    bool picking_ = false;
    bool pressed_ = false;  // a pick's click, until its release
    bool writing_ = false;  // an edit or Rétablir is calling a setter
};

extern TfrmInspecteur* frmInspecteur;
