#pragma once
// What the ledger's screens share: their questions and notices, the busy cursor, the grid's
// columns, the service commands in the main window's side panel, the rights check of a command
// that writes, and opening the subsidiary ledger of an account from another screen.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/DateTime.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QColor>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QLayout;
class QWidget;
class TFrameKontrol;
class TcxGridColumn;
class TcxGridTableView;
struct TcxGridCellDrawInfo;

namespace fb {
class Database;
}
namespace FrxCxReport {
class TfrxcxReport;
}
namespace MurvaExpress {
class TvxImageComboBox;
class TvxTarihAraligi;
} // namespace MurvaExpress

namespace DefterEkranlari {

// The money formats of the ledger's grids.
inline constexpr const char* TutarBicimi = ",0.00;-,0.00;''";
inline constexpr const char* TLTutarBicimi = ",0.00 ₺;-,0.00 ₺;''";

// An amount column of the ledger's grids: money in the format, summed in the footer in the same
// format unless another is given.
constexpr MurvaExpress::TListeSutunu TutarSutunu(const char* Alan, const char16_t* Baslik, int Genislik,
                                                 const char* Bicim = TutarBicimi,
                                                 const char* ToplamBicimi = nullptr) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Genislik = Genislik,
            .Bicim = Bicim,
            .Toplam = skSum,
            .ToplamBicimi = ToplamBicimi ? ToplamBicimi : Bicim};
}
// The column hidden at start.
constexpr MurvaExpress::TListeSutunu Gizli(MurvaExpress::TListeSutunu Sutun) {
    Sutun.Gorunur = false;
    return Sutun;
}

using Kitaplik::Bildir;
using Kitaplik::Sor;

// The busy cursor for a scope.
class TKumSaati {
public:
    explicit TKumSaati(const QString& Aciklama = QString());
    ~TKumSaati();
    TKumSaati(const TKumSaati&) = delete;
    TKumSaati& operator=(const TKumSaati&) = delete;
};

// The open firm-year database; nullptr (and the standard notice) when none is open.
fb::Database* Veritabani();

// True (and the notice shown) when the logged-in user lacks the right on the screen.
bool YetkiYok(YetkiKontrol::TYetkiTuru Tur, const char* Ekran);

// A command of the screen in the main window's side panel: an action of the category that starts
// a command object; Basla may refuse (the question), Gerceklestir does the work.
QAction* ServisKomutu(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Ipucu,
                      const QString& Kisayol, const QString& Kategori, std::function<bool()> Basla,
                      std::function<void()> Gerceklestir);

// The rows ticked in the "Seç" column, among those the view shows, in display order.
QList<int> IsaretliKayitlar(TcxGridTableView* View, TcxGridColumn* Sec);
// Space on the "Seç" column ticks or unticks the focused row (typing elsewhere searches).
void SecimTusu(TcxGridTableView* View, TcxGridColumn* Sec, int Key, bool& Handled);
// A ticked row's cells are painted with their colour averaged with light green.
void IsaretliSatiriBoya(TcxGridCellDrawInfo& Hucre, TcxGridColumn* Sec);
QColor OrtaRenk(const QColor& A, const QColor& B);
// Paints the cell itself with its colours in a bold font (Buyut points larger) and sets Bitti.
void KalinYaz(TcxGridCellDrawInfo& Hucre, bool& Bitti, double Buyut = 0);

// A choice of texts, each with the value it stands for, showing the default's.
MurvaExpress::TvxImageComboBox*
SecimKutusu(QWidget* Sahip, const char* Ad,
            std::initializer_list<std::pair<const char16_t*, const char*>> Ogeler, const char* Varsayilan);
// The vouchers' approval filter ("aEntegreTipi"): every voucher, the approved ("T") or the others
// ("F"); the approved ones at start.
MurvaExpress::TvxImageComboBox* OnaySecimi(QWidget* Sahip);
// The group "Tarih Aralığı" with the period ("aTarih") on the working year, added to the band.
MurvaExpress::TvxTarihAraligi* TarihAraligiGrubu(QWidget* Ekran, QLayout* Bant);

// The periods of the trial balance and of the subsidiary ledger it opens on its own period: every
// record at start.
void DefterDonemleriniKur(MurvaExpress::TvxTarihAraligi* Tarih);

// The command component of a report book: its caption and report name; prepare, print and find; the
// active control remembered; printed and sent on without asking.
TFrameKontrol* RaporKontrolu(QWidget* Ekran, const QString& Baslik, const QString& RaporAdi);

// The firm's data set ("Firma Bilgileri") opened and bound to the report beside those bound already.
void FirmaVeriSetiniBagla(FrxCxReport::TfrxcxReport& Rapor);

// Opens the subsidiary ledger on the account, with the integration choice and the period (the
// whole record set when TumKayitlar), and prepares it.
void MuavinDefteriAc(const QString& HesapKodu, int EntegreTipi, bool TumKayitlar, TDateTime Baslangic,
                     TDateTime Bitis);

} // namespace DefterEkranlari
