// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/account_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "admin/rules/account_row.h"
#include "admin/rules/account_search.h"
#include "ui/elided_text.h"
#include "ui/focus_rules.h"
#include "ui/kept_focus.h"
#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/windowed_column.h"

using namespace plumora;

namespace {

struct RowButton {
    const char* action;  // object name suffix
    const char* text;
    const char* accessible;
    int width;
    const char* color;
    std::function<void(const QString&)> AccountActions::*operation;
    bool needs_folder;
};

const RowButton files_button{"files",   "📂 Fichiers",           "Fichiers de", 80,
                             "#0050ef", &AccountActions::files, true};
const RowButton grade_button{"grade", "📝 Noter", "Noter", 75, "#008a00", &AccountActions::grade, true};
const RowButton unban_button{"unban", "✅ Débannir", "Débannir", 80, "#008a00", &AccountActions::unban, false};
const RowButton ban_button{"ban", "🚫 Bannir 3j", "Bannir", 80, "#d80073", &AccountActions::ban, false};
const RowButton activity_button{
    "activity", "📊 Activité", "Activité de", 90, "#825a2c", &AccountActions::activity, true};
const RowButton delete_button{"delete",  "🗑️ Supprimer",     "Supprimer", 90,
                              "#a20021", &AccountActions::remove, false};

const QString no_folder_note =
    "\n⚠️ Ce nom ne peut pas servir de dossier : aucune action sur ses fichiers.";

struct ShownAccount {
    std::size_t place;  // in the account map
    std::string name;
    Account record;
};
using Accounts = std::vector<ShownAccount>;

// Row kinds of the column; rows of one kind share a height.
enum RowKind { Heading, Empty, AccountRow, AccountWithoutFolder };

// One sheet for the whole list: a sheet of its own per widget would cost a
// parse and a style each.
QString list_sheet() {
    QString sheet = QString(
                        "QWidget[admin_part=\"list\"] { background: %1; }"
                        " QWidget[admin_part=\"row\"] { background: %2; }"
                        " QLabel[admin_part=\"note\"] { color: gray; }"
                        " QPushButton { border: none; border-radius: 0px; padding: 0px; }")
                        .arg(look::grey_111, look::grey_222);
    for (const RowButton* kind :
         {&files_button, &grade_button, &unban_button, &ban_button, &activity_button, &delete_button})
        sheet +=
            QString(" QPushButton[admin_action=\"%1\"] { background: %2; }").arg(kind->action, kind->color);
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

QWidget* make_heading(QWidget* parent) {
    auto* heading = new QLabel("Gestion des utilisateurs", parent);
    heading->setFont(look::font(look::Face::Regular, 20));
    return heading;
}

QWidget* make_empty_note(QWidget* parent, const QString& text) {
    auto* none = new QLabel(text, parent);
    none->setFont(look::font(look::Face::Regular, 13));
    none->setProperty("admin_part", "note");
    none->setObjectName("admin.empty");
    return none;
}

QWidget* make_account_row(const ShownAccount& account, int button_height, const AccountActions& actions,
                          QWidget* parent) {
    const auto& [place, key, record] = account;
    const QString username = QString::fromStdString(key);
    const QString prefix = QString("admin.row.%1.").arg(place);

    // A frame, not a plain widget: the column's transparent ".QWidget" rule is not for it.
    auto* row = new QFrame(parent);
    row->setAttribute(Qt::WA_StyledBackground, true);
    row->setProperty("admin_part", "row");
    row->setObjectName(prefix + "frame");
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 5, 5, 5);
    line->setSpacing(2);
    const bool folder = has_user_folder(key);
    // A long name is cut, whole in the tooltip, so that the buttons stay in sight.
    auto* info = new look::ElidedLabel(
        QString::fromStdString(account_row_text(key, record)) + (folder ? QString() : no_folder_note),
        Qt::ElideRight, row);
    info->setFont(look::font(look::Face::Regular, 14, true));
    info->setObjectName(prefix + "info");
    line->addWidget(info, 1);

    for (const RowButton* kind :
         {&files_button, &grade_button, offers_unban(record) ? &unban_button : &ban_button, &activity_button,
          &delete_button}) {
        if (kind->needs_folder && !folder) continue;
        auto* button = new RowButtonWidget(kind->text, QSize(kind->width, button_height), row);
        button->setProperty("admin_action", kind->action);
        button->setCursor(Qt::PointingHandCursor);
        look::name(button, prefix + kind->action, QString("%1 %2").arg(kind->accessible, username));
        if (kind == &delete_button) look::mark_destructive(button);
        QObject::connect(button, &QPushButton::clicked, button,
                         [operation = actions.*(kind->operation), username] { operation(username); });
        line->addWidget(button);
    }
    return row;
}

}  // namespace

QWidget* make_account_list(QWidget* parent, const json::Object& users, AccountActions actions,
                           const QString& query) {
    auto accounts = std::make_shared<Accounts>();
    const std::string wanted = query.toStdString();
    std::size_t place = 0;
    for (const auto& [key, value] : users) {
        if (name_matches(key, wanted)) accounts->push_back({place, key, Account::read(*value.as_object())});
        ++place;
    }
    const QString none = users.empty() ? "Aucun utilisateur enregistré." : "Aucun élève ne correspond.";

    // The heading, then one place per account (5 above and 5 below each row)
    // or the note that there is none.
    std::vector<WindowedColumn::Slot> places{{Heading, 10, 5}};
    if (accounts->empty()) places.push_back({Empty, 5, 5});
    for (const ShownAccount& account : *accounts)
        places.push_back({has_user_folder(account.name) ? AccountRow : AccountWithoutFolder, 5, 5});
    places.back().below += 10;

    // The buttons' height, measured once under the list's sheet rather than by every row.
    QWidget probe_parent;
    probe_parent.setStyleSheet(list_sheet());
    auto* probe = new QPushButton(files_button.text, &probe_parent);
    probe->ensurePolished();
    const int button_height = probe->sizeHint().height();

    const auto make_row = [accounts, button_height, actions = std::move(actions), none](
                              std::size_t index, QWidget* sheet) -> QWidget* {
        if (index == 0) return make_heading(sheet);
        if (accounts->empty()) return make_empty_note(sheet, none);
        return make_account_row((*accounts)[index - 1], button_height, actions, sheet);
    };
    // The rows are laid out after the column's sheet is set: it gives them their sizes.
    auto* list = new WindowedColumn(parent, std::move(places), make_row, 10, list_sheet());
    look::name(list, "admin.list", "Comptes des élèves");
    list->setAttribute(Qt::WA_StyledBackground, true);
    list->setProperty("admin_part", "list");
    return list;
}

QWidget* make_account_finder(QWidget* parent, const json::Object& users, AccountActions actions) {
    auto* finder = new QWidget(parent);
    auto* column = new QVBoxLayout(finder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* search = look::entry(finder, "Rechercher un élève");
    look::name(search, "admin.search", "Rechercher un élève");
    look::keep_text_on_rebuild(search);
    column->addWidget(search);
    look::clear_on_escape(search);

    // The accounts as this build was given them: the panel is built again after any change.
    const auto shown = std::make_shared<const json::Object>(users);
    QWidget* list = make_account_list(finder, *shown, actions, search->text());
    column->addWidget(list, 1);
    QObject::connect(
        search, &QLineEdit::textChanged, finder,
        [finder, column, shown, actions = std::move(actions), list](const QString& query) mutable {
            QWidget* filtered = make_account_list(finder, *shown, actions, query);
            column->replaceWidget(list, filtered);
            // Typed into the field, the old list is running no event of its own.
            delete std::exchange(list, filtered);
        });
    return finder;
}
