#pragma once
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "store/json.h"

class Plumora;
class QScrollArea;
class QVBoxLayout;

// The panel's list of accounts, inside `area`. Rows are built as they scroll
// into view: each row is half a dozen widgets under a style sheet, and
// building hundreds of them before showing any is what made a large panel
// slow to appear.
class AccountList final : public QWidget {
public:
    AccountList(QScrollArea* area, const plumora::json::Object& users, Plumora& app);

private:
    void add_rows_while_in_view();
    void add_row(std::size_t index);

    Plumora& app_;
    QScrollArea* area_;
    QVBoxLayout* column_;
    std::vector<std::pair<std::string, plumora::json::Object>> accounts_;
    std::size_t built_ = 0;
    int button_height_ = 0;
};
