#pragma once
// The parts of the document screen, each binding its editors to the document model
// (FaturaEkrani::TFaturaEkrani): the header, the lines, the totals, the payment tab and the
// e-document tab. Yaz puts what a part's editors hold into the model, Oku shows the model's values
// in them, Goster shows what the calculation worked out. Each part holds its handlers (and the
// payment part, the offer templates and the import and export files their editors too); the frame
// (TFatura) composes them, builds the layout, keeps the kind and the state the save reads, and
// keeps its editors' names for the tests and hosts that reach them.
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "modules/documents/FaturaEkrani.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <array>
#include <functional>

class QAction;
class QMenu;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFatura;
class TdxLayoutControl;
class TdxLayoutGroup;
class TdxLayoutItem;

namespace FaturaEkrani {

class TFaturaGrid;
class TFaturaSatirModeli;

// A setting reads as empty until the firm-year's settings are open (the main window makes its
// screens before that).
bool AyarlarAcik();
int AyarTamsayi(uint8_t No);
// An e-invoice integrator is selected (setting 125 ENTEGRATOR).
bool Entegrator();

// The editors as the parts read and write them. A date editor without a value reads as the empty
// date. A text put in by the program is the editor's value too, so that it stays when the editor
// had the focus and the user leaves it; an empty text is no value.
TDateTime TarihDegeri(const MurvaExpress::TvxDateEdit* e);
void MetinYaz(TcxCustomEdit* e, const QString& Metin);
// A value the program puts into an editor without its change handler running.
void KilitliYaz(TcxCustomEdit* e, const Variant& Deger);
// The e-invoice profile of the header, empty when none is chosen.
QString ProfilDegeri(const TFatura* f);
// Money with two places, a number with up to eight, grouped, as the totals show them.
QString Para(Currency c);
QString Sayi8(double d);

// An image combo of the texts, valued 0, 1, 2 ... in that order.
MurvaExpress::TvxImageComboBox* SiraliSecenekler(std::initializer_list<const char16_t*> Ogeler);

class TFaturaParcasi {
public:
    explicit TFaturaParcasi(TFatura& Fatura) : f(Fatura) {}
    TFaturaParcasi(const TFaturaParcasi&) = delete;
    TFaturaParcasi& operator=(const TFaturaParcasi&) = delete;

protected:
    TFatura& f;
};

// The header: the account and its address, numbers, dates, warehouses, the recipe's product, the
// description, the document discount, and the frame's state the save reads (what it checks, whether the
// document changed).
class TBaslikParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // Its editors made and bound: the header's layout (Yerlesim) and the document discount's page
    // the frame gives it.
    void Kur();
    void IndirimSekmesiKur(TdxLayoutControl* Sayfa);
    // The account's eight discount rates into the header's discount editors, without spreading
    // them (an empty value for 0).
    void IskontoAlaniYaz();
    // Whether the lines hold nothing but their currency prices and discount rates.
    bool SatirlarBos() const;
    void aHatirlatPropertiesEditValueChanged();
    void aISKtutarPropertiesEditValueChanged();
    // Document discount: header rate editor n (0..7) or the amount editor changed; a line's
    // discount column n changed.
    void aIskOranPropertiesEditValueChanged(int n);
    void grIskOranPropertiesEditValueChanged(int n);
    // What a stored header carries beyond the document data: the reminder, the delivery account,
    // the offer's internal note and shipment kind, and the e-document fields.
    void EkBaslikAlanlariniOku(const FaturaEkrani::TFaturaEkrani& Belge, bool Donusum);
    void AdresKodlariniDoldur();
    void aCariKodu_BHPropertiesButtonClick();
    void aCariKodu_BHPropertiesEditValueChanged();
    void aDepoCikisExit();
    void aDepoCikisPropertiesButtonClick();
    void aDepoExit();
    void aDepoGirisExit();
    void aDepoGirisPropertiesButtonClick();
    // The warehouse list: a chosen warehouse is read and shown, a cancel returns to the field.
    void aDepoPropertiesButtonClick();
    void KurlariGuncelle(bool DokumanKuru, bool RaporKuru);
    void aDovizCinsiPropertiesEditValueChanged();
    void aDovizCinsiRaporPropertiesEditValueChanged();
    void aDovizKuruPropertiesButtonClick();
    void aDovizKuruPropertiesEditValueChanged();
    void aDovizKuruRaporPropertiesButtonClick();
    void aOrjinalDovizPropertiesEditValueChanged();
    void VadeHesapla();
    void aTarihPropertiesEditValueChanged();
    void aVadesiPropertiesEditValueChanged();
    void aIrsaliyeTarihiPropertiesEditValueChanged();
    // A short series typed into the number (up to three letters) becomes that series' next number.
    void aFaturaNoPropertiesEditValueChanged();
    // The next e-document number of the profile and date (series, year, running sequence).
    QString EBelgeNoOner();
    // The dispatch-note number: its series' next number from the button, or for up to two letters.
    void aIrsaliyeNoPropertiesButtonClick();
    void aIrsaliyeNoPropertiesEditValueChanged();
    void aVadeGunSayisiExit();
    void aSatisTuruPropertiesEditValueChanged();
    // The sales representative: a code of the representatives, else the list.
    // The product of a production recipe: a stock card by its code, else the stock list.
    void aStokKodExit();
    void aStokKodPropertiesButtonClick();
    // Caption clicks: the help balloons of the account code and of the recipe's product.
    void dxAnaItem26CaptionClick();
    void dxAnaItem2CaptionClick();
    void aPlasiyerKoduPropertiesButtonClick();
    void MukellefUyarisiGoster(bool Mukellef);
    // The next number of the kind proposed in the number field; the save moves it on when another
    // workstation stores it first (a number the user typed is refused instead).
    void BelgeNoOner(const QString& No);
    void Yaz(TFaturaEkrani& Belge) const;
    // The header of a stored document, as the engine read it into the model, into the editors.
    // Donusum: the document is being made from it (its number, date and description are not taken,
    // the due date counts from today); IlkKaynak: the first of the sources, whose currencies are
    // taken.
    void Oku(const TFaturaEkrani& Belge, bool Donusum, bool IlkKaynak);

    // The warehouses as last left (a change renews the description), and the address code of the
    // stored document, chosen again when its account's addresses are filled.
    QString OncekiGirisDepo, OncekiCikisDepo;
    QString KayitliAdresKodu;

    // The header's editors: the account and its address, the recipe's product, the stock slip's
    // kinds and warehouses, the document data, due date and warehouse, the offer, the currencies,
    // the tracking fields and the description.
    KodGirisi::TvxKodEdit* aCariKodu_BH = nullptr;
    MurvaExpress::TvxLabel *aCariUnvani = nullptr, *aAdresi = nullptr, *aCariOzelKodlar = nullptr,
                           *CerceveBaslik1 = nullptr;
    TdxLayoutItem* LMUKELLEFUYARISI = nullptr; // "E-FATURA MÜKELLEFİ" under the account
    QToolButton* fMukellefDugmesi = nullptr;   // the taxpayer query beside the account code
    MurvaExpress::TvxComboBox* aAdresKodu = nullptr;
    KodGirisi::TvxKodEdit* aTeslimCariKodu = nullptr;
    MurvaExpress::TvxLabel* aTeslimCariAdi = nullptr;
    KodGirisi::TvxKodEdit* aStokKod = nullptr;
    MurvaExpress::TvxLabel* aStokAdi = nullptr;
    MurvaExpress::TvxSpinEdit* aUretimMiktari = nullptr;
    MurvaExpress::TvxImageComboBox *aStokGirisTuru = nullptr, *aStokCikisTuru = nullptr;
    KodGirisi::TvxKodEdit *aDepoCikis = nullptr, *aDepoGiris = nullptr;
    MurvaExpress::TvxLabel *aDepoCikisAdi = nullptr, *aDepoGirisAdi = nullptr;
    MurvaExpress::TvxImageComboBox *aSatisTuru = nullptr, *aFaturaProfili = nullptr;
    MurvaExpress::TvxDateEdit* aTarih = nullptr;
    MurvaExpress::TvxButtonEdit* aFaturaNo = nullptr;
    MurvaExpress::TvxDateEdit* aIrsaliyeTarihi = nullptr;
    MurvaExpress::TvxMaskEdit* aSaat = nullptr;
    MurvaExpress::TvxButtonEdit* aIrsaliyeNo = nullptr;
    MurvaExpress::TvxDateEdit *aTeslimTarihi = nullptr, *aVadesi = nullptr;
    MurvaExpress::TvxCurrencyEdit* aVadeGunSayisi = nullptr;
    KodGirisi::TvxKodEdit* aDepo = nullptr;
    MurvaExpress::TvxImageComboBox *aSonDurum = nullptr, *aOdemeKosulu = nullptr;
    MurvaExpress::TvxDateEdit* aTerminTarihi = nullptr;
    MurvaExpress::TvxSpinEdit* aGecerlilikGunu = nullptr;
    MurvaExpress::TvxImageComboBox *aOrjinalDoviz = nullptr, *aDovizCinsi = nullptr,
                                   *aDovizCinsiRapor = nullptr;
    MurvaExpress::TvxSpinEdit *aDovizKuru = nullptr, *aDovizKuruRapor = nullptr;
    MurvaExpress::TvxTextEdit* aTakipNo = nullptr;
    KodGirisi::TvxKodEdit* aPlasiyerKodu = nullptr;
    MurvaExpress::TvxDateEdit* aIslemTarihi = nullptr;
    MurvaExpress::TvxImageComboBox* aHatirlat = nullptr;
    MurvaExpress::TvxComboBox* aHatirlatmaZamani = nullptr;
    MurvaExpress::TvxTextEdit* aAciklama = nullptr;
    // The header's layout and the groups and items the per-kind layout shows and hides.
    TdxLayoutControl* Yerlesim = nullptr;
    TdxLayoutGroup *dsCariHesap = nullptr, *dxgStok = nullptr, *dxgFatura = nullptr, *LIRSALIYEGRUP = nullptr,
                   *LVADE = nullptr, *LYTEKLIF2 = nullptr, *LDOVIZGRUP = nullptr, *DXGRAPORDOVIZ = nullptr,
                   *lgOzelKodlar0 = nullptr, *LYTESLIMCARI = nullptr, *LYURETIM = nullptr,
                   *LYSTOKGIRISCIKIS = nullptr, *LYVIRMAN = nullptr;
    TdxLayoutItem *dxAnaItem26 = nullptr,
                  *dxAnaItem2 = nullptr; // the captions of the account code and the recipe's product
    TdxLayoutItem *LDEPO = nullptr, *LTESLIMTARIHI = nullptr, *LSATISTURU = nullptr, *LPROFIL = nullptr,
                  *LTARIH = nullptr, *LFATURANO = nullptr, *LSTOKGIRIS = nullptr, *LSTOKCIKIS = nullptr,
                  *LURETIMMIKTARI = nullptr;
    // The document discount: rates 1 to 8 and the amount.
    std::array<MurvaExpress::TvxCurrencyEdit*, 8> aIskOran{};
    MurvaExpress::TvxCurrencyEdit* aISKtutar = nullptr;
};

// The notes and the offer's texts with their templates, and the lower tabs beside the discount:
// the special fields, the import and export files with the customs number, the offer's internal
// note, shipment kind and delivery place.
class TEkAlanParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // Its editors made and bound: the notes' and the offer texts' pages, and the lower tabs'
    // pages the frame gives it.
    void NotSekmeleriKur();
    void OzelAlanlarKur(TdxLayoutControl* Sayfa);
    void DosyaSekmesiKur(TdxLayoutControl* Sayfa);
    void TeklifDetaylariKur(TdxLayoutControl* Sayfa);
    // The internal note and the shipment kind: group codes with their names.
    void aKurumIciNotExit();
    void aSevkiyatSekliExit();
    void aKurumIciNotPropertiesButtonClick();
    void aSevkiyatSekliPropertiesButtonClick();

    // The offer tabs' templates: a code of its group kind, its name, and its text put into the tab.
    void aGenelSartlarSablonuExit();
    void aOdemeSartlariSablonuExit();
    void aOzelAciklamaSablonExit();
    void aGenelSartlarSablonuPropertiesButtonClick();
    void aOdemeSartlariSablonuPropertiesButtonClick();
    void aOzelAciklamaSablonPropertiesButtonClick();
    KodGirisi::TvxKodEdit *aGenelSartlarSablonu = nullptr, *aOdemeSartlariSablonu = nullptr,
                          *aOzelAciklamaSablon = nullptr;
    MurvaExpress::TvxLabel *aGenelSartlarSablonuAdi = nullptr, *aOdemeSartlariSablonuAdi = nullptr,
                           *aOzelAciklamaSablonAdi = nullptr;

    // A document carries an import file or an export file (by its number), not both.
    void aIthalatDosyaExit();
    void aIhracatDosyaExit();
    void aIthalatDosyaPropertiesButtonClick();
    void aIhracatDosyaPropertiesButtonClick();
    KodGirisi::TvxKodEdit *aIthalatDosya = nullptr, *aIhracatDosya = nullptr;
    Kitaplik::TIthalatIhracatKaydi IthalatKaydi, IhracatKaydi;

    MurvaExpress::TvxMemo *aNotlar1_GY = nullptr, *aNotlar2_GY = nullptr, *aNotlar3_GY = nullptr;
    MurvaExpress::TvxMemo *aGenelSartlar = nullptr, *aOdemeSartlari = nullptr, *aOzelAciklamalar = nullptr;
    MurvaExpress::TvxTextEdit* aGumrukBeyanNo = nullptr;
    KodGirisi::TvxKodEdit *aKurumIciNot = nullptr, *aSevkiyatSekli = nullptr;
    MurvaExpress::TvxLabel *aKurumIciNotAdi = nullptr, *aSevkiyatSekliAdi = nullptr;
    Kitaplik::TGrupKaydi SevkiyatSekli, KurumIciNot;
    MurvaExpress::TvxTextEdit* aTeslimYeri = nullptr;
    // The special fields: ten special codes, three dates, three amounts, with their layout rows in
    // that order.
    std::array<KodGirisi::TvxKodEdit*, 10> erOzelKod{};
    std::array<MurvaExpress::TvxDateEdit*, 3> erOzelTarih{};
    std::array<MurvaExpress::TvxCurrencyEdit*, 3> erOzelTutar{};
    std::array<TdxLayoutItem*, 16> OzelAlanOgeleri{};

private:
    // The three template fields alike: leaving the code, its list button, the group put in.
    void SablonKoduCikis(KodGirisi::TvxKodEdit* Kod, MurvaExpress::TvxLabel* Ad, MurvaExpress::TvxMemo* Metin,
                         TGrupTuru Tur);
    void SablonListedenSec(KodGirisi::TvxKodEdit* Kod, MurvaExpress::TvxLabel* Ad,
                           MurvaExpress::TvxMemo* Metin, TGrupTuru Tur);
    void SablonUygula(KodGirisi::TvxKodEdit* Kod, MurvaExpress::TvxLabel* Ad, MurvaExpress::TvxMemo* Metin,
                      TGrupTuru Tur);
    // The two file fields alike, by kind: 0 import, 1 export.
    void DosyaAlaniCikis(int Tip);
    void DosyaListedenSec(int Tip);
};

// The bottom bar: the record's id and last saver, the posting and approval marks, the exchange
// difference mark, the print count, the previous and next document of the kind, the document's
// record history, its journal voucher and its stored files.
class TAltCubukParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // Its editors at the foot of the frame, bound to their handlers.
    void Kur();
    void aOncekiKayitClick();
    void aSonrakiKayitClick();
    void aKayitGecmisiGosterClick();
    void aYevmiyeKaydiClick();
    void aDosyalarClick();

    MurvaExpress::TvxLabel *aKayitBilgi = nullptr, *aSonKayitEden = nullptr, *aYazdirmaSayisi = nullptr,
                           *aYevmiyeKaydi = nullptr;
    MurvaExpress::TvxImageComboBox *aEntegre = nullptr, *aOnayKontrol = nullptr;
    MurvaExpress::TvxCheckBox* aKurFarki = nullptr;
    QWidget *aOncekiKayit = nullptr, *aSonrakiKayit = nullptr, *aKayitGecmisi = nullptr, *aDosyalar = nullptr;

private:
    // The document of the kind before or after the open one, as Bul finds it, opened and its id shown.
    void KomsuBelgeyiAc(const std::function<int(int IslemKodu, int IslemID, TDateTime Tarih)>& Bul);
};

// The lines: the model's lines with their calculation, row ids and carried quantities.
class TSatirParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // The grid on the frame's model, its columns as the column table shows them.
    void Kur();
    void HucreDugmesi(int Satir, int Sutun, const QString& Metin);
    void OzelKodSec(TGrupTuru Tur, const QString& Sutun, int Satir, const QString& Metin);
    void grBarkodPropertiesButtonClick(int Satir, const QString& Metin);
    void grDepoPropertiesButtonClick(int Satir);
    void grKDVTevOranPropertiesButtonClick(int Satir, const QString& Metin);
    // Barcode cell: true when the entry was accepted (a barcode that filled the line).
    bool BarkodDogrula(int Satir, const QString& Giris);
    // "N"/"B" in a price cell: the price without or with the line's VAT.
    void FiyatKdvCevir(int Satir, int Sutun, double Deger, bool KdvDahildenHaric);
    bool FiyatListesiniAc(int Satir, bool CariHesap);
    // The price menu at the cell editor's lower left corner, and its entries.
    void FiyatMenusunuGoster(QWidget* Editor = nullptr);
    // The warehouse, withholding-code and special-code cells: true when the entry stands (or the
    // list's choice replaced it); false refuses it, without a message.
    bool KodHucresiDogrula(int Satir, const QString& Sutun, const QString& Giris);
    void SatirIDleriniSifirla();
    void SatirlarDegisti(int OncekiSayi, int SilinenSatir); // row ids follow lines added or removed
    // "TL/Döviz - Son Alış/Satış Fiyatı": line Satir's unit price by price kind 2 to 5, recalculated.
    void SonFiyatiYaz(int Satir, int FiyatTuru);
    // Line Satir's code cell: its validation (Giris comes back as the cell's value) and its list.
    bool StokKoduDogrula(int Satir, QString& Giris);
    bool StokKoduDugmesi(int Satir, const QString& Kod);
    void VarsayilanIskontolariYaz(int Satir, bool BossaSifir);
    // A double click on a cell: the screen's edit command.
    void grFaturaCellDblClick();
    void Yaz(TFaturaEkrani& Belge) const;
    // The lines the save left in its record (it removes the empty ones) into the model and the
    // grid when their number differs; the totals follow. True when they were taken.
    bool SatirlariAl(const TFaturaEkrani& Belge);

    TFaturaGrid* grFatura = nullptr;
    TFaturaSatirModeli* grFaturaModel = nullptr;
};

// The totals tab and the VAT, ÖTV and quantity distributions, as the calculation left them.
class TToplamParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // The totals' tabs and their tables.
    void Kur();
    void Goster() const;

    QTabWidget* ToplamSekmeleri = nullptr;
    QTableWidget *cxGrid2 = nullptr, *grKDVDagilimi = nullptr, *grOTVDagilimi = nullptr,
                 *grMiktarDagilimi = nullptr;
};

// The payment tab (Frame_FaturaOdeme.cpp): the form, the cash box and the bank with their amounts.
// It makes and owns the tab's editors and groups and binds them; the frame's names for them refer
// here.
class TOdemeParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // The tab's editors into Sekme (the form first), bound to their handlers.
    void Kur(TdxLayoutControl* Sekme);
    // The payment form chosen: its codes, its amounts and the groups it shows.
    void aOdemeSekliPropertiesChange();
    void aKasaKoduExit();
    void aKasaKoduPropertiesButtonClick();
    void aBankaKoduExit();
    void aBankaKoduPropertiesButtonClick();
    void aKasaTutarPropertiesChange();
    void aBankaTutarPropertiesChange();
    // The amount editors into the calculation, the totals after.
    void OdemeTutarlariniAl();
    // The form, the codes, the amounts with the totals they make, and whether validation asks for
    // them.
    void Yaz(TFaturaEkrani& Belge) const;
    // The same whatever the kind shows.
    void Doldur(TFaturaEkrani& Belge) const;
    // The stored document's payment (after the payment form is set).
    void Oku(const TFaturaEkrani& Belge);

    MurvaExpress::TvxImageComboBox* aOdemeSekli = nullptr;
    KodGirisi::TvxKodEdit *aBankaKodu = nullptr, *aKasaKodu = nullptr;
    MurvaExpress::TvxLabel *aBankaAdi = nullptr, *aKasaAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit *aBankaTutar = nullptr, *aKasaTutar = nullptr;
    TdxLayoutGroup *lyBankaGrup = nullptr, *lyKasaGrup = nullptr, *LYCOKLUODEME = nullptr;
    TdxLayoutItem *LBANKATUTAR = nullptr, *LKASATUTAR = nullptr;
    Kitaplik::TBankaKaydi BankaKaydi;
    Kitaplik::TKasaKaydi KasaKaydi;
};

// The e-document tab: profile, type, exemption reasons, UUID, period, order and the e-archive
// fields, with the code lists of its pickers.
class TEBelgeParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // The tab's editors on the frame's e-document page, bound to their handlers.
    void Kur();
    void aEArsivOdemeSekliPropertiesEditValueChanged();
    void aEFaturaTipiPropertiesChange();
    void aFaturaProfiliPropertiesEditValueChanged();
    void Yaz(TFaturaEkrani& Belge) const;
    // What a stored document keeps of its e-document beyond the profile, type and UUID.
    void Oku(const TFaturaEkrani& Belge);
    void KDVIstisnaListesiDoldur();
    void OTVIstisnaListesiDoldur();
    void IhracKayitliSebepListesiDoldur();

    MurvaExpress::TvxImageComboBox *aFaturaTuru = nullptr, *aEFaturaTipi = nullptr,
                                   *aKDVIstisnaSebebi = nullptr, *aOTVIstisnaSebebi = nullptr,
                                   *aIhracKayitliSebebi = nullptr, *aEArsivOdemeSekli = nullptr;
    MurvaExpress::TvxTextEdit *aUUID = nullptr, *aSiparisNo = nullptr, *aDonemAciklama = nullptr,
                              *aEArsivOdemeSekliDigerAciklamasi = nullptr, *aEArsivTasiyisiciUnvani = nullptr,
                              *aEArsivTasiyiciTCNo = nullptr;
    MurvaExpress::TvxComboBox* aEArsivOdemeAracisiKodu = nullptr;
    MurvaExpress::TvxCheckBox* aEArsivIrsaliyeYerineGecer = nullptr;
    MurvaExpress::TvxDateEdit *aSiparisTarihi = nullptr, *aFaturaDonem1 = nullptr, *aFaturaDonem2 = nullptr,
                              *aEArsivOdemeTarihi = nullptr, *aEArsivGonderimTarihi = nullptr;
};

// The commands of the screen beyond the card's own (Frame_FaturaKomutlari.cpp, Frame_FaturaYazdir.cpp):
// the movements and linked documents of the account and stock, the export, the e-invoice file and
// labels, the print's ending, and the rights they ask for.
class TKomutParcasi : public TFaturaParcasi {
public:
    using TFaturaParcasi::TFaturaParcasi;
    // The actions with their keys, the price menu of the lines and the number fields' menu.
    void Kur();
    void FrameKontrol1KomutYazdirBitti();
    void FrameKontrol1RaporYazdir();
    void OI_EtiketBasimiGerceklestir();
    // "e-Fatura Oluştur": the signed invoice file, its viewing copy and its zip where the user
    // chooses; "Etiket Bastır": the label form of the saved document's stock lines.
    void OI_eFaturaOlusturGerceklestir();
    void BuBelgeyiarEkrandakifaturakapatllr1Click();
    void Islem_BagliBelgeleriGosterGerceklestir();
    void Islem_CariDetayliHareketlerGerceklestir();
    void Islem_CariHareketlerGerceklestir();
    void Islem_ExcelAktarGerceklestir();
    void Islem_Stok_Hareketleri_CariGerceklestir();
    void Islem_Stok_Hareketleri_StokGerceklestir();
    // The user's right of the kind's screen, asked at run time; false with the notice when missing.
    bool BelgeYetkisiVar(YetkiKontrol::TYetkiTuru Tur) const;
    void KayitAlanlariniTemizle();

    QAction *ActSiparistenAktar = nullptr, *actStok_Hareketleri_Cari = nullptr,
            *actStok_Hareketleri_Stok = nullptr, *actCariHareketler = nullptr,
            *actCariDetayliHareketler = nullptr, *actEFaturaOlustur = nullptr,
            *actFiyatlariGuncelle = nullptr, *actBagliBelgeleriGoster = nullptr, *actExcelGonder = nullptr,
            *actEtiketBasimi = nullptr, *actCariKodu_Mukellefmi = nullptr;
    QMenu* PopFiyatBilgisi = nullptr;
    // The number fields' menu: "Bu Belgeyi Çağır", the document of the typed number of this kind.
    QMenu* popBelgeCagir = nullptr;
    TcxCustomEdit* fBelgeCagiranAlan = nullptr; // the number field that opened popBelgeCagir
};

} // namespace FaturaEkrani
