/*
 * Exercises the controls layer built on Qt widgets: text boxes, command buttons, BGR colour
 * numbers, combo boxes, option buttons, deferred lost-focus checks, forms created on first use,
 * and control arrays. Most tests install a reaction such as onChange or onClick, drive the control
 * from code or through QTest key and mouse events, and count or trace the reaction's runs. The
 * focus tests show real windows, make them active, and pump the event loop with Settle, because
 * lost-focus checks run from the event loop rather than inside the focus change. ScriptedDialogs
 * collects the message boxes the checks raise so their count and text can be asserted.
 */
#include "shell/DialogService.h"
#include "shell/MessageCatalogue.h"
#include "shell/controls/ControlArray.h"
#include "shell/controls/Controls.h"
#include "shell/controls/FocusChecks.h"
#include "shell/controls/Form.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Several passes of the event loop let events posted while one pass runs, such as a lost-focus
// check queued by a focus change, be handled in a later pass.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// ---------------------------------------------------------------- text box

TEST(TextBox, WriteFromCodeSetsTextCaretAtStartAndRunsChangeAtOnce)
{
    TextBox box;
    box.SetText(QStringLiteral("12.5"));
    int runs = 0;
    int caretSeen = -1;
    QString textSeen;
    // The reaction records the caret and text at the moment it runs, which proves onChange ran
    // inside SetText with the caret already moved to 0.
    box.onChange = [&] {
        ++runs;
        caretSeen = box.SelStart();
        textSeen = box.Text();
    };
    box.SetText(QStringLiteral("+100.00"));
    EXPECT_EQ(runs, 1);  // before SetText returned
    EXPECT_EQ(textSeen, QStringLiteral("+100.00"));
    EXPECT_EQ(caretSeen, 0);
    EXPECT_EQ(box.SelStart(), 0);
    box.SetText(QStringLiteral("+100.00"));  // the same text is no change
    EXPECT_EQ(runs, 1);
}

TEST(TextBox, MaximumLengthLimitsTypingOnly)
{
    TextBox box;
    // A limit of 5 does not cut the 7-character code write. Typing "56" after "1234" with the
    // caret at 4 accepts "5" (5 characters, caret 5) and refuses "6".
    box.SetMaxLength(5);
    box.SetText(QStringLiteral("+100.00"));
    EXPECT_EQ(box.Text(), QStringLiteral("+100.00"));  // code is never cut

    box.SetText(QStringLiteral("1234"));
    box.SetSelStart(4);
    QTest::keyClicks(&box, QStringLiteral("56"));
    EXPECT_EQ(box.Text(), QStringLiteral("12345"));
    EXPECT_EQ(box.SelStart(), 5);
}

// A character filter like the numeric boxes': the character before the caret
// goes when it is not accepted; a text set by code (caret 0) is left alone.
void AttachFilter(TextBox& box, const QString& accepted, int& runs)
{
    // runs is captured by reference, so the caller's counter must outlive the box's reaction. The
    // SetText below re-enters this reaction with the caret at 0, which returns at the first test,
    // and the caret is then put back one place left.
    box.onChange = [&box, accepted, &runs] {
        ++runs;
        const int p = box.SelStart();
        if (p == 0)
            return;
        const QString text = box.Text();
        if (accepted.contains(text[p - 1]))
            return;
        box.SetText(text.left(p - 1) + text.mid(p));
        box.SetSelStart(p - 1);
    };
}

TEST(TextBox, TypedCharacterCanBeRemovedByTheChangeReaction)
{
    TextBox box;
    int runs = 0;
    AttachFilter(box, QStringLiteral("0123456789.+-"), runs);
    box.SetText(QStringLiteral("1.2"));
    box.SetSelStart(3);
    // Trace: "1.2" with the caret at 3 becomes "1.2a" with the caret at 4; "a" is not accepted, so
    // it is cut and the caret returns to 3.
    QTest::keyClick(&box, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(box.Text(), QStringLiteral("1.2"));
    EXPECT_EQ(box.SelStart(), 3);
    box.SetSelStart(1);
    // "x" at caret 1 gives "1x.2" and is cut back to "1.2" with the caret at 1; "5" is accepted,
    // giving "15.2" with the caret at 2.
    QTest::keyClicks(&box, QStringLiteral("x5"));
    EXPECT_EQ(box.Text(), QStringLiteral("15.2"));
    EXPECT_EQ(box.SelStart(), 2);
    box.SetText(QStringLiteral("±0.00"));  // code writes pass unfiltered
    EXPECT_EQ(box.Text(), QStringLiteral("±0.00"));
}

TEST(TextBox, EnabledStateAndBackColourAreIndependent)
{
    TextBox box;
    box.SetText(QStringLiteral("18.0"));
    // A white back colour set before disabling stays the disabled Base colour, and disabling
    // changes neither the stored colour nor the text.
    box.SetBackColor(colour::White);
    box.SetEnabled(false);
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(box.BackColor(), colour::White);
    EXPECT_EQ(box.Text(), QStringLiteral("18.0"));

    box.SetEnabled(true);
    box.SetBackColor(colour::ButtonFace);
    EXPECT_TRUE(box.Enabled());
    EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Base), ColourFromBgr(colour::ButtonFace));
    // With WindowBackground, the disabled Base colour equals the application's active Base, so
    // this constant follows the application palette.
    box.SetBackColor(colour::WindowBackground);
    box.SetEnabled(false);
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base),
              QApplication::palette().color(QPalette::Active, QPalette::Base));
}

// ---------------------------------------------------------------- button

TEST(CommandButton, EnterPressesTheFocusedButtonLikeSpace)
{
    // Return and keypad Enter click like Space. Shift+Return, a disabled button and an unrelated
    // key give no click.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool enabled;
        int clicks;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true, 1},  {Qt::Key_Enter, Qt::KeypadModifier, true, 1},
        {Qt::Key_Space, Qt::NoModifier, true, 1},   {Qt::Key_Return, Qt::ShiftModifier, true, 0},
        {Qt::Key_Return, Qt::NoModifier, false, 0}, {Qt::Key_A, Qt::NoModifier, true, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh window so focus and reactions do not carry over. The button is a
        // child of the window and goes with it.
        QWidget window;
        auto* button = new CommandButton(QStringLiteral("OK"), &window);
        int clicks = 0;
        button->onClick = [&] { ++clicks; };
        button->setEnabled(c.enabled);
        window.show();
        button->setFocus();
        QTest::keyClick(button, c.key, c.modifiers);
        // Key, modifier bits and enabled flag are streamed so a failure names its case.
        EXPECT_EQ(clicks, c.clicks) << c.key << " " << c.modifiers.toInt() << " " << c.enabled;
    }
    // A key-down reaction that takes the key keeps it from the button.
    QWidget window;
    auto* button = new CommandButton(QStringLiteral("OK"), &window);
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    // onKeyDown receives the key by reference; setting it to 0 takes the key, so the button never
    // sees Return.
    button->onKeyDown = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    window.show();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
}

TEST(Colour, NumbersAreBlueGreenRed)
{
    // The low byte is red and the high byte is blue, so 0x0000FF is pure red. Read back,
    // QColor(0x12,0x34,0x56) gives 0x563412.
    EXPECT_EQ(ColourFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColourFromBgr(0x00FFFF), QColor(255, 255, 0));
    EXPECT_EQ(BgrFromColour(QColor(0x12, 0x34, 0x56)), 0x563412u);
    // A system colour constant resolves to the application palette's active Highlight.
    EXPECT_EQ(ColourFromBgr(colour::Highlight), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
}

// ---------------------------------------------------------------- list

TEST(ComboBox, ClearingAndAddingSelectNothing)
{
    // AddItem and Clear leave no entry selected and run no reaction; only SetListIndex runs
    // onClick, so runs ends at 1.
    ComboBox list;
    int runs = 0;
    list.onClick = [&] { ++runs; };
    list.AddItem(QStringLiteral("砂質土"));
    list.AddItem(QStringLiteral("粘性土"));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    list.SetListIndex(1);
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    list.AddItem(QStringLiteral("1.00"));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(runs, 1);  // only the SetListIndex
}

TEST(ComboBox, IndexFromCodeRunsTheReactionAtOnceNestedAndWhenUnchanged)
{
    ComboBox outer;
    ComboBox inner;
    for (const char* t : {"1", "2", "3"}) {
        outer.AddItem(QString::fromLatin1(t));
        inner.AddItem(QString::fromLatin1(t));
    }
    QStringList trace;
    // The inner reaction logs the index and text it sees when it runs.
    inner.onClick = [&] { trace << QStringLiteral("inner %1 %2").arg(inner.ListIndex()).arg(inner.Text()); };
    outer.onClick = [&] {
        trace << QStringLiteral("outer begin %1").arg(outer.ListIndex());
        inner.SetListIndex(outer.ListIndex());
        trace << QStringLiteral("outer end");
    };
    // Setting the same index twice runs the outer reaction twice, and each time the inner reaction
    // runs completely before "outer end".
    outer.SetListIndex(2);
    outer.SetListIndex(2);
    EXPECT_EQ(trace, (QStringList{"outer begin 2", "inner 2 3", "outer end", "outer begin 2", "inner 2 3",
                                  "outer end"}));
}

TEST(ComboBox, UsersChoiceRunsTheReaction)
{
    ComboBox list;
    list.AddItem(QStringLiteral("1.00"));
    list.AddItem(QStringLiteral("2.00"));
    // The first entry is chosen before the reaction is attached, so only the Down key's move to
    // index 1 sets seen.
    list.SetListIndex(0);
    QString seen;
    list.onClick = [&] { seen = list.Text(); };
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(seen, QStringLiteral("2.00"));
}

TEST(ComboBox, TextChoosesTheEntryOfExactlyThatText)
{
    ComboBox list;
    for (const char* t : {"1.00", "2.00"})
        list.AddItem(QString::fromLatin1(t));
    int runs = 0;
    list.onClick = [&] { ++runs; };
    // SetText needs an exact match. "2.00" selects index 1 and runs the reaction; "2" matches no
    // entry, returns false and changes neither the index nor runs.
    EXPECT_TRUE(list.SetText(QStringLiteral("2.00")));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(list.SetText(QStringLiteral("2")));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(runs, 1);
}

// ---------------------------------------------------------------- option button

TEST(OptionButton, OnFromCodeRunsItsReactionAlsoWhenAlreadyOn)
{
    // Both buttons share the parent group, so turning one on turns the other off.
    QWidget group;
    OptionButton port(QStringLiteral("港湾"), &group);
    OptionButton fishing(QStringLiteral("漁港"), &group);
    int portRuns = 0;
    int fishingRuns = 0;
    port.onClick = [&] { ++portRuns; };
    fishing.onClick = [&] { ++fishingRuns; };

    port.SetValue(true);
    port.SetValue(true);
    EXPECT_EQ(portRuns, 2);
    EXPECT_TRUE(port.Value());
    fishing.SetValue(true);
    EXPECT_FALSE(port.Value());
    EXPECT_EQ(fishingRuns, 1);
    EXPECT_EQ(portRuns, 2);  // turned off by its neighbour: no reaction

    // Turning the only active button off from code leaves none on and runs no reaction, so
    // fishingRuns stays 1.
    fishing.SetValue(false);
    EXPECT_FALSE(fishing.Value());
    EXPECT_FALSE(port.Value());
    EXPECT_EQ(fishingRuns, 1);
    // The group still works after a clear.
    port.SetValue(true);
    fishing.SetValue(true);
    EXPECT_FALSE(port.Value());
}

TEST(OptionButton, UserClickRunsTheReactionOnlyWhenTheStateChanges)
{
    QWidget group;
    OptionButton a(QStringLiteral("A"), &group);
    OptionButton b(QStringLiteral("B"), &group);
    int aRuns = 0;
    int bRuns = 0;
    a.onClick = [&] { ++aRuns; };
    b.onClick = [&] { ++bRuns; };
    // a's one run comes from this SetValue. The user's first click on b switches the group; a
    // second click on an already-on b changes nothing and runs nothing.
    a.SetValue(true);
    b.click();
    EXPECT_EQ(bRuns, 1);
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    b.click();
    EXPECT_EQ(bRuns, 1);
    EXPECT_EQ(aRuns, 1);
}

// ---------------------------------------------------------------- lost focus

class TwoBoxes : public QWidget {
public:
    // Boxes a and b each count their lost-focus checks and, when empty, report the box by name and
    // take the focus back. Button c gives the focus somewhere with no check. The moves keep the
    // widgets from overlapping.
    TwoBoxes()
    {
        a = new TextBox(this);
        b = new TextBox(this);
        c = new CommandButton(QStringLiteral("c"), this);
        b->move(0, 30);
        c->move(0, 60);
        for (TextBox* box : {a, b}) {
            box->onLostFocus = [this, box] {
                ++checks;
                if (box->Text().isEmpty()) {
                    // Message 0,0 with the box name as its argument, which yields the text
                    // asserted in the tests below.
                    ShowProgramMessage(0, 0, box == a ? QStringLiteral("A") : QStringLiteral("B"));
                    box->SetFocus();
                }
            };
        }
    }
    TextBox* a;
    TextBox* b;
    CommandButton* c;
    int checks = 0;
};

struct FocusFixture : ::testing::Test {
    // Resets the shared focus-check state, then shows and activates the window so focus changes
    // are real, and starts every test with the focus in box a.
    void SetUp() override
    {
        FocusChecks::Reset();
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        window.a->setFocus();
        Settle();
        ASSERT_TRUE(window.a->hasFocus());
    }
    TwoBoxes window;
    ScriptedDialogs dialogs;
};

TEST_F(FocusFixture, LostFocusRunsFromTheEventLoop)
{
    // A holds text, so its check passes: one check, no message, and the focus reaches b.
    window.a->SetText(QStringLiteral("1"));
    window.b->setFocus();
    EXPECT_EQ(window.checks, 0);  // not inside the focus change
    Settle();
    EXPECT_EQ(window.checks, 1);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(window.b->hasFocus());
}

TEST_F(FocusFixture, TwoFailingBoxesDoNotBounceTheFocus)
{
    // A's check fails and takes the focus back before B's check can report, so only one message
    // appears.
    window.b->setFocus();  // leaves the empty box A for the empty box B
    Settle();
    Settle();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Aの値は不正です。"));
    EXPECT_TRUE(window.a->hasFocus());

    // Each further attempt to leave is reported once more.
    window.c->setFocus();
    Settle();
    Settle();
    EXPECT_EQ(dialogs.calls().size(), 2u);
    EXPECT_TRUE(window.a->hasFocus());
}

TEST_F(FocusFixture, NoCheckWhileAMessageBoxIsUp)
{
    window.a->SetText(QStringLiteral("1"));
    // While the message is up, the focus moves to b and back to a. No check runs, since a message
    // box on the way is no leaving.
    dialogs.whileShowing = [this](const ScriptedDialogs::Call&) {
        window.b->setFocus();  // the focus wanders while the box is up
        Settle();
        window.a->setFocus();
        Settle();
    };
    ShowProgramMessage(6, 1);
    Settle();
    EXPECT_EQ(window.checks, 0);
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

// A command that reads the boxes leaves the one holding the focus only when
// the user changed its text since it took the focus; a message box on the
// way is no leaving, and a refusal ends the command with the focus back.
TEST_F(FocusFixture, ACommandLeavesTheFocusedBoxOnlyWhenTheUserChangedIt)
{
    // Text written by code is no user change, so LeaveFocusedBox succeeds without running the
    // check.
    window.a->SetText(QStringLiteral("1"));  // written by the program
    EXPECT_TRUE(LeaveFocusedBox());
    EXPECT_EQ(window.checks, 0);

    // The typed "2" makes the box pending. The focus round trip during the message below still
    // must not count as leaving.
    QTest::keyClick(window.a, Qt::Key_2);
    dialogs.whileShowing = [this](const ScriptedDialogs::Call&) {
        window.b->setFocus();
        Settle();
        window.a->setFocus();
        Settle();
    };
    ShowProgramMessage(6, 1);
    dialogs.whileShowing = nullptr;
    Settle();
    ASSERT_TRUE(window.a->hasFocus());
    // The pending check runs here once, and A's text "12" passes.
    EXPECT_TRUE(LeaveFocusedBox());
    EXPECT_EQ(window.checks, 1);
    EXPECT_TRUE(LeaveFocusedBox());  // left once: nothing pending
    EXPECT_EQ(window.checks, 1);

    // Select all and Delete empty the box by the user, so the check fails, reports, keeps the
    // focus in A and returns false. The later Settle shows that no deferred check is queued as
    // well.
    QTest::keyClick(window.a, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.a, Qt::Key_Delete);
    EXPECT_FALSE(LeaveFocusedBox());
    EXPECT_EQ(window.checks, 2);
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Aの値は不正です。"));
    EXPECT_TRUE(window.a->hasFocus());
    Settle();
    EXPECT_EQ(dialogs.calls().size(), 2u);
}

// A global counter, since the reaction in BoxWindow captures nothing.
int boxWindowChecks = 0;

class BoxWindow : public FormWindow {
public:
    BoxWindow()
    {
        box = new TextBox(this);
        box->onLostFocus = [] { ++boxWindowChecks; };
        other = new TextBox(this);
        other->move(0, 30);
    }
    TextBox* box;
    TextBox* other;
};

TEST(LostFocus, HidingTheWindowChecksClosingItDoesNot)
{
    FocusChecks::Reset();
    boxWindowChecks = 0;
    QWidget holder;  // keeps the application's focus somewhere else
    auto* other = new TextBox(&holder);
    holder.show();
    // The first pass hides the window and the second unloads it. holder and its box take the focus
    // afterwards, which would trigger a pending check.
    for (bool close : {false, true}) {
        auto* window = new BoxWindow;
        window->show();
        QApplication::setActiveWindow(window);
        window->box->setFocus();
        Settle();
        ASSERT_TRUE(window->box->hasFocus());
        const int before = boxWindowChecks;
        if (close)
            window->Unload();
        else
            window->Hide();
        QApplication::setActiveWindow(&holder);
        other->setFocus();
        Settle();
        // Hiding must run exactly one check, unloading none; the stream names the failing case.
        EXPECT_EQ(boxWindowChecks - before, close ? 0 : 1) << (close ? "closed" : "hidden");
        if (!close)
            delete window;
    }
}

// ---------------------------------------------------------------- first use

int loads = 0;
// Counts loads in which Form<CountingForm>() inside Form_Load already returns the window being
// loaded.
int nestedLoads = 0;

class CountingForm : public FormWindow {
public:
    void Form_Load() override
    {
        ++loads;
        // The load step may use its own window: same window, no second load.
        if (&Form<CountingForm>() == this)
            ++nestedLoads;
        caption = QStringLiteral("loaded");
    }
    // Setting cancel from refuse lets a test veto Unload.
    void Form_QueryUnload(bool& cancel) override { cancel = refuse; }
    void Form_Unload() override { ++unloads; }
    QString caption;
    bool refuse = false;
    static inline int unloads = 0;
};

TEST(Form, CreatedOnFirstUseWithItsLoadStepInsideThatAccess)
{
    loads = 0;
    nestedLoads = 0;
    // Nothing is loaded before the first access. That access creates the form and runs Form_Load
    // before returning, so caption is already set; a second access reuses the same window with no
    // new load.
    EXPECT_FALSE(IsLoaded<CountingForm>());
    EXPECT_EQ(Form<CountingForm>().caption, QStringLiteral("loaded"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(nestedLoads, 1);
    CountingForm* first = &Form<CountingForm>();
    EXPECT_EQ(loads, 1);

    first->refuse = true;
    // A refused unload returns false and leaves the form loaded. An allowed one returns true and
    // runs Form_Unload once, and the next access creates and loads a new window.
    EXPECT_FALSE(Unload<CountingForm>());
    EXPECT_TRUE(IsLoaded<CountingForm>());
    first->refuse = false;
    EXPECT_TRUE(Unload<CountingForm>());
    EXPECT_EQ(CountingForm::unloads, 1);
    EXPECT_FALSE(IsLoaded<CountingForm>());
    Form<CountingForm>();
    EXPECT_EQ(loads, 2);
    Unload<CountingForm>();
    Settle();
}

// ---------------------------------------------------------------- arrays and buttons

TEST(ControlArray, ReactionsKnowTheirIndex)
{
    QWidget rows;
    ControlArray<TextBox> boxes;
    for (int i = 0; i < 8; ++i)
        boxes.Add(new TextBox(&rows));
    std::vector<int> changed;
    // Bind gives every box's onChange a reaction that receives that box's index, so changes to
    // boxes 7 and 2 report 7 then 2.
    boxes.Bind(&TextBox::onChange, [&](int i) { changed.push_back(i); });
    boxes[7].SetText(QStringLiteral("x"));
    boxes[2].SetText(QStringLiteral("y"));
    EXPECT_EQ(changed, (std::vector<int>{7, 2}));
    EXPECT_EQ(boxes.Count(), 8);
    // Indexing checks both bounds and throws std::out_of_range past the last box or below 0.
    EXPECT_THROW(boxes[8], std::out_of_range);
    EXPECT_THROW(boxes[-1], std::out_of_range);
}

TEST(CommandButton, ClickAndMouseDown)
{
    CommandButton button(QStringLiteral("1"));
    int clicks = 0;
    int downButton = 0;
    button.onClick = [&] { ++clicks; };
    button.onMouseDown = [&](int b, Qt::KeyboardModifiers, double, double) { downButton = b; };
    // Click() runs onClick from code. A right press reports button 2 to onMouseDown but is no
    // click, and a left click reports 1 and clicks.
    button.Click();
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::RightButton);
    EXPECT_EQ(downButton, 2);
    EXPECT_EQ(clicks, 1);  // a right button is no click
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(downButton, 1);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
