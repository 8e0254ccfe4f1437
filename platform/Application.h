#pragma once
// The application object: creates the windows, runs the message loop, shows
// the application error box and feeds the hint that status bars display.

#include "Events.h"
#include "Exceptions.h"
#include "Forms.h"

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <vector>

// The program's one application object, the layer's top floor. As it starts
// it installs what the floors below call: itself as the windows' host, its
// error box as the error handler, and the journal, which observes every run.
class TApplication : public QApplication, public TFormsHost {
    Q_OBJECT
public:
    // Qt reads its own options in the arguments it is given; main gives it the
    // program's path alone.
    TApplication(int& argc, char** argv);
    // Destroys the windows, then takes back what it installed.
    ~TApplication() override;

    // The program file's name up to its first ".", in lower case but for its
    // first letter: the caption of the error box and of ShowMessage.
    QString Title() const;
    // The first window created: it owns the others, and closing it ends the
    // program.
    TForm* MainForm() const { return mainForm_; }

    // Creates a window and builds it. The reference is set before the window
    // builds its layout, and set back to null when building fails.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        try {
            Register(reference);
        } catch (...) {
            delete reference;
            reference = nullptr;
            throw;
        }
    }

    // The whole life of the program: creates its windows, runs the loop,
    // destroys the windows. Returns the exit code: 0, or 1 when a window
    // could not be created.
    int Start(const std::function<void()>& createForms);
    // Shows the main window and runs the loop until Terminate.
    void Run();
    // Asks the loop to end: it stops when it reaches the posted request.
    void Terminate();
    // True once the loop has reached Terminate's request; modal loops stop then.
    bool Terminated() const override { return terminated_; }
    // Destroys the windows, last created first.
    void DestroyForms();

    // The application error box: the error's message with a final stop,
    // captioned with the title.
    void HandleException(const Exception& error);
    // The start-up failure box, shown when a window cannot be created.
    void ShowStartupError(const Exception& error);

    // F1 in a window: the sender is that window. It is kept out of the
    // journal, so that a window showing the journal shows it as it was.
    TEvent<TNotifyEvent> OnHelp{this, "OnHelp"};

    // The long part of the hint of what is under the pointer or highlighted.
    const QString& Hint() const;
    void SetHint(const QString& longHint);
    // Feeds the hint flow the hint under the pointer. While a menu is open the
    // menu feeds it instead, and the hint is cleared once the menu has closed.
    // Runs each time the loop goes idle.
    void Idle();

    // Every event passes here: an input of the user's is named for the
    // actions it starts.
    bool notify(QObject* receiver, QEvent* event) override;

    // What the windows ask of the application.
    void HelpRequested(TForm* form) override;
    void FormClosed(TForm* form) override;

private:
    void Register(TForm* form);
    void UpdateHintFromPointer();

    QTranslator toolkitFrench_;
    std::vector<QPointer<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool menuWasOpen_ = false;
};

// The application object while it exists, null before and after.
extern TApplication* Application;
