#pragma once
// The application's table of numbered mouse cursors beside Qt's own shapes. Units add their
// cursors under a number when they start; a cursor is drawn when it is first asked for, so a
// number can be added before the application object exists.
#include <QCursor>
#include <functional>

namespace Kitaplik {

// The file search's cursor for dragging found files out as a copy.
inline constexpr int crDosyaKopyalaSurukle = -23;

void ImlecEkle(int No, std::function<QCursor()> Ciz);
void ImlecSil(int No);
bool ImlecVar(int No);
// The cursor under No; the arrow when there is none.
QCursor Imlec(int No);

} // namespace Kitaplik
