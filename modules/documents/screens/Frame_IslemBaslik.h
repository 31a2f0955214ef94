#pragma once
// The header and footer of the simple voucher screens, built from small frames a host screen
// places: the current account, the document data, the currency and the special codes side by side
// in the header (TFrameBaslik), and record navigation, files, history, journal, the last saver and
// the ledger choice in the footer (TFrameAltPanel). The frames move editor contents into and out
// of the record images of the header and line rows; they write no rows themselves.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "modules/common/KayitliBelge.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <array>
#include <functional>

class QPushButton;
class TdxLayoutControl;
class TdxLayoutGroup;
class TdxLayoutItem;

namespace IslemBaslik {

using OrtakIslemler::TIslemKaydi;
using OrtakIslemler::TIslemListesiKaydi;
using TAcProseduru = std::function<void(int IslemID)>;

// The rate of a currency for an account's rate kind on a date (the program's rate lookup; tests
// put their own).
extern std::function<Currency(const QString& DovizKodu, const Kitaplik::TCariKaydi& Cari, TDateTime Tarih)>
    DovizKuruBul;
// The neighbouring document of the kind (record navigation; 0 for none); by default the firm-year
// database's neighbour by date and number.
extern std::function<int(int IslemKodu, int IslemID, TDateTime Tarih)> OncekiBelgeBul;
extern std::function<int(int IslemKodu, int IslemID, TDateTime Tarih)> SonrakiBelgeBul;

class TFrameDoviz;
class TFrameBelge;
class TFrameAltPanel;

// ---- currency --------------------------------------------------------------------------------------

class TFrameDoviz : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFrameDoviz(QWidget* parent = nullptr);

    bool fHesaplaniyor = false;
    bool EskiKayitAciliyor = false;
    TcxDateEdit* BelgeTarihi = nullptr;
    Kitaplik::TCariKaydi CariKaydi;
    TFrameKontrol* AnaFrameKontrol = nullptr;

    MurvaExpress::TvxImageComboBox* aOrjinalDoviz;
    MurvaExpress::TvxImageComboBox* aDovizCinsi;
    MurvaExpress::TvxSpinEdit* aDovizKuru;
    MurvaExpress::TvxImageComboBox* aDovizCinsiRapor;
    MurvaExpress::TvxSpinEdit* aDovizKuruRapor;
    TdxLayoutControl* Yerlesim;

    void Bagla(TFrameKontrol* FrameKontrol, TcxDateEdit* Tarih);
    void Yeni();
    void Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler);
    void Ac(const TIslemListesiKaydi& IslemListesi);
    void DovizKuruAl();

private:
    void DovizDegisti();
};

// ---- document data -----------------------------------------------------------------------------------

class TFrameBelge : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFrameBelge(QWidget* parent = nullptr);

    Kitaplik::TDepoKaydi Depo;
    TFrameKontrol* AnaFrameKontrol = nullptr;
    TFrameDoviz* FrameDoviz = nullptr;

    MurvaExpress::TvxDateEdit* aTarih;
    MurvaExpress::TvxButtonEdit* aBelgeNo;
    MurvaExpress::TvxDateEdit* aIrsaliyeTarihi;
    MurvaExpress::TvxMaskEdit* aSaat;
    MurvaExpress::TvxButtonEdit* aIrsaliyeNo;
    MurvaExpress::TvxCurrencyEdit* aVadeGunSayisi; // a number without spin buttons
    MurvaExpress::TvxDateEdit* aVadesi;
    MurvaExpress::TvxCheckBox* aHatirlat;
    MurvaExpress::TvxComboBox* aHatirlatmaZamani;
    MurvaExpress::TvxTextEdit* aAciklama;
    KodGirisi::TvxKodEdit* aDepo;
    TdxLayoutControl* Yerlesim;
    TdxLayoutGroup* LIRSALIYEGRUP;
    TdxLayoutGroup* LVADE;
    TdxLayoutGroup* LDEPO;

    void Bagla(TFrameKontrol* FrameKontrol, TFrameDoviz* Doviz);
    void Yeni();
    void Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler);
    void Ac(const TIslemListesiKaydi& IslemListesi);
    void AlanlariGizleGoster(uint8_t IslemTuru);

    int VadeGunSayisi() const;
    // Sets the day count without recomputing the due date (that follows the next change).
    void SetVadeGunSayisi(int Gun);

private:
    void TarihDegisti();
    void VadeGunuDegisti();
    void VadeDegisti();
    void DepoKontrol();
    void DepoSec();
    int fKilit = 0;
};

// ---- current account -------------------------------------------------------------------------------

class TFrameCariHesap : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFrameCariHesap(QWidget* parent = nullptr);

    QString KayitliAdresKodu;
    Kitaplik::TCariKaydi CariKaydi;
    QString EskiCariKodu;
    TFrameBelge* FrameBelge = nullptr;
    TFrameDoviz* FrameDoviz = nullptr;
    TFrameAltPanel* FrameAltPanel = nullptr;
    TFrameKontrol* AnaFrameKontrol = nullptr;

    KodGirisi::TvxKodEdit* aCariKodu;
    MurvaExpress::TvxComboBox* aAdresKodu;
    MurvaExpress::TvxLabel* aCariUnvani;
    MurvaExpress::TvxLabel* aAdresi;
    TdxLayoutControl* Yerlesim;
    TdxLayoutItem* dxAdresKodu;

    void Bagla(TFrameKontrol* FrameKontrol, TFrameBelge* Belge, TFrameAltPanel* AltPanel, TFrameDoviz* Doviz);
    void Yeni();
    void Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler);
    void Ac(const TIslemListesiKaydi& IslemListesi);

    void CariKoduKontrol();
    void CariSec();
    bool CariListedenSec(const QString& Metin, bool Dogrulamadan);
    void CariBilgileriniGoster(const Kitaplik::TCariKaydi& Kayit);
    void CariAlanlariniTemizle();

private:
    void AdresleriListele();
};

// ---- special codes -----------------------------------------------------------------------------------

class TFrameOzelKodlar : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFrameOzelKodlar(QWidget* parent = nullptr);

    // OzelKod, OzelKod2 … OzelKod10: the group record of each chosen code.
    std::array<Kitaplik::TGrupKaydi, 10> OzelKodlar;

    MurvaExpress::TvxTextEdit* aTakipNo;
    MurvaExpress::TvxDateEdit* aIslemTarihi;
    std::array<MurvaExpress::TvxDateEdit*, 3> aOzelTarih;
    std::array<MurvaExpress::TvxCurrencyEdit*, 3> aOzelTutar;
    std::array<KodGirisi::TvxKodEdit*, 10> aOzelKod; // aOzelKod, aOzelKod2 … aOzelKod10
    std::array<MurvaExpress::TvxLabel*, 10> aOzelKodAdi;
    std::array<TdxLayoutItem*, 10> LOZELKODA; // LOZELKOD1A … LOZELKOD10A
    TdxLayoutControl* Yerlesim;

    void Yeni();
    void Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler);
    void Ac(const TIslemListesiKaydi& IslemListesi);
    // The group kind of special code i (0-based).
    static TGrupTuru OzelKodTuru(int i);

private:
    void OzelKodKontrol(int i);
};

// ---- footer --------------------------------------------------------------------------------------

class TFrameAltPanel : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFrameAltPanel(QWidget* parent = nullptr);

    TFrameKontrol* AnaFrameKontrol = nullptr;
    TcxDateEdit* BelgeTarihi = nullptr;
    TcxCustomTextEdit* BelgeNo = nullptr;
    TAcProseduru AcProseduru;

    QPushButton* aOncekiKayit;
    QPushButton* aSonrakiKayit;
    QPushButton* aDosyalar;
    QPushButton* aYevmiye;
    QPushButton* aKayitGecmisi;
    MurvaExpress::TvxLabel* aKayitBilgi;
    MurvaExpress::TvxLabel* aSonKayitEden;
    MurvaExpress::TvxComboBox* aEntegre;

    void Bagla(TFrameKontrol* FrameKontrol, TcxDateEdit* Tarih, TcxCustomTextEdit* No, TAcProseduru Ac);
    void Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler);
    void Ac(const TIslemListesiKaydi& IslemListesi);

    void OncekiKayit();
    void SonrakiKayit();
    void Dosyalar();
    void Yevmiye();
    void KayitGecmisi();
    // The ledger choice: "E" for "Evet" or none, else "H".
    QString EntegreDegeri() const;

private:
    void Git(bool Sonraki);
    bool KayitliMi(KayitliBelge::TBekleyenIs Is);
};

// ---- the header --------------------------------------------------------------------------------------

class TFrameBaslik : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TFrameBaslik(QWidget* parent = nullptr);

    TFrameKontrol* AnaFrameKontrol = nullptr;
    TFrameCariHesap* Cari;
    TFrameBelge* Belge;
    TFrameDoviz* Doviz;
    TFrameOzelKodlar* OzelKodlar;
    TdxLayoutControl* Yerlesim;

    void Bagla(TFrameKontrol* FrameKontrol, TFrameAltPanel* AltPanel);
    void Yeni();
    void Kaydet(TIslemListesiKaydi& IslemListesi, TIslemKaydi& Islemler);
    void Ac(const TIslemListesiKaydi& IslemListesi);
    void EkranAyarla();

    void KayitYapilabilir(bool& Result);
    void BedelsizKayitYapilamaz(TcxCurrencyEdit* Alan, bool& Result);
    void TutarHesapla(TcxCurrencyEdit* Tutar, TcxCurrencyEdit* YerelPara, TcxCurrencyEdit* DovizTutar,
                      TcxCurrencyEdit* DovizRaporTutar, TcxLabel* aDovizAdi, TdxLayoutItem* aDovizBaslik,
                      TdxLayoutItem* RaporDovizBaslik);
    bool Hesaplanabilir(bool& fHesaplaniyor);
    // Deletes the saved document through the save chain (its history row with it) after the
    // delete check and the user's yes, then starts a new document.
    void SilmeIslemi(OrtakIslemler::TBelgeZinciri& Zincir, TcxCurrencyEdit* TutarAlani);
    bool FarkliKaydet();
};

// ---- free routines ---------------------------------------------------------------------------------

// Readies the document the host hands to the save chain: a copy or a new document is stored under
// a new id, a saved one replaces its rows in the chain's one transaction.
void KayitHazirla(TFrameKontrol* FrameKontrol, bool FarkliKaydet, OrtakIslemler::TBelgeKaydi& Belge);
void KayitOlusturmaBilgisiDoldur(TFrameKontrol* FrameKontrol, TIslemListesiKaydi& IslemListesi);
// True when the user chooses not to go on from an unsaved, changed screen.
bool KayitsizDevamOnayi(TFrameKontrol* FrameKontrol);
void SilmeLogYaz(TFrameBelge* Belge, TFrameKontrol* FrameKontrol, Currency Tutar);

// The last saver as the bottom bar shows it: "Son Kayıt Eden: " and the user's full name, the
// current user's or another's from the users' table; the stored user code when the name is unknown.
QString SonKayitEdenMetni(const QString& KullaniciKodu);

// The texts of the reminder times, in list order.
const QStringList& HatirlatmaZamanlari();

} // namespace IslemBaslik
