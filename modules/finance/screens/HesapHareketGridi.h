#pragma once
// What the bank and cash statements' movement views share: the cells every movement row fills,
// and the running balances and the row numbers, written again over the rows in the order they
// are shown whenever the view is arranged.
#include "modules/finance/HesapHareketleri.h"
#include "platform/types/DateTime.h"

#include <QColor>
#include <QDate>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QWidget;
class TFrameKontrol;
class TcxComboBox;
class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}

namespace HesapHareketGridi {

struct TSutunlar {
    TcxGridColumn *SiraNo, *Borc, *Alacak, *BorcBakiye, *AlacakBakiye, *BorcDoviz, *AlacakDoviz,
        *BorcBakiyeDoviz, *AlacakBakiyeDoviz;
};
// The columns by their names after the view's prefix ("SIRANO", "Borc", "BorcBakiyeDoviz" …).
TSutunlar SutunlariBul(TcxGridTableView* Gorunum, const QString& Onek);

// The cells of a movement row both statements have, found once by their names after the view's
// prefix ("Koyu", "Tarih", "Aciklama", "Borc" …; the rate's name is the statement's own).
struct THareketSutunlari {
    int Koyu, Tarih, Aciklama, Borc, Alacak, BorcDoviz, AlacakDoviz, IslemID, IslemTurKodu, IslemTurAdi,
        Vadesi, BelgeNo, CariKod, DovizCinsi, DovizKuru, OrjinalBelge, Entegre;
};
THareketSutunlari HareketSutunlariniBul(TcxGridTableView* Gorunum, const QString& Onek, const char* KurAlani);
// Those cells of the row; the carried-forward row has its date, description and amounts only (an
// amount the row leaves empty stays empty).
void HareketHucreleriniYaz(TcxGridTableView* Gorunum, int Satir, const HesapHareketleri::THareketSatiri& S,
                           const THareketSutunlari& Sutunlar);
// A date editor's day (none for an empty editor).
QDate Gunu(const TDateTime& Tarih);
// The captions of the ten special codes from the screen settings; an empty one keeps its column's.
QStringList OzelKodBasliklari();

// Groups expanded, then one pass over the shown data rows; safe to call from the view's own
// arrangement (a nested call does nothing).
void BakiyeleriHesapla(TcxGridTableView* Gorunum, const TSutunlar& Sutunlar);

// The view's balances follow its sort, filter and grouping from now on.
void BakiyeleriIzle(TcxGridTableView* Gorunum, const TSutunlar& Sutunlar);

// A marked row's background: its own colour mixed half and half with blue lightened by 128.
QColor IsaretliZemin(const QColor& Zemin);
// Rows whose check column is ticked are drawn on the marked background (a selected cell keeps the
// selection's colour).
void IsaretlileriBoya(TcxGridTableView* Gorunum, TcxGridColumn* Isaret);

// The statement's account on Ust (stretched twice): a group box of the caption holding the code
// and its name beside it, made on Sahip and named as given.
void HesapGrubu(QWidget* Sahip, QBoxLayout* Ust, const QString& Baslik, const char* KodAdi,
                const char* EtiketAdi, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Etiket);
// A range on Ust: a group box of the caption holding the period list and its first and last days
// (each at least TarihGenisligi wide where it is above 0), named as given.
void AralikGrubu(QWidget* Sahip, QBoxLayout* Ust, const QString& Baslik, const QString& ListeAdi,
                 const QString& Ad1, const QString& Ad2, int TarihGenisligi, TcxComboBox*& Liste,
                 TcxDateEdit*& Tarih1, TcxDateEdit*& Tarih2);
// The prepare command asks Soru while no account is typed; a "Hayır" stops it with the code focused.
void HesapsizSor(TFrameKontrol& Kontrol, KodGirisi::TvxKodEdit* Kod, const QString& Soru);
// Doldur under the hourglass, the focused row of the view kept where it is still there.
void Hazirlarken(TcxGridTableView* Gorunum, const std::function<void()>& Doldur);
// The focused movement's document (the carried-forward row has none).
void SatirBelgesiniAc(TcxGridTableView* Gorunum, const QString& Onek);

// The bank and cash lists' "SEÇENEKLER" on Dikey, left of a stretch: the balance day (today) and the
// account state (all, Aktif, Kullanilmayan; Aktif chosen). The list adds its further lines to the form.
QFormLayout* SecenekGrubu(QWidget* Sahip, QBoxLayout* Dikey, const QString& Aktif,
                          const QString& Kullanilmayan, TcxDateEdit*& Tarih, QComboBox*& Durum);

} // namespace HesapHareketGridi
