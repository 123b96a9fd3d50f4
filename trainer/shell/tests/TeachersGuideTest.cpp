// The guide for teachers from the settings panel, read from the built program folder in the
// program's language.
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "testsupport/Controls.h"
#include "trainer/shell/LoginAdmin.h"
#include "trainer/store/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

// All three settings are saved as off before the menu is built, so every case starts from the same
// state.
TEST(TeachersGuide, OpensFromTheSettingsPanelWithItsPicturesInBothLanguages) {
    ASSERT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, false}));
    Tmenuform menu(QStringLiteral(MM_TABLES_DIR) + "/");
    menu.show();
    menu.setLoggedIn("Anna", 42);
    const struct {
        QChar language;
        const char* heading;
        const char* picture;
    } cases[] = {{u'E', "How do I see how my class is doing?", "images/report-tables.png"},
                 {u'A', "Hoe sien ek hoe my klas vorder?", "images/report-tables.af.png"}};
    for (const auto& c : cases) {
        menu.setLanguageLetter(c.language);
        menu.loginAdmin().ShowSettings();
        // The first case opens the guide with the help button and the second with F1, so both ways
        // of opening it are covered.
        if (c.language == u'E') {
            ASSERT_TRUE(mmtest::click(&menu, "helpbut"));
        } else {
            // F1 is pressed only after the menu is confirmed as the active window, so the key goes
            // to it.
            menu.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
            mmtest::pressKey(&menu, Qt::Key_F1);
        }
        auto* guide = menu.findChild<QDialog*>("guidewindow");
        ASSERT_NE(guide, nullptr);
        auto* text = guide->findChild<QTextBrowser*>("guidetext");
        EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8(c.heading))) << c.heading;
        // Each language asks for its own picture file. A null image means the document could not
        // load the resource at that address.
        const QVariant picture = text->document()->resource(QTextDocument::ImageResource, QUrl(c.picture));
        EXPECT_FALSE(picture.value<QImage>().isNull());
        // The text wraps and the pictures shrink to the window: nothing to scroll sideways, also narrower.
        for (const int width : {720, 420}) {
            guide->resize(width, 500);
            QApplication::processEvents();
            EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << width;
        }
        // Deleting the guide lets the next case find its newly opened dialog by name instead of
        // this one.
        delete guide;
    }
}
