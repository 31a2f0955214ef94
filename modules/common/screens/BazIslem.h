#pragma once
// The base window of the simple vouchers (cash, bank and current-account vouchers and their
// kin): saving, saving as a copy, deleting, printing and opening a voucher, the previous and next
// voucher, the record history, and the side panel of detail fields stored in the header row. A
// voucher is stored and removed through the document save chain: its header, lines, history row
// and journal voucher in one transaction. A descendant adds its own header fields and lines in
// IslemYap.
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/BaskiVerileri.h"
#include "modules/documents/BelgeZinciri.h"
#include "ui/framework/BazKartFormu.h"

#include <QUrl>
#include <functional>
#include <memory>

class TcxVerticalGrid;
class TcxVerticalGridRow;

namespace SayacServisi {
class TSayacServisi;
}

namespace OrtakIslemler {

enum TBazIslemTipi { bitAyarla, bitYeni, bitKayit, bitFarkliKayit, bitAc };

// A column of the firm's screen settings (AYARLAR), trimmed; empty while they are not open.
QString AyarMetni(const char* Sutun);
// A date editor's value; empty when it holds no date.
TDateTime TarihDegeri(const Variant& Deger);

// The full name of the user with that code, read from the users' table of the session's
// management database; the code itself when there is no such user or no management database.
QString KullaniciAdiSoyadi(const QString& KullaniciKodu);

// The session settings' key of the help videos: one address per screen, named by its title.
QString YardimVideolariAnahtari();
// The help-video address stored under that name (a voucher's window title, a list's page name);
// empty when there is none.
QString YardimVideosuAdresi(const QString& Ad);
// Opens a help-video address in the system's browser (TBazIslem::AdresAc when set); only a web
// address (http, https) is opened, a file or program address never. False when nothing opened.
bool YardimVideosuAdresiniAc(const QString& Adres);

// The save chain of a voucher screen on the open firm-year, and the steps every voucher takes
// around its save and its delete: the busy sign while the chain works (taken off again when it
// fails, the error raised on), the journal check after a save, the agenda entry of a deleted
// voucher. The voucher screens save and delete through it.
class TFisKaydi {
public:
    TFisKaydi();
    ~TFisKaydi();
    TFisKaydi(const TFisKaydi&) = delete;
    TFisKaydi& operator=(const TFisKaydi&) = delete;

    // The chain on the open firm-year (made again when another one was opened).
    TBelgeZinciri& Zincir();
    // Yaz stores the voucher through the chain and gives its id; then the journal check.
    int Kaydet(const std::function<int(TBelgeZinciri&)>& Yaz);
    // Deletes the stored voucher: header, lines, journal voucher and history row together, then
    // its agenda entry.
    void Sil(int IslemID, const QString& LogAciklama);

private:
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TBelgeZinciri> fZincir;
    fb::Database* fDb = nullptr;
};

class TBazIslem : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TBazIslem(QWidget* parent = nullptr);
    ~TBazIslem() override;

    // Once, by the descendant: the kind, the window title, the description prefix, the report
    // name, and the editors of the voucher's date, amount, number and description.
    void Ayarla(TIslemKodlari IslemKodu, const QString& Baslik, const QString& AciklamaOnEki,
                const QString& RaporAdi, TcxCustomEdit* Tarih, TcxCustomEdit* Tutar, TcxCustomEdit* BelgeNo,
                TcxCustomEdit* Aciklama);
    // Opens a stored voucher (an id below 0 reads nothing); false when the user kept the unsaved
    // screen. EkraniAc: the window is shown too.
    bool Ac(int IslemID, bool EkraniAc);
    // Stores the voucher shown (Farkli: as a copy under a new id); false when nothing was stored.
    bool Kaydet(bool Farkli);

    int KayitID() const override { return IslemID; }
    int IslemID = -1;
    TIslemKodlari IslemKodu = TIslemKodlari(0);
    QString AciklamaOnEki, RaporAdi;
    TcxCustomEdit *IslemTarihAlani = nullptr, *IslemTutarAlani = nullptr, *IslemBelgeNoAlani = nullptr,
                  *IslemAciklamaAlani = nullptr;
    bool fEskiKayitAciliyor = false;
    bool fHesaplaniyor = false;

    TcxVerticalGrid* DetayPaneli() const { return fPanel; }
    TcxVerticalGridRow* PanelSatiri(const QString& Ad) const;
    TcxCustomEdit* Not(int No) const { return fNotlar[No - 1]; }
    // Rows of the side panel shown or hidden by the screen settings (AYARLAR).
    void EkranAyarlariDegisti();
    // The chain the voucher is saved and deleted through (on the open firm-year).
    TBelgeZinciri& Zincir();

    // The report data of a print: the voucher's header ("Liste", V_ISLEMLISTE) and lines
    // ("Detay", ISLEMLER) read again on the id, and the shared data module's data sets of the
    // document, the firm and the amounts when the module is there.
    void RaporVerileriniAc();
    // The report's variable "RaporAdi" and the data sets the design reads; a member adds its own
    // variables after the base's.
    virtual void RaporDegiskenleriniDoldur();
    TDataSet& RaporListesi() { return *fBaski.Veri(QStringLiteral("Liste")); }
    TDataSet& RaporDetayi() { return *fBaski.Veri(QStringLiteral("Detay")); }

    // "Yardım Videosu": opens the voucher's help video (YardimVideosuAdresi), nothing when it has
    // none. Only web addresses are opened.
    void YardimVideosuAc();
    // The address of the session settings for this voucher (empty: none).
    virtual QString YardimVideosuAdresi() const;
    // How an address is opened; unset: the system's browser (tests set their own).
    static inline std::function<void(const QUrl&)> AdresAc;

protected:
    // One step of the voucher's life; Onay comes in true and a step sets it false to refuse. The
    // document record is given for saving and loading.
    virtual void IslemYap(TBazIslemTipi Tip, bool& Onay, TBelgeKaydi* Belge);
    // Whether saving may go on (the base asks before overwriting a changed stored voucher).
    virtual void KayitYapilabilir(bool& Onay);
    // The header values every line repeats.
    virtual void IslemlerSabitleriEkle(TIslemKaydi& Satir);
    // After the stored voucher of that id was deleted: what the voucher owns besides its rows.
    virtual void Silindi(int /*IslemID*/) {}

    bool KayitYapilabilir() override;
    void YeniIsi() override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitYapildi(bool Yeni) override;
    void SilIsi() override;
    void YazdirIsi() override;
    void KomsuIsi(bool Sonraki) override;
    void KayitGecmisiIsi() override;
    void Yazdirma() override;
    void DurumCubugunuDoldur() override {}
    void resizeEvent(QResizeEvent* e) override;

private:
    void PaneliKur();
    void PaneliBaslikaYaz(TIslemListesiKaydi& Baslik) const;
    void BasliktanPaneleYaz(const TIslemListesiKaydi& Baslik);
    QString LogAciklamasi() const;
    TDateTime IslemTarihi() const;

    TcxVerticalGrid* fPanel = nullptr;
    TcxCustomEdit* fNotlar[3] = {};
    TFisKaydi fKayit;
    TBaskiVerileri fBaski;
};

} // namespace OrtakIslemler
