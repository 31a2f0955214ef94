#pragma once
// The keyboard focus of the tests that type as a user would. Without a window manager a window is
// made active some time after it is shown, and a window shown over it and closed again gives the
// activation back later still: a key sent while no window is active goes nowhere. These helpers
// wait for the focus they need instead.
class QWidget;

namespace TestSupport {

// Makes the widget's window active and gives the widget the focus; true once it (or a control
// inside it) has it, false when it did not come.
bool odakla(QWidget* w);
// The control that has the focus. While none has it, the window that had it last is made active
// again and its focus waited for; nullptr when none comes.
QWidget* odaktaki();
// For main: follows the focus from the program's start, for odaktaki.
void odagiIzle();

} // namespace TestSupport
