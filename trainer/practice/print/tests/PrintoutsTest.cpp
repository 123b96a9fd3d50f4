/*
 * Runs the printouts end to end with a chooser that writes a PDF file instead of showing a dialog.
 * It then counts the pages in that file and reads the text of any message box. The shipped
 * pictures and container under MM_TABLES_DIR cover the normal runs. For the failure cases the test
 * writes its own chart files and containers into a scratch folder, damaging chosen entries.
 */
#include "trainer/practice/print/Printouts.h"

#include "PdfInspect.h"
#include "testsupport/TestFolders.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/practice/content/ContentContainer.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace print;
using Result = Printouts::Result;

namespace {

const QString kTablesDir = QStringLiteral(MM_TABLES_DIR) + "/";

// Makes a 300 × 400 one-colour picture, saved as JPEG bytes in memory, used both as a chart file
// and as container entries.
QByteArray jpeg(QColor colour) {
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Prints to a PDF file instead of asking; counts the questions.
struct PdfChoice : testing::Test {
    PrinterChooser chooser(bool accept = true) {
        // Accepting or refusing stands for the user's answer, and every call counts one question.
        return [this, accept](QPrinter& printer, QWidget*) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return accept;
        };
    }
    // The text of the error box that the next printout shows (answered at once).
    void catchMessageBox() {
        // The zero-delay timer fires once the message box's own event loop runs; it takes the
        // box's text and closes it so the test can go on. With no modal box up, message stays
        // unchanged.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
    }
    // A missing file reads as zero pages.
    size_t pages() const { return pdftest::pageSizes(pdf).size(); }

    const QString pdf = mmtest::tempDir() + "/printout.pdf";
    const QString folder = mmtest::scratchDir() + "/";
    int asked = 0;
    QString message;
};

} // namespace

TEST_F(PdfChoice, ShippedChartAndFlashCardsPrintAsA4Pages) {
    for (QChar language : {u'E', u'A'}) {
        // Every printout writes the same file, so the sizes read are always those of the latest
        // one.
        EXPECT_EQ(Printouts::printChart(nullptr, language, kTablesDir, chooser()), Result::Printed);
        const auto sizes = pdftest::pageSizes(pdf);
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_TRUE(pdftest::isA4Portrait(sizes[0]));
    }
    for (int table = Printouts::kFirstCardTable; table <= Printouts::kLastCardTable; ++table) {
        EXPECT_EQ(Printouts::printFlashCards(nullptr, table, u'E', kTablesDir, chooser()), Result::Printed);
        const auto sizes = pdftest::pageSizes(pdf);
        ASSERT_EQ(sizes.size(), 3u) << table;
        for (const QSizeF& size : sizes)
            EXPECT_TRUE(pdftest::isA4Portrait(size));
    }
    EXPECT_EQ(Printouts::printFlashCards(nullptr, 12, u'A', kTablesDir, chooser()), Result::Printed);
    EXPECT_EQ(pages(), 3u);
    // Two charts, eleven tables from 2 to 12, and one more flash-card run make 14 questions.
    EXPECT_EQ(asked, 2 + 11 + 1);
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(PdfChoice, CancelledDialogPrintsNothing) {
    EXPECT_EQ(Printouts::printChart(nullptr, u'E', kTablesDir, chooser(false)), Result::Cancelled);
    EXPECT_EQ(Printouts::printFlashCards(nullptr, 7, u'E', kTablesDir, chooser(false)), Result::Cancelled);
    EXPECT_EQ(asked, 2);
    // A cancel returns before any file is created.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PdfChoice, ChartPictureOfTheLanguageMustExist) {
    // Only the English picture, in other letter case.
    ASSERT_TRUE(mmtest::writeFile(folder + "resources/times table chart.JPG", jpeg(Qt::yellow)));
    EXPECT_EQ(Printouts::printChart(nullptr, u'E', folder, chooser()), Result::Printed);
    EXPECT_EQ(pages(), 1u);
    QFile::remove(pdf);

    catchMessageBox();
    // Language 'A' looks for its own picture, which this folder lacks, so nothing is printed and
    // the missing-content message is shown.
    EXPECT_EQ(Printouts::printChart(nullptr, u'A', folder, chooser()), Result::Failed);
    EXPECT_EQ(message, "Some content is missing! Re-installing the application might fix the problem. ");
    EXPECT_FALSE(QFile::exists(pdf));

    // A file that is no picture counts as missing.
    ASSERT_TRUE(mmtest::writeFile(folder + "resources/Maaltafel tabel.jpg", "not a picture"));
    message.clear();
    catchMessageBox();
    EXPECT_EQ(Printouts::printChart(nullptr, u'A', folder, chooser()), Result::Failed);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PdfChoice, FlashCardsStopAtTheFirstPageThatCannotBeRead) {
    struct Case {
        const char* name;
        QStringList pages; // entries of table 7 in the container; "!" marks one damaged after packing
        bool noContainer;
        size_t printed;
        QString message;
    };
    const QString codeFour =
        "Error reading content! Re-installing the application might fix the problem. Error code = 4";
    // Without c two pages print; without a the run stops at the first entry with no page and no
    // message. A damaged entry stops the run with the code 4 message after the pages before it,
    // and no container gives code -1.
    const Case cases[] = {
        {"all three", {"a", "b", "c"}, false, 3, ""},
        {"c not in the container", {"a", "b"}, false, 2, ""},
        {"a not in the container", {"b", "c"}, false, 0, ""},
        {"c damaged", {"a", "b", "!c"}, false, 2, codeFour},
        {"a damaged", {"!a", "b", "c"}, false, 0, codeFour},
        {"no container",
         {},
         true,
         0,
         "Error reading content! Re-installing the application might fix the problem. Error code = -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        QFile::remove(folder + "flashcards_container.ecf");
        message.clear();
        if (!c.noContainer) {
            std::vector<content::ContainerItem> items;
            for (const QString& page : c.pages)
                items.push_back({QString("fc_7X_%1.JPG").arg(page.back()), jpeg(Qt::cyan)});
            std::optional<QByteArray> bytes = content::buildContainer(items);
            ASSERT_TRUE(bytes);
            // Damage a byte at an even place of each marked entry's stored data (the checksum does
            // not see every change at an odd place).
            ASSERT_TRUE(mmtest::writeFile(folder + "flashcards_container.ecf", *bytes));
            // The index of the clean file gives each entry's offset and size.
            const content::ContainerIndex index =
                content::readContainerIndex(folder + "flashcards_container.ecf");
            ASSERT_EQ(index.code, content::Success);
            // The file starts with a little-endian header length, and an entry's data begins 4 +
            // headerLength + offset bytes in.
            const qint32 headerLength = qFromLittleEndian<qint32>(bytes->constData());
            for (int i = 0; i < c.pages.size(); ++i)
                if (c.pages[i].startsWith('!')) {
                    const auto& entry = index.entries[size_t(i)];
                    // Picks the entry's last byte, or the one before it when last % 1024 is odd.
                    // For example, size 2000 gives last 1999, and 1999 % 1024 = 975 is odd, so the
                    // place is 1998.
                    const qint64 last = entry.size - 1, place = last % 1024 % 2 == 0 ? last : last - 1;
                    (*bytes)[4 + headerLength + entry.offset + place] ^= 0x5A;
                }
            // Writes the file again, now with the damaged bytes, after the index was read from the
            // clean copy.
            ASSERT_TRUE(mmtest::writeFile(folder + "flashcards_container.ecf", *bytes));
        }
        catchMessageBox();
        const Result result = Printouts::printFlashCards(nullptr, 7, u'E', folder, chooser());
        EXPECT_EQ(message.toStdString(), c.message.toStdString());
        EXPECT_EQ(pages(), c.printed);
        // The result is Printed only when some page reached the file and no message was shown, so
        // the case without a gives Failed with no message.
        EXPECT_EQ(result, c.printed > 0 && c.message.isEmpty() ? Result::Printed : Result::Failed);
    }
}

TEST_F(PdfChoice, CaptionsAndMessagesInBothLanguages) {
    EXPECT_EQ(Printouts::flashCardEntries(7, u'E'),
              QStringList({"FC_7x_a.jpg", "FC_7x_b.jpg", "FC_7x_c.jpg"}));
    EXPECT_EQ(Printouts::flashCardEntries(7, u'A'),
              QStringList({"FC_7x_a.jpg", "FC_7x_b.jpg", "FC_7x_c_A.jpg"}));
    EXPECT_EQ(Printouts::flashCardCaption(7), "Flash cards of the 7x table - printed with Multiply Meadow");
    EXPECT_EQ(Printouts::chartCaption(), "The Times Tables Chart - printed with Multiply Meadow");

    // Switching the trainer language changes captions and messages through tr, while the
    // printout's own language argument stays 'E'.
    ASSERT_TRUE(language::setTrainerLanguage(u'A'));
    EXPECT_EQ(Printouts::flashCardCaption(7), "Flitskaarte van die 7x tafel - gedruk met Multiply Meadow");
    EXPECT_EQ(Printouts::chartCaption(), "Die Maaltafel-Tabel - gedruk met Multiply Meadow");
    catchMessageBox();
    // The expected code -1 message matches the no-container case, now in the other language.
    EXPECT_EQ(Printouts::printFlashCards(nullptr, 7, u'E', folder, chooser()), Result::Failed);
    EXPECT_EQ(message.toStdString(),
              "Fout met die lees van inhoud! Om die program weer te installeer kan die "
              "probleem dalk oplos. Foutkode = -1");
    // Sets the language back to 'E' for the tests that follow.
    language::setTrainerLanguage(u'E');

    // Table 1 has no flash cards.
    EXPECT_EQ(Printouts::printFlashCards(nullptr, 1, u'E', kTablesDir, chooser()), Result::Failed);
    EXPECT_EQ(asked, 1);
}
