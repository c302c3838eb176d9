#pragma once
// The controls of the input windows: Qt widgets that behave as the windows
// expect. The rules every window relies on:
// - A change made from code runs the same reaction as a user's change, at
//   once, nested inside the code that made it (SetText, SetListIndex,
//   SetValue(true)).
// - Reactions are plain members: box.onChange = [this] { ... };
// - Lost-focus reactions run from the event loop with the guards of FocusChecks.
// - Enabled state and back colour are independent (colours as BGR numbers).
// - Visible() is the control's own visibility, as set, whatever its window.

#include "shell/controls/Appearance.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace controls {

// What every control offers besides its own reactions.
template <class Self>
class ControlBasics {
public:
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;  // posted to the event loop, see FocusChecks
    // Key going down while the control has the focus: Qt key code and
    // modifiers; set key to 0 to swallow the key.
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> onKeyDown;

    bool Enabled() const { return self()->isEnabled(); }
    void SetEnabled(bool on) { self()->setEnabled(on); }
    bool Visible() const { return !self()->isHidden(); }
    void SetVisible(bool on) { self()->setVisible(on); }
    void SetFocus() { self()->setFocus(Qt::OtherFocusReason); }
    void SetBackColor(std::uint32_t bgr)
    {
        backColor_ = bgr;
        ApplyBackColour(self(), bgr);
    }
    std::uint32_t BackColor() const { return backColor_; }

protected:
    explicit ControlBasics(std::uint32_t backColor) : backColor_(backColor) {}

private:
    Self* self() { return static_cast<Self*>(this); }
    const Self* self() const { return static_cast<const Self*>(this); }
    std::uint32_t backColor_;
};

// A one-line text box.
class TextBox : public QLineEdit, public ControlBasics<TextBox> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // Runs on every change of the text: typed, pasted, deleted or written by code.
    std::function<void()> onChange;

    // A paste by any route (the paste keys, the context menu, the middle
    // button, a drop from elsewhere) hands the pasted text to this judge, when
    // set, before anything arrives: it returns the text to insert over the
    // selection as one edit, or nothing to leave the box as it was.
    std::function<std::optional<QString>(const QString& pasted)> onPaste;

    // A key that types characters (no control character, no shortcut) hands
    // them to this judge, when set, before they arrive: false leaves the box
    // exactly as it was (text, selection, caret). Deletions are no typing.
    std::function<bool(const QString& typed)> onTyped;

    QString Text() const { return text(); }
    // While onChange runs for a change by the user: the text before it.
    QString TextBeforeChange() const { return textBefore_; }
    // Sets the text, puts the caret at the start and, when the text differs,
    // runs onChange before returning.
    void SetText(const QString& text);
    void setText(const QString&) = delete;  // use SetText: it keeps the caret rule

    int SelStart() const { return cursorPosition(); }
    void SetSelStart(int position);
    int SelLength() const { return static_cast<int>(selectedText().size()); }

    // Most characters the user may type; 0 means no limit. Text written by
    // code is never cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }

    // A box for numbers keeps the input method off while it has the focus:
    // keys arrive as the digits and signs they are, never as the full-width
    // characters a Japanese input method would make of them.
    void SetInputMethodOff(bool off);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Whether the user has changed the text (typing, pasting, deleting)
    // since the box took the focus, and it now differs from the text it had
    // then. The focus going to another program, a menu or a message box and
    // coming back is no new start: the box has not been left meanwhile.
    bool ChangedSinceFocus() const;
    // Runs what leaving the box runs (onLostFocus) now, for a command that
    // reads the box while it still holds the focus; from then on the box
    // counts as left, with no change of the user's pending.
    void LeaveNow();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void TextChanged(const QString& text);
    void Paste(const QString& pasted);
    // The text when the box took the focus, and whether the user has
    // changed it since (until the box is left).
    QString textAtFocus_;
    bool changedByUser_ = false;
    int maxLength_ = 0;
    bool inputMethodOff_ = false;
    bool writingFromCode_ = false;
    QString lastText_;
    QString textBefore_;
    int lastCaret_ = 0;
};

// The item 貼り付け of a text box's context menu.
QAction* PasteItemOf(const QMenu& menu);

// A drop-down list: the user can only pick an entry.
class ComboBox : public QComboBox, public ControlBasics<ComboBox> {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Runs when an entry is chosen: by the user, or by SetListIndex from code.
    std::function<void()> onClick;

    // Clearing and adding entries select nothing (index -1, text "").
    void Clear();
    void AddItem(const QString& text);
    void RemoveItem(int index);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }

    int ListIndex() const { return currentIndex(); }
    // Selects the entry (-1 for none) and runs onClick at once, also when the
    // index is unchanged.
    void SetListIndex(int index);
    // The chosen entry's text, "" when none is chosen.
    QString Text() const { return currentIndex() < 0 ? QString() : itemText(currentIndex()); }
    // Chooses the entry whose whole text equals `text`, as SetListIndex does;
    // false, and the selection left as it was, when there is none.
    bool SetText(const QString& text);

signals:
    // The chosen entry may have changed, by any route: the user, code
    // (SetListIndex, SetText), or the entries cleared or removed. Emitted
    // before onClick runs.
    void ChoiceChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// An option button; the buttons of one parent widget form one group.
class OptionButton : public QRadioButton, public ControlBasics<OptionButton> {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);

    // Runs when the button is turned on: by a user's click that changes its
    // state, or by SetValue(true) from code (also when it is already on).
    std::function<void()> onClick;

    bool Value() const { return isChecked(); }
    // On: turns the others of the group off and runs onClick. Off: clears
    // this button (the group may be left with none on); no reaction.
    void SetValue(bool on);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool writingFromCode_ = false;
};

// A command button.
class CommandButton : public QPushButton, public ControlBasics<CommandButton> {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);

    std::function<void()> onClick;
    // Mouse button going down: button 1 left, 2 right, 4 middle; position in twips.
    std::function<void(int button, Qt::KeyboardModifiers modifiers, double x, double y)> onMouseDown;

    // Runs onClick as a user's click would.
    void Click();
    // A picture shown above the caption (the button then paints itself).
    void SetPicture(const QPixmap& picture);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A label.
class Label : public QLabel, public ControlBasics<Label> {
    Q_OBJECT
public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

// A frame with a caption that groups controls (and option buttons).
class Frame : public QGroupBox, public ControlBasics<Frame> {
    Q_OBJECT
public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

// A plain painted area that holds controls or a picture.
class PictureBox : public QWidget, public ControlBasics<PictureBox> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
};

}  // namespace controls
