#pragma once
// Code entry of master records: for each kind of code (current account, group or special code,
// ledger account, bank account, cash box, warehouse, stock …) a validator that the screen calls
// when the user leaves the code editor (…KontrolEt: looks the typed code up, puts the stored code
// and the name on the screen, opens the pick list when nothing matches) and a picker behind the
// editor's list button (…ListedenSec). The pick lists themselves belong to their wings; until a
// wing installs its own, the built-in list of codes and names serves.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/Numaralandirmalar.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QTableWidget;

namespace KodGirisi {

using Kitaplik::TBankaKaydi;
using Kitaplik::TCariKaydi;
using Kitaplik::TDepoKaydi;
using Kitaplik::TFaaliyetKaydi;
using Kitaplik::TGelirHesaplari;
using Kitaplik::TGiderHesaplari;
using Kitaplik::TGrupKaydi;
using Kitaplik::THesapPlaniKaydi;
using Kitaplik::TKasaKaydi;
using Kitaplik::TSablonKaydi;
using Kitaplik::TStokKaydi;
using Kitaplik::TUrunKaydiTS;
using Kitaplik::TUyeHesapPlaniKaydi;
using Kitaplik::TYazarKasaKaydi;

// ---- the code editor ---------------------------------------------------------------------------

// The button editor of a code: Ctrl+Space presses its list button, and OnExit runs once the user
// has left it with its text posted (the screen's validator goes there).
class TvxKodEdit : public MurvaExpress::TvxButtonEdit {
    Q_OBJECT
public:
    explicit TvxKodEdit(QWidget* AOwner = nullptr);
    std::function<void(TvxKodEdit* Sender)> OnExit;

protected:
    void DoExit() override;
    bool DoEditKeyDown(QKeyEvent* e) override;

private:
    void CikisCalistir();
    bool fCikiyor = false;
};

// Runs the editor's exit handler when it is a code editor that has one.
void CikisIsleminiCalistir(TcxCustomTextEdit* Editor);

// ---- pick lists --------------------------------------------------------------------------------

enum TSecimListesiTuru {
    slGrup,
    slCari,
    slUyeFaaliyet,
    slHesapPlani,
    slUyeHesapPlani,
    slBanka,
    slKasa,
    slSablon,
    slYazarKasa,
    slDepo,
    slStok,
    slServisUrun,
    slGelir,
    slGider,
    slIthalatIhracat, // AltTur: 0 import, 1 export files
    slPlasiyer,
    slBankaAdi, // a bank's short name from the bank names' register (not a bank account)
};

struct TSecimIstegi {
    TSecimListesiTuru Tur = slCari;
    QString AramaMetni;
    // The group kind (slGrup), the bank-account kind (slBanka, bhtTumu for all), the import kind
    // (slSablon); unused elsewhere.
    int AltTur = 0;
    QStringList SutunAdlari; // slSablon: the columns the template is for
};

// Opens a pick list: true when the user chose a record, its code in SecilenKod.
using TSecimListesi = std::function<bool(const TSecimIstegi& Istek, QString& SecilenKod)>;

// A wing installs its own pick list for a kind (none: the built-in list again).
void SecimListesiAyarla(TSecimListesiTuru Tur, TSecimListesi Liste);
bool SecimListesiAc(const TSecimIstegi& Istek, QString& SecilenKod);

// The built-in pick list: the codes and names of the kind, read with values bound as parameters;
// the search text narrows the rows in memory by Turkish letter case ("ış" finds "IŞIK"), every
// word in some column. Enter takes the focused row, Escape cancels.
class TKodSecimListesi : public QDialog {
    Q_OBJECT
public:
    TKodSecimListesi(const QString& Baslik, const QStringList& Basliklar, const QList<QStringList>& Satirlar,
                     QWidget* parent = nullptr);
    void SetAramaMetni(const QString& Metin);
    QString SecilenKod() const { return fSecilen; }
    QLineEdit* Arama() const { return fArama; }
    QTableWidget* Liste() const { return fListe; }
    int GorunenSatirSayisi() const;
    // The rows of a kind, column 0 the code.
    static QList<QStringList> SatirlariOku(const TSecimIstegi& Istek, QStringList& Basliklar,
                                           QString& Baslik);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Suz();
    void Sec();
    QLineEdit* fArama;
    QTableWidget* fListe;
    QString fSecilen;
};

// Whether every word of the search text is in some column, compared in Turkish upper case.
bool AramaUyar(const QString& AramaMetni, const QStringList& Sutunlar);

// ---- validators and pickers --------------------------------------------------------------------

bool GrupKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGrupTuru GrupTuru, TGrupKaydi Kayit);
void GrupKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGrupTuru GrupTuru, TGrupKaydi Kayit);

// The account a typed text names: by its code, else its title, else its tax or identity number.
// The key kind that matched (0 code, 1 title, 3 tax or identity number), -1 for none.
int CariKaydiBul(const QString& Metin, TCariKaydi& Kayit);
bool CariKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TCariKaydi Kayit,
                       TcxLabel* AdresEtiketi = nullptr);
bool CariKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TCariKaydi& Kayit,
                         TcxLabel* AdresEtiketi = nullptr);

void UyeFaaliyetKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TFaaliyetKaydi Kayit);
bool UyeFaaliyetKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TFaaliyetKaydi& Kayit);

// Every user may use every account, so the allowed prefixes and the display-only flag are kept
// for the callers and change nothing.
using THesapPlaniHesaplari = QStringList;
void HesapKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, THesapPlaniKaydi Kayit, int Bayrak = 0,
                        const THesapPlaniHesaplari& Hesaplar = {});
bool HesapKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, THesapPlaniKaydi& Kayit,
                          const THesapPlaniHesaplari& Hesaplar = {});
void UyeHesapKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TUyeHesapPlaniKaydi Kayit,
                           int Bayrak = 0, const THesapPlaniHesaplari& Hesaplar = {});
bool UyeHesapKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TUyeHesapPlaniKaydi& Kayit,
                             const THesapPlaniHesaplari& Hesaplar = {});

void BankaKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TBankaKaydi Kayit);
void BankaKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TBankaKaydi Kayit);
void BankaKoduListedenSecTureGore(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TBankaKaydi Kayit,
                                  TBankaHesapTurleri Tur);
// A grid cell's in-place editor: the chosen account's code becomes its value; nothing else.
void BankaKoduListedenSecHucre(TcxCustomEdit* Editor, TBankaKaydi Kayit);

void KasaKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TKasaKaydi Kayit);
void KasaKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TKasaKaydi Kayit);

void SablonKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TSablonKaydi Kayit,
                         TVeriAktarimIslemTuru IslemTuru);
void SablonKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TSablonKaydi Kayit,
                           const QStringList& SutunAdlari, TVeriAktarimIslemTuru IslemTuru);

void YazarKasaKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TYazarKasaKaydi Kayit);
void YazarKasaKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TYazarKasaKaydi Kayit);

void DepoKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TDepoKaydi Kayit);
void DepoKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TDepoKaydi Kayit);

void StokKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TStokKaydi Kayit);
void StokKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TStokKaydi Kayit);

void ServisUrunKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TUrunKaydiTS Kayit);

// SadeceDetay 1: an income account with sub-accounts counts as not found.
void GelirKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGelirHesaplari Kayit, int SadeceDetay);
void GelirKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGelirHesaplari Kayit);
void GiderKoduKontrolEt(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGiderHesaplari Kayit);
void GiderKoduListedenSec(TcxCustomTextEdit* Editor, TcxLabel* Etiket, TGiderHesaplari Kayit);

// ---- other routines ----------------------------------------------------------------------------

// The help text of the current-account code editor, and the balloon that shows it (the main
// window installs its balloon; without one a tool tip shows the text).
QString CariKoduIpucuMetni();
extern std::function<void(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik, int Genislik)>
    IpucuBalonuKancasi;
void CariKoduIpucu(QWidget* Editor);
// Any help balloon beside a control, through the same hook (a tool tip without one).
void IpucuBalonuGoster(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik, int Genislik);

// GRUP_ADI of the group of that kind and code; empty when there is none.
QString GrupAdiOku(TGrupTuru GrupTuru, const QString& GrupKodu);

// Whether the special code of that group kind is typed freely ("metin" in its setting).
bool OzelKodSerbestMetin(TGrupTuru GrupTuru);

} // namespace KodGirisi
