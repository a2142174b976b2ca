// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "fake_context.h"
#include "store/json.h"
#include "widgets.h"
#include "workspace/agenda_screen.h"

using namespace plumora;

namespace {

// Builds the agenda screen over a FakeContext and drives it by clicking its named widgets, then
// checks what reached the test home's agenda.json and what the context recorded as logged sections
// and navigation. The tasks go to disk before the screen is built, and each later step starts from
// the state that the click before it left.
const QByteArray two_tasks = R"([
  {"date": "06/03/2025", "subject": "Maths", "task": "Exercices"},
  {"date": "10/03/2025", "subject": "Arts", "task": "Dessin"}
])";

json::Value agenda_on_disk(const TestHome& home) {
    return json::parse(home.read("user_lea/agenda.json").toStdString()).value_or(json::Value());
}

void click(QWidget& window, const char* object_name) {
    QTest::mouseClick(widget<QPushButton>(window, object_name), Qt::LeftButton);
}

}  // namespace

// The agenda built and used over a context that has no main window behind it.
class AgendaScreenTest : public QObject {
    Q_OBJECT

private slots:
    void the_agenda_works_through_its_context_alone() {
        FakeContext context("lea");
        context.home.write("user_lea/agenda.json", two_tasks);
        // Kept as parsed JSON, so that the undo check compares values and not the layout of the
        // file.
        const json::Value before = agenda_on_disk(context.home);
        AgendaScreen agenda(context);
        agenda.show_agenda();
        context.window().show();

        QCOMPARE(context.logged, QStringList({"Agenda"}));
        QCOMPARE(context.window().size(), QSize(900, 700));
        QCOMPARE(widget<QLabel>(context.window(), "agenda.task.0.text")->text(),
                 QString("  06/03/2025  |  Maths  |  Exercices"));

        click(context.window(), "agenda.task.0.delete");
        QCOMPARE(agenda_on_disk(context.home).as_array()->size(), std::size_t(1));
        // A deletion logs the section once more, on top of the entry made by opening the screen.
        QCOMPARE(context.logged, QStringList({"Agenda", "Agenda"}));
        click(context.window(), "agenda.undo");
        QCOMPARE(agenda_on_disk(context.home), before);

        click(context.window(), "agenda.back");
        // The fake's go() only records the request, so the screen is still there after this click.
        QCOMPARE(context.sent_to,
                 (QList<std::pair<Destination, QString>>{{Destination::Dashboard, QString()}}));
        QVERIFY(context.scripted.boxes.isEmpty());
    }
};

QTEST_MAIN(AgendaScreenTest)
#include "agenda_screen_test.moc"
