/*
 * Runs the entry screen for telephone orders: a customer band keyed by telephone number or account
 * code, the order's header, an editable grid of lines, notes and the customer's earlier orders.
 * fSiparis holds the order in memory; line edits go into it at once and the grid is repainted from
 * it, while the header and band fields are collected by EkrandanAl when saving. Yeni, Ac and
 * DonusturAc fill the screen, and SiparisKaydet collects, numbers, checks and stores it. Two
 * flags, EskiKayitAciliyor and fHesaplaniyor, keep the change handlers from answering the screen's
 * own writes, so code that fills fields or cells must raise the fitting one first.
 */
#include "modules/service/screens/Frame_TelefonSiparisGirisi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/Form_CariHesapListeHizli.h"
#include "modules/accounts/screens/Form_VergiDairesi.h"
#include "modules/accounts/screens/Form_ililce.h"
#include "modules/common/Numaralama.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/service/screens/TeknikServisEkranOrtak.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "modules/stock/screens/Form_StokSatirEkle.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace TelefonSiparisi;
using namespace TelefonSiparisiSatirlari;

namespace {

// The company database of the current session, fetched anew on each call. It can be null, so the
// handlers here test it before they dereference it.
fb::Database* Veritabani() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// The first section formats zero and positive amounts, the second negative ones with their minus
// sign. The same format is kept as a QString for the currency editor and as a plain literal for
// the constexpr column tables; change both together.
const QString kParaBicimi = QStringLiteral(",0.00;-,0.00");
constexpr const char* kParaBicimi8 = ",0.00;-,0.00";

// The lines grid's columns, in grid order.
enum TSutunNo {
    // These numbers index kSutunlar, fSutunlar and the cells of a grid record alike, so a column
    // is added or moved here and in kSutunlar at the same place. If only one is changed, the later
    // columns show and store each other's values.
    cSira,
    cStokKodu,
    cBarkod,
    cStokAdi,
    cAciklama,
    cDepo,
    cMiktar,
    cBirim,
    cFiyat,
    cTutar,
    cIskOran,
    cIskOran2,
    cIskOran3,
    cIskOran4,
    cIskTutar,
    cAraToplam,
    cKdvOran,
    cKdvTutar,
    cOtvOran,
    cOtvTutar,
    cGenelToplam,
    cOrjinalDoviz,
    cDovizCinsi,
    cDovizFiyat,
    cDovizTutar,
    cDovizIskTutar,
    cDovizAraToplam,
    cDovizKdvTutar,
    cDovizOtvTutar,
    cDovizGenelToplam,
    cStopajOran,
    cStopaj,
    cKdvTev,
    cOzelIslem,
    cStopajDoviz,
    cKdvTevDoviz,
    cOzelIslemDoviz,
    cDovizKuru,
    cGenisAciklama,
    // Stays last: its value is the number of columns. It sizes kSutunlar and bounds the loops, and
    // a forgotten table row would still compile, leaving an entry with a null name at the end.
    cSutunSayisi
};

// One column of the lines grid: its name, caption and value type, and how an edit in it is
// treated. The constructor turns these into grid columns and HucreDegisti consults them on an
// edit.
struct TSutunTanimi {
    const char* Ad;
    const char16_t* Baslik;
    // Compared as text by the constructor: exactly "Currency" gives the column the money format.
    const char* Tur;
    // Duzenlenir is checked again in HucreDegisti, which ignores a change reported for a column
    // where it is false.
    bool Gorunur, Duzenlenir;
    // Tells SiparisSatirHesapla which value was typed, so that it can work out the others from it.
    // sDiger marks a column that stands for none of the calculated inputs, such as the description
    // or the warehouse.
    TSatirSutunu Hesap;
    // True puts a sum in the footer. Rates, quantities and unit prices have none.
    bool Toplam;
};

// clang-format off
constexpr TSutunTanimi kSutunlar[cSutunSayisi] = {
    {"grSira", u"Sıra", "String", true, false, sDiger, false},
    {"grStokKodu", u"Stok Kodu", "String", true, true, sDiger, false},
    {"grBarkod", u"Barkod", "String", false, true, sDiger, false},
    {"grStokAdi", u"Stok Adı", "String", true, false, sDiger, false},
    {"grAciklama", u"Açıklama", "String", true, true, sDiger, false},
    {"grDepo", u"Depo", "String", false, true, sDiger, false},
    {"grMiktar", u"Miktar", "Float", true, true, sMiktar, false},
    {"grBirim", u"Birim", "String", true, false, sDiger, false},
    {"grBirimFiyat", u"Fiyat", "Float", true, true, sFiyat, false},
    {"grToplam", u"Tutar", "Currency", false, true, sTutar, true},
    {"grIskOran", u"İSK Oran", "Float", false, true, sIskOran1, false},
    {"grIskOran2", u"İSK Oran 2", "Float", false, true, sIskOran2, false},
    {"grIskOran3", u"İSK Oran 3", "Float", false, true, sIskOran3, false},
    {"grIskOran4", u"İSK Oran 4", "Float", false, true, sIskOran4, false},
    {"grIskTutar", u"İSK Tutar", "Currency", false, true, sIskTutar, true},
    {"grAraToplam", u"Ara Toplam", "Currency", true, false, sDiger, true},
    {"grKdvOran", u"KDV Oran", "Float", true, false, sDiger, false},
    {"grKdvTutar", u"KDV Tutarı", "Currency", true, true, sKdvTutar, true},
    {"grOTVoran", u"ÖTV Oran", "Float", false, true, sOtvOran, false},
    {"grOTVTutar", u"ÖTV Tutar", "Currency", false, true, sOtvTutar, true},
    {"grGenelToplam", u"Genel Toplam", "Currency", true, true, sGenelToplam, true},
    {"grOrjinalDoviz", u"Orjinal Belge", "Integer", false, true, sDiger, false},
    {"grDovizCinsi", u"Döviz Cinsi", "Integer", false, true, sDiger, false},
    {"grBirimFiyatDoviz", u"Döviz Fiyat", "Float", false, true, sDovizFiyat, false},
    {"grToplamDoviz", u"Döviz Tutar", "Currency", false, true, sDovizTutar, true},
    {"grIskTutarDoviz", u"Döviz İSK Tutar", "Currency", false, true, sDovizIskTutar, true},
    {"grAraToplamDoviz", u"Döviz Ara Toplam", "Currency", false, false, sDiger, true},
    {"grKdvTutarDoviz", u"Döviz KDV Tutar", "Currency", false, true, sDovizKdvTutar, true},
    {"grOTVTutarDoviz", u"Döviz ÖTV Tutar", "Currency", false, true, sDovizOtvTutar, true},
    {"grGenelToplamDoviz", u"Döviz Genel Toplam", "Currency", false, true, sDovizGenelToplam, true},
    {"grStopajOran", u"Stopaj Oran", "Float", false, true, sStopajOran, false},
    {"grStopaj", u"Stopaj", "Currency", false, true, sStopaj, true},
    {"grKDVTev", u"KDV Tevkifatı", "Currency", false, false, sDiger, true},
    {"grOzelIslem", u"Özel İşlem Vergisi", "Currency", false, true, sOzelIslem, true},
    {"grStopajDoviz", u"Stopaj Döviz", "Currency", false, true, sDovizStopaj, true},
    {"grKDVTevDoviz", u"KDV Tevkifatı Döviz", "Currency", false, false, sDiger, true},
    {"grOzelIslemDoviz", u"Özel İşlem Vergisi Döviz", "Currency", false, true, sDovizOzelIslem, true},
    {"grDovizKuru", u"Döviz Kuru", "Float", false, false, sDiger, false},
    {"grGenisAciklama", u"Geniş Açıklama", "String", false, true, sDiger, false},
};
// clang-format on

Variant Para(Currency c) {
    return Variant(c);
}

// Gives the value a line shows in column c; HucreAl is the way back for the columns that can be
// typed in. Satir is zero-based and serves only the sequence column, so row 0 shows "1.".
Variant Hucre(const TSiparisSatiri& s, int c, int Satir) {
    switch (TSutunNo(c)) {
    case cSira:
        return Variant(QString::number(Satir + 1) + u'.');
    case cStokKodu:
        return Variant(s.StokKodu);
    case cBarkod:
        return Variant(s.Barkod);
    case cStokAdi:
        return Variant(s.StokAdi);
    case cAciklama:
        return Variant(s.Aciklama);
    case cDepo:
        return Variant(s.Depo);
    case cMiktar:
        return Variant(s.Miktar);
    case cBirim:
        return Variant(s.Birim);
    case cFiyat:
        return Variant(s.Fiyat);
    case cTutar:
        return Para(s.Tutar);
    case cIskOran:
        return Variant(s.IskOran[0]);
    case cIskOran2:
        return Variant(s.IskOran[1]);
    case cIskOran3:
        return Variant(s.IskOran[2]);
    case cIskOran4:
        return Variant(s.IskOran[3]);
    case cIskTutar:
        return Para(s.IskTutar);
    case cAraToplam:
        return Para(s.AraToplam);
    case cKdvOran:
        return Variant(s.KdvOran);
    case cKdvTutar:
        return Para(s.KdvTutar);
    case cOtvOran:
        return Variant(s.OtvOran);
    case cOtvTutar:
        return Para(s.OtvTutar);
    case cGenelToplam:
        return Para(s.GenelToplam);
    case cOrjinalDoviz:
        // An unset value is shown as an empty cell, which keeps it apart from a real 0, the code
        // of the first choice.
        return s.OrjinalBelge ? Variant(*s.OrjinalBelge) : Variant::null();
    case cDovizCinsi:
        return s.DovizCinsi ? Variant(*s.DovizCinsi) : Variant::null();
    case cDovizFiyat:
        return Variant(s.DovizFiyat);
    case cDovizTutar:
        return Para(s.DovizTutar);
    case cDovizIskTutar:
        return Para(s.DovizIskTutar);
    case cDovizAraToplam:
        return Para(s.DovizAraToplam);
    case cDovizKdvTutar:
        return Para(s.DovizKdvTutar);
    case cDovizOtvTutar:
        return Para(s.DovizOtvTutar);
    case cDovizGenelToplam:
        return Para(s.DovizGenelToplam);
    case cStopajOran:
        return Variant(s.StopajOran);
    case cStopaj:
        return Para(s.Stopaj);
    case cKdvTev:
        return Para(s.KdvTevkifat);
    case cOzelIslem:
        return Para(s.OzelIslem);
    case cStopajDoviz:
        return Para(s.DovizStopaj);
    case cKdvTevDoviz:
        return Para(s.DovizKdvTevkifat);
    case cOzelIslemDoviz:
        return Para(s.DovizOzelIslem);
    case cDovizKuru:
        return Variant(s.DovizKuru);
    case cGenisAciklama:
        return Variant(s.GenisAciklama);
    case cSutunSayisi:
        break;
    }
    // Reached only for the column count or a number outside the enum. The switch has no default
    // label, so a compiler that checks enum switches can point at a new column that was not added
    // here.
    return Variant::null();
}

// The typed value into the line (an empty cell is 0).
void HucreAl(TSiparisSatiri& s, int c, const Variant& v) {
    // The text, number and money readings are prepared once and each case takes the one its field
    // needs.
    const QString m = v.isNullOrEmpty() ? QString() : v.toString();
    const double d = v.isNullOrEmpty() ? 0.0 : v.toDouble();
    // Amounts are rounded here before they enter the line, while quantities, prices and rates keep
    // the number as typed.
    const Currency p = v.isNullOrEmpty() ? Currency() : Donusumler::TutarYuvarlaCurrency(Extended(d));
    switch (TSutunNo(c)) {
    case cBarkod:
        s.Barkod = m;
        return;
    case cAciklama:
        s.Aciklama = m;
        return;
    case cDepo:
        s.Depo = m;
        return;
    case cGenisAciklama:
        s.GenisAciklama = m;
        return;
    case cMiktar:
        s.Miktar = d;
        return;
    case cFiyat:
        s.Fiyat = d;
        return;
    case cTutar:
        s.Tutar = p;
        return;
    case cIskOran:
        s.IskOran[0] = d;
        return;
    case cIskOran2:
        s.IskOran[1] = d;
        return;
    case cIskOran3:
        s.IskOran[2] = d;
        return;
    case cIskOran4:
        s.IskOran[3] = d;
        return;
    case cIskTutar:
        s.IskTutar = p;
        return;
    case cKdvTutar:
        s.KdvTutar = p;
        return;
    case cOtvOran:
        s.OtvOran = d;
        return;
    case cOtvTutar:
        s.OtvTutar = p;
        return;
    case cGenelToplam:
        s.GenelToplam = p;
        return;
    case cOrjinalDoviz:
        // Emptying the cell makes the value unset again instead of 0. A number loses its fraction
        // by the cast.
        s.OrjinalBelge = v.isNullOrEmpty() ? std::nullopt : std::optional<int>(int(d));
        return;
    case cDovizCinsi:
        s.DovizCinsi = v.isNullOrEmpty() ? std::nullopt : std::optional<int>(int(d));
        return;
    case cDovizFiyat:
        s.DovizFiyat = d;
        return;
    case cDovizTutar:
        s.DovizTutar = p;
        return;
    case cDovizIskTutar:
        s.DovizIskTutar = p;
        return;
    case cDovizKdvTutar:
        s.DovizKdvTutar = p;
        return;
    case cDovizOtvTutar:
        s.DovizOtvTutar = p;
        return;
    case cDovizGenelToplam:
        s.DovizGenelToplam = p;
        return;
    case cStopajOran:
        s.StopajOran = d;
        return;
    case cStopaj:
        s.Stopaj = p;
        return;
    case cOzelIslem:
        s.OzelIslem = p;
        return;
    case cStopajDoviz:
        s.DovizStopaj = p;
        return;
    case cOzelIslemDoviz:
        s.DovizOzelIslem = p;
        return;
    // The columns left over are the read-only ones and the stock code. HucreDegisti handles the
    // stock code itself, because a code has to be looked up and fills the whole line.
    default:
        return;
    }
}

// Reads a number typed with either decimal sign: "12,5" and "12.5" both give 12.5. The text must
// carry no thousands separators, and text that does not parse, the empty one included, counts as
// 0.
double Sayi(const QString& Metin) {
    bool ok = false;
    double d = QString(Metin).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

// The counterpart of Sayi for filling edit fields: up to eight decimals without trailing zeros, so
// 12.50 becomes "12.5". Zero becomes an empty text, which Sayi reads back as 0.
QString SayiMetni(double d) {
    return d == 0 ? QString() : SysUtils::FormatFloat(QStringLiteral("0.########"), d);
}

// The editor belongs to Sahip, which deletes it as its Qt parent. An EnFazla of 0 or less leaves
// the length unlimited.
QLineEdit* Metin(QWidget* Sahip, const char* Ad, int EnFazla) {
    auto* e = new QLineEdit(Sahip);
    e->setObjectName(QString::fromLatin1(Ad));
    if (EnFazla > 0) e->setMaxLength(EnFazla);
    return e;
}

using ProgramAyarlari::AyarEvet;

} // namespace

// Builds the screen in a fixed order: the frame control, the editors, their placing, the tabs and
// grids, and only then the handlers, which use the widgets made before them. It ends with Yeni, so
// the screen starts on an empty, unmodified order.
TTeleMarketSiparis::TTeleMarketSiparis(QWidget* Parent) : TOlcekliFrame(Parent) {
    setObjectName(QStringLiteral("TeleMarketSiparis"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("TELE MARKET - SİPARİŞ GİRİŞİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Sipariş Alınan");
    // The commands this screen offers. The handlers for them are attached further down, and
    // printing runs through the frame control with hooks before and after it.
    FrameKontrol1->Komutlar =
        TFrameKomutlari{fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir, fkEkle, fkCikar, fkDuzenle};
    FrameKontrol1->DegisiklikKontrolu = true;
    FrameKontrol1->AktifKontroluHatirla = false;
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;

    auto* dikey = new QVBoxLayout(this);
    auto* baslik = new QLabel(FrameKontrol1->Baslik, this);
    baslik->setObjectName(QStringLiteral("aEkranBasligi"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    dikey->addWidget(baslik);

    // ---- the customer band
    auto* bant = new QGroupBox(this);
    auto* bf = new QGridLayout(bant);
    aCariKodu = new TcxButtonEdit(this);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    // Ten characters, and one more for the trunk 0 a number is often typed with (dropped on leaving).
    aCariKodu->LineEdit()->setMaxLength(11);
    aUnvani = Metin(this, "aUnvani", 50);
    aAdiSoyadi = Metin(this, "aAdiSoyadi", 50);
    aAdres1 = Metin(this, "aAdres1", 50);
    aAdres2 = Metin(this, "aAdres2", 50);
    aAdresIlilce = Metin(this, "aAdresIlilce", 30);
    aVergiDairesi = Metin(this, "aVergiDairesi", 50);
    aVergiNumarasi = Metin(this, "aVergiNumarasi", 11);
    aIsTelefonu_TF = Metin(this, "aIsTelefonu_TF", 15);
    int r = 0;
    // Caption and field, and a second pair beside them when given.
    // Each caption names its field (its buddy); a second field without a caption of its own continues
    // the first one's line and is named by the same caption.
    const auto satir = [&](const QString& Baslik, QWidget* a, const QString& Baslik2 = {},
                           QWidget* b = nullptr) {
        // Places one row of the band. r is captured by reference and advanced at the end, so the
        // rows appear in the order of the calls.
        auto* etiket = new QLabel(Baslik, this);
        etiket->setBuddy(a);
        a->setAccessibleName(QString(Baslik).remove(u':').trimmed());
        bf->addWidget(etiket, r, 0);
        bf->addWidget(a, r, 1);
        if (b) {
            auto* etiket2 = new QLabel(Baslik2, this);
            etiket2->setBuddy(b);
            // Without a caption of its own the second field would have no name for assistive
            // tools. For "Unvanı :" the first field is named "Unvanı" and the second "Unvanı (2)".
            b->setAccessibleName(QString(Baslik2.isEmpty() ? Baslik : Baslik2).remove(u':').trimmed() +
                                 (Baslik2.isEmpty() ? QStringLiteral(" (2)") : QString()));
            bf->addWidget(etiket2, r, 2);
            bf->addWidget(b, r, 3);
        }
        ++r;
    };
    satir(QStringLiteral("Telefon No. :"), aCariKodu, QStringLiteral("İrtibat Tel :"), aIsTelefonu_TF);
    satir(QStringLiteral("Unvanı :"), aUnvani, QString(), aAdiSoyadi);
    satir(QStringLiteral("Adresi :"), aAdres1, QString(), aAdres2);
    satir(QStringLiteral("İl - İlçe :"), aAdresIlilce);
    satir(QStringLiteral("Vergi Dairesi :"), aVergiDairesi, QStringLiteral("Vergi Tc Kimlik No :"),
          aVergiNumarasi);
    bf->setColumnStretch(1, 1);
    bf->setColumnStretch(3, 1);

    // ---- the order's header
    auto* ust = new QGroupBox(this);
    auto* uf = new QFormLayout(ust);
    aFaturaNo = Metin(this, "aFaturaNo", 30);
    aTakipNo = Metin(this, "aTakipNo", 30);
    aTarih = new MurvaExpress::TvxDateEdit(this);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    aVadeGunSayisi = Metin(this, "aVadeGunSayisi", 10);
    aVadesi = new MurvaExpress::TvxDateEdit(this);
    aVadesi->setObjectName(QStringLiteral("aVadesi"));
    aAciklama = Metin(this, "aAciklama", 100);
    aKargoUcreti = new MurvaExpress::TvxCurrencyEdit(this);
    aKargoUcreti->setObjectName(QStringLiteral("aKargoUcreti"));
    aKargoUcreti->Properties()->DisplayFormat = kParaBicimi;
    aOrjinalDoviz = new QComboBox(this);
    aOrjinalDoviz->setObjectName(QStringLiteral("aOrjinalDoviz"));
    aOrjinalDoviz->addItems({QStringLiteral("Yerel Para"), QStringLiteral("Döviz")});
    aDovizCinsi = new QComboBox(this);
    aDovizCinsi->setObjectName(QStringLiteral("aDovizCinsi"));
    // The position in the list is the currency code itself, since the index is what gets stored.
    // Ac limits a stored code to 0..19 to match these twenty entries.
    for (int i = 0; i < 20; ++i)
        aDovizCinsi->addItem(DovizKoduMetni(i));
    aDovizKuru = Metin(this, "aDovizKuru", 20);
    aSonDurum = new QComboBox(this);
    aSonDurum->setObjectName(QStringLiteral("aSonDurum"));
    // The status value travels as item data, so reading and saving go by findData and currentData
    // and do not depend on the order of the list.
    for (const TSiparisDurumu& d : SiparisDurumlari())
        aSonDurum->addItem(QString::fromUtf16(d.Adi), d.Deger);
    // Shown but not changed by hand: the status comes from the opened order or from the outcome of
    // a save.
    aSonDurum->setEnabled(false);
    aKullaniciAdi = new QLabel(this);
    aKullaniciAdi->setObjectName(QStringLiteral("aKullaniciAdi"));
    // The link target is only a placeholder that makes the label clickable; linkActivated opens
    // the record's log.
    aKayitGecmisiGoster = new QLabel(QStringLiteral("<a href=\"#\">Kayıt Geçmişi</a>"), this);
    aKayitGecmisiGoster->setObjectName(QStringLiteral("aKayitGecmisiGoster"));
    auto* ozel = new QGroupBox(this);
    auto* of = new QFormLayout(ozel);
    // A group code field with its picker and the group's name beside it.
    const auto grupAlani = [this](const QString& Ad, TGrupTuru Tur, TcxLabel*& Etiket) {
        // Makes a code editor and, through the reference parameter, the label for the group's
        // name. The caller places both, so the label must be stored in the member before the field
        // table is laid out.
        auto* e = new KodGirisi::TvxKodEdit(this);
        e->setObjectName(Ad);
        Etiket = new TcxLabel(this);
        Etiket->setObjectName(Ad + QStringLiteral("Adi"));
        // The handlers below take this plain pointer by value, so they depend neither on the
        // parameter nor on the member it refers to.
        TcxLabel* etiket = Etiket;
        // Leaving the field checks the code against its group kind and works with the name label;
        // the button picks a code from the list for the same pair.
        e->OnExit = [e, etiket, Tur](KodGirisi::TvxKodEdit*) {
            KodGirisi::GrupKoduKontrolEt(e, etiket, Tur, Kitaplik::TGrupKaydi());
        };
        e->Properties()->OnButtonClick = [e, etiket, Tur](TcxCustomEdit*, int) {
            KodGirisi::GrupKoduListedenSec(e, etiket, Tur, Kitaplik::TGrupKaydi());
        };
        return e;
    };
    constexpr TGrupTuru kOzelKodTurleri[] = {gtOzelKod, gtOzelKod2, gtOzelKod3, gtOzelKod4};
    // The first field has no number in its name: the four are aOzelKod, aOzelKod2, aOzelKod3 and
    // aOzelKod4, and each label adds "Adi", as in aOzelKod2Adi.
    for (size_t i = 0; i < 4; ++i)
        aOzelKod[i] = grupAlani(i == 0 ? QStringLiteral("aOzelKod") : QStringLiteral("aOzelKod%1").arg(i + 1),
                                kOzelKodTurleri[i], aOzelKodAdi[i]);
    aSevkiyatSekli = grupAlani(QStringLiteral("aSevkiyatSekli"), gtSevkiyatSekli, aSevkiyatSekliAdi);
    aOdemeSekli = grupAlani(QStringLiteral("aOdemeSekli"), gtOdemeSekli, aOdemeSekliAdi);
    auto* doviz = new QGroupBox(this);
    auto* df = new QFormLayout(doviz);

    // The header's three groups: its lines, the codes with their names beside them, the currency.
    using T = TTeleMarketSiparis;
    using MurvaExpress::fbGenis, MurvaExpress::fbYanina, MurvaExpress::UyeOgesi;
    using TeknikServisEkranOrtak::ServisOgesi;
    // Puts a field beside the one before it in the table, so such an entry must directly follow
    // its code or day field.
    constexpr unsigned yaninda = fbYanina | fbGenis;
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        MurvaExpress::HazirAlan<T>(u"Üst", u"Sipariş No :", &T::aFaturaNo),
        MurvaExpress::HazirAlan<T>(u"Üst", u"Takip No :", &T::aTakipNo),
        MurvaExpress::HazirAlan<T>(u"Üst", u"Sipariş Tarihi :", &T::aTarih),
        MurvaExpress::HazirAlan<T>(u"Üst", u"Teslim Gün/Tarih :", &T::aVadeGunSayisi),
        MurvaExpress::HazirAlan<T>(u"Üst", nullptr, &T::aVadesi, 0, yaninda),
        MurvaExpress::HazirAlan<T>(u"Üst", u"Açıklama :", &T::aAciklama),
        ServisOgesi<T>(u"Kodlar", u"Özel Kod 1", UyeOgesi<T, &T::aOzelKod, 0>),
        ServisOgesi<T>(u"Kodlar", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 0>, yaninda),
        ServisOgesi<T>(u"Kodlar", u"Özel Kod 2", UyeOgesi<T, &T::aOzelKod, 1>),
        ServisOgesi<T>(u"Kodlar", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 1>, yaninda),
        ServisOgesi<T>(u"Kodlar", u"Özel Kod 3", UyeOgesi<T, &T::aOzelKod, 2>),
        ServisOgesi<T>(u"Kodlar", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 2>, yaninda),
        ServisOgesi<T>(u"Kodlar", u"Özel Kod 4", UyeOgesi<T, &T::aOzelKod, 3>),
        ServisOgesi<T>(u"Kodlar", nullptr, UyeOgesi<T, &T::aOzelKodAdi, 3>, yaninda),
        MurvaExpress::HazirAlan<T>(u"Kodlar", u"Sevkiyat Şekli :", &T::aSevkiyatSekli),
        MurvaExpress::HazirAlan<T>(u"Kodlar", nullptr, &T::aSevkiyatSekliAdi, 0, yaninda),
        MurvaExpress::HazirAlan<T>(u"Kodlar", u"Ödeme Şekli :", &T::aOdemeSekli),
        MurvaExpress::HazirAlan<T>(u"Kodlar", nullptr, &T::aOdemeSekliAdi, 0, yaninda),
        MurvaExpress::HazirAlan<T>(u"Kodlar", u"Kargo Ücreti :", &T::aKargoUcreti),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Orjinal Belge :", &T::aOrjinalDoviz),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Döviz Cinsi :", &T::aDovizCinsi),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Kur :", &T::aDovizKuru),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Son Durumu :", &T::aSonDurum),
        MurvaExpress::HazirAlan<T>(u"Döviz", nullptr, &T::aKullaniciAdi),
        MurvaExpress::HazirAlan<T>(u"Döviz", nullptr, &T::aKayitGecmisiGoster),
    };
    // clang-format on
    {
        // The editors are all made: placing them leaves the tab order as they were made.
        MurvaExpress::TFiltreBandi alanlar(this, dikey);
        // The three names must match the group texts used in kAlanlar: they lead the fields into
        // the forms made above, which sit in the order tab and not in the outer layout.
        alanlar.GrupFormu(QStringLiteral("Üst"), uf);
        alanlar.GrupFormu(QStringLiteral("Kodlar"), of);
        alanlar.GrupFormu(QStringLiteral("Döviz"), df);
        alanlar.Kur<T>(kAlanlar, this);
    }
    auto* ustSatir = new QHBoxLayout;
    ustSatir->addWidget(bant, 3);
    dikey->addLayout(ustSatir);

    // ---- tabs
    Sekmeler = new QTabWidget(this);
    Sekmeler->setObjectName(QStringLiteral("Sekmeler"));
    TabSiparis = new QWidget(this);
    auto* sv = new QVBoxLayout(TabSiparis);
    auto* basliklar = new QHBoxLayout;
    basliklar->addWidget(ust, 2);
    basliklar->addWidget(ozel, 2);
    basliklar->addWidget(doviz, 2);
    sv->addLayout(basliklar);
    grSiparis = new TcxGridTableView(TabSiparis);
    grSiparis->setObjectName(QStringLiteral("grSiparis"));
    grSiparis->SetShowFooter(true);
    grSiparis->SetEditing(true);
    grSiparis->SetMultiSelect(true);
    QList<MurvaExpress::TListeSutunu> satirlar;
    for (const TSutunTanimi& t : kSutunlar) {
        // Only money columns get the two-decimal format; other numbers are left without one, so
        // that a quantity or price with more decimals is not shown shortened.
        const bool para = QLatin1String(t.Tur) == QLatin1String("Currency");
        satirlar << MurvaExpress::TListeSutunu{.Alan = t.Ad,
                                               .Baslik = t.Baslik,
                                               .Tur = t.Tur,
                                               .Gorunur = t.Gorunur,
                                               .Bicim = para ? kParaBicimi8 : nullptr,
                                               .Toplam = t.Toplam ? skSum : skNone,
                                               .ToplamBicimi = kParaBicimi8,
                                               .Duzenlenir = t.Duzenlenir};
    }
    // The columns come back in the order of kSutunlar, which is what makes fSutunlar[cStokKodu]
    // and its like point at the right column.
    for (TcxGridColumn* c : MurvaExpress::SutunlariKur(grSiparis, satirlar, {.Onek = QStringLiteral("")}))
        fSutunlar.push_back(c);
    // The width follows the caption with 16 pixels of room, but is never under 70. The stock name,
    // usually longer than its caption, gets a fixed 220.
    for (TcxGridColumn* c : fSutunlar)
        c->SetWidth(std::max(70, fontMetrics().horizontalAdvance(c->Caption()) + 16));
    fSutunlar[cStokAdi]->SetWidth(220);
    sv->addWidget(grSiparis, 1);
    Sekmeler->addTab(TabSiparis, QStringLiteral("&Sipariş"));
    auto* notlar = new QWidget(this);
    auto* nv = new QVBoxLayout(notlar);
    // The three boxes stand for Not1, Not2 and Not3 of the order, in that order, and are named
    // aNot1 to aNot3.
    for (int i = 0; i < 3; ++i) {
        aNotlar[size_t(i)] = new QPlainTextEdit(notlar);
        aNotlar[size_t(i)]->setObjectName(QStringLiteral("aNot%1").arg(i + 1));
        nv->addWidget(new QLabel(QStringLiteral("Notlar %1").arg(i + 1), notlar));
        nv->addWidget(aNotlar[size_t(i)]);
    }
    Sekmeler->addTab(notlar, QStringLiteral("&Notlar"));
    TabSiparisGecmis = new QWidget(this);
    auto* gv = new QVBoxLayout(TabSiparisGecmis);
    grSiparisListesi = new TcxGridTableView(TabSiparisGecmis);
    grSiparisListesi->setObjectName(QStringLiteral("grSiparisListesi"));
    grSiparisListesi->SetShowFooter(true);
    grSiparisListesi->SetEditing(false);
    grSiparisListesi->SetMultiSelect(true);
    using F = TTeleMarketSiparis;
    static constexpr const char* para = "#,##0.00";
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<F> kGecmisSutunlari[] = {
        {&F::fgSn, {.Alan = "Sn", .Baslik = u"Sn.", .Toplam = skCount}},
        {&F::fgTarih, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "Date"}},
        {&F::fgMusteri, {.Alan = "MUSTERI", .Baslik = u"Müşteri"}},
        {&F::fgCep, {.Alan = "CEP", .Baslik = u"Cep Telefonu"}},
        {&F::fgNo, {.Alan = "BELGE_NO", .Baslik = u"Sipariş No"}},
        {&F::fgSevkiyat, {.Alan = "SEVKIYAT_TURU", .Baslik = u"Sevkiyat Türü"}},
        {&F::fgOdeme, {.Alan = "ODEME_SEKLI", .Baslik = u"Ödeme Şekli"}},
        {&F::fgFatura, {.Alan = "DURUM", .Baslik = u"Fatura Durumu"}},
        {&F::fgTutar, {.Alan = "TUTAR", .Baslik = u"Sipariş Tutarı", .Tur = "Currency", .Bicim = para, .Toplam = skSum, .ToplamBicimi = para}},
        {&F::fgDurum, {.Alan = "SIPARIS_SON_DURUM", .Baslik = u"Sipariş Son Durum"}},
        {&F::fgAciklama, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Gorunur = false}},
        {&F::fgVade, {.Alan = "VADE", .Baslik = u"Vadesi", .Tur = "Date", .Gorunur = false}},
        {&F::fgTakip, {.Alan = "TAKIP_KODU", .Baslik = u"Takip Kodu", .Gorunur = false}},
        {&F::fgDoviz, {.Alan = "DOVIZ_TUTAR", .Baslik = u"Tutar (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = para, .Toplam = skSum, .ToplamBicimi = para}},
        {&F::fgIslemID, {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false}},
    };
    // clang-format on
    MurvaExpress::SutunlariKur(*this, grSiparisListesi, kGecmisSutunlari);
    gv->addWidget(grSiparisListesi);
    Sekmeler->addTab(TabSiparisGecmis, QStringLiteral("&Önceki Siparişler"));
    dikey->addWidget(Sekmeler, 1);
    FrameKontrol1->AktifKontrol = aCariKodu;

    // ---- the band's handlers
    connect(aCariKodu->LineEdit(), &QLineEdit::editingFinished, this, [this] { aCariKoduExit(); });
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) { MusteriSec(); };
    // Lets eventFilter see Enter before the line edit does.
    aCariKodu->LineEdit()->installEventFilter(this);
    // A tax office or province-district that is no defined name opens its picker; cancelled, the text stays.
    connect(aVergiDairesi, &QLineEdit::editingFinished, this, [this] {
        const QString ad = aVergiDairesi->text().trimmed();
        // An empty field, a missing database or a name that is already defined needs no picker.
        // Focus is put back on the field before the picker opens, because editingFinished can come
        // while it is moving on.
        if (ad.isEmpty() || !Veritabani() || VergiDairesiVarMi(*Veritabani(), ad)) return;
        MurvaExpress::GuvenliOdaklan(aVergiDairesi);
        TGenel_VergiDairesi_Sanal* l = Genel_VergiDairesi_SanalOrnegi();
        if (l->Execute(ad)) aVergiDairesi->setText(l->VergiDairesiAdi);
    });
    connect(aAdresIlilce, &QLineEdit::editingFinished, this, [this] {
        const QString ad = aAdresIlilce->text().trimmed();
        if (ad.isEmpty() || !Veritabani() || IlIlceVarMi(*Veritabani(), ad)) return;
        MurvaExpress::GuvenliOdaklan(aAdresIlilce);
        TGenel_ililce_Sanal* l = Genel_ililce_SanalOrnegi();
        if (l->Execute(ad)) aAdresIlilce->setText(l->ililceaktar);
    });
    // A new order date moves the due date and keeps the number of days.
    connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] { VadeHesapla(); });
    connect(aVadeGunSayisi, &QLineEdit::editingFinished, this, [this] {
        // Only typing sets the modified mark; setText clears it. So passing through the field does
        // not recalculate, and a due date chosen by hand stays as it is.
        if (aVadeGunSayisi->isModified()) VadeHesapla();
        aVadeGunSayisi->setModified(false);
    });
    connect(aVadesi, &TcxCustomEdit::editValueChanged, this, [this] { VadeTarihiDegisti(); });
    connect(aKayitGecmisiGoster, &QLabel::linkActivated, this, [this] {
        if (Veritabani() && IslemID() > 0)
            OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(*Veritabani(), IslemID());
    });
    // The earlier orders are read only when their tab is opened, and again each time, so the list
    // follows the account in the code field at that moment.
    connect(Sekmeler, &QTabWidget::currentChanged, this, [this](int i) {
        if (Sekmeler->widget(i) == TabSiparisGecmis) OncekiSiparisleriGoster();
    });

    // ---- the lines
    grSiparis->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(grSiparis->FocusedRecordIndex(), c);
    };
    grSiparis->OnDblClick = [this](TcxGridTableView*) { SatirDuzenle(); };
    grSiparis->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers Durum, bool& Islendi) {
        // F12 and Ctrl+Space open the stock picker, and only on the stock code column. Other keys
        // and columns are left to the grid.
        const bool secici = Tus == Qt::Key_F12 || (Tus == Qt::Key_Space && (Durum & Qt::ControlModifier));
        if (!secici || grSiparis->FocusedColumn() != fSutunlar[cStokKodu]) return;
        // Set before the row test, so the key counts as handled even when no row has the focus.
        Islendi = true;
        const int r = grSiparis->FocusedRecordIndex();
        if (r < 0) return;
        TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
        if (l->Execute(fSiparis.Satirlar[size_t(r)].StokKodu, false)) StokSatiraYaz(r, l->StokKodu);
    };
    grSiparisListesi->OnDblClick = [this](TcxGridTableView*) { GecmisSiparisiAc(); };
    grSiparisListesi->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
        Islendi = true;
        GecmisSiparisiAc();
    };

    // ---- commands
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) {
        // The print follows only a save that went through; a new order (KAYDET_YENI) comes after it.
        OrtakIslemler::YeniKaydiBekleterek([this] {
            // SiparisKaydet returns false when a check or the user stopped it, and then setting 44
            // is not even asked.
            if (SiparisKaydet(false, true) && AyarEvet(44)) FrameKontrol1->Yazdir();
        });
    };
    FrameKontrol1->OnKomutFarkliKayit = [this](QObject*) {
        // The save runs with FarkliKayit set only after the user agreed; refused, nothing on the
        // screen changes.
        if (Kitaplik::Sor(QStringLiteral("Ekrandaki bilgi farklı kaydedilcektir. Onaylıyormusunuz"),
                          QStringLiteral("DİKKAT !!"), Kitaplik::mrDikkat2, Kitaplik::dgEvet)) {
            DegisiklikDurumu = false;
            SiparisKaydet(true, true);
        }
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { SatirEkle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { SatirDuzenle(); };
    FrameKontrol1->OnKomutCikar = [this](QObject*) { SatirCikar(); };
    // Raising Dur cancels the print. It happens for an order without a record number and when the
    // print data could not be prepared.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        // Printing shows the stored order; it never saves.
        if (IslemID() <= 0) {
            Kitaplik::Bildir(QStringLiteral("Yazdırma işlemi için önce kayıt yapınız..."),
                             QStringLiteral("DİKKAT !!"), Kitaplik::mrDikkat1);
            Dur = true;
            return;
        }
        if (!YazdirmaVerileriHazirla()) Dur = true;
    };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) { RaporDegiskenleriniDoldur(); };
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        // With setting 68 on, the screen is made ready for the next order once printing has ended.
        if (AyarEvet(68)) FrameKontrol1->Yeni();
    };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& Id) { Ac(Id); };
    // aCariKoduExit raises this notification when the account changes, and the description is
    // rewritten here from the new account.
    FrameKontrol1->Bildirimler().OnAciklamaDegisti = [this](QObject*) { OtomatikAciklama(); };
    Yeni();
}

TTeleMarketSiparis::~TTeleMarketSiparis() {
    // The fields lose the focus while the screen goes: their handlers must not run on it then.
    for (QObject* o : std::initializer_list<QObject*>{aCariKodu->LineEdit(), aVadeGunSayisi, aTarih, aVadesi,
                                                      Sekmeler, aVergiDairesi, aAdresIlilce})
        o->disconnect(this);
    aCariKodu->LineEdit()->removeEventFilter(this);
}

// Handles Enter in the customer code field. The filter is installed on that one editor, and all
// other events go to the base class.
bool TTeleMarketSiparis::eventFilter(QObject* o, QEvent* e) {
    if (o == aCariKodu->LineEdit() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on only once the typed code named an account.
            if (CariKaydi.ID > 0 && CariKaydi.Bant.Kodu == aCariKodu->EditText().trimmed()) {
                MurvaExpress::GuvenliOdaklan(aTarih);
            } else {
                aCariKoduExit();
                if (CariKaydi.ID > 0) MurvaExpress::GuvenliOdaklan(aTarih);
            }
            // Swallows the key, so the line edit does not act on the same Enter a second time.
            return true;
        }
    }
    return TOlcekliFrame::eventFilter(o, e);
}

// Finds a column by its name in kSutunlar, relying on fSutunlar having the same order. An unknown
// name gives null.
TcxGridColumn* TTeleMarketSiparis::Sutun(const char* Ad) const {
    for (size_t i = 0; i < fSutunlar.size(); ++i)
        if (qstrcmp(kSutunlar[i].Ad, Ad) == 0) return fSutunlar[i];
    return nullptr;
}

// Entry 1 of the list is "Döviz". The line calculations take this as the document's side: foreign
// currency when true, local money when false.
bool TTeleMarketSiparis::DovizBelge() const {
    return aOrjinalDoviz->currentIndex() == 1;
}

// Repaints one grid row from its line. A row without a line is ignored, which includes the
// negative "no row".
void TTeleMarketSiparis::SatiriYaz(int r) {
    if (r < 0 || size_t(r) >= fSiparis.Satirlar.size()) return;
    // The earlier state is put back instead of plain false, because this also runs inside
    // HucreDegisti by way of StokSatiraYaz. There the flag is already up and must stay up until
    // HucreDegisti has finished.
    const bool onceki = fHesaplaniyor;
    fHesaplaniyor = true;
    const TSiparisSatiri& s = fSiparis.Satirlar[size_t(r)];
    for (int c = 0; c < cSutunSayisi; ++c)
        grSiparis->SetValue(r, c, Hucre(s, c, r));
    fHesaplaniyor = onceki;
}

// Rebuilds the grid from the lines. It restores the rule the rest of the screen depends on: grid
// record i shows fSiparis.Satirlar[i]. Call it after replacing or removing lines.
void TTeleMarketSiparis::SatirlariGoster() {
    grSiparis->BeginUpdate();
    grSiparis->SetRecordCount(0);
    for (size_t i = 0; i < fSiparis.Satirlar.size(); ++i) {
        grSiparis->AppendRecord();
        SatiriYaz(int(i));
    }
    grSiparis->EndUpdate();
}

// Empties the fields, the loaded account and the order in memory. It leaves the grid, the lists
// and the record number to the caller, and the caller must raise EskiKayitAciliyor first, because
// clearing the two dates sets off their change handlers.
void TTeleMarketSiparis::EkraniTemizle() {
    for (QLineEdit* e : {aUnvani, aAdiSoyadi, aAdres1, aAdres2, aAdresIlilce, aVergiDairesi, aVergiNumarasi,
                         aIsTelefonu_TF, aFaturaNo, aTakipNo, aAciklama, aVadeGunSayisi, aDovizKuru})
        e->clear();
    for (KodGirisi::TvxKodEdit* e :
         {aOzelKod[0], aOzelKod[1], aOzelKod[2], aOzelKod[3], aSevkiyatSekli, aOdemeSekli})
        e->SetEditText(QString());
    for (TcxLabel* l :
         {aOzelKodAdi[0], aOzelKodAdi[1], aOzelKodAdi[2], aOzelKodAdi[3], aSevkiyatSekliAdi, aOdemeSekliAdi})
        l->SetCaption(QString());
    for (QPlainTextEdit* e : aNotlar)
        e->clear();
    aCariKodu->SetEditValue(Variant(QString()));
    aCariKodu->LineEdit()->clear();
    CariKaydi = {};
    aTarih->SetDate(TDateTime());
    aVadesi->SetDate(TDateTime());
    aKargoUcreti->SetValue(Currency());
    fSiparis = {};
    // Forgets which account the description was made for, so that the next account chosen gets a
    // fresh one.
    fAciklamaKodu.clear();
}

// Turns the screen into an unsaved order dated today. Ac comes here as well when it cannot open
// the record asked for.
void TTeleMarketSiparis::Yeni() {
    DonusturulecekIslemIDler.clear();
    EskiKayitAciliyor = true;
    EkraniTemizle();
    // One blank line gives the user a row to type in. SatirEkle later fills this line instead of
    // adding a second one, and SiparisKontrol refuses to save while it has no stock code.
    fSiparis.Satirlar.push_back({});
    SatirlariGoster();
    // A number below 1 means "not stored yet" to the checks, to printing and to deletion.
    FrameKontrol1->IslemID = -1;
    aOrjinalDoviz->setCurrentIndex(0);
    aDovizCinsi->setCurrentIndex(0);
    Sekmeler->setCurrentWidget(TabSiparis);
    aTarih->SetDate(DateTimeUtils::Date());
    aSonDurum->setCurrentIndex(0);
    aKullaniciAdi->setText(QStringLiteral("Sipariş Oluşturan : ") +
                           (MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->AdiSoyadi : QString()));
    EskiKayitAciliyor = false;
    // Comes after the filling, so that the screen's own writes do not count as changes by the
    // user.
    FrameKontrol1->SetModified(false);
    MurvaExpress::GuvenliOdaklan(aCariKodu);
}

// Opens a stored order. A negative number or a missing database gives a new order; a number with
// no record gives a message and then a new order.
void TTeleMarketSiparis::Ac(int Id) {
    DonusturulecekIslemIDler.clear();
    if (Id < 0 || !Veritabani()) {
        Yeni();
        return;
    }
    TSiparis s = TelefonSiparisi::Oku(*Veritabani(), Id);
    if (s.IslemID < 1) {
        Kitaplik::Bildir(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."),
                         QStringLiteral("DİKKAT !"));
        Yeni();
        return;
    }
    EskiKayitAciliyor = true;
    EkraniTemizle();
    // Must follow EkraniTemizle, which resets fSiparis.
    fSiparis = s;
    FrameKontrol1->IslemID = s.IslemID;
    aCariKodu->SetEditValue(Variant(s.Musteri.Kodu));
    CariKaydi = MusteriOku(*Veritabani(), s.Musteri.Kodu);
    // The band shows the account as stored now; the description stays as the order keeps it.
    const TMusteri& m = CariKaydi.ID > 0 ? CariKaydi.Bant : s.Musteri;
    MusteriBandiniGoster(m);
    // Marks the stored description as belonging to this account, so leaving the code field
    // unchanged does not write over it.
    fAciklamaKodu = s.Musteri.Kodu;
    aTarih->SetDate(s.Tarih);
    aVadesi->SetDate(s.Vade);
    aFaturaNo->setText(s.SiparisNo);
    aTakipNo->setText(s.TakipNo);
    aAciklama->setText(s.Aciklama);
    NotlariVeOzelKodlariGoster(s);
    // A code outside the list is moved to its nearest end: 25 selects entry 19, and a negative one
    // entry 0.
    aDovizCinsi->setCurrentIndex(std::clamp(s.DovizCinsi, 0, 19));
    // A status that the list does not know shows the first entry.
    const int durum = aSonDurum->findData(s.SonDurum);
    aSonDurum->setCurrentIndex(durum < 0 ? 0 : durum);
    // Codes only: the names fill when the fields are left.
    aSevkiyatSekli->SetEditText(s.SevkiyatSekli);
    aOdemeSekli->SetEditText(s.OdemeSekli);
    aDovizKuru->setText(SayiMetni(s.Kur));
    aKargoUcreti->SetValue(s.KargoUcreti);
    // Dates count in days, so their difference is the term: an order on the 10th due on the 24th
    // gives "14". The same day gives 0, which SayiMetni shows as empty, and a missing date also
    // leaves the field empty.
    aVadeGunSayisi->setText(!s.Vade.isEmpty() && !s.Tarih.isEmpty() ? SayiMetni(s.Vade.value - s.Tarih.value)
                                                                    : QString());
    SatirlariGoster();
    Sekmeler->setCurrentWidget(TabSiparis);
    EskiKayitAciliyor = false;
    FrameKontrol1->SetModified(false);
    MurvaExpress::GuvenliOdaklan(aCariKodu);
}

// The part that Ac and DonusturAc fill in the same way. The document currency is limited to the
// two entries of its list.
void TTeleMarketSiparis::NotlariVeOzelKodlariGoster(const TSiparis& s) {
    aNotlar[0]->setPlainText(s.Not1);
    aNotlar[1]->setPlainText(s.Not2);
    aNotlar[2]->setPlainText(s.Not3);
    for (size_t i = 0; i < 4; ++i)
        aOzelKod[i]->SetEditText(s.OzelKod[i]);
    aOrjinalDoviz->setCurrentIndex(std::clamp(s.OrjinalDoviz, 0, 1));
}

// Fills the band except for the customer code, which the caller sets itself.
void TTeleMarketSiparis::MusteriBandiniGoster(const TMusteri& m) {
    aUnvani->setText(m.Unvani);
    aAdiSoyadi->setText(m.AdiSoyadi);
    aAdres1->setText(m.Adres1);
    aAdres2->setText(m.Adres2);
    aAdresIlilce->setText(m.AdresIlilce);
    aVergiDairesi->setText(m.VergiDairesi);
    aVergiNumarasi->setText(m.VergiNo);
    aIsTelefonu_TF->setText(m.IsTelefonu);
}

// Fills the screen with a new order made from other documents. The caller puts their numbers into
// DonusturulecekIslemIDler beforehand; Yeni and Ac empty that list, so neither may run in between.
// Nothing is stored until the user saves.
void TTeleMarketSiparis::DonusturAc(int DonusenIslemTurKodu, int, const QString& CariKod) {
    if (!Veritabani()) return;
    const std::vector<int> kaynaklar = DonusturulecekIslemIDler;
    EskiKayitAciliyor = true;
    EkraniTemizle();
    FrameKontrol1->IslemID = -1;
    fSiparis = TelefonSiparisi::DonusumdenSiparis(*Veritabani(), kaynaklar, DonusenIslemTurKodu, CariKod,
                                                  DateTimeUtils::Date());
    const TSiparis& s = fSiparis;
    aCariKodu->SetEditValue(Variant(s.Musteri.Kodu));
    CariKaydi = MusteriOku(*Veritabani(), s.Musteri.Kodu);
    // The band shows the customer details that came with the conversion, where Ac prefers the
    // account as stored now.
    const TMusteri& m = s.Musteri;
    MusteriBandiniGoster(m);
    aTarih->SetDate(s.Tarih);
    aFaturaNo->setText(s.SiparisNo);
    aTakipNo->setText(s.TakipNo);
    NotlariVeOzelKodlariGoster(s);
    aDovizCinsi->setCurrentIndex(0);
    aSonDurum->setCurrentIndex(0);
    aKullaniciAdi->setText(QStringLiteral("Sipariş Oluşturan : ") +
                           (MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->AdiSoyadi : QString()));
    SatirlariGoster();
    Sekmeler->setCurrentWidget(TabSiparis);
    EskiKayitAciliyor = false;
    MurvaExpress::GuvenliOdaklan(aCariKodu);
}

void TTeleMarketSiparis::OtomatikAciklama() {
    // While a record is being loaded the description comes from that record and must not be
    // replaced.
    if (EskiKayitAciliyor) return;
    aAciklama->setText(TelefonSiparisi::OtomatikAciklama(CariKaydi.Bant.Unvani));
}

// Runs when the code field is left, on Enter and after a pick. It brings the code into its
// ten-character form, loads the account into CariKaydi and the band, proposes the payment term and
// renews the description when the account is another one.
void TTeleMarketSiparis::aCariKoduExit() {
    if (!Veritabani()) return;
    QString kod = aCariKodu->EditText().trimmed();
    // The leading 0 goes only if the other ten characters are a telephone number. Any other
    // eleven-character entry is cut after the tenth.
    if (kod.size() == 11 && kod.startsWith(u'0') && TelefonNumarasiMi(kod.mid(1)))
        kod = kod.mid(1); // "0532 …": the ten digits of the number
    else if (kod.size() > 10)
        kod.truncate(10);
    if (kod != aCariKodu->EditText().trimmed()) aCariKodu->SetEditValue(Variant(kod));
    if (kod.isEmpty()) {
        for (QLineEdit* e : {aVadeGunSayisi, aUnvani, aAdiSoyadi, aAdres1, aAdres2, aAdresIlilce,
                             aVergiDairesi, aVergiNumarasi})
            e->clear();
        // An emptied code counts as a change of account too, but only once: fAciklamaKodu is then
        // empty as well and the next exit passes.
        if (fAciklamaKodu != kod) FrameKontrol1->Bildirimler().AciklamaDegisti();
        fAciklamaKodu = kod;
        return;
    }
    // CariKaydi is replaced even when nothing was found, so later tests of its ID see that no
    // account is loaded.
    CariKaydi = MusteriOku(*Veritabani(), kod);
    if (CariKaydi.ID <= 0) {
        // A new customer's telephone number stays as the code; any other text asks for an account.
        if (!TelefonNumarasiMi(kod)) MusteriSec();
        return;
    }
    aUnvani->setText(CariKaydi.Bant.Unvani);
    aAdiSoyadi->setText(CariKaydi.Bant.AdiSoyadi);
    aAdres1->setText(CariKaydi.Bant.Adres1);
    aAdres2->setText(CariKaydi.Bant.Adres2);
    aAdresIlilce->setText(CariKaydi.Bant.AdresIlilce);
    aVergiDairesi->setText(CariKaydi.Bant.VergiDairesi);
    aVergiNumarasi->setText(CariKaydi.Bant.VergiNo);
    aIsTelefonu_TF->setText(CariKaydi.Bant.IsTelefonu);
    // The account's usual term is only a proposal: a positive number of days already in the field
    // is kept.
    if (Sayi(aVadeGunSayisi->text()) <= 0) aVadeGunSayisi->setText(SayiMetni(CariKaydi.VadeGunSayisi));
    VadeHesapla();
    // Leaving the field again on the same account keeps a description typed by hand.
    if (fAciklamaKodu != kod) FrameKontrol1->Bildirimler().AciklamaDegisti();
    fAciklamaKodu = kod;
}

// Opens the account list with the typed text as its start. Only an account that MusteriOku can
// read is written into the field, so the two methods, which call each other, do not circle on a
// code that has no account.
void TTeleMarketSiparis::MusteriSec() {
    TCari_ListeHizli_Sanal* l = Cari_ListeHizli_SanalOrnegi();
    if (Veritabani() && l->Execute(aCariKodu->EditText().trimmed())) {
        const TMusteriKaydi m = MusteriOku(*Veritabani(), l->CariKodu);
        if (m.ID > 0) {
            aCariKodu->SetEditValue(Variant(m.Bant.Kodu));
            aCariKoduExit();
        }
    }
    MurvaExpress::GuvenliOdaklan(aCariKodu);
}

// Works out the due date from the order date and the days, with the account's own term at hand.
// VadeTarihiDegisti is the opposite direction.
void TTeleMarketSiparis::VadeHesapla() {
    if (EskiKayitAciliyor) return;
    double gun = Sayi(aVadeGunSayisi->text());
    const TDateTime vade = TelefonSiparisi::VadeHesapla(aTarih->Date(), gun, CariKaydi.VadeGunSayisi);
    // Without the flag, SetDate would call VadeTarihiDegisti, which would rewrite the days in the
    // middle of this. Plain false is right afterwards, because the method returns at its top when
    // the flag is already up.
    EskiKayitAciliyor = true;
    aVadeGunSayisi->setText(SayiMetni(gun));
    aVadesi->SetDate(vade);
    EskiKayitAciliyor = false;
}

void TTeleMarketSiparis::VadeTarihiDegisti() {
    if (EskiKayitAciliyor) return;
    const TDateTime vade = aVadesi->Date();
    // No flag is needed in this direction: setText does not emit editingFinished, so VadeHesapla
    // is not called back. An emptied due date empties the days.
    aVadeGunSayisi->setText(vade.isEmpty() ? QString() : SayiMetni(vade.value - aTarih->Date().value));
}

// Takes an edited cell into its line, recalculates the line and repaints it. The new value is read
// from the grid; from then on the line in fSiparis is what counts.
void TTeleMarketSiparis::HucreDegisti(int r, TcxGridColumn* Sutun) {
    if (fHesaplaniyor || r < 0 || !Sutun) return;
    // The grid may hold a row that has no line yet; the missing lines are added empty.
    if (size_t(r) >= fSiparis.Satirlar.size()) fSiparis.Satirlar.resize(size_t(r) + 1);
    const int c = Sutun->Index();
    if (c < 0 || c >= cSutunSayisi || !kSutunlar[c].Duzenlenir) return;
    const Variant v = grSiparis->Value(r, c);
    TSiparisSatiri& s = fSiparis.Satirlar[size_t(r)];
    fHesaplaniyor = true;
    if (c == cStokKodu) {
        const QString kod = Donusumler::BuyukHarfTR(v.isNullOrEmpty() ? QString() : v.toString().trimmed());
        // Clearing the stock code clears the whole line, since its name, unit, price and rates
        // belonged to that stock.
        if (kod.isEmpty()) {
            // An unknown code becomes the search text of the stock list, and the picked code is
            // then written like a typed one.
            s = {};
        } else if (!StokSatiraYaz(r, kod)) {
            TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
            // Cancelled: the line keeps its earlier content.
            if (l->Execute(kod, false)) StokSatiraYaz(r, Donusumler::BuyukHarfTR(l->StokKodu));
        }
    } else {
        HucreAl(s, c, v);
        // The column's Hesap says which value was typed, so an edited total and an edited price
        // lead to different calculations of the same line.
        SiparisSatirHesapla(s, kSutunlar[c].Hesap, DovizBelge());
    }
    fHesaplaniyor = false;
    // Always repaints from the line. After a cancelled picker the line is untouched, so this also
    // puts the earlier code back into the cell.
    SatiriYaz(r);
    FrameKontrol1->SetModified(true);
}

// Fills line r with the stock record of that code and repaints it. False means the line's content
// was not changed, because there is no database, no valid row or no such stock; HucreDegisti then
// offers the list.
bool TTeleMarketSiparis::StokSatiraYaz(int r, const QString& Kod) {
    if (!Veritabani() || r < 0) return false;
    if (size_t(r) >= fSiparis.Satirlar.size()) fSiparis.Satirlar.resize(size_t(r) + 1);
    const std::optional<TStokBilgisi> stok = StokOku(*Veritabani(), Kod);
    if (!stok) return false;
    // The qualified name is needed: inside the class the plain name means this method, which would
    // call itself.
    TelefonSiparisiSatirlari::StokSatiraYaz(fSiparis.Satirlar[size_t(r)], *stok, DovizBelge());
    SatiriYaz(r);
    return true;
}

// Adds a line through the stock dialog. The dialog gets the order's rate, date, currency and
// customer code, and leaving it without accepting adds nothing.
void TTeleMarketSiparis::SatirEkle() {
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    const Currency kur = Currency::fromDouble(Sayi(aDovizKuru->text()));
    if (!d->Execute(kur, FaturaTurleri::sbtAlinanSiparis, aTarih->Date(), true, true,
                    aOrjinalDoviz->currentIndex(), aDovizCinsi->currentIndex(),
                    aCariKodu->EditText().trimmed(), true, 0, 0))
        return;
    TSiparisSatiri s;
    const auto sayi = [](QLineEdit* e) { return Sayi(e->text()); };
    // Amounts are rounded as in HucreAl; quantity, price and rates are taken as the dialog shows
    // them.
    const auto para = [&](QLineEdit* e) { return Donusumler::TutarYuvarlaCurrency(Extended(sayi(e))); };
    s.StokKodu = d->aStokKodu->text().trimmed();
    s.StokAdi = d->aStokAdi->text();
    s.Aciklama = d->aEkAciklama->text();
    s.GenisAciklama = d->aGenisAciklama_GY->toPlainText();
    s.Depo = d->aDepoListesi->text().trimmed();
    s.Miktar = sayi(d->aMiktar);
    s.Birim = d->aBirim->text();
    s.Fiyat = sayi(d->aFiyat);
    s.Tutar = para(d->aToplam);
    s.IskTutar = para(d->aISKtutar);
    s.AraToplam = para(d->aAraToplam);
    s.KdvTutar = para(d->aKDVTutar);
    s.KdvTevkifat = para(d->aKdvTevkifatTutari);
    s.OtvTutar = para(d->aOTVtutar);
    s.OzelIslem = para(d->aOzelIslemV);
    s.Stopaj = para(d->aStopajTutar);
    s.GenelToplam = para(d->aGToplam);
    for (size_t i = 0; i < 4; ++i)
        s.IskOran[i] = sayi(d->aIskOran[i]);
    s.KdvOran = sayi(d->aKDVoran);
    s.OtvOran = sayi(d->aOTVoran);
    s.StopajOran = sayi(d->aStopajOran);
    // Comes after the last dialog field is copied, because it completes the line from what is
    // already in it.
    DiyalogSatiriniTamamla(s);
    // The single empty line of a new order takes the first entered line.
    const int bos = StokKodsuzSatir(fSiparis);
    int r;
    // Having no stock code is not enough: the line must equal a fresh one in full, so a line that
    // carries, say, only a typed description is not overwritten.
    if (bos >= 0 && fSiparis.Satirlar[size_t(bos)] == TSiparisSatiri{}) {
        r = bos;
        fSiparis.Satirlar[size_t(r)] = s;
    } else {
        fSiparis.Satirlar.push_back(s);
        // Line and record are appended together, so the new record's number is also the index of
        // the new line.
        r = grSiparis->AppendRecord();
    }
    SatiriYaz(r);
    grSiparis->SetFocusedRecordIndex(r);
    MurvaExpress::GuvenliOdaklan(grSiparis);
    FrameKontrol1->SetModified(true);
}

// Shows the focused line in the stock dialog and takes the accepted values back into the same
// line. The list of fields written here and the list read back below must be kept alike, and in
// step with SatirEkle.
void TTeleMarketSiparis::SatirDuzenle() {
    const int r = grSiparis->FocusedRecordIndex();
    if (r < 0 || size_t(r) >= fSiparis.Satirlar.size()) return;
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    const TSiparisSatiri& s = fSiparis.Satirlar[size_t(r)];
    // The dialog's own flag is up only while its fields are filled one after another, and is
    // lowered before the dialog opens for the user.
    d->Hesaplaniyor = true;
    const auto yaz = [](QLineEdit* e, double x) { e->setText(SayiMetni(x)); };
    d->aStokKodu->setText(s.StokKodu);
    d->aStokAdi->setText(s.StokAdi);
    d->aEkAciklama->setText(s.Aciklama);
    d->aGenisAciklama_GY->setPlainText(s.GenisAciklama);
    d->aDepoListesi->setText(s.Depo);
    yaz(d->aMiktar, s.Miktar);
    d->aBirim->setText(s.Birim);
    yaz(d->aFiyat, s.Fiyat);
    yaz(d->aToplam, s.Tutar.toDouble());
    yaz(d->aISKtutar, s.IskTutar.toDouble());
    yaz(d->aAraToplam, s.AraToplam.toDouble());
    yaz(d->aKDVTutar, s.KdvTutar.toDouble());
    yaz(d->aKdvTevkifatTutari, s.KdvTevkifat.toDouble());
    yaz(d->aOTVtutar, s.OtvTutar.toDouble());
    yaz(d->aOzelIslemV, s.OzelIslem.toDouble());
    yaz(d->aStopajTutar, s.Stopaj.toDouble());
    yaz(d->aGToplam, s.GenelToplam.toDouble());
    for (size_t i = 0; i < 4; ++i)
        yaz(d->aIskOran[i], s.IskOran[i]);
    yaz(d->aKDVoran, s.KdvOran);
    yaz(d->aOTVoran, s.OtvOran);
    yaz(d->aStopajOran, s.StopajOran);
    d->Hesaplaniyor = false;
    const Currency kur = Currency::fromDouble(Sayi(aDovizKuru->text()));
    if (!d->Execute(kur, FaturaTurleri::sbtAlinanSiparis, aTarih->Date(), false, true,
                    aOrjinalDoviz->currentIndex(), aDovizCinsi->currentIndex(),
                    aCariKodu->EditText().trimmed(), true, 0, 0))
        return;
    // The line is changed in place and not rebuilt as in SatirEkle, so values the dialog does not
    // show, such as the barcode, stay with it.
    TSiparisSatiri& y = fSiparis.Satirlar[size_t(r)];
    const auto sayi = [](QLineEdit* e) { return Sayi(e->text()); };
    const auto para = [&](QLineEdit* e) { return Donusumler::TutarYuvarlaCurrency(Extended(sayi(e))); };
    y.StokKodu = d->aStokKodu->text().trimmed();
    y.StokAdi = d->aStokAdi->text();
    y.Aciklama = d->aEkAciklama->text();
    y.GenisAciklama = d->aGenisAciklama_GY->toPlainText();
    y.Depo = d->aDepoListesi->text().trimmed();
    y.Miktar = sayi(d->aMiktar);
    y.Birim = d->aBirim->text();
    y.Fiyat = sayi(d->aFiyat);
    y.Tutar = para(d->aToplam);
    y.IskTutar = para(d->aISKtutar);
    y.AraToplam = para(d->aAraToplam);
    y.KdvTutar = para(d->aKDVTutar);
    y.KdvTevkifat = para(d->aKdvTevkifatTutari);
    y.OtvTutar = para(d->aOTVtutar);
    y.OzelIslem = para(d->aOzelIslemV);
    y.Stopaj = para(d->aStopajTutar);
    y.GenelToplam = para(d->aGToplam);
    for (size_t i = 0; i < 4; ++i)
        y.IskOran[i] = sayi(d->aIskOran[i]);
    y.KdvOran = sayi(d->aKDVoran);
    y.OtvOran = sayi(d->aOTVoran);
    y.StopajOran = sayi(d->aStopajOran);
    DiyalogSatiriniTamamla(y);
    SatiriYaz(r);
    MurvaExpress::GuvenliOdaklan(grSiparis);
    FrameKontrol1->SetModified(true);
}

// Removes the selected lines after one question, or the focused line when nothing is selected.
void TTeleMarketSiparis::SatirCikar() {
    if (fSiparis.Satirlar.empty() || grSiparis->FocusedRecordIndex() < 0) return;
    if (!Kitaplik::Sor(QStringLiteral("Satır Silinecektir. onaylıyormusunuz"),
                       QStringLiteral("SATIR SİLİNİYOR"), Kitaplik::mrSoru, Kitaplik::dgEvet))
        return;
    std::vector<int> secili;
    for (int i = 0; i < grSiparis->SelectedRecordCount(); ++i)
        secili.push_back(grSiparis->SelectedRecordIndex(i));
    if (secili.empty()) secili.push_back(grSiparis->FocusedRecordIndex());
    // Sorting and dropping duplicates makes sure that no index is erased twice.
    std::sort(secili.begin(), secili.end());
    secili.erase(std::unique(secili.begin(), secili.end()), secili.end());
    for (auto it = secili.rbegin(); it != secili.rend(); ++it)
        if (size_t(*it) < fSiparis.Satirlar.size()) fSiparis.Satirlar.erase(fSiparis.Satirlar.begin() + *it);
    // Rebuilding renumbers the rows and brings records and lines together again.
    SatirlariGoster();
    FrameKontrol1->SetModified(true);
}

// Copies the header, notes and customer band into fSiparis. The lines are not read here, since
// each grid edit has already stored them. It must run before the checks and the save, which look
// only at fSiparis.
void TTeleMarketSiparis::EkrandanAl() {
    TSiparis& s = fSiparis;
    s.IslemID = FrameKontrol1->IslemID;
    s.SiparisNo = aFaturaNo->text().trimmed();
    s.TakipNo = aTakipNo->text();
    s.Aciklama = aAciklama->text();
    s.Tarih = aTarih->Date();
    s.Vade = aVadesi->Date();
    for (size_t i = 0; i < 4; ++i)
        s.OzelKod[i] = aOzelKod[i]->EditText().trimmed();
    s.SevkiyatSekli = aSevkiyatSekli->EditText().trimmed();
    s.OdemeSekli = aOdemeSekli->EditText().trimmed();
    s.KargoUcreti = aKargoUcreti->Value();
    s.OrjinalDoviz = aOrjinalDoviz->currentIndex();
    s.DovizCinsi = aDovizCinsi->currentIndex();
    s.Kur = Sayi(aDovizKuru->text());
    s.SonDurum = aSonDurum->currentData().toInt();
    s.Not1 = aNotlar[0]->toPlainText();
    s.Not2 = aNotlar[1]->toPlainText();
    s.Not3 = aNotlar[2]->toPlainText();
    s.Musteri.Kodu = aCariKodu->EditText().trimmed();
    s.Musteri.Unvani = aUnvani->text();
    s.Musteri.AdiSoyadi = aAdiSoyadi->text();
    s.Musteri.Adres1 = aAdres1->text();
    s.Musteri.Adres2 = aAdres2->text();
    s.Musteri.AdresIlilce = aAdresIlilce->text();
    s.Musteri.VergiDairesi = aVergiDairesi->text();
    s.Musteri.VergiNo = aVergiNumarasi->text();
    s.Musteri.IsTelefonu = aIsTelefonu_TF->text();
}

// Checks the collected order and returns true when it may be saved. It stops at the first problem
// and moves the focus to it, so missing fields come before the questions and the lines come last.
bool TTeleMarketSiparis::SiparisKontrol() {
    const QString eksik = EksikAlan(fSiparis);
    if (!eksik.isEmpty()) {
        // EksikAlan gives the missing field's name as text, which is matched here to its editor. A
        // name not listed leads to the province and district field.
        QWidget* odak = eksik == QLatin1String("Cari Hesap")  ? static_cast<QWidget*>(aCariKodu)
                        : eksik == QLatin1String("Tarih")     ? static_cast<QWidget*>(aTarih)
                        : eksik == QLatin1String("Fatura No") ? static_cast<QWidget*>(aFaturaNo)
                        : eksik == QLatin1String("Unvanı")    ? static_cast<QWidget*>(aUnvani)
                        : eksik == QLatin1String("Adres")     ? static_cast<QWidget*>(aAdres1)
                                                              : static_cast<QWidget*>(aAdresIlilce);
        bool tamam = true;
        Kitaplik::EksikBilgiUyarisi(eksik, odak, tamam);
        return false;
    }
    // A total of zero or less is allowed, but only after the user confirms it.
    if (Toplamlar(fSiparis.Satirlar).GenelToplam <= Currency()) {
        const bool evet = Kitaplik::Sor(QStringLiteral("Bedelsiz Kayıt Yapıyorsunuz."),
                                        QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, Kitaplik::dgHayir);
        MurvaExpress::GuvenliOdaklan(aTarih);
        if (!evet) return false;
    }
    // Asked only for an order not stored yet, since a stored one would find its own number. The
    // question appears only when the number is already in use, and refusing it leads back to the
    // number field.
    if (IslemID() < 1 && Veritabani() &&
        OrtakIslemler::BelgeNoVarMiMetin(*Veritabani(), fSiparis.SiparisNo, ikAlinanSiparis) &&
        !Kitaplik::Sor(fSiparis.SiparisNo +
                           QStringLiteral("  Nolu Fatura Daha Önceden Kayıt Edilmiştir. Aynı "
                                          "Numaranın Tekrar Kayıt Edilmesini İstiyormusunuz ?"),
                       QStringLiteral("KAYITLI FATURA UYARISI !"), Kitaplik::mrSoru, Kitaplik::dgHayir)) {
        MurvaExpress::GuvenliOdaklan(aFaturaNo);
        return false;
    }
    if (!TarihGirisKontrol(fSiparis.Tarih)) return false;
    const int bos = StokKodsuzSatir(fSiparis);
    if (bos >= 0) {
        Kitaplik::Bildir(
            QStringLiteral("\"Stok Kodu\" bilgisi doldurulmamış kayıt tespit edildi. Lütfen gerekli "
                           "düzeltmeyi yapınız."),
            QStringLiteral("KAYIT YAPILAMADI !"), Kitaplik::mrProblem);
        Sekmeler->setCurrentWidget(TabSiparis);
        MurvaExpress::GuvenliOdaklan(grSiparis);
        // Selects the row and the stock code cell that has to be filled; line index and record
        // index are the same.
        grSiparis->SetFocusedRecordIndex(bos);
        grSiparis->SetFocusedColumn(fSutunlar[cStokKodu]);
        return false;
    }
    return true;
}

// Returns true when the save must stop, the reverse of SiparisKontrol. The account is read again
// so that the limit is the one stored now.
bool TTeleMarketSiparis::RiskLimitiKontrol() {
    if (!Veritabani()) return false;
    CariKaydi = MusteriOku(*Veritabani(), fSiparis.Musteri.Kodu);
    // An unknown account has no limit to compare with, and a stored order is not asked about
    // again.
    if (CariKaydi.ID <= 0 || IslemID() > 0) return false;
    const Currency toplam = Toplamlar(fSiparis.Satirlar).GenelToplam;
    const Currency risk =
        OrtakIslemler::Ortak ? OrtakIslemler::Ortak->CariRiskToplami(CariKaydi.Bant.Kodu) : Currency();
    // Takes both the account's present risk and this order's total. No text means nothing to ask;
    // otherwise only a "yes" lets the save go on.
    const std::optional<QString> soru = RiskLimitiSorusu(CariKaydi, risk, toplam, true);
    if (!soru) return false;
    return !Kitaplik::Sor(*soru, QStringLiteral("RİSK LİMİT UYARISI"), Kitaplik::mrDikkat1,
                          Kitaplik::dgHayir);
}

// The one way an order is stored. It collects the fields, makes a number if there is none, runs
// the checks, saves and then shows the result. False means nothing was stored: no database, a
// failed check, a refused question or an error.
bool TTeleMarketSiparis::SiparisKaydet(bool FarkliKayit, bool SonucGoster) {
    if (!Veritabani()) return false;
    EkrandanAl();
    if (fSiparis.SiparisNo.isEmpty()) {
        // A number is made only for an empty field. It is shown at once, so it stays on the screen
        // if a check stops the save, and the next attempt uses it.
        fSiparis.SiparisNo = OrtakIslemler::BelgeNoUretMetin(*Veritabani(), ikAlinanSiparis, 1);
        aFaturaNo->setText(fSiparis.SiparisNo);
    }
    // The risk question comes only after the other checks have passed.
    if (!SiparisKontrol() || RiskLimitiKontrol()) return false;
    OrtakIslemler::KayitEdiliyorGoster();
    SayacServisi::TSayacServisi sayac(Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(*Veritabani(), sayac);
    try {
        TelefonSiparisi::Kaydet(zincir, *Veritabani(), fSiparis, FarkliKayit, AyarEvet(26));
    } catch (const std::exception& e) {
        // Nothing of the save was kept: the screen keeps the order as typed.
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI !"),
                         Kitaplik::mrProblem);
        return false;
    }
    // Kaydet leaves the record number in fSiparis. From here on the screen stands for that stored
    // record, so printing and deleting are possible.
    FrameKontrol1->IslemID = fSiparis.IslemID;
    const int durum = aSonDurum->findData(fSiparis.SonDurum);
    if (durum >= 0) aSonDurum->setCurrentIndex(durum);
    // The lines are shown again as they are after the save, and only then is the modified mark
    // cleared.
    SatirlariGoster();
    FrameKontrol1->SetModified(false);
    if (SonucGoster) OrtakIslemler::KayitTamamlandi(true);
    return true;
}

// Deletes the stored order and leaves a new one on the screen. The confirmation is the last
// condition, so the user is asked only when there is a record to delete.
bool TTeleMarketSiparis::Sil() {
    if (IslemID() <= 0 || !Veritabani() || !OrtakIslemler::SilmeOnayi()) return false;
    OrtakIslemler::SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(*Veritabani(), sayac);
    try {
        TelefonSiparisi::Sil(zincir, *Veritabani(), IslemID());
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("SİLİNEMEDİ !"), Kitaplik::mrProblem);
        // After a failure the order stays on the screen with its number, so the deletion can be
        // tried again.
        return false;
    }
    Yeni();
    OrtakIslemler::SilmeTamamlandi();
    return true;
}

// Fills the history tab for the code now in the customer field. The grid is emptied first, so
// without a database it ends up empty.
void TTeleMarketSiparis::OncekiSiparisleriGoster() {
    grSiparisListesi->BeginUpdate();
    grSiparisListesi->SetRecordCount(0);
    if (Veritabani())
        for (const TGecmisSiparis& g : OncekiSiparisler(*Veritabani(), aCariKodu->EditText().trimmed())) {
            const int r = grSiparisListesi->AppendRecord();
            const auto yaz = [&](TcxGridColumn* c, const Variant& v) {
                grSiparisListesi->SetValue(r, c->Index(), v);
            };
            yaz(fgSn, Variant(QString::number(r + 1) + u'.'));
            // A missing date becomes an empty cell, not the date that a zero value would stand
            // for.
            yaz(fgTarih, g.Tarih.isEmpty() ? Variant::null() : Variant(g.Tarih));
            yaz(fgMusteri, Variant(g.Unvani));
            yaz(fgCep, Variant(g.CepTelefonu));
            yaz(fgNo, Variant(g.SiparisNo));
            yaz(fgSevkiyat, Variant(g.SevkiyatTuru));
            yaz(fgOdeme, Variant(g.OdemeSekli));
            // Conversion state 3 reads as an invoice, 0 or less as not converted, and another
            // state is shown as its number.
            yaz(fgFatura, Variant(g.Durum == 3   ? QStringLiteral("Fatura")
                                  : g.Durum <= 0 ? QStringLiteral("Dönüştürülmedi")
                                                 : QString::number(g.Durum)));
            yaz(fgTutar, Variant(g.Tutar));
            yaz(fgDurum, Variant(SiparisDurumuAdi(g.SonDurum)));
            yaz(fgAciklama, Variant(g.Aciklama));
            yaz(fgVade, g.Vade.isEmpty() ? Variant::null() : Variant(g.Vade));
            yaz(fgTakip, Variant(g.TakipKodu));
            yaz(fgDoviz, Variant(g.DovizTutar));
            // Kept in a hidden column: GecmisSiparisiAc reads the record to open from it.
            yaz(fgIslemID, Variant(g.IslemID));
        }
    grSiparisListesi->EndUpdate();
}

// Replaces the order on the screen with the focused earlier one. The question comes every time,
// whether or not anything was changed, because Ac discards what is on the screen.
void TTeleMarketSiparis::GecmisSiparisiAc() {
    const int r = grSiparisListesi->FocusedRecordIndex();
    if (r < 0) return;
    if (!Kitaplik::Sor(
            QStringLiteral("Çalıştığınız cari hesabın başka bir siparişine geçmek istiyorsunuz, ekrandaki "
                           "kaydedilmemiş bilgileriniz kaybolacaktır. Devam etmek istiyor musunuz ?"),
            QStringLiteral("UYARI"), Kitaplik::mrDikkat1, Kitaplik::dgHayir))
        return;
    Ac(grSiparisListesi->Value(r, fgIslemID->Index()).toInt());
}

// The screen's instance from the frame registry, or null if the frame returned is of another
// class.
TTeleMarketSiparis* TeleMarketSiparisOrnegi() {
    return qobject_cast<TTeleMarketSiparis*>(FrameOrnegi(&FrameSinifi<TTeleMarketSiparis>()));
}

// Opens the order from elsewhere in the program, and a negative number gives a new order through
// Ac.
void TeleMarketSiparisiAc(int IslemID) {
    TTeleMarketSiparis* ekran = TeleMarketSiparisOrnegi();
    if (!ekran) return;
    // If a frame screen exists but did not bring this one up, the order is not loaded. Without a
    // frame screen the order is loaded all the same.
    if (!FrameEkranindaGoster(&FrameSinifi<TTeleMarketSiparis>(), true, true, false) && FrameEkrani()) return;
    ekran->Ac(IslemID);
}
