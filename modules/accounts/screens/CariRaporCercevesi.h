#pragma once
// The report screens of the wings stand on the framework's report frame; what is left here is
// the help-video action, which opens its address the way the vouchers open theirs.
#include "ui/framework/RaporCercevesi.h"

class QAction;
class QWidget;

namespace CariRaporEkranlari {

using namespace RaporCercevesi;
using TCariRaporCercevesi = RaporCercevesi::TRaporCercevesi;

// The screen's "Yardım Videosu" action (actVideo): opens the help video the session settings give
// for the screen's title, the way the vouchers read theirs.
QAction* YardimVideosuEylemi(QWidget* Ekran, const QString& EkranBasligi);

} // namespace CariRaporEkranlari
