#pragma once
// "E-FATURA YÖNETİMİ": the user's window on the mailbox EFATURA. A folder tree chooses one of six
// lists (e-invoice drafts, signed, received, sent; e-archive drafts and sent) or the monthly
// summary; each list's commands sign, send, resend, put back to draft, remove, answer, download
// and query through the mailbox engine. Every integrator call runs on a worker thread behind a
// progress window with a cancel button; every command checks the user's right itself.
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/documents/EFaturaPostaKutusu.h"
#include "ui/framework/MurvaFrames.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class TcxGridTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace fb {
class Database;
}

namespace MurvaExpress {
class TvxTarihAraligi;
}

class TFatura_eFaturaYonetimi : public TOlcekliFrame {
    Q_OBJECT
public:
    enum TSayfa {
        tabGelenKutusu,
        tabTaslaklar,
        tabImzalananlar,
        tabGidenKutusu,
        tabEArsivTaslaklar,
        tabEArsivGidenKutusu,
        tabOzet,
        SayfaSayisi
    };

    explicit TFatura_eFaturaYonetimi(const EntegratorBaglantisi::TEntegratorAdresleri& Adresler =
                                         EntegratorBaglantisi::TEntegratorAdresleri(),
                                     bool TestPortal = false);
    ~TFatura_eFaturaYonetimi() override;

    TFrameKontrol* FrameKontrol1;

    // What the screen stands on; unset: the open firm-year, the program settings, the user's
    // rights, the precondition check, the active signing certificate, the folder dialog and the
    // program's XML view.
    std::function<fb::Database*()> Veritabani;
    std::function<EntegratorBaglantisi::TEntegratorAyarlari()> AyarlariOku;
    std::function<bool(const QString& Yetki)> YetkiVar;
    std::function<bool()> OnKosullar;
    std::function<bool(QStringList& Metin, const QString& FaturaNo)> Imzala;
    std::function<QString()> KlasorSec;
    std::function<bool(const QString& UUID, bool EArsiv)> XMLGoster;

    // The folder visibility by the integrator setting and the rights (FrameKontrol1Show).
    void Goster();
    // Opens a folder's page (trKlasorlerFocusedNodeChanged with KlasorSayfasi).
    void KlasorSec_(QTreeWidgetItem* Dugum);
    void SayfaAc(TSayfa Sayfa);
    TSayfa AktifSayfa() const;
    // Prepare: refresh (and for the inbox and outbox, download or refresh the states first).
    void Hazirla();
    void ListeyiYenile(TSayfa Sayfa);

    // The list's rows (UUIDs in grid order), the marked ones, marking and focusing.
    QStringList UUIDler(TSayfa Sayfa) const;
    QStringList Isaretliler(TSayfa Sayfa) const;
    void Isaretle(TSayfa Sayfa, const QString& UUID, bool Isaretli = true);
    void Odakla(TSayfa Sayfa, const QString& UUID);

    // The commands of the pages, by their action names (actFatura_…); false when refused.
    bool Komut(const QString& Eylem);
    // The actions a page offers (visible ones).
    QStringList Eylemler(TSayfa Sayfa) const;
    void CiftTikla(TSayfa Sayfa);

    QTreeWidget* trKlasorler;
    QStackedWidget* Sekmeler;
    QLabel* lblSekmeBasligi;
    QLabel* lblSekmeResmi; // the picture of the folder shown
    QPushButton* cxButton1;
    // The lists' date range; an empty bound is open.
    MurvaExpress::TvxTarihAraligi* aDonem;
    // The lists' grids, on the kit: the user's saved layouts and the shell's grid menu (under the
    // grid right) are put on them when the screen first shows.
    TcxGridTableView* Grid(TSayfa Sayfa) const;
    QWidget* OzetGrafigi() const { return fOzet; }
    // The summary's categories ("yyyy.mm") and values of the two series.
    QStringList OzetKategorileri;
    std::vector<int> OzetGelen, OzetGiden;

protected:
    void showEvent(QShowEvent* Olay) override;

private:
    struct TEylem;
    class TArayuz;
    class TKutuModeli;
    class TKutuGridi;
    fb::Database& Db() const;
    EntegratorBaglantisi::TEntegratorAyarlari Ayarlar() const;
    bool Yetkili(bool EArsiv) const;
    bool OnKosul() const;
    TDateTime DonemBas() const;
    TDateTime DonemBit() const;
    void EylemleriAyarla();
    void OzetGrafigiDoldur();
    void MesajGoster(const QString& Baslik, const QString& Metin, const QStringList& Ayrinti = {}) const;
    bool SoruSor(const QString& Baslik, const QString& Metin, const QStringList& Ayrinti = {}) const;
    // After an invoice that could not be sent (again): whether to go on with the others, the
    // reasons shown line by line.
    bool GonderimeDevam(const QString& FaturaNo, const QString& Hata, bool Yeniden = false) const;
    OrtakIslemler::TKutuOrtami Ortam();

    void TaslaklariImzala();
    void ImzalilariGonder();
    void TaslaklariGonder(bool EArsiv);
    void YenidenGonder();
    void TaslagaCevir(bool EArsiv);
    void TaslaklardanSil(bool EArsiv);
    void Cevapla(bool Kabul);
    void Indir(TSayfa Sayfa);
    void GTBSorgula();

    std::unique_ptr<EntegratorBaglantisi::TEntegrasyon> fEntegrasyon;
    std::unique_ptr<TArayuz> fArayuz;
    TKutuGridi* fGridler[SayfaSayisi] = {};
    bool fTasarimYuklendi[SayfaSayisi] = {};
    TKutuModeli* fModeller[SayfaSayisi] = {};
    std::vector<OrtakIslemler::TKutuSatiri> fSatirlar[SayfaSayisi];
    QWidget* fOzet = nullptr;
    std::vector<std::unique_ptr<TEylem>> fEylemler;
    QTreeWidgetItem *fEFatura, *fEArsiv, *fGelenKutusu, *fGidenKutusu, *fGonderilenler, *fEArsivGiden;
    bool fGosterildi = false;
};
