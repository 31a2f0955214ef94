/*
 * Drives the entry screen of a production slip: product, recipe, quantity, currencies, codes,
 * notes and a grid of stock lines. The slip lives in fFis; handlers write single edits into it,
 * FisiOku() copies the header editors into it, and Goster() redraws the grid and totals from it.
 * fKilitli is held while code fills editors, so the handlers do not take that for typing. Saving
 * goes from Kaydet() through FisiOku() and KontrolEt() to the document chain, opening from Ac()
 * through Yukle() to BasligiGoster(). FirmaAyarlariniOku() fills a new slip's defaults once, when
 * a firm database is open.
 */
#include "modules/stock/screens/Frame_UretimFisi.h"

#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/HucreDegeri.h"
#include "modules/common/Numaralama.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "modules/stock/belgeler/StokSatirEkleme.h"
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "modules/stock/screens/Form_StokSatirEkle.h"
#include "modules/stock/screens/Form_UretimReceteListe.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/data/MemData.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/EkranOgeleri.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace RaporCercevesi;
using namespace UretimFisi;

namespace {

// Decimals and range are both set because a QDoubleSpinBox starts with 2 decimals and a maximum of
// 99.99, which would cut ordinary quantities and rates. A value below 0 is raised to 0 by the
// range.
void MiktarKutusu(QDoubleSpinBox* k, int Basamak = 10) {
    k->setDecimals(Basamak);
    k->setRange(0, 1e12);
}

// An entry's index is the currency's number in the slip, so the order must stay 0 to 19. The
// clamps to 0..19 elsewhere in this screen rest on these twenty entries.
void DovizCinsleri(QComboBox* c) {
    for (int i = 0; i < 20; ++i)
        c->addItem(DovizKoduMetni(i));
}

QWidget* NotKutusu(QWidget* Sahip) {
    auto* n = new QPlainTextEdit(Sahip);
    n->setMaximumHeight(48);
    return n;
}

// Upper case is taken by Turkish rules, where i becomes İ and ı becomes I: " izmir " gives
// "İZMİR". A plain toUpper() would give "IZMIR", and a stored code with İ would not be matched.
QString TurkceBuyuk(const QString& s) {
    return QLocale(QLocale::Turkish).toUpper(s.trimmed());
}

bool AyarAcik() {
    ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi();
    return a && a->Acik();
}
// Gives a null Variant while no settings source is open, so a caller has to handle null, as
// FirmaAyarlariniOku() does with isNullOrEmpty().
Variant Ayar(uint8_t No) {
    Variant v;
    if (AyarAcik()) ProgramAyarlari::AyarDegeriOku(No, v);
    return v;
}
using ProgramAyarlari::AyarEvet;

using StokEkranlari::ParaMetni;

const QString kYazdirmaUyarisi = QStringLiteral("Yazdırma işlemi için önce kayıt yapınız...");
const QString kSatirSilinecek = QStringLiteral("Seçili Satırlar Silenecektir. Onaylıyormusunuz.");

// Indexed like fFis.OzelKod, aOzelKod and aOzelKodAdi: entry i is the group kind in which special
// code i+1 is looked up. Changing the order would check the codes against another kind's list.
constexpr TGrupTuru kOzelKodTurleri[10] = {gtOzelKod,  gtOzelKod2, gtOzelKod3, gtOzelKod4, gtOzelKod5,
                                           gtOzelKod6, gtOzelKod7, gtOzelKod8, gtOzelKod9, gtOzelKod10};

// A rate that is 0 or below becomes 1 before it is handed to the line dialog; 32.5 stays 32.5.
double SifirsaBirKur(double Kur) {
    return Kur <= 0 ? 1 : Kur;
}

double DiyalogSayisi(QLineEdit* e) {
    return double(Donusumler::VarSayiMetinden(Variant(e->text())));
}
// Writes a number for a dialog editor with a decimal comma and without trailing zeros: 12.5 at 4
// places goes "12.5000", "12.5", "12,5", and 3 at 2 places goes "3.00", "3.", "3". Zeros are cut
// only where there is a decimal point, otherwise 100 at 0 places would shrink to "1".
QString DiyalogMetni(double x, int Basamak) {
    QString m = QString::number(x, 'f', Basamak);
    if (m.contains(u'.')) {
        while (m.endsWith(u'0'))
            m.chop(1);
        if (m.endsWith(u'.')) m.chop(1);
    }
    return m.replace(u'.', u',');
}

// The dialog's line read into a slip line: the stock, its rates, quantity, price and the typed
// tax amount; no recipe quantity and no price type (the line keeps its quantity).
void SatirDialogdanAl(TStok_SatirEkle_Sanal& d, TUretimSatiri& s, fb::Database& Db) {
    s.StokKodu = d.aStokKodu->text().trimmed();
    s.StokAdi = d.aStokAdi->text();
    s.Birim = d.aBirim->text();
    s.EkAciklama = d.aEkAciklama->text();
    s.GenisAciklama = d.aGenisAciklama_GY->toPlainText();
    s.DepoKodu = d.aDepoListesi->text().trimmed();
    s.Miktar = DiyalogSayisi(d.aMiktar);
    s.BirimFiyat = Donusumler::HassasYuvarla(DiyalogSayisi(d.aFiyat));
    s.IndirimOran1 = DiyalogSayisi(d.aIskOran[0]);
    s.IndirimOran2 = DiyalogSayisi(d.aIskOran[1]);
    s.IndirimOran3 = DiyalogSayisi(d.aIskOran[2]);
    s.IndirimOran4 = DiyalogSayisi(d.aIskOran[3]);
    s.KdvOrani = DiyalogSayisi(d.aKDVoran);
    s.OtvOrani = DiyalogSayisi(d.aOTVoran);
    s.StopajOrani = DiyalogSayisi(d.aStopajOran);
    s.OzelIletisim = Donusumler::TutarYuvarlaCurrency(Extended(DiyalogSayisi(d.aOzelIslemV)));
    // These two are set for a newly entered line. SatirDuzenle() saves the old values before the
    // call and puts them back, because an edited recipe line must keep them.
    s.ReceteMiktari = 0;
    s.FiyatTipi = ftSatirDegeri;
    // A withholding code that cannot be assigned leaves the line without one instead of keeping
    // the code it had before the dialog.
    if (!SatirTevkifatAta(Db, s, d.aKdvTevkifat->text())) s.KdvTevkifatOrani.clear();
    // The dialog's VAT amount stands as typed where it is not the one the rate gives.
    s.GirilenKdv.reset();
    const Currency kdv = Donusumler::TutarYuvarlaCurrency(Extended(DiyalogSayisi(d.aKDVTutar)));
    // The comparison needs the quantity, price and rates already in s and the typed amount
    // emptied, so that Kdv() gives the rate's result. For a plain line of 100 at 20 %, a dialog
    // amount of 20,00 leaves GirilenKdv unset and the VAT follows later changes, while 20,01 is
    // kept as typed.
    if (kdv != s.Kdv()) s.GirilenKdv = kdv;
}

// A slip line written into the dialog's editors, the dialog's own recalculation held meanwhile.
void SatirDialogaAktar(TStok_SatirEkle_Sanal& d, const TUretimSatiri& s) {
    d.Hesaplaniyor = true;
    // Amounts go out with at most two decimals, so 1250.50 is shown as "1250,5". Quantity and
    // price get up to 8 places and rates up to 4, because cutting them to 2 would change the line
    // when the dialog is read back.
    const auto para = [](QLineEdit* e, Currency c) { e->setText(DiyalogMetni(c.toDouble(), 2)); };
    d.aStokKodu->setText(s.StokKodu);
    d.aStokAdi->setText(s.StokAdi);
    d.aEkAciklama->setText(s.EkAciklama);
    d.aGenisAciklama_GY->setPlainText(s.GenisAciklama);
    d.aDepoListesi->setText(s.DepoKodu);
    d.aMiktar->setText(DiyalogMetni(s.Miktar, 8));
    d.aBirim->setText(s.Birim);
    d.aFiyat->setText(DiyalogMetni(Donusumler::HassasYuvarla(s.BirimFiyat), 8));
    const double oranlar[4] = {s.IndirimOran1, s.IndirimOran2, s.IndirimOran3, s.IndirimOran4};
    for (size_t i = 0; i < 4; ++i)
        d.aIskOran[i]->setText(DiyalogMetni(oranlar[i], 4));
    d.aKDVoran->setText(DiyalogMetni(s.KdvOrani, 4));
    d.aOTVoran->setText(DiyalogMetni(s.OtvOrani, 4));
    d.aStopajOran->setText(DiyalogMetni(s.StopajOrani, 4));
    d.aKdvTevkifat->setText(s.KdvTevkifatOrani);
    para(d.aOTVtutar, s.Otv());
    para(d.aToplam, s.Toplam());
    para(d.aISKtutar, s.Indirim());
    para(d.aAraToplam, s.AraToplam());
    para(d.aKDVTutar, s.Kdv());
    para(d.aKdvTevkifatTutari, s.KdvTevkifat());
    para(d.aStopajTutar, s.Stopaj());
    para(d.aOzelIslemV, s.OzelIletisim);
    para(d.aGToplam, s.GenelToplam());
    d.Hesaplaniyor = false;
}

// A button to the slip before (Sonraki false) or after this one by date.
void GezinmeDugmesi(TUretim_Fisi& Ekran, QToolButton* Dugme, bool Sonraki) {
    Dugme->setArrowType(Sonraki ? Qt::RightArrow : Qt::LeftArrow);
    Dugme->setToolTip(Sonraki ? QStringLiteral("Sonraki Kayıt") : QStringLiteral("Önceki Kayıt"));
    QObject::connect(Dugme, &QToolButton::clicked, &Ekran, [&Ekran, Sonraki] { Ekran.Gezin(Sonraki); });
}

} // namespace

// Builds the screen in a fixed order: the editors come from the row tables, then the tab pages,
// the grid columns, the totals and the frame's commands. Each connect() and each use of an editor
// member has to stand after the FiltreBandiKur() call that creates that editor. The starting
// values are set last, under fKilitli.
TUretim_Fisi::TUretim_Fisi(QWidget* Parent)
    : TRaporCercevesi(
          EkranBasligi, UretimFisi::RaporAdi,
          TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir, fkEkle, fkCikar, fkDuzenle, fkDovizAl}, Parent) {
    setObjectName(QStringLiteral("Uretim_Fisi"));
    // The product, its recipe and the warehouse it goes into.
    using E = TUretim_Fisi;
    static constexpr MurvaExpress::TFiltreSatiri<E> kUrun[] = {
        {.Uye = &E::aStokKod,
         .Grup = u"Üretilecek Ürün",
         .Baslik = u"Üretilecek Ürün :",
         .Ad = "aStokKod",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](E& Ekran) {
                 StokEkranlari::UrunSecimiKur(Ekran.aStokKod, &Ekran, [&Ekran] { Ekran.UrunDegisti(); });
             }},
        {.Uye = &E::aStokAdi,
         .Grup = u"Üretilecek Ürün",
         .Baslik = u"Ürün Adı :",
         .Ad = "aStokAdi",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aUretimRecetisi,
         .Grup = u"Üretilecek Ürün",
         .Baslik = u"Reçete :",
         .Ad = "aUretimRecetisi",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](E& Ekran) {
                 TcxButtonEdit* recete = Ekran.aUretimRecetisi;
                 // A product must be chosen first, since the recipe list is opened for that
                 // product's code. Without one the user is warned and sent to the product editor;
                 // a cancelled list changes nothing.
                 recete->Properties()->OnButtonClick = [&Ekran, recete](TcxCustomEdit*, int) {
                     const QString kod = Ekran.aStokKod->Text().trimmed();
                     if (kod.isEmpty()) {
                         Uyari(UretimPlanlama::UrunSecilmedi, QStringLiteral("DİKKAT"));
                         MurvaExpress::GuvenliOdaklan(Ekran.aStokKod);
                         return;
                     }
                     TUretim_Recete_Liste_Hizli_Sanal* d = Uretim_Recete_Liste_Hizli_SanalOrnegi();
                     if (!d->Execute(kod)) return;
                     recete->SetEditValue(Variant(d->UretimReceteno));
                     // Called by hand because QLineEdit emits editingFinished on Enter or on
                     // losing the focus, not when code sets the value. When the focus leaves
                     // later, ReceteDegisti() finds the number already in fFis.ReceteID and
                     // returns without loading the recipe again.
                     Ekran.ReceteDegisti();
                 };
                 QObject::connect(recete->LineEdit(), &QLineEdit::editingFinished, &Ekran,
                                  [&Ekran] { Ekran.ReceteDegisti(); });
             }},
        {.Uye = &E::aDepo,
         .Grup = u"Üretilecek Ürün",
         .Baslik = u"Depo :",
         .Ad = "aDepo",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](E& Ekran) {
                 TcxButtonEdit* depo = Ekran.aDepo;
                 depo->Properties()->CharCase = ecUpperCase;
                 depo->Properties()->OnButtonClick = [depo](TcxCustomEdit*, int) {
                     KodGirisi::TSecimIstegi istek;
                     istek.Tur = KodGirisi::slDepo;
                     QString kod;
                     if (KodGirisi::SecimListesiAc(istek, kod))
                         depo->SetEditValue(Variant(kod));
                     else
                         MurvaExpress::GuvenliOdaklan(depo);
                 };
                 // A typed warehouse is shown as stored; an unknown one opens the picker.
                 QObject::connect(depo->LineEdit(), &QLineEdit::editingFinished, &Ekran, [&Ekran, depo] {
                     const QString metin = depo->Text().trimmed();
                     // An empty editor is accepted as no warehouse, and text set by code under
                     // fKilitli is not checked.
                     if (metin.isEmpty() || Ekran.fKilitli) return;
                     const QString kod = DepoKoduBul(Veritabani(), metin);
                     if (!kod.isEmpty()) {
                         if (kod != metin) depo->SetEditValue(Variant(kod));
                         return;
                     }
                     KodGirisi::TSecimIstegi istek;
                     istek.Tur = KodGirisi::slDepo;
                     istek.AramaMetni = metin;
                     QString secilen;
                     // Cancelling here empties the editor, since the typed text is known to match
                     // no warehouse. The button's own picker above leaves the text alone on a
                     // cancel.
                     depo->SetEditValue(KodGirisi::SecimListesiAc(istek, secilen) ? Variant(secilen)
                                                                                  : Variant::null());
                 });
             }},
    };
    FiltreBandiKur(*this, kUrun);

    // The produced quantity, the slip's own data and, on pages, its money, special codes and notes.
    static constexpr MurvaExpress::TFiltreSatiri<E> kFis[] = {
        {.Uye = &E::aCarpan,
         .Grup = u"Üretim Miktarı",
         .Baslik = u"Üretilen Çarpanı :",
         .Ad = "aCarpan",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { MiktarKutusu(Ekran.aCarpan); }},
        {.Uye = &E::aUretimMiktari,
         .Grup = u"Üretim Miktarı",
         .Baslik = u"Üretilen Miktar :",
         .Ad = "aUretimMiktari",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { MiktarKutusu(Ekran.aUretimMiktari); }},
        {.Uye = &E::aBazUretimMiktari,
         .Grup = u"Üretim Miktarı",
         .Ad = "aBazUretimMiktari",
         .Bayraklar = MurvaExpress::fbYanina | MurvaExpress::fbEsit,
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](E& Ekran) {
                 MiktarKutusu(Ekran.aBazUretimMiktari);
                 // The base quantity is only shown: it comes from the recipe through
                 // ReceteDegisti() or from a stored slip through BasligiGoster(). Disabling stops
                 // typing, while setValue() from code still works.
                 Ekran.aBazUretimMiktari->setEnabled(false);
             }},
        {.Uye = &E::aBirimMaliyet,
         .Grup = u"Üretim Miktarı",
         .Baslik = u"Birim Maliyet :",
         .Ad = "aBirimMaliyet",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aAciklama,
         .Grup = u"Üretim Miktarı",
         .Baslik = u"Açıklama :",
         .Ad = "aAciklama",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aTarih,
         .Grup = u"Fiş Bilgileri",
         .Baslik = u"Üretim Tarihi :",
         .Ad = "aTarih",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aIslemTarihi,
         .Grup = u"Fiş Bilgileri",
         .Baslik = u"İşlem Tarihi :",
         .Ad = "aIslemTarihi",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aBelgeNo,
         .Grup = u"Fiş Bilgileri",
         .Baslik = u"Belge No :",
         .Ad = "aBelgeNo",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aEntegre,
         .Grup = u"Fiş Bilgileri",
         .Baslik = u"Entegre :",
         .Ad = "aEntegre",
         .Secenekler = u"Evet;Hayır",
         .Degisince = MurvaExpress::fdYok},
        // The record's number between the buttons to the slips before and after it by date.
        {.Uye = &E::aOncekiKayit,
         .Grup = u"Fiş Bilgileri",
         .Ad = "aOncekiKayit",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { GezinmeDugmesi(Ekran, Ekran.aOncekiKayit, false); }},
        {.Uye = &E::aKayitBilgi,
         .Grup = u"Fiş Bilgileri",
         .Ad = "aKayitBilgi",
         .Bayraklar = MurvaExpress::fbYanina | MurvaExpress::fbGenis,
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aSonrakiKayit,
         .Grup = u"Fiş Bilgileri",
         .Ad = "aSonrakiKayit",
         .Bayraklar = MurvaExpress::fbYanina,
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { GezinmeDugmesi(Ekran, Ekran.aSonrakiKayit, true); }},
        {.Uye = &E::aSonKayitEden,
         .Grup = u"Fiş Bilgileri",
         .Ad = "aSonKayitEden",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aYevmiyeKaydi,
         .Grup = u"Fiş Bilgileri",
         .Ad = "aYevmiyeKaydi",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](E& Ekran) {
                 // The text needs an anchor for QLabel to emit linkActivated; the "#" target
                 // itself is not used. The handler does nothing for a slip that has no record
                 // number yet.
                 Ekran.aYevmiyeKaydi->setText(QStringLiteral("<a href=\"#\">Yevmiye Kaydı Göster</a>"));
                 QObject::connect(Ekran.aYevmiyeKaydi, &QLabel::linkActivated, &Ekran, [&Ekran] {
                     if (Ekran.fFis.IslemID > 0)
                         OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(Ekran.fFis.IslemID);
                 });
             }},
        {.Grup = u"",
         .Ad = "Sayfalar",
         .Degisince = MurvaExpress::fdYok,
         .Olustur = [](QWidget* Sahip) -> QWidget* { return new QTabWidget(Sahip); }},
    };
    FiltreBandiKur(*this, kFis);
    // Tab goes from the produced quantity to its multiplier.
    QWidget::setTabOrder(aBazUretimMiktari, aCarpan);
    // With a base quantity of 2.5 a multiplier of 4 sets the produced quantity to 10, and that
    // change then runs MiktarDegisti() through the connection below. A multiplier of 0 leaves the
    // quantity as typed, so the quantity can also be entered directly.
    connect(aCarpan, &QDoubleSpinBox::valueChanged, this, [this] {
        // A multiplier above 0 makes the produced quantity that many recipes.
        if (!fKilitli && aCarpan->value() > 0)
            aUretimMiktari->setValue(aBazUretimMiktari->value() * aCarpan->value());
    });
    connect(aUretimMiktari, &QDoubleSpinBox::valueChanged, this, [this] { MiktarDegisti(); });

    // Takes the tab widget from the table's last row, so "Sayfalar" must stay the last entry of
    // kFis; a row added after it would make this ask for the wrong editor.
    auto* sayfalar = FiltreEditoru<QTabWidget>(kFis[std::size(kFis) - 1]);
    static constexpr MurvaExpress::TFiltreSatiri<E> kDoviz[] = {
        {.Uye = &E::aOrjinalDoviz,
         .Grup = u"Döviz",
         .Baslik = u"Orjinal Belge :",
         .Ad = "aOrjinalDoviz",
         .Secenekler = u"Yerel Para;Döviz",
         .Degisince = MurvaExpress::fdYok},
        {.Uye = &E::aDovizCinsi,
         .Grup = u"Döviz",
         .Baslik = u"Döviz Cinsi :",
         .Ad = "aDovizCinsi",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { DovizCinsleri(Ekran.aDovizCinsi); }},
        {.Uye = &E::aDovizKuru,
         .Grup = u"Döviz",
         .Baslik = u"Kur :",
         .Ad = "aDovizKuru",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { MiktarKutusu(Ekran.aDovizKuru, 8); }},
        {.Uye = &E::aDovizCinsiRapor,
         .Grup = u"Döviz",
         .Baslik = u"RP Döviz Cinsi :",
         .Ad = "aDovizCinsiRapor",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { DovizCinsleri(Ekran.aDovizCinsiRapor); }},
        {.Uye = &E::aDovizKuruRapor,
         .Grup = u"Döviz",
         .Baslik = u"RP Kur :",
         .Ad = "aDovizKuruRapor",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](E& Ekran) { MiktarKutusu(Ekran.aDovizKuruRapor, 8); }},
    };
    auto* doviz = new QWidget(sayfalar);
    // The page's form layout is registered under the group name that the rows of kDoviz carry, and
    // this has to happen before FiltreBandiKur() places those rows. The "Detaylar" page below is
    // built the same way.
    Bant().GrupFormu(QStringLiteral("Döviz"), new QFormLayout(doviz));
    FiltreBandiKur(*this, kDoviz);
    // Tab goes through both currencies, then through both rates.
    QWidget::setTabOrder(aDovizCinsiRapor, aDovizKuru);
    sayfalar->addTab(doviz, QStringLiteral("&Döviz"));
    connect(aOrjinalDoviz, &QComboBox::currentIndexChanged, this, [this] {
        if (fKilitli) return;
        // The slip takes the new choice before Goster(), because the grid and the totals are
        // worked out from fFis and not from the editor.
        fFis.OrjinalDoviz = aOrjinalDoviz->currentIndex();
        Goster();
        DegisiklikVar();
    });
    // Another currency means another rate, so the change goes through KurAl(), which also copies
    // the currency into the slip and renames the money columns.
    connect(aDovizCinsi, &QComboBox::currentIndexChanged, this, [this] {
        if (fKilitli) return;
        KurAl(false);
    });
    connect(aDovizCinsiRapor, &QComboBox::currentIndexChanged, this, [this] {
        if (fKilitli) return;
        KurAl(true);
    });
    for (QDoubleSpinBox* k : {aDovizKuru, aDovizKuruRapor})
        connect(k, &QDoubleSpinBox::valueChanged, this, [this] {
            // KurAl() holds the lock while it sets a rate, so this runs for rates the user
            // changes. Both rates are copied whichever box was edited, which lets one handler
            // serve the two.
            if (fKilitli) return;
            fFis.DovizKuru = aDovizKuru->value();
            fFis.RaporDovizKuru = aDovizKuruRapor->value();
            ToplamlariGoster();
            DegisiklikVar();
        });

    auto* ozel = new QWidget(sayfalar);
    auto* og = new QGridLayout(ozel);
    // Builds the ten special codes, each with its caption, editor and name label. The object names
    // count from 1 while the arrays count from 0, so aOzelKod[0] is the widget "aOzelKod1".
    for (size_t i = 0; i < 10; ++i) {
        auto* e = new KodGirisi::TvxKodEdit(ozel);
        e->setObjectName(QStringLiteral("aOzelKod%1").arg(i + 1));
        e->Properties()->CharCase = ecUpperCase;
        auto* ad = new TcxLabel(ozel);
        ad->setObjectName(QStringLiteral("aOzelKodAdi%1").arg(i + 1));
        aOzelKod[i] = e;
        aOzelKodAdi[i] = ad;
        const TGrupTuru tur = kOzelKodTurleri[i];
        // The widgets and the group kind are captured by value: they are locals of one loop pass
        // and would be gone when the handler runs.
        e->OnExit = [e, ad, tur](KodGirisi::TvxKodEdit*) {
            KodGirisi::GrupKoduKontrolEt(e, ad, tur, Kitaplik::TGrupKaydi());
        };
        e->Properties()->OnButtonClick = [e, ad, tur](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(e, ad, tur, Kitaplik::TGrupKaydi());
        };
        // Two blocks of five rows stand side by side, each three columns wide. For i = 7 the row
        // is 2 and the first column 3, so the caption is in column 3, the editor in 4 and the name
        // in 5.
        const int satir = int(i % 5), sutun = int(i / 5) * 3;
        auto* baslik = new QLabel(QStringLiteral("Özel Kod %1 :").arg(i + 1), ozel);
        baslik->setObjectName(QStringLiteral("lOzelKod%1").arg(i + 1));
        og->addWidget(baslik, satir, sutun);
        og->addWidget(e, satir, sutun + 1);
        og->addWidget(ad, satir, sutun + 2);
    }
    sayfalar->addTab(ozel, QStringLiteral("Özel &Kodlar"));

    static constexpr MurvaExpress::TFiltreSatiri<E> kDetay[] = {
        {.Uye = &E::aTakipNo,
         .Grup = u"Detaylar",
         .Baslik = u"Takip No :",
         .Ad = "aTakipNo",
         .Uzunluk = 15,
         .Degisince = MurvaExpress::fdYok},
        {.Grup = u"Detaylar", .Baslik = u"Notlar :", .Ad = "aNot1", .Olustur = NotKutusu},
        {.Grup = u"Detaylar", .Baslik = u"Notlar 2 :", .Ad = "aNot2", .Olustur = NotKutusu},
        {.Grup = u"Detaylar", .Baslik = u"Notlar 3 :", .Ad = "aNot3", .Olustur = NotKutusu},
    };
    auto* detay = new QWidget(sayfalar);
    Bant().GrupFormu(QStringLiteral("Detaylar"), new QFormLayout(detay));
    FiltreBandiKur(*this, kDetay);
    // The notes are rows 1 to 3 of kDetay, after the tracking number in row 0, hence the i + 1. A
    // row inserted before them has to change this offset too.
    for (size_t i = 0; i < aNot.size(); ++i)
        aNot[i] = FiltreEditoru<QPlainTextEdit>(kDetay[i + 1]);
    sayfalar->addTab(detay, QStringLiteral("&Detaylar"));

    using T = TUretim_Fisi;
    static constexpr const char* kMiktarBicimi = ",0.00######;-,0.00######";
    static constexpr const char* kPara = ",0.00;-,0.00";
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grSira, {.Alan = "grSira", .Baslik = u"No", .Alansiz = true, .Genislik = 40}},
        {&T::grStokKodu, {.Alan = "grStokKodu", .Baslik = u"Stok Kodu"}},
        {&T::grBarkod, {.Alan = "grBarkod", .Baslik = u"Barkod", .Gorunur = false}},
        {&T::grStokAdi, {.Alan = "grStokAdi", .Baslik = u"Stok Adı", .Genislik = 220}},
        {&T::grAciklama, {.Alan = "grAciklama", .Baslik = u"Açıklama", .Gorunur = false}},
        {&T::grMiktar,
         {.Alan = "grMiktar", .Baslik = u"Miktar", .Tur = "Float", .Bicim = kMiktarBicimi, .Toplam = skSum}},
        {&T::grBirim, {.Alan = "grBirim", .Baslik = u"Birim"}},
        {&T::grBirimFiyat,
         {.Alan = "grBirimFiyat", .Baslik = u"Fiyat", .Tur = "Float", .Bicim = kMiktarBicimi}},
        {&T::grToplam,
         {.Alan = "grToplam", .Baslik = u"Toplam Tutar", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum}},
        {&T::grIskOran, {.Alan = "grIskOran", .Baslik = u"İnd. Oran 1", .Tur = "Float", .Gorunur = false}},
        {&T::grIskOran2, {.Alan = "grIskOran2", .Baslik = u"İnd. Oran 2", .Tur = "Float", .Gorunur = false}},
        {&T::grIskOran3, {.Alan = "grIskOran3", .Baslik = u"İnd. Oran 3", .Tur = "Float", .Gorunur = false}},
        {&T::grIskOran4, {.Alan = "grIskOran4", .Baslik = u"İnd. Oran 4", .Tur = "Float", .Gorunur = false}},
        {&T::grIskTutar,
         {.Alan = "grIskTutar",
          .Baslik = u"İndirim Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grAraToplam,
         {.Alan = "grAraToplam",
          .Baslik = u"Ara Toplam",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grOTVoran, {.Alan = "grOTVoran", .Baslik = u"ÖTV Oran", .Tur = "Float", .Gorunur = false}},
        {&T::grOTVTutar,
         {.Alan = "grOTVTutar",
          .Baslik = u"ÖTV Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grKDVTevOran, {.Alan = "grKDVTevOran", .Baslik = u"Tev. Oranı", .Gorunur = false}},
        {&T::grKDVTevTutar,
         {.Alan = "grKDVTevTutar",
          .Baslik = u"Tevkifat Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grStopajOran,
         {.Alan = "grStopajOran",
          .Baslik = u"Stopaj Oran",
          .Tur = "Float",
          .Gorunur = false,
          .Toplam = skSum}},
        {&T::grStopaj,
         {.Alan = "grStopaj",
          .Baslik = u"Stopaj Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grKdvOran, {.Alan = "grKdvOran", .Baslik = u"KDV Oran", .Tur = "Float", .Bicim = ",0.##"}},
        {&T::grKdvTutar,
         {.Alan = "grKdvTutar", .Baslik = u"KDV Tutarı", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum}},
        {&T::grOzelIslem,
         {.Alan = "grOzelIslem",
          .Baslik = u"Öİ Vergisi",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grGenelToplam,
         {.Alan = "grGenelToplam",
          .Baslik = u"Genel Toplam",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum}},
        {&T::grGenisAciklama, {.Alan = "grGenisAciklama", .Baslik = u"Geniş Açıklama", .Gorunur = false}},
        {&T::grDepo, {.Alan = "grDepo", .Baslik = u"Depo Kodu"}},
        {&T::grGirdiMiktari,
         {.Alan = "grGirdiMiktari",
          .Baslik = u"Girdi Miktarı",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = kMiktarBicimi}},
        {&T::grBirimFiyatDoviz,
         {.Alan = "grBirimFiyatDoviz",
          .Baslik = u"Fiyat (Döviz)",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = kMiktarBicimi}},
        {&T::grUretimFisiFiyatTipi,
         {.Alan = "grUretimFisiFiyatTipi", .Baslik = u"Fiyat Tipi", .Tur = "Integer"}},
    };
    // Columns get at least 90 pixels and never less than their caption needs. The number and name
    // columns are left out because the table gives them widths of their own.
    for (TcxGridColumn* c : SutunlariKur(*this, kSutunlar))
        if (c != grSira && c != grStokAdi) c->SetWidth(std::max(90, c->CaptionWidth()));
    // The number is made from the record's position when the cell is drawn and is stored nowhere,
    // so removing a line renumbers the rest without further work. Record 0 shows "1.".
    grSira->OnGetDisplayText = [](TcxGridColumn*, int Kayit, QString& Metin) {
        Metin = QString::number(Kayit + 1) + QLatin1Char('.');
    };
    for (TcxGridColumn* c : {grStokKodu,      grAciklama,   grMiktar,
                             grBirimFiyat,    grToplam,     grIskOran,
                             grIskOran2,      grIskOran3,   grIskOran4,
                             grIskTutar,      grOTVoran,    grOTVTutar,
                             grKDVTevOran,    grStopajOran, grStopaj,
                             grKdvTutar,      grOzelIslem,  grGenelToplam,
                             grGenisAciklama, grDepo,       grUretimFisiFiyatTipi})
        c->SetReadOnly(false);
    // The code cells: a list button opening the picker of the cell's kind.
    const auto kodDugmesi = [this](std::unique_ptr<TcxButtonEditProperties>& p, TcxGridColumn* Sutun) {
        p = std::make_unique<TcxButtonEditProperties>();
        p->CharCase = ecUpperCase;
        p->OnButtonClick = [this, Sutun](TcxCustomEdit*, int) {
            const int r = Grid()->FocusedRecordIndex();
            if (r < 0) return;
            if (QTableView* t = Grid()->Site()) t->setFocus(); // the cell's edit ends first
            KodHucresi(r, Sutun, QString());
        };
        Sutun->SetProperties(p.get());
    };
    kodDugmesi(fStokDugmesi, grStokKodu);
    kodDugmesi(fDepoDugmesi, grDepo);
    kodDugmesi(fTevkifatDugmesi, grKDVTevOran);
    // The list pairs the shown texts with the FiyatTipi numbers stored in a line, and SatiriYaz()
    // writes that number into the cell. Like the button properties, it is held by the frame
    // because the column refers to it.
    fFiyatTipleri = std::make_unique<TcxImageComboBoxProperties>();
    fFiyatTipleri->Add(QStringLiteral("Satır Değeri"), Variant(int(ftSatirDegeri)));
    fFiyatTipleri->Add(QStringLiteral("Stok Kartı"), Variant(int(ftStokKarti)));
    fFiyatTipleri->Add(QStringLiteral("Son Alış"), Variant(int(ftSonAlis)));
    KavData::ListeSutunu(grUretimFisiFiyatTipi, *fFiyatTipleri);
    Grid()->SetEditing(true);
    Grid()->SetMultiSelect(true);
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(Grid()->FocusedRecordIndex(), c);
    };
    Grid()->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers Ek, bool& Islendi) {
        const int r = Grid()->FocusedRecordIndex();
        // F12 or Ctrl+Space in the stock code column opens the stock picker with the cell's text.
        const bool secim = Tus == Qt::Key_F12 || (Tus == Qt::Key_Space && (Ek & Qt::ControlModifier));
        if (secim && r >= 0 && Grid()->FocusedColumn() == grStokKodu) {
            KodHucresi(r, grStokKodu, QString());
            SatiriYaz(r);
            ToplamlariGoster();
            Islendi = true;
            return;
        }
        // Insert, or Down on a last line that is not empty, starts a new line in its code cell.
        const bool son = r == int(fFis.Satirlar.size()) - 1;
        if (Tus != Qt::Key_Insert && !(Tus == Qt::Key_Down && son && !fFis.Satirlar[size_t(r)].Bos())) return;
        // The line is added to fFis first and the grid rebuilt from it; only then does the new
        // last record exist and can be focused. Adding a record to the grid alone would break the
        // match between record index and line index.
        fFis.Satirlar.emplace_back();
        Goster();
        Grid()->SetFocusedRecordIndex(int(fFis.Satirlar.size()) - 1);
        Grid()->SetFocusedColumn(grStokKodu);
        Islendi = true;
    };
    // A grid without lines gets one empty line when it gets or loses the focus.
    const auto bosSatir = [this] {
        if (!fFis.Satirlar.empty()) return;
        fFis.Satirlar.emplace_back();
        Goster();
    };
    connect(Grid(), &TcxGridTableView::FocusEntered, this, bosSatir);
    connect(Grid(), &TcxGridTableView::FocusLeft, this, bosSatir);

    // The totals per money below the grid.
    auto* toplamlar = new QHBoxLayout;
    const QString gruplar[3] = {QStringLiteral("Yerel Para Topl."), QStringLiteral("Döviz Toplamları"),
                                QStringLiteral("Rapor Döviz Topl.")};
    const QString satirlar[6] = {QStringLiteral("Toplam :"),      QStringLiteral("İndirim :"),
                                 QStringLiteral("Ek Vergiler :"), QStringLiteral("Kesintiler :"),
                                 QStringLiteral("K.D.V. :"),      QStringLiteral("G.Toplam :")};
    const char* onekler[3] = {"aY", "aD", "aR"};
    const char* adlar[6] = {"Toplam", "Indirim", "EkVergiler", "Kesintiler", "KDV", "GenelToplam"};
    for (size_t g = 0; g < 3; ++g) {
        auto* kutu = new QGroupBox(gruplar[g], this);
        auto* f = new QGridLayout(kutu);
        f->setContentsMargins(6, 2, 6, 2);
        f->setVerticalSpacing(1);
        for (size_t s = 0; s < 6; ++s) {
            auto* l = new QLabel(this);
            // The object name joins money and amount: g = 1 and s = 4 give "aDKDV". The amounts
            // stand in two columns of three, so s = 4 lands in row 1, with its caption in column 2
            // and its value in column 3.
            l->setObjectName(QLatin1String(onekler[g]) + QLatin1String(adlar[s]));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            aToplamlar[g][s] = l;
            const int satir = int(s % 3), sutun = int(s / 3) * 2;
            f->addWidget(new QLabel(satirlar[s], kutu), satir, sutun);
            f->addWidget(l, satir, sutun + 1);
        }
        f->setColumnStretch(1, 1);
        f->setColumnStretch(3, 1);
        toplamlar->addWidget(kutu);
    }
    if (auto* dikey = qobject_cast<QVBoxLayout*>(layout())) dikey->addLayout(toplamlar);

    for (QWidget* w : std::initializer_list<QWidget*>{aStokKod, aUretimRecetisi, aDepo, aTarih, aIslemTarihi})
        w->setMinimumWidth(130);
    // A quantity of ten decimals is read whole at this width; wider only where the screen has room.
    for (QWidget* w : std::initializer_list<QWidget*>{aCarpan, aUretimMiktari, aBazUretimMiktari})
        w->setMinimumWidth(130);
    FrameKontrol1->AktifKontrol = aStokKod;
    FrameKontrol1->AktifKontroluHatirla = true;
    FrameKontrol1->DegisiklikKontrolu = true;
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    // Lines empty but for their number are no part of the slip.
    FrameKontrol1->OnKomutKayitBasladi = [this](QObject*, bool&) {
        // KontrolEt() removes empty lines again, so a save that calls Kaydet() directly gets the
        // same result.
        std::erase_if(fFis.Satirlar, [](const TUretimSatiri& s) { return s.Bos(); });
        Goster();
    };
    FrameKontrol1->OnKomutKayit = [this](QObject*) {
        Kaydet(true);
        if (AyarEvet(44)) FrameKontrol1->Yazdir();
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { SatirEkle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { SatirDuzenle(); };
    FrameKontrol1->OnKomutCikar = [this](QObject*) { SatirCikar(); };
    FrameKontrol1->OnKomutDovizAl = [this](QObject*) { KurAl(false); };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        EkranOgeleri::OzelKodBasliklariniAyarla(this);
    };
    // What is printed is the stored slip: an unsaved or changed one is refused, never saved here.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        if (fFis.IslemID > 0 && !FrameKontrol1->GetModified()) return;
        Kitaplik::Bildir(kYazdirmaUyarisi, QStringLiteral("DİKKAT !!"));
        Dur = true;
    };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) { RaporVerileriniHazirla(); };
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        if (AyarEvet(68)) Yeni();
    };
    // Evaluated when the report asks, so it gives the slip as it is then. Nearly everything is
    // read from fFis, which the print check above keeps equal to the stored slip; the product's
    // name is not part of fFis as used here and comes from its editor.
    RaporDegiskenleri = [this] {
        const TToplamlar t = Toplamlar(fFis);
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(EkranBasligi));
        v.insert(QStringLiteral("Uretilen_Urun_Kodu"), Variant(fFis.Urun));
        v.insert(QStringLiteral("Uretilen_Urun_Adi"), Variant(aStokAdi->text()));
        v.insert(QStringLiteral("Uretilen_Miktar"), Variant(fFis.UretimMiktari));
        v.insert(QStringLiteral("Birim_Maliyet"), Variant(BirimMaliyet(fFis)));
        v.insert(QStringLiteral("Belge_No"), Variant(fFis.BelgeNo));
        v.insert(QStringLiteral("Tarih"), Variant(fFis.Tarih));
        v.insert(QStringLiteral("Aciklama"), Variant(fFis.Aciklama));
        v.insert(QStringLiteral("Ara_Toplam_TL"), Variant(t.Y.AraToplam));
        v.insert(QStringLiteral("KDV_TL"), Variant(t.Y.Kdv));
        v.insert(QStringLiteral("Genel_Toplam_TL"), Variant(t.Y.GenelToplam));
        v.insert(QStringLiteral("Genel_Toplam_Doviz"), Variant(t.D.GenelToplam));
        v.insert(QStringLiteral("Doviz_Cinsi"), Variant(DovizKoduMetni(fFis.DovizCinsi)));
        return v;
    };
    // The starting values are set under the lock, so the handlers connected above neither fetch a
    // rate nor mark the slip as changed. The base quantity and both rates start at 1, not 0, and
    // the slip starts with one empty line.
    fKilitli = true;
    aBazUretimMiktari->setValue(1);
    aDovizKuru->setValue(1);
    aDovizKuruRapor->setValue(1);
    aTarih->SetDate(DateTimeUtils::Date());
    aIslemTarihi->SetDate(DateTimeUtils::Date());
    aKayitBilgi->setText(QStringLiteral("Kayıt No: Yeni Kayıt"));
    fFis.Tarih = aTarih->Date();
    fFis.Satirlar.emplace_back();
    fKilitli = false;
    SutunBasliklariniAyarla();
    Goster();
}

TUretim_Fisi::~TUretim_Fisi() = default;

// Showing the screen is one of the moments when a firm database may have become available. The
// flag inside FirmaAyarlariniOku() makes later shows do nothing.
void TUretim_Fisi::showEvent(QShowEvent* e) {
    TRaporCercevesi::showEvent(e);
    FirmaAyarlariniOku();
}

// Fills the defaults of a new slip once: fFirmaOkunacak stays set until a firm database is open,
// then is cleared. It is called on show, by Yeni() and at the start of Kaydet(), so a slip started
// before the firm was open still gets its defaults. Ac() clears the flag to keep these defaults
// off a stored slip.
void TUretim_Fisi::FirmaAyarlariniOku() {
    // A new slip's number, integration and report currency come from the open firm-year.
    if (!fFirmaOkunacak || !Kitaplik::Oturum().FirmaVeritabani) return;
    fFirmaOkunacak = false;
    // The earlier state of the lock is put back at the end instead of plain false, so a caller
    // that holds the lock keeps it.
    const bool kilitli = fKilitli;
    fKilitli = true;
    // A number is produced only for a slip that is not stored and has none, so a number the user
    // has typed stays.
    if (fFis.IslemID < 1 && aBelgeNo->text().trimmed().isEmpty())
        aBelgeNo->setText(OrtakIslemler::BelgeNoUretMetin(Veritabani(), UretimFisi::ikUretimFisi, 1));
    aEntegre->setCurrentIndex(std::clamp(OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari(), 0, 1));
    const Variant rapor = Ayar(82);
    // The setting is forced into the twenty entries of the list: empty gives 0, 25 gives 19.
    aDovizCinsiRapor->setCurrentIndex(
        std::clamp(rapor.isNullOrEmpty() ? 0 : Donusumler::VarTamsayiDef(rapor), 0, 19));
    fKilitli = kilitli;
    // This has to follow the release of the lock, because KurAl() returns at once while it is
    // held. KurAl() also marks the slip as changed, so the mark is cleared afterwards: defaults
    // are not the user's edits.
    if (aDovizCinsiRapor->currentIndex() != 0) KurAl(true);
    FrameKontrol1->SetModified(false);
}

// Puts slip and editors back to the state of a new slip. The editors are cleared under the lock,
// because their handlers would otherwise write into the fresh fFis, fetch rates and redraw after
// each step. It does not ask about unsaved changes itself.
void TUretim_Fisi::Yeni() {
    fKilitli = true;
    fFis = TUretimFisi();
    aStokKod->SetEditValue(Variant::null());
    aUretimRecetisi->SetEditValue(Variant::null());
    aDepo->SetEditValue(Variant::null());
    aStokAdi->clear();
    aUretimMiktari->setValue(0);
    aBazUretimMiktari->setValue(1);
    aCarpan->setValue(0);
    aTarih->SetDate(DateTimeUtils::Date());
    aIslemTarihi->SetDate(DateTimeUtils::Date());
    aAciklama->clear();
    aTakipNo->clear();
    aBelgeNo->clear();
    aOrjinalDoviz->setCurrentIndex(0);
    aDovizCinsi->setCurrentIndex(0);
    aDovizKuru->setValue(1);
    aDovizCinsiRapor->setCurrentIndex(0);
    aDovizKuruRapor->setValue(1);
    for (size_t i = 0; i < 10; ++i) {
        aOzelKod[i]->SetEditText(QString());
        aOzelKodAdi[i]->SetCaption(QString());
    }
    for (QPlainTextEdit* n : aNot)
        n->clear();
    aSonKayitEden->clear();
    aKayitBilgi->setText(QStringLiteral("Kayıt No: Yeni Kayıt"));
    fFis.Tarih = aTarih->Date();
    fFis.Satirlar.emplace_back();
    FrameKontrol1->IslemID = -1;
    fKilitli = false;
    // Setting the flag again makes the firm's defaults be read for this slip too. It must come
    // after aBelgeNo is cleared, since a new number is taken only for an empty editor, and after
    // the lock is released, since the report rate is fetched only then.
    fFirmaOkunacak = true;
    FirmaAyarlariniOku();
    SutunBasliklariniAyarla();
    Goster();
    FrameKontrol1->SetModified(false);
    MurvaExpress::GuvenliOdaklan(aStokKod);
}

// Fills the header editors from a slip. The caller must hold fKilitli, as Ac() does; otherwise the
// first changed value would run a handler that alters fFis and marks it as changed. The lines are
// not touched here, Goster() draws them.
void TUretim_Fisi::BasligiGoster(const TUretimFisi& f) {
    aStokKod->SetEditValue(Variant(f.Urun));
    // The name is looked up by the product's code, so it is the one the stock has now.
    aStokAdi->setText(UretimPlanlama::StokAdi(Veritabani(), f.Urun));
    aUretimRecetisi->SetEditValue(f.ReceteID > 0 ? Variant(QString::number(f.ReceteID)) : Variant::null());
    aBazUretimMiktari->setValue(f.BazMiktar);
    aUretimMiktari->setValue(f.UretimMiktari);
    // A slip stored without one of these dates leaves that editor as it was instead of emptying
    // it.
    if (!f.Tarih.isEmpty()) aTarih->SetDate(f.Tarih);
    if (!f.IslemTarihi.isEmpty()) aIslemTarihi->SetDate(f.IslemTarihi);
    aAciklama->setText(f.Aciklama);
    aBelgeNo->setText(f.BelgeNo);
    aTakipNo->setText(f.TakipNo);
    aDepo->SetEditValue(Variant(f.DepoKodu));
    aOrjinalDoviz->setCurrentIndex(std::clamp(f.OrjinalDoviz, 0, 1));
    aDovizCinsi->setCurrentIndex(std::clamp(f.DovizCinsi, 0, 19));
    aDovizKuru->setValue(f.DovizKuru);
    aDovizCinsiRapor->setCurrentIndex(std::clamp(f.RaporDovizCinsi, 0, 19));
    aDovizKuruRapor->setValue(f.RaporDovizKuru);
    // The stored codes with their names (no picker for a code removed since).
    for (size_t i = 0; i < 10; ++i) {
        aOzelKod[i]->SetEditText(f.OzelKod[i]);
        Kitaplik::TGrupKaydi g;
        // A code whose group record cannot be read keeps its text and gets an empty name, so
        // opening and saving the slip does not lose the code.
        const bool var = !f.OzelKod[i].isEmpty() &&
                         Kitaplik::GrupKaydiOku(Variant(f.OzelKod[i]), 1, kOzelKodTurleri[i], g);
        aOzelKodAdi[i]->SetCaption(var ? g.GrupAdi : QString());
    }
    aNot[0]->setPlainText(f.Not1);
    aNot[1]->setPlainText(f.Not2);
    aNot[2]->setPlainText(f.Not3);
    aEntegre->setCurrentIndex(f.Entegre ? 0 : 1);
}

// Opens a stored slip, or a new one for a number below 1. What can stop the opening, the question
// about unsaved changes and the load itself, comes before the first change to the screen.
void TUretim_Fisi::Ac(int IslemID) {
    if (IslemID < 1) {
        Yeni();
        return;
    }
    // Unsaved changes the user keeps: nothing happens.
    if (KayitsizEkranKontrol(FrameKontrol1, false)) return;
    // Loaded into a local slip, so a number that cannot be read leaves fFis and the screen as they
    // were.
    TUretimFisi f;
    if (!Yukle(Veritabani(), IslemID, f)) return;
    // Without this a later show or save would put the firm's default integration and report
    // currency over the stored ones.
    fFirmaOkunacak = false;
    fKilitli = true;
    fFis = f;
    BasligiGoster(f);
    QString kaydeden;
    {
        OrtakIslemler::TIslemListesiKaydi h;
        std::vector<OrtakIslemler::TIslemKaydi> satirlar;
        // The document is read a second time in its general form only for the user who saved it
        // last. If that read fails, an empty user code is passed on and the opening continues.
        if (OrtakIslemler::BelgeyiYukle(Veritabani(), IslemID, h, satirlar)) kaydeden = h.SON_OLUSTURMA_KULNO;
    }
    aSonKayitEden->setText(IslemBaslik::SonKayitEdenMetni(kaydeden));
    aKayitBilgi->setText(QStringLiteral("Kayıt No: ") + QString::number(IslemID));
    FrameKontrol1->IslemID = IslemID;
    fKilitli = false;
    SutunBasliklariniAyarla();
    Goster();
    KayitsizEkranSonrasi(FrameKontrol1, false, false);
    // Filling and drawing the screen is not an edit, so the slip starts out unchanged; printing
    // depends on this mark.
    FrameKontrol1->SetModified(false);
}

// Reacts to a changed product code. The text is resolved to a stock code first, and then what
// belonged to the last product is dropped: its recipe, the lines, the name and the description.
// Leaving the editor with the same code returns early, so the lines are not lost.
void TUretim_Fisi::UrunDegisti() {
    if (fKilitli) return;
    QString kod = aStokKod->Text().trimmed();
    if (kod == fFis.Urun) return;
    if (!kod.isEmpty()) {
        // A code, a barcode or the firm's code; the picker when none matches, a cancel keeps the
        // product the slip had.
        Kitaplik::TStokKaydi k;
        if (StokSatirEkleme::StokKodunuCoz(kod, k)) {
            kod = k.Stok_Kodu;
        } else {
            KodGirisi::TSecimIstegi istek;
            istek.Tur = KodGirisi::slStok;
            istek.AramaMetni = kod;
            QString secilen;
            // A cancelled picker gives back the slip's own product: the editor is reset to it and
            // the check below ends the method with the lines intact. The same check catches a
            // barcode typed for the product already chosen.
            kod = KodGirisi::SecimListesiAc(istek, secilen) ? TurkceBuyuk(secilen) : fFis.Urun;
        }
        fKilitli = true;
        aStokKod->SetEditValue(kod.isEmpty() ? Variant::null() : Variant(kod));
        fKilitli = false;
        if (kod == fFis.Urun) return;
    }
    // Another product: the recipe chosen for the last one and its lines go with it.
    fFis.Urun = kod;
    fFis.ReceteID = 0;
    fFis.Satirlar.clear();
    fFis.Satirlar.emplace_back();
    fKilitli = true;
    aUretimRecetisi->SetEditValue(Variant::null());
    fKilitli = false;
    const QString ad = kod.isEmpty() ? QString() : UretimPlanlama::StokAdi(Veritabani(), kod);
    aStokAdi->setText(ad);
    aAciklama->setText(kod.isEmpty()
                           ? QString()
                           : QStringLiteral("Üretim ") + ad + QStringLiteral(" (") + kod + QLatin1Char(')'));
    // The product's money is the slip's: a card kept in a currency makes a currency slip.
    Kitaplik::TStokKaydi k;
    if (!kod.isEmpty() && Kitaplik::StokKaydiOku(Variant(kod), 0, k)) {
        // The first choice is set under the lock and copied into fFis by hand, because its handler
        // would redraw the grid, which is done once at the end anyway.
        fKilitli = true;
        aOrjinalDoviz->setCurrentIndex(k.Doviz_Cinsi < 1 ? 0 : 1);
        fFis.OrjinalDoviz = aOrjinalDoviz->currentIndex();
        fKilitli = false;
        const int doviz = k.Doviz_Cinsi < 1 ? 0 : std::clamp(int(k.Doviz_Cinsi), 0, 19);
        // Set outside the lock on purpose: the handler then runs KurAl(), which puts the currency
        // into the slip and fetches its rate. When the currency is the same the rate stays,
        // including one typed by hand.
        if (doviz != aDovizCinsi->currentIndex()) aDovizCinsi->setCurrentIndex(doviz);
    }
    Goster();
    DegisiklikVar();
}

// Loads the typed or picked recipe into the slip and returns true only if it did. An empty editor
// or the recipe already loaded is left alone, so line edits made after loading survive the focus
// passing through the editor. It needs a product, because a recipe is looked up under the
// product's code.
bool TUretim_Fisi::ReceteDegisti() {
    if (fKilitli) return false;
    const QString metin = aUretimRecetisi->Text().trimmed();
    if (metin.isEmpty() || metin == QString::number(fFis.ReceteID)) return false;
    const QString urun = aStokKod->Text().trimmed();
    if (urun.isEmpty()) {
        Uyari(UretimPlanlama::UrunSecilmedi, QStringLiteral("DİKKAT"));
        MurvaExpress::GuvenliOdaklan(aStokKod);
        return false;
    }
    bool sayi = false;
    const int id = metin.toInt(&sayi);
    // Text that is not a number is cleared without a message; a number that is no recipe of this
    // product is cleared after a warning. Either way the slip's lines stay.
    if (!sayi || !UretimPlanlama::ReceteVar(Veritabani(), urun, id)) {
        if (sayi) Uyari(UretimPlanlama::ReceteBulunamadi(urun, metin), QStringLiteral("DİKKAT"));
        fKilitli = true;
        aUretimRecetisi->SetEditValue(Variant::null());
        fKilitli = false;
        return false;
    }
    // The header editors are copied into fFis before the load, because ReceteyiYukle() works on
    // the slip and the values it sets are written back to the editors below. FisiOku() does not
    // touch ReceteID or the lines, so the recipe number is set separately.
    FisiOku();
    fFis.ReceteID = id;
    fKilitli = true;
    ReceteyiYukle(Veritabani(), fFis);
    aUretimMiktari->setValue(fFis.UretimMiktari);
    aBazUretimMiktari->setValue(fFis.BazMiktar);
    aOrjinalDoviz->setCurrentIndex(std::clamp(fFis.OrjinalDoviz, 0, 1));
    // Compared before the editor is changed, because the lock silences the editor's handler. The
    // rate is therefore fetched by hand once the lock is off, and only if the currency really
    // differs.
    const bool dovizDegisti = aDovizCinsi->currentIndex() != std::clamp(fFis.DovizCinsi, 0, 19);
    aDovizCinsi->setCurrentIndex(std::clamp(fFis.DovizCinsi, 0, 19));
    fKilitli = false;
    if (dovizDegisti) KurAl(false);
    Goster();
    DegisiklikVar();
    return true;
}

// Passes a new produced quantity on to the lines. The call inside is written with its namespace
// because this member has the same name and would hide the function. Changes made under the lock,
// such as loading a recipe, do not come through here.
void TUretim_Fisi::MiktarDegisti() {
    if (fKilitli) return;
    UretimFisi::MiktarDegisti(fFis, aUretimMiktari->value());
    Goster();
    DegisiklikVar();
}

// Takes the rate of one currency for the slip's date: the report currency if Rapor is true,
// otherwise the slip's. Both currencies and both rates are then copied into fFis, followed by
// captions, totals and the changed mark. Without a date or an open firm database the rate in the
// editor stays.
void TUretim_Fisi::KurAl(bool Rapor) {
    if (fKilitli) return;
    fFis.DovizCinsi = aDovizCinsi->currentIndex();
    fFis.RaporDovizCinsi = aDovizCinsiRapor->currentIndex();
    const TDateTime tarih = aTarih->Date();
    if (!tarih.isEmpty() && Kitaplik::Oturum().FirmaVeritabani) {
        QComboBox* cins = Rapor ? aDovizCinsiRapor : aDovizCinsi;
        double kur = OrtakIslemler::CariDovizKuru(Veritabani(), DovizKoduMetni(cins->currentIndex()),
                                                  Kitaplik::TCariKaydi(), tarih.toQDate())
                         .toDouble();
        // The first currency of the list gets rate 1 when none is found. For another currency a
        // missing rate shows as 0, so the user sees that it has to be entered.
        if (kur <= 0 && cins->currentIndex() == 0) kur = 1;
        // The lock keeps the rate box's own handler from running, as the lines below do the same
        // work for both rates.
        fKilitli = true;
        (Rapor ? aDovizKuruRapor : aDovizKuru)->setValue(kur);
        fKilitli = false;
    }
    fFis.DovizKuru = aDovizKuru->value();
    fFis.RaporDovizKuru = aDovizKuruRapor->value();
    SutunBasliklariniAyarla();
    ToplamlariGoster();
    DegisiklikVar();
}

// Adds the slip currency's code to the captions of the money columns. The code is read from the
// editor and not from fFis, so it has to be called after the editor is set. Each caption is
// rebuilt from its base text, so repeated calls do not pile up codes.
void TUretim_Fisi::SutunBasliklariniAyarla() {
    const QString kod = QLatin1Char(' ') + DovizKoduMetni(aDovizCinsi->currentIndex());
    const std::pair<TcxGridColumn*, const char16_t*> basliklar[] = {
        {grBirimFiyat, u"Fiyat"},     {grToplam, u"Toplam Tutar"},         {grIskTutar, u"İndirim Tutarı"},
        {grAraToplam, u"Ara Toplam"}, {grKdvTutar, u"KDV Tutarı"},         {grGenelToplam, u"Genel Toplam"},
        {grOTVTutar, u"ÖTV Tutar"},   {grKDVTevTutar, u"Tevkifat Tutarı"}, {grStopaj, u"Stopaj Tutar"},
        {grOzelIslem, u"Öİ Vergisi"}};
    for (const auto& [c, b] : basliklar) {
        c->SetCaption(QString::fromUtf16(b) + kod);
        // The currency's code lengthens the caption: the column keeps room for it.
        if (c->Width() < c->CaptionWidth()) c->SetWidth(c->CaptionWidth());
    }
}

// Marks the slip as changed unless code is filling the screen; handlers can call it without
// checking the lock themselves.
void TUretim_Fisi::DegisiklikVar() {
    if (!fKilitli) FrameKontrol1->SetModified(true);
}

// Puts a code into a stock, warehouse or withholding cell of line r and returns whether the line
// got one. The text is tried as typed first; if it does not match, the picker opens with it as
// search text, and a cancel returns false with the line as it was. It changes only fFis: the
// caller writes the row and the totals. r must be a valid line index, it is not checked here.
bool TUretim_Fisi::KodHucresi(int r, TcxGridColumn* c, const QString& Metin) {
    TUretimSatiri& s = fFis.Satirlar[size_t(r)];
    const QString metin = TurkceBuyuk(Metin);
    KodGirisi::TSecimIstegi istek;
    istek.AramaMetni = metin;
    // The line changes only once a stock is found.
    const auto stokAta = [&](const QString& Kod) {
        // Works on a copy, because SatirStokAta() could have filled part of the line before it
        // fails.
        TUretimSatiri yeni = s;
        if (!SatirStokAta(Veritabani(), fFis, yeni, Kod)) return false;
        s = yeni;
        return true;
    };
    if (c == grStokKodu) {
        // An empty text skips the search and opens the picker at once; the cell button and F12 use
        // this by passing an empty string.
        if (!metin.isEmpty() && stokAta(metin)) return true;
        istek.Tur = KodGirisi::slStok;
    } else if (c == grDepo) {
        const QString kod = DepoKoduBul(Veritabani(), metin);
        if (!kod.isEmpty()) {
            s.DepoKodu = kod;
            return true;
        }
        istek.Tur = KodGirisi::slDepo;
    } else {
        if (!metin.isEmpty() && SatirTevkifatAta(Veritabani(), s, metin)) return true;
        istek.Tur = KodGirisi::slGrup;
        istek.AltTur = UretimFisi::gtKdvTevkifat;
    }
    QString secilen;
    if (!KodGirisi::SecimListesiAc(istek, secilen)) return false;
    secilen = TurkceBuyuk(secilen);
    if (c == grStokKodu) return stokAta(secilen);
    if (c == grDepo) {
        s.DepoKodu = secilen;
        return true;
    }
    return SatirTevkifatAta(Veritabani(), s, secilen);
}

// Tells which amount of a line a column edits, or nothing for columns that are not amounts, such
// as codes and texts. The pairs are built on each call because the columns are members that exist
// only at run time.
std::optional<TSatirAlani> TUretim_Fisi::SatirAlani(TcxGridColumn* c) const {
    const std::pair<TcxGridColumn*, TSatirAlani> alanlar[] = {
        {grMiktar, saMiktar},          {grBirimFiyat, saFiyat},       {grToplam, saToplam},
        {grIskOran, saIndirimOrani1},  {grIskOran2, saIndirimOrani2}, {grIskOran3, saIndirimOrani3},
        {grIskOran4, saIndirimOrani4}, {grIskTutar, saIndirimTutari}, {grOTVoran, saOtvOrani},
        {grOTVTutar, saOtvTutari},     {grStopajOran, saStopajOrani}, {grStopaj, saStopajTutari},
        {grKdvOran, saKdvOrani},       {grKdvTutar, saKdvTutari},     {grOzelIslem, saOzelIletisim},
        {grGenelToplam, saGenelToplam}};
    for (const auto& [sutun, alan] : alanlar)
        if (sutun == c) return alan;
    return std::nullopt;
}

// Takes an edited cell into the slip line. Emptied code cells clear the code, typed ones go
// through KodHucresi(), texts are stored, and amounts go to DegerGirildi() with their field. A
// column that is none of these is ignored without marking the slip as changed.
void TUretim_Fisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fKilitli || r < 0 || size_t(r) >= fFis.Satirlar.size() || !c) return;
    TUretimSatiri& s = fFis.Satirlar[size_t(r)];
    const Variant v = Grid()->Value(r, c->Index());
    const QString metin = v.isNull() ? QString() : v.toString().trimmed();
    const double sayi = v.isNull() ? 0.0 : double(Donusumler::VarSayiMetinden(v));
    if (c == grStokKodu) {
        // Emptying the stock code resets the whole line, quantity and price included, so it counts
        // as empty and is dropped at the next save. The code is compared in Turkish upper case, so
        // retyping it in small letters does not load the stock again.
        if (metin.isEmpty())
            s = TUretimSatiri();
        else if (TurkceBuyuk(metin) != s.StokKodu)
            KodHucresi(r, c, metin); // a cancelled picker leaves the line as it was
    } else if (c == grDepo) {
        if (metin.isEmpty())
            s.DepoKodu.clear();
        else
            KodHucresi(r, c, metin);
    } else if (c == grKDVTevOran) {
        if (metin.isEmpty())
            SatirTevkifatAta(Veritabani(), s, QString());
        else
            KodHucresi(r, c, metin);
    } else if (c == grAciklama) {
        s.EkAciklama = metin;
    } else if (c == grGenisAciklama) {
        s.GenisAciklama = metin;
    } else if (const auto alan = SatirAlani(c)) {
        DegerGirildi(s, *alan, sayi);
    } else if (c == grUretimFisiFiyatTipi) {
        // Kept within 0 to 2, so 7 becomes 2; an emptied cell counts as 0.
        s.FiyatTipi = std::clamp(int(sayi), 0, 2);
    } else {
        return;
    }
    // The whole row is rewritten, since one entry can change other amounts of the line: a new
    // quantity also changes total, VAT and grand total. The lock keeps these writes from being
    // handled as further edits.
    fKilitli = true;
    SatiriYaz(r);
    fKilitli = false;
    ToplamlariGoster();
    DegisiklikVar();
}

// Adds a line through the entry dialog. The header is read first because the dialog gets the
// slip's date, currency and rate from fFis; a cancel returns before the lines are touched.
void TUretim_Fisi::SatirEkle() {
    FisiOku();
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    if (!d->Execute(Currency::fromDouble(SifirsaBirKur(fFis.DovizKuru)), FaturaTurleri::sbtUretimFisi,
                    fFis.Tarih, true, true, fFis.OrjinalDoviz, fFis.DovizCinsi, QString(), true, 0, 0))
        return;
    TUretimSatiri s;
    SatirDialogdanAl(*d, s, Veritabani());
    // The single empty line of a new slip takes the first entered line.
    if (fFis.Satirlar.size() == 1 && fFis.Satirlar[0].Bos())
        fFis.Satirlar[0] = s;
    else
        fFis.Satirlar.push_back(s);
    Goster();
    Grid()->SetFocusedRecordIndex(int(fFis.Satirlar.size()) - 1);
    MurvaExpress::GuvenliOdaklan(Grid());
    DegisiklikVar();
}

// Edits the focused line in the same dialog. The line is changed in place and only after the
// dialog is accepted, so what SatirDialogdanAl() does not write, such as the barcode, stays with
// it.
void TUretim_Fisi::SatirDuzenle() {
    const int r = OdaktakiSatir();
    if (r < 0 || size_t(r) >= fFis.Satirlar.size()) return;
    FisiOku();
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    SatirDialogaAktar(*d, fFis.Satirlar[size_t(r)]);
    // The line's amounts are in the slip's money: the dialog shows them in it.
    if (!d->Execute(Currency::fromDouble(SifirsaBirKur(fFis.DovizKuru)), FaturaTurleri::sbtUretimFisi,
                    fFis.Tarih, false, true, fFis.OrjinalDoviz, fFis.DovizCinsi, QString(), true, 0, 0))
        return;
    TUretimSatiri& s = fFis.Satirlar[size_t(r)];
    // Saved because SatirDialogdanAl() sets the recipe quantity to 0 and the price type to
    // ftSatirDegeri, as for a new line. Without putting them back, an edited recipe line would
    // lose its link to the recipe quantity.
    const double girdi = s.ReceteMiktari;
    const int fiyatTipi = s.FiyatTipi;
    const double fiyatDoviz = s.BirimFiyatDoviz;
    SatirDialogdanAl(*d, s, Veritabani());
    // A recipe line stays one.
    s.ReceteMiktari = girdi;
    s.FiyatTipi = fiyatTipi;
    s.BirimFiyatDoviz = fiyatDoviz;
    Goster();
    MurvaExpress::GuvenliOdaklan(Grid());
    DegisiklikVar();
}

// Removes the selected lines, or the focused one if none is selected, after a question whose
// preset answer is no.
void TUretim_Fisi::SatirCikar() {
    if (fFis.Satirlar.empty() || OdaktakiSatir() < 0) return;
    if (!Kitaplik::Sor(kSatirSilinecek, QStringLiteral("ONAY"), Kitaplik::mrSoru, Kitaplik::dgHayir)) return;
    std::vector<int> secili;
    for (int i = 0; i < Grid()->SelectedRecordCount(); ++i)
        secili.push_back(Grid()->SelectedRecordIndex(i));
    if (secili.empty()) secili.push_back(OdaktakiSatir());
    std::sort(secili.begin(), secili.end());
    secili.erase(std::unique(secili.begin(), secili.end()), secili.end());
    for (auto it = secili.rbegin(); it != secili.rend(); ++it)
        if (*it >= 0 && size_t(*it) < fFis.Satirlar.size()) fFis.Satirlar.erase(fFis.Satirlar.begin() + *it);
    Goster();
    DegisiklikVar();
}

// Writes line r into grid record r, so the two must have the same index, which Goster() sees to.
// The amounts are computed by the line's methods at this moment, and the totals below the grid are
// left to the caller.
void TUretim_Fisi::SatiriYaz(int r) {
    const TUretimSatiri& s = fFis.Satirlar[size_t(r)];
    using HucreDegeri::Metin;
    Yaz(r, grStokKodu, Metin(s.StokKodu));
    Yaz(r, grBarkod, Metin(s.Barkod));
    Yaz(r, grStokAdi, Metin(s.StokAdi));
    Yaz(r, grAciklama, Metin(s.EkAciklama));
    Yaz(r, grMiktar, Variant(s.Miktar));
    Yaz(r, grBirim, Metin(s.Birim));
    Yaz(r, grBirimFiyat, Variant(s.BirimFiyat));
    Yaz(r, grToplam, Variant(s.Toplam()));
    Yaz(r, grIskOran, Variant(s.IndirimOran1));
    Yaz(r, grIskOran2, Variant(s.IndirimOran2));
    Yaz(r, grIskOran3, Variant(s.IndirimOran3));
    Yaz(r, grIskOran4, Variant(s.IndirimOran4));
    Yaz(r, grIskTutar, Variant(s.Indirim()));
    Yaz(r, grAraToplam, Variant(s.AraToplam()));
    Yaz(r, grOTVoran, Variant(s.OtvOrani));
    Yaz(r, grOTVTutar, Variant(s.Otv()));
    Yaz(r, grKDVTevOran, Metin(s.KdvTevkifatOrani));
    Yaz(r, grKDVTevTutar, Variant(s.KdvTevkifat()));
    Yaz(r, grStopajOran, Variant(s.StopajOrani));
    Yaz(r, grStopaj, Variant(s.Stopaj()));
    Yaz(r, grKdvOran, Variant(s.KdvOrani));
    Yaz(r, grKdvTutar, Variant(s.Kdv()));
    Yaz(r, grOzelIslem, Variant(s.OzelIletisim));
    Yaz(r, grGenelToplam, Variant(s.GenelToplam()));
    Yaz(r, grGenisAciklama, Metin(s.GenisAciklama));
    Yaz(r, grDepo, Metin(s.DepoKodu));
    // A recipe quantity or currency price of 0 means there is none, and the cell stays empty
    // instead of showing 0.
    Yaz(r, grGirdiMiktari, s.ReceteMiktari == 0 ? Variant::null() : Variant(s.ReceteMiktari));
    Yaz(r, grBirimFiyatDoviz, s.BirimFiyatDoviz == 0 ? Variant::null() : Variant(s.BirimFiyatDoviz));
    // An empty new line shows no price type, although its value is 0. As soon as it has a stock
    // code, 0 is shown as the choice it stands for.
    Yaz(r, grUretimFisiFiyatTipi,
        s.StokKodu.isEmpty() && s.FiyatTipi == 0 ? Variant::null() : Variant(s.FiyatTipi));
}

// Rebuilds the grid from fFis.Satirlar and then shows the totals. It is needed after a change in
// the number or order of the lines; for a change within one line SatiriYaz() is enough. The lock
// keeps the cell writes from reaching HucreDegisti() as edits, and its earlier state is put back
// at the end.
void TUretim_Fisi::Goster() {
    const bool kilitli = fKilitli;
    fKilitli = true;
    // Read before the grid is emptied, which loses the focus. It is then fitted to the new lines:
    // focus 4 with three lines left goes to 2, and no focus (-1) goes to 0.
    const int odak = OdaktakiSatir();
    Grid()->BeginUpdate();
    Temizle();
    // The qualified name is needed: SatirEkle() of this class opens the line dialog, while the
    // base class's one appends a record and returns its index. As the grid was emptied just
    // before, those indexes run from 0 like the lines.
    for (size_t i = 0; i < fFis.Satirlar.size(); ++i)
        SatiriYaz(TRaporCercevesi::SatirEkle());
    Grid()->EndUpdate();
    if (!fFis.Satirlar.empty())
        Grid()->SetFocusedRecordIndex(std::clamp(odak, 0, int(fFis.Satirlar.size()) - 1));
    fKilitli = kilitli;
    ToplamlariGoster();
}

// Recalculates the totals from the slip and writes them with their currency code, then the unit
// cost. The amounts come from fFis but the codes from the editors, so both have to be up to date
// when it is called.
void TUretim_Fisi::ToplamlariGoster() {
    const TToplamlar t = Toplamlar(fFis);
    const TTutarlar* paralar[3] = {&t.Y, &t.D, &t.R};
    const QString kodlar[3] = {QStringLiteral("TL"), DovizKoduMetni(aDovizCinsi->currentIndex()),
                               DovizKoduMetni(aDovizCinsiRapor->currentIndex())};
    for (size_t g = 0; g < 3; ++g) {
        const TTutarlar& p = *paralar[g];
        // The order is that of the labels built in the constructor. Two cells are sums: special
        // consumption tax 12 and communication tax 3 show 15 as extra taxes, and income
        // withholding and VAT withholding are added in the same way as deductions.
        const Currency degerler[6] = {
            p.Toplam, p.Indirim, p.Otv + p.OzelIletisim, p.Stopaj + p.KdvTevkifat, p.Kdv, p.GenelToplam};
        for (size_t s = 0; s < 6; ++s)
            aToplamlar[g][s]->setText(ParaMetni(degerler[s]) + QLatin1Char(' ') + kodlar[g]);
    }
    aBirimMaliyet->setText(ParaMetni(BirimMaliyet(fFis)));
}

// Copies the header editors into fFis. The record number, the recipe number and the lines are not
// read, as they have no editor that is always valid; handlers keep them in fFis directly.
// Kaydet(), ReceteDegisti() and the line dialogs call it first, since many editors have no handler
// of their own.
void TUretim_Fisi::FisiOku() {
    fFis.Urun = aStokKod->Text().trimmed();
    fFis.UretimMiktari = aUretimMiktari->value();
    // A base quantity of 0 is taken as 1, so the slip does not carry a base of 0.
    fFis.BazMiktar = aBazUretimMiktari->value() == 0 ? 1 : aBazUretimMiktari->value();
    fFis.Tarih = aTarih->Date();
    fFis.IslemTarihi = aIslemTarihi->Date();
    fFis.Aciklama = aAciklama->text();
    fFis.BelgeNo = aBelgeNo->text().trimmed();
    // Cut to the same 15 characters that the editor's row allows, which also covers text set from
    // code.
    fFis.TakipNo = aTakipNo->text().trimmed().left(15);
    fFis.DepoKodu = aDepo->Text().trimmed();
    fFis.OrjinalDoviz = aOrjinalDoviz->currentIndex();
    fFis.DovizCinsi = aDovizCinsi->currentIndex();
    fFis.DovizKuru = aDovizKuru->value();
    fFis.RaporDovizCinsi = aDovizCinsiRapor->currentIndex();
    fFis.RaporDovizKuru = aDovizKuruRapor->value();
    for (size_t i = 0; i < 10; ++i)
        fFis.OzelKod[i] = aOzelKod[i]->EditText().trimmed();
    fFis.Not1 = aNot[0]->toPlainText();
    fFis.Not2 = aNot[1]->toPlainText();
    fFis.Not3 = aNot[2]->toPlainText();
    // Only the second entry, "Hayır", means no; an editor without a choice (-1) counts as
    // integrated.
    fFis.Entegre = aEntegre->currentIndex() != 1;
}

// Checks the slip before a save and leads the user to the place to correct; returns false if the
// save must not go on. It works on fFis, so FisiOku() has to run before it. Removing the empty
// lines first keeps them from being reported as lines without a stock code.
bool TUretim_Fisi::KontrolEt() {
    // Lines left empty are not part of the slip.
    std::erase_if(fFis.Satirlar, [](const TUretimSatiri& s) { return s.Bos(); });
    Goster();
    // The returned text serves both as message and as key: empty is no error, two known texts get
    // their own treatment, and anything else is the name of a missing field. The comparisons below
    // depend on the exact wording, so a text changed in KayitKontrol() must be changed here too.
    const QString hata = KayitKontrol(fFis);
    if (hata.isEmpty()) return TarihGirisKontrol(fFis.Tarih);
    bool tamam = true;
    if (hata == BosKayit) {
        Kitaplik::Bildir(hata, QStringLiteral("DİKKAT !"));
        MurvaExpress::GuvenliOdaklan(aTarih);
    } else if (hata == StokKoduYok) {
        Kitaplik::Bildir(hata, QStringLiteral("STOK KODU YOK"), Kitaplik::mrTamam1);
        for (size_t i = 0; i < fFis.Satirlar.size(); ++i)
            if (fFis.Satirlar[i].StokKodu.trimmed().isEmpty()) {
                // The line index can be used as record index because Goster() has just rebuilt the
                // grid from the same lines.
                Grid()->SetFocusedRecordIndex(int(i));
                Grid()->SetFocusedColumn(grStokKodu);
                break;
            }
    } else {
        // "Tarih" leads to the date and "Üretilen Miktar" to the quantity; any other field name
        // ends at the product editor.
        QWidget* odak = hata == QStringLiteral("Tarih")             ? static_cast<QWidget*>(aTarih)
                        : hata == QStringLiteral("Üretilen Miktar") ? static_cast<QWidget*>(aUretimMiktari)
                                                                    : static_cast<QWidget*>(aStokKod);
        Kitaplik::EksikBilgiUyarisi(hata, odak, tamam);
    }
    return false;
}

// Saves the slip and returns whether it was stored. The firm's defaults come first, so that a new
// slip still waiting for them has its number, then the editors are read and checked. Sonuc decides
// only whether the completion notice is given.
bool TUretim_Fisi::Kaydet(bool Sonuc) {
    FirmaAyarlariniOku();
    FisiOku();
    if (!KontrolEt()) return false;
    // Lines are merged after the check, so only lines that passed it are joined, and before the
    // save, so the merged form is what gets stored. The grid is redrawn because the number of
    // lines may have changed.
    if (AyarEvet(26)) {
        SatirlariBirlestir(fFis);
        Goster();
    }
    OrtakIslemler::KayitEdiliyorGoster();
    // The counter service is declared before the chain that uses it: locals are destroyed in
    // reverse order, so it is still there when the chain ends.
    SayacServisi::TSayacServisi sayac(&Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(Veritabani(), sayac);
    // Remembered because the save may write a new record number into fFis before it fails. If that
    // number stayed, a slip that was never stored would be taken for a stored one by printing,
    // deleting and the next save.
    const int oncekiID = fFis.IslemID;
    try {
        UretimFisi::Kaydet(zincir, fFis);
    } catch (const std::exception& e) {
        // Nothing of the save was kept: the slip stays on the screen as it was.
        fFis.IslemID = oncekiID;
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"),
                         Kitaplik::mrProblem);
        return false;
    }
    // From here on the slip is stored, and fFis.IslemID holds its number for a new slip as well.
    // The frame, the record label and the last user's label are brought up to date before the
    // changed mark is cleared.
    OrtakIslemler::YevmiyeKontrol(Veritabani(), fFis.IslemID);
    FrameKontrol1->IslemID = fFis.IslemID;
    aKayitBilgi->setText(QStringLiteral("Kayıt No: ") + QString::number(fFis.IslemID));
    aSonKayitEden->setText(IslemBaslik::SonKayitEdenMetni(
        MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString()));
    FrameKontrol1->SetModified(false);
    if (Sonuc) OrtakIslemler::KayitTamamlandi(true);
    return true;
}

// Deletes the stored slip after a confirmation and then starts a new one. A slip without a record
// number has nothing to delete and returns false without asking. If the deletion fails, the slip
// stays on the screen.
bool TUretim_Fisi::Sil() {
    if (fFis.IslemID < 1 || !OrtakIslemler::SilmeOnayi()) return false;
    OrtakIslemler::SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(Veritabani(), sayac);
    try {
        UretimFisi::Sil(zincir, fFis.IslemID);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("SİLİNEMEDİ !"), Kitaplik::mrProblem);
        return false;
    }
    Yeni();
    OrtakIslemler::SilmeTamamlandi();
    return true;
}

// Opens the neighbouring slip by date, starting from the date in the editor or from today if it is
// empty. Without a neighbour the screen stays as it is. Opening goes through Ac(), which asks
// about unsaved changes first.
void TUretim_Fisi::Gezin(bool Sonraki) {
    const TDateTime tarih = aTarih->Date().isEmpty() ? DateTimeUtils::Date() : aTarih->Date();
    const int id =
        Sonraki ? OrtakIslemler::SonrakiBelgeAc(Veritabani(), UretimFisi::ikUretimFisi, fFis.IslemID, tarih)
                : OrtakIslemler::OncekiBelgeAc(Veritabani(), UretimFisi::ikUretimFisi, fFis.IslemID, tarih);
    if (id > 0) Ac(id);
}

// Prepares the tables that the report reads. The lines and the header are read from the database
// by number, but the two tax tables are worked out from fFis; they agree only because printing is
// refused for a changed slip.
void TUretim_Fisi::RaporVerileriniHazirla() {
    // The stored slip's lines, its VAT and special consumption tax tables, its header and the firm.
    using OrtakIslemler::Ortak;
    const int id = fFis.IslemID;
    if (!Ortak || id < 1) return;
    OrtakIslemler::BelgeSatirRaporVerileri(Ortak->DataSetOrtak, id, UretimFisi::ikUretimFisi, false);
    // The table is emptied before filling, because it belongs to the shared data module and would
    // otherwise still hold the last printed slip's rows. The values go in by position, rate, base,
    // tax, then base and tax in currency, so they must match the order of the table's fields.
    const auto doldur = [](TMemData& Tablo, const std::vector<TVergiSatiri>& Satirlar) {
        if (!Tablo.Active()) Tablo.Open();
        Tablo.EmptyTable();
        for (const TVergiSatiri& r : Satirlar)
            Tablo.AppendRecord({Variant(r.Oran), Variant(r.Matrah), Variant(r.Tutar), Variant(r.MatrahDoviz),
                                Variant(r.TutarDoviz)});
        Tablo.First();
    };
    doldur(Ortak->Raporlar.memKDVToplam, KdvDagilimi(fFis));
    doldur(Ortak->Raporlar.memOTVToplam, OtvDagilimi(fFis));
    OrtakIslemler::RaporIslemListesiAc(id);
    Ortak->Raporlar.RaporFirmaAc();
}

// Gives the screen's frame as its own type; the cast yields null if the frame returned is not a
// TUretim_Fisi.
TUretim_Fisi* Uretim_FisiOrnegi() {
    return qobject_cast<TUretim_Fisi*>(FrameOrnegi(&FrameSinifi<TUretim_Fisi>()));
}
