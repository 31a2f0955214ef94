/*
 * Builds and runs the entry form for one cheque or note of a slip: kind 0 received cheque, 1
 * issued cheque, 2 received note, 3 issued note. The constructor creates the editors and places
 * those the kind uses from a single field table. SatiriYukle puts an existing line into them,
 * Hazirla prepares a new or existing document and can show the form, and Satir reads the editors
 * back into a line. TutarlarDegisemez links these steps: it locks both amounts until a new
 * document or an unlocked line resets it.
 */
#include "modules/cheques/screens/Form_KambiyoEkle.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/Cevirmeler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/cheques/KambiyoGirisi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/screens/KambiyoKisiGrubu.h"
#include "modules/cheques/screens/KambiyoSecimAlani.h"
#include "modules/common/Numaralama.h"
#include "modules/common/Ortak.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KambiyoBordrosu;
using namespace KambiyoKurallari;

TKambiyoEkleFormu::TKambiyoEkleFormu(int KambiyoTuru, QWidget* Parent)
    : TKambiyoGirisFormu(KambiyoTuru, Parent) {
    const bool senet = SenetMi(KambiyoTuru), alinan = AlinanMi(KambiyoTuru);
    static const char* const kAdlar[] = {"AlinanCek_Ekle_Sanal", "VerilenCek_Ekle_Sanal",
                                         "AlinanSenet_Ekle_Sanal", "VerilenSenet_Ekle_Sanal"};
    // The mask keeps the index within the four names, so their order must follow the kind numbers:
    // 2 gives "AlinanSenet_Ekle_Sanal". The title tables in Hazirla are indexed in the same way.
    setObjectName(QLatin1String(kAdlar[KambiyoTuru & 3]));
    auto* dikey = new QVBoxLayout(this);
    const auto tarih = [this](const char* Ad) {
        auto* e = new MurvaExpress::TvxDateEdit(this);
        e->setObjectName(QLatin1String(Ad));
        return e;
    };

    // The slip's bank account (issued cheques).
    grBanka = new QGroupBox(QStringLiteral("BANKA HESAP BİLGİSİ"), this);
    auto* banka = new QHBoxLayout(grBanka);
    BankaEtiketleriniKur(grBanka);
    banka->addWidget(aBankaKodu);
    banka->addWidget(aBankaAdi, 1);
    grBanka->setVisible(KambiyoTuru == 1);
    dikey->addWidget(grBanka);

    // The account and the day, on opening slips only.
    grAcilis = new QGroupBox(alinan ? QString() : QStringLiteral("AÇILIŞ DEĞERLERİ"), this);
    auto* acilis = new QFormLayout(grAcilis);
    aCariKodu = new KodGirisi::TvxKodEdit(grAcilis);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    // Leaving the field and picking from the list both end in CariCikis, so the title and the
    // fields that depend on the account are filled the same way. A cancelled pick leaves the code
    // as it was.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariCikis(); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        if (KodGirisi::CariKoduListedenSec(aCariKodu, nullptr, k)) {
            aCariKodu->SetEditValue(Variant(k.Kodu));
            CariCikis();
        }
    };
    aCariUnvani = new QLabel(grAcilis);
    aCariUnvani->setObjectName(QStringLiteral("aCariUnvani"));
    aTarihAlindigi = tarih("aTarihAlindigi");
    dikey->addWidget(grAcilis);

    auto* yerel = new QGroupBox(QStringLiteral("TUTAR (YEREL PARA)"), this);
    aCekNo = SatirEditoru("aCekNo");
    aVadesi = tarih("aVadesi");
    aTutar = TutarEditoru(this, "aTutar", KambiyoTuru == 3 ? 4 : 2);
    dikey->addWidget(yerel);

    auto* doviz = new QGroupBox(
        alinan && !senet ? QStringLiteral("DÖVİZ BİLGİLERİ") : QStringLiteral("TUTAR (DÖVİZ)"), this);
    DovizEditorleriniKur(doviz);
    aTutarDoviz = TutarEditoru(doviz, "aTutarDoviz");
    dikey->addWidget(doviz);

    auto* detay = new QGroupBox(senet ? QString() : QStringLiteral("ÇEK DETAYLARI"), this);
    // The editors are created for every kind, also where the field table does not place them.
    // Satir, SatiriYukle and Temizle can therefore use each pointer without asking for the kind.
    aBanka = SatirEditoru("aBanka");
    aSubesi = SatirEditoru("aSubesi");
    aHesapNo = SatirEditoru("aHesapNo");
    aKesideYeri = SatirEditoru("aKesideYeri");
    KambiyoEkranlari::SecimAlaniBagla(aBanka, KambiyoSecimleri::slBankaAdi);
    KambiyoEkranlari::SecimAlaniBagla(aKesideYeri, KambiyoSecimleri::slKesideYeri);
    aKesideci = SatirEditoru("aKesideci");
    aCiroEden = SatirEditoru("aCiroEden");
    aNotlar = SatirEditoru("aNotlar");
    aMahkeme = SatirEditoru("aMahkeme");
    dikey->addWidget(detay);

    // A received note's payer; an issued note's payer is the firm itself.
    grOdeyecek = OdeyecekGrubu(QStringLiteral("MUHATAP (ÖDEYECEK) BİLGİLERİ"));
    dikey->addWidget(grOdeyecek);

    static constexpr KambiyoEkranlari::TKisiSatirlari kKefil{{{"aKefilUnvan", u"Ünvanı :"},
                                                              {"aKefilAdres", u"Adres :"},
                                                              {"aKefiltelefon", u"Telefon :"},
                                                              {"aKefilVergiTcNo", u"Vergi TC No :"}}};
    grKefil = KefilGrubu(QStringLiteral("KEFİL BİLGİLERİ"), kKefil);
    dikey->addWidget(grKefil);

    grYazdir = new QGroupBox(QStringLiteral("Senet Yazdırılacaksa Aşağıdaki Bilgiler Doldurunuz..."), this);
    grYazdir->setObjectName(QStringLiteral("grYazdir"));
    aAlacakli = SatirEditoru("aAlacakli");
    aDuzenlemeTarihi = tarih("aDuzenlemeTarihi");
    aOdemeSekli = new QComboBox(grYazdir);
    aOdemeSekli->setObjectName(QStringLiteral("aOdemeSekli"));
    aOdemeSekli->addItems({QStringLiteral("Malen"), QStringLiteral("Nakden")});
    // Only received notes have this print group, and only they get the print button further down.
    grYazdir->setVisible(KambiyoTuru == 2);
    dikey->addWidget(grYazdir);

    using T = TKambiyoEkleFormu;
    using MurvaExpress::fbBosEtiket;
    using MurvaExpress::SutunTurleri;
    // Each mask holds one bit per kind, and masks are joined with "|". An editor may stand in
    // several rows as long as their masks do not overlap: aNotlar goes under "Detay" for cheques
    // and issued notes, but under "Yazdır" for received notes, so each kind places it once. Rows
    // without a mask are not limited to a kind. A new field needs an editor above, a row here, and
    // its lines in SatiriYukle and Satir if the slip is to keep it.
    constexpr unsigned ac = SutunTurleri(ktAlinanCek), as = SutunTurleri(ktAlinanSenet),
                       vs = SutunTurleri(ktVerilenSenet);
    using KambiyoEkranlari::kAlinanlar, KambiyoEkranlari::kCekler, KambiyoEkranlari::kSenetler,
        KambiyoEkranlari::kVerilenler;
    // A received note's court and notes belong with what its printed form takes.
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        MurvaExpress::HazirAlan<T>(u"Açılış", u"Alınan Cari :", &T::aCariKodu, kAlinanlar),
        MurvaExpress::HazirAlan<T>(u"Açılış", u"Verilen Cari Hesap :", &T::aCariKodu, kVerilenler),
        MurvaExpress::HazirAlan<T>(u"Açılış", nullptr, &T::aCariUnvani, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Açılış", u"Alındığı Tarih :", &T::aTarihAlindigi, kAlinanlar),
        MurvaExpress::HazirAlan<T>(u"Açılış", u"Verildiği Tarih :", &T::aTarihAlindigi, kVerilenler),
        MurvaExpress::HazirAlan<T>(u"Yerel", u"Çek No :", &T::aCekNo, kCekler),
        MurvaExpress::HazirAlan<T>(u"Yerel", u"Senet No :", &T::aCekNo, kSenetler),
        MurvaExpress::HazirAlan<T>(u"Yerel", u"Vadesi :", &T::aVadesi),
        MurvaExpress::HazirAlan<T>(u"Yerel", u"Tutar :", &T::aTutar),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Orjinal Belge :", &T::aOrjinalBelge),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Döviz Cinsi :", &T::aDovizCinsi),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Kur :", &T::aDovizKuru),
        MurvaExpress::HazirAlan<T>(u"Döviz", u"Döviz Tutarı :", &T::aTutarDoviz),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Banka :", &T::aBanka, ac),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Şubesi :", &T::aSubesi, ac),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Hesap No :", &T::aHesapNo, ac),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Keşide Yeri :", &T::aKesideYeri, kCekler),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Keşideci", &T::aKesideci, ac),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Ciro Eden :", &T::aCiroEden, ac),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Son Ciro Eden :", &T::aCiroEden, as),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Mahkeme :", &T::aMahkeme, vs),
        MurvaExpress::HazirAlan<T>(u"Detay", u"Açıklama :", &T::aNotlar, kCekler | vs),
        MurvaExpress::HazirAlan<T>(u"Yazdır", u"Lehdar (Alacaklı) :", &T::aAlacakli, as),
        MurvaExpress::HazirAlan<T>(u"Yazdır", u"Açıklama :", &T::aNotlar, as),
        MurvaExpress::HazirAlan<T>(u"Yazdır", u"Düzenleme Tarihi :", &T::aDuzenlemeTarihi, as),
        MurvaExpress::HazirAlan<T>(u"Yazdır", u"Ödeme Şekli :", &T::aOdemeSekli, as),
        MurvaExpress::HazirAlan<T>(u"Yazdır", u"Mahkeme", &T::aMahkeme, as),
    };
    // clang-format on
    AlanlariYerlestir<T>(*this, kAlanlar,
                         {{u"Açılış", acilis},
                          {u"Yerel", new QFormLayout(yerel)},
                          {u"Döviz", new QFormLayout(doviz)},
                          {u"Detay", new QFormLayout(detay)},
                          {u"Yazdır", new QFormLayout(grYazdir)}});

    aBilgiMesaji = new QLabel(this);
    aBilgiMesaji->setObjectName(QStringLiteral("aBilgiMesaji"));
    aBilgiMesaji->setWordWrap(true);
    dikey->addWidget(aBilgiMesaji);

    auto* dugmeler = new QDialogButtonBox(this);
    auto* tamam = dugmeler->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    auto* iptal = dugmeler->addButton(QStringLiteral("&İptal"), QDialogButtonBox::RejectRole);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    // OK goes through Tamam and not straight to accept(), so the form can stay open when the
    // number is missing.
    connect(tamam, &QPushButton::clicked, this, &TKambiyoEkleFormu::Tamam);
    if (KambiyoTuru == 2) {
        auto* yazdir = dugmeler->addButton(QStringLiteral("&Yazdır"), QDialogButtonBox::ActionRole);
        yazdir->setObjectName(QStringLiteral("btnYazdir"));
        // Push buttons in a dialog are auto-default, so without this Enter could press the print
        // button.
        yazdir->setAutoDefault(false);
        connect(yazdir, &QPushButton::clicked, this, &TKambiyoEkleFormu::Yazdir);
    }
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    dikey->addWidget(dugmeler);

    // The editors this kind does not place stay hidden (a placed one now belongs to its group).
    AlanlariBagla();
    // These two are placed for kind 2 only. The date editor is a child of the form itself, and
    // without a layout it would be drawn at its default position over the other controls.
    if (KambiyoTuru != 2)
        for (QWidget* w : std::initializer_list<QWidget*>{aDuzenlemeTarihi, aOdemeSekli})
            w->setVisible(false);
}

void TKambiyoEkleFormu::Temizle() {
    // The amount editors send no change signals until the method ends, so handlers connected to
    // them do not run on a half-cleared form.
    const QSignalBlocker k1(aTutar), k2(aTutarDoviz);
    SatirAlanlariniTemizle();
    aAlacakli->clear();
    aCariKodu->SetEditValue(Variant::null());
    aCariUnvani->clear();
    aTarihAlindigi->SetDate(TDateTime());
    aDuzenlemeTarihi->SetDate(TDateTime());
    // With index -1 no way of payment is chosen and the current text is empty until the user picks
    // one.
    aOdemeSekli->setCurrentIndex(-1);
    aTutar->setValue(0);
    aTutarDoviz->setValue(0);
    aBilgiMesaji->clear();
}

// Prepares the form and, with FormuGoster, runs it modally; the result is true only when it was
// accepted. Without FormuGoster it returns false after the full preparation, so in that case the
// result does not signal a failure. For an existing document nothing is cleared and the lock stays
// as it was, which keeps what SatiriYukle has set.
bool TKambiyoEkleFormu::Hazirla(bool yeni, const QString& CariHesapKodu, int BelgeParaBirimi, int DovizCinsi,
                                Currency DovizKuru, bool Acilis, bool FormuGoster, TDateTime BelgeTarihi) {
    BelgeDuzenlemeTarihi = BelgeTarihi;
    CariKodu = CariHesapKodu;
    // This also decides what Satir returns: the account and the day go into the line only while
    // this group is visible.
    grAcilis->setVisible(Acilis);
    BankaEtiketleriniYaz();
    static const char* const kYeni[] = {"YENİ ALINAN ÇEK", "YENİ VERİLEN ÇEK", "YENİ SENET", "YENİ SENET"};
    static const char* const kDuzen[] = {"ALINAN ÇEK DÜZENLENİYOR", "VERİLEN ÇEK DÜZENLENİYOR", "SENET DETAY",
                                         "VERİLEN SENET DÜZENLENİYOR"};
    if (yeni) {
        // The form is reused, and a line loaded earlier may have left the amounts locked.
        TutarlarDegisemez = false;
        Temizle();
        setWindowTitle(QString::fromUtf8(kYeni[fKambiyoTuru & 3]));
        // Comes after Temizle, which would otherwise wipe the values taken from the account.
        CaridenDoldur(CariHesapKodu);
        // The number after the last one on the slip; notes else the one after the stored ones.
        if (fKambiyoTuru != 0) {
            if (!SonIslenenSenetNo.isEmpty())
                aCekNo->setText(Donusumler::BelgeNoArttir(SonIslenenSenetNo, 1));
            else if (SenetMi(fKambiyoTuru) && Kitaplik::Oturum().FirmaVeritabani)
                aCekNo->setText(
                    fKambiyoTuru == 2
                        ? OrtakIslemler::SonrakiAlinanSenetNo(*Kitaplik::Oturum().FirmaVeritabani, 1)
                        : OrtakIslemler::SonrakiVerilenSenetNo(*Kitaplik::Oturum().FirmaVeritabani, 1));
        }
    } else {
        setWindowTitle(QString::fromUtf8(kDuzen[fKambiyoTuru & 3]));
    }
    // The currency is set before TutarlariAc, which looks at that choice to decide which amount
    // can be edited.
    ParaBirimiAyarla(BelgeParaBirimi, DovizCinsi, DovizKuru);
    TutarlariAc();
    if (!FormuGoster) return false;
    aCekNo->setFocus();
    return exec() == QDialog::Accepted;
}

// Opens at most one of the two amounts: the currency amount when the choice is at index 1, else
// the local one. With TutarlarDegisemez set, both stay closed. It has to run again after either
// the choice or the lock changes.
void TKambiyoEkleFormu::TutarlariAc() {
    const bool doviz = aOrjinalBelge->currentIndex() == 1;
    aTutarDoviz->setEnabled(doviz && !TutarlarDegisemez);
    aTutar->setEnabled(!doviz && !TutarlarDegisemez);
}

// Puts a slip line into the editors. Whether the document is in a currency, which one and at what
// rate is not taken from the line here; Hazirla receives these values as parameters. The amounts
// are written with their signals blocked, so the stored figures arrive without setting off a
// handler.
void TKambiyoEkleFormu::SatiriYukle(const TBordroSatiri& S, bool Kilitli) {
    const QSignalBlocker k1(aTutar), k2(aTutarDoviz);
    aCekNo->setText(S.BelgeNo);
    aVadesi->SetDate(S.Vadesi);
    aBanka->setText(S.Banka);
    aSubesi->setText(S.Subesi);
    aHesapNo->setText(S.HesapNo);
    aKesideYeri->setText(S.KesideYeri);
    aKesideci->setText(S.Kesideci);
    aCiroEden->setText(S.CiroEden);
    aNotlar->setText(S.Notlar);
    aMahkeme->setText(S.Mahkeme);
    aKefilUnvan->setText(S.KefilUnvan);
    aKefilAdres->setText(S.KefilAdres);
    aKefilTelefon->setText(S.KefilTelefon);
    aKefilVergiTcNo->setText(S.KefilVergiTC);
    aOdeyecekUnvan->setText(S.OdeyecekUnvan);
    aOdeyecekAdres->setText(S.OdeyecekAdres);
    aOdeyecekTelefon->setText(S.OdeyecekTelefon);
    aOdeyecekVergiTcNo->setText(S.OdeyecekVergiTC);
    aCariKodu->SetEditValue(Variant(S.CariKod));
    // The line is read for the account's code only. The title is cleared so that the one of an
    // earlier document does not stand beside it; CariCikis fills it when the code field is left.
    aCariUnvani->clear();
    aTarihAlindigi->SetDate(S.AlindigiTarih);
    aTutar->setValue(S.Tutar.toDouble());
    aTutarDoviz->setValue(S.TutarDoviz.toDouble());
    // Has to be set before the call to TutarlariAc below, which reads it.
    TutarlarDegisemez = Kilitli;
    aBilgiMesaji->setText(
        Kilitli ? QStringLiteral("Bu kambiyo evrağı başka kayıtlarda kullanıldığı için Tutarlar "
                                 "düzeltilemez")
                : QString());
    TutarlariAc();
}

// Collects the editors into a new line, with the texts trimmed. It checks nothing itself and can
// be called whether or not the form is open.
TBordroSatiri TKambiyoEkleFormu::Satir() const {
    TBordroSatiri s;
    s.BelgeNo = aCekNo->text().trimmed();
    s.Vadesi = aVadesi->Date();
    s.Banka = aBanka->text().trimmed();
    s.Subesi = aSubesi->text().trimmed();
    s.HesapNo = aHesapNo->text().trimmed();
    s.KesideYeri = aKesideYeri->text().trimmed();
    s.Kesideci = aKesideci->text().trimmed();
    s.CiroEden = aCiroEden->text().trimmed();
    s.Notlar = aNotlar->text().trimmed();
    KisiAlanlariniOku(s);
    s.OrjinalBelge = aOrjinalBelge->currentIndex() == 1 ? 1 : 0;
    // A document in local currency gets currency 0 whatever the box shows: with the third currency
    // selected (index 2), a currency document gives 2 and a local one gives 0.
    s.DovizCinsi = s.OrjinalBelge == 1 ? aDovizCinsi->currentIndex() : 0;
    s.Tutar = KambiyoTutari(aTutar);
    s.TutarDoviz = KambiyoTutari(aTutarDoviz);
    s.DovizKuru = Currency::fromDouble(aDovizKuru->value());
    // isVisible() would be false for every child once the dialog is closed, and the account and
    // day would be lost. isVisibleTo(this) asks only whether the group was hidden within the form.
    // Outside opening slips both fields keep the line's defaults.
    if (grAcilis->isVisibleTo(this)) {
        s.CariKod = aCariKodu->EditText().trimmed();
        s.AlindigiTarih = aTarihAlindigi->Date();
    }
    return s;
}

// Checks the account code and fills what follows from it. An empty code only clears the title. An
// unknown code opens the pick list; if nothing is chosen there, the focus goes back to the code
// and the other fields stay unchanged.
void TKambiyoEkleFormu::CariCikis() {
    const QString kod = aCariKodu->EditText().trimmed();
    Kitaplik::TCariKaydi k;
    if (kod.isEmpty()) {
        aCariUnvani->clear();
        return;
    }
    if (!Kitaplik::CariKaydiOku(kod, 0, k)) {
        // The second read runs only after a successful pick and loads the record by the code
        // chosen, so the lines below use the same kind of record on both paths.
        if (!KodGirisi::CariKoduListedenSec(aCariKodu, nullptr, k) || !Kitaplik::CariKaydiOku(k.Kodu, 0, k)) {
            aCariKodu->setFocus();
            return;
        }
    }
    // The code as the record holds it replaces what was typed.
    aCariKodu->SetEditValue(Variant(k.Kodu));
    aCariUnvani->setText(k.Unvani);
    // The drawer is only proposed, so a name typed already stays. The endorser on the next line is
    // replaced each time for both received kinds, so it follows a change of account.
    if (fKambiyoTuru == 0 && aKesideci->text().trimmed().isEmpty()) aKesideci->setText(k.Unvani);
    if (AlinanMi(fKambiyoTuru)) aCiroEden->setText(k.Unvani);
    // A payer typed already stays; else the account is the one to pay.
    if (fKambiyoTuru == 2 && aOdeyecekUnvan->text().trimmed().isEmpty()) {
        aOdeyecekUnvan->setText(k.Unvani);
        aOdeyecekAdres->setText(QStringList{k.Adres1, k.Adres2, k.Adres_Ililce}.join(u' '));
    }
}

// Writes the payer's four fields from an account card and replaces what they held, unlike
// CariCikis, which fills only name and address and only while no payer is named. The two telephone
// numbers share one field: work 111 and mobile 222 become "111-222".
void OdeyecekBilgileriniDoldur(const Kitaplik::TCariKaydi& Kart, QLineEdit* Unvan, QLineEdit* Adres,
                               QLineEdit* Telefon, QLineEdit* VergiTcNo) {
    Unvan->setText(Kart.Unvani);
    Adres->setText(QStringList{Kart.Adres1, Kart.Adres2, Kart.Adres_Ililce}.join(u' '));
    Telefon->setText(Kart.Is_Telefonu1 + u'-' + Kart.Cep_Telefonu1);
    VergiTcNo->setText(Kart.Vergi_No_Tcno);
}

// Prints the received note as it stands on the form, whether or not the slip has been saved. The
// editors are copied into one record of an in-memory table, which is filled before the report is
// opened.
void TKambiyoEkleFormu::Yazdir() {
    using OrtakIslemler::Ortak;
    if (!Ortak) return;
    TMemData& m = Ortak->Raporlar.RaporMemBelge;
    if (!m.Active()) m.Open();
    // Emptied first, so that the report finds this note alone and not the one printed before. The
    // table has to be open for this and for Append.
    m.EmptyTable();
    m.Append();
    // A name the table does not have is passed over without an error, so a field renamed there
    // simply stays blank on the print.
    const auto alan = [&m](const char* Ad, const Variant& Deger) {
        if (TField* f = m.FindField(QLatin1String(Ad))) f->SetValue(Deger);
    };
    const auto tarih = [](const MurvaExpress::TvxDateEdit* E) {
        // An empty date is stored as null, so the report gets no value instead of a date made from
        // the empty one.
        return E->Date().isEmpty() ? Variant::null() : Variant(E->Date());
    };
    const auto metin = [](const QLineEdit* E) { return Variant(E->text().trimmed()); };
    // The amount in figures and the amount in words further down both come from this one value of
    // the local amount editor.
    const Currency tutar = KambiyoTutari(aTutar);
    alan("SenetNo", metin(aCekNo));
    alan("OdemeGunu", tarih(aVadesi));
    alan("DuzenlemeTarihi", tarih(aDuzenlemeTarihi));
    alan("Mahkeme", metin(aMahkeme));
    alan("OdemeSekli", Variant(aOdemeSekli->currentText()));
    alan("Tutar", Variant(tutar));
    alan("OdeyecekUnvan", metin(aOdeyecekUnvan));
    alan("OdeyecekAdres", metin(aOdeyecekAdres));
    alan("OdeyecekTelefon", metin(aOdeyecekTelefon));
    alan("OdeyecekVergiTc", metin(aOdeyecekVergiTcNo));
    alan("KefilUnvan", metin(aKefilUnvan));
    alan("KefilAdres", metin(aKefilAdres));
    alan("KefilTelefon", metin(aKefilTelefon));
    alan("KefilVergiTcNo", metin(aKefilVergiTcNo));
    alan("Yaziyla",
         Variant(Cevirmeler::TutarBirimliMetni(tutar, QStringLiteral("TL"), QStringLiteral("KR"))));
    alan("Alacakli", metin(aAlacakli));
    // Until Post the new record is only a pending edit, so it has to come before the report.
    m.Post();
    OrtakIslemler::RaporGoster(QStringLiteral("Alınan Senet Yazdır"));
}

void TKambiyoEkleFormu::Tamam() {
    // What the slip's own checks rely on: a number and an amount.
    if (aCekNo->text().trimmed().isEmpty()) {
        // The focus is moved before the message, so the cursor is already in the number field when
        // the message is closed.
        aCekNo->setFocus();
        Kitaplik::Bildir(
            QStringLiteral("Lütfen \"%1\" bölümünü doldurunuz.")
                .arg(SenetMi(fKambiyoTuru) ? QStringLiteral("Senet No") : QStringLiteral("Çek No")),
            QStringLiteral("EKSİK BİLGİ !"));
        return;
    }
    accept();
}

// The four functions differ only in the form class they hand to KambiyoFormuOrnegi; callers that
// hold a kind number use KambiyoEkleFormu instead.
TAlinanCek_Ekle_Sanal* AlinanCek_Ekle_SanalOrnegi() {
    return KambiyoFormuOrnegi<TAlinanCek_Ekle_Sanal>();
}
TVerilenCek_Ekle_Sanal* VerilenCek_Ekle_SanalOrnegi() {
    return KambiyoFormuOrnegi<TVerilenCek_Ekle_Sanal>();
}
TAlinanSenet_Ekle_Sanal* AlinanSenet_Ekle_SanalOrnegi() {
    return KambiyoFormuOrnegi<TAlinanSenet_Ekle_Sanal>();
}
TVerilenSenet_Ekle_Sanal* VerilenSenet_Ekle_SanalOrnegi() {
    return KambiyoFormuOrnegi<TVerilenSenet_Ekle_Sanal>();
}

// Turns a kind number into its form. Any number other than 0, 1 or 2 gives the issued-note form,
// so 3 has no case of its own and an unexpected number does not give a null pointer here.
TKambiyoEkleFormu* KambiyoEkleFormu(int KambiyoTuru) {
    switch (KambiyoTuru) {
    case 0:
        return AlinanCek_Ekle_SanalOrnegi();
    case 1:
        return VerilenCek_Ekle_SanalOrnegi();
    case 2:
        return AlinanSenet_Ekle_SanalOrnegi();
    }
    return VerilenSenet_Ekle_SanalOrnegi();
}
