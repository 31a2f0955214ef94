/*
 * Runs the modal dialog in which one document line is entered and keeps its quantity, price,
 * discounts, taxes and total in step. Execute stores the document's data and prepares the editors;
 * leaving the code editor looks up the stock, or the income or expense account, and fills in unit,
 * rates and, for a stock, the price. Edited amounts go through AlanlariHesapla, which reads the
 * editors into a struct, has StokSatirHesabi compute it and writes the results back. Hesaplaniyor
 * blocks that while several editors are being filled. Tamam makes the final checks and accepts,
 * leaving the values in the editors.
 */
#include "modules/stock/screens/Form_StokSatirEkle.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/DovizKurlari.h"
#include "modules/stock/StokSatirHesabi.h"
#include "modules/stock/belgeler/StokSatirEkleme.h"
#include "modules/stock/screens/Form_StokSonFiyatlar.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

using namespace FaturaTurleri;

namespace {

// Turkish notation is tried first, so "1.234,5" is 1234.5 and "1.234" is 1234; a text it rejects,
// such as "12.5", is read with a decimal point. Empty and unreadable texts both give 0, so a
// caller that must tell empty from zero has to look at the text itself.
double Sayi(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    double v = QLocale(QLocale::Turkish).toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    return ok ? v : 0;
}
Currency Para(const QLineEdit* e) {
    return Currency::fromDouble(Sayi(e));
}

// The line's values as its editors hold them.
StokSatirHesabi::TSatirDegerleri Degerler(const TStok_SatirEkle_Sanal& d) {
    // Quantity and price stay double because they are shown with up to eight places; the rest is
    // Currency. The withholding code is not part of the struct: its amount comes from the function
    // AlanlariHesapla passes along.
    StokSatirHesabi::TSatirDegerleri s;
    s.aMiktar = Sayi(d.aMiktar);
    s.aFiyat = Sayi(d.aFiyat);
    s.aToplam = Para(d.aToplam);
    for (size_t i = 0; i < 8; ++i)
        s.aIskOran[i] = Para(d.aIskOran[i]);
    s.aISKtutar = Para(d.aISKtutar);
    s.aAraToplam = Para(d.aAraToplam);
    s.aOTVoran = Para(d.aOTVoran);
    s.aOTVtutar = Para(d.aOTVtutar);
    s.aKDVoran = Para(d.aKDVoran);
    s.aKDVTutar = Para(d.aKDVTutar);
    s.aKdvTevkifatTutari = Para(d.aKdvTevkifatTutari);
    s.aStopajOran = Para(d.aStopajOran);
    s.aStopajTutar = Para(d.aStopajTutar);
    s.aOzelIslemV = Para(d.aOzelIslemV);
    s.aGToplam = Para(d.aGToplam);
    return s;
}

// Money with two places, prices and quantities with up to eight, rates without trailing zeros.
using StokEkranlari::ParaMetni;
// Formats with eight places and cuts the tail: 12.5 becomes "12,50000000" and then "12,5". Sayi
// reads the result back, thousands points included.
QString SayiMetni(double v) {
    QString s = QLocale(QLocale::Turkish).toString(v, 'f', 8);
    const QChar ayrac = QLocale(QLocale::Turkish).decimalPoint().at(0);
    // The test for the separator ends the loop once the decimals are gone, so 100 keeps its own
    // zeros.
    while (s.contains(ayrac) && s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(ayrac)) s.chop(1);
    return s;
}
// A zero rate gives an empty text, which aStokKoduExit relies on when it takes an empty aKDVoran
// as a rate still to be filled in.
QString OranMetni(Currency c) {
    return c == Currency() ? QString() : SayiMetni(c.toDouble());
}

// A setting of the firm shown as "Evet" / "Hayır", by its column.
bool AyarEvet(const char* Sutun) {
    // Without a settings source the answer is no, so the rows that depend on a setting stay
    // hidden.
    ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi();
    return a && a->AlanDegeri(QString::fromLatin1(Sutun)).toString().trimmed() == QLatin1String("Evet");
}

// The object name is more than a label: AlanlariHesapla receives it as the name of the changed
// field, and it must match the name StokSatirHesabi knows. EnCok 0 leaves Qt's own length limit.
QLineEdit* Editor(QWidget* Sahip, const char* Ad, int EnCok = 0) {
    auto* e = new QLineEdit(Sahip);
    e->setObjectName(QString::fromLatin1(Ad));
    if (EnCok > 0) e->setMaxLength(EnCok);
    return e;
}

} // namespace

TStok_SatirEkle_Sanal::TStok_SatirEkle_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Stok_SatirEkle_Sanal"));
    setWindowTitle(QStringLiteral("SATIR EKLE"));
    setModal(true);

    // The code's lines: the code with its name, the description, the quantity with its unit; then
    // (after the amounts' editors) the warehouse with its name and the import and export files.
    using E = TStok_SatirEkle_Sanal;
    using MurvaExpress::fbGenis;
    using MurvaExpress::fbYanina;
    using MurvaExpress::fdYok;
    static constexpr MurvaExpress::TFiltreSatiri<E> kKodSatirlari[] = {
        {.Uye = &E::aStokKodu, .Grup = u"Kod", .Baslik = u"Stok Kodu", .Ad = "aStokKodu", .Degisince = fdYok},
        {.Uye = &E::aStokAdi,
         .Grup = u"Kod",
         .Ad = "aStokAdi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok},
        {.Uye = &E::aEkAciklama,
         .Grup = u"Kod",
         .Baslik = u"Ek Açıklama",
         .Ad = "aEkAciklama",
         .Uzunluk = 100,
         .Degisince = fdYok},
        {.Uye = &E::aMiktar, .Grup = u"Kod", .Baslik = u"Miktar", .Ad = "aMiktar", .Degisince = fdYok},
        {.Uye = &E::aBirim,
         .Grup = u"Kod",
         .Ad = "aBirim",
         .Bayraklar = fbYanina,
         .Degisince = fdYok,
         .Hazirla = [](E& d) { d.aBirim->setMinimumWidth(60); }},
    };
    static constexpr MurvaExpress::TFiltreSatiri<E> kDepoSatirlari[] = {
        {.Uye = &E::aDepoListesi,
         .Grup = u"Kod",
         .Baslik = u"Depo",
         .Ad = "aDepoListesi",
         .Degisince = fdYok},
        {.Uye = &E::aDepoAdi,
         .Grup = u"Kod",
         .Ad = "aDepoAdi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok},
    };
    static constexpr MurvaExpress::TFiltreSatiri<E> kDosyaSatirlari[] = {
        {.Uye = &E::aIthalatDosya,
         .Grup = u"Kod",
         .Baslik = u"İthalat Dosyası",
         .Ad = "aIthalatDosya",
         .Degisince = fdYok},
        {.Uye = &E::aIhracatDosya,
         .Grup = u"Kod",
         .Baslik = u"İhracat Dosyası",
         .Ad = "aIhracatDosya",
         .Degisince = fdYok},
    };
    auto* kod = new QFormLayout;
    fKodAlanlari = kod;
    MurvaExpress::TFiltreBandi bant(this, kod);
    bant.GrupFormu(QStringLiteral("Kod"), kod);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<E>>(kKodSatirlari), this);
    // The code's caption follows the kind of the document.
    fKodBasligi = static_cast<QLabel*>(kod->itemAt(0, QFormLayout::LabelRole)->widget());

    // Qt's default tab order follows the order of creation. The amount editors are therefore made
    // here, between the code rows and the warehouse, although they are laid out further down.
    aFiyat = Editor(this, "aFiyat");
    aFiyat->setToolTip(QStringLiteral("Yazılan fiyatın kdv hariç fiyatını bulmak için CTRL+D basınız"));
    aToplam = Editor(this, "aToplam");
    for (int i = 0; i < 8; ++i) {
        // The first name has no number and the others count from 2: i = 0 gives "aIskOran", i = 1
        // "aIskOran2", i = 7 "aIskOran8".
        const QByteArray ad = i == 0 ? QByteArray("aIskOran") : "aIskOran" + QByteArray::number(i + 1);
        aIskOran[size_t(i)] = Editor(this, ad.constData(), 7);
    }
    aISKtutar = Editor(this, "aISKtutar");
    aAraToplam = Editor(this, "aAraToplam");
    aAraToplam->setReadOnly(true);
    aOTVoran = Editor(this, "aOTVoran", 10);
    aOTVtutar = Editor(this, "aOTVtutar");
    aKdvTevkifat = Editor(this, "aKdvTevkifat");
    aKdvTevkifatTutari = Editor(this, "aKdvTevkifatTutari");
    aKdvTevkifatTutari->setReadOnly(true);
    aStopajOran = Editor(this, "aStopajOran");
    aStopajTutar = Editor(this, "aStopajTutar");
    aOzelIslemV = Editor(this, "aOzelIslemV");
    aKDVoran = Editor(this, "aKDVoran");
    // The VAT rate comes from the stock card or the account and is not typed; it is also skipped
    // by Tab and mouse.
    aKDVoran->setReadOnly(true);
    aKDVoran->setFocusPolicy(Qt::NoFocus);
    aKDVTutar = Editor(this, "aKDVTutar");
    aGToplam = Editor(this, "aGToplam");
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<E>>(kDepoSatirlari), this);
    aGenisAciklama_GY = new QPlainTextEdit(this);
    aGenisAciklama_GY->setObjectName(QStringLiteral("aGenisAciklama_GY"));
    aGenisAciklama_GY->setTabChangesFocus(true);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<E>>(kDosyaSatirlari), this);

    // the price group: prices, amounts, discounts, taxes and the total
    auto* fiyatlar = new QGroupBox(this);
    fiyatlar->setObjectName(QStringLiteral("lyFiyatDegerleri"));
    fFiyatGrubu = fiyatlar;
    auto* f = new QGridLayout(fiyatlar);
    auto* sonFiyatlar = new QPushButton(QStringLiteral("..."), fiyatlar);
    sonFiyatlar->setObjectName(QStringLiteral("btnSonFiyatlar"));
    sonFiyatlar->setFocusPolicy(Qt::NoFocus);
    sonFiyatlar->setToolTip(QStringLiteral(
        "{F12}      Tuşuna basarak stok hesabına ait son 20 İşlemi fiyatlarını görebilirsiniz..."));
    connect(sonFiyatlar, &QPushButton::clicked, this, [this] { SonFiyatlariAc(); });
    int r = 0;
    // Adds one row and returns its widgets so that a tax's row can be hidden as a whole. Without a
    // side widget the main one is entered twice, which does no harm when only visibility is set.
    auto satir = [&](const QString& Baslik, QWidget* w, QWidget* yan = nullptr) {
        auto* l = new QLabel(Baslik, fiyatlar);
        // Captions that name the currency are remembered without their last six characters, "(TL)
        // :". "Tutar (TL) :" is kept as "Tutar ", and Execute adds the document's currency to it;
        // with the code USD it reads "Tutar (USD) :".
        if (Baslik.endsWith(QStringLiteral("(TL) :"))) fParaBasliklari.push_back({l, Baslik.chopped(6)});
        f->addWidget(l, r, 0);
        f->addWidget(w, r, 1);
        if (yan) f->addWidget(yan, r, 2);
        ++r;
        return std::vector<QWidget*>{l, w, yan ? yan : w};
    };
    satir(QStringLiteral("Fiyatı (TL) :"), aFiyat, sonFiyatlar);
    satir(QStringLiteral("Tutar (TL) :"), aToplam);
    auto* iskontolar = new QWidget(fiyatlar);
    // Execute and AyarGorunurlukleri find this widget by its name.
    iskontolar->setObjectName(QStringLiteral("LISKONTOLAR"));
    auto* il = new QHBoxLayout(iskontolar);
    il->setContentsMargins(0, 0, 0, 0);
    for (QLineEdit* e : aIskOran)
        il->addWidget(e);
    satir(QStringLiteral("İskonto Oranları % :"), iskontolar);
    satir(QStringLiteral("İskonto (TL) :"), aISKtutar);
    satir(QStringLiteral("Ara Toplam (TL) :"), aAraToplam);
    fOtvGrubu = satir(QStringLiteral("Ö.T.V (TL) :"), aOTVoran, aOTVtutar);
    fStopajGrubu = satir(QStringLiteral("Stopaj (TL) :"), aStopajOran, aStopajTutar);
    fOzelIletisimGrubu = satir(QStringLiteral("Özel İletişim V. (TL) :"), aOzelIslemV);
    satir(QStringLiteral("KDV (TL) :"), aKDVoran, aKDVTutar);
    fTevkifatGrubu = satir(QStringLiteral("KDV Tevkifatı :"), aKdvTevkifat, aKdvTevkifatTutari);
    satir(QStringLiteral("Toplam (TL) :"), aGToplam);

    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    tamam->setObjectName(QStringLiteral("mdTamam"));
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    iptal->setObjectName(QStringLiteral("mdIptal"));
    // Keeps these two from becoming the dialog's default button, so Enter in an editor neither
    // confirms nor cancels the line through them.
    tamam->setAutoDefault(false);
    iptal->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // F2 confirms from whichever editor of the window has the focus.
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] { Tamam(); });

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(kod);
    ana->addWidget(fiyatlar);
    fGenisAciklamaBasligi = new QLabel(QStringLiteral("Geniş Açıklama"), this);
    ana->addWidget(fGenisAciklamaBasligi);
    ana->addWidget(aGenisAciklama_GY);
    ana->addLayout(dugmeler);

    // every change of an amount editor recomputes the line under that editor's name
    QList<QLineEdit*> hesaplananlar = {
        aMiktar,     aFiyat,       aToplam,     aISKtutar, aOTVoran,           aOTVtutar,
        aStopajOran, aStopajTutar, aOzelIslemV, aKDVTutar, aKdvTevkifatTutari, aGToplam};
    for (QLineEdit* e : aIskOran)
        hesaplananlar << e;
    // textEdited is sent for typing but not for setText. Code that fills an editor must therefore
    // call AlanlariHesapla itself, and the results written back do not start another round.
    for (QLineEdit* e : hesaplananlar)
        connect(e, &QLineEdit::textEdited, this, [this, e] { AlanlariHesapla(e->objectName()); });
    connect(aMiktar, &QLineEdit::editingFinished, this,
            [this] { AlanlariHesapla(QStringLiteral("aMiktar")); });
    // The filter lets eventFilter see the focus leave the discount and code editors and catch the
    // price editor's keys.
    for (QLineEdit* e : aIskOran)
        e->installEventFilter(this);
    aStokKodu->installEventFilter(this);
    aFiyat->installEventFilter(this);
    connect(aDepoListesi, &QLineEdit::editingFinished, this, [this] { aDepoListesiExit(); });
    connect(aKdvTevkifat, &QLineEdit::editingFinished, this, [this] { aKdvTevkifatExit(); });
    connect(aIthalatDosya, &QLineEdit::editingFinished, this, [this] { DosyaExit(false); });
    connect(aIhracatDosya, &QLineEdit::editingFinished, this, [this] { DosyaExit(true); });
}

namespace {

// A pick list of the kind searched with the text; the chosen code, or nothing when cancelled.
std::optional<QString> Sec(KodGirisi::TSecimListesiTuru Tur, const QString& Metin, int AltTur = 0) {
    // An empty optional means cancelled, which callers keep apart from a chosen code. AltTur
    // narrows the list, for instance to import (0) or export (1) files.
    KodGirisi::TSecimIstegi istek;
    istek.Tur = Tur;
    istek.AltTur = AltTur;
    istek.AramaMetni = Metin;
    QString kod;
    if (!KodGirisi::SecimListesiAc(istek, kod)) return std::nullopt;
    return kod;
}

// As long as no rights are loaded, access is granted; afterwards the named screen needs ytErisim.
bool Erisim(const char* Ekran) {
    return !YetkiKontrol::YetkilerYuklendi() ||
           YetkiKontrol::EkranYetkileri(QString::fromLatin1(Ekran)).contains(YetkiKontrol::ytErisim);
}

} // namespace

// The typed text is first tried as a code and, if no record has it, becomes the search text of the
// pick list. A cancelled choice puts the focus back here; a found record replaces the text with
// its own code and name.
void TStok_SatirEkle_Sanal::aDepoListesiExit() {
    const QString metin = aDepoListesi->text().trimmed();
    if (metin.isEmpty()) {
        aDepoAdi->clear();
        return;
    }
    Kitaplik::TDepoKaydi d;
    QString kod = metin;
    if (!Kitaplik::DepoKaydiOku(Variant(kod), 0, d)) {
        const std::optional<QString> secilen = Sec(KodGirisi::slDepo, metin);
        if (!secilen || !Kitaplik::DepoKaydiOku(Variant(*secilen), 0, d)) {
            aDepoListesi->setFocus();
            return;
        }
    }
    aDepoListesi->setText(d.DepoKodu);
    aDepoAdi->setText(d.DepoAdi);
}

// Besides checking the code, the lookup fills KDVTevkifatKaydi, whose ratio TevkifatTutari uses.
// An empty code passes and sets the withheld amount to zero.
void TStok_SatirEkle_Sanal::aKdvTevkifatExit() {
    const QString kod = aKdvTevkifat->text().trimmed();
    if (!kod.isEmpty() && !Kitaplik::GrupKaydiOku(Variant(kod), 1, gtKdvTevkifat, KDVTevkifatKaydi)) {
        aKdvTevkifat->setFocus();
        const std::optional<QString> secilen = Sec(KodGirisi::slGrup, kod, int(gtKdvTevkifat));
        if (!secilen || !Kitaplik::GrupKaydiOku(Variant(*secilen), 1, gtKdvTevkifat, KDVTevkifatKaydi))
            return;
        aKdvTevkifat->setText(*secilen);
    }
    // The amount goes into its editor before the recomputation, since AlanlariHesapla reads the
    // editors and treats the named one as the given value.
    const Currency tevkifat = TevkifatTutari(Para(aKDVTutar), Para(aKdvTevkifatTutari));
    aKdvTevkifatTutari->setText(ParaMetni(tevkifat));
    AlanlariHesapla(QStringLiteral("aKdvTevkifatTutari"));
}

// Onceki is returned when the amount cannot be worked out, so a half-typed code or a VAT of zero
// does not wipe out the amount already there. An empty code does give zero.
Currency TStok_SatirEkle_Sanal::TevkifatTutari(Currency KdvTutari, Currency Onceki) {
    const QString kod = aKdvTevkifat->text().trimmed();
    if (kod.isEmpty()) return Currency();
    // The record of the code as last read; a code typed since is read again.
    if (KDVTevkifatKaydi.GrupKodu.trimmed() != kod &&
        !Kitaplik::GrupKaydiOku(Variant(kod), 1, gtKdvTevkifat, KDVTevkifatKaydi))
        return Onceki; // an unknown code: the picker comes when the code is left
    if (KdvTutari <= Currency()) return Onceki;
    const Kitaplik::TGrupKaydi& g = KDVTevkifatKaydi;
    // VAT times Carpan over Bolen, rounded to two places: 18.37 at 7/10 is 12.859 and gives 12.86.
    // A Bolen of 0 counts as 1, which avoids dividing by zero.
    return Currency::fromDouble(
        std::round(KdvTutari.toDouble() / (g.Bolen == 0 ? 1 : g.Bolen) * g.Carpan * 100) / 100);
}

void TStok_SatirEkle_Sanal::DosyaExit(bool Ihracat) {
    QLineEdit* e = Ihracat ? aIhracatDosya : aIthalatDosya;
    const QString metin = e->text().trimmed();
    // Leaving the editor empty does not touch the other file's editor; that one is cleared when a
    // number here has been accepted.
    if (metin.isEmpty()) return;
    const int tip = Ihracat ? 1 : 0;
    Kitaplik::TIthalatIhracatKaydi k;
    if (!Kitaplik::IthalatIhracatKaydiOku(metin, tip, k)) {
        const std::optional<QString> secilen = Sec(KodGirisi::slIthalatIhracat, metin, tip);
        if (!secilen || !Kitaplik::IthalatIhracatKaydiOku(*secilen, tip, k)) {
            e->setFocus();
            return;
        }
    }
    e->setText(k.DOSYA_NO);
    // A line belongs to one file: an import or an export one.
    (Ihracat ? aIthalatDosya : aIhracatDosya)->clear();
}

// Does for income and expense invoices what aStokKoduExit does for stocks, without a price lookup.
// If the code is unknown and the choice is cancelled, the editors stay as they are and the focus
// returns to the code.
void TStok_SatirEkle_Sanal::GelirGiderKoduCoz(const QString& Kod) {
    const bool gider = fBelgeTuru == sbtGiderFaturasi;
    Kitaplik::TGiderHesaplari h;
    const auto oku = [gider, &h](const QString& k) {
        return gider ? Kitaplik::GiderKaydiOku(Variant(k), 0, h) : Kitaplik::GelirKaydiOku(Variant(k), 0, h);
    };
    if (!oku(Kod)) {
        const std::optional<QString> secilen = Sec(gider ? KodGirisi::slGider : KodGirisi::slGelir, Kod);
        if (!secilen || !oku(*secilen)) {
            aStokKodu->setFocus();
            return;
        }
    }
    // Holds back recomputation until code, unit and rates all belong to the new account; one run
    // from the quantity follows at the end.
    Hesaplaniyor = true;
    aStokKodu->setText(h.KOD);
    aStokAdi->setText(h.ADI);
    aBirim->setText(h.BIRIM);
    if (!fKdvdenMuaf) aKDVoran->setText(OranMetni(h.KDV_ORAN));
    aOTVoran->setText(OranMetni(h.OTVORAN));
    aStopajOran->setText(OranMetni(h.STOPAJORAN));
    // Remembered so that leaving the editor again with the same code does not overwrite rates
    // changed by hand.
    fOncekiStokKodu = h.KOD;
    Hesaplaniyor = false;
    AlanlariHesapla(QStringLiteral("aMiktar"));
}

// Prepares the dialog for one line and shows it. With yeni the editors are emptied and the
// discounts preset; otherwise they keep what they hold, so the values of an existing line have to
// be in them before the call.
bool TStok_SatirEkle_Sanal::Execute(Currency DovizKuru, FaturaTurleri::TStokBelgeTuru BelgeTuru,
                                    TDateTime BelgeTarihi, bool yeni, bool TutarGerekli, int OrjinalDoviz,
                                    int DovizCinsi, const QString& CariKodu, bool FormuGoster, int FaturaTipi,
                                    int fKayitTipi) {
    (void)TutarGerekli, (void)fKayitTipi;
    if (!Erisim("TSatirEklemeEkrani")) {
        Kitaplik::Bildir(
            QStringLiteral("Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz yok. Lütfen Yöneticinize "
                           "Başvurunuz."),
            QStringLiteral("YETKI İHLALİ"), Kitaplik::mrTamam1);
        return false;
    }
    // The prices and amounts are shown to those who may see prices.
    fFiyatGrubu->setVisible(Erisim("TFiyatBilgisi"));
    fDovizCinsi = DovizCinsi;
    fCariKodu = CariKodu;
    // Kinds of document after the last known one are treated as a sales invoice.
    fBelgeTuru = int(BelgeTuru) > StokSatirEkleme::kSonBelgeTuru ? sbtSatisFaturasi : BelgeTuru;
    fBelgeTarihi = BelgeTarihi;
    fOrjinalDoviz = OrjinalDoviz;
    fDovizKuru = DovizKuru;
    Kitaplik::TCariKaydi cari;
    const bool cariVar = !CariKodu.isEmpty() && Kitaplik::CariKaydiOku(CariKodu, 0, cari);
    if (yeni) {
        EditorleriTemizle();
        fOncekiStokKodu.clear();
        fStok = Kitaplik::TStokKaydi();
        // An ID of -1 stands for "no stock resolved" throughout the dialog.
        fStok.ID = -1;
        const std::array<Currency, 8> cariOranlari = {
            cari.Iskonto_Orani1, cari.Iskonto_Orani2, cari.Iskonto_Orani3, cari.Iskonto_Orani4,
            cari.Iskonto_Orani5, cari.Iskonto_Orani6, cari.Iskonto_Orani7, cari.Iskonto_Orani8};
        // One positive bulk rate is enough for all eight to come from the bulk set; the two sets
        // are not mixed. With bulk rates 0, 5, 0 and so on and a party's first rate of 10, the
        // first editor stays empty and the second shows 5.
        bool toplu = false;
        for (Currency c : fIskOranToplu)
            toplu = toplu || c > Currency();
        for (int i = 0; i < 8; ++i)
            aIskOran[size_t(i)]->setText(
                OranMetni(toplu ? fIskOranToplu[size_t(i)] : cariOranlari[size_t(i)]));
    }
    // For such an invoice the VAT rate is not filled in from the card or the account.
    fKdvdenMuaf = FaturaTipi != 0;
    const bool uretim = fBelgeTuru == sbtUretimFisi;
    findChild<QWidget*>(QStringLiteral("LISKONTOLAR"))->setVisible(!uretim);
    aISKtutar->setVisible(!uretim);
    aAraToplam->setVisible(!uretim);
    // The withholding row appears when the party has a withholding code or the line already holds
    // an amount.
    const bool tevkifat =
        (cariVar && !cari.KDV_TEVKIFAT.trimmed().isEmpty()) || Para(aKdvTevkifatTutari) > Currency();
    for (QWidget* w : fTevkifatGrubu)
        w->setVisible(tevkifat);
    VergiGruplariniAyarla();
    // Runs after the production slip's discounts were hidden above, and leaves them alone for that
    // kind.
    AyarGorunurlukleri();
    for (const auto& [l, b] : fParaBasliklari)
        l->setText(b + u'(' + DovizKoduMetni(fDovizCinsi) + QStringLiteral(") :"));
    // The editors are fully prepared at this point, so a caller can work with them unseen; here
    // false does not mean that the user cancelled.
    if (!FormuGoster) return false;
    aStokKodu->setFocus();
    return exec() == QDialog::Accepted;
}

// The rates are used by the next Execute for a new line, so they have to be set before it. They
// stay in force for later lines until they are set again.
void TStok_SatirEkle_Sanal::IskOranlariAl(const std::array<Currency, 8>& Oranlar) {
    fIskOranToplu = Oranlar;
}

void TStok_SatirEkle_Sanal::EditorleriTemizle() {
    // Covers the read-only editors too. clear() sends no textEdited, so emptying the line does not
    // recompute it once per editor.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    aStokAdi->clear();
    aBirim->clear();
    aDepoAdi->clear();
}

// AlanAdi names the editor whose value is taken as given. The editors change only if the
// computation reports a result, and the VAT rate is not written back because it serves as input
// alone.
void TStok_SatirEkle_Sanal::AlanlariHesapla(const QString& AlanAdi) {
    if (Hesaplaniyor) return;
    Hesaplaniyor = true;
    StokSatirHesabi::TSatirDegerleri s = Degerler(*this);
    // Every recomputation of the VAT recomputes the withholding from its code.
    const auto tevkifat = [this, onceki = s.aKdvTevkifatTutari](Currency Kdv) {
        return TevkifatTutari(Kdv, onceki);
    };
    if (StokSatirHesabi::AlanlariHesapla(s, AlanAdi, tevkifat)) {
        // the editor being typed in keeps its text as typed
        auto yaz = [&AlanAdi](QLineEdit* e, const QString& t) {
            // Rewriting the named editor would disturb typing: "12," in the price would at once
            // become "12" and lose its comma. Equal texts are skipped, which leaves cursor and
            // selection alone in the others.
            if (e->objectName() != AlanAdi && e->text() != t) e->setText(t);
        };
        yaz(aMiktar, SayiMetni(s.aMiktar));
        yaz(aFiyat, SayiMetni(s.aFiyat));
        yaz(aToplam, ParaMetni(s.aToplam));
        for (int i = 0; i < 8; ++i)
            yaz(aIskOran[size_t(i)], OranMetni(s.aIskOran[size_t(i)]));
        yaz(aISKtutar, ParaMetni(s.aISKtutar));
        yaz(aAraToplam, ParaMetni(s.aAraToplam));
        yaz(aOTVoran, OranMetni(s.aOTVoran));
        yaz(aOTVtutar, ParaMetni(s.aOTVtutar));
        yaz(aKDVTutar, ParaMetni(s.aKDVTutar));
        yaz(aKdvTevkifatTutari, ParaMetni(s.aKdvTevkifatTutari));
        yaz(aStopajOran, OranMetni(s.aStopajOran));
        yaz(aStopajTutar, ParaMetni(s.aStopajTutar));
        yaz(aOzelIslemV, ParaMetni(s.aOzelIslemV));
        yaz(aGToplam, ParaMetni(s.aGToplam));
    }
    Hesaplaniyor = false;
}

// Resolves the code when the focus leaves its editor. The stock is reset first, so a code that is
// not found cannot leave the previous card's data in fStok.
void TStok_SatirEkle_Sanal::aStokKoduExit() {
    const QString metin = aStokKodu->text().trimmed();
    fStok = Kitaplik::TStokKaydi();
    fStok.ID = -1;
    if (metin.isEmpty()) {
        EditorleriTemizle();
        VergiGruplariniAyarla();
        return;
    }
    // These two kinds take their codes from the accounts, so fStok stays unresolved for them.
    if (fBelgeTuru == sbtGiderFaturasi || fBelgeTuru == sbtGelirFaturasi) {
        if (metin != fOncekiStokKodu) GelirGiderKoduCoz(metin);
        return;
    }
    if (!StokSatirEkleme::StokSatiri(fBelgeTuru)) return; // later kinds resolve nothing
    // With an unchanged code the card is read again, because fStok was reset above, but price,
    // rates and texts the user may have altered stay. Only an empty VAT rate is filled in.
    if (metin == fOncekiStokKodu) {
        if (StokSatirEkleme::StokKodunuCoz(metin, fStok) && aKDVoran->text().isEmpty() && !fKdvdenMuaf)
            aKDVoran->setText(OranMetni(StokSatirEkleme::StokKdvOrani(fStok, fBelgeTuru)));
        return;
    }
    if (!StokSatirEkleme::StokKodunuCoz(metin, fStok)) {
        Kitaplik::Bildir(QStringLiteral("\"%1\" kodlu stok kartı bulunamadı.").arg(metin),
                         QStringLiteral("DİKKAT"));
        return;
    }
    // From here to the price the editors are filled without recomputing, so no total is made from
    // the new rates and the old price.
    Hesaplaniyor = true;
    aStokKodu->setText(fStok.Stok_Kodu);
    aStokAdi->setText(fStok.Stok_Adi);
    aBirim->setText(fStok.Birim);
    aEkAciklama->setText(fStok.STOK_EK_ACIKLAMA);
    aGenisAciklama_GY->setPlainText(fStok.GENIS_ACIKLAMA);
    aOTVoran->setText(OranMetni(fStok.OTVORAN));
    aStopajOran->setText(OranMetni(fStok.STOPAJORAN));
    if (Sayi(aMiktar) <= 0) aMiktar->clear();
    if (!fKdvdenMuaf) aKDVoran->setText(OranMetni(StokSatirEkleme::StokKdvOrani(fStok, fBelgeTuru)));
    // The card's own spelling is remembered, the same text the editor now shows, so the next
    // comparison matches.
    fOncekiStokKodu = fStok.Stok_Kodu;
    VergiGruplariniAyarla();
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (db) {
        // The price is looked up by the document's price type, currency and date. It may be in
        // another currency, which FiyatCevir converts below, asking for the party's rate on the
        // document's date through the function passed to it.
        const StokSatirEkleme::TFiyatlarBilgisi f = StokSatirEkleme::StokFiyatlarindanFiyatBul(
            *db, StokSatirEkleme::FiyatTipi(fBelgeTuru), fStok, QString(), fDovizCinsi, fBelgeTarihi);
        Kitaplik::TCariKaydi cari;
        if (!fCariKodu.isEmpty()) Kitaplik::CariKaydiOku(fCariKodu, 0, cari);
        const Currency fiyat = StokSatirEkleme::FiyatCevir(
            f.Fiyat, f.DovizCinsi, fDovizCinsi, fOrjinalDoviz, fDovizKuru, [&](int32_t Doviz) {
                return OrtakIslemler::CariDovizKuru(*db, DovizKoduMetni(Doviz), cari, fBelgeTarihi.toQDate());
            });
        aFiyat->setText(SayiMetni(fiyat.toDouble()));
    }
    Hesaplaniyor = false;
    // Has to follow the release of Hesaplaniyor, as the call would otherwise return at once.
    AlanlariHesapla(QStringLiteral("aFiyat"));
}

bool TStok_SatirEkle_Sanal::eventFilter(QObject* o, QEvent* e) {
    // The event is not consumed, so the editor still handles its own loss of focus.
    if (o == aStokKodu && e->type() == QEvent::FocusOut) aStokKoduExit();
    if (o == aFiyat && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // F12 and Ctrl+D act in the price editor only and are consumed there, so the editor itself
        // does not see them.
        if (k->key() == Qt::Key_F12) {
            SonFiyatlariAc();
            return true;
        }
        if (k->key() == Qt::Key_D && k->modifiers() == Qt::ControlModifier) {
            KdvHaricYap();
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut)
        for (QLineEdit* r : aIskOran)
            if (o == r && !IskontoOraniGecerli(r)) {
                // The focus is still on its way to another widget, which would override a direct
                // setFocus. The queued call runs after the move has ended and brings it back.
                QMetaObject::invokeMethod(
                    r, [r] { r->setFocus(); }, Qt::QueuedConnection);
                break;
            }
    return QDialog::eventFilter(o, e);
}

// An empty rate is accepted and 100 is still valid; 100,5 brings the message.
bool TStok_SatirEkle_Sanal::IskontoOraniGecerli(QLineEdit* e) {
    if (e->text().trimmed().isEmpty() || Sayi(e) <= 100) return true;
    Kitaplik::Bildir(QStringLiteral("100'Veya Daha küçük bir değer giriniz."), QStringLiteral("Yanlış değer"),
                     Kitaplik::mrProblem);
    return false;
}

void TStok_SatirEkle_Sanal::SonFiyatlariAc() {
    if (aStokKodu->text().trimmed().isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Son Fiyatları görmek için öncelikle stok hesabı seçiniz."),
                         QStringLiteral("DİKKA"), Kitaplik::mrTamam1);
        return;
    }
    TStok_Son_Fiyatlar_Sanal* d = Stok_Son_Fiyatlar_SanalOrnegi();
    if (!d->Execute(aStokKodu->text().trimmed(), fCariKodu)) return;
    // The price in foreign currency is taken only if the document has both an original currency
    // and a currency other than 0; otherwise the local one is used.
    const bool doviz = fOrjinalDoviz != 0 && fDovizCinsi != 0;
    aFiyat->setText(SayiMetni((doviz ? d->SecilenFiyatDoviz : d->SecilenFiyat).toDouble()));
    AlanlariHesapla(QStringLiteral("aFiyat"));
}

// Takes the typed price as including VAT and writes the net price into the same editor, so a
// second press would take the VAT off once more.
void TStok_SatirEkle_Sanal::KdvHaricYap() {
    aFiyat->setText(SayiMetni(OrtakBelgeIslemleri::KdvHaricTutar(Para(aKDVoran), Para(aFiyat)).toDouble()));
    AlanlariHesapla(QStringLiteral("aFiyat"));
}

// The order matters: the line is recomputed first, because all the following checks read the
// editors.
void TStok_SatirEkle_Sanal::Tamam() {
    // An empty name matches no editor, so the one last typed in is also rewritten in its standard
    // form.
    AlanlariHesapla(QString());
    // Checked again here because F2 confirms without the focus leaving a discount editor.
    for (QLineEdit* r : aIskOran)
        if (!IskontoOraniGecerli(r)) return r->setFocus();
    if (!SatirKontrolEt()) return;
    StokSatirHesabi::TSatirDegerleri s = Degerler(*this);
    const StokSatirHesabi::TToplamKontrolu k = StokSatirHesabi::ToplamlariKontrolEt(s);
    // When the parts and the total disagree the user decides: a no leads to the VAT amount for
    // correction, a yes adds the difference to the VAT, and only that editor is then updated.
    if (!k.Tutarli()) {
        if (!Kitaplik::Sor(StokSatirHesabi::ToplamFarkiSorusu(k), QStringLiteral("TOPLAMLARDA HATA"),
                           Kitaplik::mrProblem, Kitaplik::dgEvet)) {
            aKDVTutar->setFocus();
            return;
        }
        StokSatirHesabi::FarkiKdvyeEkle(s, k);
        aKDVTutar->setText(ParaMetni(s.aKDVTutar));
    }
    accept();
}

bool TStok_SatirEkle_Sanal::SatirKontrolEt() {
    bool tamam = true;
    if (aStokKodu->text().trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Stok Kodu"), aStokKodu, tamam);
    if (Sayi(aMiktar) <= 0) Kitaplik::EksikBilgiUyarisi(QStringLiteral("Miktar"), aMiktar, tamam);
    // The text is tested and not the value, so a price of 0 is accepted while an empty one is not.
    if (aFiyat->text().trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("TL Fiyatı"), aFiyat, tamam);
    if (!tamam) return false;
    // These kinds need no questions about stock, so the filled-in editors are enough.
    if (fBelgeTuru == sbtUretimRecetesi || fBelgeTuru == sbtDepoVirman ||
        !StokSatirEkleme::StokSatiri(fBelgeTuru))
        return true;
    // For an existing line the code editor may not have been left yet, in which case fStok is
    // unresolved or belongs to an earlier line.
    if (fStok.ID == -1 || fStok.Stok_Kodu != aStokKodu->text().trimmed())
        StokSatirEkleme::StokKodunuCoz(aStokKodu->text(), fStok);
    StokSatirEkleme::TSatirDurumu d;
    d.Tur = fBelgeTuru;
    d.Stok = fStok;
    d.Miktar = Sayi(aMiktar);
    d.KdvTutari = Para(aKDVTutar);
    Variant ayar;
    ProgramAyarlari::AyarDegeriOku(20, ayar);
    d.EksiBakiyeUyarisi = ayar.toBool();
    // Without a resolved card there is no remaining quantity to read, and KalanMiktar keeps its
    // initial value.
    if (fStok.ID != -1) {
        Kitaplik::TStokAnalizBilgisi a;
        Kitaplik::StokAnalizBilgisiOku(fStok.Stok_Kodu, a);
        d.KalanMiktar = a.KalanMiktar.toDouble();
    }
    bool sonuc = true;
    // The loop goes on after a no, so the user sees each question; a single no is enough to refuse
    // the line.
    for (const StokSatirEkleme::TSoru& s : StokSatirEkleme::SatirSorulari(d))
        if (!Kitaplik::Sor(s.Metin, s.Baslik, s.Dikkat ? Kitaplik::mrDikkat1 : Kitaplik::mrSoru))
            sonuc = false;
    return sonuc;
}

void TStok_SatirEkle_Sanal::AyarGorunurlukleri() {
    const bool gider = fBelgeTuru == sbtGiderFaturasi || fBelgeTuru == sbtGelirFaturasi;
    fKodAlanlari->setRowVisible(aEkAciklama, AyarEvet("STOK_EK_ACIKLAMA"));
    // Row 3 is the warehouse, after code, extra description and quantity. A row added before it in
    // kKodSatirlari would shift this number.
    fKodAlanlari->setRowVisible(3, !gider && AyarEvet("DEPO"));
    fKodAlanlari->setRowVisible(aIthalatDosya, AyarEvet("ITHALATDOSYA"));
    fKodAlanlari->setRowVisible(aIhracatDosya, AyarEvet("IHRACATDOSYA"));
    const bool genis = AyarEvet("GENIS_ACIKLAMA_VAR");
    fGenisAciklamaBasligi->setVisible(genis);
    aGenisAciklama_GY->setVisible(genis);
    // On a production slip the discounts were hidden by Execute, and the setting must not bring
    // them back.
    if (fBelgeTuru != sbtUretimFisi)
        findChild<QWidget*>(QStringLiteral("LISKONTOLAR"))->setVisible(AyarEvet("ISKONTO"));
    fKodBasligi->setText(fBelgeTuru == sbtGiderFaturasi   ? QStringLiteral("Gider Kodu")
                         : fBelgeTuru == sbtGelirFaturasi ? QStringLiteral("Gelir Kodu")
                                                          : QStringLiteral("Stok Kodu"));
}

void TStok_SatirEkle_Sanal::VergiGruplariniAyarla() {
    // a group is shown when the stock has an accounting code for its tax or the line carries it
    auto goster = [](const std::vector<QWidget*>& Grup, bool Gorunur) {
        for (QWidget* w : Grup)
            w->setVisible(Gorunur);
    };
    const bool stok = fStok.ID != -1;
    // The amounts count as well as the card, so a line with an excise rate of 10 shows the row
    // even if its stock has no accounting code for that tax, and no value is hidden from the user.
    goster(fOtvGrubu, (stok && !fStok.MUHASEBE_OTV.trimmed().isEmpty()) || Para(aOTVtutar) > Currency() ||
                          Para(aOTVoran) > Currency());
    goster(fStopajGrubu, (stok && !fStok.MUHASEBE_STOPAJ.trimmed().isEmpty()) ||
                             Para(aStopajTutar) > Currency() || Para(aStopajOran) > Currency());
    goster(fOzelIletisimGrubu,
           (stok && !fStok.MUHASEBE_OZISLEM.trimmed().isEmpty()) || Para(aOzelIslemV) > Currency());
}

// One dialog without a parent is made on the first call and used for all lines. Its editors and
// bulk rates outlast a call, so the result can be read after Execute, but a new line needs yeni to
// start empty.
TStok_SatirEkle_Sanal* Stok_SatirEkle_SanalOrnegi() {
    static TStok_SatirEkle_Sanal* d = new TStok_SatirEkle_Sanal;
    return d;
}
