// The real dialogs behind the Platform, as the program shows them: in French,
// with stored text shown as it is, "Non" ready for Return where "Oui" would
// destroy something, and over the window they belong to.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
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

#include "app/plumora.h"
#include "hostile_texts.h"
#include "pupil_fixture.h"
#include "test_home.h"
#include "ui/qt_platform.h"
#include "desktop/toolkit_french.h"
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
};

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
