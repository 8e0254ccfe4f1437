#pragma once
// A user who does random but legal things: clicks and drags on whatever the
// windows show (and on their empty parts), presses keys and shortcuts, types,
// opens menus, closes the tab window, looks at the code behind with F1,
// inspects a window (picks a control, edits its properties in the table,
// puts them back) and waits now and then. The same seed and the same
// program give the same actions.

#include "UserActions.h"

#include <random>

class RandomUser {
public:
    explicit RandomUser(quint32 seed) : random_(seed) {}

    // Looks at the windows as they are now.
    UserAction Next();

private:
    Target ChooseTarget();
    UserAction PointerAction(Target target);
    UserAction KeyAction();
    UserAction TypeAction();
    UserAction CloseOrReopen();
    UserAction InCodeWindow();
    UserAction CloseCodeWindow();
    UserAction Inspect();
    UserAction PickControl();
    UserAction InInspector();
    UserAction InValueEditor(QWidget* editor);
    UserAction ClickInInspector(QWidget* control, const QRect& area);
    UserAction Resize();
    UserAction Hover();
    UserAction Pause();
    // A point on a control the window shows, or anywhere in it.
    QPoint PointIn(QWidget* window);
    QPoint PointOnControl(QWidget* window);
    QPoint PointOnList(QWidget* window);

    int Below(int bound);
    bool OneIn(int chances) { return Below(chances) == 0; }
    template <class T, size_t N>
    const T& Pick(const T (&choices)[N])
    {
        return choices[Below(int(N))];
    }

    std::mt19937 random_;
};
