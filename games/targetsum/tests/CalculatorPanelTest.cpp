#include "games/targetsum/CalculatorPanel.h"
#include "common/LedLabel.h"

#include <QTest>
#include <gtest/gtest.h>

using targetsum::CalculatorPanel;
using Key = mm::CalculatorModel::Key;

namespace {

// Presses and releases keys with the mouse; "c" is C, "/" ÷, "*" x, "%" %, "=" =.
void press(CalculatorPanel& panel, const QString& keys) {
    for (QChar k : keys) {
        int code = -1;
        if (k.isDigit()) code = k.digitValue();
        for (auto [c, key] : {std::pair{u'c', Key::Cancel},
                              {u'%', Key::Percent},
                              {u'/', Key::Divide},
                              {u'*', Key::Multiply},
                              {u'-', Key::Minus},
                              {u'+', Key::Plus},
                              {u'=', Key::Equals},
                              {u'.', Key::Point}})
            if (k == QChar(c)) code = key;
        QWidget* key = panel.keyFor(code);
        ASSERT_NE(key, nullptr) << k.toLatin1();
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

TEST(CalculatorPanel, EighteenKeysWithTheirPressedPictures) {
    CalculatorPanel panel;
    panel.show();
    EXPECT_EQ(panel.objectName(), "calculator_panel");
    EXPECT_EQ(panel.size(), QSize(149, 225));
    EXPECT_EQ(panel.display()->geometry(), QRect(17, 20, 113, 24));
    const char* names[] = {"cancel", "percent", "deel", "sewe", "agt",  "nege", "maal", "vier", "vyf",
                           "ses",    "minus",   "een",  "twee", "drie", "plus", "nul",  "punt", "equal"};
    for (int tag = 1; tag <= 18; ++tag) {
        QWidget* key = panel.findChild<QWidget*>(names[tag - 1]);
        ASSERT_NE(key, nullptr) << names[tag - 1];
        EXPECT_EQ(key->property("Tag").toInt(), tag);
        EXPECT_FALSE(key->accessibleName().isEmpty());
        QLabel* overlay = panel.overlayFor(tag);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->geometry(), key->geometry());
        EXPECT_TRUE(overlay->objectName().startsWith("Image"));
        // Each key's pressed picture shows while the button is down, on that key only.
        QTest::mousePress(key, Qt::LeftButton);
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_FALSE(panel.overlayFor(tag % 18 + 1)->isVisible());
        QTest::mouseRelease(key, Qt::LeftButton);
        EXPECT_FALSE(overlay->isVisible());
    }
    // The plus key covers the fourth column of the last two rows.
    EXPECT_EQ(panel.keyFor(Key::Plus)->geometry(), QRect(107, 149, 29, 56));
    EXPECT_EQ(panel.findChild<QLabel*>("Image18"), panel.overlayFor(15));
}

TEST(CalculatorPanel, MouseWorkedSumsShowOnTheDisplay) {
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"12.5+0.05=", "   12.55"}, {"9-2-3=", "       4"},
        {"2+3*4=", "      20"},     {"8+-2=", "       6"}, // the last operator counts
        {"123456789", "12345678"},                         // a ninth digit is dropped
        {"50%", "     0.5"},        {"7/0=", "       E"},  // a division by zero shows E ...
        {"7/0=4", "       4"},                             // ... and a digit starts afresh
        {"7/0=+", "       E"},      {"7/0=c", "       0"},
        {"6*7=5", "       5"},   // after "=" a digit starts a new number
        {"6*7=+1=", "      43"}, // an operator continues from the result
    };
    CalculatorPanel panel;
    panel.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        panel.reset();
        press(panel, QString::fromLatin1(c.keys));
        EXPECT_EQ(panel.display()->text(), c.display);
        EXPECT_EQ(panel.display()->accessibleName(), c.display);
    }
    EXPECT_EQ(panel.ReadDisplay(), 43.0);
    panel.reset();
    EXPECT_EQ(panel.display()->text(), "       0");
    EXPECT_EQ(panel.ReadDisplay(), 0.0);
}

} // namespace
