/*
 * Turns typed text into the index of one search result. Each text change runs the search again and
 * rebuilds the list in result order, so a row number is also an index into the latest result. The
 * event filter on the field passes movement keys to the list and turns Enter into a choice, which
 * stores the row and accepts the dialog.
 */
#include "qt/QtGoToDialog.h"

#include "qt/QtText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFieldCharacters = 48;

bool MovesInList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool Chooses(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CQtGoToDialog::CQtGoToDialog(GoToSearch searchFunction, QWidget* owner)
    : QDialog(owner), search(std::move(searchFunction))
{
    setWindowTitle("Go To");
    auto* layout = new QVBoxLayout(this);
    field = new QLineEdit(this);
    field->setPlaceholderText("Province name or id, country name or tag, centre of trade");
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldCharacters);
    field->installEventFilter(this);
    layout->addWidget(field);
    list = new QListWidget(this);
    // Clicks choose rows, but the keyboard never leaves the field.
    list->setFocusPolicy(Qt::NoFocus);
    list->setUniformItemSizes(true);
    // The frame counts at top and bottom: rows of 18 pixels and a frame of 1 give 12 * 18 + 2 =
    // 218.
    list->setMinimumHeight(RowHeight() * kShownRows + 2 * list->frameWidth());
    layout->addWidget(list);
    connect(field, &QLineEdit::textChanged, this, [this](const QString& typed) { Refill(typed); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Choose(list->row(item)); });
    field->setFocus();
}

// Empties the list, so call it only while there are no rows to keep.
int CQtGoToDialog::RowHeight() const
{
    // A row of the list's own font and style, measured on a probe.
    list->addItem("Xg");
    const int height = list->sizeHintForRow(0);
    list->clear();
    return height;
}

void CQtGoToDialog::Refill(const QString& typed)
{
    list->clear();
    for (const std::string& text : search(ToSingleByte(typed)))
        list->addItem(FromSingleByte(text));
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void CQtGoToDialog::Choose(int row)
{
    // Enter on an empty list arrives here as row -1 and leaves the dialog open.
    if (row < 0 || row >= list->count())
        return;
    chosen = static_cast<std::size_t>(row);
    accept();
}

bool CQtGoToDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (MovesInList(key)) {
        QCoreApplication::sendEvent(list, event);
        return true;
    }
    if (Chooses(key)) {
        Choose(list->currentRow());
        // Handled here, so the key reaches neither the field nor the dialog's own Enter handling.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
