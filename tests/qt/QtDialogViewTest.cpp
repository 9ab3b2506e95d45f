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

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

enum : int { kName = 1, kCount, kList, kCheck, kRadioA, kRadioB, kSlider, kButton };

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
        {kButton, ControlKind::PushButton, 5, 180, 150, 24, "Add", ComboOrder::Unsorted, 0},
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
        if (onCommand)
            onCommand();
    }
    std::vector<std::string> log;
    std::function<void()> onCommand;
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

    // The cast is unchecked, so the caller has to name the class that the view makes for the
    // control: QLineEdit for both kinds of edit, QComboBox for the list, QSlider for the track
    // bar.
    template <class Widget>
    Widget* W(int id)
    {
        return static_cast<Widget*>(view->ControlWidget(id));
    }

    CLogHandler handler;
    CDialog model;
    QPointer<CQtDialogView> view;
};

// Before the first step the window's Undo cannot act and an undo key
// reaches the field itself: the typing is finished as a step, which lets
// Undo act, and Undo then runs; the field's own text undo never does.
TEST_F(QtDialogViewTest, AnUndoKeyBeforeTheFirstStepFinishesTheFieldThenUndoes)
{
    auto* undo = new QAction(view.data());
    undo->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    undo->setShortcutContext(Qt::WindowShortcut);
    view->addAction(undo);
    undo->setEnabled(false);
    int undone = 0;
    QObject::connect(undo, &QAction::triggered, [&undone] { ++undone; });
    auto* name = W<QLineEdit>(kName);
    name->setFocus();
    QTest::keyClicks(name, "Ab");
    // What the shell does when a field is finished: the step makes Undo able to act.
    handler.onCommand = [undo] { undo->setEnabled(true); };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(name, &press);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"1 edit Ab"}));
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(name->text(), "Ab"); // the field's own undo would have emptied it
}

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
    // The middle one of three items, so that a step in either direction would be noticed. At an
    // end of the list one of the two turns could not move it anyway.
    model.ComboSetSelection(kList, 1);
    auto* combo = W<QComboBox>(kList);
    ASSERT_FALSE(combo->hasFocus());
    // Qt counts wheel turns in eighths of a degree, so 120 is 15 degrees, one notch of a common
    // wheel; the sign gives the direction.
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
    // A check box toggles itself when clicked, and the model toggles on a user's click as well.
    // The two must end up the same after one click, with a single entry in the log.
    ClickIndicator(kCheck);
    EXPECT_TRUE(model.IsItemChecked(kCheck));
    EXPECT_TRUE(W<QCheckBox>(kCheck)->isChecked());

    ClickIndicator(kRadioA);
    ClickIndicator(kRadioB);
    EXPECT_FALSE(model.IsItemChecked(kRadioA));
    EXPECT_FALSE(W<QRadioButton>(kRadioA)->isChecked());
    EXPECT_TRUE(W<QRadioButton>(kRadioB)->isChecked());
    EXPECT_EQ(handler.log, (std::vector<std::string>{"4 click Check", "5 click A", "6 click B"}));

    // Qt will not uncheck the checked button of an exclusive group through setChecked(false), so
    // the view needs more than that plain call to follow the model here.
    model.CheckItem(kRadioB, false); // code may clear a group
    EXPECT_FALSE(W<QRadioButton>(kRadioB)->isChecked());

    model.EnableItem(kCheck, false);
    EXPECT_FALSE(W<QCheckBox>(kCheck)->isEnabled());
    ClickIndicator(kCheck);
    // Still the three entries from before: the click on the disabled box added none.
    EXPECT_EQ(handler.log.size(), 3u);
}

// A click on a button, check box or radio button leaves the keyboard where it
// was (on the map, mostly, whose arrow keys go on scrolling); a field clicked
// takes it.
TEST_F(QtDialogViewTest, ClickedButtonsLeaveTheFocusWhereItWas)
{
    auto* name = W<QLineEdit>(kName);
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    for (int id : {kCheck, kRadioA}) {
        ClickIndicator(id);
        EXPECT_TRUE(name->hasFocus()) << id;
    }
    QTest::mouseClick(W<QPushButton>(kButton), Qt::LeftButton);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(handler.log, (std::vector<std::string>{"4 click Check", "5 click A", "8 click Add"}));

    QTest::mouseClick(W<QLineEdit>(kCount), Qt::LeftButton);
    EXPECT_TRUE(W<QLineEdit>(kCount)->hasFocus());
}

TEST_F(QtDialogViewTest, TrackBarsReportWhenLetGoAndWhenMovedByAKey)
{
    model.TrackSetRange(kSlider, 0, 10);
    model.TrackSetPosition(kSlider, 2);
    auto* slider = W<QSlider>(kSlider);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_TRUE(handler.log.empty());

    // Marks the slider as held, so the two value changes below count as steps of a drag. The
    // handler is to hear only of the place where it ends, 7, and not of 5 on the way.
    slider->setSliderDown(true); // a drag: nothing until the mouse lets go
    slider->setValue(5);
    slider->setValue(7);
    EXPECT_TRUE(handler.log.empty());
    QTest::mouseRelease(slider, Qt::LeftButton);
    EXPECT_EQ(model.TrackPosition(kSlider), 7);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"7 release "}));

    // Ends the drag begun by hand above, so that the key presses below are not taken for part of
    // it. The log is cleared after this call and not before, so anything logged by letting go does
    // not count.
    slider->setSliderDown(false);
    handler.log.clear();
    slider->setFocus();
    // A key has no release to wait for, so each press reports at once: Left goes from 7 to 6, and
    // End to the top of the range, 10. The 7 in the expected entries is the control's id, not a
    // position.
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
    // Destroying the model hides the view at once but leaves the object alive until Qt handles its
    // deferred delete. The QPointer turns null at that point, which lets the test tell the two
    // stages apart.
    model.reset();
    ASSERT_FALSE(view.isNull());
    EXPECT_FALSE(view->isVisible());
    // No event loop runs in this test, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

// Whether a label's or button's whole text shows in its widget at the font
// it has now.
testing::AssertionResult TextFits(const QWidget* widget)
{
    // The property is used only to name the control in the failure messages.
    const QString name = widget->property("controlId").toString();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect space = label->contentsRect();
        const QString text = label->text();
        QSize need(metrics.horizontalAdvance(text), metrics.height());
        // A wrapping label is measured at its real width with practically no limit on height, so
        // the height found is what the wrapped lines take. A single word wider than the label
        // still widens the result and fails the test on width.
        if (label->wordWrap())
            need = metrics.boundingRect(QRect(0, 0, space.width(), 1 << 20), Qt::TextWordWrap, text).size();
        if (need.width() <= space.width() && need.height() <= space.height())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "label " << name.toStdString() << " \"" << text.toStdString()
                                           << "\" needs " << need.width() << " x " << need.height() << ", has "
                                           << space.width() << " x " << space.height();
    }
    // Anything that is neither a label nor a button passes. Buttons are measured by width alone,
    // through the size hint, which also counts the frame or the indicator beside the text.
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
            // Taking only pairs with the lower id first leaves out a control paired with itself
            // and reports each pair once, as "1 and 2" but not also as "2 and 1".
            if (a.Id() >= b.Id() || a.Kind() == ControlKind::GroupBox || b.Kind() == ControlKind::GroupBox)
                continue;
            // Rectangles that merely sit side by side do not intersect: one at x 4 with width 50
            // covers 4 to 53, so a neighbour starting at 54 is fine.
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
    // Every column gets the same text, so the result does not depend on which column Load picks. A
    // row reads key, then the text once per column, each after a semicolon, then a closing
    // semicolon and the line end.
    for (const char* key : CSampleDataWriter::EditorKeys()) {
        table += key;
        for (int column = 0; column < CTextDatabase::kColumnCount; ++column)
            table += ";" + CSampleDataWriter::EditorKeyText(key);
        table += ";\r\n";
    }
    dir.Write("config/text.csv", table + "#EOF;\r\n");
    SetDataDirectory(dir.Path());
    ASSERT_TRUE(TextDatabase().Load(0));
    // The temporary directory belongs to this function, so the data path must not go on pointing
    // at it. The loaded texts stay in the database for the pages built afterwards.
    SetDataDirectory(".");
}

// Every label and button of a page shows whole inside the page, no control
// covers another, and the labels carry the texts given. Answers the font the
// view took for it.
QFont ExpectEveryTextShowsWhole(const CDialogTemplate& layout, IDialogHandler& handler,
                               const std::vector<std::pair<int, std::string>>& texts)
{
    CDialog dialog(layout, &handler);
    // The view is made before Initialise, so texts that a page sets in OnInit reach the widgets as
    // changes to an existing view, the same way as later ones.
    CQtDialogView view(dialog, nullptr);
    dialog.Initialise();
    dialog.Show(true);
    for (const auto& [id, text] : texts)
        EXPECT_EQ(dialog.GetItemText(id), text);
    for (const CControl& control : dialog.Controls()) {
        const QWidget* widget = view.ControlWidget(control.Id());
        EXPECT_TRUE(TextFits(widget));
        // The widget's geometry is measured within the view, so the page's own area starts at 0,0
        // whatever its place on screen.
        EXPECT_TRUE(QRect(QPoint(0, 0), view.size()).contains(widget->geometry())) << control.Id();
        if (control.Kind() == ControlKind::Static) {
            EXPECT_EQ(static_cast<const QLabel*>(widget)->text().toStdString(), control.text);
        }
    }
    EXPECT_EQ(Overlaps(dialog, view), std::vector<std::string>{}) << layout.resourceId;
    // The font is returned by value because the view ends with this function. A caller that finds
    // it equal to QApplication::font() knows that the page fitted without a smaller font.
    return view.font();
}

TEST(QtDialogViewFit, EveryTextOfTheProvincePageShowsWhole)
{
    LoadSampleTexts();
    CPanelSelection selection;
    CProvincePanel panel{selection};
    // The returned font is not compared here, unlike on the other pages, so this page may be shown
    // in a smaller one as long as every text fits.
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
    // Compares the two layouts alone, before any widget exists: the page's height counted from
    // kSubPageTop may reach the panel's lower edge but not pass it.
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

// The application's font for a while, as a desktop set to a larger one has
// it. The widgets hear of a change through posted events.
class CApplicationFont {
public:
    explicit CApplicationFont(int pixelSize) : saved(QApplication::font())
    {
        QFont font = saved;
        font.setPixelSize(pixelSize);
        QApplication::setFont(font);
        QCoreApplication::processEvents();
    }
    ~CApplicationFont()
    {
        QApplication::setFont(saved);
        QCoreApplication::processEvents();
    }
    CApplicationFont(const CApplicationFont&) = delete;
    CApplicationFont& operator=(const CApplicationFont&) = delete;

private:
    QFont saved;
};

QString ShownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button != nullptr ? button->text() : QString();
}

// A text shows whole with no tip, or cut short with an ellipsis and whole in
// its tip.
testing::AssertionResult WholeOrElidedWithTip(const QWidget* widget, const std::string& whole)
{
    const QString text = QString::fromStdString(whole);
    const QString shown = ShownText(widget);
    const QString tip = widget->toolTip();
    const std::string id = widget->property("controlId").toString().toStdString();
    if (shown == text && tip.isEmpty())
        return testing::AssertionSuccess();
    if (shown == text)
        return testing::AssertionFailure() << id << " shows \"" << whole << "\" whole, yet has the tip \""
                                           << tip.toStdString() << "\"";
    if (!shown.endsWith(QChar(0x2026)) || !text.startsWith(shown.chopped(1)))
        return testing::AssertionFailure() << id << " shows \"" << shown.toStdString() << "\" for \"" << whole
                                           << "\"";
    if (tip != text)
        return testing::AssertionFailure() << id << " is cut short, its tip is \"" << tip.toStdString() << "\"";
    return testing::AssertionSuccess();
}

enum class Shown { WholeInItsBox, WholeInTheRow, Elided, Wrapped };

// A label shows whole in its box, takes the free room of its row when it
// needs it, wraps where its box holds two lines, and is cut short beyond
// that; a text set later is fitted again.
TEST(QtDialogViewFit, LabelsTakeTheRoomOfTheirRowThenWrapOrAreCutShort)
{
    enum : int { kLabel = 1, kField, kTall, kTallField };
    CDialogTemplate layout;
    layout.width = 182;
    layout.height = 100;
    layout.controls = {
        {kLabel, ControlKind::Static, 4, 7, 50, 18, "Name:", ComboOrder::Unsorted, 0},
        {kField, ControlKind::Edit, 90, 4, 88, 22, "", ComboOrder::Unsorted, 0},
        {kTall, ControlKind::Static, 4, 40, 100, 40, "", ComboOrder::Unsorted, 0},
        {kTallField, ControlKind::Edit, 110, 48, 68, 22, "", ComboOrder::Unsorted, 0},
    };
    CLogHandler handler;
    CDialog dialog(layout, &handler);
    CQtDialogView view(dialog, nullptr);
    const QRect own(4, 7, 50, 18);
    const QRect row(4, 4, 84, 22); // up to the field, less the gap kept before it
    const struct {
        int id;
        const char* text;
        Shown shown;
    } cases[] = {
        {kLabel, "Population:", Shown::WholeInTheRow},
        {kLabel, "Population of the province:", Shown::Elided},
        {kLabel, "Name:", Shown::WholeInItsBox},
        {kTall, "Attackers Defenders", Shown::Wrapped},
        {kTall, "Attackers Defenders Overlords Vassals", Shown::Elided},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.SetItemText(c.id, c.text);
        auto* label = static_cast<QLabel*>(view.ControlWidget(c.id));
        EXPECT_TRUE(WholeOrElidedWithTip(label, c.text));
        EXPECT_TRUE(TextFits(label));
        EXPECT_EQ(label->text() != c.text, c.shown == Shown::Elided);
        EXPECT_EQ(label->wordWrap(), c.shown == Shown::Wrapped);
        if (c.shown == Shown::WholeInItsBox) {
            EXPECT_EQ(label->geometry(), own);
        }
        if (c.shown == Shown::WholeInTheRow || (c.id == kLabel && c.shown == Shown::Elided)) {
            EXPECT_EQ(label->geometry(), row);
        }
        EXPECT_EQ(Overlaps(dialog, view), std::vector<std::string>{});
    }
    EXPECT_EQ(view.font(), QApplication::font());
}

// Buttons keep the application's font and cut a text short that does not
// fit, again when the font grows.
TEST(QtDialogViewFit, ButtonTextsAreCutShortAtTheApplicationsFont)
{
    enum : int { kAddButton = 1, kGovernorCheck, kNavalRadio };
    CDialogTemplate layout;
    layout.width = 182;
    layout.height = 80;
    layout.controls = {
        {kAddButton, ControlKind::PushButton, 4, 4, 86, 24, "Add", ComboOrder::Unsorted, 0},
        {kGovernorCheck, ControlKind::CheckBox, 4, 30, 84, 20, "Governor", ComboOrder::Unsorted, 0},
        {kNavalRadio, ControlKind::RadioButton, 4, 52, 84, 20, "Naval", ComboOrder::Unsorted, 1},
    };
    CLogHandler handler;
    CDialog dialog(layout, &handler);
    CQtDialogView view(dialog, nullptr);
    for (int id : {kAddButton, kGovernorCheck, kNavalRadio}) {
        EXPECT_EQ(view.ControlWidget(id)->toolTip(), QString()) << id;
        dialog.SetItemText(id, "Grant Military Access");
        EXPECT_TRUE(WholeOrElidedWithTip(view.ControlWidget(id), "Grant Military Access"));
        EXPECT_NE(ShownText(view.ControlWidget(id)), "Grant Military Access") << id;
        EXPECT_TRUE(TextFits(view.ControlWidget(id)));
    }
    dialog.SetItemText(kGovernorCheck, "Shipyard");
    EXPECT_EQ(ShownText(view.ControlWidget(kGovernorCheck)), "Shipyard");
    EXPECT_EQ(view.ControlWidget(kGovernorCheck)->toolTip(), QString());
    {
        const CApplicationFont large(40);
        EXPECT_TRUE(WholeOrElidedWithTip(view.ControlWidget(kGovernorCheck), "Shipyard"));
        EXPECT_NE(ShownText(view.ControlWidget(kGovernorCheck)), "Shipyard");
        EXPECT_EQ(QFontInfo(view.ControlWidget(kGovernorCheck)->font()).pixelSize(), 40);
    }
    EXPECT_EQ(ShownText(view.ControlWidget(kGovernorCheck)), "Shipyard");
    EXPECT_EQ(view.ControlWidget(kGovernorCheck)->toolTip(), QString());
}

// Every page of the side panel, made as the editor makes it.
struct CPage {
    const char* name;
    CDialogTemplate (*layout)();
    std::unique_ptr<IDialogHandler> (*handler)(CPanelSelection& selection);
};

template <class Handler>
std::unique_ptr<IDialogHandler> MakeWithSelection(CPanelSelection& selection)
{
    return std::make_unique<Handler>(selection);
}

const CPage kPages[] = {
    {"diplomacy", &CDiplomacyPanel::Layout,
     [](CPanelSelection&) -> std::unique_ptr<IDialogHandler> { return std::make_unique<CDiplomacyPanel>(); }},
    {"centres of trade", &CCotPanel::Layout,
     [](CPanelSelection&) -> std::unique_ptr<IDialogHandler> { return std::make_unique<CCotPanel>(); }},
    {"country", &CCountryPanel::Layout,
     [](CPanelSelection& selection) -> std::unique_ptr<IDialogHandler> {
         return std::make_unique<CCountryPanel>(selection, true);
     }},
    {"overview", [] { return COverviewPage::Layout(0, 0); },
     [](CPanelSelection& selection) -> std::unique_ptr<IDialogHandler> {
         return std::make_unique<COverviewPage>(selection, nullptr);
     }},
    {"units", &CUnitsPage::Layout, &MakeWithSelection<CUnitsPage>},
    {"policy", &CPolicyPage::Layout, &MakeWithSelection<CPolicyPage>},
    {"relations", &CRelationsPage::Layout, &MakeWithSelection<CRelationsPage>},
    {"technology", &CTechPage::Layout, &MakeWithSelection<CTechPage>},
    {"province", &CProvincePanel::Layout, &MakeWithSelection<CProvincePanel>},
};

// A page shown at the application's font, with the game's texts.
class CShownPage {
public:
    explicit CShownPage(const CPage& page)
        : handler(page.handler(selection)), dialog(page.layout(), handler.get()), view(dialog, nullptr)
    {
        dialog.Initialise();
        dialog.Show(true);
    }

    CPanelSelection selection;
    std::unique_ptr<IDialogHandler> handler;
    CDialog dialog;
    CQtDialogView view;
};

// At the application's font and at a desktop's larger one, no control of any
// page has a smaller font, every text shows whole or cut short with its tip,
// and nothing covers anything else.
TEST(QtDialogViewPages, EveryTextShowsAtTheApplicationsFontWholeOrCutShort)
{
    LoadSampleTexts();
    const int normal = QFontInfo(QApplication::font()).pixelSize();
    for (int pixels : {normal, 15}) {
        const CApplicationFont font(pixels);
        for (const CPage& page : kPages) {
            SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(pixels) + " px");
            CShownPage shown(page);
            for (const CControl& control : shown.dialog.Controls()) {
                const QWidget* widget = shown.view.ControlWidget(control.Id());
                EXPECT_GE(QFontInfo(widget->font()).pixelSize(), pixels) << control.Id();
                EXPECT_TRUE(TextFits(widget));
                if (control.Kind() == ControlKind::Static || qobject_cast<const QAbstractButton*>(widget)) {
                    EXPECT_TRUE(WholeOrElidedWithTip(widget, control.text));
                }
                EXPECT_TRUE(QRect(QPoint(0, 0), shown.view.size()).contains(widget->geometry())) << control.Id();
            }
            EXPECT_EQ(Overlaps(shown.dialog, shown.view), std::vector<std::string>{});
        }
    }
}

struct CWidestValue {
    const char* page;
    int id;
    const char* text;
};

// The widest text of every number field, from the limits its page's handler
// keeps.
std::vector<CWidestValue> WidestValues()
{
    using O = COverviewPage;
    using P = CProvincePanel;
    using T = CTechPage;
    using U = CUnitsPage;
    std::vector<CWidestValue> values = {
        {"overview", O::ID_BADBOY, "100"},
        // Whole amounts are held to seven digits either way.
        {"overview", O::ID_VICTORY_POINTS, "-9999999"},
        {"overview", O::ID_GOLD, "-9999999"},
        {"overview", O::ID_INFLATION, "-9999999"},
        {"overview", O::ID_MERCHANTS, "6"},
        {"overview", O::ID_COLONISTS, "6"},
        {"overview", O::ID_DIPLOMATS, "6"},
        {"overview", O::ID_MISSIONARIES, "6"},
        // Counts have no limit but the int range they saturate at.
        {"units", U::ID_INFANTRY, "2147483647"},
        {"units", U::ID_CAVALRY, "2147483647"},
        {"units", U::ID_ARTILLERY, "2147483647"},
        {"units", U::ID_WARSHIPS, "2147483647"},
        {"units", U::ID_GALLEYS, "2147483647"},
        {"units", U::ID_TRANSPORTS, "2147483647"},
        {"relations", CRelationsPage::ID_VALUE, "-200"},
        {"technology", T::ID_STABILITY, "-3"},
        {"technology", T::ID_LAND, "60"},
        {"technology", T::ID_NAVAL, "60"},
        {"technology", T::ID_TRADE, "10"},
        {"technology", T::ID_INFRA, "10"},
        {"province", P::ID_POPULATION, "999999"},
        {"province", P::ID_FORTRESS, "6"},
        {"province", P::ID_TRADE_POST, "6"},
        {"province", P::ID_INCOME, "-2147483648"},
        // The natives have no limit of their own; beside their label the
        // field holds eight digits and a sign, not the int range's ten.
        {"province", P::ID_NATIVES, "-99999900"},
        {"province", P::ID_NATIVE_AGGRESSION, "9"},
    };
    for (int row = 0; row < CCotPanel::kRowCount; ++row)
        values.push_back({"centres of trade", CCotPanel::ID_ROW_LEVEL + row, "6"});
    return values;
}

// The width a line edit leaves its text: its size hint is 17 'x' wide plus
// what its frame and margins take.
int TextRoom(const QLineEdit& edit)
{
    const int besideText = edit.sizeHint().width() - 17 * edit.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    return edit.width() - besideText;
}

TEST(QtDialogViewPages, EveryNumberFieldHoldsItsWidestValue)
{
    LoadSampleTexts();
    const std::vector<CWidestValue> widest = WidestValues();
    for (const CPage& page : kPages) {
        CShownPage shown(page);
        for (const CControl& control : shown.dialog.Controls()) {
            if (control.Kind() != ControlKind::NumberEdit && control.Kind() != ControlKind::SignedEdit)
                continue;
            const auto value = std::find_if(widest.begin(), widest.end(), [&](const CWidestValue& v) {
                return v.page == std::string(page.name) && v.id == control.Id();
            });
            ASSERT_NE(value, widest.end()) << page.name << " has a number field " << control.Id()
                                           << " of no known limit";
            const auto* edit = static_cast<const QLineEdit*>(shown.view.ControlWidget(control.Id()));
            // The cursor after the last digit takes a pixel of its own.
            const int need = edit->fontMetrics().horizontalAdvance(QString(value->text)) + 1;
            EXPECT_LE(need, TextRoom(*edit)) << page.name << " " << control.Id() << " \"" << value->text << "\"";
        }
    }
}

// Buttons, check boxes and radio buttons leave the keyboard where it was when
// clicked; fields, lists and sliders take it. Every list opens twenty rows
// long.
TEST(QtDialogViewPages, OnlyFieldsListsAndSlidersTakeTheFocusOnAClick)
{
    LoadSampleTexts();
    for (const CPage& page : kPages) {
        CShownPage shown(page);
        for (const CControl& control : shown.dialog.Controls()) {
            const QWidget* widget = shown.view.ControlWidget(control.Id());
            const std::string name = std::string(page.name) + " " + std::to_string(control.Id());
            switch (control.Kind()) {
            case ControlKind::PushButton:
            case ControlKind::CheckBox:
            case ControlKind::RadioButton:
                EXPECT_EQ(widget->focusPolicy(), Qt::TabFocus) << name;
                break;
            case ControlKind::ListCombo:
            case ControlKind::EditCombo:
                EXPECT_EQ(static_cast<const QComboBox*>(widget)->maxVisibleItems(), 20) << name;
                [[fallthrough]];
            case ControlKind::Edit:
            case ControlKind::NumberEdit:
            case ControlKind::SignedEdit:
            case ControlKind::TrackBar:
                EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus) << name;
                break;
            case ControlKind::Static:
            case ControlKind::GroupBox:
                break;
            }
        }
    }
}

} // namespace
