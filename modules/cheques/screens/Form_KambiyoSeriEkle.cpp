/*
 * Builds a dialog that turns one set of entry fields into a run of cheques or notes with stepped
 * due dates. Hazirla prepares and shows it, Olustur fills the grid from the fields, and each row
 * can then be edited by hand. Kaydet checks the entry fields and closes the dialog, after which
 * Satirlar gives the grid's rows as slip lines. The grid holds what differs per document (number,
 * due date, amounts); everything else is read from the fields when Satirlar runs, so the fields
 * must stay untouched between closing and reading.
 */
#include "modules/cheques/screens/Form_KambiyoSeriEkle.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/cheques/KambiyoGirisi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/screens/Form_KambiyoEkle.h"
#include "modules/cheques/screens/KambiyoKisiGrubu.h"
#include "modules/cheques/screens/KambiyoSecimAlani.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace KambiyoBordrosu;
using namespace KambiyoKurallari;

namespace {

// An empty or null cell counts as zero, so the totals, the conversions and the lines read later
// need no check of their own.
Currency GridPara(const Variant& V) {
    return V.isNullOrEmpty() ? Currency() : V.toCurrency();
}

} // namespace

// One constructor serves the four kinds. It creates the editors first, then lets the kAlanlar and
// kSutunlar tables pick by kind what is placed and under which caption, so a new field needs both
// an editor here and a row in the table.
TKambiyoSeriFormu::TKambiyoSeriFormu(int KambiyoTuru, QWidget* Parent)
    : TKambiyoGirisFormu(KambiyoTuru, Parent) {
    static const char* const kAdlar[] = {"AlinanCek_SeriCekEkle", "VerilenCek_SeriEkle",
                                         "AlinanSenetSeriEkle", "VerilenSenet_SeriEkle"};
    // The mask keeps the index within the four names: kind 2 gives "AlinanSenetSeriEkle".
    setObjectName(QLatin1String(kAdlar[KambiyoTuru & 3]));
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);

    auto* bilgi = new QGroupBox(QStringLiteral("ÇEK BİLGİLERİ"), this);
    auto* bf = new QFormLayout(bilgi);
    BankaEtiketleriniKur(bilgi);
    // Only the issued cheque (kind 1) places the bank code and name, through the vc rows of
    // kAlanlar.
    if (KambiyoTuru != 1) {
        // Not placed: they would lie over the group's caption.
        aBankaKodu->hide();
        aBankaAdi->hide();
    }
    // The editors are created for every kind, also where they are not placed, so Temizle, Olustur
    // and Satirlar can use the pointers without a null check.
    aBanka = SatirEditoru("aBanka");
    aHesapNo = SatirEditoru("aHesapNo");
    aSubesi = SatirEditoru("aSubesi");
    aKesideYeri = SatirEditoru("aKesideYeri");
    KambiyoEkranlari::SecimAlaniBagla(aBanka, KambiyoSecimleri::slBankaAdi);
    KambiyoEkranlari::SecimAlaniBagla(aKesideYeri, KambiyoSecimleri::slKesideYeri);
    aCekNo = SatirEditoru("aCekNo");
    aVadesi = new MurvaExpress::TvxDateEdit(this);
    aVadesi->setObjectName(QStringLiteral("aVadesi"));
    aPeriyod = new QComboBox(this);
    aPeriyod->setObjectName(QStringLiteral("aPeriyod"));
    aPeriyod->addItems({QStringLiteral("Aylık"), QStringLiteral("Günlük"), QStringLiteral("Yıllık")});
    aGunPeryodu = new QSpinBox(this);
    aGunPeryodu->setObjectName(QStringLiteral("aGunPeryodu"));
    // Zero is allowed because the day count matters only for the daily period; Temizle also resets
    // it to zero.
    aGunPeryodu->setRange(0, 3650);
    aSayi = new QSpinBox(this);
    aSayi->setObjectName(QStringLiteral("aSayi"));
    // Caps the count that Olustur can ask for at 99 documents in one series.
    aSayi->setRange(0, 99);
    aCiroEden = SatirEditoru("aCiroEden");
    aKesideci = SatirEditoru("aKesideci");
    aNotlar = SatirEditoru("aNotlar");
    aMahkeme = SatirEditoru("aMahkeme");
    ust->addWidget(bilgi, 1);

    auto* sag = new QVBoxLayout;
    ust->addLayout(sag, 1);
    auto* doviz = new QGroupBox(QStringLiteral("DÖVİZ BİLGİLERİ"), this);
    aTutar = TutarEditoru(doviz, "aTutar", KambiyoTuru == 3 ? 4 : 2);
    aTutarDoviz = TutarEditoru(doviz, "aTutarDoviz");
    // Has to run before AlanlariYerlestir below, whose table reads aOrjinalBelge, aDovizCinsi and
    // aDovizKuru as members of this dialog.
    DovizEditorleriniKur(doviz);
    sag->addWidget(doviz);
    static constexpr KambiyoEkranlari::TKisiSatirlari kKefil{{{"aKefilUnvan", u"Ünvanı :"},
                                                              {"aKefilAdres", u"Adresi :"},
                                                              {"aKefilTelefon", u"Telefon :"},
                                                              {"aKefilVergiTcNo", u"Vergi TC No :"}}};
    sag->addWidget(KefilGrubu(QStringLiteral("Kefil"), kKefil));
    // A received note's payer; an issued note's payer is the firm itself.
    sag->addWidget(OdeyecekGrubu(QStringLiteral("Muhatap (Ödeyecek)")));
    sag->addStretch(1);

    using T = TKambiyoSeriFormu;
    using MurvaExpress::SutunTurleri;
    // Kind masks for the table: a row with ac is for received cheques alone, one with vc for
    // issued cheques alone, and a row without a mask is not limited to a kind. aCekNo has two
    // rows, for cheques and for notes, so one editor gets the caption that suits the kind.
    constexpr unsigned ac = SutunTurleri(ktAlinanCek), vc = SutunTurleri(ktVerilenCek);
    using KambiyoEkranlari::kAlinanlar, KambiyoEkranlari::kCekler, KambiyoEkranlari::kSenetler;
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        MurvaExpress::HazirAlan<T>(u"Bilgi", nullptr, &T::aBankaKodu, vc),
        MurvaExpress::HazirAlan<T>(u"Bilgi", nullptr, &T::aBankaAdi, vc, MurvaExpress::fbYanAlana),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Banka :", &T::aBanka, ac),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Hesap No :", &T::aHesapNo, ac),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Şubesi :", &T::aSubesi, ac),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Keşide Yeri :", &T::aKesideYeri, kCekler),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"İlk Çek No", &T::aCekNo, kCekler),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"İlk Senet  No :", &T::aCekNo, kSenetler),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"İlk Vade Tarihi", &T::aVadesi),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Periyod", &T::aPeriyod),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Gün Sayısı", &T::aGunPeryodu),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Adet", &T::aSayi),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Ciro Eden", &T::aCiroEden, kAlinanlar),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Keşideci", &T::aKesideci, ac),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Mahkeme", &T::aMahkeme, kSenetler),
        MurvaExpress::HazirAlan<T>(u"Bilgi", u"Açıklama", &T::aNotlar),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Tutar", &T::aTutar),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Döviz Tutarı", &T::aTutarDoviz),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Orjinal Belge", &T::aOrjinalBelge),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Döviz Cinsi", &T::aDovizCinsi),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Döviz Kuru", &T::aDovizKuru),
    };
    // clang-format on
    AlanlariYerlestir<T>(*this, kAlanlar, {{u"Bilgi", bf}, {u"Döviz", new QFormLayout(doviz)}});
    // The day count is shown only for index 1, "Günlük". The index follows the order of addItems
    // above, as does the switch in Olustur, so the three must change together.
    connect(aPeriyod, &QComboBox::currentIndexChanged, this,
            [this, bf] { bf->setRowVisible(aGunPeryodu, aPeriyod->currentIndex() == 1); });
    // Set by hand because the combo took its first index while being filled, before the connection
    // existed. It must also follow AlanlariYerlestir, since a row can be hidden only once its
    // widget is in the layout.
    bf->setRowVisible(aGunPeryodu, false);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetEditing(true);
    using T = TKambiyoSeriFormu;
    using MurvaExpress::SutunTurleri;
    // Number format of both amount columns: thousands separators and two decimals, with a leading
    // minus in the section for negative values. In the table below grListeCekNo appears twice with
    // different kind masks, so one member serves as "Çek No" or "Senet No".
    constexpr const char* para = ",0.00;-,0.00";
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grListeNo, {.Alan = "No", .Baslik = u"No.", .Tur = "Integer"}},
        {&T::grListeCekNo, {.Alan = "CekNo", .Baslik = u"Çek No", .Duzenlenir = true, .Turler = kCekler}},
        {&T::grListeCekNo, {.Alan = "CekNo", .Baslik = u"Senet No", .Duzenlenir = true, .Turler = kSenetler}},
        {&T::grListeVade, {.Alan = "Vade", .Baslik = u"Vade", .Tur = "Date", .Duzenlenir = true}},
        {&T::grListeTutar, {.Alan = "Tutar", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = para, .Duzenlenir = true}},
        {&T::grListeDovizTutar, {.Alan = "DovizTutar", .Baslik = u"Döviz Tutar", .Tur = "Currency", .Bicim = para, .Duzenlenir = true}},
    };
    // clang-format on
    MurvaExpress::SutunlariKur(*this, grListe, kSutunlar, {.Tur = KambiyoTuru});
    // An edit in any column comes here: the amounts are converted into each other, and the totals
    // are shown anew.
    grListe->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) { SatirDegisti(c); };
    dikey->addWidget(grListe, 1);
    aToplam = new QLabel(this);
    aToplam->setObjectName(QStringLiteral("aToplam"));
    dikey->addWidget(aToplam);

    auto* dugmeler = new QHBoxLayout;
    // Makes a button, wires it to a method of this dialog and adds it to the row, so the order of
    // the calls is the order on screen.
    const auto dugme = [this, dugmeler](const char* Ad, const QString& Baslik,
                                        void (TKambiyoSeriFormu::*Is)()) {
        auto* b = new QPushButton(Baslik, this);
        b->setObjectName(QLatin1String(Ad));
        // Qt makes push buttons in a dialog auto-default, and Enter in an entry field would then
        // press one of them. Turning it off keeps Enter from creating or saving the series.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, Is);
        dugmeler->addWidget(b);
    };
    dugme("btnOlustur", QStringLiteral("&Oluştur"), &TKambiyoSeriFormu::Olustur);
    dugme("btnBosalt", QStringLiteral("Tabloyu Boşalt"), &TKambiyoSeriFormu::TabloyuBosalt);
    dugmeler->addStretch(1);
    dugme("btnKaydet", QStringLiteral("&Kaydet"), &TKambiyoSeriFormu::Kaydet);
    dugme("btnKapat", QStringLiteral("&Kapat"), &QDialog::reject);
    dikey->addLayout(dugmeler);

    // The editors this kind does not place stay hidden (a placed one now belongs to its group).
    AlanlariBagla();
    resize(860, 680);
}

// Clears the entry fields for a new series. The signals of both amount editors stay blocked until
// the method returns, so setting one to zero cannot set off a recalculation of the other.
void TKambiyoSeriFormu::Temizle() {
    const QSignalBlocker k1(aTutar), k2(aTutarDoviz);
    SatirAlanlariniTemizle();
    // Index -1 means no period chosen; Olustur then passes TPeriyod::Yok. The change also hides
    // the day count row.
    aPeriyod->setCurrentIndex(-1);
    aGunPeryodu->setValue(0);
    aSayi->setValue(0);
    aTutar->setValue(0);
    aTutarDoviz->setValue(0);
}

// The order matters: the clearing comes before the account's values are filled in, and the
// currency is set before TutarlariAc reads aOrjinalBelge. With yeni false the fields keep what
// they held. The result is true only when the dialog was shown and accepted, so false with
// FormuGoster off is no failure: the dialog is prepared all the same.
bool TKambiyoSeriFormu::Hazirla(bool yeni, TDateTime BelgeTarihi, const QString& CariHesapKodu,
                                int BelgeParaBirimi, int DovizCinsi, Currency DovizKuru, bool FormuGoster) {
    // Kept for Kaydet, which checks the first due date against it.
    BelgeDuzenlemeTarihi = BelgeTarihi;
    BankaEtiketleriniYaz();
    if (yeni) {
        Temizle();
        static const char* const kBasliklar[] = {"YENİ SERİ ALINAN ÇEKLER", "YENİ SERİ VERİLEN ÇEK",
                                                 "YENİ SERİ SENET", "YENİ SERİ SENET"};
        setWindowTitle(QString::fromUtf8(kBasliklar[fKambiyoTuru & 3]));
        CaridenDoldur(CariHesapKodu);
    }
    ParaBirimiAyarla(BelgeParaBirimi, DovizCinsi, DovizKuru);
    TutarlariAc();
    if (!FormuGoster) return false;
    aCekNo->setFocus();
    return exec() == QDialog::Accepted;
}

// Opens one amount and locks the other, in the entry fields and in the grid columns alike: with
// index 1 the foreign amount is typed, with 0 or no choice (-1) the local one. The locked one is
// the derived side in SatirDegisti.
void TKambiyoSeriFormu::TutarlariAc() {
    const bool doviz = aOrjinalBelge->currentIndex() == 1;
    aTutarDoviz->setEnabled(doviz);
    aTutar->setEnabled(!doviz);
    grListeDovizTutar->SetReadOnly(!doviz);
    grListeTutar->SetReadOnly(doviz);
}

// Rebuilds the grid from the entry fields. The rows already there are dropped, including changes
// made in them by hand.
void TKambiyoSeriFormu::Olustur() {
    // Issued cheques alone are stopped here without a first due date; the other kinds can have
    // their rows built first, and the date is looked at again in Kaydet.
    if (fKambiyoTuru == 1 && aVadesi->Date().isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("İlk vade tarihi giriniz."), QStringLiteral("DİKKAT !"));
        aVadesi->setFocus();
        return;
    }
    TPeriyod p = TPeriyod::Yok;
    switch (aPeriyod->currentIndex()) {
    case 0:
        p = TPeriyod::Aylik;
        break;
    case 1:
        p = TPeriyod::Gunluk;
        break;
    case 2:
        p = TPeriyod::Yillik;
        break;
    }
    grListe->SetRecordCount(0);
    for (const TSeriSatiri& s :
         SeriOlustur(aCekNo->text().trimmed(), aVadesi->Date(), p, aGunPeryodu->value(), aSayi->value())) {
        const int r = grListe->AppendRecord();
        grListe->SetValue(r, grListeNo->Index(), Variant(s.No));
        grListe->SetValue(r, grListeCekNo->Index(), Variant(s.BelgeNo));
        // The date goes into the cell as its plain day number; Satirlar builds the TDateTime back
        // from that number.
        grListe->SetValue(r, grListeVade->Index(), Variant(s.Vade.value));
        // Each row gets the full amount, not a share of it: 1000 with three rows makes a total of
        // 3000.
        grListe->SetValue(r, grListeTutar->Index(), Variant(KambiyoTutari(aTutar)));
        grListe->SetValue(r, grListeDovizTutar->Index(), Variant(KambiyoTutari(aTutarDoviz)));
    }
    ToplamlariGoster();
}

void TKambiyoSeriFormu::TabloyuBosalt() {
    grListe->SetRecordCount(0);
    // Needed because emptying the grid does not touch the label, which would go on showing the old
    // sums.
    ToplamlariGoster();
}

// Keeps the two amounts of the focused row in step: a change in one is converted into the other at
// the dialog's rate. A changed number or due date converts nothing and only passes on to the
// totals.
void TKambiyoSeriFormu::SatirDegisti(TcxGridColumn* Sutun) {
    const int r = grListe->FocusedRecordIndex();
    // The index is negative when no row has the focus. The flag keeps a SetValue below, should it
    // raise the change event, from converting the result back and altering the amount just typed.
    if (r >= 0 && !fHesaplaniyor) {
        fHesaplaniyor = true;
        // The rate is read from the dialog at the time of the edit, so changing it later does not
        // by itself convert rows already in the grid.
        const double kur = aDovizKuru->value();
        if (Sutun == grListeDovizTutar)
            grListe->SetValue(r, grListeTutar->Index(),
                              Variant(KambiyoGirisi::DovizdenTutar(
                                  GridPara(grListe->Value(r, grListeDovizTutar->Index())), kur)));
        else if (Sutun == grListeTutar)
            grListe->SetValue(r, grListeDovizTutar->Index(),
                              Variant(KambiyoGirisi::TutardanDoviz(
                                  GridPara(grListe->Value(r, grListeTutar->Index())), kur)));
        fHesaplaniyor = false;
    }
    ToplamlariGoster();
}

// Adds up the rows themselves and not amount times count, so edits by hand are included: rows of
// 1000 and 1500 show 2500.
void TKambiyoSeriFormu::ToplamlariGoster() {
    Currency tutar, doviz;
    for (int r = 0; r < grListe->RecordCount(); ++r) {
        tutar += GridPara(grListe->Value(r, grListeTutar->Index()));
        doviz += GridPara(grListe->Value(r, grListeDovizTutar->Index()));
    }
    aToplam->setText(QStringLiteral("Tutar: %1 ₺   Döviz Tutar: %2")
                         .arg(SysUtils::FormatFloat(QStringLiteral(",0.00"), tutar.toDouble()),
                              SysUtils::FormatFloat(QStringLiteral(",0.00"), doviz.toDouble())));
}

// Gathers the entry fields, has SeriDenetle check them and closes the dialog as accepted. Nothing
// is stored here; the caller fetches the rows with Satirlar. Each failed check returns before
// accept, so the dialog stays open with its contents.
void TKambiyoSeriFormu::Kaydet() {
    const bool senet = SenetMi(fKambiyoTuru);
    KambiyoGirisi::TSeriGirisi g;
    g.IlkNo = aCekNo->text();
    g.IlkVade = aVadesi->Date();
    g.Tutar = KambiyoTutari(aTutar);
    g.TutarDoviz = KambiyoTutari(aTutarDoviz);
    g.OrjinalBelge = aOrjinalBelge->currentIndex();
    g.DovizCinsi = aDovizCinsi->currentIndex();
    g.BelgeTarihi = BelgeDuzenlemeTarihi;
    const KambiyoGirisi::TSeriHatasi h = KambiyoGirisi::SeriDenetle(g, senet);
    bool tamam = true;
    switch (h) {
    case KambiyoGirisi::TSeriHatasi::Yok:
        break;
    case KambiyoGirisi::TSeriHatasi::GeriyeVade:
        ::VadeTarihiKontrol(tamam, BelgeDuzenlemeTarihi, g.IlkVade);
        aVadesi->setFocus();
        return;
    // The remaining errors are missing fields. The chain picks the editor to point the user to,
    // and whatever is not BelgeNo, Vadesi or Tutar ends at the foreign amount, so a new error
    // value needs a branch of its own. The casts give the differing editor types one common type.
    default: {
        QWidget* alan = h == KambiyoGirisi::TSeriHatasi::BelgeNo  ? static_cast<QWidget*>(aCekNo)
                        : h == KambiyoGirisi::TSeriHatasi::Vadesi ? static_cast<QWidget*>(aVadesi)
                        : h == KambiyoGirisi::TSeriHatasi::Tutar  ? static_cast<QWidget*>(aTutar)
                                                                  : static_cast<QWidget*>(aTutarDoviz);
        Kitaplik::EksikBilgiUyarisi(KambiyoGirisi::HataAlani(h, senet), alan, tamam);
        return;
    }
    }
    // The check may have altered the foreign amount in g; the editor then takes that value over.
    // Its signals are blocked so that this does not set off a recalculation.
    if (g.TutarDoviz != KambiyoTutari(aTutarDoviz)) {
        const QSignalBlocker k(aTutarDoviz);
        aTutarDoviz->setValue(g.TutarDoviz.toDouble());
    }
    // No choice is turned into index 0, the local currency, before closing, in line with how
    // Satirlar reads anything other than 1.
    if (aOrjinalBelge->currentIndex() < 0) aOrjinalBelge->setCurrentIndex(0);
    accept();
}

// Makes one slip line per grid row, in grid order; an empty grid gives an empty vector. Number,
// due date and amounts come from the row, and the shared values are copied from the fields into
// each line.
std::vector<TBordroSatiri> TKambiyoSeriFormu::Satirlar() const {
    std::vector<TBordroSatiri> r;
    const bool senet = SenetMi(fKambiyoTuru);
    for (int i = 0; i < grListe->RecordCount(); ++i) {
        TBordroSatiri s;
        s.BelgeNo = grListe->Value(i, grListeCekNo->Index()).toString().trimmed();
        const Variant v = grListe->Value(i, grListeVade->Index());
        // An empty due date cell becomes a default TDateTime and is not read as a number.
        s.Vadesi = v.isNullOrEmpty() ? TDateTime() : TDateTime(v.toDouble());
        s.Tutar = GridPara(grListe->Value(i, grListeTutar->Index()));
        s.TutarDoviz = GridPara(grListe->Value(i, grListeDovizTutar->Index()));
        s.OrjinalBelge = aOrjinalBelge->currentIndex() == 1 ? 1 : 0;
        // The currency index counts only for a foreign document. For a local one it is forced to
        // 0, whatever the combo still shows, while the rate is passed on in both cases.
        s.DovizCinsi = s.OrjinalBelge == 1 ? aDovizCinsi->currentIndex() : 0;
        s.DovizKuru = Currency::fromDouble(aDovizKuru->value());
        s.Notlar = aNotlar->text().trimmed();
        // From here the kind decides what is filled. A received cheque takes all of these fields,
        // an issued cheque only KesideYeri, a received note only CiroEden and an issued note none;
        // the rest keep the defaults of TBordroSatiri.
        if (fKambiyoTuru == 0) {
            s.Banka = aBanka->text().trimmed();
            s.HesapNo = aHesapNo->text().trimmed();
            s.Subesi = aSubesi->text().trimmed();
            s.Kesideci = aKesideci->text().trimmed();
        }
        if (!senet) s.KesideYeri = aKesideYeri->text().trimmed();
        if (AlinanMi(fKambiyoTuru)) s.CiroEden = aCiroEden->text().trimmed();
        KisiAlanlariniOku(s);
        r.push_back(s);
    }
    return r;
}

TAlinanCek_SeriCekEkle* AlinanCek_SeriCekEkleOrnegi() {
    return KambiyoFormuOrnegi<TAlinanCek_SeriCekEkle>();
}
TVerilenCek_SeriEkle* VerilenCek_SeriEkleOrnegi() {
    return KambiyoFormuOrnegi<TVerilenCek_SeriEkle>();
}
TAlinanSenetSeriEkle* AlinanSenetSeriEkleOrnegi() {
    return KambiyoFormuOrnegi<TAlinanSenetSeriEkle>();
}
TVerilenSenet_SeriEkle* VerilenSenet_SeriEkleOrnegi() {
    return KambiyoFormuOrnegi<TVerilenSenet_SeriEkle>();
}

// Gives the series dialog of a kind through the common base type. Kinds 0 to 2 are matched by
// name, and 3 as well as any other number ends at the issued notes' dialog, so a wrong kind is not
// reported here.
TKambiyoSeriFormu* KambiyoSeriFormu(int KambiyoTuru) {
    switch (KambiyoTuru) {
    case 0:
        return AlinanCek_SeriCekEkleOrnegi();
    case 1:
        return VerilenCek_SeriEkleOrnegi();
    case 2:
        return AlinanSenetSeriEkleOrnegi();
    }
    return VerilenSenet_SeriEkleOrnegi();
}
