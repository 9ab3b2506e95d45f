#pragma once

#include "platform/Platform.h"

#include <QDialog>
#include <cstddef>
#include <optional>

class QLineEdit;
class QListWidget;

// The go-to prompt on screen: a field and below it the list the search
// gives for what is typed, refilled after every change with its first row
// selected. Up, Down, Page Up and Page Down move in the list while the
// keyboard stays in the field; Enter or a double click chooses a row,
// Escape cancels.
class CQtGoToDialog : public QDialog {
public:
    // Rows the list shows without scrolling.
    static constexpr int kShownRows = 12;

    CQtGoToDialog(GoToSearch search, QWidget* owner);

    // The row chosen, once the dialog was accepted; nothing otherwise.
    std::optional<std::size_t> Chosen() const { return chosen; }

    QLineEdit* Field() const { return field; }
    QListWidget* List() const { return list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refill(const QString& typed);
    void Choose(int row);
    int RowHeight() const;

    GoToSearch search;
    QLineEdit* field = nullptr;
    QListWidget* list = nullptr;
    std::optional<std::size_t> chosen;
};
