#include "platform/qt/QtDialogView.h"

#include "platform/Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

enum : int { kName = 1, kCount, kList, kCheck, kRadioA, kRadioB, kSlider };

CDialogTemplate Layout()
{
    CDialogTemplate layout;
    layout.width = 200;
    layout.height = 300;
    layout.controls = {
        {kName, ControlKind::Edit, 5, 5, 150, 22, "", ComboOrder::Unsorted, 0},
        {kCount, ControlKind::NumberEdit, 5, 30, 150, 22, "", ComboOrder::Unsorted, 0},
        {kList, ControlKind::ListCombo, 5, 55, 150, 22, "", ComboOrder::Sorted, 0},
        {kCheck, ControlKind::CheckBox, 5, 80, 150, 22, "Check", ComboOrder::Unsorted, 0},
        {kRadioA, ControlKind::RadioButton, 5, 105, 150, 22, "A", ComboOrder::Unsorted, 1},
        {kRadioB, ControlKind::RadioButton, 5, 130, 150, 22, "B", ComboOrder::Unsorted, 1},
        {kSlider, ControlKind::TrackBar, 5, 155, 150, 22, "", ComboOrder::Unsorted, 0},
    };
    return layout;
}

class CLogHandler : public IDialogHandler {
public:
    void OnInit(CDialog&) override {}
    void OnCommand(CDialog& dialog, int id, ControlNotification notification) override
    {
        const char* kinds[] = {"click", "select", "edit", "release"};
        log.push_back(std::to_string(id) + " " + kinds[static_cast<int>(notification)] + " " +
                      dialog.GetItemText(id));
    }
    std::vector<std::string> log;
};

class QtDialogViewTest : public testing::Test {
protected:
    QtDialogViewTest() : model(Layout(), &handler), view(new CQtDialogView(model, nullptr))
    {
        model.Show(true);
    }
    ~QtDialogViewTest() override { delete view.data(); }

    // A click on the box or the dot itself (the middle of a wide control is
    // beyond its text).
    void ClickIndicator(int id)
    {
        QWidget* widget = view->ControlWidget(id);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }

    template <class Widget>
    Widget* W(int id)
    {
        return static_cast<Widget*>(view->ControlWidget(id));
    }

    CLogHandler handler;
    CDialog model;
    QPointer<CQtDialogView> view;
};

TEST_F(QtDialogViewTest, TypingReachesTheModelKeyByKey)
{
    QTest::keyClicks(W<QLineEdit>(kName), "Ab");
    EXPECT_EQ(model.GetItemText(kName), "Ab");
    EXPECT_TRUE(model.IsItemModified(kName));
    EXPECT_EQ(handler.log, (std::vector<std::string>{"1 edit A", "1 edit Ab"}));

    QTest::keyClicks(W<QLineEdit>(kCount), "1x2");
    EXPECT_EQ(model.GetItemText(kCount), "12");
    EXPECT_EQ(W<QLineEdit>(kCount)->text(), "12");

    handler.log.clear();
    model.SetItemText(kName, "Set by code");
    EXPECT_EQ(W<QLineEdit>(kName)->text(), "Set by code");
    EXPECT_FALSE(model.IsItemModified(kName));
    EXPECT_TRUE(handler.log.empty());
}

TEST_F(QtDialogViewTest, CombosMirrorTheModelAndReportTheUsersChoice)
{
    model.ComboAddString(kList, "Sweden");
    model.ComboAddString(kList, "Austria");
    model.ComboSetSelection(kList, 0);
    auto* combo = W<QComboBox>(kList);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Austria");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(handler.log.empty());

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(model.ComboGetSelection(kList), 1);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"3 select Sweden"}));

    model.ComboSetSelection(kList, -1);
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(QtDialogViewTest, ButtonsToggleOnceAndRadiosExclude)
{
    ClickIndicator(kCheck);
    EXPECT_TRUE(model.IsItemChecked(kCheck));
    EXPECT_TRUE(W<QCheckBox>(kCheck)->isChecked());

    ClickIndicator(kRadioA);
    ClickIndicator(kRadioB);
    EXPECT_FALSE(model.IsItemChecked(kRadioA));
    EXPECT_FALSE(W<QRadioButton>(kRadioA)->isChecked());
    EXPECT_TRUE(W<QRadioButton>(kRadioB)->isChecked());
    EXPECT_EQ(handler.log, (std::vector<std::string>{"4 click Check", "5 click A", "6 click B"}));

    model.CheckItem(kRadioB, false); // code may clear a group
    EXPECT_FALSE(W<QRadioButton>(kRadioB)->isChecked());

    model.EnableItem(kCheck, false);
    EXPECT_FALSE(W<QCheckBox>(kCheck)->isEnabled());
    ClickIndicator(kCheck);
    EXPECT_EQ(handler.log.size(), 3u);
}

TEST_F(QtDialogViewTest, TrackBarsReportOnRelease)
{
    model.TrackSetRange(kSlider, 0, 10);
    model.TrackSetPosition(kSlider, 2);
    auto* slider = W<QSlider>(kSlider);
    EXPECT_EQ(slider->value(), 2);
    slider->setValue(7); // as a drag would, then the mouse lets go
    QTest::mouseRelease(slider, Qt::LeftButton);
    EXPECT_EQ(model.TrackPosition(kSlider), 7);
    EXPECT_EQ(handler.log.size(), 1u);
    EXPECT_EQ(handler.log[0].substr(0, 9), "7 release");
}

TEST(QtDialogView, GoesWithItsModel)
{
    CLogHandler handler;
    auto model = std::make_unique<CDialog>(Layout(), &handler);
    QPointer<CQtDialogView> view = new CQtDialogView(*model, nullptr);
    model->Show(true);
    EXPECT_TRUE(view->isVisible());
    model.reset();
    ASSERT_FALSE(view.isNull());
    EXPECT_FALSE(view->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

} // namespace
