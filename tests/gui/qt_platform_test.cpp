// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs behind the Platform, as the program shows them: in French,
// with stored text shown as it is, "Non" ready for Return where "Oui" would
// destroy something, and over the window they belong to.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "desktop/toolkit_french.h"
#include "hostile_texts.h"
#include "pupil_fixture.h"
#include "test_home.h"
#include "ui/qt_platform.h"
#include "widgets.h"

namespace {

struct SeenBox {
    bool shown = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString yes, no, default_button;
    QPointer<QWidget> parent;
    QWindow* transient_parent = nullptr;
};

// Runs `show` (which opens a box and waits for it), notes what the box shows,
// then presses Return in it as a pupil in a hurry would.
SeenBox press_return_in_box(const std::function<void()>& show) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.shown = true;
        seen.text = box->text();
        seen.format = box->textFormat();
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) seen.yes = yes->text();
        if (QAbstractButton* no = box->button(QMessageBox::No)) seen.no = no->text();
        if (box->defaultButton()) seen.default_button = box->defaultButton()->text();
        seen.parent = box->parentWidget();
        seen.transient_parent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        QTest::keyClick(box, Qt::Key_Return);
    });
    show();
    return seen;
}

// A modal dialog seen while the program waited for it.
struct SeenDialog {
    QString kind;  // "box" or "file"
    bool on_top = false;
    QStringList filters;
    QString text;  // a box's
};

// Runs `run`, answering every modal dialog it opens: a box with Return, a
// file dialog with `pick` (cancelled when empty); notes what each one was.
QList<SeenDialog> answer_dialogs(const std::function<void()>& run, const QString& pick = {}) {
    QList<SeenDialog> seen;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered) return;
        answered = modal;
        const bool on_top = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (auto* file = qobject_cast<QFileDialog*>(modal)) {
            seen.append({"file", on_top, file->nameFilters(), {}});
            if (pick.isEmpty()) {
                file->reject();
            } else {
                file->selectFile(pick);
                QMetaObject::invokeMethod(file, "accept");
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.append({"box", on_top, {}, box->text()});
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    poll.start();
    run();
    poll.stop();
    return seen;
}

}  // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(install_toolkit_french(*QCoreApplication::instance())); }

    void the_toolkits_own_buttons_speak_french() {
        QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Open)->text().remove('&'), QString("Ouvrir"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Annuler"));
    }

    // A file's type is its MIME description, in the system's language; a
    // folder's is the toolkit's own word.
    void the_file_dialogs_folder_type_speaks_french() {
        const QTemporaryDir folder;
        QCOMPARE(QFileIconProvider().type(QFileInfo(folder.path())), QString("Dossier"));
    }

    void a_box_shows_its_text_as_it_is_data() { add_hostile_texts(); }
    void a_box_shows_its_text_as_it_is() {
        QFETCH(QString, text);
        QtPlatform platform;
        const SeenBox seen = press_return_in_box([&] { platform.information(nullptr, "Admin", text); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.format, Qt::PlainText);
    }

    // At start, before the main window is first shown, a box stands in the
    // middle of the screen, not at the corner where that window is not yet.
    void a_box_before_its_window_is_shown_is_centred_on_the_screen() {
        QWidget hidden;
        hidden.resize(450, 600);
        QRect box_frame;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            box_frame = box->frameGeometry();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtPlatform().error(&hidden, "Erreur", "Le dossier de données est illisible.");
        QVERIFY(box_frame.isValid());
        const QPoint middle = hidden.screen()->availableGeometry().center();
        QVERIFY2((box_frame.center() - middle).manhattanLength() <= 2,
                 qPrintable(QString("box at %1,%2").arg(box_frame.x()).arg(box_frame.y())));
    }

    void a_question_defaults_to_the_answer_asked_for_data() {
        QTest::addColumn<Platform::DefaultAnswer>("default_answer");
        QTest::addColumn<bool>("return_answers");
        QTest::newRow("a destructive question") << Platform::DefaultAnswer::No << false;
        QTest::newRow("a harmless question") << Platform::DefaultAnswer::Yes << true;
    }
    void a_question_defaults_to_the_answer_asked_for() {
        QFETCH(Platform::DefaultAnswer, default_answer);
        QFETCH(bool, return_answers);
        QtPlatform platform;
        const QString text = "Supprimer définitivement <font size=7 color=red>Évé ?";
        bool answer = !return_answers;
        const SeenBox seen = press_return_in_box(
            [&] { answer = platform.ask_yes_no(nullptr, "Admin", text, default_answer); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(QString(seen.yes).remove('&'), QString("Oui"));
        QCOMPARE(QString(seen.no).remove('&'), QString("Non"));
        QCOMPARE(seen.default_button, return_answers ? seen.yes : seen.no);
        QCOMPARE(answer, return_answers);
    }

    // Return gives the answer asked for, Escape the last (the one that
    // changes nothing), whatever the default; a click gives the button's own.
    void a_question_of_several_answers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("default_choice");
        QTest::addColumn<int>("expected");
        QTest::newRow("Return, the first asked for") << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("Return, the second asked for") << int(Qt::Key_Return) << 1 << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 2;
        QTest::newRow("a click on the second") << 0 << 0 << 1;
    }
    void a_question_of_several_answers() {
        QFETCH(int, key);
        QFETCH(int, default_choice);
        QFETCH(int, expected);
        const QStringList choices = {"Créer les tuiles", "Ignorer ces cours", "Annuler"};
        const QString text = "Matières sans tuile :\n• <b>Philo</b> & co";
        QStringList shown_buttons;
        QString shown_text;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown_text = box->text();
            format = box->textFormat();
            QAbstractButton* second = nullptr;  // the style orders the buttons: found by text
            for (QAbstractButton* button : box->buttons()) {
                shown_buttons << button->text();
                if (button->text() == choices[1]) second = button;
            }
            if (key) QTest::keyClick(box, Qt::Key(key));
            else if (second)
                QTest::mouseClick(second, Qt::LeftButton);
        });
        const int answer = QtPlatform().ask_choice(nullptr, "Importer (.ics)", text, choices, default_choice);
        QCOMPARE(answer, expected);
        QCOMPARE(shown_text, text);
        QCOMPARE(format, Qt::PlainText);
        shown_buttons.sort();
        QStringList sorted = choices;
        sorted.sort();
        QCOMPARE(shown_buttons, sorted);
    }

    void a_refused_grade_is_told_above_the_add_window() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        QtPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.show_gradebook();
        w.add_grade_window();
        QDialog* window = w.findChild<QDialog*>("gradebook.add_window");
        QVERIFY(window && window->isVisible());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        const SeenBox seen = press_return_in_box([&] {
            QTest::mouseClick(window->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString("Veuillez entrer une note valide."));
        // A box belonging to the add window is kept above it by the window manager.
        QCOMPARE(seen.parent.data(), static_cast<QWidget*>(window));
        QCOMPARE(seen.transient_parent, window->windowHandle());
        QVERIFY(window->isVisible());
    }

    // The activity review stays on top of the program: every box and dialog
    // the panel opens meanwhile stands above it, or it would block the panel
    // from under the review.
    void every_dialog_of_the_panel_stands_above_an_open_review() {
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", "[]");
        QtPlatform platform;
        Plumora w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        sign_in(w, "Admin", "root pw");
        w.admin_view_activity("lea");
        QWidget* review = open_windows(w, "activity.window").value(0);
        QVERIFY(review && review->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        const QList<SeenDialog> lock = answer_dialogs([&] { click_row(w, 0, "ban"); });
        QCOMPARE(lock.size(), 1);
        QVERIFY(lock[0].on_top);
        const QList<SeenDialog> question = answer_dialogs([&] { click_row(w, 0, "delete"); });
        QCOMPARE(question.size(), 1);
        QVERIFY(question[0].on_top);
        QVERIFY(account_on_disk(home, "lea").contains("password_hash"));  // Return said "Non"

        const QTemporaryDir elsewhere;
        const QList<SeenDialog> backup = answer_dialogs(
            [&] { QTest::mouseClick(widget<QPushButton>(w, "admin.full_backup"), Qt::LeftButton); },
            elsewhere.filePath("sauvegarde.zip"));
        QCOMPARE(backup.size(), 2);  // where to save it, then that it was saved
        QCOMPARE(backup[0].kind, QString("file"));
        QVERIFY(backup[0].on_top && backup[1].on_top);
        QVERIFY2(backup[1].text.startsWith("Sauvegarde enregistrée"), qPrintable(backup[1].text));
    }

    void the_restore_dialog_offers_the_backups_first() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        QtPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.show_settings();
        auto* restore = widget<QPushButton>(*w.findChild<QWidget*>("settings.window"), "settings.restore");
        const QList<SeenDialog> seen = answer_dialogs([&] { QTest::mouseClick(restore, Qt::LeftButton); });
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].filters, QStringList({"Archive ZIP (*.zip)", "Tous les fichiers (*)"}));
    }
};

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
