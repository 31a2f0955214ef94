/*
 * Shows two linked grids: bank accounts chosen by date, state and bank on top, and the instalments
 * of one account below. Hazirla queries the accounts and refills the upper grid. The SatirAc hook
 * runs TaksitleriDoldur, which takes the code of the focused account, keeps it in KrediKodu and
 * loads that account's instalments. The context menu of the lower grid either writes a new state
 * through Isaretle, which then reads the instalments again, or opens the loan's plan on the
 * calculation frame. The constructor has to build the filter boxes and both grids before it
 * attaches the handlers that use them.
 */
#include "modules/finance/screens/Frame_Banka_KrediHesaplariListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/finance/BankaHesaplari.h"
#include "modules/finance/KrediHesaplari.h"
#include "modules/finance/screens/Form_Bankalar.h"
#include "modules/finance/screens/Frame_Banka_Kredi_Hesaplama.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace RaporCercevesi;
using namespace KrediHesaplama;

namespace {

// The instalments of the focused loan; every amount but the remaining debt sums in the footer.
// clang-format off
constexpr const char* kParaBicimi = ",0.00;-,0.00"; // the report frames' money format
// The Alan names serve as lookup keys too: TaksitSutunu finds a column as "grTaksitler" plus Alan,
// so a name changed here must also change in TaksitleriDoldur, Isaretle and HesaplamaTablosunuAc.
constexpr MurvaExpress::TListeSutunu kTaksitSutunlari[] = {
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer"},
    {.Alan = "ISLEM_NO", .Baslik = u"İŞLEM NO", .Tur = "Integer"},
    {.Alan = "KREDI_KODU", .Baslik = u"KREDİ KODU"},
    {.Alan = "MEVDUAT_KODU", .Baslik = u"MEVDUAT KODU"},
    {.Alan = "TAKSIT_NO", .Baslik = u"NO", .Tur = "Integer"},
    {.Alan = "ODEME_TARIHI", .Baslik = u"ÖDEME TARİHİ", .Tur = "Date"},
    {.Alan = "TAKSIT_TUTARI", .Baslik = u"TAKSİT TUTARI", .Tur = "Currency", .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "ANA_PARA", .Baslik = u"ANA PARA", .Tur = "Currency", .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "FAIZ", .Baslik = u"FAIZ", .Tur = "Currency", .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "KKDF", .Baslik = u"KKDF", .Tur = "Currency", .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "BSMV", .Baslik = u"BSMV", .Tur = "Currency", .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi},
    {.Alan = "KALAN_BORC", .Baslik = u"KALAN BORÇ", .Tur = "Currency", .Bicim = kParaBicimi},
    {.Alan = "DURUM", .Baslik = u"DURUM", .Tur = "Integer", .Hazirla = TaksitDurumuSutunu},
    {.Alan = "ODEME_ISLEM_ID", .Baslik = u"ÖDEME İŞLEM ID", .Tur = "Integer"},
    {.Alan = "KREDI_KUL_ISLEM_ID", .Baslik = u"KREDİ KUL İŞLEM ID", .Tur = "Integer"},
};
// clang-format on

} // namespace

// Builds the frame in dependency order: the filter boxes, the account columns, the instalment grid
// with its menu, and last the handlers that reach into them.
TBanka_Kredi_Hesaplari_Listesi::TBanka_Kredi_Hesaplari_Listesi(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("BANKA KREDİ HESAPLARI LİSTESİ"),
                      QStringLiteral("Banka Kredi Hesaplari Listesi"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("Banka_KrediHesaplariListesi"));
    using T = TBanka_Kredi_Hesaplari_Listesi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aBakiyeTarihi,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Bakiye Tarihi",
         .Ad = "aBakiyeTarihi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aBakiyeTarihi->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aDurum,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Hesap Durumu ",
         .Ad = "aDurum",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // Each entry pairs the text the user sees with the value Hazirla hands to the
                 // query, so "Aktif Hesaplar" is sent as F.
                 e.aDurum->Properties()->Add(QStringLiteral("Tümü"), Variant(QString()));
                 e.aDurum->Properties()->Add(QStringLiteral("Aktif Hesaplar"), Variant(QStringLiteral("F")));
                 e.aDurum->Properties()->Add(QStringLiteral("Kullanılmayanlar"),
                                             Variant(QStringLiteral("T")));
                 // The list starts on the accounts in use; the value must equal one of the entries
                 // added above for the box to show its text.
                 e.aDurum->SetEditValue(Variant(QStringLiteral("F")));
             }},
        {.Uye = &T::aBankaAdi,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Banka",
         .Ad = "aBankaAdi",
         .Degisince = fdYok},
    };
    // Creates the boxes and sets the member pointers named in kKriterler; aDurum, aBakiyeTarihi
    // and aBankaAdi are null until this call.
    FiltreBandiKur(*this, kKriterler);

    // Only the code column is kept in a member, since TaksitleriDoldur reads it from the focused
    // row. The others are found by name in Hazirla, which puts "grListe" before the field name, so
    // that prefix has to stay in Alan.
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fKod, {.Alan = "grListeKODU", .Baslik = u"KOD"}},
        {nullptr, {.Alan = "grListeBANKA_ADI", .Baslik = u"BANKA"}},
        {nullptr, {.Alan = "grListeRUMUZ", .Baslik = u"RUMUZ"}},
        {nullptr,
         {.Alan = "grListeBAKIYE",
          .Baslik = u"BAKİYE",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00",
          .Toplam = skSum,
          .ToplamBicimi = ",0.00;-,0.00"}},
        {nullptr,
         {.Alan = "grListePARA_BIRIMI",
          .Baslik = u"PARA BİRİMİ",
          .Tur = "Integer",
          .Hazirla = DovizCinsiSutunu}},
    };
    SutunlariKur(*this, kSutunlar);

    grTaksitler = new TcxGridTableView(this);
    // The name is also the prefix TaksitSutunu puts before a field when it looks for a column, so
    // the two must stay the same.
    grTaksitler->setObjectName(QStringLiteral("grTaksitler"));
    grTaksitler->SetShowFooter(true);
    grTaksitler->SetEditing(false);
    MurvaExpress::SutunlariKur(grTaksitler, kTaksitSutunlari);
    // The instalment grid goes under the account list in the frame's own vertical layout, with a
    // stretch of 1 so that it takes a share of the free height.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) {
        l->addWidget(new QLabel(QStringLiteral("Kredi Taksitleri"), this));
        l->addWidget(grTaksitler, 1);
    }

    // Makes one menu command: the frame owns the action, and adding it to the grid's Site puts it
    // in that widget's context menu. The object name allows the action to be found by name.
    auto eylem = [this](const QString& Baslik, const char* Ad, auto Is) {
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        connect(a, &QAction::triggered, this, Is);
        grTaksitler->Site()->addAction(a);
        return a;
    };
    // With this policy Qt builds the context menu from the widget's own actions, so the commands
    // added below need no menu code.
    grTaksitler->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);
    eylem(QStringLiteral("Ödendi Olarak İşaretle"), "actOdendi", [this] { Isaretle(tdOdendi); });
    eylem(QStringLiteral("Ödenecek Olarak İşaretle"), "actOdenecek", [this] { Isaretle(tdOdenecek); });
    eylem(QStringLiteral("Kismen Ödendi İşaretle"), "actKismenOdendi", [this] { Isaretle(tdKismenOdendi); });
    eylem(QStringLiteral("Hesaplama Tablosunu Aç"), "actHesaplamaTablosu",
          [this] { HesaplamaTablosunuAc(); });

    // Hazirla does not call TaksitleriDoldur itself; the instalments are loaded through this hook
    // of the base frame.
    SatirAc = [this] { TaksitleriDoldur(); };
    // A changed bank name empties the account list at once, so rows read for the former name do
    // not stay under the new one.
    connect(aBankaAdi, &TcxCustomEdit::editValueChanged, this, [this] { Temizle(); });
    aBankaAdi->OnExit = [this](KodGirisi::TvxKodEdit*) { BankaAdiKontrol(); };
    // The picker starts from the typed text, and the box changes only when Execute reports a
    // choice.
    aBankaAdi->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
        if (l->Execute(aBankaAdi->Text().trimmed())) aBankaAdi->SetEditValue(Variant(l->BankaKisaAdi));
    };
    FrameKontrol1->AktifKontrol = aBakiyeTarihi;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // Runs each time the variables are asked for, so the report gets the criteria as they stand
    // then. The texts are passed rather than the values: the state prints as "Aktif Hesaplar", not
    // F.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("BANKA KREDİ HESAPLARI LİSTESİ")));
        v.insert(QStringLiteral("BakiyeTarihi"), Variant(aBakiyeTarihi->Text()));
        v.insert(QStringLiteral("HesapDurumu"), Variant(aDurum->Text()));
        v.insert(QStringLiteral("Banka"), Variant(aBankaAdi->Text()));
        return v;
    };
}

// Turns a field name into a column index: "DURUM" is looked up as "grTaksitlerDURUM". Ad must be
// one of the Alan names in kTaksitSutunlari, because the found column is used directly.
int TBanka_Kredi_Hesaplari_Listesi::TaksitSutunu(const char* Ad) const {
    return grTaksitler->ColumnByName(QStringLiteral("grTaksitler") + QLatin1String(Ad))->Index();
}

// Reads the accounts before the grid is touched, so a query that throws leaves the former list in
// place and no update open.
void TBanka_Kredi_Hesaplari_Listesi::Hazirla() {
    const std::vector<KrediHesaplari::THesapSatiri> hesaplar =
        KrediHesaplari::Hesaplar(Veritabani(), aBakiyeTarihi->Date(),
                                 aDurum->EditValue().toString().trimmed(), aBankaAdi->Text().trimmed());
    // Emptying and refilling between BeginUpdate and EndUpdate lets the grid take them as one
    // change.
    Grid()->BeginUpdate();
    Temizle();
    for (const KrediHesaplari::THesapSatiri& s : hesaplar) {
        const int r = SatirEkle();
        const auto yaz = [&](const char* Ad, const Variant& Deger) {
            Yaz(r, Grid()->ColumnByName(QStringLiteral("grListe") + QLatin1String(Ad)), Deger);
        };
        yaz("KODU", Variant(s.Kodu));
        yaz("BANKA_ADI", Variant(s.BankaAdi));
        yaz("RUMUZ", Variant(s.Rumuz));
        yaz("BAKIYE", Variant(s.Bakiye));
        yaz("PARA_BIRIMI", Variant(s.ParaBirimi));
    }
    Grid()->EndUpdate();
}

// Reloads the lower grid from the database, both for a newly opened account and after Isaretle has
// changed a state.
void TBanka_Kredi_Hesaplari_Listesi::TaksitleriDoldur() {
    // Without a focused account the last code is kept, so a reload after a mark still reads the
    // same account.
    if (OdaktakiSatir() >= 0) KrediKodu = Odaktaki(fKod).toString().trimmed();
    const std::vector<TTaksitSatiri> t = KrediHesaplari::Taksitler(Veritabani(), KrediKodu);
    // The position must be taken before the records are dropped, since SetRecordCount(0) leaves
    // nothing to focus.
    const int odak = grTaksitler->FocusedRecordIndex();
    grTaksitler->BeginUpdate();
    grTaksitler->SetRecordCount(0);
    // An id of 0 means that no voucher is linked; it is written as null so the cell stays blank
    // instead of showing 0.
    const auto bos = [](int v) { return v ? Variant(v) : Variant::null(); };
    for (const TTaksitSatiri& s : t) {
        const int r = grTaksitler->AppendRecord();
        const auto yaz = [&](const char* Ad, const Variant& Deger) {
            grTaksitler->SetValue(r, TaksitSutunu(Ad), Deger);
        };
        yaz("ID", Variant(s.ID));
        yaz("ISLEM_NO", Variant(s.IslemNo));
        yaz("KREDI_KODU", Variant(s.KrediKodu));
        yaz("MEVDUAT_KODU", Variant(s.MevduatKodu));
        yaz("TAKSIT_NO", Variant(s.TaksitNo));
        yaz("ODEME_TARIHI", s.OdemeTarihi.isEmpty() ? Variant::null() : Variant(s.OdemeTarihi));
        yaz("TAKSIT_TUTARI", Variant(s.Taksit));
        yaz("ANA_PARA", Variant(s.AnaPara));
        yaz("FAIZ", Variant(s.Faiz));
        yaz("KKDF", Variant(s.KKDF));
        yaz("BSMV", Variant(s.BSMV));
        yaz("KALAN_BORC", Variant(s.KalanBorc));
        yaz("DURUM", Variant(s.Durum));
        yaz("ODEME_ISLEM_ID", bos(s.OdemeIslemID));
        yaz("KREDI_KUL_ISLEM_ID", bos(s.KrediKulIslemID));
    }
    grTaksitler->EndUpdate();
    // The position is restored, not the instalment's ID. Position 4 is set again when 12 rows come
    // back, but not when 3 do, because the valid positions are then 0 to 2.
    if (odak >= 0 && odak < grTaksitler->RecordCount()) grTaksitler->SetFocusedRecordIndex(odak);
}

// Durum is one of the td values the menu commands pass. No focused row and an ID of 0 are handled
// alike: the user is asked to choose a record and nothing is written.
void TBanka_Kredi_Hesaplari_Listesi::Isaretle(int Durum) {
    const int r = grTaksitler->FocusedRecordIndex();
    const int id = r < 0 ? 0 : grTaksitler->Value(r, TaksitSutunu("ID")).toInt();
    if (id == 0) {
        Kitaplik::Bildir(QStringLiteral("Taksit Listesinden bir kayıt seçiniz."), QStringLiteral("DİKKAT !"),
                         Kitaplik::mrDikkat1);
        return;
    }
    KrediHesaplari::DurumYaz(Veritabani(), id, Durum);
    // The rows are read again rather than patched, so the grid shows the state the database now
    // holds.
    TaksitleriDoldur();
}

// Does nothing when no instalment is focused, unlike Isaretle, which tells the user.
void TBanka_Kredi_Hesaplari_Listesi::HesaplamaTablosunuAc() {
    const int r = grTaksitler->FocusedRecordIndex();
    if (r < 0) return;
    // The plan row names its loan in ISLEM_NO; KREDI_KUL_ISLEM_ID is the credit-use voucher's own id.
    const int kredi = grTaksitler->Value(r, TaksitSutunu("ISLEM_NO")).toInt();
    // Ac starts an empty new loan for a number below 1, so an instalment without a loan number
    // must not reach it.
    if (kredi > 0) Banka_Kredi_HesaplamaOrnegi()->Ac(kredi);
}

// Runs when the user leaves the bank box. An empty name passes, as does one BankaAdiVar finds;
// otherwise the focus returns to the box and the picker opens on the typed text. Closing the
// picker without a choice leaves that text as it was.
void TBanka_Kredi_Hesaplari_Listesi::BankaAdiKontrol() {
    const QString ad = aBankaAdi->Text().trimmed();
    if (ad.isEmpty() || BankaHesaplari::BankaAdiVar(Veritabani(), ad)) return;
    aBankaAdi->setFocus();
    TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
    if (l->Execute(ad)) aBankaAdi->SetEditValue(Variant(l->BankaKisaAdi));
}

// Gets the frame from FrameOrnegi by its class record; the cast gives null if the frame returned
// is of another class.
TBanka_Kredi_Hesaplari_Listesi* Banka_Kredi_Hesaplari_ListesiOrnegi() {
    return qobject_cast<TBanka_Kredi_Hesaplari_Listesi*>(
        FrameOrnegi(&FrameSinifi<TBanka_Kredi_Hesaplari_Listesi>()));
}
