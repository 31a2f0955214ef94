/*
 * Runs a modal account picker whose result is the code left in Kodu. Execute settles the access
 * rights first, then HesaplariListele builds the query, fills the grid and focuses the first row,
 * and Secildi copies the code of the chosen row. Focus changes drive DetaylariGoster, which fills
 * the labels from the grid's cells and goes to the database just for the balance. fGosterilen
 * holds the row index last shown, so code that changes the data under an unchanged index has to
 * call DetaylariGoster itself.
 */
#include "modules/finance/screens/Form_BankaListeHizli.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/YetkiKontrol.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("Banka_SecimListesi", u"FİRMA BANKA HESAPLARI LİSTESİ", "BANKALAR", "grListe",
                              900, 460, true);

// Replaces the stored number by its short name for display. Text that is not a whole number, such
// as an empty cell, stays as it came.
void HesapTipiSutunu(TcxGridColumn* s) {
    s->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int t = Metin.toInt(&ok);
        if (ok) Metin = BankaHesaplari::HesapTipiKisaMetni(t);
    };
}

// DetaylariGoster finds these columns by field name and reads their cells, including those with
// false as their first flag, such as SUBE_KODU_ADI or IBAN. Removing one does not fail anywhere,
// it just leaves its detail label blank.
constexpr TListeSutunu kSutunlar[] = {
    {"KODU", u"Kodu", "String", true, false, 90},
    {"HESAP_TIPI", u"Hesap Tipi", "Integer", true, false, 90, nullptr, skNone, nullptr, false, -1,
     &HesapTipiSutunu},
    {"BANKA_ADI", u"Banka", "String", true, false, 110, nullptr, skCount, "# Adet"},
    {"SUBE_KODU_ADI", u"Şubesi", "String", false},
    {"RUMUZ", u"Rumuz", "String", true, false, 200},
    {"HESAP_NO_IBAN", u"Hesap No", "String", true, false, 200},
    {"GRUP_KODU", u"Grup Kodu", "String", false},
    {"MUHASEBE_KODU", u"Muhasebe Kodu", "String", false},
    {"MUSTERI_TEMSILCISI", u"Müşteri Temsilcisi", "String", false},
    {"TELEFON1", u"Telefon 1", "String", false},
    {"TELEFON2", u"Telefon 2", "String", false},
    {"FAKS1", u"Faks 1", "String", false},
    {"FAKS2", u"Faks 2", "String", false},
    {"MUSTERI_NO", u"Müşteri No", "String", false},
    {"IBAN", u"IBAN", "String", false},
    {"PARA_BIRIMI", u"Para Birimi", "Integer", true, false, 80, nullptr, skNone, nullptr, false, -1,
     &KavData::DovizCinsiSutunu},
    // The key last: the keyboard's row moves start on a shown column.
    {"ID", u"ID", "Integer", false},
};

// The focused account's details and balances, each a label the row's move fills.
QWidget* Etiket(QWidget* Sahip) {
    return new QLabel(Sahip);
}

using TDetay = TFiltreSatiri<TBanka_SecimListesi>;
// Ad is the name under which DetaylariGoster looks the label up, and Grup must equal one of the
// two names given to GrupFormu in the constructor.
constexpr TDetay Detay(const char16_t* Grup, const char* Ad, const char16_t* Baslik) {
    return {.Grup = Grup, .Baslik = Baslik, .Ad = Ad, .Degisince = fdYok, .Olustur = Etiket};
}

constexpr TDetay kDetaylar[] = {
    Detay(u"Detaylar", "lBankaSube", u"Banka / Şubesi :"),
    Detay(u"Detaylar", "lHesapNo", u"Hesap No :"),
    Detay(u"Detaylar", "lIban", u"IBAN :"),
    Detay(u"Detaylar", "lMusteriTemsilcisi", u"Müşteri Temsilcisi :"),
    Detay(u"Detaylar", "lMusteriNo", u"Müşteri No :"),
    Detay(u"Detaylar", "lTelefon", u"Telefon No :"),
    Detay(u"Detaylar", "lFaks", u"Faks No :"),
    Detay(u"Bakiyeler", "lBakiye", u"Bakiyesi :"),
    Detay(u"Bakiyeler", "lBakiyeDoviz", u"Bakiyesi (Döviz) :"),
};

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// The row limit from the settings, where 0 means no limit. No settings source, an empty value, a
// negative one or a failed read all give 0, so a setting of -5 lists everything while 250 stops at
// 250 rows.
int ListeSiniri() {
    if (!ProgramAyarlari::AyarKaynagi()) return 0;
    try {
        Variant v;
        ProgramAyarlari::AyarDegeriOku(77, v);
        return v.isNullOrEmpty() ? 0 : std::max(0, v.toInt());
    } catch (const std::exception&) {
        return 0;
    }
}

QString Metin(const Variant& v) {
    return Donusumler::VarMetin(v).trimmed();
}

} // namespace

TBanka_SecimListesi::TBanka_SecimListesi(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    SatirsizSecimIptal = true;
    YetkiEkraniAyarla(QStringLiteral("TBankaListe"));
    KomutlariKur({{lkIptal, {}, QStringLiteral("btnIptal")},
                  {lkTamam, {}, QStringLiteral("btnTamam")},
                  {lkDuzelt, [this] { Duzelt(); }, QStringLiteral("btnDuzelt")},
                  {lkEkle, [this] { Ekle(); }, QStringLiteral("btnEkle")},
                  {lkSil, [this] { Sil(); }, QStringLiteral("btnSil")}});

    fAranan = new QLabel(this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    fAranan->setVisible(false);
    fSinir = new QLabel(this);
    fSinir->setObjectName(QStringLiteral("dxKayitSayisi"));
    fSinir->setVisible(false);
    fSinir->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches for the mouse release on this one.
    fSinir->installEventFilter(this);
    auto* ust = new QVBoxLayout;
    ust->addWidget(fAranan);
    ust->addWidget(fSinir);

    fDetaylar = new QGroupBox(QStringLiteral("Detaylar"), this);
    fDetaylar->setObjectName(QStringLiteral("dxDetaylar"));
    fBakiyeler = new QGroupBox(QStringLiteral("Bakiyeler"), this);
    fBakiyeler->setObjectName(QStringLiteral("dxBakiyeler"));
    auto* detay = new QHBoxLayout;
    TFiltreBandi bant(this, detay);
    // Both group forms are registered before Kur, which places the labels of kDetaylar by group
    // name.
    bant.GrupFormu(QStringLiteral("Detaylar"), new QFormLayout(fDetaylar));
    bant.GrupFormu(QStringLiteral("Bakiyeler"), new QFormLayout(fBakiyeler));
    bant.Kur(std::span<const TDetay>(kDetaylar));
    detay->addWidget(fDetaylar, 2);
    detay->addWidget(fBakiyeler, 1);
    ust->addLayout(detay);
    UstBolum()->addLayout(ust);

    // The details follow the focused row (arrow keys, Home, End, a click).
    connect(Grid(), &TcxGridTableView::FocusedRecordChanged, this, [this](int, int Odak) {
        // Once a row: the grid may tell one move more than once.
        if (Odak != fGosterilen) DetaylariGoster(Odak);
    });
}

QLabel* TBanka_SecimListesi::DetayEtiketi(const QString& Ad) const {
    return findChild<QLabel*>(Ad);
}

// HesapTuru 7 stands for every kind and leaves the kind condition out. With kind 2, no text and a
// limit of 100 the query gets HESAP_TIPI = 2 and at most 100 rows; with kind 7 and a text it gets
// just the search parameters.
void TBanka_SecimListesi::HesaplariListele(bool Sinirli, const QString& Aranan, int HesapTuru) {
    fTur = HesapTuru;
    fAramaMetni = Aranan.trimmed();
    const int sinir = Sinirli ? ListeSiniri() : 0;
    const bool turSinirli = HesapTuru != 7;
    const bool aranan = !fAramaMetni.isEmpty();
    SerbestSorgu(BankaHesaplari::SecimSorgusu(aranan, turSinirli, sinir));
    // The parameters set here must follow the same two flags that were passed to SecimSorgusu,
    // because the query text is built from them.
    if (turSinirli) Baglanti()->Parametre(QStringLiteral("HESAP_TIPI"))->SetAsVariant(Variant(HesapTuru));
    if (aranan) {
        // The text is bound three times, as ARANAN10, ARANAN40 and ARANAN100, with AramaParcasi
        // preparing it for the length in the name.
        for (int u : {10, 40, 100})
            Baglanti()
                ->Parametre(QStringLiteral("ARANAN%1").arg(u))
                ->SetAsVariant(Variant(BankaHesaplari::AramaParcasi(fAramaMetni, u)));
        fAranan->setText(QStringLiteral("İÇİNDE ") + fAramaMetni +
                         QStringLiteral(" KELİMESİ GEÇEN BANKA HESAPLARI"));
    }
    fAranan->setVisible(aranan);
    fSinir->setText(QStringLiteral("Kayıtların En Fazla %1 Adedi Görüntülenmetedir Tümünü Görmek İçin Buraya "
                                   "Tıklayınız")
                        .arg(ListeSiniri()));
    // Shown when a limit was really applied: a search, or a setting of 0, leaves sinir at 0 and
    // hides the offer to list everything.
    fSinir->setVisible(sinir > 0);
    Yenile();
    if (Grid()->RecordCount() > 0) Grid()->SetFocusedRecordIndex(Grid()->RowRecordIndex(0));
    // Called directly because the focus handler skips a row index equal to fGosterilen. After a
    // reload the focus may be on row 0 again while row 0 is now another account, and its old
    // details would stay.
    DetaylariGoster();
}

void TBanka_SecimListesi::Dolduruldu() {
    KayitSayisi = Grid()->RecordCount();
}

// An empty text lists under the row limit, a typed one searches without it. When nothing matches,
// the user is offered to add the account, and declining ends the call with false before the list
// is shown.
bool TBanka_SecimListesi::Execute(const QString& Aranan, int HesapTuru) {
    // The details with their own right; the list itself with that of the bank-account list.
    const bool detay = !YetkiKontrol::YetkilerYuklendi() ||
                       YetkiKontrol::EkranKomutYetkileri(QStringLiteral("TBanka_HizliListesiDetay"))
                           .contains(YetkiKontrol::ytErisim);
    // The boxes are shown or hidden before the list is filled, since DetaylariGoster tests them
    // and would otherwise work by the state of the previous call.
    fDetaylar->setVisible(detay);
    fBakiyeler->setVisible(detay);
    if (!ErisimDenetle(Kitaplik::mrTamam1)) return false;
    Kodu.clear();
    const QString a = Aranan.trimmed();
    HesaplariListele(a.isEmpty(), a, HesapTuru);
    if (!a.isEmpty() && Grid()->RecordCount() == 0) {
        if (!BulunamazsaEkle(a, [this] { return Ekle(); })) return false;
        // Searched again for every kind, because the account just added may be of another kind
        // than the one asked for.
        HesaplariListele(false, a, 7);
    }
    return Goster();
}

bool TBanka_SecimListesi::Ekle() {
    TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ BANKA HESABI"));
    return KartlaEkle(*kart);
}

// The card is titled with the bank and number of the focused row. Afterwards the details are
// written again, as the row index may be the same while its contents changed.
bool TBanka_SecimListesi::Duzelt() {
    if (!SatirSecili(QStringLiteral("Düzeltme yapılacak hesabı listeden seçiniz"),
                     QStringLiteral("SEÇİM YAPILMADI")))
        return false;
    TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
    kart->setWindowTitle(Metin(OdakDegeri(QStringLiteral("BANKA_ADI"))) + u' ' +
                         Metin(OdakDegeri(QStringLiteral("HESAP_NO_IBAN"))) +
                         QStringLiteral(" HESAP DETAYLARI"));
    const bool r = KartlaDuzelt(*kart);
    DetaylariGoster();
    return r;
}

bool TBanka_SecimListesi::Sil() {
    if (!Db()) return false;
    if (!SatirSecili(QStringLiteral("Silinecek hesabı listeden seçiniz"), QStringLiteral("SEÇİM YAPILMADI")))
        return false;
    // Read before anything is deleted, since the focus moves to another row once this one is gone.
    const QString kod = Metin(OdakDegeri(QStringLiteral("KODU")));
    const TSilmeOnayi onay{
        .Soru = kod + QStringLiteral(" - ") + Metin(OdakDegeri(QStringLiteral("BANKA_ADI"))) + u' ' +
                Metin(OdakDegeri(QStringLiteral("HESAP_NO_IBAN"))) +
                QStringLiteral(" \nHesap silinecektir. Onaylıyormusunuz. ?"),
        .KullanimMetni =
            u'"' + kod +
            QStringLiteral("\" Kodlu Hesap işlem görmüştür.\nÖncelikle bu hesaba ait Açılış Kaydını ve "
                           "işlemleri siliniz."),
        .Kullanimda = [&] { return HesapKartlari::Kullaniliyor(*Db(), BankaHesaplari::BankaTanimi(), kod); }};
    // The use of the account is tested twice: Kullanimda asks beforehand, and the deletion can
    // still answer ksKullaniliyor, which counts as not deleted.
    const bool r = OnayliSil(onay, [&](int) {
        return HesapKartlari::Sil(*Db(), BankaHesaplari::BankaTanimi(), kod) != HesapKartlari::ksKullaniliyor;
    });
    DetaylariGoster();
    return r;
}

// No is the preset answer, and anything but Yes leaves the list as it is. Agreeing drops the
// search text and the kind along with the limit.
void TBanka_SecimListesi::TumunuListele() {
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Tüm hesapları listelemek istiyormusunuz ? Bu işlem zaman alabilir.")),
            QStringLiteral("DİKKAT!!!"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet)
        return;
    HesaplariListele(false, QString(), 7);
    fSinir->setVisible(false);
}

bool TBanka_SecimListesi::eventFilter(QObject* o, QEvent* e) {
    if (o == fSinir && e->type() == QEvent::MouseButtonRelease) {
        TumunuListele();
        return true;
    }
    return TBazListeFormu::eventFilter(o, e);
}

// Kayit just tells whether there is a row; the code itself comes from the focused row. A negative
// Kayit empties Kodu.
void TBanka_SecimListesi::Secildi(int Kayit) {
    Kodu = Kayit >= 0 ? Metin(OdakDegeri(QStringLiteral("KODU"))) : QString();
}

// The default is -2 and not -1 because -1 is a real argument: the grid passes it when no row has
// the focus, and then every label is emptied.
void TBanka_SecimListesi::DetaylariGoster(int Kayit) {
    // isHidden is used rather than isVisible: the list is filled before the dialog is shown, when
    // isVisible is still false for all its children.
    if (fDetaylar->isHidden()) return;
    auto yaz = [this](const char* Ad, const QString& Deger) {
        if (QLabel* l = DetayEtiketi(QLatin1String(Ad))) l->setText(Deger);
    };
    const int kayit = Kayit == -2 ? OdakKaydi() : Kayit;
    const bool var = kayit >= 0 && kayit < Grid()->RecordCount();
    // Straight from the grid's cells: the arrow keys run this for every row they pass.
    auto d = [&](const char* Alan) {
        const TcxGridColumn* c = var ? SutunBul(QLatin1String(Alan)) : nullptr;
        return c ? Metin(Grid()->Value(kayit, c->Index())) : QString();
    };
    yaz("lBankaSube", var ? d("BANKA_ADI") + u'/' + d("SUBE_KODU_ADI") : QString());
    yaz("lHesapNo", d("HESAP_NO_IBAN"));
    yaz("lMusteriNo", d("MUSTERI_NO"));
    yaz("lIban", d("IBAN"));
    yaz("lMusteriTemsilcisi", d("MUSTERI_TEMSILCISI"));
    yaz("lTelefon", var ? d("TELEFON1") + u'-' + d("TELEFON2") : QString());
    yaz("lFaks", var ? d("FAKS1") + u'-' + d("FAKS2") : QString());
    // Noted before the balance part, so that a user who sees no balances still gets the repeat
    // check of the focus handler.
    fGosterilen = kayit;
    if (fBakiyeler->isHidden()) return;
    BankaHesaplari::TBakiye b;
    // One database query for each row shown, which is why the handler filters repeated focus
    // messages. Without a database the balances print as those of a fresh TBakiye.
    if (var && Db()) b = BankaHesaplari::BankaBakiyesi(*Db(), d("KODU"));
    yaz("lBakiye", var ? OrtakBelgeIslemleri::BakiyeFormatla(b.Bakiye) : QString());
    yaz("lBakiyeDoviz", var ? OrtakBelgeIslemleri::BakiyeFormatla(b.DovizBakiye) : QString());
}

TBanka_SecimListesi* Banka_SecimListesiOrnegi() {
    return ListeOrnegi<TBanka_SecimListesi>();
}
