#include "shell/controls/Controls.h"

#include "shell/controls/FocusChecks.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controls {

namespace {

// Runs the key-down reaction; true when it swallowed the key.
template <class Control>
bool KeyDown(Control* control, QKeyEvent* event)
{
    if (!control->onKeyDown)
        return false;
    int key = event->key();
    control->onKeyDown(key, event->modifiers());
    return key == 0;
}

// True when the key types its text into a line edit: printable characters,
// with neither Ctrl nor Alt held (shortcuts and deletions type nothing).
bool TypesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

}  // namespace

QAction* PasteItemOf(const QMenu& menu)
{
    // The line edit names the item in newer Qt only; its caption is the line
    // edit's own translated text followed by the shortcut.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions())
        if (action->objectName() == QStringLiteral("edit-paste") || action->text().startsWith(caption))
            return action;
    return nullptr;
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), ControlBasics(colour::WindowBackground)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::TextChanged);
    // Only an edit of the user's: a write from code emits no textEdited.
    connect(this, &QLineEdit::textEdited, this, [this] { changedByUser_ = true; });
}

void TextBox::SetText(const QString& text)
{
    const bool changed = text != QLineEdit::text();
    {
        writingFromCode_ = true;
        QLineEdit::setText(text);
        setCursorPosition(0);
        writingFromCode_ = false;
    }
    textBefore_ = lastText_;
    lastText_ = text;
    lastCaret_ = 0;
    if (changed && onChange)
        onChange();
}

void TextBox::SetSelStart(int position)
{
    setCursorPosition(position);
    lastCaret_ = cursorPosition();
}

void TextBox::TextChanged(const QString& text)
{
    if (writingFromCode_)
        return;
    // The limit holds for what the user adds (typing, pasting), never for
    // what the code wrote.
    if (maxLength_ > 0 && text.size() > maxLength_ && text.size() > lastText_.size()) {
        const QString previous = lastText_;
        const int caret = lastCaret_;
        writingFromCode_ = true;
        QLineEdit::setText(previous);
        setCursorPosition(caret);
        writingFromCode_ = false;
        return;
    }
    textBefore_ = lastText_;
    lastText_ = text;
    lastCaret_ = cursorPosition();
    if (onChange)
        onChange();
    lastText_ = QLineEdit::text();
    lastCaret_ = cursorPosition();
}

void TextBox::SetInputMethodOff(bool off)
{
    inputMethodOff_ = off;
    setAttribute(Qt::WA_InputMethodEnabled, !off);
    setInputMethodHints(off ? Qt::ImhFormattedNumbersOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText
                            : Qt::ImhNone);
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The line edit answers on its own that it takes input methods; the
    // platform's input method asks this before it composes anything.
    if (inputMethodOff_ && query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

bool TextBox::ChangedSinceFocus() const
{
    return changedByUser_ && text() != textAtFocus_;
}

void TextBox::LeaveNow()
{
    changedByUser_ = false;
    if (onLostFocus)
        onLostFocus();
    textAtFocus_ = text();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    // A change the user has not yet left the box with keeps the text it
    // started from (the focus went to a message box or another program).
    if (!changedByUser_)
        textAtFocus_ = text();
    // Making a line edit read-only and back turns its input method on again.
    if (inputMethodOff_)
        setAttribute(Qt::WA_InputMethodEnabled, false);
    QLineEdit::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (onLostFocus)
        PostLostFocus(this, event->reason(), [this] { LeaveNow(); });
    else
        changedByUser_ = false;  // nothing runs on leaving it
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown(this, event))
        return;
    lastCaret_ = cursorPosition();
    if (onPaste && !isReadOnly() && event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
    }
    if (onTyped && !isReadOnly() && TypesText(event) && !onTyped(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    if (onPaste) {
        if (QAction* paste = PasteItemOf(*menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, this,
                    [this] { Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (onPaste && event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        // Where the line edit would put the selection: at the caret the press
        // set, nothing selected.
        deselect();
        Paste(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event)
{
    // Characters moved inside the box are no paste.
    if (!onPaste || isReadOnly() || event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    Paste(event->mimeData()->text());
}

void TextBox::Paste(const QString& pasted)
{
    if (pasted.isEmpty())
        return;
    const std::optional<QString> taken = onPaste(pasted);
    if (taken)
        insert(*taken);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), ControlBasics(colour::WindowBackground)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    // A choice of the user's (the writes from code block the signal and say it themselves).
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::ChoiceChanged);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onClick)
            onClick();
    });
}

void ComboBox::Clear()
{
    {
        const QSignalBlocker block(this);
        clear();
        setCurrentIndex(-1);
    }
    emit ChoiceChanged();
}

void ComboBox::AddItem(const QString& text)
{
    const QSignalBlocker block(this);
    const int before = currentIndex();
    addItem(text);
    // Qt selects the first entry of an empty list; a list selects nothing
    // until an entry is chosen.
    setCurrentIndex(before);
}

void ComboBox::RemoveItem(int index)
{
    {
        const QSignalBlocker block(this);
        removeItem(index);
    }
    emit ChoiceChanged();
}

void ComboBox::SetListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    emit ChoiceChanged();
    if (onClick)
        onClick();
}

bool ComboBox::SetText(const QString& text)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) == text) {
            SetListIndex(i);
            return true;
        }
    }
    return false;
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    PostLostFocus(this, event->reason(), onLostFocus);
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown(this, event))
        return;
    QComboBox::keyPressEvent(event);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), ControlBasics(colour::ButtonFace)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && !writingFromCode_ && onClick)
            onClick();
    });
}

void OptionButton::SetValue(bool on)
{
    writingFromCode_ = true;
    if (on) {
        setChecked(true);
    } else {
        // An exclusive group never lets its checked button go by itself.
        const bool exclusive = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(exclusive);
    }
    writingFromCode_ = false;
    if (on && onClick)
        onClick();
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}

void OptionButton::focusOutEvent(QFocusEvent* event)
{
    QRadioButton::focusOutEvent(event);
    PostLostFocus(this, event->reason(), onLostFocus);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), ControlBasics(colour::ButtonFace)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CommandButton::Click()
{
    if (onClick)
        onClick();
}

void CommandButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}

void CommandButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    PostLostFocus(this, event->reason(), onLostFocus);
}

void CommandButton::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown) {
        int button = 0;
        switch (event->button()) {
        case Qt::LeftButton: button = 1; break;
        case Qt::RightButton: button = 2; break;
        case Qt::MiddleButton: button = 4; break;
        default: break;
        }
        const QPointF at = event->position();
        onMouseDown(button, event->modifiers(), TwipsFromPixels(1) * at.x(), TwipsFromPixels(1) * at.y());
    }
    QPushButton::mousePressEvent(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown(this, event))
        return;
    // Enter presses the focused button, as Space does, in every window:
    // users expect it of a dialog's buttons, and Qt gives it only to the
    // default button of a QDialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(4, 4, -4, -4);
    const int textHeight = fontMetrics().height() + 4;
    QRect pictureArea = area.adjusted(0, 0, 0, -textHeight);
    QPixmap shown = picture_;
    if (shown.width() > pictureArea.width() || shown.height() > pictureArea.height())
        shown = shown.scaled(pictureArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint at(pictureArea.center().x() - shown.width() / 2, pictureArea.center().y() - shown.height() / 2);
    painter.drawPixmap(at, isEnabled() ? shown : QIcon(shown).pixmap(shown.size(), QIcon::Disabled));
    painter.drawItemText(QRect(area.left(), area.bottom() - textHeight, area.width(), textHeight), Qt::AlignCenter,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}

// ---------------------------------------------------------------- the rest

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent), ControlBasics(colour::ButtonFace)
{
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent), ControlBasics(colour::ButtonFace)
{
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), ControlBasics(colour::ButtonFace)
{
    setAutoFillBackground(true);
}

}  // namespace controls
