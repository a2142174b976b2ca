#include <QStringList>

#include "app/data_files.h"
#include "app/plumora.h"
#include "store/json_file.h"
#include "store/record_fields.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/reminders.h"

using namespace plumora;

void Plumora::remind_due_tasks() {
    if (!current_user) return;
    // One reading of the clock gives both today and tomorrow.
    const DateTime now = to_datetime(platform_.now());
    const agenda::Date today{now.year, now.month, now.day};
    const std::string pupil = current_user->toStdString();
    if (reminded_days.sent(pupil, today)) return;
    // Only read: a file the agenda cannot use is reported when the pupil opens it.
    const SharedFile agenda_file = files().folder.agenda(pupil);
    const LoadedJson loaded = load_json_file(agenda_file.file);
    if (loaded.status != LoadedJson::Status::Ok || agenda_file.shape(loaded.value)) return;
    QStringList lines;
    for (const std::string& line : reminded_days.to_send(pupil, record::read_list<Task>(*loaded.value.as_array()), today))
        lines << QString::fromStdString(line);
    if (!lines.isEmpty()) platform_.show_notification(agenda::reminder_summary, lines);
}
