#include "admin/account_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "admin/rules/account_row.h"
#include "app/plumora.h"
#include "ui/elided_text.h"
#include "ui/look.h"

using namespace plumora;

namespace {

struct RowButton {
    const char* action;  // object name suffix
    const char* text;
    const char* accessible;
    int width;
    const char* color;
    void (Plumora::*operation)(const QString&);
    bool needs_folder;
};

const RowButton files_button{"files", "📂 Fichiers", "Fichiers de", 80, "#0050ef",
                             &Plumora::admin_view_files, true};
const RowButton grade_button{"grade", "📝 Noter", "Noter", 75, "#008a00",
                             &Plumora::admin_add_note, true};
const RowButton unban_button{"unban", "✅ Débannir", "Débannir", 80, "#008a00",
                             &Plumora::admin_unban_user, false};
const RowButton ban_button{"ban", "🚫 Bannir 3j", "Bannir", 80, "#d80073",
                           &Plumora::admin_ban_user, false};
const RowButton activity_button{"activity", "📊 Activité", "Activité de", 90, "#825a2c",
                                &Plumora::admin_view_activity, true};
const RowButton delete_button{"delete", "🗑️ Supprimer", "Supprimer", 90, "#a20021",
                              &Plumora::admin_delete_user, false};

const QString no_folder_note =
    "\n⚠️ Ce nom ne peut pas servir de dossier : aucune action sur ses fichiers.";

// Enough rows to fill the window and some, built at a time.
constexpr std::size_t rows_per_batch = 30;

// One sheet for the whole list: a sheet of its own per widget would cost a
// parse and a style each.
QString list_sheet() {
    QString sheet = QString("QWidget[admin_part=\"list\"] { background: %1; }"
                            " QWidget[admin_part=\"row\"] { background: %2; }"
                            " QLabel[admin_part=\"note\"] { color: gray; }"
                            " QPushButton { border: none; border-radius: 0px; padding: 0px; }")
                        .arg(look::grey_111, look::grey_222);
    for (const RowButton* kind : {&files_button, &grade_button, &unban_button, &ban_button,
                                  &activity_button, &delete_button})
        sheet += QString(" QPushButton[admin_action=\"%1\"] { background: %2; }")
                     .arg(kind->action, kind->color);
    // None has a hover colour of its own: the toolkit's, last so that it wins over the fills;
    // the focus frame is the one every other screen shows.
    return sheet + " QPushButton:hover { background: " + look::theme_button_hover + "; }" +
           " QPushButton:focus { border: 2px solid " + look::focus_ring + "; }";
}

// A row button of a size known beforehand. Asked for its size, a plain button
// shapes its emoji text anew each time.
class RowButtonWidget final : public QPushButton {
public:
    RowButtonWidget(const QString& text, QSize size, QWidget* parent)
        : QPushButton(text, parent), size_(size) {
        setFixedSize(size);
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

private:
    QSize size_;
};

}  // namespace

AccountList::AccountList(QScrollArea* area, const json::Object& users, Plumora& app)
    : QWidget(area), app_(app), area_(area) {
    setAttribute(Qt::WA_StyledBackground, true);
    setProperty("admin_part", "list");
    setStyleSheet(list_sheet());
    for (const auto& [key, value] : users) accounts_.emplace_back(key, *value.as_object());

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(10, 10, 10, 10);
    column_->setSpacing(10);  // 5 above and 5 below each row
    auto* heading = new QLabel("Gestion des utilisateurs", this);
    heading->setFont(look::font(look::Face::Regular, 20));
    column_->addWidget(heading);
    if (accounts_.empty()) {
        auto* none = new QLabel("Aucun utilisateur enregistré.", this);
        none->setFont(look::font(look::Face::Regular, 13));
        none->setProperty("admin_part", "note");
        none->setObjectName("admin.empty");
        column_->addWidget(none);
    }
    column_->addStretch();

    QPushButton probe(files_button.text, this);
    probe.ensurePolished();
    button_height_ = probe.sizeHint().height();

    for (std::size_t i = 0; i < std::min(rows_per_batch, accounts_.size()); ++i) add_row(i);
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &AccountList::add_rows_while_in_view);
    connect(bar, &QScrollBar::rangeChanged, this, &AccountList::add_rows_while_in_view);
}

void AccountList::add_rows_while_in_view() {
    const QScrollBar* bar = area_->verticalScrollBar();
    // The rows built so far end less than a page below what is shown.
    if (built_ >= accounts_.size() || bar->maximum() - bar->value() > bar->pageStep()) return;
    const std::size_t end = std::min(built_ + rows_per_batch, accounts_.size());
    while (built_ < end) add_row(built_);
}

void AccountList::add_row(std::size_t index) {
    const auto& [key, record] = accounts_[index];
    const QString username = QString::fromStdString(key);
    const QString prefix = QString("admin.row.%1.").arg(index);
    built_ = index + 1;

    auto* row = new QWidget(this);
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setProperty("admin_part", "row");
    row->setObjectName(prefix + "frame");
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 5, 5, 5);
    line->setSpacing(2);
    const bool folder = has_user_folder(key);
    // A long name is cut, whole in the tooltip, so that the buttons stay in sight.
    auto* info = new look::ElidedLabel(QString::fromStdString(account_row_text(key, record)) +
                                           (folder ? QString() : no_folder_note),
                                       Qt::ElideRight, row);
    info->setFont(look::font(look::Face::Regular, 14, true));
    info->setObjectName(prefix + "info");
    line->addWidget(info, 1);

    for (const RowButton* kind : {&files_button, &grade_button,
                                  offers_unban(record) ? &unban_button : &ban_button,
                                  &activity_button, &delete_button}) {
        if (kind->needs_folder && !folder) continue;
        auto* button = new RowButtonWidget(kind->text, QSize(kind->width, button_height_), row);
        button->setProperty("admin_action", kind->action);
        button->setCursor(Qt::PointingHandCursor);
        look::name(button, prefix + kind->action, QString("%1 %2").arg(kind->accessible, username));
        const auto operation = kind->operation;
        Plumora* app = &app_;
        connect(button, &QPushButton::clicked, app, [app, operation, username] { (app->*operation)(username); });
        line->addWidget(button);
    }
    // Above the closing stretch.
    column_->insertWidget(column_->count() - 1, row);
}
