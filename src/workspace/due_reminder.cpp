// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringList>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/json_file.h"
#include "store/record_fields.h"
#include "store/shared_file.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "workspace/dashboard_screen.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/reminders.h"

using namespace plumora;

void Dashboard::remind_due_tasks() {
    const std::optional<QString>& current_user = context_.current_user();
    if (!current_user) return;
    // One reading of the clock gives both today and tomorrow.
    Platform& platform = context_.platform();
    const DateTime now = to_datetime(platform.now());
    const agenda::Date today{now.year, now.month, now.day};
    const std::string pupil = current_user->toStdString();
    if (reminded_days_.sent(pupil, today)) return;
    // Only read: a file the agenda cannot use is reported when the pupil opens it.
    const LoadedJson loaded = read_shared_file(context_.files().folder.agenda(pupil));
    if (loaded.status != LoadedJson::Status::Ok) return;
    QStringList lines;
    for (const std::string& line :
         reminded_days_.to_send(pupil, record::read_list<Task>(*loaded.value.as_array()), today))
        lines << QString::fromStdString(line);
    if (!lines.isEmpty()) platform.show_notification(agenda::reminder_summary, lines);
}
