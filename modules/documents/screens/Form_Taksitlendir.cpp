/*
 * Builds and drives the instalment window: Hazirla loads one document into the editors and empties
 * the table, the automatic plan or hand edits fill it, and saving or printing reads it back.
 * Bilgiler and Plan are the two readers the actions work through, so what is saved or printed is
 * what the widgets hold, while the document's id, amount and number travel in fields. PlaniGoster
 * writes the rows and raises fDolduruluyor meanwhile, so the footer is not summed over a
 * half-filled table. The window is shared for the whole session, so Hazirla has to run before each
 * document.
 */
#include "modules/documents/screens/Form_Taksitlendir.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikSorgu.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "platform/types/FormatFloat.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace Taksitlendirme;

namespace {

// Column numbers of grTaksitler. Their order has to match the header labels set in the
// constructor, because Plan and PlaniGoster address the cells by these values alone.
enum { sNo, sTarih, sTutar, sDurum };

// DortHane keeps up to four decimals. The table cells use it so that Plan reads back the
// calculated amount and not one already cut to two places; captions and the footer use the
// two-place form.
QString Para(Currency c, bool DortHane = false) {
    return SysUtils::FormatCurr(
        DortHane ? QStringLiteral(",0.00##;-,0.00##") : QStringLiteral(",0.00;-,0.00"), c);
}

// Reads an amount in Turkish notation: points are dropped as thousands marks, then the comma
// becomes the decimal point. "1.234,50" turns into "1234,50", then "1234.50", and gives 1234.5. By
// the same rule "12.50" reads as 1250. An empty or unreadable text gives zero, with nothing told
// to the caller.
Currency ParaOku(const QString& Metin) {
    QString m = Metin.trimmed();
    m.remove(u'.');
    m.replace(u',', u'.');
    bool ok = false;
    const double d = m.toDouble(&ok);
    return ok ? Currency::fromDouble(d) : Currency();
}

// An editor left blank counts as zero, so callers need no null check of their own.
Currency Tutar(const TcxCustomEdit* e) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

// Varsayilan stands in for a blank editor only; a typed 0 comes back as 0.
int Tamsayi(const TcxCustomEdit* e, int Varsayilan) {
    const Variant v = e->EditValue();
    return v.isNullOrEmpty() ? Varsayilan : v.toInt();
}

// Each item's value is its position, counted from 0. The order of the captions is therefore part
// of the meaning: moving "Günlük" away from second place would break the comparison with tpGunluk
// and the indexes handed to the plan calculation.
TvxImageComboBox* Sirali(std::initializer_list<const char16_t*> Ogeler) {
    auto* k = new TvxImageComboBox;
    int i = 0;
    for (const char16_t* m : Ogeler)
        k->Properties()->Add(QString::fromUtf16(m), Variant(i++));
    return k;
}

Kitaplik::TEkranArayuzu& Ekran() {
    return Kitaplik::EkranArayuzu();
}

} // namespace

// Creates the widgets with no document in them. The buttons are wired at the end, when the editors
// and the table they work on exist; Hazirla supplies the values later.
TTaksitlendir_Sanal::TTaksitlendir_Sanal(QWidget* parent) : TModalPencere(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Taksitlendir_Sanal"));
    setWindowTitle(QStringLiteral("TAKSİTLENDİRME SİHİRBAZI"));
    resize(860, 620);
    auto* ana = new QVBoxLayout(this);

    auto* belge = new QGroupBox(QStringLiteral("Belge Bilgileri"));
    auto* b = new QGridLayout(belge);
    auto etiket = [](const QString& m) { return new QLabel(m); };
    // A caption with its editor beside it, the editor over Genislik columns.
    auto satir = [&](QGridLayout* g, const QString& m, QWidget* e, int r, int c, int Genislik = 1) {
        g->addWidget(etiket(m), r, c);
        g->addWidget(e, r, c + 1, 1, Genislik);
    };
    aCariKodu = new TvxTextEdit;
    aCariKodu->SetReadOnly(true);
    aUnvan = new TvxLabel;
    aBelgeNo = new TvxLabel;
    aBelgeTutari = new TvxLabel;
    aBelgeTarihi = new TvxDateEdit;
    aOrjinalDoviz = new TvxImageComboBox;
    aDovizCinsi = new TvxImageComboBox;
    aDovizKuru = new TvxCurrencyEdit;
    aAciklama = new TvxTextEdit;
    aTakipKodu = new TvxTextEdit;
    // The currency lists are filled once, here. Hazirla finds its entries in them with
    // IndexOfValue, so they must be in place before the first document is loaded.
    KavData::BelgeParaTuruKutusuDoldur(aOrjinalDoviz);
    KavData::DovizCinsiKutusuDoldur(aDovizCinsi, false);
    satir(b, QStringLiteral("Cari Hesap Unvanı :"), aCariKodu, 0, 0);
    b->addWidget(aUnvan, 0, 2, 1, 3);
    satir(b, QStringLiteral("Belge No :"), aBelgeNo, 1, 0);
    satir(b, QStringLiteral("Toplam Tutarı :"), aBelgeTutari, 1, 2);
    satir(b, QStringLiteral("Belge Tarihi :"), aBelgeTarihi, 2, 0);
    satir(b, QStringLiteral("Orjinal Belge"), aOrjinalDoviz, 2, 2);
    satir(b, QStringLiteral("Döviz Cinsi"), aDovizCinsi, 3, 0);
    satir(b, QStringLiteral("Döviz Kuru"), aDovizKuru, 3, 2);
    satir(b, QStringLiteral("Açıklama"), aAciklama, 4, 0, 3);
    satir(b, QStringLiteral("Takip Kodu :"), aTakipKodu, 5, 0);
    ana->addWidget(belge);

    auto* taksit = new QGroupBox(QStringLiteral("Taksit Bilgileri"));
    auto* t = new QGridLayout(taksit);
    aPesinatTutari = new TvxCurrencyEdit;
    aPesinatTutari->setObjectName(QStringLiteral("aPesinatTutari"));
    aPesinatTarihi = new TvxDateEdit;
    aAylikFaizOrani = new TvxCurrencyEdit;
    aTaksitPeryodu = Sirali({u"Aylık", u"Günlük", u"Yıllık"});
    aGunPeryodu = new TvxSpinEdit;
    aTaksitSayisi = new TvxSpinEdit;
    aTaksitSayisi->setObjectName(QStringLiteral("aTaksitSayisi"));
    aIlkTaksitTarihi = new TvxDateEdit;
    aKusurat = Sirali({u"Eşit Olarak Uygula", u"İlk Taksite Uygula", u"Son Taksite Uygula"});
    lGunPeryodu = etiket(QStringLiteral("Gün Sayısı :"));
    satir(t, QStringLiteral("Peşinat Tutarı :"), aPesinatTutari, 0, 0);
    satir(t, QStringLiteral("Peşinat Tarihi :"), aPesinatTarihi, 0, 2);
    satir(t, QStringLiteral("Toplam Faiz Oranı :"), aAylikFaizOrani, 1, 0);
    satir(t, QStringLiteral("Taksit Periyodu :"), aTaksitPeryodu, 1, 2);
    t->addWidget(lGunPeryodu, 1, 4);
    t->addWidget(aGunPeryodu, 1, 5);
    satir(t, QStringLiteral("Taksit Sayısı :"), aTaksitSayisi, 2, 0);
    satir(t, QStringLiteral("İlk Taksit Tarihi :"), aIlkTaksitTarihi, 2, 2);
    satir(t, QStringLiteral("Küsürat Dağılımı :"), aKusurat, 3, 0);
    ana->addWidget(taksit);

    auto* tabloKutusu = new QGroupBox(
        QStringLiteral("TAKSİTLENDİRME TABLOSU (Ellen Giriş Yapılarak Düzenleme Yapabilirsiniz)"));
    auto* tl = new QVBoxLayout(tabloKutusu);
    grTaksitler = new QTableWidget(0, 4);
    grTaksitler->setObjectName(QStringLiteral("grTaksitler"));
    grTaksitler->setHorizontalHeaderLabels({QStringLiteral("Taksit No"), QStringLiteral("Taksit Tarihi"),
                                            QStringLiteral("Taksit Tutarı"),
                                            QStringLiteral("Taksit Durumu")});
    grTaksitler->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grTaksitler->verticalHeader()->setVisible(false);
    tl->addWidget(grTaksitler);
    aOdenecek = new QLabel;
    aOdenecek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tl->addWidget(aOdenecek);
    ana->addWidget(tabloKutusu, 1);

    auto* dugmeler = new QHBoxLayout;
    auto dugme = [&](const QString& m) {
        auto* d = new QPushButton(m);
        dugmeler->addWidget(d);
        return d;
    };
    btnOtomatik = dugme(QStringLiteral("&Otomatik Taksitlendir"));
    btnSil = dugme(QStringLiteral("Taksit Listesini &Sil"));
    btnSenetYazdir = dugme(QStringLiteral("&Senet Olarak Yazdır"));
    btnSenetTasarimi = dugme(QStringLiteral("Senet &Tasarımı"));
    dugmeler->addStretch();
    btnKaydet = dugme(QStringLiteral("&Kaydet"));
    btnKapat = dugme(QStringLiteral("&Kapat"));
    ana->addLayout(dugmeler);

    // A button's failure is told; it never leaves the event loop.
    auto bagla = [this](QPushButton* Dugme, auto Islem) {
        // Islem is captured by value, since the connection outlives this constructor. TamamBasildi
        // returns a bool that is dropped here, because it has already told the user why nothing
        // was saved.
        connect(Dugme, &QPushButton::clicked, this, [this, Islem] {
            try {
                Islem();
            } catch (const std::exception& e) {
                Ekran().MesajPenceresi(Variant(QString::fromUtf8(e.what())), QStringLiteral("HATA"),
                                       Kitaplik::mrHata, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            }
        });
    };
    bagla(btnOtomatik, [this] { OtomatikTaksitBasildi(); });
    bagla(btnSil, [this] { MenuDugme1Basildi(); });
    bagla(btnSenetYazdir, [this] { SenetYazdirBasildi(); });
    bagla(btnSenetTasarimi, [this] { MenuDugme2Basildi(); });
    bagla(btnKaydet, [this] { TamamBasildi(); });
    connect(btnKapat, &QPushButton::clicked, this, [this] { iptalBasildi(); });
    connect(aTaksitPeryodu, &TcxCustomEdit::editValueChanged, this,
            [this] { aTaksitPeryoduPropertiesEditValueChanged(); });
    // Hand edits refresh the footer at once. Rows being written by PlaniGoster are skipped, as it
    // sums once itself when the table is complete.
    connect(grTaksitler, &QTableWidget::itemChanged, this, [this] {
        if (!fDolduruluyor) AltToplamiGoster();
    });
}

TTaksitlendir_Sanal::~TTaksitlendir_Sanal() = default;

// Loads a document into the shared window. The values first pass through Taksitlendirme::Hazirla,
// which supplies the starting dates, period and number of instalments; the editors are then
// blanked so that nothing typed for the previous document survives, and filled again.
void TTaksitlendir_Sanal::Hazirla(const QString& CariKodu, const QString& CariUnvani, double DovizKuru,
                                  int DovizCinsi, int OrjinalDoviz, Currency BelgeTutar,
                                  const QString& BelgeNo, TDateTime BelgeTarihi, int IslemID) {
    const TTaksitBilgileri b = Taksitlendirme::Hazirla(
        CariKodu, CariUnvani, DovizKuru, DovizCinsi, OrjinalDoviz, BelgeTutar, BelgeNo, BelgeTarihi, IslemID);
    for (TcxCustomEdit* e : findChildren<TcxCustomEdit*>())
        e->SetEditValue(Variant::null());
    // The previous document's rows go before anything new is shown. TamamBasildi saves the rows it
    // finds, so a leftover plan would otherwise be booked to this document.
    PlaniGoster({});
    aCariKodu->SetEditValue(b.aCariKodu);
    // The title as the account card has it, else as the document screen showed it.
    Kitaplik::TCariKaydi cari;
    // The tests run from left to right: without an account code or an open firm database the card
    // is not read, and the title handed in by the caller is shown.
    aUnvan->SetCaption(!b.aCariKodu.isEmpty() && Kitaplik::Oturum().FirmaVeritabani &&
                               Kitaplik::CariKaydiOku(b.aCariKodu, 0, cari)
                           ? cari.Unvani
                           : b.aUnvan);
    // Kept as values beside the captions, because Bilgiler needs the exact amount and number and
    // not the formatted text of the labels.
    Taksitlendirelen_IslemID = b.Taksitlendirelen_IslemID;
    fBelgeTutari = b.aBelgeTutari;
    fBelgeNo = b.aBelgeNo;
    aBelgeTarihi->SetDate(b.aBelgeTarihi);
    aPesinatTarihi->SetDate(b.aPesinatTarihi);
    aIlkTaksitTarihi->SetDate(b.aIlkTaksitTarihi);
    aKusurat->SetItemIndex(b.aKusurat);
    aTaksitPeryodu->SetItemIndex(b.aTaksitPeryodu);
    aGunPeryodu->SetEditValue(1);
    aTaksitSayisi->SetEditValue(b.aTaksitSayisi);
    aBelgeNo->SetCaption(b.aBelgeNo);
    aBelgeTutari->SetCaption(Para(b.aBelgeTutari));
    aDovizCinsi->SetItemIndex(aDovizCinsi->Properties()->IndexOfValue(b.aDovizCinsi));
    aOrjinalDoviz->SetItemIndex(aOrjinalDoviz->Properties()->IndexOfValue(b.aOrjinalDoviz));
    aDovizKuru->SetEditValue(b.aDovizKuru);
    // Called directly so that the day count's visibility fits the period just loaded, without
    // relying on a change event from the combo.
    aTaksitPeryoduPropertiesEditValueChanged();
}

// The result is false whether or not the plan was saved, so a caller cannot learn the outcome from
// it. The first focus goes to the down payment.
bool TTaksitlendir_Sanal::Execute(const QString& CariKodu, const QString& CariUnvani, double DovizKuru,
                                  int DovizCinsi, int OrjinalDoviz, Currency BelgeTutar,
                                  const QString& BelgeNo, TDateTime BelgeTarihi, int IslemID) {
    Hazirla(CariKodu, CariUnvani, DovizKuru, DovizCinsi, OrjinalDoviz, BelgeTutar, BelgeNo, BelgeTarihi,
            IslemID);
    ModalCalistir(aPesinatTutari);
    return false;
}

// Gathers the editors into the record that the plan calculation and the save both take. Blank
// amounts become zero, a blank day count 1 and a blank number of instalments 0.
TTaksitBilgileri TTaksitlendir_Sanal::Bilgiler() const {
    TTaksitBilgileri b;
    b.Taksitlendirelen_IslemID = Taksitlendirelen_IslemID;
    b.aCariKodu = aCariKodu->EditText().trimmed();
    b.aUnvan = aUnvan->Caption();
    b.aBelgeNo = fBelgeNo;
    b.aAciklama = aAciklama->EditText();
    b.aTakipKodu = aTakipKodu->EditText();
    b.aBelgeTutari = fBelgeTutari;
    b.aBelgeTarihi = aBelgeTarihi->Date();
    const Variant orj = aOrjinalDoviz->EditValue(), doviz = aDovizCinsi->EditValue();
    b.aOrjinalDoviz = orj.isNullOrEmpty() ? 0 : orj.toInt();
    b.aDovizCinsi = doviz.isNullOrEmpty() ? 0 : doviz.toInt();
    b.aDovizKuru = Tutar(aDovizKuru).toDouble();
    b.aPesinatTutari = Tutar(aPesinatTutari);
    b.aPesinatTarihi = aPesinatTarihi->Date();
    b.aAylikFaizOrani = Tutar(aAylikFaizOrani);
    // A combo without a selection reports -1, which would be no valid period; it is read as the
    // first entry, monthly.
    b.aTaksitPeryodu = std::max(0, aTaksitPeryodu->ItemIndex());
    b.aGunPeryodu = Tamsayi(aGunPeryodu, 1);
    b.aTaksitSayisi = Tamsayi(aTaksitSayisi, 0);
    b.aIlkTaksitTarihi = aIlkTaksitTarihi->Date();
    b.aKusurat = std::max(0, aKusurat->ItemIndex());
    return b;
}

// Turns the table back into rows, hand edits included. A cell without an item reads as empty text,
// and a date that is not in the form dd.MM.yyyy gives an invalid QDate, so the format here must
// stay the one PlaniGoster writes.
std::vector<TTaksitSatiri> TTaksitlendir_Sanal::Plan() const {
    std::vector<TTaksitSatiri> r;
    for (int i = 0; i < grTaksitler->rowCount(); ++i) {
        auto metin = [&](int c) {
            return grTaksitler->item(i, c) ? grTaksitler->item(i, c)->text() : QString();
        };
        TTaksitSatiri s;
        s.TaksitNo = metin(sNo);
        s.Tarih =
            TDateTime::fromQDate(QDate::fromString(metin(sTarih).trimmed(), QStringLiteral("dd.MM.yyyy")));
        s.Tutar = ParaOku(metin(sTutar));
        s.Durum = metin(sDurum);
        r.push_back(s);
    }
    return r;
}

// Replaces the whole table. The flag is raised before the first cell is set and lowered before the
// footer is summed: with it still up during editing, typed amounts would no longer reach the
// footer.
void TTaksitlendir_Sanal::PlaniGoster(const std::vector<TTaksitSatiri>& Plan) {
    fDolduruluyor = true;
    // Going through zero rows drops the old cells, so none of the previous plan shows through when
    // the new one has as many rows.
    grTaksitler->setRowCount(0);
    grTaksitler->setRowCount(int(Plan.size()));
    for (int i = 0; i < int(Plan.size()); ++i) {
        const TTaksitSatiri& s = Plan[size_t(i)];
        // The down payment row is known by its text alone. It comes from the down payment editors,
        // so none of its cells can be edited in the table.
        const bool pesinat = s.TaksitNo == u"Peşinat";
        auto hucre = [&](int c, const QString& m, bool Duzenlenir, bool Sag) {
            auto* h = new QTableWidgetItem(m);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (Duzenlenir && !pesinat) f |= Qt::ItemIsEditable;
            h->setFlags(f);
            if (Sag) h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grTaksitler->setItem(i, c, h);
        };
        const QDate d = s.Tarih.isEmpty() ? QDate() : s.Tarih.toQDate();
        hucre(sNo, s.TaksitNo, false, false);
        // A row without a valid date shows an empty cell, not a made-up day.
        hucre(sTarih, d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(), true, false);
        hucre(sTutar, Para(s.Tutar, true), true, true);
        hucre(sDurum, s.Durum, false, false);
    }
    fDolduruluyor = false;
    AltToplamiGoster();
}

// Sums what Plan reads from the cells, so an amount that cannot be read counts as zero in the
// footer just as it would in the save. The number in brackets counts the rows, the down payment
// row included.
void TTaksitlendir_Sanal::AltToplamiGoster() {
    Currency toplam;
    for (const TTaksitSatiri& s : Plan())
        toplam += s.Tutar;
    aOdenecek->setText(
        QStringLiteral("ÖDENECEK : %1    (%2)").arg(Para(toplam)).arg(grTaksitler->rowCount()));
}

void TTaksitlendir_Sanal::OtomatikTaksitBasildi() {
    if (QWidget* w = focusWidget()) w->clearFocus(); // the typed value of the focused editor is posted
    PlaniGoster(OtomatikTaksitlendir(Bilgiler()));
}

// Saves in four steps: post the focused editor, read the editors and the table, round the plan,
// then write it. Each way of failing shows its own message and returns false, leaving the table as
// the user had it so that it can be corrected and saved again.
bool TTaksitlendir_Sanal::TamamBasildi() {
    if (QWidget* w = focusWidget()) w->clearFocus();
    // The plan as the user sees it, hand edits kept; an empty table takes the automatic plan.
    if (grTaksitler->rowCount() == 0) OtomatikTaksitBasildi();
    const TTaksitBilgileri b = Bilgiler();
    QString hata;
    std::vector<TTaksitSatiri> plan = Plan();
    // Rounding works on the local copy. The table still shows the unrounded amounts until the save
    // has succeeded, when the rounded plan is put on show.
    if (!KurusaYuvarla(b, plan, hata)) {
        Ekran().MesajPenceresi(Variant(hata), QStringLiteral("KAYIT YAPILAMADI !"), Kitaplik::mrDikkat1,
                               {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    // Asked for outside the try block below, so a failure here reaches the message box of the
    // button's wrapper.
    fb::Database& db = Kitaplik::Ic::AnaVeritabaniGerekli();
    OrtakIslemler::KayitEdiliyorGoster();
    try {
        SayacServisi::TSayacServisi sayac(&db);
        if (!TaksitleriKaydet(db, sayac, b, plan, &hata)) {
            // The waiting notice is taken down before the message, here and in the handler below;
            // otherwise it would stay up behind the question.
            Ekran().KumSaati(false, QString(), false);
            Ekran().MesajPenceresi(Variant(hata), QStringLiteral("KAYIT YAPILAMADI !"), Kitaplik::mrDikkat1,
                                   {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
            return false;
        }
    } catch (const std::exception& e) {
        Ekran().KumSaati(false, QString(), false);
        Ekran().MesajPenceresi(Variant(QString::fromUtf8(e.what())), QStringLiteral("KAYIT YAPILAMADI !"),
                               Kitaplik::mrHata, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    PlaniGoster(plan); // the amounts as booked, to the kuruş
    OrtakIslemler::KayitTamamlandi(true);
    return true;
}

// Empties the table only after a yes. Saving with an empty table does not save nothing:
// TamamBasildi then makes the automatic plan.
void TTaksitlendir_Sanal::MenuDugme1Basildi() {
    if (Ekran().MesajPenceresi(
            Variant(QStringLiteral("Taksitlendirme Tablosu Boşaltılacaktır. Eminmisiniz?")),
            QStringLiteral("DİKKAT"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgEvet, nullptr) == Kitaplik::dgEvet)
        PlaniGoster({});
}

// Opens the design of the same report that SenetYazdirBasildi prints; the two names have to stay
// alike.
void TTaksitlendir_Sanal::MenuDugme2Basildi() {
    OrtakIslemler::RaporTasarla(QStringLiteral("Alınan Senet Yazdır"));
}

// Writes one record per table row into the shared in-memory report table and shows the report. It
// prints the rows on the screen, whether or not they have been saved.
void TTaksitlendir_Sanal::SenetYazdirBasildi() {
    using OrtakIslemler::Ortak;
    if (!Ortak) return;
    TMemData& m = Ortak->Raporlar.RaporMemBelge;
    if (!m.Active()) m.Open();
    // The table is shared and may still hold the rows of an earlier print, so it is opened if need
    // be and then emptied before anything is appended.
    m.EmptyTable();
    Ortak->Raporlar.RaporFirmaAc();
    Kitaplik::TCariKaydi cari;
    const QString kod = aCariKodu->EditText().trimmed();
    // Without a readable account the notes are still printed, with the payer's fields left unset.
    const bool cariVar = !kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, cari);
    const TDateTime belgeTarihi = aBelgeTarihi->Date();
    for (const TTaksitSatiri& s : Plan()) {
        m.Append();
        auto alan = [&](const char* Ad, const Variant& v) {
            // A field the report table does not have is passed over, so a changed table layout
            // drops that value without stopping the print.
            if (TField* f = m.FindField(QLatin1String(Ad))) f->SetValue(v);
        };
        alan("SenetNo", s.TaksitNo);
        alan("OdemeGunu", GridVeriYardimcilari::TarihDegeri(s.Tarih));
        alan("DuzenlemeTarihi", GridVeriYardimcilari::TarihDegeri(belgeTarihi));
        alan("Tutar", s.Tutar);
        if (cariVar) {
            alan("OdeyecekUnvan", cari.Unvani);
            alan("OdeyecekAdres", QStringList{cari.Adres1, cari.Adres2, cari.Adres_Ililce}.join(u' '));
            alan("OdeyecekTelefon", cari.Is_Telefonu1 + u' ' + cari.Cep_Telefonu1);
            alan("OdeyecekVergiTc", cari.Vergi_No_Tcno);
        }
        alan("Yaziyla", Cevirmeler::TutarBirimliMetni(s.Tutar, QStringLiteral("TL"), QStringLiteral("KR")));
        m.Post();
    }
    OrtakIslemler::RaporGoster(QStringLiteral("Alınan Senet Yazdır"));
}

void TTaksitlendir_Sanal::iptalBasildi() {
    close();
}

void TTaksitlendir_Sanal::aTaksitPeryoduPropertiesEditValueChanged() {
    const bool gunluk = aTaksitPeryodu->ItemIndex() == tpGunluk;
    aGunPeryodu->setVisible(gunluk);
    lGunPeryodu->setVisible(gunluk);
}

// Made on the first call and kept without a parent until the program ends. Callers share the one
// window, so references to its editors stay good but their contents belong to the last document
// prepared.
TTaksitlendir_Sanal* Taksitlendir_SanalOrnegi() {
    static TTaksitlendir_Sanal* pencere = new TTaksitlendir_Sanal;
    return pencere;
}
