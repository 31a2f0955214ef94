/*
 * Shows and edits one cheque or note slip; the same class serves every slip kind, which decides
 * the visible fields and commands. The slip is held in fBordro, and the header editors and grid
 * are its working copy: GridiOku carries what was typed into fBordro, SatirlariGoster draws the
 * lines back from it. An action therefore reads the grid first, changes fBordro next and redraws
 * last. Ac fills the editors with fYukleniyor set, which keeps their handlers from replacing
 * stored values. Writing goes through a short-lived record keeper in BordroKaydiyla. The end of
 * the code ties screen names to slip kinds.
 */
#include "modules/cheques/screens/Frame_KambiyoBordrosu.h"

#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/cheques/KambiyoGirisi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/KambiyoRaporlari.h"
#include "modules/cheques/screens/Form_CekListe.h"
#include "modules/cheques/screens/Form_KambiyoEkle.h"
#include "modules/cheques/screens/Form_KambiyoSeriEkle.h"
#include "modules/cheques/screens/KambiyoAlani.h"
#include "modules/cheques/screens/KambiyoModulu.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeYazici.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/VadeHesaplari.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatFloat.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BelgeEkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

using namespace KambiyoBordrosu;
using namespace KambiyoKurallari;

namespace {

// May be null, so callers test the answer before they use it.
fb::Database* Veritabani() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// Trimmed, so that a field holding only blanks counts as empty in the tests and is stored as
// empty.
QString Metin(const TcxCustomEdit* E) {
    return E->EditText().trimmed();
}

// One step of the slip's record keeper on Db. A database error is shown, the hourglass of a deletion
// put away first where KumSaati, and answers false.
bool BordroKaydiyla(fb::Database& Db, bool KumSaati, const std::function<void(TBordroKaydi&)>& Is) {
    try {
        SayacServisi::TSayacServisi sayac(&Db);
        TBordroKaydi kayit(Db, sayac, OrtakIslemler::YevmiyeServisi());
        // The step runs while the counter and the keeper are alive and must not keep a reference
        // to them. A true answer means only that nothing was thrown: a step that stops early,
        // because it was refused or the user said no, has to report that through a captured flag,
        // as Sil and Cikar do.
        Is(kayit);
    } catch (const Exception& e) {
        if (KumSaati) Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); // nothing was deleted
        Kitaplik::Bildir(e.message(), QStringLiteral("DİKKAT !"), Kitaplik::mrHata);
        return false;
    }
    return true;
}

// The sub-types a slip kind chooses on its header; none for the others.
QStringList AltTurler(int IslemKodu) {
    // The position in the list is what the slip keeps as AltTur: for kind 28, "Teminattaki Çekin
    // Tahsilatı" is 2. Reordering the texts, or inserting one in the middle, would change the
    // meaning of slips already stored.
    switch (IslemKodu) {
    case 28:
        return {QStringLiteral("Portföydeki Çekin Tahsilatı"), QStringLiteral("Tahsildeki Çekin Tahsilatı"),
                QStringLiteral("Teminattaki Çekin Tahsilatı"), QStringLiteral("Karşılıksız Çekin Tahsilatı"),
                QStringLiteral("Avukattaki Çekin Tahsilatı")};
    case 40:
        return {
            QStringLiteral("Portföydeki Senedin Tahsilatı"), QStringLiteral("Tahsildeki Senedin Tahsilatı"),
            QStringLiteral("Teminattaki Senedin Tahsilatı"), QStringLiteral("Protestolu Senedin Tahsilatı"),
            QStringLiteral("Avukattaki Senedin Tahsilatı")};
    case 30:
    case 42:
        return {QStringLiteral("Tahsile"), QStringLiteral("Teminata")};
    case 33:
    case 45:
        return {QStringLiteral("Tahsilden İade"), QStringLiteral("Teminatdan İade")};
    case 36:
    case 48:
        return {QStringLiteral("Kasadan"), QStringLiteral("Bankadan")};
    }
    return {};
}

// Which of the slip's accounts the header shows.
struct THesapAlanlari {
    // The answers below are filled in by position, so the order of these members counts: {false,
    // false, true, false} shows the bank account alone.
    bool Cari, Avukat, Banka, Kasa;
};
// Kinds without a case show the customer account alone. For 36 and 48 the answer is only a start,
// since OdemeYeriniUygula then narrows cash box and bank by the chosen sub-type.
THesapAlanlari HesapAlanlari(int IslemKodu) {
    switch (IslemKodu) {
    case 69:
    case 71:
        return {false, false, false, false};
    case 70:
        return {false, false, true, false};
    case 72: // notes are not tied to a bank account
        return {false, false, false, false};
    case 30:
    case 33:
    case 42:
    case 45:
        return {false, false, true, false};
    case 31:
    case 32:
    case 43:
    case 44:
        return {false, true, false, false};
    case 28:
    case 40:
        return {false, true, true, true};
    case 29:
    case 41:
        return {false, false, false, false};
    case 36:
    case 48:
        return {false, false, true, true};
    case 34:
        return {true, false, true, false};
    }
    return {true, false, false, false};
}

// The reminder's lead times; a received-cheque slip starts at "2 Saat Önce".
const QStringList& HatirlatmaZamanlari() {
    // The order matters to the code that picks by index: ticking the reminder takes 0 and Yeni
    // takes 4. The slip itself stores the text, and Ac looks it up by that text, so a reworded
    // entry would no longer be found for slips stored before.
    static const QStringList z = {QStringLiteral("Zamanında"),      QStringLiteral("15 Dakika Önce"),
                                  QStringLiteral("30 Dakika Önce"), QStringLiteral("1 Saat Önce"),
                                  QStringLiteral("2 Saat Önce"),    QStringLiteral("3 Saat Önce"),
                                  QStringLiteral("1 Gün Önce"),     QStringLiteral("2 Gün Önce"),
                                  QStringLiteral("3 Gün Önce"),     QStringLiteral("1 Hafta Önce")};
    return z;
}

// The report currency of setting 82 (0 when it names none, or while no firm-year's settings are
// there: a slip screen made before a firm-year is opened starts without one).
int AyarRaporDovizi() {
    if (!ProgramAyarlari::AyarKaynagi()) return 0;
    Variant v;
    ProgramAyarlari::AyarDegeriOku(82, v);
    bool sayi = false;
    const int d = Donusumler::VarMetin(v).trimmed().toInt(&sayi);
    // Only a whole number from 1 to 19 is accepted, which fits the twenty entries of the currency
    // box: "5" gives 5, while "20", "0", "abc" and an empty text give 0.
    return sayi && d > 0 && d < 20 ? d : 0;
}

// An empty cell counts as zero, so a line without an amount can be added up and stored like any
// other.
Currency GridPara(const Variant& V) {
    return V.isNullOrEmpty() ? Currency() : V.toCurrency();
}
// A date cell is read as its day number; an empty cell gives a default TDateTime, the unset date.
TDateTime GridTarih(const Variant& V) {
    return V.isNullOrEmpty() ? TDateTime() : TDateTime(V.toDouble());
}

} // namespace

// The slip kind is fixed for the life of the screen. KambiyoTuru and FrameTipi are turned into
// fIslemKodu once, and the rows, columns and commands are chosen from it here, so a screen cannot
// be switched to another kind later. Editors come first, then the rows that place them, then the
// grid, and a blank slip at the very end.
TKambiyoBordroEkrani::TKambiyoBordroEkrani(int KambiyoTuru, int FrameTipi, QWidget* Parent)
    : TOlcekliFrame(Parent), fKambiyoTuru(KambiyoTuru), fFrameTipi(FrameTipi) {
    const std::optional<TBelgeDegiskenleri> d = BelgeDegiskenleri(KambiyoTuru, FrameTipi);
    // A pair that BelgeDegiskenleri does not know falls back to kind 25, with empty title,
    // description prefix and report name.
    fIslemKodu = d ? d->IslemTurKodu : 25;
    // Divides the slips in two. On a creating slip the papers are entered here, so the grid takes
    // typing and the edit and series commands exist; on the others the papers are chosen from a
    // list and their cells are read-only.
    fOlusturan = OlusturanBordroMu(fIslemKodu);
    const bool senet = SenetMi(KambiyoTuru);

    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = d ? BordroBasligi(*d) : QString();
    FrameKontrol1->AciklamaOnEki = d ? d->KisaAciklama : QString();
    FrameKontrol1->IslemKodu = fIslemKodu;
    FrameKontrol1->RaporAdi = d ? d->Aciklama : QString();
    FrameKontrol1->Komutlar = TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir, fkEkle, fkCikar};
    if (fOlusturan) FrameKontrol1->Komutlar.include(fkDuzenle);
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutCikar = [this](QObject*) { Cikar(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& ID) { Ac(ID); };
    // The print check refuses an unsaved or changed slip; the preparation runs in either case.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool& Dur) {
        const bool izin = BelgeEkranYardimcilari::YazdirmaKontrol(FrameKontrol1);
        // YazdirmaHazirla has to stand on the left of the ||, otherwise a refused check would skip
        // it by short-circuit evaluation.
        if (!YazdirmaHazirla() || !izin) Dur = true;
    };
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) { RaporVerileriniAc(); };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            r->Degisken(QStringLiteral("RaporAdi"), Variant(FrameKontrol1->Baslik));
    };
    FrameKontrol1->OnKomutYazdirBitti = [this](QObject*) {
        Variant v;
        // With setting 68 at "Evet" a finished print clears the screen for the next slip; any
        // other value leaves the printed one in place.
        ProgramAyarlari::AyarDegeriOku(68, v);
        if (Donusumler::VarMetin(v).trimmed() == QLatin1String("Evet")) Yeni();
    };

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* sol = new QFormLayout;
    auto* sag = new QFormLayout;
    // Kept because the cash box and bank rows are shown and hidden again later, whenever the place
    // of payment changes.
    fSol = sol;
    ust->addLayout(sol, 1);
    ust->addLayout(sag, 1);
    dikey->addLayout(ust);

    const auto kod = [this](const char* Ad) {
        auto* e = new KodGirisi::TvxKodEdit(this);
        e->setObjectName(QLatin1String(Ad));
        return e;
    };
    aCariKodu = kod("aCariKodu");
    aCariUnvani = new TcxLabel(this);
    aCariUnvani->setObjectName(QStringLiteral("aCariUnvani"));
    aAvukatKodu = kod("aAvukatKodu");
    aBankaKodu = kod("aBankaKodu");
    aKasaKodu = kod("aKasaKodu");
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) { CariCikis(); };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        // A choice from the list goes through CariCikis as if the code had been typed and the
        // field left, so title, currency, posting choice and description follow by the same path.
        if (KodGirisi::CariKoduListedenSec(aCariKodu, aCariUnvani, k)) {
            aCariKodu->SetEditValue(Variant(k.Kodu));
            CariCikis();
        }
    };
    const auto secim = [](KodGirisi::TvxKodEdit* E, KodGirisi::TSecimListesiTuru Tur) {
        // The editor and list type are captured by value because the handler outlives this loop.
        // It writes the code only; the description is proposed again when the field is left.
        E->Properties()->OnButtonClick = [E, Tur](TcxCustomEdit*, int) {
            QString k;
            KodGirisi::TSecimIstegi istek;
            istek.Tur = Tur;
            istek.AramaMetni = E->EditText().trimmed();
            if (Tur == KodGirisi::slBanka) istek.AltTur = -1;
            if (KodGirisi::SecimListesiAc(istek, k)) E->SetEditValue(Variant(k));
        };
    };
    for (KodGirisi::TvxKodEdit* e : {aAvukatKodu, aBankaKodu, aKasaKodu})
        e->OnExit = [this](KodGirisi::TvxKodEdit*) { AciklamaYenile(); };
    secim(aAvukatKodu, KodGirisi::slCari);
    secim(aBankaKodu, KodGirisi::slBanka);
    secim(aKasaKodu, KodGirisi::slKasa);

    aTarih = new MurvaExpress::TvxDateEdit(this);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    // Slips without an account of their own, returns and openings of issued papers propose their
    // description again when the date changes.
    connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] {
        // The true is needed because the date is not part of the key AciklamaYenile compares;
        // without it an unchanged set of accounts would end the call early.
        if (TarihleOnerir()) AciklamaYenile(true);
    });
    aBelgeNo = new MurvaExpress::TvxTextEdit(this);
    aBelgeNo->setObjectName(QStringLiteral("aBelgeNo"));
    aAciklama = new MurvaExpress::TvxTextEdit(this);
    aAciklama->setObjectName(QStringLiteral("aAciklama"));
    const auto ozelKod = [this](const char* Ad) {
        auto* e = new MurvaExpress::TvxTextEdit(this);
        e->setObjectName(QLatin1String(Ad));
        return e;
    };
    aOzelKod = ozelKod("aOzelKod");
    aOzelKod2 = ozelKod("aOzelKod2");
    aOzelKod3 = ozelKod("aOzelKod3");
    aOzelKod4 = ozelKod("aOzelKod4");
    aAltTur = new QComboBox(this);
    aAltTur->setObjectName(QStringLiteral("aAltTur"));
    aOrjinalDoviz = new QComboBox(this);
    aOrjinalDoviz->setObjectName(QStringLiteral("aOrjinalDoviz"));
    aOrjinalDoviz->addItems({QStringLiteral("Yerel Para"), QStringLiteral("Döviz")});
    // The slip's currency and rate, and the report's: a currency of the twenty, a rate to eight places.
    const auto dovizCinsi = [this](const char* Ad) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(Ad));
        // The item's index is itself the currency number that goes into the slip, so the entries
        // must stay complete and in order from 0 to 19.
        for (int i = 0; i < 20; ++i)
            c->addItem(DovizKoduMetni(i));
        return c;
    };
    const auto dovizKuru = [this](const char* Ad) {
        auto* k = new QDoubleSpinBox(this);
        k->setObjectName(QLatin1String(Ad));
        // The decimals are set before any value is written, since a spin box rounds what it is
        // given: at its usual two places 34.12345678 would be kept as 34.12.
        k->setDecimals(8);
        k->setRange(0, 1e9);
        return k;
    };
    aDovizCinsi = dovizCinsi("aDovizCinsi");
    aDovizKuru = dovizKuru("aDovizKuru");

    aHatirlat = new QCheckBox(QStringLiteral("Hatırlat"), this);
    aHatirlat->setObjectName(QStringLiteral("aHatirlat"));
    aHatirlatmaZamani = new QComboBox(this);
    aHatirlatmaZamani->setObjectName(QStringLiteral("aHatirlatmaZamani"));
    aHatirlatmaZamani->addItems(HatirlatmaZamanlari());
    // Ticking the reminder while no lead time is chosen chooses "Zamanında".
    connect(aHatirlat, &QCheckBox::toggled, this, [this](bool Acik) {
        if (Acik && aHatirlatmaZamani->currentIndex() < 0) aHatirlatmaZamani->setCurrentIndex(0);
    });
    aDovizCinsiRapor = dovizCinsi("aDovizCinsiRapor");
    aDovizKuruRapor = dovizKuru("aDovizKuruRapor");
    // A changed report currency or date refills the report rate.
    connect(aDovizCinsiRapor, &QComboBox::currentIndexChanged, this, [this] { RaporKuruAl(); });
    connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] { RaporKuruAl(); });

    using T = TKambiyoBordroEkrani;
    using MurvaExpress::fbBosEtiket;
    // clang-format off
    static constexpr MurvaExpress::TFiltreSatiri<T> kHesaplar[] = {
        MurvaExpress::HazirAlan<T>(u"Sol", u"Cari Hesap :", &T::aCariKodu),
        MurvaExpress::HazirAlan<T>(u"Sol", nullptr, &T::aCariUnvani, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Sol", u"Avukat Hesabı :", &T::aAvukatKodu),
        MurvaExpress::HazirAlan<T>(u"Sol", u"Banka Hesabı :", &T::aBankaKodu),
        MurvaExpress::HazirAlan<T>(u"Sol", u"Kasa Hesabı :", &T::aKasaKodu),
        MurvaExpress::HazirAlan<T>(u"Sol", u"Tür :", &T::aAltTur),
    };
    // The reminder's line last: shown by the kind.
    static constexpr MurvaExpress::TFiltreSatiri<T> kBelge[] = {
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Tarih :", &T::aTarih),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Belge No :", &T::aBelgeNo),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Açıklama :", &T::aAciklama),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Para Birimi :", &T::aOrjinalDoviz),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Döviz Cinsi :", &T::aDovizCinsi),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Kur :", &T::aDovizKuru),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Hatırlat", &T::aHatirlat, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Sağ", nullptr, &T::aHatirlatmaZamani, 0, MurvaExpress::fbYanina | MurvaExpress::fbGenis),
    };
    static constexpr MurvaExpress::TFiltreSatiri<T> kRaporVeKodlar[] = {
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Rapor Dövizi :", &T::aDovizCinsiRapor),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Rapor Kur :", &T::aDovizKuruRapor),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Özel Kod 1 :", &T::aOzelKod),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Özel Kod 2 :", &T::aOzelKod2),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Özel Kod 3 :", &T::aOzelKod3),
        MurvaExpress::HazirAlan<T>(u"Sağ", u"Özel Kod 4 :", &T::aOzelKod4),
    };
    // clang-format on
    MurvaExpress::TFiltreBandi bant(this, dikey);
    // The two names are the group names in the first column of the tables above, which is how each
    // row finds its form.
    bant.GrupFormu(QStringLiteral("Sol"), sol);
    bant.GrupFormu(QStringLiteral("Sağ"), sag);
    const THesapAlanlari h = HesapAlanlari(fIslemKodu);
    bant.Kur<T>(kHesaplar, this);
    // A row can be hidden only once it is in the form, so the visibility calls follow the Kur call
    // that adds the rows.
    sol->setRowVisible(aCariKodu, h.Cari);
    sol->setRowVisible(aCariUnvani, h.Cari);
    sol->setRowVisible(aAvukatKodu, h.Avukat);
    sol->setRowVisible(aBankaKodu, h.Banka);
    sol->setRowVisible(aKasaKodu, h.Kasa);
    // The sub-types are filled before the row is judged, because a kind without any hides it by
    // the count.
    AltTurleriDoldur();
    sol->setRowVisible(aAltTur, aAltTur->count() > 0);
    connect(aAltTur, &QComboBox::currentIndexChanged, this, [this] { OdemeYeriniUygula(); });
    // Called once by hand, since the list was filled before its signal was connected and the first
    // choice would otherwise not be applied to the rows.
    OdemeYeriniUygula();
    bant.Kur<T>(kBelge, this);
    // Returns keep the rate their papers were taken or given at: no rate on the header of the
    // returns of issued papers, of the returns to the customer, from the endorsee, the lawyer and
    // the bank, and of bounced or protested papers returned.
    static constexpr int kKursuz[] = {35, 47, 27, 49, 92, 32, 33, 39, 50, 93, 44, 45};
    // Hiding the row does more than tidy the header: KurAl tests the rate field's visibility and
    // fetches nothing for these kinds, so the rate on the slip is not replaced by that of the day.
    sag->setRowVisible(aDovizKuru,
                       std::find(std::begin(kKursuz), std::end(kKursuz), fIslemKodu) == std::end(kKursuz));
    // The reminder is addressed as the last row, so this line must run before the report and code
    // rows are appended below it.
    sag->setRowVisible(sag->rowCount() - 1, HatirlatmaVar());
    bant.Kur<T>(kRaporVeKodlar, this);
    sag->setRowVisible(aDovizCinsiRapor, RaporDovizVar());
    sag->setRowVisible(aDovizKuruRapor, RaporDovizVar());
    // The signal activated comes only from the user's own choice. Filling the list or opening a
    // slip changes the index too, but does not rewrite the description through this connection.
    connect(aAltTur, &QComboBox::activated, this, [this] { AciklamaYenile(); });
    connect(aDovizKuru, &QDoubleSpinBox::valueChanged, this, [this] {
        // What was typed is read before the redraw, which would otherwise wipe it. On a creating
        // slip in foreign currency this reading also works out the local amounts again at the new
        // rate.
        GridiOku();
        if (Veritabani()) KurFarklariniHesapla(*Veritabani(), fBordro);
        SatirlariGoster();
    });

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    // Cells take typing only where the slip creates its papers; elsewhere a document's data
    // belongs to the slip that brought it in.
    grListe->SetEditing(fOlusturan);
    // The focused line's document's stored files.
    auto* dosyalar = new QAction(QStringLiteral("Dosya Listesi"), grListe);
    dosyalar->setObjectName(QStringLiteral("actDosyaListesi"));
    connect(dosyalar, &QAction::triggered, this, [this] {
        const int r = grListe->FocusedRecordIndex();
        // The grid row and the line in fBordro share one index. The second test covers a grid that
        // holds more rows than there are lines.
        if (r < 0 || size_t(r) >= fBordro.Satirlar.size()) return;
        const TBordroSatiri& s = fBordro.Satirlar[size_t(r)];
        KambiyoEkranlari::DosyaListesiAc(s.KayitNo, s.BelgeNo, s.Vadesi,
                                         s.CariKod.isEmpty() ? Metin(aCariKodu) : s.CariKod);
    });
    // With this policy the widget builds its context menu from its own actions, which is why the
    // action is added to the Site and not only to the grid.
    grListe->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grListe->Site()->addAction(dosyalar);
    // Adds a shortcut without a button. Its context limits it to the grid and its children, so the
    // same keys on another open slip screen do not clash and nothing happens while a header field
    // has the focus.
    const auto tus = [this](const char* Ad, const QKeySequence& Tus, void (TKambiyoBordroEkrani::*Is)()) {
        auto* a = new QAction(grListe);
        a->setObjectName(QLatin1String(Ad));
        a->setShortcut(Tus);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, Is);
        grListe->addAction(a);
    };
    tus("actNumaraDegistir", QKeySequence(Qt::CTRL | Qt::Key_F2), &TKambiyoBordroEkrani::NumaraDegistir);
    // The uncontrolled deletion belongs to the received-cheque slips only.
    if (KambiyoTuru == ktAlinanCek)
        tus("actKontrolsuzSil", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F3),
            &TKambiyoBordroEkrani::KontrolsuzSil);
    using KambiyoEkranlari::kAlinanlar, KambiyoEkranlari::kCekler, KambiyoEkranlari::kSenetler,
        KambiyoEkranlari::kVerilenler;
    using MurvaExpress::SutunTurleri;
    constexpr const char* para = ",0.00;-,0.00";
    // Typed into on the creating slips only.
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grID, {.Alan = "ID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false}},
        {&T::grBelgeNo, {.Alan = "BelgeNo", .Baslik = u"Çek No", .Duzenlenir = true, .Turler = kCekler}},
        {&T::grBelgeNo, {.Alan = "BelgeNo", .Baslik = u"Senet No", .Duzenlenir = true, .Turler = kSenetler}},
        {&T::grVadesi, {.Alan = "Vadesi", .Baslik = u"Vadesi", .Tur = "Date", .Duzenlenir = true}},
        {&T::grKesideci, {.Alan = "Kesideci", .Baslik = u"Keşideci", .Duzenlenir = true, .Turler = kCekler}},
        {&T::grKesideci, {.Alan = "Kesideci", .Baslik = u"Borçlu", .Duzenlenir = true, .Turler = kSenetler}},
        {&T::grBanka, {.Alan = "Banka", .Baslik = u"Bankası", .Duzenlenir = true}},
        {&T::grKesideYeri, {.Alan = "KesideYeri", .Baslik = u"Keşide Yeri", .Duzenlenir = true}},
        {&T::grSubesi, {.Alan = "Subesi", .Baslik = u"Şubesi", .Duzenlenir = true}},
        {&T::grHesapNo, {.Alan = "HesapNo", .Baslik = u"Hesap No", .Duzenlenir = true}},
        {&T::grCiroEden, {.Alan = "CiroEden", .Baslik = u"Ciro Eden", .Duzenlenir = true}},
        {&T::grDovizCinsi, {.Alan = "DovizCinsi", .Baslik = u"Döviz", .Tur = "Integer"}},
        {&T::grTutarDoviz, {.Alan = "TutarDoviz", .Baslik = u"Döviz Tutar", .Tur = "Currency", .Bicim = para, .Duzenlenir = true}},
        {&T::grTutar, {.Alan = "Tutar", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = para, .Duzenlenir = true}},
        {&T::grNotlar, {.Alan = "Notlar", .Baslik = u"Notlar", .Duzenlenir = true}},
        {&T::grCari, {.Alan = "Cari", .Baslik = u"Cari Kodu", .Duzenlenir = true}},
        {&T::grAlindigiTarih, {.Alan = "AlindigiTarih", .Baslik = u"Alındığı Tarih", .Tur = "Date", .Duzenlenir = true, .Turler = kAlinanlar}},
        {&T::grAlindigiTarih, {.Alan = "AlindigiTarih", .Baslik = u"Verildiği Tarih", .Tur = "Date", .Duzenlenir = true, .Turler = kVerilenler}},
        {&T::grKurFarki, {.Alan = "KurFarki", .Baslik = u"Kur Farkı", .Tur = "Currency", .Bicim = para}},
        // An issued note's payer is the firm; the court is kept but not shown.
        {&T::grOdeyecekUnvan, {.Alan = "OdeyecekUnvan", .Baslik = u"Ödeyecek", .Turler = SutunTurleri(ktAlinanSenet)}},
        {&T::grOdeyecekUnvan, {.Alan = "OdeyecekUnvan", .Baslik = u"Ödeyecek", .Gorunur = false, .Turler = SutunTurleri(ktVerilenSenet)}},
        {&T::grKefilUnvan, {.Alan = "KefilUnvan", .Baslik = u"Kefil Unvan", .Turler = kSenetler}},
        {&T::grMahkeme, {.Alan = "Mahkeme", .Baslik = u"Mahkeme", .Gorunur = false, .Turler = kSenetler}},
    };
    // clang-format on
    for (TcxGridColumn* c : MurvaExpress::SutunlariKur(*this, grListe, kSutunlar,
                                                       {.Onek = QStringLiteral("gr"), .Tur = KambiyoTuru})) {
        // Overrides the editable mark from the column table, which is written for the creating
        // slips.
        if (!fOlusturan) c->SetReadOnly(true);
        // The dates keep their narrow column.
        if (c->ValueType() == QLatin1String("Date")) c->SetWidth(90);
    }
    // The same four kinds as in Acilis(), so a change must reach both. An opening slip gathers
    // papers of several accounts and dates, hence the account and date columns that other slips
    // keep hidden.
    const bool acilis = fIslemKodu == 69 || fIslemKodu == 70 || fIslemKodu == 71 || fIslemKodu == 72;
    grCari->SetVisible(acilis);
    grAlindigiTarih->SetVisible(acilis);
    // The columns are hidden for notes, not left out, because GridiOku and SatirlariGoster read
    // and write them for every kind.
    for (TcxGridColumn* c : {grBanka, grKesideYeri, grSubesi, grHesapNo})
        c->SetVisible(!senet);
    // A typed cell refreshes the totals only. fBordro learns of the change at the next GridiOku,
    // which is why the actions begin with that call.
    grListe->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn*) { ToplamlariGoster(); };
    btnSeriEkle = new QPushButton(QStringLiteral("Seri Ekle"), this);
    btnSeriEkle->setObjectName(QStringLiteral("btnSeriEkle"));
    btnSeriEkle->setVisible(fOlusturan && !acilis);
    connect(btnSeriEkle, &QPushButton::clicked, this, [this] { SeriEkle(); });
    auto* satirDugmeleri = new QHBoxLayout;
    satirDugmeleri->addWidget(btnSeriEkle);
    satirDugmeleri->addStretch(1);
    dikey->addLayout(satirDugmeleri);
    dikey->addWidget(grListe, 1);
    aToplam = new TcxLabel(this);
    aToplam->setObjectName(QStringLiteral("aToplam"));
    dikey->addWidget(aToplam);
    FrameAltPanel1 = new IslemBaslik::TFrameAltPanel(this);
    FrameAltPanel1->setObjectName(QStringLiteral("FrameAltPanel1"));
    // The panel gets the date and number editors of this slip and a callback that opens a slip by
    // its id.
    FrameAltPanel1->Bagla(FrameKontrol1, aTarih, aBelgeNo, [this](int ID) { Ac(ID); });
    // The slip's documents keep their files (the grid's "Dosya Listesi"); files under the slip's
    // own id and kind would share their key with a cheque's of the same number.
    FrameAltPanel1->aDosyalar->hide();
    dikey->addWidget(FrameAltPanel1);
    // The address of the slip's video is a setting under the slip's caption; none set, nothing opens.
    actYardimVideosu = CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik);
    actYardimVideosu->setObjectName(QStringLiteral("actYardimVideosu"));
    actYardimVideosu->setProperty("Kategori", QStringLiteral("Diğer İşlemler"));
    // A local slip is in currency 0 at rate 1; another currency or date fetches the rate.
    connect(aOrjinalDoviz, &QComboBox::currentIndexChanged, this, [this](int Tur) {
        // Any index but 1 counts as local, also -1 for no choice. The currency goes back to 0
        // before KurAl, which then sets the rate to 1.
        if (Tur != 1) aDovizCinsi->setCurrentIndex(0);
        KurAl();
        AlanlariEtkinlestir();
    });
    connect(aDovizCinsi, &QComboBox::currentIndexChanged, this, [this] { KurAl(); });
    connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] { KurAl(); });
    // Comes last because it writes to the editors, the grid and the bottom panel, all of which
    // must exist by now. The handlers are connected too, so the blank slip gets its rate and locks
    // like any later one.
    Yeni();
}

// Fills the slip's rate from currency, account and date. A local slip gets 1. For a foreign one
// the rate is replaced only when the lookup finds one above zero; otherwise the rate already in
// the field stays, so a hand-typed one is not lost to a day without rates.
void TKambiyoBordroEkrani::KurAl() {
    // isVisibleTo asks whether the field would show if the screen did. Plain isVisible would be
    // false while the constructor runs, before the screen has ever been displayed.
    if (fYukleniyor || !aDovizKuru->isVisibleTo(this)) return;
    const int doviz = aOrjinalDoviz->currentIndex() == 1 ? std::max(0, aDovizCinsi->currentIndex()) : 0;
    if (doviz == 0) {
        aDovizKuru->setValue(1);
        return;
    }
    // The lookup is a hook that may not be set; then the present rate is kept.
    if (!IslemBaslik::DovizKuruBul) return;
    Kitaplik::TCariKaydi cari;
    // Without an account, or with one that is not found, the lookup gets an empty record and the
    // rate is still asked for.
    if (!Metin(aCariKodu).isEmpty()) Kitaplik::CariKaydiOku(Metin(aCariKodu), 0, cari);
    const double kur = IslemBaslik::DovizKuruBul(DovizKoduMetni(doviz), cari, aTarih->Date()).toDouble();
    if (kur > 0) aDovizKuru->setValue(kur);
}

// The lines on the slip were entered or picked under its sub-type and kind of money, so these two
// are locked from the first line on and open again when the slip is empty. SatirlariGoster calls
// it at every redraw, which keeps the locks in step with the lines.
void TKambiyoBordroEkrani::AlanlariEtkinlestir() {
    const bool bos = fBordro.Satirlar.empty();
    aAltTur->setEnabled(bos);
    aOrjinalDoviz->setEnabled(bos);
    aDovizCinsi->setEnabled(bos || aOrjinalDoviz->currentIndex() != 1);
}

// Decides both whether the row shows and whether Bordro() takes its values, so a reminder the user
// cannot see is never stored. For received cheques, for instance, only 25 and 69 have one.
bool TKambiyoBordroEkrani::HatirlatmaVar() const {
    switch (fKambiyoTuru) {
    case ktAlinanCek:
        return fIslemKodu == 25 || fIslemKodu == 69;
    case ktVerilenCek:
        return fIslemKodu == 34 || fIslemKodu == 70;
    case ktAlinanSenet:
        return fIslemKodu == 37 || fIslemKodu == 71;
    }
    return true; // issued notes: every kind
}

bool TKambiyoBordroEkrani::RaporDovizVar() const {
    return fKambiyoTuru == ktAlinanCek;
}

// Works like KurAl but for the report's currency, with other fallbacks: currency 0 or a missing
// lookup gives 1, and the rate that is found is written whatever its value.
void TKambiyoBordroEkrani::RaporKuruAl() {
    if (fYukleniyor || !RaporDovizVar()) return;
    const int doviz = std::max(0, aDovizCinsiRapor->currentIndex());
    double kur = 1;
    if (doviz != 0 && IslemBaslik::DovizKuruBul) {
        Kitaplik::TCariKaydi cari;
        if (!Metin(aCariKodu).isEmpty()) Kitaplik::CariKaydiOku(Metin(aCariKodu), 0, cari);
        kur = IslemBaslik::DovizKuruBul(DovizKoduMetni(doviz), cari, aTarih->Date()).toDouble();
    }
    aDovizKuruRapor->setValue(kur);
}

// Yeni calls this too, so a new slip returns to its kind's default. A filled list starts at its
// first entry, kind 36 is moved to 1, and a kind without sub-types ends at index -1, which
// Bordro() turns into 0.
void TKambiyoBordroEkrani::AltTurleriDoldur() {
    aAltTur->clear();
    aAltTur->addItems(AltTurler(fIslemKodu));
    // Issued cheques are paid from the bank at first, issued notes from the cash box.
    if (fIslemKodu == 36) aAltTur->setCurrentIndex(1);
    if (fIslemKodu == 48) aAltTur->setCurrentIndex(0);
}

// Acts on the two payment kinds only. Kind 36 with "Kasadan" shows cash box and bank, with
// "Bankadan" the bank alone; kind 48 shows the cash box for the first and the bank for the second.
void TKambiyoBordroEkrani::OdemeYeriniUygula() {
    if (!fSol || (fIslemKodu != 36 && fIslemKodu != 48)) return;
    const bool kasadan = aAltTur->currentIndex() == 0;
    // A cheque's bank account stays: it is the account the cheques were drawn on.
    fSol->setRowVisible(aKasaKodu, kasadan);
    fSol->setRowVisible(aBankaKodu, fIslemKodu == 36 || !kasadan);
}

// Null means that the kind has no field of its own to start in, and Yeni then leaves the focus
// where it is.
QWidget* TKambiyoBordroEkrani::IlkAlan() const {
    switch (fIslemKodu) {
    case 34:
    case 35:
    case 46:
    case 47:
        return aCariKodu;
    case 36:
    case 48:
        return aAltTur;
    case 70:
        return aBankaKodu;
    case 72:
        return aTarih;
    }
    return nullptr;
}

// Settles the account after the field is left: a known code takes its stored spelling, an unknown
// one opens the list, and leaving the list without a choice empties the field. What depends on the
// account follows afterwards: posting choice, currency, report rate and description.
void TKambiyoBordroEkrani::CariCikis() {
    const QString metin = Metin(aCariKodu);
    Kitaplik::TCariKaydi k;
    if (metin.isEmpty()) {
        fCariUnvani.clear();
    } else if (Kitaplik::CariKaydiOku(metin, 0, k)) {
        aCariKodu->SetEditValue(Variant(k.Kodu));
        fCariUnvani = k.Unvani;
    } else if (KodGirisi::CariKoduListedenSec(aCariKodu, aCariUnvani, k) &&
               Kitaplik::CariKaydiOku(k.Kodu, 0, k)) {
        aCariKodu->SetEditValue(Variant(k.Kodu));
        fCariUnvani = k.Unvani;
    } else {
        aCariKodu->SetEditValue(Variant::null());
        fCariUnvani.clear();
    }
    aCariUnvani->SetCaption(fCariUnvani);
    // Another account: the posting choice is "Hayır" for an account kept out of the ledger, the
    // user's default otherwise.
    const QString kodu = Metin(aCariKodu);
    // Only a really different account passes. Leaving the field with the same code again would
    // otherwise reset a posting choice or currency the user has set by hand.
    if (!fYukleniyor && kodu != fOncekiCari && !kodu.isEmpty()) {
        FrameAltPanel1->aEntegre->SetItemIndex(
            k.Entegre.trimmed() == QLatin1String("F")
                ? 1
                : OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari());
        // The account's currency, while no line fixes the slip's.
        if (fBordro.Satirlar.empty()) {
            // The kind of money goes first, as its handler puts a local slip back to currency 0.
            // For a foreign account the currency follows and its own change fetches the rate; a
            // number outside the box's list leaves the currency as it is.
            aOrjinalDoviz->setCurrentIndex(k.ORJINAL_DOVIZ == 1 ? 1 : 0);
            if (k.ORJINAL_DOVIZ == 1 && k.DOVIZ_CINSI > 0 && k.DOVIZ_CINSI < aDovizCinsi->count())
                aDovizCinsi->setCurrentIndex(k.DOVIZ_CINSI);
        }
    }
    // An empty code is remembered as well, so choosing an account, clearing it and choosing the
    // same one again counts as a new choice.
    fOncekiCari = kodu;
    RaporKuruAl();
    AciklamaYenile();
}

// The panel takes a record of the slip list, so just the three fields it needs here are filled:
// the id, the posting choice and the user who saved last.
void TKambiyoBordroEkrani::PanelGoster(const KambiyoBordrosu::TBordro& B) {
    OrtakIslemler::TIslemListesiKaydi h;
    h.ISLEM_ID = B.IslemID;
    h.ENTEGRE_EDILSIN = B.EntegreEdilsin.trimmed();
    h.SON_OLUSTURMA_KULNO = B.SonKaydeden;
    FrameAltPanel1->Ac(h);
}

// Proposes the description from the kind, sub-type and account names. It rewrites the field only
// if one of the codes or the sub-type differs from the last time, so moving through the fields
// keeps a text typed by hand; Tarihten passes over that test.
void TKambiyoBordroEkrani::AciklamaYenile(bool Tarihten) {
    if (fYukleniyor) return;
    // Only a changed account or type (or the date, where it counts) rewrites what the user typed.
    const QString anahtar = QStringList{Metin(aCariKodu), Metin(aAvukatKodu), Metin(aBankaKodu),
                                        Metin(aKasaKodu), QString::number(aAltTur->currentIndex())}
                                .join(u'|');
    if (anahtar == fOncekiHesaplar && !Tarihten) return;
    fOncekiHesaplar = anahtar;
    const std::optional<TBelgeDegiskenleri> d = BelgeDegiskenleri(fKambiyoTuru, fFrameTipi);
    KambiyoGirisi::TAciklamaBilgisi a;
    a.IslemKodu = fIslemKodu;
    a.AltTur = std::max(0, aAltTur->currentIndex());
    a.KisaAciklama = d ? d->KisaAciklama : QString();
    a.Aciklama = d ? d->Aciklama : QString();
    a.CariUnvani = fCariUnvani;
    Kitaplik::TCariKaydi avukat;
    const QString avukatKodu = Metin(aAvukatKodu);
    // A filled-in lawyer's account takes the place of the customer's title. No slip kind shows
    // both fields on its header.
    if (!avukatKodu.isEmpty() && Kitaplik::CariKaydiOku(avukatKodu, 0, avukat)) a.CariUnvani = avukat.Unvani;
    Kitaplik::TKasaKaydi kasa;
    if (!Metin(aKasaKodu).isEmpty() && Kitaplik::KasaKaydiOku(Variant(Metin(aKasaKodu)), 0, kasa))
        a.KasaAdi = kasa.Adi;
    Kitaplik::TBankaKaydi banka;
    if (!Metin(aBankaKodu).isEmpty() && Kitaplik::BankaKaydiOku(Variant(Metin(aBankaKodu)), 0, banka)) {
        a.BankaAdi = banka.Adi;
        a.BankaHesapNo = banka.HesapNo;
    }
    // The present text goes along with the request, and the answer replaces it in the field.
    a.MevcutAciklama = Metin(aAciklama);
    aAciklama->SetEditValue(Variant(KambiyoGirisi::AciklamaOner(a)));
}

// Starts from a copy of fBordro and lays the header's editors over it, so what has no editor, such
// as the id, is carried along. The lines are those of the last GridiOku; cells typed since then
// are not in the answer.
KambiyoBordrosu::TBordro TKambiyoBordroEkrani::Bordro() const {
    TBordro b = fBordro;
    b.IslemKodu = fIslemKodu;
    b.AltTur = std::max(0, aAltTur->currentIndex());
    b.CariKod = Metin(aCariKodu);
    b.CariUnvani = fCariUnvani;
    b.AvukatKod = Metin(aAvukatKodu);
    b.BankaKod = Metin(aBankaKodu);
    // Emptied first, so that details of a bank chosen earlier do not survive when the code is
    // cleared or cannot be read. Only issued papers carry them.
    b.BankaHesabi = {};
    if (Kitaplik::TBankaKaydi banka; !AlinanMi(fKambiyoTuru) && !b.BankaKod.isEmpty() &&
                                     Kitaplik::BankaKaydiOku(Variant(b.BankaKod), 0, banka))
        b.BankaHesabi = {banka.Adi, banka.Sube, banka.HesapNo};
    b.KasaKod = Metin(aKasaKodu);
    b.Tarih = aTarih->Date();
    b.BelgeNo = Metin(aBelgeNo);
    b.Aciklama = Metin(aAciklama);
    b.OzelKod = Metin(aOzelKod);
    b.OzelKod2 = Metin(aOzelKod2);
    b.OzelKod3 = Metin(aOzelKod3);
    b.OzelKod4 = Metin(aOzelKod4);
    b.OrjinalDoviz = std::max(0, aOrjinalDoviz->currentIndex());
    // A local slip is stored with currency 0 and rate 1 whatever the boxes show. An unchosen box
    // has index -1, which max turns into 0.
    b.DovizCinsi = b.OrjinalDoviz == 1 ? std::max(0, aDovizCinsi->currentIndex()) : 0;
    b.DovizKuru = b.OrjinalDoviz == 1 ? aDovizKuru->value() : 1;
    b.Hatirlatma = HatirlatmaVar() && aHatirlat->isChecked();
    b.HatirlatmaZamani = HatirlatmaVar() ? aHatirlatmaZamani->currentText() : QString();
    // Slips without the report fields store 0 for both currency and rate.
    b.RaporDovizCinsi = RaporDovizVar() ? std::max(0, aDovizCinsiRapor->currentIndex()) : 0;
    b.RaporDovizKuru = RaporDovizVar() ? aDovizKuruRapor->value() : 0;
    b.EntegreEdilsin = FrameAltPanel1->EntegreDegeri();
    b.KullaniciNo = QString::number(Kitaplik::Oturum().Kullanici.ID);
    b.CalismaYili = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return b;
}

// Brings fBordro up to date with the screen. It must run before anything that uses the lines or
// redraws the grid, because SatirlariGoster builds the rows from fBordro and a cell not read by
// then is lost. Rows are matched to lines by index, and the loop stops at the shorter of the two.
void TKambiyoBordroEkrani::GridiOku() {
    // Taken before the loop because the lines need the header's currency and rate. Its own copy of
    // the lines is out of date as soon as the loop writes to fBordro.
    TBordro b = Bordro();
    for (int r = 0; r < grListe->RecordCount() && size_t(r) < fBordro.Satirlar.size(); ++r) {
        TBordroSatiri& s = fBordro.Satirlar[size_t(r)];
        const auto v = [&](TcxGridColumn* c) { return grListe->Value(r, c->Index()); };
        s.BelgeNo = v(grBelgeNo).toString().trimmed();
        s.Vadesi = GridTarih(v(grVadesi));
        s.Kesideci = v(grKesideci).toString();
        s.Banka = v(grBanka).toString();
        s.KesideYeri = v(grKesideYeri).toString();
        s.Subesi = v(grSubesi).toString();
        s.HesapNo = v(grHesapNo).toString();
        s.CiroEden = v(grCiroEden).toString();
        s.Notlar = v(grNotlar).toString();
        s.CariKod = v(grCari).toString().trimmed();
        s.AlindigiTarih = GridTarih(v(grAlindigiTarih));
        // Each line takes on the slip's currency; it is not typed per line.
        s.OrjinalBelge = b.OrjinalDoviz;
        s.DovizCinsi = b.DovizCinsi;
        // Amounts come from the cells only on creating slips. Elsewhere the cells are read-only
        // and the line keeps the amount it was added with.
        if (fOlusturan) {
            s.TutarDoviz = GridPara(v(grTutarDoviz));
            // On a foreign slip the local cell is not read: the amount is worked out from the
            // foreign one and the slip's rate, so a figure typed into the local column is replaced
            // at the next redraw.
            s.Tutar = b.OrjinalDoviz == 1 ? KambiyoGirisi::DovizdenTutar(s.TutarDoviz, b.DovizKuru, false)
                                          : GridPara(v(grTutar));
        }
    }
    // The freshly read lines are put aside, since assigning the header would overwrite them with
    // the older ones in b.
    const std::vector<TBordroSatiri> satirlar = fBordro.Satirlar;
    fBordro = b;
    fBordro.Satirlar = satirlar;
    YerelSatirTutarlari(fBordro);
}

// Rebuilds the whole grid in the order of fBordro.Satirlar; that row r is line r is what the
// actions on a focused row rely on. The old rows are dropped first, so callers that want a certain
// row focused set it again afterwards.
void TKambiyoBordroEkrani::SatirlariGoster() {
    AlanlariEtkinlestir();
    grListe->SetRecordCount(0);
    for (const TBordroSatiri& s : fBordro.Satirlar) {
        const int r = grListe->AppendRecord();
        const auto yaz = [&](TcxGridColumn* c, const Variant& V) { grListe->SetValue(r, c->Index(), V); };
        // A line not stored yet has no id, and its cell stays empty instead of showing 0.
        yaz(grID, s.KayitNo > 0 ? Variant(s.KayitNo) : Variant::null());
        yaz(grBelgeNo, Variant(s.BelgeNo));
        yaz(grVadesi, KambiyoEkranlari::TarihHucresi(s.Vadesi));
        yaz(grKesideci, Variant(s.Kesideci));
        yaz(grBanka, Variant(s.Banka));
        yaz(grKesideYeri, Variant(s.KesideYeri));
        yaz(grSubesi, Variant(s.Subesi));
        yaz(grHesapNo, Variant(s.HesapNo));
        yaz(grCiroEden, Variant(s.CiroEden));
        yaz(grDovizCinsi, Variant(s.DovizCinsi));
        yaz(grTutarDoviz, Variant(s.TutarDoviz));
        yaz(grTutar, Variant(s.Tutar));
        yaz(grNotlar, Variant(s.Notlar));
        // The payer, guarantor and court columns are made for notes only, all three together, so
        // one test answers for them.
        if (grOdeyecekUnvan) {
            yaz(grOdeyecekUnvan, Variant(s.OdeyecekUnvan));
            yaz(grKefilUnvan, Variant(s.KefilUnvan));
            yaz(grMahkeme, Variant(s.Mahkeme));
        }
        yaz(grCari, Variant(s.CariKod));
        yaz(grAlindigiTarih, KambiyoEkranlari::TarihHucresi(s.AlindigiTarih));
        yaz(grKurFarki, Variant(s.KurFarki));
    }
    ToplamlariGoster();
}

// Adds up the grid and not fBordro, so an edited cell counts at once, before GridiOku has run.
void TKambiyoBordroEkrani::ToplamlariGoster() {
    Currency tutar, doviz, kf;
    for (int r = 0; r < grListe->RecordCount(); ++r) {
        tutar += GridPara(grListe->Value(r, grTutar->Index()));
        doviz += GridPara(grListe->Value(r, grTutarDoviz->Index()));
        kf += GridPara(grListe->Value(r, grKurFarki->Index()));
    }
    // The column appears only while the differences add up to something other than zero.
    grKurFarki->SetVisible(kf != Currency());
    aToplam->SetCaption(QStringLiteral("Adet: %1   Tutar: %2   Döviz Tutar: %3   Kur Farkı: %4")
                            .arg(grListe->RecordCount())
                            .arg(SysUtils::FormatFloat(QStringLiteral(",0.00"), tutar.toDouble()),
                                 SysUtils::FormatFloat(QStringLiteral(",0.00"), doviz.toDouble()),
                                 SysUtils::FormatFloat(QStringLiteral(",0.00"), kf.toDouble())));
}

// Puts a blank slip on the screen without touching the database. The handlers stay active
// meanwhile, so the end state is secured by explicit calls: the report rate, the redraw and, for
// the kinds that propose by date, the description.
void TKambiyoBordroEkrani::Yeni() {
    fBordro = TBordro();
    fBordro.IslemKodu = fIslemKodu;
    fSonBelgeNo.clear();
    // The index -2 never occurs in the list, so the first refresh on a new slip always finds a
    // difference, even if every account is still empty.
    fOncekiHesaplar = QStringList{QString(), QString(), QString(), QString(), QString::number(-2)}.join(u'|');
    for (TcxCustomEdit* e :
         std::initializer_list<TcxCustomEdit*>{aCariKodu, aAvukatKodu, aBankaKodu, aKasaKodu, aBelgeNo,
                                               aAciklama, aOzelKod, aOzelKod2, aOzelKod3, aOzelKod4})
        e->SetEditValue(Variant::null());
    fCariUnvani.clear();
    aCariUnvani->SetCaption(QString());
    aOrjinalDoviz->setCurrentIndex(0);
    aDovizCinsi->setCurrentIndex(0);
    aDovizKuru->setValue(1);
    aTarih->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    AltTurleriDoldur();
    // Forgets the former slip's account, so that choosing the same one again sets the posting
    // choice and currency anew.
    fOncekiCari.clear();
    aHatirlat->setChecked(false);
    // A received-cheque slip proposes "2 Saat Önce"; the others start with no lead time chosen.
    aHatirlatmaZamani->setCurrentIndex(fKambiyoTuru == ktAlinanCek ? 4 : -1);
    {
        // The currency change is kept silent and the rate is fetched once below. That call is
        // needed in any case, as an unchanged index sends no signal.
        const QSignalBlocker kilit(aDovizCinsiRapor);
        aDovizCinsiRapor->setCurrentIndex(RaporDovizVar() ? AyarRaporDovizi() : 0);
    }
    RaporKuruAl();
    FrameAltPanel1->aEntegre->SetItemIndex(OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari());
    FrameAltPanel1->aSonKayitEden->SetCaption(QStringLiteral("Son Kayıt :"));
    FrameAltPanel1->aKayitBilgi->SetCaption(QStringLiteral("Kayıt No: Yeni Kayıt"));
    // An id below 1 marks a slip not stored yet; printing, renumbering and the uncontrolled
    // deletion test for it.
    FrameKontrol1->IslemID = -1;
    SatirlariGoster();
    if (TarihleOnerir()) AciklamaYenile(true);
    if (QWidget* ilk = IlkAlan()) ilk->setFocus();
}

// The account counts only for a new slip: Ac(0, "C1") starts a blank one for C1, while Ac(12,
// "C1") opens slip 12 with its own account.
void TKambiyoBordroEkrani::Ac(int IslemID, const QString& CariKodu) {
    Ac(IslemID);
    if (IslemID >= 1 || CariKodu.trimmed().isEmpty()) return;
    aCariKodu->SetEditValue(Variant(CariKodu.trimmed()));
    CariCikis();
}

// Loads a stored slip into fBordro and the editors. An id below 1, a missing database or a slip
// that is not found all end in a blank slip, the last with a message.
void TKambiyoBordroEkrani::Ac(int IslemID) {
    fb::Database* db = Veritabani();
    if (IslemID < 1 || !db) {
        Yeni();
        return;
    }
    TBordro b;
    if (!BordroyuYukle(*db, IslemID, b)) {
        Kitaplik::Bildir(QStringLiteral("Kayıt Bulunamadı"), QStringLiteral("DİKKAT !"));
        Yeni();
        return;
    }
    fBordro = b;
    // While this is set KurAl, RaporKuruAl and AciklamaYenile return at once. Without it, filling
    // the fields would replace the stored rates and description with newly fetched and proposed
    // ones.
    fYukleniyor = true;
    aCariKodu->SetEditValue(Variant(b.CariKod));
    Kitaplik::TCariKaydi k;
    fCariUnvani = !b.CariKod.isEmpty() && Kitaplik::CariKaydiOku(b.CariKod, 0, k) ? k.Unvani : QString();
    aCariUnvani->SetCaption(fCariUnvani);
    aAvukatKodu->SetEditValue(Variant(b.AvukatKod));
    aBankaKodu->SetEditValue(Variant(b.BankaKod));
    aKasaKodu->SetEditValue(Variant(b.KasaKod));
    aTarih->SetDate(b.Tarih);
    aBelgeNo->SetEditValue(Variant(b.BelgeNo));
    aAciklama->SetEditValue(Variant(b.Aciklama));
    aOzelKod->SetEditValue(Variant(b.OzelKod));
    aOzelKod2->SetEditValue(Variant(b.OzelKod2));
    aOzelKod3->SetEditValue(Variant(b.OzelKod3));
    aOzelKod4->SetEditValue(Variant(b.OzelKod4));
    // A stored number past the end takes the last entry: 7 in a list of two becomes 1. Without
    // sub-types the index is -1.
    aAltTur->setCurrentIndex(aAltTur->count() ? std::min(b.AltTur, aAltTur->count() - 1) : -1);
    aOrjinalDoviz->setCurrentIndex(b.OrjinalDoviz == 1 ? 1 : 0);
    aDovizCinsi->setCurrentIndex(b.DovizCinsi);
    {
        // The rate's handler does not look at fYukleniyor. It would call GridiOku while the grid
        // still shows the rows of the slip before, and copy their cells into the lines just
        // loaded.
        const QSignalBlocker kilit(aDovizKuru);
        aDovizKuru->setValue(b.DovizKuru);
    }
    // The lead time goes in before the tick, because ticking with none chosen selects the first
    // entry. A stored text that is not in the list gives -1, and a ticked reminder then falls to
    // "Zamanında".
    aHatirlatmaZamani->setCurrentIndex(aHatirlatmaZamani->findText(b.HatirlatmaZamani.trimmed()));
    aHatirlat->setChecked(b.Hatirlatma);
    {
        const QSignalBlocker kilit(aDovizCinsiRapor);
        // A number outside the twenty currencies is shown as 0.
        aDovizCinsiRapor->setCurrentIndex(b.RaporDovizCinsi >= 0 && b.RaporDovizCinsi < 20 ? b.RaporDovizCinsi
                                                                                           : 0);
    }
    aDovizKuruRapor->setValue(b.RaporDovizKuru);
    PanelGoster(b);
    // Together with the account key set below, this makes the stored state the starting point:
    // walking through the unchanged fields does not reset the posting choice or propose a new
    // description.
    fOncekiCari = b.CariKod;
    FrameKontrol1->IslemID = IslemID;
    fOncekiHesaplar = QStringList{Metin(aCariKodu), Metin(aAvukatKodu), Metin(aBankaKodu), Metin(aKasaKodu),
                                  QString::number(aAltTur->currentIndex())}
                          .join(u'|');
    fYukleniyor = false;
    SatirlariGoster();
}

// Reads the grid, completes the slip, checks it and only then writes. Until the write every false
// answer leaves the database untouched, and the user's entries stay on the screen. The print
// preparation calls it too and relies on the answer.
bool TKambiyoBordroEkrani::Kaydet() {
    fb::Database* db = Veritabani();
    if (!db) return false;
    GridiOku();
    // Issued papers name the firm as their payer.
    Kitaplik::TFirmaBilgileri firma;
    if (!AlinanMi(fKambiyoTuru) && Kitaplik::FirmaBilgileriOku(firma))
        fBordro.Firma = {firma.UNVANI, QStringList{firma.ADRES1, firma.ADRES2, firma.ADRES_ILILCE}.join(u' '),
                         firma.TELEFON, firma.VERGI_NO};
    // Runs before the check and the write, so that both see the exchange differences for the rate
    // and lines as they are now.
    KurFarklariniHesapla(*db, fBordro);
    // Dogrula names either a missing field, for which the message is put together here, or a
    // message and title of its own.
    if (const auto h = Dogrula(fBordro)) {
        if (!h->Alan.isEmpty())
            Kitaplik::Bildir(h->Alan + QStringLiteral(" Bilgisi Girilmelidir..."),
                             QStringLiteral("EKSİK BİLGİ"));
        else
            Kitaplik::Bildir(h->Mesaj, h->Baslik);
        return false;
    }
    try {
        // BordroKaydiyla shows errors of type Exception itself; the catch around it is for the
        // other standard exceptions that pass through it.
        if (!BordroKaydiyla(*db, false, [this](TBordroKaydi& Kayit) { Kayit.Kaydet(fBordro); })) return false;
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("DİKKAT !"), Kitaplik::mrHata);
        return false;
    }
    // The id comes back in fBordro. Taking it over makes a new slip a stored one, so printing and
    // renumbering are open to it from here on.
    FrameKontrol1->IslemID = fBordro.IslemID;
    fBordro.SonKaydeden = fBordro.KullaniciNo;
    PanelGoster(fBordro);
    SatirlariGoster();
    return true;
}

// Runs before the report data are opened and leaves the average due date and present value in
// members, where RaporVerileriniAc picks them up. A false answer stops the print.
bool TKambiyoBordroEkrani::YazdirmaHazirla() {
    if (FrameKontrol1->IslemID < 1) {
        Kitaplik::Bildir(QStringLiteral("Önce kayıt işlemini yapınız"), QStringLiteral("DİKKAT !!"));
        return false;
    }
    // A changed slip is saved before it is printed; an issued-note slip is printed as stored and
    // never saved by its print (a print leaves the stored slip and its history as they are).
    if (fKambiyoTuru != ktVerilenSenet && FrameKontrol1->GetModified() && !Kaydet()) return false;
    GridiOku();
    QList<OrtakIslemler::TVadeSatiri> satirlar;
    for (const TBordroSatiri& s : fBordro.Satirlar)
        satirlar.push_back({s.Tutar, s.Vadesi});
    // Both figures are worked out from the amounts and due dates of all lines, measured from the
    // slip's date.
    fOrtalamaVade = OrtakIslemler::OrtalamaVadeHesapla(satirlar, aTarih->Date());
    fBugunkuDeger = OrtakIslemler::GridBugunkuDeger(satirlar, aTarih->Date());
    return true;
}

// Closes the data of an earlier report first, so that no account from it remains open, and then
// opens the counterparty of this slip. For the kinds with sub-types the choice can change who that
// is, hence the index in the question.
void TKambiyoBordroEkrani::RaporVerileriniAc() {
    using namespace KambiyoRaporlari;
    OrtakIslemler::RaporVerileriniKapat();
    switch (BordroKarsiHesabi(fIslemKodu, aAltTur->currentIndex())) {
    case bkCari:
        OrtakIslemler::RaporCariAc(Metin(aCariKodu));
        break;
    case bkAvukat:
        OrtakIslemler::RaporCariAc(Metin(aAvukatKodu));
        break;
    case bkBanka:
        OrtakIslemler::RaporBankaAc(Metin(aBankaKodu));
        break;
    case bkKasa:
        OrtakIslemler::RaporKasaAc(Metin(aKasaKodu));
        break;
    case bkKasaVeBanka:
        OrtakIslemler::RaporKasaAc(Metin(aKasaKodu));
        OrtakIslemler::RaporBankaAc(Metin(aBankaKodu));
        break;
    case bkYok:
        break;
    }
    OrtakIslemler::RaporIslemListesiAc(FrameKontrol1->IslemID);
    // The shared data object may be absent; the firm's data are then left out and the rest still
    // runs.
    if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Raporlar.RaporFirmaAc();
    OrtakIslemler::KambiyoVadeHesapla(grListe, grID, fBugunkuDeger, fOrtalamaVade);
}

// Checks, asks and deletes within one step of the record keeper. The hourglass comes up only after
// the user's consent, and BordroKaydiyla puts it away again if the deletion throws.
void TKambiyoBordroEkrani::Sil() {
    fb::Database* db = Veritabani();
    if (!db) return;
    GridiOku();
    bool silindi = false;
    const bool hatasiz = BordroKaydiyla(*db, true, [this, &silindi](TBordroKaydi& Kayit) {
        // The obstacles are all shown, one after another, before the step gives up, so the user
        // learns of them in one go.
        const QStringList engeller = Kayit.SilmeEngelleri(fBordro);
        for (const QString& m : engeller)
            Kitaplik::Bildir(m, QStringLiteral("DİKKAT"));
        if (!engeller.isEmpty()) return;
        if (!OrtakIslemler::SilmeOnayi()) return;
        OrtakIslemler::SiliniyorGoster();
        Kayit.Sil(fBordro);
        silindi = true;
    });
    // An obstacle or a declined question ends the step without an exception, so hatasiz alone
    // would not tell whether anything was deleted. Only a real deletion clears the screen.
    if (!hatasiz || !silindi) return;
    OrtakIslemler::SilmeTamamlandi();
    Yeni();
}

// The answer of the check is turned round: its true stands for a missing right. It is asked under
// the screen's registered name, so each slip screen has its own right.
bool TKambiyoBordroEkrani::TamYetkili() const {
    return !YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytTamYetki, EkranAdi(this), true);
}

void TKambiyoBordroEkrani::NumaraDegistir() {
    fb::Database* db = Veritabani();
    // Only a stored slip has a number to change, and the right is asked for last.
    if (!db || FrameKontrol1->IslemID < 1 || !TamYetkili()) return;
    // The renumbered slip is reopened as stored: changes not saved yet would be lost unasked.
    if (FrameKontrol1->GetModified()) {
        Kitaplik::Bildir(QStringLiteral("Önce kayıt işlemini yapınız"), QStringLiteral("DİKKAT !!"));
        return;
    }
    if (!Kitaplik::Sor(
            QStringLiteral("İşleme ait kayıt numarısına yeni bir numara verilecektir. Onaylıyormusunuz.."),
            QStringLiteral("KAYIT NUMARASI DEĞİŞTİR"), Kitaplik::mrSoru, Kitaplik::dgEvet))
        return;
    GridiOku();
    // The keeper works on fBordro itself, which afterwards holds the new id that the reopening
    // below uses.
    if (!BordroKaydiyla(*db, false, [this](TBordroKaydi& Kayit) { Kayit.NumaraDegistir(fBordro); })) return;
    // The slip as stored under its new id: a later save writes it there, never twice.
    Ac(fBordro.IslemID);
}

// Differs from Sil in that the obstacles are not asked for and true goes to the keeper's Sil. It
// works on stored slips only, needs the full right, and asks twice before it starts.
void TKambiyoBordroEkrani::KontrolsuzSil() {
    fb::Database* db = Veritabani();
    if (!db || FrameKontrol1->IslemID < 1 || !TamYetkili()) return;
    if (!Kitaplik::Sor(
            QStringLiteral("DİKKAT KONTROLSÜZ KAMBİYO EVRAĞI SİLİYORSUNUZ. PROGRAMIN HATALI "
                           "ÇALIŞMASINA NEDEN OLABİLİR. NE YAPTIĞINIZI BİLİYORSANIZ DEVAM EDİNİZ."),
            QStringLiteral("KONTROLSÜZ SİLME"), Kitaplik::mrDikkat1) ||
        !OrtakIslemler::SilmeOnayi())
        return;
    GridiOku();
    OrtakIslemler::SiliniyorGoster();
    if (!BordroKaydiyla(*db, true, [this](TBordroKaydi& Kayit) { Kayit.Sil(fBordro, true); })) return;
    OrtakIslemler::SilmeTamamlandi();
    Yeni();
}

// Two ways to a new line: a creating slip opens the entry dialog and takes one new paper, any
// other slip opens the list of existing papers that fit it and may take several. The grid is read
// first in both, because the dialog, the query and the redraw all depend on fBordro.
void TKambiyoBordroEkrani::Ekle() {
    GridiOku();
    if (fOlusturan) {
        TKambiyoEkleFormu* f = KambiyoEkleFormu(fKambiyoTuru);
        BankaBilgisi(f->BankaKodu, f->BankaAdi);
        // Hands over the number of the line entered last on this slip; it is empty for the first
        // one.
        f->SonIslenenSenetNo = fSonBelgeNo;
        if (!f->Hazirla(true, fBordro.CariKod, fBordro.OrjinalDoviz, fBordro.DovizCinsi,
                        Currency::fromDouble(fBordro.DovizKuru), Acilis(), true, fBordro.Tarih))
            return;
        TBordroSatiri s = f->Satir();
        // A received paper without an endorser gets the slip's account title. Opening slips are
        // left out, as their lines belong to different accounts.
        if (!Acilis() && AlinanMi(fKambiyoTuru) && s.CiroEden.isEmpty()) s.CiroEden = fCariUnvani;
        s.EklemeZamani = DateTimeUtils::Now();
        fSonBelgeNo = s.BelgeNo;
        fBordro.Satirlar.push_back(s);
        SatirlariGoster();
        grListe->SetFocusedRecordIndex(grListe->RecordCount() - 1);
        return;
    }
    // The query depends on the slip's kind and header, so it is made after GridiOku. Kinds without
    // one open no list.
    const std::optional<TSecimSorgusu> sorgu = BordroSecimSorgusu(fBordro);
    if (!sorgu) return;
    TCekListe_Sanal* liste = SenetMi(fKambiyoTuru) ? SenetListe_SanalOrnegi() : CekListe_SanalOrnegi();
    // Tells the list which papers the slip already holds. It is cleared first, since ids from an
    // earlier use would otherwise count as taken.
    liste->EklenenKayitlar.clear();
    for (const TBordroSatiri& s : fBordro.Satirlar)
        liste->EklenenKayitlar << s.KayitNo;
    if (liste->Execute(*sorgu, fBordro.OrjinalDoviz)) BelgeleriEkle(liste->Secilenler());
}

// Used by the date's handler and by Yeni, so these kinds have a proposal from the start and get a
// new one when the date moves.
bool TKambiyoBordroEkrani::TarihleOnerir() const {
    static constexpr int kTarihleOneren[] = {29, 69, 41, 71, 35, 70, 47, 72};
    return std::find(std::begin(kTarihleOneren), std::end(kTarihleOneren), fIslemKodu) !=
           std::end(kTarihleOneren);
}

// On these kinds each line has its own account and date, which is why the entry and edit commands
// treat them apart. The constructor tests the same four numbers for its columns.
bool TKambiyoBordroEkrani::Acilis() const {
    return fIslemKodu == 69 || fIslemKodu == 70 || fIslemKodu == 71 || fIslemKodu == 72;
}

// A code that is not found is still passed on, with an empty name.
void TKambiyoBordroEkrani::BankaBilgisi(QString& Kodu, QString& Adi) const {
    Kodu = Metin(aBankaKodu);
    Adi.clear();
    Kitaplik::TBankaKaydi k;
    if (!Kodu.isEmpty() && Kitaplik::BankaKaydiOku(Variant(Kodu), 0, k)) Adi = k.Adi;
}

// Appends the rows of the series dialog as they were when it was confirmed; a cancelled dialog
// adds nothing.
void TKambiyoBordroEkrani::SeriEkle() {
    if (!fOlusturan) return;
    GridiOku();
    TKambiyoSeriFormu* f = KambiyoSeriFormu(fKambiyoTuru);
    BankaBilgisi(f->BankaKodu, f->BankaAdi);
    if (!f->Hazirla(true, fBordro.Tarih, fBordro.CariKod, fBordro.OrjinalDoviz, fBordro.DovizCinsi,
                    Currency::fromDouble(fBordro.DovizKuru), true))
        return;
    const std::vector<TBordroSatiri> satirlar = f->Satirlar();
    // Each row is copied because it still gets its time of entry. The last number stays in
    // fSonBelgeNo: after 101, 102 and 103 the next single entry is told 103.
    for (TBordroSatiri s : satirlar) {
        s.EklemeZamani = DateTimeUtils::Now();
        fSonBelgeNo = s.BelgeNo;
        fBordro.Satirlar.push_back(s);
    }
    SatirlariGoster();
    if (!satirlar.empty()) grListe->SetFocusedRecordIndex(grListe->RecordCount() - 1);
}

// Edits the focused line in the entry dialog and writes the result back to the same place. Data
// the dialog does not own are carried over from the old line; a cancelled dialog changes nothing.
void TKambiyoBordroEkrani::Duzenle() {
    fb::Database* db = Veritabani();
    const int satir = grListe->FocusedRecordIndex();
    if (!fOlusturan || satir < 0) return;
    GridiOku();
    if (size_t(satir) >= fBordro.Satirlar.size()) return;
    // A reference into the vector, so it may be taken only after GridiOku, which replaces the
    // lines, and no line may be added or removed until the result is written back.
    TBordroSatiri& eski = fBordro.Satirlar[size_t(satir)];
    // True for a stored line when SonHareketMi denies that this slip is the paper's last movement.
    // The dialog is told of it, and the amounts are put back below whatever the dialog returns. A
    // line not stored yet is never locked.
    const bool kilitli = eski.KayitNo > 0 && db && !SonHareketMi(*db, nullptr, fBordro, eski);
    TKambiyoEkleFormu* f = KambiyoEkleFormu(fKambiyoTuru);
    BankaBilgisi(f->BankaKodu, f->BankaAdi);
    f->SatiriYukle(eski, kilitli);
    if (!f->Hazirla(false, fBordro.CariKod, fBordro.OrjinalDoviz, fBordro.DovizCinsi,
                    Currency::fromDouble(fBordro.DovizKuru), Acilis(), true, fBordro.Tarih))
        return;
    TBordroSatiri s = f->Satir();
    // The id ties the line to its stored paper; without it the edited line would look like a new
    // one.
    s.KayitNo = eski.KayitNo;
    s.EklemeZamani = eski.EklemeZamani;
    s.KurFarki = eski.KurFarki;
    // Only opening slips have an account and date per line to edit; on the others the old values
    // are kept.
    if (!Acilis()) {
        s.CariKod = eski.CariKod;
        s.AlindigiTarih = eski.AlindigiTarih;
    }
    if (kilitli) {
        s.Tutar = eski.Tutar;
        s.TutarDoviz = eski.TutarDoviz;
    }
    eski = s;
    SatirlariGoster();
    grListe->SetFocusedRecordIndex(satir);
}

// Adds chosen papers by their ids, passing over those already on the slip and those that cannot be
// read. The test looks at the growing list, so repeats among the chosen ids fall out too: with 5
// on the slip, 5, 8 and 8 add a single line for 8.
void TKambiyoBordroEkrani::BelgeleriEkle(const QList<int>& Kayitlar) {
    fb::Database* db = Veritabani();
    if (!db) return;
    GridiOku();
    for (int id : Kayitlar) {
        bool var = false;
        for (const TBordroSatiri& s : fBordro.Satirlar)
            var = var || s.KayitNo == id;
        OrtakIslemler::TKambiyoKayitlari k;
        if (var || !OrtakIslemler::KambiyoKaydiniOku(*db, nullptr, id, k)) continue;
        TBordroSatiri s = BelgeSatiri(k);
        s.EklemeZamani = DateTimeUtils::Now();
        fBordro.Satirlar.push_back(s);
    }
    // Done once after the loop, as the new lines come without a difference worked out for this
    // slip's rate.
    KurFarklariniHesapla(*db, fBordro);
    SatirlariGoster();
}

// Takes the focused line off the slip. Received papers ask first; then the keeper judges the
// removal and may refuse it or ask about a risk. Refusals and declined questions leave cikarildi
// false, so the screen is redrawn only after a real removal.
void TKambiyoBordroEkrani::Cikar() {
    fb::Database* db = Veritabani();
    const int satir = grListe->FocusedRecordIndex();
    if (!db || satir < 0) return;
    GridiOku();
    if (size_t(satir) >= fBordro.Satirlar.size()) return;
    if (AlinanMi(fKambiyoTuru) &&
        !Kitaplik::Sor(TBordroKaydi::CikarmaSorusu(fBordro, satir), QStringLiteral("DİKKAT"),
                       Kitaplik::mrDikkat1, Kitaplik::dgEvet))
        return;
    bool cikarildi = false;
    const bool hatasiz = BordroKaydiyla(*db, false, [this, satir, &cikarildi](TBordroKaydi& Kayit) {
        const TCikarmaDegerlendirmesi d = Kayit.CikarmaDegerlendir(fBordro, satir);
        bool risk = false;
        if (d.Durum == TCikarmaDurumu::Reddedildi) {
            Kitaplik::Bildir(d.Mesaj, QStringLiteral("DİKKAT"));
            return;
        }
        if (d.Durum == TCikarmaDurumu::RiskSorusu) {
            // Going on needs a yes to the first question and a no to the second; a no to the first
            // ends it before the second is asked.
            if (!Kitaplik::Sor(d.Mesaj, QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1) ||
                Kitaplik::Sor(d.Mesaj2, QStringLiteral("DİKKAT"), Kitaplik::mrHata, Kitaplik::dgEvet))
                return;
            risk = true;
        }
        // A false answer means that the line was not removed because no other is left. Sil then
        // asks its own questions and clears the screen itself, so the return must leave cikarildi
        // false, or the code below would run on a slip that is gone.
        if (!Kayit.SatiriCikar(fBordro, satir, risk)) {
            // The last line of a stored slip: the slip itself goes, when the user wants so.
            if (Kitaplik::Sor(QStringLiteral("Bordroda başka evrak kalmadı. Bordro silinsin mi?"),
                              QStringLiteral("DİKKAT")))
                Sil();
            return;
        }
        cikarildi = true;
    });
    if (!hatasiz || !cikarildi) return;
    FrameKontrol1->IslemID = fBordro.IslemID;
    SatirlariGoster();
}

// ---- host screens ---------------------------------------------------------------------------------

namespace {

// A row does not hold its FrameTipi: that is its position among the rows of the same KambiyoTuru,
// counted from 0. "TVerilenCek_Odemesi" is the second row of kind 1 and so has FrameTipi 1. A row
// inserted or moved shifts the slip kinds of those behind it.
struct TEkranAdi {
    int KambiyoTuru;
    const char* Ad;
};

// In the order of each screen's kinds.
constexpr TEkranAdi kEkranlar[] = {
    {0, "TAlinanCek_Giris_Cari"},
    {0, "TAlinanCek_Cikis_Cari"},
    {0, "TAlinanCek_Cikis_Banka"},
    {0, "TAlinanCek_Cikis_Tahsilati"},
    {0, "TAlinanCek_Cikis_Karsiliksiz"},
    {0, "TAlinanCek_Cikis_Avukat"},
    {0, "TAlinanCek_Iade_Cari"},
    {0, "TAlinanCek_Iade_Ciro"},
    {0, "TAlinanCek_Iade_Avukat"},
    {0, "TAlinanCek_Iade_Banka"},
    {0, "TAlinanCek_AcilisFisi"},
    {0, "TAlinanCek_Iade_Karsiliksiz"},
    {1, "TVerilenCek_Cikis"},
    {1, "TVerilenCek_Odemesi"},
    {1, "TVerilenCek_Iade"},
    {1, "TVerilenCek_AcilisFisi"},
    {2, "TAlinanSenet_Giris_Cari"},
    {2, "TAlinanSenet_Cikis_Cari"},
    {2, "TAlinanSenet_Cikis_Banka"},
    {2, "TAlinanSenet_Cikis_Tahsilati"},
    {2, "TAlinanSenet_Cikis_Protesto"},
    {2, "TAlinanSenet_Cikis_Avukat"},
    {2, "TAlinanSenet_Iade_Cari"},
    {2, "TAlinanSenet_Iade_Ciro"},
    {2, "TAlinanSenet_Iade_Avukat"},
    {2, "TAlinanSenet_Iade_Banka"},
    {2, "TAlinanSenet_AcilisFisi"},
    {2, "TAlinanSenet_IadesiProtesto"},
    {3, "TVerilenSenet_Cikis"},
    {3, "TVerilenSenet_Odemesi"},
    {3, "TVerilenSenet_Iade"},
    {3, "TVerilenSenet_AcilisFisi"},
};

// Every number other than 0, 1 and 2 gives the issued-note screen.
QWidget* EkranOlustur(int KambiyoTuru, int FrameTipi) {
    switch (KambiyoTuru) {
    case 0:
        return new TAlinanCek(FrameTipi);
    case 1:
        return new TVerilenCek(FrameTipi);
    case 2:
        return new TAlinanSenet(FrameTipi);
    }
    return new TVerilenSenet(FrameTipi);
}

} // namespace

// Finds the screen name for a slip kind by counting through the table as the registration does; an
// unknown kind gives an empty string.
QString BordroEkraniSinifi(int IslemKodu) {
    int sira[4] = {0, 0, 0, 0};
    for (const TEkranAdi& e : kEkranlar) {
        // The counter moves on for each row, also for one without an entry in BelgeDegiskenleri,
        // so the positions stay the same as in the registration.
        const auto d = BelgeDegiskenleri(e.KambiyoTuru, sira[e.KambiyoTuru]++);
        if (d && d->IslemTurKodu == IslemKodu) return QString::fromLatin1(e.Ad);
    }
    return {};
}

void KambiyoBordroEkranlariniKaydet() {
    // Built once, at the first call; later calls hand over the same factories.
    static const std::vector<TFrameSinifi> siniflar = [] {
        std::vector<TFrameSinifi> r;
        int sira[4] = {0, 0, 0, 0};
        for (const TEkranAdi& e : kEkranlar) {
            const int tur = e.KambiyoTuru, tip = sira[tur]++;
            const QString ad = QString::fromLatin1(e.Ad);
            // Captured by value, because the factory runs long after this loop has ended. The
            // widget gets the name it is registered under, which TamYetkili later uses to ask for
            // the user's right.
            r.push_back({ad, [tur, tip, ad] {
                             QWidget* w = EkranOlustur(tur, tip);
                             EkranAdiVer(w, ad);
                             return w;
                         }});
        }
        return r;
    }();
    for (const TFrameSinifi& s : siniflar)
        ModulKaydi::EkranSinifiEkle(s);
}
