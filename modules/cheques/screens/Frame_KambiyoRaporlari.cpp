/*
 * Builds two report screens, one that discounts notes and cheques to a chosen date and one that
 * lists received cheques by their state on a date, and registers both for opening by class name.
 * On each screen Hazirla turns the editors into a criteria record through Kriter, hands it with
 * the company database to a report function, and copies the returned rows into the grid. Printing
 * takes another path: the frame's print event calls RaporDegiskenleri, which reads the editors
 * again and passes their text to the active report. The constructors must create the editors
 * before the filter band places them, because the band's rows hold only member pointers. The wait
 * indicator is opened before the database read and has to be closed before an error is told or the
 * method returns.
 */
#include "modules/cheques/screens/Frame_KambiyoRaporlari.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/cheques/KambiyoRaporlari.h"
#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/cheques/screens/KambiyoAlani.h"
#include "platform/types/Exception.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/NumaraliSatirlar.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace KambiyoRaporlari;
using MurvaExpress::TvxDateEdit;

namespace {

// The same pattern as kPara below, as a QString for the group summary call. Change both together,
// or group sums will be formatted differently from the cells.
const QString kParaBicimi = QStringLiteral(",0.00;-,0.00");

// A plain character pointer, because the column tables are constexpr and a QString could not be
// stored in them.
constexpr const char* kPara = ",0.00;-,0.00";

// Only 1 gives the foreign currency text; 0 and every other number fall to the local one.
QString OrjinalBelgeMetni(int OrjinalBelge) {
    return OrjinalBelge == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para");
}

// Account titles by code, read once per preparation.
class TUnvanlar {
public:
    // Looks in the cache first and reads the account record only for a code not met before, so 200
    // rows spread over 10 accounts cost 10 reads. An empty code returns an empty title without a
    // read.
    QString operator()(const QString& Kod) {
        if (Kod.isEmpty()) return {};
        auto it = fUnvanlar.find(Kod);
        if (it == fUnvanlar.end()) {
            // When the record cannot be found the code itself is stored as the title. The row then
            // still shows which account it belongs to, and the failed read is not repeated for
            // later rows with that code.
            Kitaplik::TCariKaydi k;
            it = fUnvanlar.insert(Kod, Kitaplik::CariKaydiOku(Kod, 0, k) ? k.Unvani : Kod);
        }
        return *it;
    }

private:
    // Code to title, or code to code where no record was found. The object lives for one Hazirla
    // call, so a title changed in between appears at the next preparation.
    QHash<QString, QString> fUnvanlar;
};

// Both Hazirla methods call this after closing the wait indicator, then return false.
void HataBildir(const Exception& E) {
    Kitaplik::Bildir(E.message(), QStringLiteral("DİKKAT !"), Kitaplik::mrHata);
}

// Sets each name and value pair on the report that is active at the moment of the call, so it
// belongs in the print event. With no active report it does nothing.
void DegiskenleriYaz(const TRaporDegiskenleri& Degiskenler) {
    FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
    if (!r) return;
    for (const auto& [ad, deger] : Degiskenler)
        r->Degisken(ad, deger);
}

} // namespace

// ---- rediscount ------------------------------------------------------------------------------------

TReeskont_Raporu::TReeskont_Raporu(QWidget* Parent) : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("REESKONT HESAPLAMA RAPORU");
    FrameKontrol1->RaporAdi = QStringLiteral("Senet Reeskont Raporu");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The rate is loaded when the frame is shown, not in the constructor. Each such event puts the
    // stored setting back over a rate typed by hand.
    FrameKontrol1->Bildirimler().OnShow = [this](QObject*) { OraniYukle(); };

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);

    auto* kriter = new QGroupBox(QStringLiteral("Hesaplama Kriterleri"), this);
    aTarih2 = new TvxDateEdit(kriter);
    aTarih2->setObjectName(QStringLiteral("aTarih2"));
    // Starts at today. The user can still empty the editor, which Hazirla checks for.
    aTarih2->SetDate(DateTimeUtils::Date());
    aYillikFaizOrani = new TcxCurrencyEdit(kriter);
    aYillikFaizOrani->setObjectName(QStringLiteral("aYillikFaizOrani"));
    aYillikFaizOrani->Properties()->MaxLength = 7;
    aYillikGunSayisi = new QComboBox(kriter);
    aYillikGunSayisi->setObjectName(QStringLiteral("aYillikGunSayisi"));
    // Kriter parses the chosen text with toInt, so the entries must stay bare whole numbers. The
    // first one, 360, is current at the start because adding items to an empty combo box selects
    // the first.
    aYillikGunSayisi->addItems({QStringLiteral("360"), QStringLiteral("365")});
    using T = TReeskont_Raporu;
    static constexpr MurvaExpress::TFiltreSatiri<T> kKriterler[] = {
        MurvaExpress::HazirAlan<T>(u"Kriter", u"Hesaplama Tarihi :", &T::aTarih2),
        MurvaExpress::HazirAlan<T>(u"Kriter", u"Reeskont Oranı :", &T::aYillikFaizOrani),
        MurvaExpress::HazirAlan<T>(u"Kriter", u"Yıllık Gün Sayısı :", &T::aYillikGunSayisi),
    };
    // The group name given to GrupFormu has to be the one used in the rows above, "Kriter", and
    // the form is registered before Kur places the editors in it.
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.GrupFormu(QStringLiteral("Kriter"), new QFormLayout(kriter));
    bant.Kur<T>(kKriterler, this);
    ust->addWidget(kriter);

    auto* evrak = new QGroupBox(QStringLiteral("Hesaplanancak Evrak Türü"), this);
    evrak->setObjectName(QStringLiteral("aEvrakTurleri"));
    auto* el = new QVBoxLayout(evrak);
    auto* grup = new QButtonGroup(evrak);
    // The order is part of the criteria: the position of a text becomes EvrakTuru in Kriter, so
    // "Alacak Senetleri" is 1 and "Alınan Vadeli Çekler" is 3. Adding or moving an entry changes
    // the numbers the report function receives.
    const QStringList turler{QStringLiteral("Borç Senetleri"), QStringLiteral("Alacak Senetleri"),
                             QStringLiteral("Verilen Vadeli Çekler"), QStringLiteral("Alınan Vadeli Çekler")};
    for (int i = 0; i < turler.size(); ++i) {
        auto* r = new QRadioButton(turler[i], evrak);
        r->setObjectName(QStringLiteral("aEvrakTuru%1").arg(i));
        grup->addButton(r, i);
        el->addWidget(r);
        // Kriter and RaporDegiskenleri walk this list, so it must be filled in the same order as
        // the texts.
        aEvrakTurleri << r;
    }
    // The button group is exclusive, as QButtonGroup is by default, so after this one button is
    // always checked and the report always has a paper kind.
    aEvrakTurleri.first()->setChecked(true);
    ust->addWidget(evrak);

    auto* durum = new QGroupBox(QStringLiteral("Çek ve Senet Durumları"), this);
    auto* dl = new QVBoxLayout(durum);
    // Creates a box, names it and adds it to the layout, so the calls below also fix the order on
    // screen. The lambda refers to locals of the constructor and must not be kept beyond it.
    const auto kutu = [&](const char* Ad, const QString& Baslik) {
        auto* k = new QCheckBox(Baslik, durum);
        k->setObjectName(QLatin1String(Ad));
        dl->addWidget(k);
        return k;
    };
    aDTumu = kutu("aDTumu", QStringLiteral("Tümü"));
    aDPortfoyde = kutu("aDPortfoyde", QStringLiteral("Portföyde"));
    aDAvukatta = kutu("aDAvukatta", QStringLiteral("Avukatta"));
    aDProtesto = kutu("aDProtesto", QStringLiteral("Protesto - Yazıldı"));
    aDTeminatta = kutu("aDTeminatta", QStringLiteral("Teminatta"));
    aDTahsilde = kutu("aDTahsilde", QStringLiteral("Tahsilde"));
    aDodenecek = kutu("aDodenecek", QStringLiteral("Ödenecek"));
    // Ticking "Tümü" ticks the six state boxes and locks them; clearing it clears and unlocks
    // them. The criteria can therefore ignore "Tümü" and read the six boxes alone.
    connect(aDTumu, &QCheckBox::toggled, this, [this](bool Tumu) {
        for (QCheckBox* k : {aDPortfoyde, aDAvukatta, aDProtesto, aDTeminatta, aDTahsilde, aDodenecek}) {
            k->setChecked(Tumu);
            k->setEnabled(!Tumu);
        }
    });
    // Has to come after the connect. The box starts unticked, so this change fires toggled and
    // brings the six boxes into the ticked, locked state; done earlier, they would stay empty
    // while "Tümü" showed a tick.
    aDTumu->setChecked(true);
    ust->addWidget(durum);

    auto* uyari = new QGroupBox(QStringLiteral("UYARI"), this);
    auto* ul = new QVBoxLayout(uyari);
    auto* metin = new QLabel(
        QStringLiteral(
            "  Senetlerin ve vadeli çeklerin reeskont hesaplaması yapılmaktadır. Fakat yapılan bu "
            "hesaplama herhangi bir yere kayıt edilmemekte isterseniz bu bölümden alacağınız rapora "
            "göre yevmiye kayıtlarını yapabilirsiniz."),
        uyari);
    metin->setWordWrap(true);
    ul->addWidget(metin);
    ust->addWidget(uyari, 1);

    grReeskont = new TcxGridTableView(this);
    grReeskont->setObjectName(QStringLiteral("grReeskont"));
    {
        using T = TReeskont_Raporu;
        // clang-format off
        static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
            {&T::grSN, {.Alan = "SN", .Baslik = u"S.n"}},
            {&T::grKambiyoNo, {.Alan = "KAMBIYONO", .Baslik = u"Kambiyo No", .Tur = "Integer", .Gorunur = false}},
            {&T::grCariKodu, {.Alan = "CARI_KODU", .Baslik = u"Cari Kodu", .Gorunur = false}},
            {&T::grCariUnvan, {.Alan = "CARI_UNVAN", .Baslik = u"Cari Ünvanı"}},
            {&T::grGunFarki, {.Alan = "GUNFARKI", .Baslik = u"Gün Farkı", .Tur = "Integer"}},
            {&T::grVadesi, {.Alan = "VADESI", .Baslik = u"Vadesi", .Tur = "Date"}},
            {&T::grBelgeNo, {.Alan = "BELGENO", .Baslik = u"Belge No"}},
            {&T::grOrjinalBelge, {.Alan = "ORJINALBELGE", .Baslik = u"Orjinal Belge", .Gorunur = false}},
            {&T::grDovizCinsi, {.Alan = "DOVIZCINSI", .Baslik = u"Döviz Cinsi"}},
            {&T::grTutar, {.Alan = "TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
            {&T::grReeskontTutar, {.Alan = "REESKONT", .Baslik = u"Rees. Tutar", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
            {&T::grTutarGuncel, {.Alan = "TUTARGUNCEL", .Baslik = u"Güncel Değer", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
            {&T::grTutarDoviz, {.Alan = "TUTARDOVIZ", .Baslik = u"Tutar (Dvz)", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
            {&T::grReeskontDoviz, {.Alan = "REESKONTDOVIZ", .Baslik = u"Rees.Tutar (Dvz)", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
            {&T::grTutarDovizGuncel, {.Alan = "TUTARDOVIZGUNCEL", .Baslik = u"Güncel Değer (Dvz)", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
        };
        // clang-format on
        MurvaExpress::SutunlariKur(*this, grReeskont, kSutunlar);
    }
    // The footer shows the sums of the six money columns declared with skSum above.
    grReeskont->SetShowFooter(true);
    dikey->addWidget(grReeskont, 1);

    FrameKontrol1->OnKomutBul = [this](QObject*) { grReeskont->ShowFindPanel(); };
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.cxControl = grReeskont->Site();
    // The variables are collected when the print runs, so they carry what the editors hold at that
    // moment.
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        DegiskenleriYaz(RaporDegiskenleri());
    };
}

// Fills the rate editor from setting 16. A missing or empty setting and a failed read all end in a
// zero rate, so showing the screen never stops on this.
void TReeskont_Raporu::OraniYukle() {
    Variant v;
    try {
        AyarDegeriOku(16, v);
    } catch (const Exception&) {
        // Drops whatever the read may have left in the variable, so a failure takes the same path
        // as an empty setting.
        v = Variant::null();
    }
    aYillikFaizOrani->SetValue(v.isNullOrEmpty() ? Currency() : v.toCurrency());
}

// Copies the editors into the record the report function takes, without checking them; the date is
// checked by Hazirla before it calls this.
TReeskontKriteri TReeskont_Raporu::Kriter() const {
    TReeskontKriteri k;
    k.HesapTarihi = aTarih2->Date();
    k.Oran = aYillikFaizOrani->Value();
    k.GunSayisi = aYillikGunSayisi->currentText().toInt();
    k.EvrakTuru = 0;
    for (int i = 0; i < aEvrakTurleri.size(); ++i)
        if (aEvrakTurleri[i]->isChecked()) k.EvrakTuru = i;
    // The boxes are stored by their rk index, not by their place on the screen, so the order of
    // these lines is free but each index must be paired with its own box.
    k.Kutular[rkTahsilde] = aDTahsilde->isChecked();
    k.Kutular[rkTeminatta] = aDTeminatta->isChecked();
    k.Kutular[rkPortfoyde] = aDPortfoyde->isChecked();
    k.Kutular[rkProtesto] = aDProtesto->isChecked();
    k.Kutular[rkAvukatta] = aDAvukatta->isChecked();
    k.Kutular[rkOdenecek] = aDodenecek->isChecked();
    return k;
}

// Returns false without a database (silently), without a calculation date (told) or when the read
// fails (told). In these cases the grid is not touched and the earlier rows stay. An empty result
// still counts as success.
bool TReeskont_Raporu::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    // Without a calculation date there is no day count to discount by.
    if (aTarih2->Date().isEmpty()) {
        bool tamam = true;
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Hesaplama Tarihi"), aTarih2, tamam);
        return false;
    }
    const TReeskontKriteri k = Kriter();
    // From here on each way out has to close the indicator again: the catch block and the end of
    // the method both do.
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    std::vector<TReeskontSatiri> satirlar;
    try {
        satirlar = ReeskontRaporu(*db, k);
    } catch (const Exception& e) {
        // Closed before the message, so the user does not answer it under the wait indicator.
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        HataBildir(e);
        return false;
    }
    // Taken before the refill so the focus can be put back afterwards. It is a row position, not a
    // document, so after other criteria the same position may hold another paper.
    const int odak = grReeskont->FocusedRecordIndex();
    TUnvanlar unvan;
    // The number column grSN is handed to the helper and not written in the lambda, which fills
    // only the remaining columns of a row.
    NumaraliSatirlariDoldur(grReeskont, satirlar, grSN, [&](const auto& yaz, const TReeskontSatiri& s) {
        yaz(grKambiyoNo, Variant(s.KambiyoNo));
        yaz(grCariKodu, Variant(s.CariKodu));
        yaz(grCariUnvan, Variant(unvan(s.CariKodu)));
        yaz(grGunFarki, Variant(s.GunFarki));
        yaz(grVadesi, KambiyoEkranlari::TarihHucresi(s.Vadesi));
        yaz(grBelgeNo, Variant(s.BelgeNo));
        yaz(grOrjinalBelge, Variant(OrjinalBelgeMetni(s.OrjinalBelge)));
        yaz(grDovizCinsi, Variant(DovizKoduMetni(s.DovizCinsi)));
        yaz(grTutar, Variant(s.Tutar));
        yaz(grReeskontTutar, Variant(s.Reeskont));
        yaz(grTutarGuncel, Variant(s.TutarGuncel));
        yaz(grTutarDoviz, Variant(s.TutarDoviz));
        yaz(grReeskontDoviz, Variant(s.ReeskontDoviz));
        yaz(grTutarDovizGuncel, Variant(s.TutarDovizGuncel));
    });
    // The clamp fits the old position into the new list: index 9 with 4 new rows becomes 3, and a
    // negative index becomes 0. The row check is required, since with no rows the upper bound
    // would be -1, below the lower bound, which std::clamp does not allow.
    if (grReeskont->RecordCount() > 0)
        grReeskont->SetFocusedRecordIndex(std::clamp(odak, 0, grReeskont->RecordCount() - 1));
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
    return true;
}

// Values go out as display text: the date through TarihMetni, the rate as it stands in its editor,
// and the boxes as "Evet" or "Hayır". The first string of each pair is the name under which the
// report receives the value, so renaming one also affects the report that uses it.
TRaporDegiskenleri TReeskont_Raporu::RaporDegiskenleri() const {
    const auto evet = [](const QCheckBox* K) {
        return Variant(K->isChecked() ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
    };
    QString evrak;
    // Takes the caption of the checked button, so the print names the paper kind in the same words
    // as the screen.
    for (const QRadioButton* r : aEvrakTurleri)
        if (r->isChecked()) evrak = r->text();
    return {
        {QStringLiteral("HesapTarihi"), Variant(Donusumler::TarihMetni(aTarih2->Date()))},
        {QStringLiteral("YillikFaizOrani"), Variant(aYillikFaizOrani->EditText())},
        {QStringLiteral("YillikGunSayisi"), Variant(aYillikGunSayisi->currentText())},
        {QStringLiteral("EvrakTuru"), Variant(evrak)},
        {QStringLiteral("DTumu"), evet(aDTumu)},
        {QStringLiteral("DPortfoyde"), evet(aDPortfoyde)},
        {QStringLiteral("DProtesto"), evet(aDProtesto)},
        {QStringLiteral("DTahsilde"), evet(aDTahsilde)},
        {QStringLiteral("DTeminatta"), evet(aDTeminatta)},
        {QStringLiteral("DAvukatta"), evet(aDAvukatta)},
        {QStringLiteral("Dodenecek"), evet(aDodenecek)},
        {QStringLiteral("RaporAdi"), Variant(QStringLiteral("SENET REESKONT RAPORU"))},
    };
}

// ---- received-cheque status --------------------------------------------------------------------

TAlinanCek_DurumRaporu::TAlinanCek_DurumRaporu(QWidget* Parent) : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("ALINAN ÇEKLER DURUM RAPORU");
    FrameKontrol1->RaporAdi = QStringLiteral("Alınan Çek Durum Raporu");
    // Unlike the rediscount screen this one also offers the details command, which opens the
    // movements of the focused cheque.
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);
    auto* durum = new QGroupBox(QStringLiteral("Durum"), this);
    aDurumTarihi = new TvxDateEdit(durum);
    aDurumTarihi->setObjectName(QStringLiteral("aDurumTarihi"));
    aDurumTarihi->SetDate(DateTimeUtils::Date());
    aDurum = new QComboBox(durum);
    aDurum->setObjectName(QStringLiteral("aDurum"));
    // The shown text and the state it stands for.
    aDurum->addItem(QStringLiteral("Tümü"), QString());
    // The states come from the report module, so the combo box offers just what
    // DurumRaporuDurumlari returns, in its order.
    const QStringList durumlar = DurumRaporuDurumlari();
    for (const QString& d : durumlar) {
        // Only the caption differs for two of the states; the item data keeps the original.
        // "Teminatta" is shown as "Teminatda", but Kriter still passes "Teminatta" to the report.
        QString metin = d;
        if (d == QStringLiteral("Teminatta")) metin = QStringLiteral("Teminatda");
        if (d == QStringLiteral("Avukatta")) metin = QStringLiteral("Avukatda");
        aDurum->addItem(metin, d);
    }
    using T = TAlinanCek_DurumRaporu;
    static constexpr MurvaExpress::TFiltreSatiri<T> kDurum[] = {
        MurvaExpress::HazirAlan<T>(u"Durum", u"Durum Tarihi :", &T::aDurumTarihi),
        MurvaExpress::HazirAlan<T>(u"Durum", u"Durumu ", &T::aDurum),
    };
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.GrupFormu(QStringLiteral("Durum"), new QFormLayout(durum));
    bant.Kur<T>(kDurum, this);
    ust->addWidget(durum);
    auto* vade = new QGroupBox(QStringLiteral("Vade Aralığı"), this);
    auto* vl = new QVBoxLayout(vade);
    aVadeAraligi = new MurvaExpress::TvxTarihAraligi(vade);
    aVadeAraligi->setObjectName(QStringLiteral("aVadeAraligi"));
    // Starts on the period for all records, for which Kriter sets no due dates.
    aVadeAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    vl->addWidget(aVadeAraligi);
    ust->addWidget(vade);
    ust->addStretch(1);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    {
        using T = TAlinanCek_DurumRaporu;
        // clang-format off
        static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
            {&T::grListeNo, {.Alan = "No", .Baslik = u"No.", .Toplam = skCount}},
            {&T::grListeID, {.Alan = "ID", .Baslik = u"Kambiyo ID", .Tur = "Integer", .Gorunur = false}},
            {&T::grListeBELGE_NO, {.Alan = "BELGE_NO", .Baslik = u"Çek No."}},
            {&T::grListeKESIDECI, {.Alan = "KESIDECI", .Baslik = u"Keşideci", .Gorunur = false}},
            {&T::grListeTARIH_ILK_ISLEM, {.Alan = "TARIH_ILK_ISLEM", .Baslik = u"Alındığı Tarih", .Tur = "Date", .Gorunur = false}},
            {&T::grListeTARIH_SON_ISLEM, {.Alan = "TARIH_SON_ISLEM", .Baslik = u"Son İşlem Tarihi", .Tur = "Date", .Gorunur = false}},
            {&T::grListeVADESI, {.Alan = "VADESI", .Baslik = u"Vadesi", .Tur = "Date"}},
            {&T::grListeBULDUGUM_DURUM, {.Alan = "BULDUGUM_DURUM", .Baslik = u"Durumu"}},
            {&T::grListeALINAN_CARI, {.Alan = "ALINAN_CARI", .Baslik = u"Alınan Cari"}},
            {&T::grListeCIRO_UNVAN, {.Alan = "CIRO_UNVAN", .Baslik = u"Ciro Edilen Cari", .Gorunur = false}},
            {&T::grListeBANKA_HESABI, {.Alan = "BANKA_HESABI", .Baslik = u"Banka Hesabı", .Gorunur = false}},
            {&T::grListeKASA_ADI, {.Alan = "KASA_ADI", .Baslik = u"Kasa Hesabı", .Gorunur = false}},
            {&T::grListeBANKA, {.Alan = "BANKA", .Baslik = u"Bankası"}},
            {&T::grListeSUBE, {.Alan = "SUBE", .Baslik = u"Şubesi"}},
            {&T::grListeKESIDE_YERI, {.Alan = "KESIDE_YERI", .Baslik = u"Keşide Yeri", .Gorunur = false}},
            {&T::grListeCIRO_EDEN, {.Alan = "CIRO_EDEN", .Baslik = u"Ciro Eden", .Gorunur = false}},
            {&T::grListeHESAP_NO, {.Alan = "HESAP_NO", .Baslik = u"Hesap No", .Gorunur = false}},
            {&T::grListeBELGE_TUTAR, {.Alan = "BELGE_TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = kPara}},
            {&T::grListeDOVIZ_CINSI, {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi"}},
            {&T::grListeORJINAL_BELGE, {.Alan = "ORJINAL_BELGE", .Baslik = u"Orjinal Belge", .Gorunur = false}},
            {&T::grListeDOVIZ_TUTAR, {.Alan = "DOVIZ_TUTAR", .Baslik = u"Tutar (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara}},
            {&T::grListeTUTAR, {.Alan = "TUTAR", .Baslik = u"Tutar (TL)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara}},
            {&T::grListeNOTLAR, {.Alan = "NOTLAR", .Baslik = u"Notlar", .Gorunur = false}},
        };
        // clang-format on
        MurvaExpress::SutunlariKur(*this, grListe, kSutunlar);
    }
    // "Tutar" holds each cheque's own currency: summed only within a currency (the group rows and
    // the totals below); the local amount sums over every row.
    grListe->AddGroupSummary(grListeBELGE_TUTAR, skSum, kParaBicimi);
    // The footer carries the row count under "No." and the sum of the local amount, whose column
    // is hidden at first.
    grListe->SetShowFooter(true);
    grListe->OnDblClick = [this](TcxGridTableView*) { Detaylar(); };
    // Return and the keypad's Enter act like a double click. Islendi is set only for these two, so
    // other keys are left for the grid to handle.
    grListe->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
        Islendi = true;
        Detaylar();
    };
    dikey->addWidget(grListe, 1);

    auto* toplam = new QGroupBox(QStringLiteral("Döviz Cinsine Göre Toplamlar"), this);
    auto* tl = new QVBoxLayout(toplam);
    grDovizToplamlari = new TcxGridTableView(toplam);
    grDovizToplamlari->setObjectName(QStringLiteral("grDovizToplamlari"));
    // Hazirla fills this grid by column number, 0 to 3 in this order, because these columns have
    // no members to address them by. Moving a column here means changing the numbers there.
    static constexpr MurvaExpress::TListeSutunu kToplamSutunlari[] = {
        {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi"},
        {.Alan = "ADET", .Baslik = u"Adet", .Tur = "Integer"},
        {.Alan = "BELGE_TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = kPara},
        {.Alan = "TUTAR", .Baslik = u"Tutar (TL)", .Tur = "Currency", .Bicim = kPara},
    };
    MurvaExpress::SutunlariKur(grDovizToplamlari, kToplamSutunlari);
    // Keeps the totals low, so the list above, which has the stretch, gets the extra height.
    grDovizToplamlari->setMaximumHeight(140);
    tl->addWidget(grDovizToplamlari);
    dikey->addWidget(toplam);

    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        DegiskenleriYaz(RaporDegiskenleri());
    };
}

// The state is read from the item data, since the shown text can differ from it. An empty state
// date becomes today, so a caller of this method never passes an empty one on.
TDurumKriteri TAlinanCek_DurumRaporu::Kriter() const {
    TDurumKriteri k;
    k.DurumTarihi = aDurumTarihi->Date();
    if (k.DurumTarihi.isEmpty()) k.DurumTarihi = DateTimeUtils::Date();
    k.Durumu = aDurum->currentData().toString();
    // The due dates are filled only for a chosen period; otherwise both keep the value the record
    // starts with.
    if (aVadeAraligi->GetDonem() != MurvaExpress::tadTumKayitlar) {
        k.Vade1 = aVadeAraligi->GetBaslangic();
        k.Vade2 = aVadeAraligi->GetBitis();
    }
    // Document kind 0 is the received cheque, the same number the received-cheque list screen
    // passes to its base class.
    k.KambiyoTuru = 0;
    return k;
}

// Returns false without a database, leaving the grids alone, or after a failed read, which is
// told. A read that succeeds with no rows returns true and leaves an empty list.
bool TAlinanCek_DurumRaporu::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    // Puts today into the editor itself, so the date on the screen is the one the list is prepared
    // for.
    if (aDurumTarihi->Date().isEmpty()) aDurumTarihi->SetDate(DateTimeUtils::Date());
    const TDurumKriteri k = Kriter();
    Kitaplik::EkranArayuzu().KumSaati(true, {}, false);
    // Both grids are emptied before the read, so after a failure neither shows rows that belong to
    // earlier criteria. The rediscount screen keeps its old rows instead.
    grListe->SetRecordCount(0);
    grDovizToplamlari->SetRecordCount(0);
    std::vector<TDurumSatiri> satirlar;
    try {
        satirlar = DurumRaporu(*db, k);
    } catch (const Exception& e) {
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        HataBildir(e);
        return false;
    }
    // As on the other screen, the number column is given to the helper. The other columns are
    // addressed through their members, so the order of these lines need not follow the order of
    // the columns.
    NumaraliSatirlariDoldur(grListe, satirlar, grListeNo, [&](const auto& yaz, const TDurumSatiri& s) {
        yaz(grListeID, Variant(s.ID));
        yaz(grListeBELGE_NO, Variant(s.BelgeNo));
        yaz(grListeKESIDECI, Variant(s.Kesideci));
        yaz(grListeTARIH_ILK_ISLEM, KambiyoEkranlari::TarihHucresi(s.TarihIlkIslem));
        yaz(grListeTARIH_SON_ISLEM, KambiyoEkranlari::TarihHucresi(s.TarihSonIslem));
        yaz(grListeVADESI, KambiyoEkranlari::TarihHucresi(s.Vadesi));
        yaz(grListeBULDUGUM_DURUM, Variant(s.BulduguDurum));
        yaz(grListeALINAN_CARI, Variant(s.AlinanCari));
        yaz(grListeCIRO_UNVAN, Variant(s.CiroUnvan));
        yaz(grListeBANKA_HESABI, Variant(s.BankaHesabi));
        yaz(grListeKASA_ADI, Variant(s.KasaAdi));
        yaz(grListeBANKA, Variant(s.Banka));
        yaz(grListeSUBE, Variant(s.Sube));
        yaz(grListeKESIDE_YERI, Variant(s.KesideYeri));
        yaz(grListeCIRO_EDEN, Variant(s.CiroEden));
        yaz(grListeHESAP_NO, Variant(s.HesapNo));
        yaz(grListeBELGE_TUTAR, Variant(s.BelgeTutar));
        yaz(grListeDOVIZ_CINSI, Variant(DovizKoduMetni(s.DovizCinsi)));
        yaz(grListeORJINAL_BELGE, Variant(OrjinalBelgeMetni(s.OrjinalBelge)));
        yaz(grListeDOVIZ_TUTAR, Variant(s.DovizTutar));
        yaz(grListeTUTAR, Variant(s.Tutar));
        yaz(grListeNOTLAR, Variant(s.Notlar));
    });
    // The totals are worked out from the rows just listed and not by a second read, so both grids
    // describe the same set of cheques.
    for (const TDovizToplami& t : DovizToplamlari(satirlar)) {
        const int r = grDovizToplamlari->AppendRecord();
        // The numbers 0 to 3 follow the order of kToplamSutunlari in the constructor.
        grDovizToplamlari->SetValue(r, 0, Variant(DovizKoduMetni(t.DovizCinsi)));
        grDovizToplamlari->SetValue(r, 1, Variant(t.Adet));
        grDovizToplamlari->SetValue(r, 2, Variant(t.BelgeTutar));
        grDovizToplamlari->SetValue(r, 3, Variant(t.Tutar));
    }
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
    return true;
}

// Serves the details command, the double click and the Enter keys alike, so it has to cope with
// being called when no row is focused.
void TAlinanCek_DurumRaporu::Detaylar() {
    const int r = grListe->FocusedRecordIndex();
    // The row count is checked as well as the index, so no cell is read from an empty list.
    if (r < 0 || grListe->RecordCount() == 0) return;
    // The document id comes from the "Kambiyo ID" column, which is hidden but must stay in the
    // grid and be filled for this to work. An id of zero or below opens nothing.
    const int id = grListe->Value(r, grListeID->Index()).toInt();
    if (id > 0) CekHareketleri_SanalOrnegi()->Execute(id, 13);
}

// The due range is printed as "Tüm Kayıtlar" for the all-records period, the same test Kriter
// uses, and otherwise as the first and last date with two spaces between them.
TRaporDegiskenleri TAlinanCek_DurumRaporu::RaporDegiskenleri() const {
    const QString vade = aVadeAraligi->GetDonem() == MurvaExpress::tadTumKayitlar
                             ? QStringLiteral("Tüm Kayıtlar")
                             : Donusumler::TarihMetni(aVadeAraligi->GetBaslangic()) + QStringLiteral("  ") +
                                   Donusumler::TarihMetni(aVadeAraligi->GetBitis());
    return {{QStringLiteral("VadeAraligi"), Variant(vade)},
            {QStringLiteral("RaporAdi"), Variant(QStringLiteral("ALINAN ÇEK DURUM RAPORU"))}};
}

// Each entry pairs a class name with a function that builds a new screen when called, so
// registering creates no widget. The name is written twice, as the registry key and in
// EkranAdiVer, and the two must agree.
void KambiyoRaporEkranlariniKaydet() {
    // The registry keeps the classes it is given for the program's run.
    static const TFrameSinifi kSiniflar[] = {
        {QStringLiteral("TReeskont_Raporu"),
         [] {
             // Created without a parent, so whoever calls the function has to place the screen in
             // a parent or delete it.
             QWidget* w = new TReeskont_Raporu;
             EkranAdiVer(w, QStringLiteral("TReeskont_Raporu"));
             return w;
         }},
        {QStringLiteral("TAlinanCek_DurumRaporu"),
         [] {
             QWidget* w = new TAlinanCek_DurumRaporu;
             EkranAdiVer(w, QStringLiteral("TAlinanCek_DurumRaporu"));
             return w;
         }},
    };
    for (const TFrameSinifi& s : kSiniflar)
        ModulKaydi::EkranSinifiEkle(s);
}
