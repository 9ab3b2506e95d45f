/*
 * Shows the model's problems in a table and sends the user's choices back to the model. The
 * constructor builds the widgets, registers itself as the model's view and then fills itself
 * through the two view notifications it overrides. Rows carry no key of their own: a table row's
 * position is its index in the model.
 */
#include "qt/QtProblemList.h"

#include "qt/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Room for a line of the table's columns at the start; the user may drag
// the splitter either way from there.
constexpr int kMinimumWidth = 240;
// Severity, place and about take 64 + 130 + 150 = 344 of these pixels, leaving 216, less margins
// and frame, for the message.
constexpr int kFirstWidth = 560;
constexpr int kPlaceWidth = 130;
constexpr int kSeverityWidth = 64;
constexpr int kAboutWidth = 150;

} // namespace

CQtProblemList::CQtProblemList(CProblemList& listModel, QWidget* parent) : QWidget(parent), model(listModel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    summary = new QLabel(this);
    summary->setTextFormat(Qt::PlainText);
    checkNow = new QPushButton(QStringLiteral("&Check now"), this);
    checkNow->setToolTip(QStringLiteral("Runs the checks made before saving, without saving or changing anything"));
    top->addWidget(summary, 1);
    top->addWidget(checkNow);
    layout->addLayout(top);

    table = new QTreeWidget(this);
    table->setColumnCount(CProblemList::kColumnCount);
    QStringList titles;
    for (int column = 0; column < CProblemList::kColumnCount; ++column)
        titles << QString::fromLatin1(CProblemList::ColumnTitle(column));
    table->setHeaderLabels(titles);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAlternatingRowColors(true);
    table->setColumnWidth(CProblemList::COLUMN_SEVERITY, kSeverityWidth);
    table->setColumnWidth(CProblemList::COLUMN_PLACE, kPlaceWidth);
    table->setColumnWidth(CProblemList::COLUMN_ABOUT, kAboutWidth);
    layout->addWidget(table, 1);
    setMinimumWidth(kMinimumWidth);

    // A double-click or Enter (the view's activation).
    connect(table, &QTreeWidget::activated, this, [this](const QModelIndex& index) {
        // An invalid index has row -1, which the cast would turn into a huge number. Valid rows
        // match the model's only while the table stays unsorted.
        if (index.isValid())
            model.UserChoose(static_cast<std::size_t>(index.row()));
    });
    connect(checkNow, &QPushButton::clicked, this, [this] { model.UserCheckNow(); });

    model.SetView(this);
    ProblemsChanged();
    ShownChanged();
}


void CQtProblemList::ProblemsChanged()
{
    // Deletes the old items too, so no pointer to one may be kept across a change.
    table->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t row = 0; row < model.Rows().size(); ++row) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < CProblemList::kColumnCount; ++column) {
            const QString text = FromSingleByte(model.CellText(row, column));
            item->setText(column, text);
            item->setToolTip(column, column == CProblemList::COLUMN_PLACE ? FromSingleByte(model.PlaceTip(row)) : text);
        }
        items << item;
    }
    table->addTopLevelItems(items);
    summary->setText(FromSingleByte(model.Summary()));
}

QSize CQtProblemList::sizeHint() const
{
    return QSize(kFirstWidth, QWidget::sizeHint().height());
}

void CQtProblemList::ShownChanged()
{
    // An explicit hide holds when the parent is shown later, so a list hidden from the start stays
    // hidden.
    setVisible(model.IsShown());
}
