/*
 * Provides the card and the pick list for income and expense accounts; a THesapTablosu value
 * chooses the table, captions and fields, so both kinds run through the same two classes. The list
 * turns the search text into query parameters, loads the rows, fills in their display names and
 * shows the focused account's balance. Adding and editing go through the card given to the list,
 * and a confirmed pick leaves its code in SecilenKod. On the card, saving either writes the record
 * or, when a new code has been entered, renames the account instead. Both classes take the firm
 * database from the session and do without their database steps when none is open.
 */
#include "modules/accounts/screens/GelirGiderEkranlari.h"

#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "core/lib/OrtakBelgeIslemleri.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/common/Numaralama.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/RaporCercevesi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace MurvaExpress;
using namespace GelirGiderHesaplari;

namespace {

constexpr const char16_t* kMuh = u"Muhasebe Entegrasyonu";
// Options are value=caption pairs separated by semicolons, with the same text on both sides, so a
// unit's value is its own name. Adjacent literals are joined before use: "Net Ton=Net " followed
// by "Ton;" gives the single entry "Net Ton=Net Ton;". A new unit therefore needs its semicolon
// even at the end of a source line.
constexpr const char16_t* kBirimler =
    u"Adet=Adet;Byte=Byte;Dakika=Dakika;Denye=Denye;Derece=Derece;Desilitre=Desilitre;Desimetre=Desimetre;"
    u"Desimetrekare=Desimetrekare;Disk=Disk;Düzine=Düzine;F. İzotop Gramı=F. İzotop Gramı;İnh=İnh;"
    u"Kasa/Sandık=Kasa/Sandık;Kaset=Kaset;Konteyner=Konteyner;Sayfa=Sayfa;Torba=Torba;Gün=Gün;Ay=Ay;Yıl=Yıl;"
    u"Saat=Saat;Saniye=Saniye;Adet (Unit)=Adet (Unit);Paket=Paket;Kutu=Kutu;mg=mg;g=g;kg=kg;lt=lt;Ton=Ton;"
    u"Net Ton=Net "
    u"Ton;Grosston=Grosston;mm=mm;cm=cm;m=m;km=km;km2=km2;ml=ml;mm3=mm3;cm2=cm2;cm3=cm3;m2=m2;m3=m3;"
    u"kJ=kJ;Cl=Cl;Kilowatt/Saat=Kilowatt/Saat;Kilowatt=Kilowatt;Ton B.T.Kap.=Ton B.T.Kap.;Brüt Kalori=Brüt "
    u"Kalori;Bin lt=Bin lt;Saf Alkol lt=Saf Alkol lt;Kg.M2=Kg.M2;Hücre Adet=Hücre Adet;Çift=Çift;Bin m3=Bin "
    u"m3;"
    u"Set=Set;Bin Adet=Bin Adet";

// clang-format off
constexpr TAlanTanimi kGelirAlanlari[] = {
    {.Alan = "KOD", .Baslik = u"Kodu ", .Bayraklar = abBuyukHarf, .Uzunluk = 20, .EditorAdi = "aKodu"},
    {.Alan = "ADI", .Baslik = u"Gelir Adı ", .EditorAdi = "aAdi"},
    {.Alan = "Pasif", .Tur = aeSecim, .Baslik = u"Durum ", .Secenekler = u"F=Aktif Hesap;T=Kullanılmıyor", .EditorAdi = "aAktif"},
    {.Alan = "GRUP_KODU", .Baslik = u"Grup Kodu ", .EditorAdi = "aGrupKodu"},
    {.Alan = "BIRIM", .Tur = aeSecim, .Baslik = u"Birim ", .Secenekler = kBirimler, .EditorAdi = "aBirim"},
    {.Alan = "KDV_ORAN", .Tur = aeTutar, .Baslik = u"KDV Oranı % ", .Bicim = u"00", .EditorAdi = "aKDVoran"},
    {.Alan = "OTVORAN", .Tur = aeTutar, .Baslik = u"Ö.T.V. Oranı % ", .Bicim = u"00", .EditorAdi = "aOTVorani"},
    {.Alan = "STOPAJORAN", .Tur = aeTutar, .Baslik = u"Stopaj Oranı % ", .Bicim = u"00", .EditorAdi = "aSTOPAJorani"},
    {.Alan = "KDV_DAHIL", .Tur = aeSecim, .Baslik = u"KDV Dahil", .Secenekler = u"F=Hayır;T=Evet", .EditorAdi = "aFiyatKDVDahil"},
    {.Alan = "MUHASEBE_KODU", .Grup = u"Gelir Hesap Kodları", .Baslik = u"Gelir", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ITHALAT", .Grup = u"Gelir Hesap Kodları", .Baslik = u"İhracat", .Sayfa = kMuh},
    {.Alan = "KDV_HES", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Hesaplanan K.D.V.", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_STOPAJ", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Stopaj", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_OTV", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Özel Tüketim Vergisi", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_OZISLEM", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Özel İletişim Vergisi", .Sayfa = kMuh},
};
// Differs from the income table in more than captions: it has the extra field
// MUHASEBE_ITHALAT_KAP, and its status field is spelled PASIF where income has Pasif. KDV_HES
// holds the deductible VAT account here and the calculated VAT account there. Code that asks for
// an editor by field name has to follow these spellings.
constexpr TAlanTanimi kGiderAlanlari[] = {
    {.Alan = "KOD", .Baslik = u"Kodu ", .Bayraklar = abBuyukHarf, .Uzunluk = 20, .EditorAdi = "aKodu"},
    {.Alan = "ADI", .Baslik = u"Gider Adı ", .EditorAdi = "aAdi"},
    {.Alan = "PASIF", .Tur = aeSecim, .Baslik = u"Durum ", .Secenekler = u"F=Aktif Hesap;T=Kullanılmıyor", .EditorAdi = "aAktif"},
    {.Alan = "GRUP_KODU", .Baslik = u"Grup Kodu ", .EditorAdi = "aGrupKodu"},
    {.Alan = "BIRIM", .Tur = aeSecim, .Baslik = u"Birim ", .Secenekler = kBirimler, .EditorAdi = "aBirim"},
    {.Alan = "KDV_ORAN", .Tur = aeTutar, .Baslik = u"KDV Oranı % ", .Bicim = u"00", .EditorAdi = "aKDVoran"},
    {.Alan = "OTVORAN", .Tur = aeTutar, .Baslik = u"Ö.T.V. Oranı % ", .Bicim = u"00", .EditorAdi = "aOTVorani"},
    {.Alan = "STOPAJORAN", .Tur = aeTutar, .Baslik = u"Stopaj Oranı % ", .Bicim = u"00", .EditorAdi = "aSTOPAJorani"},
    {.Alan = "KDV_DAHIL", .Tur = aeSecim, .Baslik = u"K.D.V Dahil", .Secenekler = u"F=Hayır;T=Evet", .EditorAdi = "aFiyatKDVDahil"},
    {.Alan = "MUHASEBE_KODU", .Grup = u"Gider Hesap Kodları", .Baslik = u"Gider", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ITHALAT", .Grup = u"Gider Hesap Kodları", .Baslik = u"İthalat", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_ITHALAT_KAP", .Grup = u"Gider Hesap Kodları", .Baslik = u"İthalat Kapatma", .Sayfa = kMuh},
    {.Alan = "KDV_HES", .Grup = u"Vergi Hesap Kodları", .Baslik = u"İndirilecek K.D.V.", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_STOPAJ", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Stopaj", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_OTV", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Özel Tüketim Vergisi", .Sayfa = kMuh},
    {.Alan = "MUHASEBE_OZISLEM", .Grup = u"Vergi Hesap Kodları", .Baslik = u"Özel İletişim Vergisi", .Sayfa = kMuh},
};
// clang-format on

constexpr TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"KOD", u"Kodu", "String", false},
    {"ADI", u"Adı", "String", false},
    {"GORUNEN_AD", u"Hesap Adı", "String", true, true, 360},
};

// The working year; the current year before a firm-year is open.
int CalismaYili() {
    const int y = Kitaplik::Oturum().FirmaYili.CalismaYili;
    return y > 0 ? y : QDate::currentDate().year();
}

// The rights of the expense list are looked up under this name, which is not the list's object
// name, so renaming the widget leaves the rights alone and the reverse.
const QString kGiderEkrani = QStringLiteral("TGiderHesapSecimListesi");

using Kitaplik::Bildir;

// Column names are the grid's object name followed by the field name: a grid named grGider has its
// KOD column under "grGiderKOD". Callers use the column found without a null check, so the field
// has to be one of kSutunlar.
QString Sutun(TcxGridTableView* g, const char* Ad) {
    return g->objectName() + QString::fromLatin1(Ad);
}

} // namespace

// ---- card ----------------------------------------------------------------------------------------

TGelirGiderKarti::TGelirGiderKarti(THesapTablosu Tablo, QWidget* parent)
    : TBazKartFormu(QString::fromLatin1(Tanim(Tablo).Tablo), QStringLiteral("ID"), parent), fTablo(Tablo) {
    // The order matters in places: the fields are built before anything can ask for an editor, and
    // the standard buttons exist before the extra row is fitted into the layout.
    const bool gelir = Tablo == htGelir;
    const QString ekran = gelir ? QStringLiteral("TGelir_Hesap_Detay_Sanal") : QStringLiteral("TGiderKarti");
    SetYetkiEkranAdi(ekran);
    EkranAdiVer(this, ekran);
    // The object name is the screen name without its leading T, so "TGiderKarti" becomes
    // "GiderKarti".
    setObjectName(ekran.mid(1));
    setWindowTitle(gelir ? QStringLiteral("GELİR HESABI DETAYLARI") : QStringLiteral("GİDER HESABI DETAY"));
    if (gelir)
        AlanlariKur(kGelirAlanlari, QString());
    else
        AlanlariKur(kGiderAlanlari, QString());
    KayitTuru = Tanim(Tablo).LogTuru;
    KodAlani = QStringLiteral("KOD");
    AdAlani = QStringLiteral("ADI");
    auto* yeni = new TcxTextEdit(this);
    yeni->setObjectName(QStringLiteral("aYeniHesapKodu"));
    yeni->setToolTip(QStringLiteral("Yeni Hesap Kodu "));
    // Stays hidden until HesapKoduDegistir shows it. Its visibility is also the switch that
    // KaydiYaz reads to tell a code change from an ordinary save, so it must not be shown for
    // another purpose.
    yeni->hide();
    fYeniKod = yeni;
    auto* farkli = new QPushButton(QStringLiteral("&Farklı Kaydet"), this);
    farkli->setObjectName(QStringLiteral("btnFarkliKaydet"));
    connect(farkli, &QPushButton::clicked, this, [this] { FarkliKaydet(); });
    auto* degistir = new QPushButton(QStringLiteral("&Hesap Kodu Değiştir"), this);
    degistir->setObjectName(QStringLiteral("btnHesapKoduDegistir"));
    connect(degistir, &QPushButton::clicked, this, [this] { HesapKoduDegistir(); });
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    if (auto* ana = qobject_cast<QBoxLayout*>(layout())) {
        auto* satir = new QHBoxLayout;
        auto* etiket = new QLabel(QStringLiteral("Yeni Hesap Kodu "), this);
        etiket->setObjectName(QStringLiteral("lblYeniHesapKodu"));
        etiket->hide();
        satir->addWidget(etiket);
        satir->addWidget(yeni);
        satir->addStretch();
        satir->addWidget(farkli);
        satir->addWidget(degistir);
        // count() is read before the row goes in, so the row lands just above the last item: with
        // 4 items it takes index 3 and the former last one moves to 4.
        ana->insertLayout(ana->count() - 1, satir);
    }
    resize(520, 460);
}

// The const_cast is there because Alanlar() is called on a non-const card; the lookup itself
// changes nothing the caller sees. Alan must be a field name from the table the card was built
// with.
TcxCustomEdit* TGelirGiderKarti::Editor(const char* Alan) const {
    return const_cast<TGelirGiderKarti*>(this)->Alanlar().Editor(QString::fromLatin1(Alan));
}

// Runs for a card instance that is shared and reused, so whatever an earlier record left behind
// has to be reset here: the code change field is hidden and emptied, and the title is set again.
void TGelirGiderKarti::KayitAcildi(bool Yeni) {
    const bool gelir = fTablo == htGelir;
    fYeniKod->hide();
    if (auto* e = findChild<QLabel*>(QStringLiteral("lblYeniHesapKodu"))) e->hide();
    fYeniKod->SetEditValue(Variant());
    // The code can be typed only for a new account. For an existing one the editor stays locked
    // and keeps the stored code, which KaydiYaz relies on when it reads the old code from it.
    Editor("KOD")->setEnabled(Yeni);
    if (Yeni) {
        // Without an open firm database no next code can be suggested, and the editor is left as
        // it is; the remaining defaults are still set.
        if (Kitaplik::Oturum().FirmaVeritabani)
            Editor("KOD")->SetEditValue(
                Variant(gelir ? OrtakIslemler::SonrakiGelirKodu(*Kitaplik::Oturum().FirmaVeritabani, 1)
                              : OrtakIslemler::SonrakiGiderKodu(*Kitaplik::Oturum().FirmaVeritabani, 1)));
        Editor("BIRIM")->SetEditValue(Variant(QStringLiteral("Adet")));
        // The field name differs by table, Pasif for income and PASIF for expense. "F" is the
        // value of the "Aktif Hesap" option, so a new account starts as active.
        Editor(gelir ? "Pasif" : "PASIF")->SetEditValue(Variant(QStringLiteral("F")));
        setWindowTitle(gelir ? QStringLiteral("YENİ GELİR HESABI EKLENİYOR")
                             : QStringLiteral("YENİ GİDER HESABI EKLENİYOR"));
    } else {
        setWindowTitle(gelir ? QStringLiteral("GELİR HESABI DÜZENLENİYOR")
                             : QStringLiteral("GİDER HESABI DÜZENLENİYOR"));
    }
    // A new account starts on the code, which the user may want to replace; an existing one starts
    // on the name because its code editor is disabled.
    IlkOdakAyarla(Yeni ? Editor("KOD") : Editor("ADI"));
}

// KayitDenetle returns one finding at a time, so the user gets one message per attempt and a
// second problem shows up only at the next save. Without a firm database the answer is no, with no
// message.
bool TGelirGiderKarti::KayitYapilabilir() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return false;
    const TTabloTanimi& t = Tanim(fTablo);
    const QString kod = Editor("KOD")->EditValue().toString().trimmed();
    // Starts as true and is handed to the warning calls, which are the only way the empty code,
    // empty name and duplicate code cases can turn it to false. The missing upper account case
    // uses a plain message and so clears it by itself.
    bool tamam = true;
    switch (KayitDenetle(*Kitaplik::Oturum().FirmaVeritabani, fTablo, YeniKayit(), kod,
                         Editor("ADI")->EditValue().toString())) {
    case khKodBos:
        Kitaplik::EksikBilgiUyarisi(QString::fromUtf16(t.KodBasligi), Editor("KOD"), tamam);
        break;
    case khAdBos:
        Kitaplik::EksikBilgiUyarisi(QString::fromUtf16(t.AdBasligi), Editor("ADI"), tamam);
        break;
    case khKodVar:
        Kitaplik::KayitYapilamadiUyarisi(
            true,
            u'"' + kod +
                QStringLiteral("\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız."),
            Editor("KOD"), tamam);
        break;
    case khUstHesapYok:
        Bildir(UstHesapYokMetni(), QStringLiteral("UYARI"));
        Editor("KOD")->setFocus();
        tamam = false;
        break;
    case khYok:
        break;
    }
    return tamam;
}

// Takes the place of the base class save, with which it shares the ordinary path. The rename path
// needs three things together: a visible, non-empty new code, an existing record and an open
// database.
TKayitSonucu TGelirGiderKarti::KaydiYaz(const TKartDegerleri& Degerler, bool Kopya) {
    // isVisible() is true only while the card itself is on the screen, so a hidden or never opened
    // field counts as no new code. Spaces alone are trimmed to empty and also lead to the ordinary
    // save.
    const QString yeni = fYeniKod->isVisible() ? fYeniKod->EditValue().toString().trimmed() : QString();
    if (yeni.isEmpty() || YeniKayit() || !Kitaplik::Oturum().FirmaVeritabani)
        return TBazKartFormu::KaydiYaz(Degerler, Kopya);
    // A code change: movements, headers and the account move to the new code at once.
    const QString eski = Editor("KOD")->EditValue().toString().trimmed();
    // The new code is checked against the table before the question is asked, so the user never
    // confirms a change to a code that is already in use. Refusing here keeps the card open with
    // the typed text.
    if (KodVar(*Kitaplik::Oturum().FirmaVeritabani, fTablo, yeni)) {
        Bildir(yeni +
                   QStringLiteral(
                       " hesap kodu daha önceden tanımlanmıştır. Lütfen önceden tanımlanmamış bir hesap kodu "
                       "giriniz."),
               QStringLiteral("DİKKAT"));
        return TKayitSonucu::Vazgecildi();
    }
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(eski + QStringLiteral(" Hesap Kodu ") + yeni +
                    QStringLiteral(" Hesap kodu ile değişecektir. Oynaylıyormusunuz.")),
            QStringLiteral("ONAY"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet,
            nullptr) != Kitaplik::dgEvet)
        return TKayitSonucu::Vazgecildi();
    // The code changes in place of a save, and the card closes.
    GelirGiderHesaplari::HesapKoduDegistir(*Kitaplik::Oturum().FirmaVeritabani, fTablo, eski, yeni);
    // The rename was given only the two codes, and Degerler is not written on this path, so other
    // edits on the card are not stored with it. Vazgecildi tells the caller that no record save
    // took place.
    reject();
    return TKayitSonucu::Vazgecildi();
}

void TGelirGiderKarti::FarkliKaydet() {
    // Drops the key of the open record while the editors keep their contents, so the next save
    // starts from a copy of this account. Nothing is written here; the user still has to change
    // what differs and save.
    Baglanti()->AnahtarDegeri = Variant::null();
    Editor("KOD")->setEnabled(true);
    // Replaces the copied code with the next free suggestion, since the old one belongs to the
    // source account. Without a database the old code stays in the editor for the user to
    // overwrite.
    if (Kitaplik::Oturum().FirmaVeritabani)
        Editor("KOD")->SetEditValue(Variant(
            fTablo == htGelir ? OrtakIslemler::SonrakiGelirKodu(*Kitaplik::Oturum().FirmaVeritabani, 1)
                              : OrtakIslemler::SonrakiGiderKodu(*Kitaplik::Oturum().FirmaVeritabani, 1)));
    Editor("KOD")->setFocus();
    Bildir(QStringLiteral("Yeni hesap kodunu ve değişecek bilgileri yazıp, Tamam tuşuna basınız."),
           QStringLiteral("FARKLI KAYIT"));
}

// Only opens the entry field and tells the user what to do. The change itself happens in KaydiYaz
// when the card is saved, and leaving the field empty there falls back to an ordinary save.
void TGelirGiderKarti::HesapKoduDegistir() {
    fYeniKod->show();
    if (auto* e = findChild<QLabel*>(QStringLiteral("lblYeniHesapKodu"))) e->show();
    Bildir(QStringLiteral("Yeni hesap kodunu giriniz ve Kayıt ediniz."),
           QStringLiteral("HESAP KODU DEĞİŞİKLİĞİ"));
    fYeniKod->setFocus();
}

// ---- list ----------------------------------------------------------------------------------------

TGelirGiderListesi::TGelirGiderListesi(THesapTablosu Tablo, TGelirGiderKarti* Kart, QWidget* parent)
    : TBazListeFormu(QString::fromLatin1(Tanim(Tablo).Tablo),
                     Tablo == htGelir ? QStringLiteral("grGelir") : QStringLiteral("grGider"), parent),
      fTablo(Tablo) {
    const bool gelir = Tablo == htGelir;
    setWindowTitle(gelir ? QStringLiteral("GELİR HESAPLARI") : QStringLiteral("GİDER HESAPLARI"));
    SutunlariKur(kSutunlar);
    // Each criterion has two parameters, the text and an _ONAY flag that Ara sets to switch it on
    // or off. The second is joined with vboVEYA, so a row matches when either its code or its name
    // contains the text.
    KriterEkle(QStringLiteral("KOD"), MurvaDB::kkContaining, QStringLiteral("ARANAN_KODU"),
               QStringLiteral("ARANAN_KODU_ONAY"));
    KriterEkle(QStringLiteral("ADI"), MurvaDB::kkContaining, QStringLiteral("ARANAN"),
               QStringLiteral("ARANAN_ONAY"), vboVEYA);
    // More than a display choice: UstHesap compares a row with the one directly below it, which
    // works only while the rows are in code order.
    SiralamaEkle(QStringLiteral("KOD"));
    KartAyarla(Kart);
    fAranan = new QLabel(this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    UstBolum()->addWidget(fAranan);
    UstBolum()->addStretch();
    fBakiye = new QLabel(this);
    fBakiye->setObjectName(QStringLiteral("aBakiye"));
    fDovizBakiye = new QLabel(this);
    fDovizBakiye->setObjectName(QStringLiteral("aDovizBakiye"));
    UstBolum()->addWidget(
        new QLabel(gelir ? QStringLiteral("Bakiyesi :") : QStringLiteral("Bakiye :"), this));
    UstBolum()->addWidget(fBakiye);
    UstBolum()->addWidget(
        new QLabel(gelir ? QStringLiteral("Bakiyesi (Döviz) :") : QStringLiteral("Bakiye (Döviz): "), this));
    UstBolum()->addWidget(fDovizBakiye);
    KomutlariKur({{lkTamam, [this] { Tamam(); }},
                  {lkEkle,
                   [this] {
                       // The whole list is loaded after an addition, not the last search, so the
                       // new account is listed even when it does not contain the text searched
                       // before.
                       if (Yetkili(YetkiKontrol::ytKayit) && Ekle()) Ara(QString());
                   }},
                  {lkDuzelt,
                   [this] {
                       if (!Yetkili(YetkiKontrol::ytDuzelt)) return;
                       // Taken before the card opens, because Ara reloads the rows and the focused
                       // record may then be another one.
                       const QString kod = OdakDegeri(QStringLiteral("KOD")).toString();
                       if (!Duzelt()) return;
                       // The list stays as it was searched, on the edited account.
                       Ara(fAranan_);
                       TcxGridTableView* g = Grid();
                       const int sutun = g->ColumnByName(Sutun(g, "KOD"))->Index();
                       // Looks the account up again by code, since its row number can change with
                       // the reload. If the edit took it out of the search result, no row matches
                       // and the focus stays where the reload put it.
                       for (int k = 0; k < g->RecordCount(); ++k)
                           if (g->Value(k, sutun).toString() == kod) {
                               g->SetFocusedRecordIndex(k);
                               break;
                           }
                   }},
                  {lkSil, [this] { HesapSil(); }},
                  {lkBul},
                  {lkIptal}});
    // Every move of the focus reads the balance again, so BakiyeGoster runs once per row passed
    // and should stay quick.
    connect(Grid(), &TcxGridTableView::FocusedRecordChanged, this, [this] { BakiyeGoster(); });
    // Upper accounts in bold, halfway to red; they cannot be picked.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& c, bool&) {
        // Selected cells are left out so that they keep the selection's own colours and stay
        // readable.
        if (c.RecordIndex < 0 || c.Selected || !UstHesap(c.RecordIndex)) return;
        c.TextColor = RaporCercevesi::OrtaRenk(c.TextColor, Qt::red);
        QFont f = c.Canvas->font();
        f.setBold(true);
        c.Canvas->setFont(f);
    };
    SagTikKomutu(QStringLiteral("HesaplariOlustur"),
                 gelir ? QStringLiteral("Gelir Hesaplarını Oluştur")
                       : QStringLiteral("Gider Hesaplarını Oluştur"),
                 [this] { HesaplariOlustur(); });
    resize(640, 480);
}

bool TGelirGiderListesi::Yetkili(int Tur) {
    // The expense list's buttons go by the rights of its screen; the income list has none.
    if (fTablo == htGelir || !YetkiKontrol::YetkilerYuklendi()) return true;
    // The answer is inverted: YetkiKontrolEt returning true means the action is refused here.
    // Dropping the negation would open the buttons to exactly the users who lack the right.
    return !YetkiKontrol::YetkiKontrolEt(YetkiKontrol::TYetkiTuru(Tur), kGiderEkrani, true);
}

// GORUNEN_AD is worked out from the code and the name and written into the grid only, so it has to
// be filled again after each load; Ara does this right after Hazirla.
void TGelirGiderListesi::AdlariDoldur() {
    TcxGridTableView* g = Grid();
    const int kod = g->ColumnByName(Sutun(g, "KOD"))->Index(), ad = g->ColumnByName(Sutun(g, "ADI"))->Index(),
              gorunen = g->ColumnByName(Sutun(g, "GORUNEN_AD"))->Index();
    for (int k = 0; k < g->RecordCount(); ++k)
        g->SetValue(k, gorunen, Variant(GorunenAd(g->Value(k, kod).toString(), g->Value(k, ad).toString())));
}

// Each refresh of the rows in this class goes through here. The text is remembered first, so that
// an edit can repeat the same search afterwards; an empty text switches both criteria off and
// lists the accounts without a text filter.
void TGelirGiderListesi::Ara(const QString& Aranan) {
    fAranan_ = Aranan;
    const QString metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed());
    // A code is at most 20 characters on the card, so a longer text cannot be part of one. A
    // 25-character text turns the code criterion off and searches names only; "GIDA" with its 4
    // searches both. Names are compared with at most the first 100 characters.
    const bool kodda = !metin.isEmpty() && metin.size() <= 20;
    Baglanti()->StringParametresi(QStringLiteral("ARANAN"), metin.left(100));
    Baglanti()->Parametre(QStringLiteral("ARANAN_ONAY"))->SetAsBoolean(!metin.isEmpty());
    Baglanti()->StringParametresi(QStringLiteral("ARANAN_KODU"), kodda ? metin : QString());
    Baglanti()->Parametre(QStringLiteral("ARANAN_KODU_ONAY"))->SetAsBoolean(kodda);
    const QString tur = fTablo == htGelir ? QStringLiteral("GELİR") : QStringLiteral("GİDER");
    fAranan->setText(metin.isEmpty() ? QStringLiteral("KULLANIMDA OLAN TÜM %1 HESAPLARI LİSTESİ").arg(tur)
                                     : QStringLiteral("İÇİNDE ") + Aranan.trimmed() +
                                           QStringLiteral(" KELİMESİ GEÇEN %1 HESAPLARI").arg(tur));
    // The parameters must be set before Hazirla, and the names and the balance come after it
    // because both read the rows it has loaded.
    Hazirla();
    AdlariDoldur();
    BakiyeGoster();
}

bool TGelirGiderListesi::Execute(const QString& Aranan) {
    // Cleared at the start, so a caller that reuses the list never finds the pick of an earlier
    // run after a cancel.
    SecilenKod.clear();
    Ara(Aranan);
    // Only the expense list offers a new account when a search finds nothing; the income list
    // simply opens empty. The full list is loaded before the question, so that after a yes without
    // an addition the user still has every row to choose from, while a no returns false without
    // opening the list.
    if (fTablo == htGider && !Aranan.trimmed().isEmpty() && Grid()->RecordCount() == 0) {
        Ara(QString());
        if (Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(
                    QStringLiteral("İçinde '") + Aranan.trimmed() +
                    QStringLiteral(
                        "' kelimesi geçen Gider hesabı bulunamadı. Yeni Hesap Hesap açmak istermesiniz.")),
                QStringLiteral("KAYIT BULUNAMADI"), Kitaplik::mrProblem,
                {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet, nullptr) != Kitaplik::dgEvet)
            return false;
        if (Yetkili(YetkiKontrol::ytKayit) && Ekle()) Ara(QString());
    }
    return Goster();
}

void TGelirGiderListesi::BakiyeGoster() {
    // Both labels are cleared before the early return, so an empty list or a missing database
    // shows no balance instead of the last account's.
    fBakiye->clear();
    fDovizBakiye->clear();
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    const TBakiye b = HesapBakiyesi(*Kitaplik::Oturum().FirmaVeritabani, fTablo,
                                    OdakDegeri(QStringLiteral("KOD")).toString(), CalismaYili());
    fBakiye->setText(OrtakBelgeIslemleri::BakiyeFormatla(b.Bakiye()));
    fDovizBakiye->setText(OrtakBelgeIslemleri::BakiyeFormatla(b.DovizBakiye()));
}

// Judges by the next row alone, so the last row is never taken for an upper account, and neither
// is one whose sub-accounts the search left out. That is enough for drawing; Tamam asks the table
// as well.
bool TGelirGiderListesi::UstHesap(int Kayit) const {
    TcxGridTableView* g = Grid();
    if (Kayit < 0 || Kayit + 1 >= g->RecordCount()) return false;
    const int kod = g->ColumnByName(Sutun(g, "KOD"))->Index();
    return UstHesapMi(g->Value(Kayit, kod).toString(), g->Value(Kayit + 1, kod).toString());
}

void TGelirGiderListesi::HesaplariOlustur() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    if (fTablo == htGelir)
        FirmaTohumlari::GelirHesaplariniOlustur(*Kitaplik::Oturum().FirmaVeritabani);
    else
        FirmaTohumlari::GiderHesaplariniOlustur(*Kitaplik::Oturum().FirmaVeritabani);
}

void TGelirGiderListesi::Tamam() {
    // With no focused row or no database nothing is picked and the list stays open.
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    const QString kod = OdakDegeri(QStringLiteral("KOD")).toString().trimmed();
    if (UstHesap(OdakKaydi())) {
        Bildir(QStringLiteral("Lütfen muavin hesap seçiniz."), QStringLiteral("Geçersiz Hesap"),
               Kitaplik::mrProblem);
        return;
    }
    // A search may list an upper account without its sub-accounts: the table decides.
    if (AltHesabiVar(*Kitaplik::Oturum().FirmaVeritabani, fTablo, kod)) {
        Bildir(QStringLiteral("Seçtiğiniz Hesabın Alt Hesabı Mevcuttur. Lütfen muavin hesap seçiniz."),
               QStringLiteral("Geçersiz Hesap"), Kitaplik::mrProblem);
        return;
    }
    // Set only after both checks have passed, so a non-empty SecilenKod always names an account
    // without sub-accounts. done(1) closes the dialog with the value of QDialog::Accepted.
    SecilenKod = kod;
    done(1);
}

bool TGelirGiderListesi::HesapSil() {
    if (!Yetkili(YetkiKontrol::ytSil) || OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return false;
    const QString kod = OdakDegeri(QStringLiteral("KOD")).toString();
    // The namespace has to be written out, because inside the class the member HesapSil hides the
    // function of the same name. It decides and deletes in one call, and the two refusals leave
    // the account and the row untouched.
    switch (GelirGiderHesaplari::HesapSil(*Kitaplik::Oturum().FirmaVeritabani, fTablo, kod)) {
    case ssHareketVar:
        Kitaplik::KayitSilinemezUyarisi(true, HareketVarMetni(fTablo, kod), Grid());
        return false;
    case ssAltHesapVar:
        Kitaplik::KayitSilinemezUyarisi(true, AltHesapVarMetni(kod), Grid());
        return false;
    case ssSilindi:
        break;
    }
    // Removes just the one row after the table has confirmed the deletion, which keeps the current
    // search and the other rows without a reload.
    Grid()->DeleteRecord(OdakKaydi());
    return true;
}

TGelir_Hesap_Listesi_Hizli_Sanal::TGelir_Hesap_Listesi_Hizli_Sanal(QWidget* parent)
    : TGelirGiderListesi(htGelir, Gelir_Hesap_Detay_SanalOrnegi(), parent) {
    setObjectName(QStringLiteral("Gelir_Hesap_Listesi_Hizli_Sanal"));
}

TGider_Hesap_Liste_Hizli_Sanal::TGider_Hesap_Liste_Hizli_Sanal(QWidget* parent)
    : TGelirGiderListesi(htGider, GiderKartiOrnegi(), parent) {
    setObjectName(QStringLiteral("Gider_Hesap_Liste_Hizli_Sanal"));
}

// Created on the first call and kept for the rest of the run, with no parent to delete it, so the
// first call must come after the QApplication exists. All callers share this one card, and
// KayitAcildi resets it for each record.
TGelirGiderKarti* Gelir_Hesap_Detay_SanalOrnegi() {
    static TGelirGiderKarti* k = new TGelirGiderKarti(htGelir);
    return k;
}
TGelirGiderKarti* GiderKartiOrnegi() {
    static TGelirGiderKarti* k = new TGelirGiderKarti(htGider);
    return k;
}
// The first call also creates the income card, since the list's constructor asks for it. The
// search text and SecilenKod live on in the shared instance between uses, and Execute sets both
// anew.
TGelir_Hesap_Listesi_Hizli_Sanal* Gelir_Hesap_Listesi_Hizli_SanalOrnegi() {
    static TGelir_Hesap_Listesi_Hizli_Sanal* l = new TGelir_Hesap_Listesi_Hizli_Sanal;
    return l;
}
TGider_Hesap_Liste_Hizli_Sanal* Gider_Hesap_Liste_Hizli_SanalOrnegi() {
    static TGider_Hesap_Liste_Hizli_Sanal* l = new TGider_Hesap_Liste_Hizli_Sanal;
    return l;
}
