#pragma once
// The application object: creates the windows, runs the message loop, shows
// the application error box and keeps the hint that status bars display.

#include "Events.h"
#include "Exceptions.h"

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <vector>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    // Only the program's own path is taken from the command line.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Derived from the program file's name; the caption of every message box.
    QString Title() const;
    TForm* MainForm() const { return mainForm_; }

    // The reference is set before the window builds its layout, and set back
    // to null when building fails.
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
    bool Terminated() const { return terminated_; }
    // Destroys the windows, last created first.
    void DestroyForms();

    void HandleException(const Exception& error);
    // The start-up failure box, shown when a window cannot be created.
    void ShowStartupError(const Exception& error);

    // F1 in a window: the sender is that window. It is kept out of the
    // journal, so that a window showing the journal shows it as it was.
    TEvent<TNotifyEvent> OnHelp{this, "OnHelp"};

    // The long part of the hint of what is under the pointer or highlighted.
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& longHint);
    // Runs the hint flow now; normally it runs each time the loop goes idle.
    void Idle();

signals:
    void HintChanged(const QString& longHint);

private:
    void Register(TForm* form);
    void UpdateHintFromPointer();

    QTranslator toolkitFrench_;
    std::vector<QPointer<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool menuWasOpen_ = false;
    QString hint_;
};

extern TApplication* Application;

// The property that holds a control's hint, "short|long".
inline constexpr const char* HintProperty = "Hint";
QString HintOf(const QWidget* widget);
