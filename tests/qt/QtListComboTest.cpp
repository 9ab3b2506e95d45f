#include "qt/QtListCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Under every style the editor may run with (Fusion, its default here, opens
// a list without an edit field as tall as the screen unless told otherwise),
// a long list opens twenty rows tall and scrolls the rest.
TEST(QtListCombo, ALongListOpensTwentyRowsTallUnderEveryStyle)
{
    const QString original = QApplication::style()->name();
    for (const QString& name : QStyleFactory::keys()) {
        QApplication::setStyle(name);
        for (bool editable : {false, true}) {
            CQtListCombo combo(nullptr);
            combo.setEditable(editable);
            for (int i = 0; i < 150; ++i)
                combo.addItem(QString("Country %1").arg(i));
            combo.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
            combo.showPopup();
            const QAbstractItemView* list = combo.view();
            ASSERT_TRUE(list->isVisible());
            const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
            ASSERT_GT(rowHeight, 0);
            EXPECT_EQ(list->viewport()->height() / rowHeight, CQtListCombo::kVisibleItems)
                << name.toStdString() << (editable ? ", editable" : "");
            combo.hidePopup();
        }
    }
    QApplication::setStyle(original);
}

} // namespace
