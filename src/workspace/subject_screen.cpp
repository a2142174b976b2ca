// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/subject_screen.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

#include "context/screen_context.h"
#include "store/paths.h"
#include "store/subject_files.h"
#include "store/workspace_files.h"
#include "ui/elided_text.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "workspace/copy_progress.h"
#include "workspace/entry_list.h"
#include "workspace/subject_entries.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Files dropped from the desktop's file manager, handed over as local paths.
class DropTarget : public QObject {
public:
    // The watched widget is also the parent, so Qt destroys the filter with it and the caller need
    // not keep a pointer.
    DropTarget(QWidget* area, std::function<void(const QStringList&)> on_drop)
        : QObject(area), on_drop_(std::move(on_drop)) {
        // Without this, Qt would not offer drags to the widget and the filter below would have
        // nothing to see.
        area->setAcceptDrops(true);
        area->installEventFilter(this);
    }

protected:
    // The filter sees the area's events before the area does. True ends the matter here; false
    // lets the area handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Left unaccepted, a drag of plain text or of web addresses alone cannot be dropped
            // here.
            if (local_files(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = local_files(drop->mimeData());
            if (files.isEmpty()) return false;
            drop->acceptProposedAction();
            on_drop_(files);
            return true;
        }
        return false;
    }

private:
    // Keeps the order of the drag and leaves out what is not a local file: two files dragged with
    // one web link give two paths. Missing data gives an empty list, which eventFilter takes as
    // "not for us".
    static QStringList local_files(const QMimeData* data) {
        QStringList files;
        if (!data) return files;
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) files << url.toLocalFile();
        return files;
    }

    std::function<void(const QStringList&)> on_drop_;
};

// The subject's folder; nothing for a name that cannot stand as one, nor for
// the name of one of the user folder's own files ("notes.json").
std::optional<fs::path> subject_folder(const fs::path& user_folder, const QString& name) {
    const std::string stored = name.toStdString();
    // The check comes before the join because joining an absolute path with "/" would discard
    // user_folder altogether.
    if (!has_subject_folder(stored)) return std::nullopt;
    return user_folder / utf8_path(stored);
}

// Each row is a key, then the French, English, Spanish and German texts; open_subject asks for
// them by key.
constexpr TextRow text_rows[] = {
    {"i", "📥 Importer", "📥 Import", "📥 Importar", "📥 Importieren"},
    {"empty", "Aucun fichier ici !", "No files here !", "¡No hay archivos aquí!", "Keine Dateien hier!"},
};

}  // namespace

const ScreenTraits SubjectScreen::traits{.name = "subject", .pupil = true, .sidebar = true};
const TextRows SubjectScreen::texts = text_rows;

// Builds the whole screen from what is on the disk now. Imports and deletions call it again rather
// than patching the rows, so a row's index always refers to the listing made in the same call.
void SubjectScreen::open_subject(const QString& name) {
    // A copy, since the heading and the log section change with the subject while the static
    // traits are shared by every visit.
    ScreenTraits visit = traits;
    visit.heading = context_.subject_display_name(name);
    visit.section = "Matière: " + name;
    const std::optional<ScreenStart> start = context_.start_screen(visit);
    if (!start) return;

    // The row is kept for the end of the method, where the file list is added beside the sidebar.
    const auto [sidebar, side, row] = start->sidebar;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* back = look::button(sidebar, "←");
    look::name(back, "subject.back", "Retour au menu");
    back->setMinimumHeight(32);
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Dashboard); });
    auto* import = look::button(sidebar, context_.t("i"), look::green);
    look::name(import, "subject.import", context_.t("i"));
    import->setMinimumHeight(32);
    // The name is captured by value: the click comes long after this call and its reference
    // parameter are gone.
    connect(import, &QPushButton::clicked, this, [this, name] { import_file(name); });
    side->addSpacing(20);
    side->addWidget(back);
    side->addSpacing(20);
    side->addWidget(import);
    side->addStretch();

    const auto [area, sheet] = look::scrolling_sheet(start->container, "subject.entries");
    area->setFocusPolicy(Qt::NoFocus);  // the rows' buttons inside are the stops
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 0, 20, 20);
    column->setSpacing(4);

    // 20 above and below, as the agenda's and the gradebook's headings have.
    auto* heading = new look::ElidedLabel(context_.subject_display_name(name), Qt::ElideRight, sheet);
    heading->setFont(look::font(look::Face::Light, 50));
    heading->setObjectName("subject.title");
    column->addSpacing(20);
    column->addWidget(heading);
    column->addSpacing(20);

    Platform& platform = context_.platform();
    QWidget* window = &context_.window();
    // Dereferencing current_user() needs a signed-in pupil; an empty value here would be undefined
    // behaviour.
    const std::optional<fs::path> folder =
        subject_folder(context_.get_user_path(*context_.current_user()), name);
    // What killed imports left behind is never shown, and goes now.
    if (folder) remove_stale_import_temporaries(*folder);
    // Read after the clean-up, so the listing does not hold a file that was just removed. A name
    // that cannot have a folder gives an empty list.
    const std::vector<fs::path> entries = folder ? list_folder(*folder) : std::vector<fs::path>();
    std::error_code error;
    // symlink_status does not follow links, so a link to a folder is reported as "not a folder"
    // below. A folder that does not exist yet is no error and simply shows as empty. With the
    // error argument, a failed look-up gives another type instead of throwing, and gets the box
    // too.
    const fs::file_type type = folder ? fs::symlink_status(*folder, error).type() : fs::file_type::not_found;
    if (type != fs::file_type::not_found && type != fs::file_type::directory)
        platform.error(window, "Erreur",
                       QString("« %1 » n'est pas un dossier : ses fichiers ne sont pas affichés. "
                               "Remplacez-le par un dossier, puis revenez ici.")
                           .arg(name));
    if (entries.empty()) {
        QFont italic = look::font(look::Face::Regular, 20);
        italic.setItalic(true);
        auto* empty = look::label(sheet, context_.t("empty"), italic, "gray");
        empty->setObjectName("subject.empty");
        column->addWidget(empty, 0, Qt::AlignLeft);
    } else {
        // Names and entries run in parallel: the index a row hands back picks the text for the
        // boxes from one and the path from the other, so neither may be sorted or filtered alone.
        QStringList names;
        for (const fs::path& entry : entries) names << shown_name(entry);
        // Holds its own copies of the folder and the entries, because the rows call it after
        // open_subject has returned. Dereferencing the folder is valid here, as entries can only
        // be filled when there is one.
        const auto path_of = [folder = *folder, entries](int entry) {
            return folder / entries[static_cast<std::size_t>(entry)];
        };
        const auto open = [this, window, path_of, names](int entry) {
            Platform& platform = context_.platform();
            if (!open_entry(platform, path_of(entry)))
                platform.error(window, "Erreur",
                               QString("« %1 » n'a pas pu être ouvert : aucune application "
                                       "associée n'a accepté de l'ouvrir.")
                                   .arg(names[entry]));
        };
        const auto remove = [this, window, name, path_of, names](int entry) {
            Platform& platform = context_.platform();
            const fs::path path = path_of(entry);
            std::error_code error;
            // Looked up again at the click, since the entry may have changed after the listing. A
            // link to a folder is not itself a directory, so it passes and the link can be
            // discarded.
            if (fs::is_directory(fs::symlink_status(path, error))) {
                platform.error(window, "Erreur",
                               QString("« %1 » est un dossier : seuls les fichiers peuvent être "
                                       "supprimés ici.")
                                   .arg(names[entry]));
                return;
            }
            // When the entry stayed where it was, the list is still right, so the box is shown
            // without a rebuild.
            const Discarded discarded = discard_entry(platform, path, window);
            if (discarded.stayed()) {
                platform.error(
                    window, "Erreur",
                    QString("« %1 » n'a pas pu être supprimé : %2.").arg(names[entry], discarded.reason));
                return;
            }
            // Taken before open_subject replaces the list this row belongs to.
            const QString gone = names[entry];
            open_subject(name);
            // Announced on the window rather than on a row, since the rows have just been rebuilt.
            look::announce(&context_.window(), discarded_notice(discarded, gone));
        };
        column->addWidget(new EntryList(area, sheet, names, {open, remove}));
    }
    column->addStretch();
    // Set once the sheet has its layout: QScrollArea does not show a widget whose layout is added
    // after setWidget.
    area->setWidget(sheet);
    row->addWidget(area, 1);

    // The viewport is the widget under the sheet, so a drag over a row that takes no drops itself
    // still ends up here.
    new DropTarget(area->viewport(), [this, name](const QStringList& files) { import_batch(name, files); });
    context_.focus_start(import);
}

// Closing the dialog without a choice changes nothing, and the screen is rebuilt only when a file
// was really copied.
void SubjectScreen::import_file(const QString& subject_name) {
    QWidget* window = &context_.window();
    const std::optional<QString> source = context_.platform().open_file(window, QString(), QString());
    if (!source) return;
    if (import_into(context_.get_user_path(*context_.current_user()), subject_name, *source, window))
        open_subject(subject_name);
}

// The text in `what` goes into the sentence as it is, so the caller supplies any quotation marks
// around a file name.
std::optional<fs::path> SubjectScreen::import_folder(const fs::path& user_folder, const QString& subject_name,
                                                     const QString& what, QWidget* box_parent) {
    std::optional<fs::path> folder = subject_folder(user_folder, subject_name);
    if (!folder)
        context_.platform().error(
            box_parent, "Erreur",
            QString("« %1 » ne peut pas servir de nom de dossier : %2 n'a pas été importé.")
                .arg(subject_name, what));
    return folder;
}

bool SubjectScreen::import_into(const fs::path& user_folder, const QString& subject_name,
                                const QString& source, QWidget* box_parent) {
    // Comes before the folder is worked out and the copy starts, so nothing is written for an
    // account that is gone.
    if (context_.sign_out_if_account_gone(box_parent)) return false;
    const QString file_name = QFileInfo(source).fileName();
    const std::optional<fs::path> folder =
        import_folder(user_folder, subject_name, "« " + file_name + " »", box_parent);
    if (!folder) return false;
    // The path is built from the bytes Qt uses for file names on this system, while the boxes use
    // the QString.
    const fs::path from = QFile::encodeName(source).toStdString();
    // Starts as a failure, so a copy that never stored its result could not pass for a success.
    CopyResult result{CopyResult::Status::Failed, {}};
    // The work writes to `result` by reference and the switch reads it straight after, so this
    // call must not return before the copy has ended.
    run_with_progress(
        box_parent, {QString("Copie de « %1 » dans « %2 »…").arg(file_name, subject_name), "%p %"},
        [&](const CopyProgress& progress) { result = copy_into_folder(from, *folder, progress); });
    switch (result.status) {
    case CopyResult::Status::Copied: return true;
    case CopyResult::Status::Cancelled: return false;
    case CopyResult::Status::SameFile:
        context_.platform().information(box_parent, "Info",
                                        QString("« %1 » est déjà ce fichier du dossier « %2 » : rien n'a été "
                                                "changé.")
                                            .arg(file_name, subject_name));
        return false;
    // Only a failure leaves the switch and reaches the error box below. Having no default lets the
    // compiler warn when a new status is not handled.
    case CopyResult::Status::Failed: break;
    }
    context_.platform().error(box_parent, "Erreur",
                              QString("« %1 » n'a pas été importé dans « %2 » : %3.")
                                  .arg(file_name, subject_name, QString::fromStdString(result.error)));
    return false;
}

namespace {

// French uses the singular for zero as well as one: 0 of 3 gives "0 fichier sur 3 a été copié", 2
// of 3 gives "2 fichiers sur 3 ont été copiés".
QString files_copied(std::size_t copied, std::size_t total) {
    return copied <= 1 ? QString("%1 fichier sur %2 a été copié").arg(copied).arg(total)
                       : QString("%1 fichiers sur %2 ont été copiés").arg(copied).arg(total);
}

// Enough lines to say what happened without a box taller than the screen.
constexpr std::size_t skipped_lines_shown = 15;

}  // namespace

void SubjectScreen::import_batch(const QString& subject_name, const QStringList& files) {
    QWidget* window = &context_.window();
    const fs::path user_folder = context_.get_user_path(*context_.current_user());
    // A single file takes the path of the file dialog, with its percentage and its own box for
    // each outcome, instead of a batch summary about one file.
    if (files.size() == 1) {
        if (import_into(user_folder, subject_name, files.front(), window)) open_subject(subject_name);
        return;
    }
    const std::optional<fs::path> folder = import_folder(user_folder, subject_name, "aucun fichier", window);
    if (!folder) return;
    std::vector<fs::path> sources;
    for (const QString& file : files) sources.emplace_back(QFile::encodeName(file).toStdString());
    BatchResult batch;
    // The number is put in before the subject's name, so a name containing "%1" is not mistaken
    // for a placeholder. In a Qt progress bar's format, %v is the current value and %m the
    // maximum.
    run_with_progress(
        window,
        {QString("Copie de %1 fichiers dans « %2 »…").arg(files.size()).arg(subject_name), "%v sur %m"},
        [&](const CopyProgress& progress) { batch = copy_batch_into_folder(sources, *folder, progress); });
    // Comes before any box, and also after a cancelled or stopped batch, so that the files that
    // did arrive are already listed behind the message.
    if (batch.copied > 0) open_subject(subject_name);
    // A batch that copied everything says nothing more: the new rows are the answer.
    if (!batch.cancelled && batch.stopped_by.empty() && batch.skipped.empty()) return;

    const QString count = files_copied(batch.copied, sources.size());
    // Cancelling takes precedence over a stop, and both over mere skips. Several texts given to
    // one arg() call are replaced in a single pass, so a "%1" inside a name stays as it is.
    QString text = batch.cancelled ? QString("Copie annulée : %1 dans « %2 ».").arg(count, subject_name)
                   : !batch.stopped_by.empty()
                       ? QString("La copie dans « %1 » s'est arrêtée : %2. %3.")
                             .arg(subject_name, QString::fromStdString(batch.stopped_by), count)
                       : QString("%1 dans « %2 ».").arg(count, subject_name);
    if (!batch.skipped.empty()) {
        text += "\n\nNon importés :";
        // With 18 skipped files, 15 reasons are listed and the line after them reads "… et 3
        // autres".
        for (std::size_t i = 0; i < std::min(batch.skipped.size(), skipped_lines_shown); ++i)
            text += "\n• " + QString::fromStdString(batch.skipped[i].reason);
        if (batch.skipped.size() > skipped_lines_shown)
            text += QString("\n… et %1 autres").arg(batch.skipped.size() - skipped_lines_shown);
    }
    // Skipped files and a cancelled copy are only information; a batch that had to stop is shown
    // as an error.
    if (batch.stopped_by.empty()) context_.platform().information(window, "Info", text);
    else
        context_.platform().error(window, "Erreur", text);
}
