#pragma once
// The document screen: one frame for every commercial document kind (invoices, dispatch notes,
// orders, offers, stock slips and the special invoices and receipts). The header with the account,
// the document data, warehouses, currency and rates; the e-document fields; the lines grid bound to
// the line calculation; the totals and distributions below it; the bottom bar. What it shows and
// how it is captioned comes from the kind's table. A host screen of each kind holds one frame. The
// frame edits one document model (BelgeModeli); its parts (FaturaParcalari.h) bind the header, the
// lines, the totals, the payment and the e-document to it, and the frame wires them together.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/KitaplikStok.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/FaturaEkrani.h"
#include "modules/documents/FaturaEkraniEFatura.h"
#include "modules/documents/FaturaToplamlari.h"
#include "modules/documents/FaturaTurleri.h"
#include "modules/documents/screens/FaturaParcalari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTabWidget;
class QTableWidget;
class QPushButton;
class QToolButton;
class TcxComboBoxProperties;
class TcxCustomEditProperties;
class TdxLayoutControl;
class TdxLayoutGroup;
class TdxLayoutItem;
class TFatura;

namespace SatirDoldurma {
class TSatirDoldurucu;
}
namespace FaturaKontrolu {
struct TKontrolSonucu;
}
namespace UBLFaturaOlustur {
struct TKDVTevkifatBilgisi;
struct TFaturaBilgisi;
} // namespace UBLFaturaOlustur

namespace FaturaEkrani {

struct TFaturaEkrani; // what the save is given (FaturaEkrani.h)
struct TSiparisKaydi; // an order line (Frame_FaturaKomutlari.h)

// One column of the lines grid: its name, caption, whether it shows by default, whether the user
// types in it, and which cell of the line it is.
struct TSutunTanimi {
    const char* Ad;
    const char16_t* Baslik;
    bool Gorunur;
    bool Duzenlenir;
    FaturaSatiri::TSatirSutunu Sutun; // what the line calculation is told changed
};
const std::vector<TSutunTanimi>& SutunTanimlari();
int SutunIndeksi(const QString& Ad); // -1 for an unknown name
// The group kind of a special-code column: grOzelKod1 .. grOzelKod10.
TGrupTuru OzelKodGrubu(const QString& Sutun);
// The pick list of a kind (AltTur: the group kind of slGrup) opened with Arama; true with a choice.
bool ListedenSec(KodGirisi::TSecimListesiTuru Tur, int AltTur, const QString& Arama, QString& Secilen);
// The kit's editor of a column that chooses from fixed items (line currency, price kind, line
// kind, package kind, delivery terms, transport mode) or takes a date (delivery date); the cells
// show its texts. nullptr for the columns typed as text.
const TcxCustomEditProperties* SutunEditoru(int Sutun);

// The lines of the document as the grid's model; the cells are the calculation's own lines.
class TFaturaSatirModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TFaturaSatirModeli(TFatura* Fatura);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int Rol) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int Rol) override;
    QVariant headerData(int Bolum, Qt::Orientation o, int Rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    void Yenile();
    void SatirYenile(int Satir);
    void EklemeBasla(int Satir) { beginInsertRows({}, Satir, Satir); }
    void EklemeBitti() { endInsertRows(); }
    void BaslikYenile() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }
    QStringList Basliklar; // current captions, by column

private:
    TFatura* fFatura;
};

// The grid: Enter moves to the next cell of the line and on to the next line; the barcode column
// stays open for the next scan.
class TFaturaGrid : public QTableView {
    Q_OBJECT
public:
    explicit TFaturaGrid(TFatura* Fatura);
    // The next cell the user types in after Sutun on line Satir (a new line after the last).
    void SonrakiHucre(int Satir, int Sutun);
    void HucreyiAc(int Satir, int Sutun);
    // The value being typed in a cell is stored and its editor closed.
    void DuzenlemeyiBitir();
    // The new-item row under the column headers: a click appends a line and opens its first cell.
    QPushButton* YeniSatirSatiri() const { return fYeniSatir; }
    void YeniSatirEkle();
    // The screen is going: nothing more reaches it from the grid.
    void EkranBirakildi() { fFatura = nullptr; }
    // The user's choice of columns (Frame_FaturaSatirlari.cpp): the kit's column chooser and the
    // header's menu ("Bu Sütunu Gizle", "Sütun Seçici") over the columns offered for it.
    static bool OzellestirmeyeAcik(int Sutun);
    QWidget* ShowColumnChooser();
    QWidget* ColumnChooser() const { return fSutunSecici; }
    QMenu* BaslikMenusu(int Sutun);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void updateGeometries() override;
    void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Ipucu) override;
    // The lines read again or removed: their open editors are dropped by the view, not closed.
    void reset() override;
    void rowsAboutToBeRemoved(const QModelIndex& Ust, int Ilk, int Son) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    TFatura* fFatura;
    QPushButton* fYeniSatir;
    QPointer<QWidget> fSutunSecici;
};

} // namespace FaturaEkrani

class TFatura : public TOlcekliFrame {
    Q_OBJECT
    // The parts bind the frame's editors and state to the model.
    friend class FaturaEkrani::TBaslikParcasi;
    friend class FaturaEkrani::TAltCubukParcasi;
    friend class FaturaEkrani::TEkAlanParcasi;
    friend class FaturaEkrani::TSatirParcasi;
    friend class FaturaEkrani::TOdemeParcasi;
    friend class FaturaEkrani::TEBelgeParcasi;
    friend class FaturaEkrani::TKomutParcasi;

public:
    explicit TFatura(QWidget* parent = nullptr);
    ~TFatura() override;

    // ---- the kind
    void SetFrameTipi(FaturaTurleri::TFaturaFrameTipi Tip);
    FaturaTurleri::TFaturaFrameTipi FrameTipi() const { return fFrameTipi; }
    FaturaTurleri::TFaturaDegiskenleri BelgeTuru() const;

    // ---- public operations
    void Ac(int Islem_ID, bool FrameGoster, const QString& CariKod);
    int DonusturAc(int DonusenIslemTurKodu, int TabloKoduAcilan);
    // The one place the screen stores its document.
    bool Kaydet();
    // A conversion's source lines, read as the document made from it takes them.
    void SatirlariYukle(int Islem_ID);

    // ---- kind and profile tests
    bool FaturaMi() const;
    bool IrsaliyeMi() const;
    bool SiparisMi() const;
    bool TeklifMi() const;
    bool EFaturaProfiliMi() const;
    bool EArsivProfiliMi() const;
    bool EArsivInternetProfiliMi() const;
    bool EArsivMailProfiliMi() const;
    bool IhracatProfiliMi() const;
    bool YolcuBeraberProfiliMi() const;
    bool EBelgeProfiliMi() const { return EFaturaProfiliMi() || EArsivProfiliMi(); }

    // ---- set-up, layout, commands
    void FrameKontrol1Create();
    void FrameKontrol1EkranAyarlariDegisti();
    void FrameKontrol1KomutYeni();
    void FrameKontrol1AciklamaDegisti();
    void SutunBasliklariniAyarla();
    void IrsaliyeGrubunuAyarla(bool Gorunur, bool IrsaliyeBasliklari);

    // ---- header handlers
    void aCariKodu_BHExit();
    void aTeslimCariKoduExit();
    void aTeslimCariKoduPropertiesButtonClick();
    void KurDegisinceFiyatlariGuncelle();
    void aFaturaNoPropertiesButtonClick();

    // ---- header side (Frame_FaturaUstBilgi.cpp)
    // Header rate editor n (or all eight) shows the average of the lines' non-zero rates n.
    void GenelIndirimOraniGuncelle(int n);
    void GenelIndirimOranlariniGuncelle();

    // ---- lines
    int SatirSayisi() const { return int(Hesap.Satirlar.size()); }
    int SatirEkle(); // an empty line at the end (its default discounts written); its index
    void SatirlariTemizle();
    // A cell's typed value reached line Satir: stored, then the line and the totals follow.
    bool HucreYaz(int Satir, int Sutun, const QVariant& Deger);
    bool BirimDegistir(int Satir, const QString& Ad);
    // The unit cell's editor (Frame_FaturaSatirlari.cpp): the combo BirimCombosu with the non-empty
    // unit names of line Satir, 1 to 5 in that order; a choice posts at once.
    TcxComboBoxProperties* grBirimGetPropertiesForEdit(int Satir);
    std::unique_ptr<TcxComboBoxProperties> BirimCombosu;
    // The code cells with a list button (Frame_FaturaSatirlari.cpp): the button of column Sutun on
    // line Satir, Metin being what the cell's editor held. The stock code's and barcode's stock
    // list, the warehouse list, the withholding groups and the special codes' groups; a choice
    // goes into the line.
    static bool DugmeliSutun(const QString& Sutun);
    void StokSatiriDoldur(int Satir, const Kitaplik::TStokKaydi& Stok);
    void AltToplamlariGoster();
    // After lines came or went: the document's discount rates over the lines again, the totals and
    // the grid anew, the document changed.
    void SatirlarDegisti();

    // ---- state (names as the program keeps them)
    // The document the screen edits: its lines with their calculation and totals, the lines' row
    // ids and carried quantities, the documents it is made from, and of a stored document its id
    // and last save as they were read (IslemID, OkunanSonKayit). The members below of those names
    // are this model's own.
    FaturaEkrani::TFaturaEkrani BelgeModeli;
    // The parts of the screen, each binding its editors to the model.
    FaturaEkrani::TBaslikParcasi Bas{*this};
    FaturaEkrani::TAltCubukParcasi Alt{*this};
    FaturaEkrani::TEkAlanParcasi Ek{*this};
    FaturaEkrani::TSatirParcasi Kalemler{*this};
    FaturaEkrani::TToplamParcasi Dip{*this};
    FaturaEkrani::TOdemeParcasi Odeme{*this};
    FaturaEkrani::TEBelgeParcasi EBelge{*this};
    FaturaEkrani::TKomutParcasi Komut{*this};
    YetkiKontrol::TYetkiTurleri Yetkiler;
    bool DipIskontoGirildi = false;
    Kitaplik::TDepoKaydi DepoCikis, DepoGiris, Depo;
    Kitaplik::TStokKaydi StokKaydi;
    Kitaplik::TCariKaydi CariKaydi, TeslimCariKaydi;
    bool OdemeSekliniKontrolEt = true;
    bool CariHesapGirisiKontrolEt = true;
    bool BarkodGirildi = false;
    bool fHesaplaniyor = false;
    bool EskiKayitAciliyor = false;
    bool DonusumdenAcildi = false;
    bool IptalEdilmis = false;
    QString OncekiCariHesap;
    std::vector<int>& DonusturulecekIslemIDler = BelgeModeli.DonusturulecekIslemIDler;
    int32_t DonusumIslemTurKodu = 0;
    int32_t DonusumTabloKodu = 0;
    int32_t FaturaIslemID = 0;
    QString SiparisSevkiyatTuru, SiparisOdemeSekli;

    // The calculation: the header values it reads, the lines and the totals.
    FaturaToplamlari::TFaturaHesabi& Hesap = BelgeModeli.Hesap;
    std::vector<int>& grFaturaSatirID = BelgeModeli.grFaturaSatirID; // per line, beside the cells

    TFrameKontrol* FrameKontrol1;

    // The editors are the parts' own (Bas, Alt, Ek, Kalemler, Dip, Odeme, EBelge, Komut); the frame keeps
    // the pages they stand on.
    QTabWidget* TabKontrol;
    QWidget *TabStokKalemleri, *TabDetaylar, *TabGenelSartlar, *TabOdemeSartlari, *TabOzelAciklamalar,
        *tabeFatura;
    QTabWidget* AltGirisSekmeleri;
    QWidget *TabOdeme, *TabGenelIndirim, *TabOzelAlanlar, *TabIthalatIhracat, *TabTeklifDetaylari;
    // Each special-code row from the settings: its caption, shown only when it has one, a free
    // text or a code of its group; the dates and amounts likewise. True when any row shows.
    bool OzelKodSatiriAyarla();
    // The header's currencies and rates into the calculation.
    void BelgeDovizleriniAl();
    // The payment part of the save's input: the form, the codes, the amounts with the totals they
    // make, and whether validation asks for them.
    void OdemeBilgileriniDoldur(FaturaEkrani::TFaturaEkrani& Belge) const { Odeme.Doldur(Belge); }

    // ---- commands (Frame_FaturaKomutlari.cpp)
    void KomutlariKur(); // the command component's handlers and the actions' handlers
    void FrameKontrol1KomutCikar();
    void FrameKontrol1KomutKayit();
    void FrameKontrol1KomutFarkliKayit();
    void FrameKontrol1KomutTaksit();
    void FrameKontrol1KomutSil();
    void islem_Fiyatlari_GuncelleGerceklestir();
    void Islem_SiparisSatirAktarGerceklestir();
    void SecilenSiparisSatirlariniEkle(const std::vector<FaturaEkrani::TSiparisKaydi>& Secilenler);
    // Per line, the quantity carried over from the order line it came from (0: none); may be
    // shorter than the lines.
    std::vector<double>& grAktarilanMiktar = BelgeModeli.grAktarilanMiktar;
    // The stock's price of the price kind (0 to 19) in local money, in the document's currency
    // when the document is kept in a foreign one.
    Currency FiyatTuruneGoreFiyat(const QString& StokKodu, int FiyatTuru);

    // ---- printing (Frame_FaturaYazdir.cpp)
    void FrameKontrol1KomutYazdirBasladi(bool& IslemeDevamEtme);
    void FrameKontrol1RaporDegiskenleriniDoldur();

    // ---- saving and filling lines
    bool Kaydet(bool FarkliKaydet, bool KayitMesaji);
    // The document on the screen as validation and the save read it.
    FaturaEkrani::TFaturaEkrani EkranBelgesi();
    QString OnerilenBelgeNo;
    // A refused validation: its tab to the front, its field or cell focused.
    void KontrolOdagi(const FaturaKontrolu::TKontrolSonucu& Sonuc);
    // The line fills, told the header values they read.
    SatirDoldurma::TSatirDoldurucu& Doldurucu();
    // The withholding group of the code on line Satir, the line recalculated; false: no such group.
    bool TevkifatKoduAta(int Satir, const QString& Kod);
    bool aPlasiyerKoduPropertiesValidate(Variant& Deger);
    // The VAT-withholding groups of the lines (one per withholding code and rate text, in the order
    // of their first line) with their base, VAT, withheld VAT and the rate's share.
    void TevkifatGrupla(std::vector<UBLFaturaOlustur::TKDVTevkifatBilgisi>& Gruplar) const;
    // What the UBL-TR invoice of the document on the screen is built from: the engine's invoice of
    // EkranBelgesi(), the same the save's draft carries.
    UBLFaturaOlustur::TFaturaBilgisi EFaturaBilgisi();
    // The file the e-invoice goes to, asked with the proposed name (empty: cancelled); unset, the
    // save dialog "E-Fatura Kaydet" asks.
    std::function<QString(const QString& OnerilenAd)> EFaturaDosyasiSor;
    // The taxpayer query of the account (the button next to its code): the answer shown, the
    // account's e-invoice mark stored, the taxpayer band following it.
    void actCariKodu_MukellefmiExecute();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SekmeleriKur();
    void AltBolumuKur();
    void BaslikOku(const FaturaEkrani::TFaturaEkrani& Belge, bool Donusum, bool IlkKaynak);
    // A stored document, as the engine loaded it, on the screen: the account, the header, the
    // lines with their row ids (the totals follow from them).
    void BelgeyiGoster(const FaturaEkrani::TFaturaEkrani& Belge);
    // The screen holds no stored document's id and last save any more (a new document).
    void KayitliBelgeyiUnut();
    TDateTime BelgeTarihi() const;
    void SekmeGoster(QTabWidget* Sekmeler, QWidget* Sayfa, bool Gorunur);

    FaturaTurleri::TFaturaFrameTipi fFrameTipi = FaturaTurleri::ftSatis;
    bool fYazdirildi = false; // the print command reached the report (or the e-archive PDF)
    std::unique_ptr<FaturaSatiri::TVeritabaniSatirOkuyucu> fOkuyucu;
    std::unique_ptr<SatirDoldurma::TSatirDoldurucu> fDoldurucu;
    std::vector<std::pair<QTabWidget*, std::pair<QWidget*, QString>>> fSekmeler; // every page, its caption
};

// The factory the hosts use: the frame of the kind, set up and with a new document.
TFatura* FaturaCerceveOlustur(QWidget* Host, FaturaTurleri::TFaturaFrameTipi Tip);
