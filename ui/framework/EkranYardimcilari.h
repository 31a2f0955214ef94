#pragma once
// Screen helpers shared by many screens: the focused row kept across a refresh, duplicate lines
// of document grids folded into one, the date checks of entry screens, and the question before a
// record is loaded over unsaved changes.
#include "platform/types/DateTime.h"

#include <QKeySequence>
#include <array>
#include <functional>

class QAction;
class QWidget;
class TcxDateEdit;
class TcxGrid;
class TcxGridTableView;
class TFrameKontrol;

// Keeps the focused row of the grid's active view across a refresh and focuses the grid
// (Kitaplik::OdakVer).
void GridOdakKoru(TcxGrid* Grid);

// Folds records with equal keys into the earliest of them, adding up the summed columns (a column
// index below 0 is not used). Keys are column indexes; the numeric ones compare as numbers.
void UretimFisiSatirBirlestir(TcxGridTableView* View, int16_t k1, int16_t k2, int k3, int d1, int d2,
                              const std::array<int, 6>& s);
void SiparisSatirBirlestir(TcxGridTableView* View, int16_t k1, int16_t k2, int k3, int k4, int d1, int d2,
                           int d3, int k5, int k6, int d4, const std::array<int, 11>& s);
void FaturaSatirBirlestir(TcxGridTableView* View, int16_t k1, int16_t k2, int k3, int k4, int d1, int d2,
                          int d3, const std::array<int, 6>& s, int k5, int k6);

// The date typed into the edit against the lock date, the working year and today; the warnings
// are shown only while Tamam still holds. An empty edit changes nothing.
void TarihGirisKontrol(TcxDateEdit* Edit, bool& Tamam);
// The same rules for a date already read (a document's date as it is saved): false when refused
// or the user declined the future date.
bool TarihGirisKontrol(TDateTime Tarih);
// A maturity before the issue date clears Tamam (telling it while Tamam held).
void VadeTarihiKontrol(bool& Tamam, TDateTime Tarih, TDateTime VadeTarihi);

// Before another record is loaded into the screen: whether the user chose to keep the unsaved
// changes (cancel). Notes the view-only mode the record opens in.
bool KayitsizEkranKontrol(TFrameKontrol* Kontrol, bool EkraniGoster);
// After the record was loaded.
void KayitsizEkranSonrasi(TFrameKontrol* Kontrol, bool EkraniGoster, bool Yenile);

// An action of the screen named Ad under Baslik, run by its shortcut (where one is given) while the
// screen has the focus.
QAction* EkranEylemi(QWidget* Ekran, const char* Ad, const QString& Baslik, const QKeySequence& Kisayol,
                     std::function<void()> Is);
