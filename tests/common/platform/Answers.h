#pragma once
// The seams through which a test answers what would wait for the user or
// draw at random: message boxes, the font, colour and open dialogs, the random draw
// and the clock that seeds it. Each guard holds its answer for as long as it
// lives, so a failed check never leaves it behind for the next test.

#include "Dialogs.h"
#include "FileDialogs.h"
#include "Random.h"

#include <QStringList>
#include <utility>
#include <vector>

template <class Hook, void (*SetHook)(Hook)>
class ScopedAnswer {
public:
    explicit ScopedAnswer(Hook answer) { SetHook(std::move(answer)); }
    ~ScopedAnswer() { SetHook({}); }
    ScopedAnswer(const ScopedAnswer&) = delete;
    ScopedAnswer& operator=(const ScopedAnswer&) = delete;
};

// The hook returns whether the dialog is accepted.
using FontDialogAnswer = ScopedAnswer<TFontDialog::Hook, &TFontDialog::SetHook>;
using OpenDialogAnswer = ScopedAnswer<TOpenDialog::Hook, &TOpenDialog::SetHook>;
using ColorDialogAnswer = ScopedAnswer<TColorDialog::Hook, &TColorDialog::SetHook>;
using MessageBoxAnswer = ScopedAnswer<MessageBoxHook, &SetMessageBoxHook>;
// The hook returns the draw, below the range it is given.
using RandomDrawAnswer = ScopedAnswer<RandomHook, &SetRandomHook>;
using RandomizeClockAnswer = ScopedAnswer<ClockHook, &SetRandomizeClockHook>;

// Records the message boxes shown while it lives instead of showing them;
// alsoOnEach sees each box as it would have been shown.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(MessageBoxHook alsoOnEach = {})
        : answer_([this, alsoOnEach = std::move(alsoOnEach)](const MessageBoxRequest& box) {
              if (alsoOnEach)
                  alsoOnEach(box);
              boxes.push_back(box);
          })
    {}

    std::vector<MessageBoxRequest> boxes;

    QStringList Texts() const
    {
        QStringList texts;
        for (const MessageBoxRequest& box : boxes)
            texts << box.text;
        return texts;
    }

private:
    MessageBoxAnswer answer_;
};
