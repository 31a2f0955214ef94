#pragma once
// Grid routines of the screens over the widget kit's table views: typed cell readers and
// writers by record index (-1: the focused record), searching, empty-line tests, moving and
// numbering lines, the running balance, focusing, footer totals, the invalid-cell notice and
// the export of a view to a file. No state of their own.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class TcxGridColumn;
class TcxGridTableView;
class QObject;
class QWidget;

// ---- cell readers: a missing column or a null value gives the reader's empty value ----------
QString GridHucreMetni(TcxGridColumn* Sutun, int Kayit);
int GridHucreTamsayi(TcxGridColumn* Sutun, int Kayit);
Currency GridHucrePara(TcxGridColumn* Sutun, int Kayit);
TDateTime GridHucreTarih(TcxGridColumn* Sutun, int Kayit);
TDateTime GridHucreTarihDef(TcxGridColumn* Sutun, int Kayit);
long double GridHucreSayi(TcxGridColumn* Sutun, int Kayit);
bool GridHucreMantiksal(TcxGridColumn* Sutun, int Kayit);
double GridHucreDouble(TcxGridColumn* Sutun, int Kayit);
// The stored value; the empty text for a null cell, Null without a column.
Variant GridHucreDegeri(TcxGridColumn* Sutun, int Kayit);
QString GridHucreGorunenMetin(TcxGridColumn* Sutun, int Kayit);

// ---- cell writers ---------------------------------------------------------------------------
// Stores the value converted to the column's value type (an empty date as Null); with
// BosIseNull a Null stays Null. GorunurYap shows a hidden column when the value is not empty.
void GridHucreYaz(TcxGridColumn* Sutun, int Kayit, const Variant& Deger, bool BosIseNull = false,
                  bool GorunurYap = false);
// SifirsaYazma: a 0 is not written at all.
void GridHucreParaYaz(TcxGridColumn* Sutun, int Kayit, bool SifirsaYazma, bool GorunurYap, Currency Deger);
void GridTumunuIsaretle(TcxGridTableView* View, TcxGridColumn* Sutun);
void GridIsaretleriKaldir(TcxGridTableView* View, TcxGridColumn* Sutun);
// Copies the cell of the row above into the focused record (Satir -1: the focused row).
void GridUstSatirdanKopyala(TcxGridColumn* Sutun, int Satir = -1);
void GridTemizle(TcxGridTableView* View);
// Ends an open in-place edit by storing its value.
void GridDuzenlemeyiKaydet(TcxGridTableView* View);

// ---- searching ------------------------------------------------------------------------------
struct TGridAramaSonucu {
    bool Bulundu = false;
    int32_t Kayit = 0;
    int32_t Sutun = 0;
};
// 0 contains, 1 begins with, 2 equals, 3 ends with, 4 any of the words, 5 all of the words.
enum TGridAramaTipi : int32_t {
    gaIcerir,
    gaIleBaslar,
    gaEsittir,
    gaIleBiter,
    gaKelimelerdenBiri,
    gaTumKelimeler
};

struct TGridAramaAyarlari {
    TcxGridTableView* View = nullptr;
    QList<TcxGridColumn*> Sutunlar; // the columns searched, in order
    QString Metin;                  // already lower-cased
    int32_t Tip = gaIcerir;
};

// Whether one record matches; fills Sonuc on a match.
bool GridKayitEslesiyorMu(int Kayit, const TGridAramaAyarlari& Ayarlar, TGridAramaSonucu& Sonuc);
// Searches from the start row (0 when below 1), then from row 0 with Basa. An empty column list
// searches every column; Odakla focuses the cell found.
bool GriddeAra(TcxGridTableView* View, const QList<TcxGridColumn*>& Sutunlar, TGridAramaSonucu& Sonuc,
               bool Odakla, int32_t Tip, bool Basa, int BaslangicSatiri, const QString& Metin);
bool GriddeAraBastan(TcxGridTableView* View, const QList<TcxGridColumn*>& Sutunlar, TGridAramaSonucu& Sonuc,
                     const QString& Metin);
// Only digits and the program's decimal and thousands separators (the empty text too).
bool SayisalMetinMi(const QString& Metin);
QString SayiMetniBicimle(const QString& Metin);

// ---- empty lines ----------------------------------------------------------------------------
// Every listed column (none: all) shows the empty text; a 0 in a money or spin column counts.
bool GridKayitAlanlariBosMu(TcxGridTableView* View, int Kayit, const QList<TcxGridColumn*>& Sutunlar = {});
// Every column but the ignored ones holds an empty text (a 0 is not empty here).
bool GridKayitHaricBosMu(TcxGridTableView* View, int Kayit, const QList<TcxGridColumn*>& Haric = {});
bool GridBosSatirlariSil(TcxGridTableView* View, const QList<TcxGridColumn*>& Sutunlar = {});
bool GridBosSatirlariSilHaric(TcxGridTableView* View, const QList<TcxGridColumn*>& Haric = {});
bool GridBosMu(TcxGridTableView* View, const QList<TcxGridColumn*>& Haric = {});
bool GridSatirBosMu(TcxGridTableView* View, int Kayit, const QList<TcxGridColumn*>& Haric = {});

// ---- sums and checks ------------------------------------------------------------------------
Currency GridToplamBulListe(TcxGridColumn* AnahtarSutun, const QList<Variant>& Degerler,
                            TcxGridColumn* TutarSutun);
void GridToplamBul(TcxGridColumn* AnahtarSutun, const Variant& Deger, TcxGridColumn* TutarSutun,
                   Variant& Toplam);
// While Tamam still holds, the column is visible and Kosul holds: reports the cell and clears
// Tamam. Answers whether Tamam is now false.
bool GridEksikBilgiKontrol(bool Kosul, TcxGridColumn* Sutun, int Kayit, const QString& Mesaj,
                           const QString& Baslik, bool Odakla, bool& Tamam);

// ---- moving, numbering, focusing ------------------------------------------------------------
bool GridSatirlariDegistir(TcxGridTableView* View, int SatirA, int SatirB);
// Moves the selected rows by Kaydir rows (-1 up, 1 down); stops at the first that cannot move.
void GridSeciliSatirlariTasi(TcxGridTableView* View, int Kaydir);
// The text of a row-number column: the record's place among the data rows plus 1 ("5" or "5.");
// Metin stays as it was when the record has no row.
void GridSiraNoMetni2(TcxGridColumn* Sutun, int Kayit, QString& Metin, bool Noktali);
// The same for the view's row Satir (a group row or a row outside the view leaves Metin).
void GridSiraNoMetni(TcxGridColumn* Sutun, int Satir, QString& Metin, bool Noktali);
void GridKayitOdakla(TcxGridTableView* View, int Kayit, bool GridOdakla);
void GridSatirSec(TcxGridTableView* View, int Satir, bool GridOdakla);
void GridHucreOdakla(int Kayit, TcxGridColumn* Sutun, bool EditorAc, bool GridOdakla);

// ---- totals ---------------------------------------------------------------------------------
// The balance column of every data row in display order gets the running sum of the amounts.
void GridYuruyenBakiye(TcxGridColumn* TutarSutunu, TcxGridColumn* BakiyeSutunu);
// The column's footer sum rounded to money (an empty sum counts as 0), as a Currency variant.
void GridAltToplamYuvarla(TcxGridColumn* Sutun, Variant& Deger);
// Sets the column's footer summary value (it stands until the rows change).
void GridAltToplamAta(TcxGridColumn* Sutun, const Variant& Deger);

// ---- notices and export ---------------------------------------------------------------------
void GridGecersizAlanMesaji(TcxGridColumn* Sutun, int Kayit, bool Odakla, const QString& Mesaj,
                            const QString& Baslik);

// Export formats, chosen by the file's extension.
enum class TGridAktarmaBicimi { Yok, Excel, Metin, Html, Xml };
TGridAktarmaBicimi GridAktarmaBicimi(const QString& DosyaAdi);
// Writes every record of the view (all groups expanded) to the file in the format of its
// extension, through a file of the user's private temporary folder that then replaces the
// target. Another extension shows the format notice and writes nothing. Raises on a write error.
bool GridDosyayaAktar(TcxGridTableView* View, const QString& DosyaAdi);
// Asks for the file and exports to it; false when cancelled or refused.
bool GridDisaAktar(TcxGridTableView* View, QWidget* Sahip = nullptr);

// Follows the order the view's rows are shown in, for figures that run down the shown rows (a
// running balance): after a click on a column header calls Siralandi, after the rows were arranged
// anew (a sort, a filter, a grouping) calls Duzenlendi; each once the event that caused it is done.
// The connections live as long as Sahip.
void GridDuzeniniIzle(TcxGridTableView* View, QObject* Sahip, std::function<void()> Siralandi,
                      std::function<void()> Duzenlendi);
// A row of the view opens by a double click or Enter: Ac is called with the view.
void GridSatiriAcilir(TcxGridTableView* View, std::function<void(TcxGridTableView*)> Ac);
