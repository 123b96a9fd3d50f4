/*
 * Checks that after installContainerNames, plain containers are reported to accessibility with the
 * name of their nearest named ancestor. That name is an accessible name, a window title or,
 * failing both, the application display name.
 */
#include "common/ContainerNames.h"
#include "common/ScaledHolder.h"

#include <QAccessible>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Gives the accessible Name, or "(none)" when Qt offers no interface for the widget.
QString heard(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Containers take the name of their nearest named ancestor, also a panel made a window of its own in a
// scaled scene; controls and named containers keep their own.
TEST(ContainerNames, PlainContainersAreNamedAfterTheirNearestNamedAncestor) {
    mm::installContainerNames();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sums"));
    auto* outer = new QFrame(&window);
    auto* buttons = new QWidget(outer);
    buttons->setAccessibleName(QStringLiteral("Buttons"));
    auto* inner = new QWidget(buttons);
    auto* ok = new QPushButton(QStringLiteral("OK"), inner);
    auto* picture = new QLabel(&window);
    auto* panel = new QWidget(&window);
    new QPushButton(QStringLiteral("Go"), panel);
    // The ScaledHolder makes the panel a top-level window, checked next, yet its name must still
    // come from the Sums window.
    new mm::ScaledHolder(panel, &window, mm::ScaledHolder::Keyboard::Shown);
    ASSERT_TRUE(panel->isWindow());

    EXPECT_EQ(heard(outer), "Sums");
    EXPECT_EQ(heard(buttons), "Buttons");
    EXPECT_EQ(heard(inner), "Buttons");
    EXPECT_EQ(heard(ok), "OK");
    EXPECT_EQ(heard(panel), "Sums");
    // A QLabel is not a container, so it gets an empty name rather than the ancestor's.
    EXPECT_EQ(heard(picture), "") << "only containers are named";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(outer)->role(), QAccessible::Border) << "Qt's role";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(inner)->role(), QAccessible::Client) << "Qt's role";

    // With no title on the top-level widget, its children take the application display name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Meadow"));
    QWidget untitled;
    auto* lone = new QWidget(&untitled);
    EXPECT_EQ(heard(lone), "Meadow");
}

} // namespace
