/*
 * Edits one loan: its inputs stand in the filter boxes and its payment plan in the grid, while
 * IslemID names the stored loan, 0 for a new one. TaksitHesapla turns the inputs into a plan
 * through Girdi, PlanHesapla and PlaniYaz; Kaydet reads both back from the screen, checks and
 * stores them, then shows the stored rows. Ac and Yeni fill the boxes through Goster. They raise
 * fEskiKayitAciliyor or fHesaplaniyor meanwhile, because the change handlers would otherwise take
 * these writes for user input, empty the plan and fetch rates.
 */
#include "modules/finance/screens/Frame_Banka_Kredi_Hesaplama.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/KayitliBelge.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/finance/screens/FinansBaskilari.h"
#include "platform/types/FormatFloat.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QLabel>

using namespace RaporCercevesi;
using namespace KrediHesaplama;
using namespace OrtakIslemler;

namespace {

// Yeni puts this text into the description box, and it is saved with the loan unless the user
// changes it.
const QString kVarsayilanAciklama = QStringLiteral("Taksitli Ticari Kredi Kullanımı");

// A new loan's id is 0, where a new document's is below 0.
int KrediBelgeID(int IslemID) {
    // Used for the saved-document checks, which follow the numbering of documents: an unsaved
    // loan's 0 becomes -1, while 57 stays 57.
    return IslemID > 0 ? IslemID : -1;
}

Currency Para(const TcxCurrencyEdit* e) {
    return e->Value();
}

// Built on the first call and kept for the whole run, so each state column is set up from the same
// entries.
TcxImageComboBoxProperties& Durumlar() {
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties l;
        for (int d : {tdOdenecek, tdOdendi, tdKismenOdendi})
            l.Add(TaksitDurumuMetni(d), Variant(d));
        return l;
    }();
    return p;
}

// A rate: four places typed, up to six shown.
void KurKutusu(TcxSpinEdit* e) {
    // The float type lets the box hold fractions, and the display format drops unused places: a
    // rate of 1.5 shows one decimal, not six.
    e->Properties()->ValueType = vtFloat;
    e->Properties()->Increment = 0.0001;
    e->Properties()->DisplayFormat = QStringLiteral(",0.######");
}

constexpr const char16_t* kKurIpucu = u"Döviz Kurunu, kur tablosundaki kayıtlara göre günceller.";

// The payment plan: the instalment's parts summed in the footer, the remaining debt and its state.
using C = TBanka_Kredi_Hesaplama;
constexpr const char* kParaBicimi = ",0.00;-,0.00";
constexpr int kGenislik = 110;

// Describes a money column. Toplam is false for the remaining debt, whose rows are a running
// balance: debts of 900, 600, 300 and 0 would add up to 1800, which is no amount of the loan.
constexpr MurvaExpress::TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, bool Toplam = true) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Genislik = kGenislik,
            .Bicim = kParaBicimi,
            .Toplam = Toplam ? skSum : skNone,
            .ToplamBicimi = Toplam ? kParaBicimi : nullptr};
}

// Each entry names the member that receives its column, so the grListe pointers can be used once
// SutunlariKur has run. The date column is wider than the rest because its format adds the name of
// the weekday.
const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
    {&C::grListeTAKSIT_NO,
     {.Alan = "TAKSIT_NO", .Baslik = u"TAKSİT NO", .Tur = "Integer", .Genislik = kGenislik}},
    {&C::grListeODEME_TARIHI,
     {.Alan = "ODEME_TARIHI",
      .Baslik = u"ÖDEME TARİHİ",
      .Tur = "Date",
      .Genislik = 180,
      .Bicim = "dd/mm/yyyy dddd"}},
    {&C::grListeTAKSIT, Tutar("TAKSIT", u"TAKSİT TUTARI")},
    {&C::grListeANAPARA, Tutar("ANAPARA", u"ANA PARA")},
    {&C::grListeFAIZ, Tutar("FAIZ", u"FAİZ")},
    {&C::grListeKKDF, Tutar("KKDF", u"KKDF")},
    {&C::grListeBSMV, Tutar("BSMV", u"BSMV")},
    {&C::grListeKALANBORC, Tutar("KALANBORC", u"KALAN BORÇ", false)},
    {&C::grListeDURUM,
     {.Alan = "DURUM",
      .Baslik = u"DURUM",
      .Tur = "Integer",
      .Genislik = kGenislik,
      .Hazirla = TaksitDurumuSutunu}},
    {&C::grListeODEME_ISLEM_ID,
     {.Alan = "ODEME_ISLEM_ID", .Baslik = u"ÖDEME İŞLEM ID", .Tur = "Integer", .Genislik = kGenislik}},
    {&C::grListeKREDI_ISLEM_ID,
     {.Alan = "KREDI_ISLEM_ID", .Baslik = u"KREDİ İŞLEM ID", .Tur = "Integer", .Genislik = kGenislik}},
};

} // namespace

// Creates the boxes and columns first, then connects the handlers and commands, sets up printing,
// and ends with Yeni so the frame opens on an empty loan.
TBanka_Kredi_Hesaplama::TBanka_Kredi_Hesaplama(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("KREDİ HESAPLAMA"), QStringLiteral("Banka Kredi Hesaplama"),
                      TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir}, Parent) {
    setObjectName(QStringLiteral("Banka_Kredi_Hesaplama"));
    // The attachments command passes this code together with IslemID, so files are tied to the
    // kind of record as well as its number.
    FrameKontrol1->IslemKodu = ikBankaKrediHesaplama;
    using T = TBanka_Kredi_Hesaplama;
    using MurvaExpress::fbGenis;
    using MurvaExpress::TFiltreSatiri;
    // The loan's inputs in four groups; a bank account's code with its name beside it, a currency
    // with its rate and the button that reads the rate from the rate table.
    static constexpr TFiltreSatiri<T> kSatirlar[] = {
        {.Uye = &T::aKrediTutari,
         .Grup = u"Kredi Bilgileri",
         .Baslik = u"Kredi Tutarı",
         .Ad = "aKrediTutari",
         .Degisince = fdYok},
        {.Uye = &T::aFaizOrani,
         .Grup = u"Kredi Bilgileri",
         .Baslik = u"Faiz Oranı (Aylık)",
         .Ad = "aFaizOrani",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // The monthly rate in percent, to the four places the loan header keeps of it.
                 e.aFaizOrani->Properties()->DecimalPlaces = 4;
                 // Two places are always shown and further ones only when present: 1.5 appears
                 // with 1.50 and 1.8925 in full, each after the percent sign.
                 e.aFaizOrani->Properties()->DisplayFormat = QStringLiteral("%,0.00######");
             }},
        {.Uye = &T::aTaksitSayisi,
         .Grup = u"Kredi Bilgileri",
         .Baslik = u"Taksit Sayısı",
         .Ad = "aTaksitSayisi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTaksitSayisi->Properties()->MaxValue = 600; }},
        {.Uye = &T::aKullanildigiTarih,
         .Grup = u"Kredi Bilgileri",
         .Baslik = u"Kullanıldığı Tarih",
         .Ad = "aKullanildigiTarih",
         .Degisince = fdYok},
        {.Uye = &T::aAciklama,
         .Grup = u"Kredi Bilgileri",
         .Baslik = u"Açıklama",
         .Ad = "aAciklama",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aAciklama->setMinimumWidth(220); }},
        {.Uye = &T::aKrediTuru,
         .Grup = u"Kredi Türü ve Vergiler",
         .Baslik = u"Kredi Türü",
         .Ad = "aKrediTuru",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // The entry's value is the type number, which the change handler of this box
                 // passes to VergiOranlari to get the tax rates.
                 for (int t : {ktIhtiyac, ktKonut, ktTasit, ktKobi})
                     e.aKrediTuru->Properties()->Add(KrediTuruMetni(t), Variant(t));
             }},
        {.Uye = &T::aKKDFOrani,
         .Grup = u"Kredi Türü ve Vergiler",
         .Baslik = u"KKDF Oranı",
         .Ad = "aKKDFOrani",
         .Degisince = fdYok},
        {.Uye = &T::aBSMVOrani,
         .Grup = u"Kredi Türü ve Vergiler",
         .Baslik = u"BSMV Oranı",
         .Ad = "aBSMVOrani",
         .Degisince = fdYok},
        {.Uye = &T::aKrediNo,
         .Grup = u"Kredi Türü ve Vergiler",
         .Baslik = u"Kredi No ",
         .Ad = "aKrediNo",
         .Degisince = fdYok},
        {.Uye = &T::aMevduatBankaKodu,
         .Grup = u"Hesaplar ve Döviz",
         .Baslik = u"Mevduat Hesabı",
         .Ad = "aMevduatBankaKodu",
         .Degisince = fdYok},
        {.Uye = &T::aMevduatBankaAdi,
         .Grup = u"Hesaplar ve Döviz",
         .Ad = "aMevduatBankaAdi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aMevduatBankaAdi->setMinimumWidth(160); }},
        {.Uye = &T::aKrediBankaKodu,
         .Grup = u"Hesaplar ve Döviz",
         .Baslik = u"Kredi Hesabı",
         .Ad = "aKrediBankaKodu",
         .Degisince = fdYok},
        {.Uye = &T::aKrediBankaAdi,
         .Grup = u"Hesaplar ve Döviz",
         .Ad = "aKrediBankaAdi",
         .Bayraklar = fbYanina | fbGenis,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aKrediBankaAdi->setMinimumWidth(160); }},
        {.Uye = &T::aOrjinalDoviz,
         .Grup = u"Hesaplar ve Döviz",
         .Baslik = u"Para Birimi",
         .Ad = "aOrjinalDoviz",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { KavData::BelgeParaTuruKutusuDoldur(e.aOrjinalDoviz); }},
        {.Uye = &T::aDovizCinsi,
         .Grup = u"Hesaplar ve Döviz",
         .Baslik = u"Belge Dövizi",
         .Ad = "aDovizCinsi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { KavData::DovizCinsiKutusuDoldur(e.aDovizCinsi, false); }},
        {.Uye = &T::aDovizKuru,
         .Grup = u"Hesaplar ve Döviz",
         .Ad = "aDovizKuru",
         .Bayraklar = fbYanina,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { KurKutusu(e.aDovizKuru); }},
        {.Grup = u"Hesaplar ve Döviz",
         .Baslik = u"...",
         .Ad = "aDovizKuruAl",
         .Bayraklar = fbYanina,
         .Tiklaninca = [](T& e) { e.KurAl(e.aDovizCinsi, e.aDovizKuru); },
         .Ipucu = kKurIpucu,
         .Genislik = 28},
        {.Uye = &T::aDovizCinsiRapor,
         .Grup = u"Hesaplar ve Döviz",
         .Baslik = u"Rapor Döviz",
         .Ad = "aDovizCinsiRapor",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { KavData::DovizCinsiKutusuDoldur(e.aDovizCinsiRapor, false); }},
        {.Uye = &T::aDovizKuruRapor,
         .Grup = u"Hesaplar ve Döviz",
         .Ad = "aDovizKuruRapor",
         .Bayraklar = fbYanina,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { KurKutusu(e.aDovizKuruRapor); }},
        {.Grup = u"Hesaplar ve Döviz",
         .Baslik = u"...",
         .Ad = "aDovizKuruRaporAl",
         .Bayraklar = fbYanina,
         .Tiklaninca = [](T& e) { e.KurAl(e.aDovizCinsiRapor, e.aDovizKuruRapor); },
         .Ipucu = kKurIpucu,
         .Genislik = 28},
        {.Uye = &T::aKayitBilgi, .Grup = u"Diğer İşlemler", .Ad = "aKayitBilgi", .Degisince = fdYok},
        {.Uye = &T::aSonKayitEden, .Grup = u"Diğer İşlemler", .Ad = "aSonKayitEden", .Degisince = fdYok},
        {.Grup = u"Diğer İşlemler",
         .Baslik = u"Kredi Taksit Hesaplama",
         .Ad = "btnKrediTaksitHesaplama",
         .Tiklaninca = [](T& e) { e.TaksitHesapla(); }},
        {.Grup = u"Diğer İşlemler",
         .Baslik = u"Kredi Kullanım Kaydı Oluştur",
         .Ad = "btnKrediKullanimKaydi",
         .Tiklaninca = [](T& e) { e.KrediKullanimKaydiOlustur(); }},
        {.Grup = u"Diğer İşlemler",
         .Baslik = u"Kayıt Geçmişi",
         .Ad = "btnKayitGecmisi",
         .Tiklaninca =
             [](T& e) {
                 // The history belongs to a stored loan, so the command ends here while the loan
                 // has no number.
                 if (!KayitliBelge::Kayitli(KrediBelgeID(e.IslemID), KayitliBelge::biKayitGecmisi)) return;
                 // One log window serves the whole run. The QPointer turns null if the window is
                 // deleted, and the next click then makes a new one.
                 static QPointer<TLogBilgisiGoster_Sanal> log;
                 if (!log) log = new TLogBilgisiGoster_Sanal;
                 log->Execute(Veritabani(), e.IslemID);
             },
         .Ipucu = u"İşleme Ait Kayıt Geçmişi Görüntüler"},
        {.Grup = u"Diğer İşlemler",
         .Baslik = u"Ekler",
         .Ad = "btnEkler",
         .Tiklaninca =
             [](T& e) {
                 // Attachments are filed under the loan's number, so they too need a saved loan.
                 if (!KayitliBelge::Kayitli(KrediBelgeID(e.IslemID), KayitliBelge::biDosyalar)) return;
                 Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(e.IslemID, e.FrameKontrol1->IslemKodu,
                                                                  QString(), e.aKullanildigiTarih->Date(),
                                                                  e.aKrediNo->Text());
             }},
    };
    // Sets the member pointers named in kSatirlar; the connections and commands below depend on
    // them.
    FiltreBandiKur(*this, kSatirlar);

    MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar, {.BaslikSigsin = false});

    // A changed input empties the plan: a plan on the screen always belongs to the inputs shown.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{aKrediTutari, aFaizOrani, aTaksitSayisi,
                                                                  aKKDFOrani, aBSMVOrani, aKullanildigiTarih})
        connect(e, &TcxCustomEdit::editValueChanged, this, [this] {
            // Goster writes to these same boxes, so the flags keep the program's own writes from
            // counting as edits.
            if (!fEskiKayitAciliyor && !fHesaplaniyor) PlaniBosalt();
        });
    // A new loan type brings its own tax rates. k and b start from the rates on the screen, so a
    // rate VergiOranlari does not set keeps its value. Writing them back goes through the rate
    // boxes, whose handler above empties a plan made with other rates.
    connect(aKrediTuru, &TcxCustomEdit::editValueChanged, this, [this] {
        if (fEskiKayitAciliyor || fHesaplaniyor) return;
        Currency k = Para(aKKDFOrani), b = Para(aBSMVOrani);
        VergiOranlari(aKrediTuru->EditValue().toInt(), k, b);
        aKKDFOrani->SetValue(k);
        aBSMVOrani->SetValue(b);
    });
    // Choosing a currency reads its rate at once. While a stored loan is being shown this must not
    // happen, or the rate table would be asked for a rate the loan already has.
    connect(aDovizCinsi, &TcxCustomEdit::editValueChanged, this, [this] {
        if (!fEskiKayitAciliyor && !fHesaplaniyor) KurAl(aDovizCinsi, aDovizKuru);
    });
    connect(aDovizCinsiRapor, &TcxCustomEdit::editValueChanged, this, [this] {
        if (!fEskiKayitAciliyor && !fHesaplaniyor) KurAl(aDovizCinsiRapor, aDovizKuruRapor);
    });
    // Leaving the box checks the typed code and keeps the name beside it in step with it.
    aMevduatBankaKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::BankaKoduKontrolEt(aMevduatBankaKodu, aMevduatBankaAdi, {});
    };
    aMevduatBankaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        // The deposit account may be picked from every account type, whereas the loan account's
        // picker below is limited to bhtKredi.
        KodGirisi::BankaKoduListedenSecTureGore(aMevduatBankaKodu, aMevduatBankaAdi, {}, bhtTumu);
    };
    aKrediBankaKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::BankaKoduKontrolEt(aKrediBankaKodu, aKrediBankaAdi, {});
    };
    aKrediBankaKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSecTureGore(aKrediBankaKodu, aKrediBankaAdi, {}, bhtKredi);
    };

    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    // Setting Dur stops the deletion, so it is the negated answer. The question is asked here
    // because Sil deletes without asking.
    FrameKontrol1->OnKomutSilBasladi = [](QObject*, bool& Dur) {
        Dur = !Sor(QStringLiteral("Ekrandaki Kayıt Silinecektir. Onaylıyor musunuz?"),
                   QStringLiteral("SİLME ONAYI"), Kitaplik::mrDikkat1);
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    // Lets the frame control open a loan by its number through the same path as other callers of
    // Ac.
    FrameKontrol1->OnAc = [this](QObject*, int32_t& Id) { Ac(Id); };
    FrameKontrol1->AktifKontrol = aKrediTutari;
    // Read anew for each report by RaporuHazirla, so the printed heading matches the boxes at that
    // moment. The keys are the names a report design uses, so a renamed key would leave its field
    // without a value.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("KREDİ ÖDEME PLANI")));
        v.insert(QStringLiteral("KullanimTarihi"), Variant(aKullanildigiTarih->Text()));
        // The amount in the money format, without a currency sign.
        v.insert(QStringLiteral("KrediTutari"),
                 Variant(SysUtils::FormatCurr(ParaBicimi, Para(aKrediTutari))));
        v.insert(QStringLiteral("FaizOrani"), Variant(aFaizOrani->Text()));
        v.insert(QStringLiteral("TaksitSayisi"), Variant(aTaksitSayisi->Text()));
        v.insert(QStringLiteral("Aciklama"), Variant(aAciklama->Text()));
        v.insert(QStringLiteral("KrediTuru"), Variant(aKrediTuru->Text()));
        v.insert(QStringLiteral("KKDFOrani"), Variant(aKKDFOrani->Text()));
        v.insert(QStringLiteral("BSMVOrani"), Variant(aBSMVOrani->Text()));
        v.insert(QStringLiteral("MevduatHesapKodu"), Variant(aMevduatBankaKodu->Text()));
        v.insert(QStringLiteral("MevduatHesapAdi"), Variant(aMevduatBankaAdi->Text()));
        v.insert(QStringLiteral("KrediHesapKodu"), Variant(aKrediBankaKodu->Text()));
        v.insert(QStringLiteral("KrediHesapAdi"), Variant(aKrediBankaAdi->Text()));
        v.insert(QStringLiteral("OrjinalBelge"), Variant(aOrjinalDoviz->Text()));
        v.insert(QStringLiteral("DovizCinsi"), Variant(aDovizCinsi->Text()));
        v.insert(QStringLiteral("DovizKuru"), Variant(aDovizKuru->Text()));
        v.insert(QStringLiteral("RaporDovizCinsi"), Variant(aDovizCinsiRapor->Text()));
        v.insert(QStringLiteral("RaporDovizKuru"), Variant(aDovizKuruRapor->Text()));
        return v;
    };
    // The print data set belongs to the frame and is reused; RaporuHazirla refills it for each
    // report.
    fBaski = new FinansBaskilari::TTabloVeriSeti(FinansBaskilari::KrediPlaniTablosu,
                                                 FinansBaskilari::KrediPlaniAlanlari(), this);
    // The callback runs when a report is wanted, not now, so the rows are taken from the plan as
    // it then stands.
    FinansBaskilari::BaskiyiBagla(
        *FrameKontrol1, [this](FrxCxReport::TfrxcxReport& r) { RaporuHazirla(r); },
        QStringLiteral("Banka Kredi Hesaplama.fr3"), QStringLiteral("Banka Kredi Hesaplama"));
    // Must come last, as it writes to the boxes and the grid and clears the modified mark that the
    // setup may have left.
    Yeni();
}

// Copies the plan to the print data set row by row in the order shown on the screen. The totals
// are added up in the same loop, so they cover exactly the rows that are printed.
void TBanka_Kredi_Hesaplama::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    TcxGridTableView* g = Grid();
    // The order is tied to adlar below: tutarlar[0] is the instalment amount and fills
    // ToplamTaksit, tutarlar[4] is BSMV and fills ToplamBSMV.
    TcxGridColumn* const tutarlar[5] = {grListeTAKSIT, grListeANAPARA, grListeFAIZ, grListeKKDF, grListeBSMV};
    Currency toplam[5];
    // The data set outlives a single report, so without this a second print would repeat the rows
    // of the first.
    fBaski->Satirlar.clear();
    for (int i = 0; i < g->RowCount(); ++i) {
        // A shown row and its record can have different numbers, so the row is translated first; a
        // negative result means that no record stands behind it.
        const int k = g->RowRecordIndex(i);
        if (k < 0) continue;
        const auto para = [&](TcxGridColumn* c) { return HucreTutari(k, c); };
        for (int t = 0; t < 5; ++t)
            toplam[t] += para(tutarlar[t]);
        const Variant no = g->Value(k, grListeTAKSIT_NO->Index());
        // The values are matched to the fields of KrediPlaniAlanlari by position, so their order
        // must follow that list. An instalment without a number stays empty instead of printing 0,
        // and the date and state go in as the text the grid shows.
        fBaski->Satirlar.push_back({no.isNullOrEmpty() ? QVariant() : QVariant(no.toInt()),
                                    g->DisplayText(k, grListeODEME_TARIHI->Index()),
                                    para(grListeTAKSIT).toDouble(), para(grListeANAPARA).toDouble(),
                                    para(grListeFAIZ).toDouble(), para(grListeKKDF).toDouble(),
                                    para(grListeBSMV).toDouble(), para(grListeKALANBORC).toDouble(),
                                    g->DisplayText(k, grListeDURUM->Index())});
    }
    FinansBaskilari::RaporuHazirla(Rapor, *fBaski, FinansBaskilari::KrediPlaniTasarimi, RaporDegiskenleri());
    const char* const adlar[5] = {"ToplamTaksit", "ToplamAnaPara", "ToplamFaiz", "ToplamKKDF", "ToplamBSMV"};
    // The sums are kept as Currency and become doubles only here, so adding many rows gathers no
    // binary rounding error.
    for (int t = 0; t < 5; ++t)
        Rapor.Degisken(QLatin1String(adlar[t]), Variant(toplam[t].toDouble()));
}

// Finds the box a failed check names; Ad is the name given in kSatirlar. An unknown name falls
// back to the loan amount, so the callers can set the focus without testing for null.
QWidget* TBanka_Kredi_Hesaplama::Alan(const QString& Ad) const {
    QWidget* w = findChild<QWidget*>(Ad);
    return w ? w : aKrediTutari;
}

// Reads the boxes as they are and checks nothing; PlanDenetle and KayitDenetle judge the result.
// Empty numbers become 0 and an empty loan type becomes ktIhtiyac, so the conversions do not meet
// a null.
TKrediGirdisi TBanka_Kredi_Hesaplama::Girdi() const {
    TKrediGirdisi g;
    g.KrediTutari = Para(aKrediTutari);
    g.FaizOrani = Para(aFaizOrani);
    g.TaksitSayisi = aTaksitSayisi->Value().isNullOrEmpty() ? 0 : aTaksitSayisi->Value().toInt();
    g.KullanildigiTarih = aKullanildigiTarih->Date();
    g.Aciklama = aAciklama->Text().trimmed();
    g.KrediTuru = aKrediTuru->EditValue().isNullOrEmpty() ? ktIhtiyac : aKrediTuru->EditValue().toInt();
    g.KKDFOrani = Para(aKKDFOrani);
    g.BSMVOrani = Para(aBSMVOrani);
    g.KrediNo = aKrediNo->Text().trimmed();
    g.MevduatBankaKodu = aMevduatBankaKodu->Text().trimmed();
    g.KrediBankaKodu = aKrediBankaKodu->Text().trimmed();
    const auto tam = [](const TcxCustomEdit* e) {
        return e->EditValue().isNullOrEmpty() ? 0 : e->EditValue().toInt();
    };
    const auto oran = [](const TcxSpinEdit* e) {
        return e->Value().isNullOrEmpty() ? 0.0 : e->Value().toDouble();
    };
    // Filled by position: document currency, its exchange currency and rate, then the report
    // currency and rate. Yeni fills the same structure in this order.
    g.Doviz = {tam(aOrjinalDoviz), tam(aDovizCinsi), oran(aDovizKuru), tam(aDovizCinsiRapor),
               oran(aDovizKuruRapor)};
    return g;
}

// Reads the plan back from the grid for saving. It walks the records rather than the shown rows,
// so the order or selection on the screen has no effect on what is stored.
std::vector<TTaksitSatiri> TBanka_Kredi_Hesaplama::Plan() const {
    std::vector<TTaksitSatiri> r;
    TcxGridTableView* g = Grid();
    const auto deger = [&](int k, TcxGridColumn* c) { return g->Value(k, c->Index()); };
    // Bos is the value for an empty cell, chosen per column: 0 for the numbers and voucher ids,
    // which reverses the nulls written by PlaniYaz, and tdOdenecek for the state.
    const auto tam = [&](int k, TcxGridColumn* c, int Bos) {
        const Variant v = deger(k, c);
        return v.isNullOrEmpty() ? Bos : v.toInt();
    };
    for (int k = 0; k < g->RecordCount(); ++k) {
        TTaksitSatiri s;
        s.TaksitNo = tam(k, grListeTAKSIT_NO, 0);
        const Variant t = deger(k, grListeODEME_TARIHI);
        s.OdemeTarihi = t.isNullOrEmpty() ? TDateTime() : t.toDateTime();
        s.Taksit = HucreTutari(k, grListeTAKSIT);
        s.AnaPara = HucreTutari(k, grListeANAPARA);
        s.Faiz = HucreTutari(k, grListeFAIZ);
        s.KKDF = HucreTutari(k, grListeKKDF);
        s.BSMV = HucreTutari(k, grListeBSMV);
        s.KalanBorc = HucreTutari(k, grListeKALANBORC);
        s.Durum = tam(k, grListeDURUM, tdOdenecek);
        s.OdemeIslemID = tam(k, grListeODEME_ISLEM_ID, 0);
        s.KrediKulIslemID = tam(k, grListeKREDI_ISLEM_ID, 0);
        r.push_back(s);
    }
    return r;
}

// Replaces the whole plan on the screen. The input boxes are not touched, so it can follow a
// calculation, a save or a load.
void TBanka_Kredi_Hesaplama::PlaniYaz(const std::vector<TTaksitSatiri>& Plan) {
    Grid()->BeginUpdate();
    Temizle();
    for (const TTaksitSatiri& s : Plan) {
        const int r = SatirEkle();
        Yaz(r, grListeTAKSIT_NO, Variant(s.TaksitNo));
        Yaz(r, grListeODEME_TARIHI, s.OdemeTarihi.isEmpty() ? Variant::null() : Variant(s.OdemeTarihi));
        Yaz(r, grListeTAKSIT, Variant(s.Taksit));
        Yaz(r, grListeANAPARA, Variant(s.AnaPara));
        Yaz(r, grListeFAIZ, Variant(s.Faiz));
        Yaz(r, grListeKKDF, Variant(s.KKDF));
        Yaz(r, grListeBSMV, Variant(s.BSMV));
        Yaz(r, grListeKALANBORC, Variant(s.KalanBorc));
        Yaz(r, grListeDURUM, Variant(s.Durum));
        // No linked voucher is stored as 0 and shown as a blank cell; Plan turns the blank back
        // into 0.
        Yaz(r, grListeODEME_ISLEM_ID, s.OdemeIslemID ? Variant(s.OdemeIslemID) : Variant::null());
        Yaz(r, grListeKREDI_ISLEM_ID, s.KrediKulIslemID ? Variant(s.KrediKulIslemID) : Variant::null());
    }
    Grid()->EndUpdate();
}

// Removes the rows but leaves IslemID alone, so a plan calculated afterwards is still saved to the
// same loan.
void TBanka_Kredi_Hesaplama::PlaniBosalt() {
    Temizle();
}

// Sets the rate of the chosen currency for the date the loan is used. Changing that date does not
// read the rate again; the button beside the rate does.
void TBanka_Kredi_Hesaplama::KurAl(TcxImageComboBox* Doviz, TcxSpinEdit* Kur) {
    const int cins = Doviz->EditValue().isNullOrEmpty() ? 0 : Doviz->EditValue().toInt();
    const TDateTime t = aKullanildigiTarih->Date();
    // Currency 0 or below, an empty choice and a session without a firm database all give the rate
    // 1, with no query made.
    const bool yerel = cins <= 0 || !Kitaplik::Oturum().FirmaVeritabani;
    Kur->SetValue(Variant(
        yerel ? 1.0
              : OnerilenKur(Veritabani(), KavData::DovizKodu(cins), t.isEmpty() ? QDate() : t.toQDate())));
}

// Writes the inputs to the boxes. The caller has to raise one of the two flags first, as Yeni and
// Ac do, or these writes would set off the change handlers. The plan is not touched.
void TBanka_Kredi_Hesaplama::Goster(const TKrediGirdisi& G) {
    aKrediTutari->SetValue(G.KrediTutari);
    aFaizOrani->SetValue(G.FaizOrani);
    aTaksitSayisi->SetValue(Variant(G.TaksitSayisi));
    aKullanildigiTarih->SetDate(G.KullanildigiTarih);
    aAciklama->SetEditValue(Variant(G.Aciklama));
    aKrediTuru->SetEditValue(Variant(G.KrediTuru));
    aKKDFOrani->SetValue(G.KKDFOrani);
    aBSMVOrani->SetValue(G.BSMVOrani);
    aKrediNo->SetEditValue(G.KrediNo.isEmpty() ? Variant::null() : Variant(G.KrediNo));
    aMevduatBankaKodu->SetEditValue(G.MevduatBankaKodu.isEmpty() ? Variant::null()
                                                                 : Variant(G.MevduatBankaKodu));
    aKrediBankaKodu->SetEditValue(G.KrediBankaKodu.isEmpty() ? Variant::null() : Variant(G.KrediBankaKodu));
    // The stored accounts' names, looked up quietly (no picker for an account removed since).
    const auto ad = [](const QString& Kod) {
        // An empty code, no firm database or an account not found gives an empty name. The trim
        // removes the space left over when either Rumuz or Adi is empty.
        Kitaplik::TBankaKaydi k;
        if (Kod.isEmpty() || !Kitaplik::Oturum().FirmaVeritabani ||
            !Kitaplik::BankaKaydiOku(Variant(Kod), 0, k))
            return QString();
        return (k.Rumuz + u' ' + k.Adi).trimmed();
    };
    aMevduatBankaAdi->SetCaption(ad(G.MevduatBankaKodu));
    aKrediBankaAdi->SetCaption(ad(G.KrediBankaKodu));
    aOrjinalDoviz->SetEditValue(Variant(G.Doviz.OrjinalDoviz));
    // The currency goes in before its rate, so the rate written last is the one from G.
    aDovizCinsi->SetEditValue(Variant(G.Doviz.DovizCinsi));
    aDovizKuru->SetValue(Variant(G.Doviz.DovizKuru));
    aDovizCinsiRapor->SetEditValue(Variant(G.Doviz.RaporDovizCinsi));
    aDovizKuruRapor->SetValue(Variant(G.Doviz.RaporDovizKuru));
}

// Starts an empty loan. It also serves as the state after a deletion and as the fallback when Ac
// finds no loan.
void TBanka_Kredi_Hesaplama::Yeni() {
    fHesaplaniyor = true;
    // From here on Kaydet stores a new loan, and the commands that need a saved one refuse.
    IslemID = 0;
    FrameKontrol1->IslemID = 0;
    TKrediGirdisi g;
    g.KullanildigiTarih = TDateTime::fromQDate(QDate::currentDate());
    g.Aciklama = kVarsayilanAciklama;
    g.Doviz = {0, 0, 1, 0, 1};
    Variant rapor;
    try {
        // A setting that cannot be read must not stop a new loan from opening; rapor then stays
        // empty and the default below applies.
        ProgramAyarlari::AyarDegeriOku(82, rapor);
    } catch (...) {
    }
    // A missing setting and a setting of 0 both give currency 1, while a setting of 3 gives 3.
    g.Doviz.RaporDovizCinsi = rapor.isNullOrEmpty() || rapor.toInt() == 0 ? 1 : rapor.toInt();
    Goster(g);
    fHesaplaniyor = false;
    // The flag kept the currency handler quiet during Goster, so the report rate is read here by
    // hand. The document currency is 0, whose rate is already 1.
    KurAl(aDovizCinsiRapor, aDovizKuruRapor);
    // Under the flag the changed inputs did not empty the grid, so the former loan's plan is
    // removed here.
    PlaniBosalt();
    aSonKayitEden->setText(QStringLiteral("Kaydedilmedi"));
    FrameKontrol1->SetModified(false);
    FrameKontrol1->KayitBilgisiGoster();
}

// Builds the plan from the inputs on the screen without storing it. A failed check shows its
// message, puts the focus on the box at fault and leaves the present plan alone.
bool TBanka_Kredi_Hesaplama::TaksitHesapla() {
    const TKrediGirdisi g = Girdi();
    if (const THata h = PlanDenetle(g)) {
        Bildir(h.Mesaj, QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        Alan(h.Alan)->setFocus();
        return false;
    }
    fHesaplaniyor = true;
    // PlanHesapla is given the inputs alone, so states and voucher ids in the former rows are not
    // carried into the new plan.
    PlaniYaz(PlanHesapla(g));
    fHesaplaniyor = false;
    // The plan exists only on the screen until Kaydet runs, so the frame is marked as changed.
    FrameKontrol1->SetModified(true);
    return true;
}

// Stores the inputs and the plan as they stand on the screen. Checks come first, so a refused loan
// reaches neither the counter service nor the database.
bool TBanka_Kredi_Hesaplama::Kaydet() {
    const TKrediGirdisi g = Girdi();
    const std::vector<TTaksitSatiri> plan = Plan();
    if (const THata h = KayitDenetle(g, plan)) {
        Bildir(h.Mesaj, QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        Alan(h.Alan)->setFocus();
        return false;
    }
    KayitEdiliyorGoster();
    // Declared before zincir, which is built on it, so that it outlives zincir on each way out.
    SayacServisi::TSayacServisi sayac(&Veritabani());
    try {
        TBelgeZinciri zincir(Veritabani(), sayac);
        // Passing 0 stores a new loan and the returned number becomes its own. If the call throws,
        // the assignment does not happen: a new loan keeps 0, and the next attempt again counts as
        // new.
        IslemID = KrediHesaplama::Kaydet(zincir, Veritabani(), IslemID, g, plan);
    } catch (const std::exception& e) {
        Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"), Kitaplik::mrProblem);
        return false;
    }
    FrameKontrol1->IslemID = IslemID;
    FrameKontrol1->KayitBilgisiGoster();
    // With no active user an empty code is looked up instead of reading through a null pointer.
    aSonKayitEden->setText(
        QStringLiteral("Kaydeden : ") +
        KullaniciAdiSoyadi(MurvaDB::AktifKullanici ? MurvaDB::AktifKullanici->KullaniciKodu : QString()));
    // The stored rows, with the voucher they name.
    TKrediGirdisi okunan;
    std::vector<TTaksitSatiri> satirlar;
    // If the loan cannot be read back, the rows already on the screen stay.
    if (Yukle(Veritabani(), IslemID, okunan, satirlar)) PlaniYaz(satirlar);
    // Comes after PlaniYaz, so that rewriting the grid does not leave a saved loan marked as
    // changed.
    FrameKontrol1->SetModified(false);
    KayitTamamlandi(true);
    return true;
}

// A loan that was never saved has nothing to delete and is just cleared from the screen. An error
// while deleting leaves the method before Yeni, so the loan stays shown.
bool TBanka_Kredi_Hesaplama::Sil() {
    if (IslemID > 0) {
        SayacServisi::TSayacServisi sayac(&Veritabani());
        TBelgeZinciri zincir(Veritabani(), sayac);
        KrediHesaplama::Sil(zincir, IslemID);
    }
    Yeni();
    return true;
}

// Creates the voucher for the use of the loan and returns whether there is one. The loan must be
// saved first, because the voucher is made for its IslemID.
bool TBanka_Kredi_Hesaplama::KrediKullanimKaydiOlustur() {
    if (IslemID < 1) {
        Bildir(QStringLiteral("İşlem Kaydının Oluşturmak İçin Öncelikle Kayıt İşlemini Yapınız."),
               QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        return false;
    }
    KayitEdiliyorGoster();
    int dekont = 0;
    SayacServisi::TSayacServisi sayac(&Veritabani());
    try {
        TBelgeZinciri zincir(Veritabani(), sayac);
        // Stays 0 when no voucher results, in which case the journal check is skipped and the
        // method returns false.
        dekont = KrediHesaplama::KrediKullanimKaydiOlustur(zincir, Veritabani(), IslemID, Girdi());
    } catch (const std::exception& e) {
        Bildir(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"), Kitaplik::mrProblem);
        return false;
    }
    if (dekont > 0) YevmiyeKontrol(Veritabani(), dekont);
    TKrediGirdisi okunan;
    std::vector<TTaksitSatiri> satirlar;
    // Reads the plan again, as the rows may now carry the id of the new voucher.
    if (Yukle(Veritabani(), IslemID, okunan, satirlar)) PlaniYaz(satirlar);
    KayitTamamlandi(dekont > 0);
    return dekont > 0;
}

// Opens a stored loan, or an empty new one when the number is below 1 or the loan cannot be
// loaded. The data is read completely before a box is changed.
void TBanka_Kredi_Hesaplama::Ac(int Islem_ID) {
    // When there is a frame screen and it does not bring this frame up, nothing is loaded and the
    // loan in the boxes stays.
    if (FrameEkrani() && !FrameEkranindaGoster(&FrameSinifi<TBanka_Kredi_Hesaplama>(), true, true, false))
        return;
    TKrediGirdisi g;
    std::vector<TTaksitSatiri> plan;
    QString kaydeden;
    if (Islem_ID < 1 || !Yukle(Veritabani(), Islem_ID, g, plan, &kaydeden)) {
        Yeni();
        return;
    }
    // Held through Goster and PlaniYaz, so the stored rates and tax rates appear as saved instead
    // of being worked out anew.
    fEskiKayitAciliyor = true;
    IslemID = Islem_ID;
    FrameKontrol1->IslemID = Islem_ID;
    Goster(g);
    PlaniYaz(plan);
    FrameKontrol1->KayitBilgisiGoster();
    aSonKayitEden->setText(QStringLiteral("Kaydeden : ") + KullaniciAdiSoyadi(kaydeden));
    fEskiKayitAciliyor = false;
    // Opening a loan is no edit, so the mark is cleared once the last box has been written.
    FrameKontrol1->SetModified(false);
}

// Gives a column the texts for the instalment states. It stands outside the unnamed namespace
// because the loan account list uses it for its own DURUM column, which keeps the wording the same
// on both frames.
void TaksitDurumuSutunu(TcxGridColumn* Sutun) {
    KavData::ListeSutunu(Sutun, Durumlar());
}

// The account list reaches this frame here and then calls Ac with a loan number; the cast gives
// null for a frame of another class.
TBanka_Kredi_Hesaplama* Banka_Kredi_HesaplamaOrnegi() {
    return qobject_cast<TBanka_Kredi_Hesaplama*>(FrameOrnegi(&FrameSinifi<TBanka_Kredi_Hesaplama>()));
}
