// Makes the pictures of the guide for teachers (docs/images/) from the real screens, offscreen, over
// a class's results made up here: the report's four views and the Settings/Admin panel, in English and
// (the names ending in ".af.png") in Afrikaans.
//   guidepictures <the trainer's program folder> <folder for the pictures>
#include "tools/screenpictures/ScreenPictures.h"
#include "trainer/reports/Treportform.h"
#include "trainer/reports/testing/ReportWait.h"
#include "trainer/shell/LoginAdmin.h"
#include "trainer/shell/Tmenuform.h"
#include "trainer/store/ResultStore.h"

#include <QComboBox>
#include <utility>

namespace {

// Three weeks of worksheets and Sumfire rounds of a child who gets better at the 7 table.
qint64 writeResults(const store::DataFolders& folders, const QDateTime& firstDay) {
    QDateTime now = firstDay;
    int draw = 0;
    store::ResultStore store(
        folders, [&draw](int lo, int hi) { return lo + ++draw % (hi - lo + 1); }, [&now] { return now; });
    QString name = QStringLiteral("Anêl Botha");
    const qint64 key = store.RegisterUser(name);
    for (int day = 0; day < 21; day += (day % 7 == 4 ? 3 : 1)) {
        const QDateTime morning = firstDay.addDays(day);
        const qint64 session = 100 + day;
        int correct = 0;
        for (int q = 0; q < 20; ++q) {
            // Every fourth question is of the 7 table, of which more are right as the days go by.
            const int other = 2 + (q * 5 + day) % 11;
            const int table = q % 4 == 0 ? 7 : other == 7 ? 8 : other;
            const bool right = table != 7 || q / 4 < 2 + day / 5;
            now = morning.addSecs(q * 6);
            const int ms = right ? 4200 - 120 * day + 90 * table : 0;
            store.AppendTimedAnswer(6, table, 3 + q % 10, key, session, right, ms);
            store.AppendAnswer(6, table, 3 + q % 10, key, session, right);
            correct += right;
        }
        now = morning.addSecs(125);
        store.AppendSession(6, correct, 20 - correct, key, session, 0, 3500 - 60 * day, 0);
        if (day % 2 == 0) {
            now = morning.addSecs(3600);
            const int level = 1 + day / 7;
            // Sumfire does not time its answers: its results carry no reaction time.
            store.AppendSession(4, 6 + day / 4, 4 - day / 6, key, session + 1000, level, -1, 60 + 10 * day);
        }
    }
    return key;
}

} // namespace

int main(int argc, char** argv) {
    const tools::ScreenPictures pictures(argc, argv, "guidepictures");
    if (!pictures.started()) return 1;
    const store::DataFolders folders(pictures.dataFolder());
    const qint64 key = writeResults(folders, QDateTime(QDate(2026, 11, 16), QTime(9, 0)));

    Tmenuform menu(pictures.programFolder(), folders);
    bool ok = true;
    // The English pictures, and the Afrikaans ones from the Afrikaans program ("report-log.af.png").
    for (const auto& [language, suffix] : {std::pair{u'E', ""}, std::pair{u'A', ".af"}}) {
        auto picture = [&pictures, suffix](const char* name) {
            return pictures.picture(QLatin1String(name) + QLatin1String(suffix) + QStringLiteral(".png"));
        };
        menu.hide();
        menu.setLanguageLetter(language);
        menu.setLoggedIn(QStringLiteral("Anêl Botha"), key);
        {
            Treportform report(menu);
            report.PrepareReport();
            report.show();
            ok &= reporttest::waitForResults(report);
            report.findChild<QComboBox*>(QStringLiteral("datecombo1"))->setCurrentIndex(0);
            ok &= pictures.save(report, picture("report-tables"));
            report.t2xClick(7);
            ok &= pictures.save(report, picture("report-table"));
            report.gobackbutClick();
            report.gamelogbutClick();
            report.findChild<QComboBox*>(QStringLiteral("datecombo1"))->setCurrentIndex(0);
            ok &= pictures.save(report, picture("report-log"));
            report.icon1Click(4);
            ok &= pictures.save(report, picture("report-game"));
        }
        menu.setLoggedIn(QStringLiteral("keeperbox"), key);
        menu.show();
        menu.loginAdmin().ShowSettings();
        ok &= pictures.save(menu, picture("settings"));
        menu.loginAdmin().close();
    }
    return ok ? 0 : 1;
}
