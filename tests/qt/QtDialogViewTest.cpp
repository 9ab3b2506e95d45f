#include "qt/QtDialogView.h"

#include "data/TextDatabase.h"
#include "panels/PanelSelection.h"
#include "panels/PolicyPage.h"
#include "panels/CountryPanel.h"
#include "panels/OverviewPage.h"
#include "panels/CotPanel.h"
#include "panels/DiplomacyPanel.h"
#include "panels/ProvincePanel.h"
#include "panels/RelationsPage.h"
#include "panels/TechPage.h"
#include "panels/UnitsPage.h"
#include "base/DataPath.h"
#include "platform/Dialog.h"
#include "sampledata/SampleDataWriter.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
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
        // The focus moves, and so leaves a control, only in the active window.
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view));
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

// Each keystroke reaches the model's field; the handler hears of the text
// once, when editing is finished.
TEST_F(QtDialogViewTest, TypingReachesTheModelKeyByKeyAndActsWhenFinished)
{
    auto* name = W<QLineEdit>(kName);
    name->setFocus();
    QTest::keyClicks(name, "Ab");
    EXPECT_EQ(model.GetItemText(kName), "Ab");
    EXPECT_TRUE(model.IsItemModified(kName));
    EXPECT_TRUE(handler.log.empty());
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"1 edit Ab"}));

    handler.log.clear();
    auto* count = W<QLineEdit>(kCount);
    count->setFocus();
    QTest::keyClicks(count, "1x2");
    EXPECT_EQ(model.GetItemText(kCount), "12");
    EXPECT_EQ(count->text(), "12");
    EXPECT_TRUE(handler.log.empty());
    // Input to another control finishes the edit first.
    ClickIndicator(kCheck);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"2 edit 12", "4 click Check"}));

    handler.log.clear();
    model.SetItemText(kName, "Set by code");
    EXPECT_EQ(name->text(), "Set by code");
    EXPECT_FALSE(model.IsItemModified(kName));
    EXPECT_TRUE(handler.log.empty());
}

// The undo keys are the window's wherever the focus is: a field declines them.
TEST_F(QtDialogViewTest, FieldsLeaveTheUndoKeysToTheWindow)
{
    auto* name = W<QLineEdit>(kName);
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
          QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        QKeyEvent override(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
        override.ignore();
        QApplication::sendEvent(name, &override);
        EXPECT_FALSE(override.isAccepted()) << keys.toCombined();
    }
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    copy.ignore();
    QApplication::sendEvent(name, &copy);
    EXPECT_TRUE(copy.isAccepted()); // the field keeps its other keys
}

TEST_F(QtDialogViewTest, CombosMirrorTheModelAndActOncePerChoice)
{
    model.ComboAddString(kList, "Sweden");
    model.ComboAddString(kList, "Austria");
    model.ComboAddString(kList, "Bohemia");
    model.ComboSetSelection(kList, 0);
    auto* combo = W<QComboBox>(kList);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Austria");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(handler.log.empty());

    // Arrow keys on the closed list browse; the choice counts once, when
    // the user is done with the list.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(model.ComboGetSelection(kList), 2);
    EXPECT_TRUE(handler.log.empty());
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"3 select Sweden"}));

    // Browsing, then leaving the list.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(handler.log.size(), 1u);
    W<QLineEdit>(kName)->setFocus();
    EXPECT_EQ(handler.log.back(), "3 select Bohemia");

    // An item chosen from the open list counts at once, but not the item
    // already chosen.
    emit combo->activated(1);
    EXPECT_EQ(handler.log.size(), 2u);
    emit combo->activated(0);
    EXPECT_EQ(handler.log.back(), "3 select Austria");

    model.ComboSetSelection(kList, -1);
    EXPECT_EQ(combo->currentIndex(), -1);
}

// A wheel turn over a list the user has not chosen to work in changes
// nothing, either way round, and does not take the focus.
TEST_F(QtDialogViewTest, TheWheelPassesOverAnUnfocusedList)
{
    for (const char* text : {"Austria", "Bohemia", "Sweden"})
        model.ComboAddString(kList, text);
    model.ComboSetSelection(kList, 1);
    auto* combo = W<QComboBox>(kList);
    ASSERT_FALSE(combo->hasFocus());
    for (int delta : {-120, 120}) {
        const QPointF inside(10, 10);
        QWheelEvent wheel(inside, combo->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        EXPECT_EQ(combo->currentIndex(), 1) << delta;
        EXPECT_FALSE(combo->hasFocus()) << delta;
    }
    EXPECT_EQ(model.ComboGetSelection(kList), 1);
    EXPECT_TRUE(handler.log.empty());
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

TEST_F(QtDialogViewTest, TrackBarsReportWhenLetGoAndWhenMovedByAKey)
{
    model.TrackSetRange(kSlider, 0, 10);
    model.TrackSetPosition(kSlider, 2);
    auto* slider = W<QSlider>(kSlider);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_TRUE(handler.log.empty());

    slider->setSliderDown(true); // a drag: nothing until the mouse lets go
    slider->setValue(5);
    slider->setValue(7);
    EXPECT_TRUE(handler.log.empty());
    QTest::mouseRelease(slider, Qt::LeftButton);
    EXPECT_EQ(model.TrackPosition(kSlider), 7);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"7 release "}));

    slider->setSliderDown(false);
    handler.log.clear();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(model.TrackPosition(kSlider), 6);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(model.TrackPosition(kSlider), 10);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"7 release ", "7 release "}));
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

// Whether a label's or button's whole text shows in its widget at the font
// it has now.
testing::AssertionResult TextFits(const QWidget* widget)
{
    const QString name = widget->property("controlId").toString();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect space = label->contentsRect();
        const QString text = label->text();
        QSize need(metrics.horizontalAdvance(text), metrics.height());
        if (label->wordWrap())
            need = metrics.boundingRect(QRect(0, 0, space.width(), 1 << 20), Qt::TextWordWrap, text).size();
        if (need.width() <= space.width() && need.height() <= space.height())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "label " << name.toStdString() << " \"" << text.toStdString()
                                           << "\" needs " << need.width() << " x " << need.height() << ", has "
                                           << space.width() << " x " << space.height();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button == nullptr || button->sizeHint().width() <= button->width())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "button " << name.toStdString() << " \"" << button->text().toStdString()
                                       << "\" needs " << button->sizeHint().width() << ", has " << button->width();
}

// Controls that cover each other (a group box and what it frames do not count).
std::vector<std::string> Overlaps(const CDialog& dialog, const CQtDialogView& view)
{
    std::vector<std::string> found;
    for (const CControl& a : dialog.Controls()) {
        for (const CControl& b : dialog.Controls()) {
            if (a.Id() >= b.Id() || a.Kind() == ControlKind::GroupBox || b.Kind() == ControlKind::GroupBox)
                continue;
            if (view.ControlWidget(a.Id())->geometry().intersects(view.ControlWidget(b.Id())->geometry()))
                found.push_back(std::to_string(a.Id()) + " and " + std::to_string(b.Id()));
        }
    }
    return found;
}

// The game's texts as the generated data directory has them.
void LoadSampleTexts()
{
    CTempDir dir;
    std::string table;
    for (const char* key : CSampleDataWriter::EditorKeys()) {
        table += key;
        for (int column = 0; column < CTextDatabase::kColumnCount; ++column)
            table += ";" + CSampleDataWriter::EditorKeyText(key);
        table += ";\r\n";
    }
    dir.Write("config/text.csv", table + "#EOF;\r\n");
    SetDataDirectory(dir.Path());
    ASSERT_TRUE(TextDatabase().Load(0));
    SetDataDirectory(".");
}

// Every label and button of a page shows whole inside the page, no control
// covers another, and the labels carry the texts given. Answers the font the
// view took for it.
QFont ExpectEveryTextShowsWhole(const CDialogTemplate& layout, IDialogHandler& handler,
                               const std::vector<std::pair<int, std::string>>& texts)
{
    CDialog dialog(layout, &handler);
    CQtDialogView view(dialog, nullptr);
    dialog.Initialise();
    dialog.Show(true);
    for (const auto& [id, text] : texts)
        EXPECT_EQ(dialog.GetItemText(id), text);
    for (const CControl& control : dialog.Controls()) {
        const QWidget* widget = view.ControlWidget(control.Id());
        EXPECT_TRUE(TextFits(widget));
        EXPECT_TRUE(QRect(QPoint(0, 0), view.size()).contains(widget->geometry())) << control.Id();
        if (control.Kind() == ControlKind::Static) {
            EXPECT_EQ(static_cast<const QLabel*>(widget)->text().toStdString(), control.text);
        }
    }
    EXPECT_EQ(Overlaps(dialog, view), std::vector<std::string>{}) << layout.resourceId;
    return view.font();
}

TEST(QtDialogViewFit, EveryTextOfTheProvincePageShowsWhole)
{
    LoadSampleTexts();
    CPanelSelection selection;
    CProvincePanel panel{selection};
    ExpectEveryTextShowsWhole(CProvincePanel::Layout(), panel, {{1186, "Native Aggression (0-9):"}});
}

TEST(QtDialogViewFit, EveryTextOfTheCountryPanelAndOverviewPageShowsWhole)
{
    LoadSampleTexts();
    CPanelSelection selection;
    const bool loaded = true;
    CCountryPanel panel(selection, loaded);
    EXPECT_EQ(ExpectEveryTextShowsWhole(CCountryPanel::Layout(), panel,
                                        {{CCountryPanel::ID_TECH, "Technology/Traits"}}),
              QApplication::font());
    CUnitsPage units(selection);
    EXPECT_EQ(ExpectEveryTextShowsWhole(CUnitsPage::Layout(), units, {{1153, "Transports:"}}), QApplication::font());
    COverviewPage overview(selection, nullptr);
    EXPECT_EQ(ExpectEveryTextShowsWhole(COverviewPage::Layout(0, 0), overview,
                                        {{1131, "Reputation (0-100):"}, {1137, "Missionaries (0-6):"}}),
              QApplication::font());
}

TEST(QtDialogViewFit, EveryTextOfThePolicyAndTechnologyPagesShowsWhole)
{
    LoadSampleTexts();
    CPanelSelection selection;
    // Both fit without a smaller font.
    CPolicyPage policy(selection);
    EXPECT_EQ(ExpectEveryTextShowsWhole(CPolicyPage::Layout(), policy, {{1161, "Free Subjects - Serfs"}}),
              QApplication::font());
    CTechPage tech(selection);
    EXPECT_EQ(ExpectEveryTextShowsWhole(CTechPage::Layout(), tech,
                                        {{CTechPage::ID_INFRA_LABEL, "Infrastructure (0 - 10):"}}),
              QApplication::font());
}

// The relations page sits below the country panel's buttons and fits the
// rest of the panel.
TEST(QtDialogViewFit, EveryTextOfTheRelationsPageShowsWhole)
{
    LoadSampleTexts();
    CPanelSelection selection;
    CRelationsPage relations(selection);
    const CDialogTemplate layout = CRelationsPage::Layout();
    EXPECT_LE(CCountryPanel::kSubPageTop + layout.height, CCountryPanel::Layout().height);
    EXPECT_EQ(ExpectEveryTextShowsWhole(layout, relations,
                                        {{CRelationsPage::ID_VALUE_LABEL, "Relation (-200 - 200):"},
                                         {CRelationsPage::ID_NEW, "Add Casus Belli"},
                                         {CRelationsPage::ID_ACCESS, "Grant Military Access"}}),
              QApplication::font());
}

TEST(QtDialogViewFit, EveryTextOfTheCentresOfTradePageShowsWhole)
{
    LoadSampleTexts();
    CCotPanel panel;
    EXPECT_EQ(ExpectEveryTextShowsWhole(CCotPanel::Layout(), panel, {{CCotPanel::ID_PREV, "<< Previous"}}),
              QApplication::font());
}

TEST(QtDialogViewFit, EveryTextOfTheDiplomacyPageShowsWhole)
{
    LoadSampleTexts();
    CDiplomacyPanel panel;
    EXPECT_EQ(ExpectEveryTextShowsWhole(CDiplomacyPanel::Layout(), panel,
                                        {{CDiplomacyPanel::ID_VASSALIZATIONS, "Vassalizations"},
                                         {CDiplomacyPanel::ID_FIRST_LABEL, "Leader / Attackers / Overlord"},
                                         {CDiplomacyPanel::ID_MAKE_LEADER, "Make Leader"}}),
              QApplication::font());
}

// A label whose text code changes later is fitted again, and the view goes
// back to the default font once nothing needs less.
TEST(QtDialogViewFit, ChangedTextsAreFittedAgain)
{
    enum : int { kLabel = 1, kField, kBelow };
    CDialogTemplate layout;
    layout.width = 182;
    layout.height = 60;
    layout.controls = {
        {kLabel, ControlKind::Static, 4, 7, 50, 18, "Name:", ComboOrder::Unsorted, 0},
        {kField, ControlKind::Edit, 90, 4, 88, 22, "", ComboOrder::Unsorted, 0},
        {kBelow, ControlKind::Static, 4, 31, 170, 18, "Below", ComboOrder::Unsorted, 0},
    };
    CLogHandler handler;
    CDialog dialog(layout, &handler);
    CQtDialogView view(dialog, nullptr);
    auto* label = static_cast<QLabel*>(view.ControlWidget(kLabel));
    EXPECT_EQ(view.font(), QApplication::font());
    EXPECT_EQ(label->geometry(), QRect(4, 7, 50, 18));

    for (const char* text : {"Population of the province:", "Natives (100s):", "Native Aggression (0-9):"}) {
        dialog.SetItemText(kLabel, text);
        EXPECT_EQ(label->text().toStdString(), text);
        EXPECT_TRUE(TextFits(label));
        EXPECT_EQ(Overlaps(dialog, view), std::vector<std::string>{}) << text;
    }

    dialog.SetItemText(kLabel, "Name:");
    EXPECT_TRUE(TextFits(label));
    EXPECT_EQ(view.font(), QApplication::font());
    EXPECT_EQ(label->geometry(), QRect(4, 7, 50, 18));
}

} // namespace
