#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/user_folder_removal.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Léa's account and work, which no later account named lea may ever open.
void write_old_pupil(const TestHome& home) {
    home.write("users.json", one_pupil("lea", "pw", true));
    home.write("user_lea/Maths/devoir.pdf", "pdf");
    home.write("user_lea/notes.json",
               R"([{"date": "01/03/2025", "value": 12.0, "scale": 20, "subject": "Maths"}])");
    home.write("user_lea/agenda.json", R"([{"date": "10/03/2025", "subject": "Maths", "task": "DM"}])");
}

QStringList leftovers(const TestHome& home) {
    QStringList found;
    for (const QString& entry : QDir(QString::fromStdString(home.data().string()))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (is_leftover_name(entry.toStdString())) found << entry;
    return found;
}

// Signed in as lea, the workspace holds nothing of the old pupil.
void expect_nothing_of_the_old_pupil(const TestHome& home, Plumora& w) {
    QCOMPARE(w.current_user, std::optional<QString>("lea"));
    QVERIFY(w.notes_data.empty());
    QVERIFY(!home.exists("user_lea/Maths/devoir.pdf"));
    QVERIFY(!home.exists("user_lea/notes.json"));
    QVERIFY(!home.exists("user_lea/agenda.json"));
    QVERIFY(home.exists("user_lea/config.json"));
    QCOMPARE(leftovers(home), QStringList());
}

// The administrator's panel over the old pupil, the deletion question to be answered yes.
struct PanelOverOldPupil {
    TestHome home;
    ScriptedPlatform platform;
    std::unique_ptr<Plumora> w;

    PanelOverOldPupil() {
        write_old_pupil(home);
        platform.answers << true;
        w = std::make_unique<Plumora>(platform);
        w->show_admin_panel();
    }
};

}  // namespace

class PupilDeletionTest : public QObject {
    Q_OBJECT

private slots:
    void a_deletion_stopped_after_any_step_hands_nothing_to_a_same_name_account() {
        struct Stop {
            const char* after;
            bool account_left;
        };
        for (const Stop stop : {Stop{"the folder set aside", true}, Stop{"the account change", false}}) {
            TestHome home;
            write_old_pupil(home);
            // The steps the panel takes, up to where a kill stopped them.
            QCOMPARE(set_user_folder_aside(home.data(), "lea").status, SetAside::Status::Moved);
            if (!stop.account_left) home.write("users.json", "{}");
            QVERIFY2(!home.exists("user_lea"), stop.after);

            ScriptedPlatform platform;
            Plumora w(platform);  // the next start erases what was set aside
            QCOMPARE(leftovers(home), QStringList());
            if (stop.account_left) {
                // The panel still lists the account, which can be deleted again.
                w.show_admin_panel();
                QVERIFY(row_button(w, 0, "delete"));
                QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
                sign_in(w, "lea", "pw");
            } else {
                create_account(w, "lea", "new-pw");
            }
            expect_nothing_of_the_old_pupil(home, w);
            QVERIFY2(platform.boxes.isEmpty(), stop.after);
        }
    }

    void a_folder_left_without_an_account_is_set_aside_not_adopted_at_sign_up() {
        TestHome home;
        write_old_pupil(home);
        home.write("users.json", "{}");  // deleted by an older version, whose removal failed
        ScriptedPlatform platform;
        Plumora w(platform);
        create_account(w, "lea", "new-pw");
        expect_nothing_of_the_old_pupil(home, w);
        QVERIFY(platform.boxes.isEmpty());
    }

    void a_deletion_goes_whole_and_a_same_name_account_starts_empty() {
        PanelOverOldPupil panel;
        auto& [home, platform, window] = panel;
        Plumora& w = *window;
        click_row(w, 0, "delete");
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        QVERIFY(!home.exists("user_lea"));
        QCOMPARE(leftovers(home), QStringList());
        QCOMPARE(platform.boxes.size(), 1);  // the question alone

        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        create_account(w, "lea", "new-pw");
        expect_nothing_of_the_old_pupil(home, w);
    }

    void a_deletion_whose_account_change_fails_keeps_the_folder_in_its_place() {
        PanelOverOldPupil panel;
        auto& [home, platform, window] = panel;
        Plumora& w = *window;
        const QByteArray users = home.read("users.json");
        {
            NoFileCanGrow full_disk;
            click_row(w, 0, "delete");
        }
        QCOMPARE(platform.boxes.last().title, QString("Erreur"));
        QCOMPARE(home.read("users.json"), users);
        QCOMPARE(home.read("user_lea/Maths/devoir.pdf"), QByteArray("pdf"));
        QCOMPARE(leftovers(home), QStringList());
        QVERIFY(row_button(w, 0, "delete"));
    }
};

QTEST_MAIN(PupilDeletionTest)
#include "pupil_deletion_test.moc"
