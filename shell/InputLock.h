#pragma once
// Taking a window's input away while another window is open (a confirmation
// drawing, a result list), and giving it back exactly as it was.
//
// Disabling a window in Qt is not neutral for its commands: every menu
// follows its widget's enabled state into its menu action, so disabling the
// main window switches each submenu (and the toolbar button that carries a
// dropdown) off, and enabling it again switches them all on, whatever the
// project allowed before. The lock therefore remembers the enabled state of
// every command of the window (each action it holds, in menus, submenus and
// toolbars, whatever they are) when it takes the input, keeps what a command
// switches meanwhile, and puts exactly those states back when it gives the
// input back. The control that had the focus loses it without its lost-focus
// check: the user did not leave it.

class QWidget;

// Disables `window`. Taking it again while it is taken changes nothing.
void TakeInput(QWidget& window);
// Enables `window` and restores the commands' states as the lock found them
// (with the changes made while it was taken). Without a lock taken, it only
// enables the window.
void GiveInputBack(QWidget& window);
// True while the lock holds the window's input.
bool InputTaken(const QWidget& window);
