// The "Learn your Tables" panel's links: lt1x opens the chart, lt2x .. lt12x print the table's flash
// cards.
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/testing/TestDataFolders.h"

#include "common/Language.h"
#include "testsupport/Controls.h"
#include "testsupport/TestFolders.h"
#include "trainer/practice/chart/ChartWindow.h"
#include "trainer/practice/print/tests/PdfInspect.h"
#include "trainer/shell/CapturePanel.h"
#include "trainer/store/Settings.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Links are expected in LinkBlue while idle and in Grey while the printer chooser is open. Both
// are compared exactly with the label's palette colour.
const QColor LinkBlue(0x1b, 0x52, 0x99), Grey(128, 128, 128);

// The colour a link label is drawn in, taken from the WindowText entry of its palette.
QColor colour(const QLabel* link) {
    return link->palette().color(QPalette::WindowText);
}

// Clicks `control` of the panel where the scene that holds the panel shows it, as the mouse does.
void clickWhereShown(QWidget* control) {
    // The panel's window is embedded in the scene through a proxy widget, so the click must reach
    // the view's viewport. ASSERT_NE in this void helper returns only from the helper.
    const QGraphicsProxyWidget* proxy = control->window()->graphicsProxyWidget();
    ASSERT_NE(proxy, nullptr);
    QGraphicsView* view = proxy->scene()->views().constFirst();
    // Maps the control's centre into the coordinates of its top-level panel window, then through
    // the proxy into scene coordinates, and finally into view coordinates for the click.
    const QPointF inScene = proxy->mapToScene(control->mapTo(control->window(), control->rect().center()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(inScene));
}

} // namespace

TEST(LearnPanel, FlashCardLinksPrintTheirTableAndGreyOutMeanwhile) {
    ASSERT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, false}));
    Tmenuform menu(QStringLiteral(MM_TABLES_DIR) + "/");
    menu.show();
    menu.setLoggedIn("Anna", 42);
    // Clicking the board at (590, 420) opens the Learn panel, which is checked next.
    menu.boardMouseMove({590, 420});
    menu.boardMouseDown({590, 420});
    ASSERT_TRUE(menu.darkpanel2->isVisible());

    const QString pdf = mmtest::tempDir() + "/cards.pdf";
    auto* seven = mmtest::control<QLabel>(&menu, "lt7x");
    bool accept = true;
    int asked = 0;
    // The chooser stands in for the printer dialog. Returning false acts as Cancel and true as
    // Print, and the output goes to a PDF whose pages can be counted.
    menu.setPrinterChooser([&](QPrinter& printer, QWidget*) {
        ++asked;
        // While the dialog is up every card link is grey and none underlines.
        EXPECT_TRUE(menu.printingCards());
        for (QLabel* link : menu.ltx)
            EXPECT_EQ(colour(link), Grey) << link->objectName().toStdString();
        // An underline asked for while printing has no effect.
        menu.underlineLink(seven);
        EXPECT_FALSE(seven->font().underline());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accept;
    });

    // The first run is cancelled and leaves no pages. The second prints three pages. After each
    // run every link is blue again and not underlined, even though link 7 was underlined just
    // before the click.
    for (bool accepted : {false, true}) {
        accept = accepted;
        menu.underlineLink(seven);
        QTest::mouseClick(seven, Qt::LeftButton);
        EXPECT_EQ(pdftest::pageSizes(pdf).size(), accepted ? 3u : 0u);
        EXPECT_FALSE(menu.printingCards());
        for (QLabel* link : menu.ltx) {
            EXPECT_EQ(colour(link), LinkBlue);
            EXPECT_FALSE(link->font().underline());
        }
    }
    EXPECT_EQ(asked, 2);
}

TEST(LearnPanel, ChartLinkOpensTheChartInTheMenuLanguage) {
    ASSERT_TRUE(store::SaveSettings(storetest::testFolders(), store::TablesSettings{false, false, false}));
    Tmenuform menu(QStringLiteral(MM_TABLES_DIR) + "/");
    menu.show();
    menu.setLanguageLetter(u'A');
    menu.setLoggedIn("Anna", 42);
    menu.boardMouseMove({590, 420});
    menu.boardMouseDown({590, 420});

    QString shown;
    // A zero-delay timer runs once the chart is up, inside the event loop the chart runs until it
    // closes. That is why shown is set by the time clickWhereShown returns.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* chart = qobject_cast<chart::ChartWindow*>(widget)) {
                shown = mmtest::control<QPushButton>(chart, "startlabel")->text();
                chart->closetimerTimer();
            }
    });
    clickWhereShown(menu.lt1x);
    EXPECT_EQ(shown, "<Klik hier om te begin>");
    // Back on the panel once the chart has closed.
    EXPECT_TRUE(menu.darkpanel2->isVisible());
    // Puts the language back to 'E', which setLanguageLetter changed for the whole program.
    mm::setLanguage(u'E', "tables");
}
