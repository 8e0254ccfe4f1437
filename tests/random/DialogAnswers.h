#pragma once
// Answers the open, font and colour dialogs as a user would, through the layer's
// hooks: a choice drawn from the number the current action carries, so a
// replayed action gets the same answer. The open dialog is offered small
// files of every kind the memo must take, a folder and a name that does not
// exist.

#include "Answers.h"

#include <QStringList>
#include <QTemporaryDir>
#include <random>

class DialogAnswers {
public:
    DialogAnswers();

    // The answers of the dialogs that the next action opens.
    void Use(quint32 answer) { random_.seed(answer); }

private:
    bool AnswerOpenDialog(class QFileDialog& dialog);
    bool AnswerFontDialog(class TFontChooser& dialog);
    bool AnswerColorDialog(class QColorDialog& dialog);
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    QTemporaryDir folder_;
    QStringList names_;
    std::mt19937 random_;
    OpenDialogAnswer openDialog_{[this](QFileDialog& dialog) { return AnswerOpenDialog(dialog); }};
    FontDialogAnswer fontDialog_{[this](TFontChooser& dialog) { return AnswerFontDialog(dialog); }};
    ColorDialogAnswer colorDialog_{[this](QColorDialog& dialog) { return AnswerColorDialog(dialog); }};
};
