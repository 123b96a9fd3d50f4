#include "KeyPlay.h"

#include "common/PictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace mmtest {

void typeKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

bool tabTo(QWidget* window, const QWidget* control) {
    for (int i = 0; i < 60 && window->focusWidget() != control; ++i)
        typeKey(window, Qt::Key_Tab);
    if (window->focusWidget() == control) return true;
    ADD_FAILURE() << "Tab never reached " << control->objectName().toStdString();
    return false;
}

bool chooseLevelByKeys(mm::GameFrame& frame, int level) {
    if (!tabTo(&frame, frame.beginButton())) return false;
    typeKey(&frame, Qt::Key_Space);
    if (!frame.levelPanel()->isVisible()) {
        ADD_FAILURE() << "Space on the begin button left the level panel closed";
        return false;
    }
    if (!tabTo(&frame, frame.option(level - 1))) return false;
    typeKey(&frame, Qt::Key_Space);
    return frame.levelCode() == frame.params().levelCodes[size_t(level - 1)];
}

bool moveCursorTo(mm::KeyCursor* cursor, QPoint cell) {
    for (int i = 0; i < 200 && cursor->cell() != cell; ++i) {
        const QPoint d = cell - cursor->cell();
        const int key = d.x() < 0   ? Qt::Key_Left
                        : d.x() > 0 ? Qt::Key_Right
                        : d.y() < 0 ? Qt::Key_Up
                                    : Qt::Key_Down;
        QTest::keyClick(cursor->window()->focusWidget(), Qt::Key(key));
    }
    return cursor->cell() == cell;
}

void enterNameByKeys(mm::GameFrame& frame, const QString& name) {
    ASSERT_EQ(frame.focusWidget(), frame.nameEdit());
    QTest::keyClicks(frame.nameEdit(), name);
    typeKey(&frame, Qt::Key_Return);
}

} // namespace mmtest
