/*
 * Builds the list screens for documents: one with a row per document, one with a row per stock
 * line, and one for a family of invoices. Their constructors lay out a filter band from constant
 * row tables, declare the grid's columns, footers and buttons, and set Sorgu, a callback that
 * turns the band's present state into a query whenever the list is prepared. Two constant tables
 * describe the document and detailed lists, and a registry wraps their rows in factories so that a
 * screen can be found by its name. Commands read the focused row or the selected rows, and those
 * that change documents call ListeyiHazirla at the end so the grid shows the result.
 */
#include "modules/documents/screens/BelgeListeEkranlari.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/BelgeMaliyeti.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/FaturaTurleri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <deque>
#include <vector>

using namespace MurvaExpress;
using namespace BelgeListeleri;

namespace {

// Splits a blank-separated literal into names. Empty parts are dropped, so a trailing or doubled
// blank does no harm, but adjacent literal pieces are joined by the compiler: a piece that ends
// without a blank would fuse its last name with the first name of the next.
QStringList Adlar(const char* Metin) {
    return QString::fromLatin1(Metin).split(u' ', Qt::SkipEmptyParts);
}

// The columns of the header view, group by group.
const QStringList& IslemListesiSutunlari() {
    // Built by the lambda on the first call and shared from then on by the document list and the
    // invoice list. Callers get a const reference; one that needs more names copies the list
    // first, as TFaturaListe does.
    static const QStringList s = [] {
        QStringList l = Adlar(
            "TARIH IRSALIYE_TARIH SAAT VADE TARIH_ISLEM TESLIM_TARIH TERMIN_TARIHI ORT_VADE ILK_OLUSTURMA "
            "SON_OLUSTURMA YIL AY ISLEM_KODU BELGE_NO ACIKLAMA ORJINAL_DOVIZ DOVIZ_KURU ONAY_KONTROL "
            "IRSALIYE_NO "
            "FAIZ_ORANI HATIRLATMA FATURA_ICERIK HATIRLATMA_ZAMANI ORJINAL_DOVIZ_CINSI DURUM "
            "CARI_MUSTERI_TEMSILCISI "
            "CARI_ID CARI_KOD CARI_KOD_UNVANI CARI_ULASILAN_KAYNAK CARI_ADRES_KODU2 CARI_VERGI_DAIRESI "
            "CARI_VERGITC_NO "
            "CARI_CEPTEL1 CARI_CEPTEL2 CARI_ISTEL1 CARI_ISTEL2 CARI_FAKS1 CARI_FAKS2 CARI_FIRMA_YETKILISI "
            "CARI_MUHASEBE_YETKILISI TESLIMCARI_KOD TESLIM_CARI_UNVANI KASA_KOD KASA_KOD_ADI GELIR_KOD "
            "GELIR_KOD_ADI "
            "GELIR_GIDER_KOD GIDER_KOD_ADI BANKA_KOD BANKA_KOD_ADI UYE_NO UYE_NO_ADI DEPO_KOD DEPO_ADI "
            "KUR_FARKI_GELIR "
            "KUR_FARKI_GIDER ORJINAL_BRUT_TUTAR ORJINAL_ISKONTO_TUTAR ORJINAL_ARA_TOPLAM ORJINAL_KDV_TUTAR "
            "ORJINAL_KDV_TEVKIFAT ORJINAL_OTV ORJINAL_STOPAJ ORJINAL_OZEL_ILETISIM ORJINAL_GENEL_TOPLAM "
            "KASA_TUTAR "
            "BANKA_TUTAR BUGUNKU_DEGER ORJINAL_TUTAR TOPLAM ISKONTO_TUTAR BRUT_TUTAR KDV_TUTAR KDV_TEVKIFAT "
            "OTV STOPAJ "
            "OZEL_ILETISIM TUTAR BEDELSIZ_TOPLAM DOVIZ_CINSI DOVIZ_ADI DOVIZ_TOPLAM DOVIZ_ARA_TOPLAM "
            "DOVIZ_ISKONTO_TUTAR "
            "KDV_DOVIZ_TUTAR DOVIZ_KDV_TEVKIFAT DOVIZ_OTV DOVIZ_STOPAJ DOVIZ_OZEL_ILETISIM DOVIZ_TUTAR "
            "RAPOR_DOVIZ_CINSI "
            "RAPOR_DOVIZ_KURU RAPOR_DOVIZ_TOPLAM RAPOR_DOVIZ_ISKONTO RAPOR_DOVIZ_BRUT_TUTAR "
            "RAPOR_DOVIZ_KDV_TUTAR "
            "RAPOR_DOVIZ_KDV_TEV RAPOR_DOVIZ_OTV RAPOR_DOVIZ_STOPAJ RAPOR_DOVIZ_OZEL_ILETISIM "
            "RAPOR_DOVIZ_TUTAR NOTLAR "
            "NOT1 NOT2 NOT3 ISK_ORAN1 ISK_ORAN2 ISK_ORAN3 ISK_ORAN4 ISK_ORAN5 ISK_ORAN6 ISK_ORAN7 ISK_ORAN8 "
            "ITHALATDOSYA IHRACATDOSYA GUMRUKBEYANNO SIPARIS_SON_DURUM SEVKIYAT_TURU ODEME_SEKLI "
            "KURUM_ICI_NOT "
            "TESLIM_YERI TOPLAM_MIKTAR TOPLAM_MALIYET KAR_ZARAR KAR_YUZDESI EFATURADIR EFATURAPROFILI "
            "EFATURATIPI "
            "DONEM_BASLANGIC DONEM_BITIS DONEM_ACIKLAMA EFATURA_OTVTURU SIPARIS_TARIHI SIPARIS_NO ID "
            "ISLEM_ID "
            "BAGLANTI_ID ILK_OLUSTURMA_KULNO SON_OLUSTURMA_KULNO ISLEM_KODU2 KUR_FARKIDIR ENTEGRE_ID "
            "ENTEGRE_EDILSIN "
            "ENTEGRE_EDILDI ENTEGRE_EDILECEK YAZDIRMA_SAYISI KOD KOD2 KOD3 KOD4 TUTAR2 TUTAR3 TUTAR4 "
            "OZEL_KOD "
            "OZEL_KOD01_ADI");
        // The two names of a pair number differently: the code column has no leading zero, its
        // _ADI column is padded to two digits. So 2 gives OZEL_KOD2 and OZEL_KOD02_ADI, while 10
        // gives OZEL_KOD10 and OZEL_KOD10_ADI. The first pair, OZEL_KOD and OZEL_KOD01_ADI, does
        // not fit this pattern and closes the literal above.
        for (int i = 2; i <= 10; ++i)
            l << QStringLiteral("OZEL_KOD%1").arg(i)
              << QStringLiteral("OZEL_KOD%1_ADI").arg(i, 2, 10, QChar(u'0'));
        l << Adlar("TAKIP_KODU OZELTARIH1 OZELTARIH2 OZELTARIH3 OZELTUTAR1 OZELTUTAR2 OZELTUTAR3");
        return l;
    }();
    return s;
}

// The columns the document list marks with tag 1. Among them are the ones its commands read from
// the focused row: TARIH, ISLEM_KODU, BELGE_NO, ORJINAL_GENEL_TOPLAM and ISLEM_ID.
const QStringList kHerZamanListe =
    Adlar("TARIH ISLEM_KODU BELGE_NO CARI_KOD KASA_KOD GELIR_KOD GELIR_GIDER_KOD "
          "BANKA_KOD ORJINAL_GENEL_TOPLAM ID ISLEM_ID BAGLANTI_ID ISLEM_KODU2 ENTEGRE_ID KOD");

// True for dgEvet alone; whatever else the message window returns counts as a refusal. Callers
// must therefore word the question so that a refusal is the answer they can act on without
// consent.
bool Onayla(const QString& Soru, const QString& Baslik, Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1) {
    return Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Soru), Baslik, Resim,
                                                   {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir,
                                                   nullptr) == Kitaplik::dgEvet;
}

// A null or empty value gives an empty text instead of going through the date conversion. 5 March
// 2024 reads as 05.03.2024.
QString TarihMetni(const Variant& v) {
    return v.isNullOrEmpty() ? QString() : v.toDateTime().toQDate().toString(QStringLiteral("dd.MM.yyyy"));
}
// A null or empty amount is written as zero, so the questions have a number to show. The Turkish
// locale is fixed here and does not follow the system's: 1234.5 becomes 1.234,50.
QString TutarMetni(const Variant& v) {
    return QLocale(QLocale::Turkish).toString(v.isNullOrEmpty() ? 0.0 : v.toDouble(), 'f', 2);
}
// Handed to IptalEdilmisOdakta by the IptalVazgec of both the document list and the invoice list,
// so the two screens give the same message.
const QString kIptalVazgecUyarisi = QStringLiteral("Bu Kayıt İPTAL kayıt değildir. İptalden Vazgeçme "
                                                   "işlemini sadece İPTAL edilmiş kayıt seçili iken yapılır");

// Takes the focused document out of its cancellation and prepares the list again.
void IptaliGeriAl(TFiltreliListeFormu& L) {
    // Needs an open company database and a cancelled document in focus. It tests and asks nothing
    // itself: both callers go through IptalEdilmisOdakta and a confirmation first. ISLEM_ID is
    // read before ListeyiHazirla, because preparing the list replaces the rows the focus refers
    // to.
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("İşlem Geri Alınıyor..."), false);
    BelgeListeleri::IptalVazgec(*Kitaplik::Oturum().FirmaVeritabani,
                                L.OdakDegeri(QStringLiteral("ISLEM_ID")).toInt(),
                                OrtakIslemler::YevmiyeServisi());
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    L.ListeyiHazirla();
}

// The focused document as the cancel questions name it: "date - number Tarih ve Nolu amount".
QString OdakBelgeMetni(const TBazListeFormu& L, const char* TutarAlani) {
    // Gives, for example, "05.03.2024 - A123 Tarih ve Nolu 1.234,50". The callers append the rest
    // of the question, which has to begin with a blank. The amount column is a parameter because
    // the document list asks with ORJINAL_GENEL_TOPLAM and the invoice list with TUTAR.
    return TarihMetni(L.OdakDegeri(QStringLiteral("TARIH"))) + QStringLiteral(" - ") +
           L.OdakDegeri(QStringLiteral("BELGE_NO")).toString().trimmed() + QStringLiteral(" Tarih ve Nolu ") +
           TutarMetni(L.OdakDegeri(QString::fromLatin1(TutarAlani)));
}

// The series colours by the first letter of the document number (Turkish upper case).
QColor SeriRengiBul(const QString& BelgeNo) {
    // An invalid QColor is this function's way of saying that there is no colour. An empty number
    // gives it, and so does a first character that is not in the table, such as a digit;
    // SeriRengiUygula then leaves the cell as it was.
    if (BelgeNo.isEmpty()) return {};
    QChar c = BelgeNo.at(0);
    // QChar::toUpper knows no locale and would turn the dotted i into a plain I. The two letters
    // are different series with different colours in the table, so the Turkish pair is mapped by
    // hand before the general case.
    if (c == u'i')
        c = u'İ';
    else if (c == u'ı')
        c = u'I';
    else
        c = c.toUpper();
    // Keys are upper-case letters, which is why the character is folded first. Values are written
    // as 0xRRGGBB; the alpha part may stay zero because the QColor constructor for a QRgb ignores
    // it and makes the colour opaque.
    static const QHash<QChar, QRgb> k = {
        {u'A', 0x008000}, {u'B', 0xFFFF00}, {u'C', 0xFFFBF0}, {u'D', 0x0000FF}, {u'E', 0x800080},
        {u'F', 0x000000}, {u'G', 0x0000FF}, {u'Ğ', 0xFF0000}, {u'H', 0xFFFFFF}, {u'İ', 0xC0C0C0},
        {u'Q', 0xFFD700}, {u'K', 0x3399FF}, {u'L', 0xF0F0F0}, {u'M', 0x000000}, {u'N', 0x808000},
        {u'O', 0x008080}, {u'Ö', 0xC0DCC0}, {u'P', 0xFF00FF}, {u'R', 0x00FFFF}, {u'I', 0xFF0000},
        {u'J', 0xF0F0F0}, {u'S', 0x00FF00}, {u'Ş', 0xA6CAF0}, {u'T', 0xA0A0A4}, {u'U', 0x8A2BE2},
        {u'Ü', 0xFFDEAD}, {u'V', 0xF5F5DC}, {u'Y', 0x808000}, {u'Z', 0xADFF2F}, {u'W', 0xFFA500},
        {u'X', 0xA0522D}};
    const auto it = k.find(c);
    if (it == k.end()) return {};
    const QColor r(*it);
    // Lightens the colour so that the cell's text stays readable on it. 128 is added to each
    // channel and the sum is capped at 255: A, 0x008000, goes from (0, 128, 0) to (128, 255, 128),
    // and black becomes (128, 128, 128). Without the cap a channel above 255 would make the QColor
    // invalid, and the series would lose its colour.
    return QColor(std::min(255, r.red() + 128), std::min(255, r.green() + 128),
                  std::min(255, r.blue() + 128));
}

void SeriRengiUygula(TcxGridTableView* v, TcxGridCellDrawInfo& c) {
    // Column names are the view's object name followed by the field, so the same code finds
    // grListeBELGE_NO in one list and grFaturaListeBELGE_NO in the other. Cells that belong to no
    // record have a negative index and are left alone.
    TcxGridColumn* no = v->ColumnByName(v->objectName() + QStringLiteral("BELGE_NO"));
    if (!no || c.RecordIndex < 0) return;
    const QColor r = SeriRengiBul(v->Value(c.RecordIndex, no->Index()).toString().trimmed());
    if (!r.isValid()) return;
    // The series colour is averaged with the brush already set, or with white when there is none,
    // so an earlier colour still shows through. For series A on a white cell, (128, 255, 128) and
    // (255, 255, 255) give (191, 255, 191).
    const QColor a = c.BrushColor.isValid() ? c.BrushColor : QColor(Qt::white);
    c.BrushColor = QColor((r.red() + a.red()) / 2, (r.green() + a.green()) / 2, (r.blue() + a.blue()) / 2);
}

// The filter band of both kinds' lists: the branch of the account (shown once the account has
// branches), the document, due and entry dates, and (the document list) the series colouring.
using TIslemFiltresi = TFiltreSatiri<TIslemListesiFiltresi>;
// The same row object serves three times: it builds the box, finds it again in IslemBandiKur and
// carries its value into the filter in IslemFiltresi. The box starts hidden, and AdresleriYukle
// shows it when the chosen account has branches.
constexpr TIslemFiltresi kAdresSatiri{.Editor = aeSecim,
                                      .Ad = "aAdresKodu",
                                      .Secenekler = u"Tümü",
                                      .Bayraklar = fbGizli,
                                      .Metin = &TIslemListesiFiltresi::CariAdresKodu,
                                      .Degisken = "CariAdresKodu"};
// The order is fixed: IslemBandiKur takes the editors by place, with the document date at 0, the
// due date at 1 and the entry date at 2. A new range belongs at the end, or those indexes must
// change with it.
constexpr TIslemFiltresi kTarihSatirlari[] = {
    TarihAraligiSatiri(u"Belge", tadSonUcAy, &TIslemListesiFiltresi::Tarih1, &TIslemListesiFiltresi::Tarih2,
                       "TarihAraligi"),
    TarihAraligiSatiri(u"Vade", tadTumKayitlar, &TIslemListesiFiltresi::Vade1, &TIslemListesiFiltresi::Vade2,
                       "VadeAraligi", fbKisa),
    TarihAraligiSatiri(u"İşlem", tadTumKayitlar, &TIslemListesiFiltresi::IslemTarih1,
                       &TIslemListesiFiltresi::IslemTarih2, "IslemTarihAraligi", fbKisa),
};
// Both places matter. The colouring box must stay first, because the constructor asks for element
// 0, and the cancelled box last, because IslemBandiKur takes the last row. The colouring row names
// no filter field, so its tick changes the drawing and never the query.
constexpr TIslemFiltresi kIslemListesiSecenekleri[] = {
    {.Editor = aeOnay, .Baslik = u"Seriyi Renklendir", .Ad = "aRenkliGoster", .Degisince = fdCiz},
    {.Editor = aeOnay,
     .Baslik = u"İptalleri Göster",
     .Ad = "aIptalleriGoster",
     .Onay = &TIslemListesiFiltresi::IptalleriGoster},
};
// The detailed list's branch box carries no name and never shows.
constexpr TIslemFiltresi kDetayliAdresSatiri{.Editor = aeSecim,
                                             .Secenekler = u"Tümü",
                                             .Bayraklar = fbGizli,
                                             .Degisince = fdYok,
                                             .Metin = &TIslemListesiFiltresi::CariAdresKodu,
                                             .Degisken = "CariAdresKodu"};
// A single row, so it is also the last one, which is the place where IslemBandiKur looks for the
// cancelled box.
constexpr TIslemFiltresi kIslemDetayliSecenegi[] = {
    {.Editor = aeOnay,
     .Baslik = u"İptalleri Göster",
     .Ad = "aIptalleriGoster",
     .Onay = &TIslemListesiFiltresi::IptalleriGoster},
};

// The dates, the options and the branch of a list as its filter.
template <size_t N>
TIslemListesiFiltresi IslemFiltresi(const TFiltreliListeFormu& L, int IslemKodu, const TIslemFiltresi& Adres,
                                    const TIslemFiltresi (&Secenekler)[N]) {
    // One filter object is passed along and filled in steps: the document kind, then the branch,
    // the three date ranges and the options. The kind comes from the caller because no editor in
    // the band holds it. N is deduced from the option table, so both lists can pass tables of
    // different length.
    TIslemListesiFiltresi f;
    f.IslemKodu = IslemKodu;
    f = L.FiltreyiDoldur(std::span<const TIslemFiltresi>(&Adres, 1), f);
    L.Bant().Doldur(std::span<const TIslemFiltresi>(kTarihSatirlari), f);
    L.Bant().Doldur(std::span<const TIslemFiltresi>(Secenekler), f);
    return f;
}

} // namespace

// ---- one row per document ---------------------------------------------------------------------------

TIslemListesiTabani::TIslemListesiTabani(const QString& Baslik, QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grListe"), Baslik, parent) {}

// Called from the constructors of the two derived lists, as the branch row and the options differ
// between them. The editors can be looked up only after FiltreBandiKur has built them, hence the
// two halves. Secenekler must not be empty, since its last row is taken as the cancelled box.
void TIslemListesiTabani::IslemBandiKur(const TIslemFiltresi& Adres,
                                        std::span<const TIslemFiltresi> Secenekler) {
    FiltreBandiKur(std::span<const TIslemFiltresi>(&Adres, 1));
    FiltreBandiKur(std::span<const TIslemFiltresi>(kTarihSatirlari));
    FiltreBandiKur(Secenekler);
    aAdresKodu = FiltreEditoru<QComboBox>(Adres);
    aTarihAraligi = FiltreEditoru<TvxTarihAraligi>(kTarihSatirlari[0]);
    aVadeAraligi = FiltreEditoru<TvxTarihAraligi>(kTarihSatirlari[1]);
    aIslemTarihi = FiltreEditoru<TvxTarihAraligi>(kTarihSatirlari[2]);
    aIptalleriGoster = FiltreEditoru<QCheckBox>(Secenekler.back());
}

// The account record is cleared together with the two boxes. AdresleriYukle reads the code from
// CariKaydi and not from the edit, so clearing only the boxes would leave the old account in force
// there.
void TIslemListesiTabani::CariVeTarihleriSifirla() {
    CariKaydi = Kitaplik::TCariKaydi();
    aCariKodu->SetEditText(QString());
    aCariUnvani->SetCaption(QString());
    Bant().TarihleriSifirla();
}

// IslemKodu is what both lists put into their filter. It must therefore be set before a query is
// built, and the constructors see to that with their bitAyarla call.
void TIslemListesiTabani::Ayarla(int Kod, const QString& PencereBasligi) {
    IslemKodu = Kod;
    setWindowTitle(PencereBasligi);
}

// One class serves the rows of kIslemListeleri; the row supplies the screen name, the document
// kind, the title and the help page. The band has to exist before the handlers and the query
// below, because they use its editors.
TBazIslemListe::TBazIslemListe(const TIslemListesiTanimi& Tanim, QWidget* parent)
    : TIslemListesiTabani(QStringLiteral("İŞLEM LİSTELERİ"), parent), fTanim(Tanim) {
    EkranAdiniVer(QString::fromLatin1(Tanim.Ad));
    IslemBandiKur(kAdresSatiri, kIslemListesiSecenekleri);
    aRenkliGoster = FiltreEditoru<QCheckBox>(kIslemListesiSecenekleri[0]);
    // The handler already in place is copied and runs first, so the form's own work on leaving the
    // account box is kept. AdresleriYukle comes second because it reads CariKaydi and should see
    // the record as that handler leaves it.
    auto onceki = aCariKodu->OnExit;
    aCariKodu->OnExit = [this, onceki](KodGirisi::TvxKodEdit* e) {
        onceki(e);
        AdresleriYukle();
    };

    // The first list holds the columns with a caption and a type of their own, the second the
    // remaining fields by name. Sn is no field of the query: it carries tag 3, the tag
    // TFaturaListe gives to columns that stay out of its statement, and is handed to SiraNoSutunu
    // as the row number.
    BelgeSutunlari({{.Alan = "Sn", .Baslik = u"Sn", .Tur = "Integer", .Etiket = 3},
                    {"TARIH", u"Tarih", "DateTime"},
                    {"ISLEM_KODU", u"İşlem Türü", "Integer"},
                    {"BELGE_NO", u"Belge No"},
                    {"ORJINAL_DOVIZ_CINSI", u"Döviz Cinsi", "Integer"},
                    {"CARI_KOD_UNVANI", u"Cari Hesap"},
                    {"ORJINAL_ARA_TOPLAM", u"Ara Toplam", "Currency"},
                    {"ORJINAL_KDV_TUTAR", u"KDV", "Currency"},
                    {"ORJINAL_GENEL_TOPLAM", u"Genel Toplam", "Currency"}},
                   IslemListesiSutunlari());
    for (const char* d : {"ORJINAL_DOVIZ_CINSI", "DOVIZ_CINSI", "RAPOR_DOVIZ_CINSI"})
        DovizSutunu(QString::fromLatin1(d));
    if (TcxGridColumn* c = Grid()->ColumnByName(QStringLiteral("grListeCARI_KOD_UNVANI"))) c->SetWidth(240);
    if (TcxGridColumn* sn = Grid()->ColumnByName(QStringLiteral("grListeSn"))) sn->SetVisible(false);
    SiraNoSutunu(QStringLiteral("Sn"));
    Etiketle(kHerZamanListe, 1);
    TurSutunu(QStringLiteral("ISLEM_KODU"));
    TurSutunu(QStringLiteral("ISLEM_KODU2"));
    AltToplam(QStringLiteral("TARIH"), skCount, QStringLiteral("0 Adet"));
    for (const char* a : {"ORJINAL_ARA_TOPLAM", "ORJINAL_KDV_TUTAR", "ORJINAL_GENEL_TOPLAM"})
        AltToplam(QString::fromLatin1(a), skSum, QStringLiteral(",0.00;-,0.00;''"));
    // The earlier draw handler is copied before it is replaced, and it runs after the series
    // colour. Where it sets a brush of its own, that one wins over the series.
    auto kirmizi = Grid()->OnCustomDrawCell;
    Grid()->OnCustomDrawCell = [this, kirmizi](TcxGridTableView* v, TcxGridCellDrawInfo& c, bool& d) {
        if (aRenkliGoster->isChecked()) SeriRengiUygula(v, c);
        kirmizi(v, c, d);
    };

    // The rights are looked up under the class name and not under the row's screen name, so the
    // lists built from kIslemListeleri share one set of rights.
    Yetkiler = YetkiKontrol::EkranYetkileri(QStringLiteral("TBazIslemListe"));
    auto* iptal =
        Dugme(QStringLiteral("actIptalEt"), QStringLiteral("Belgeyi İptal Et"), [this] { IptalEt(); });
    auto* vazgec = Dugme(QStringLiteral("actIptalVazgec"), QStringLiteral("İptal İşleminden Vazgeç"),
                         [this] { IptalVazgec(); });
    // The cancel buttons are shown when no rights have been loaded at all, or when the edit right
    // or the full right is present. This governs only what is visible; IptalEt and IptalVazgec
    // bring in the edit right again when they run.
    const bool duzelt = !YetkiKontrol::YetkilerYuklendi() || Yetkiler.contains(YetkiKontrol::ytDuzelt) ||
                        Yetkiler.contains(YetkiKontrol::ytTamYetki);
    iptal->setVisible(duzelt);
    vazgec->setVisible(duzelt);
    Dugme(QStringLiteral("actVideo"), QStringLiteral("Yardım Videosu"), [this] { Video(); });
    // The lambda calls Filtre each time it runs, so a query follows the band as it stands at that
    // moment and not as it was when the screen was built.
    Sorgu = [this] { return IslemListesiSorgusu(Filtre()); };
    resize(1000, 600);
    // bitAyarla comes first to set the kind and the title, then bitYeni empties the filter. The
    // variable exists because IslemYap takes its answer by reference.
    bool onay = true;
    IslemYap(bitAyarla, onay);
    IslemYap(bitYeni, onay);
}

// Onay is set to true on every path, so this screen never refuses an operation. bitAyarla returns
// early; any other operation, not just bitYeni, falls through to clearing the account, the branch
// and the dates.
void TBazIslemListe::IslemYap(TBazIslemTipi IslemTipi, bool& Onay) {
    Onay = true;
    if (IslemTipi == bitAyarla) {
        Ayarla(fTanim.IslemKodu, QString::fromUtf16(fTanim.Baslik));
        // The four invoice kinds have no help page in the table. For them the text stays empty,
        // and Video does nothing when its button is pressed.
        VideoSayfasi = fTanim.Video ? QString::fromUtf16(fTanim.Video) : QString();
        return;
    }
    // EskiCariKodu is forgotten along with the account. If it were kept, choosing the same account
    // again would make AdresleriYukle return early and leave the branch box hidden.
    aAdresKodu->setVisible(false);
    EskiCariKodu.clear();
    CariVeTarihleriSifirla();
}

void TBazIslemListe::Video() {
    if (!VideoSayfasi.isEmpty())
        OrtakIslemler::YardimVideosuAdresiniAc(OrtakIslemler::YardimVideosuAdresi(VideoSayfasi));
}

// The arguments are the same row objects the constructor gave to IslemBandiKur. A different table
// here would look for editors this band does not have.
BelgeListeleri::TIslemListesiFiltresi TBazIslemListe::Filtre() const {
    return IslemFiltresi(*this, IslemKodu, kAdresSatiri, kIslemListesiSecenekleri);
}

// Refills the branch box for the account in CariKaydi. It runs whenever the account box is left,
// so it has to cope with being called again for an unchanged account.
void TBazIslemListe::AdresleriYukle() {
    const QString kod = CariKaydi.Kodu;
    // With no account only the entry for all branches remains and the box is hidden. Clearing
    // EskiCariKodu makes the next account load afresh, even if it is the one that was there
    // before.
    if (kod.isEmpty()) {
        aAdresKodu->clear();
        aAdresKodu->addItem(QStringLiteral("Tümü"));
        aAdresKodu->setVisible(false);
        EskiCariKodu.clear();
        return;
    }
    // Leaving the box without changing the account must not rebuild the entries, because that
    // would throw away the branch the user has picked.
    if (kod == EskiCariKodu || !Kitaplik::Oturum().FirmaVeritabani) return;
    const QStringList adresler = CariAdresKodlari(*Kitaplik::Oturum().FirmaVeritabani, kod);
    // Clearing and filling a combo box moves its current index and emits signals. They are held
    // back until the end of the method, so the band does not react to half-filled states.
    const QSignalBlocker b(aAdresKodu);
    aAdresKodu->clear();
    aAdresKodu->addItem(QStringLiteral("Tümü"));
    // The entry for the head office makes sense only next to branches. With branches A1 and A2 the
    // box offers Tümü, MERKEZ, A1, A2 and is shown; with none it holds Tümü alone and stays
    // hidden. Either way the first entry is selected, so a new account starts without a branch
    // restriction.
    if (!adresler.isEmpty()) {
        aAdresKodu->addItem(QStringLiteral("MERKEZ"));
        aAdresKodu->addItems(adresler);
    }
    aAdresKodu->setCurrentIndex(0);
    aAdresKodu->setVisible(!adresler.isEmpty());
    // Recorded only after the load, so a call that returned early for lack of a database does not
    // count as done.
    EskiCariKodu = kod;
}

// Cancels the focused document in two steps: the document itself first, then, as a separate
// question, its accounting voucher. The invoice list settles the voucher beforehand, by the button
// that was pressed.
void TBazIslemListe::IptalEt() {
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    // The id and the kind are kept in variables before any question is asked, so the cancellation
    // and the voucher step are certain to name the same document.
    const int id = OdakDegeri(QStringLiteral("ISLEM_ID")).toInt();
    const int tur = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    // A row of kind 66 is left alone without a message, as it is in TFaturaListe::IptalEt.
    if (tur == 66) return;
    // The right is checked when the command runs, not only by showing the button.
    if (!BelgeYetkisi(YetkiKontrol::ytDuzelt, tur)) return;
    if (!Onayla(OdakBelgeMetni(*this, "ORJINAL_GENEL_TOPLAM") +
                    QStringLiteral(" Meblağlı Belgeyi İPTAL edilecek onaylıyormusuzun"),
                QStringLiteral("BELGE İPTAL EDİLECEK")))
        return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Seçilen Belge İptal Ediliyor..."), false);
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    // The voucher flag is false and no journal service is passed, so the fate of the voucher is
    // left to the question below.
    const TIptalSonucu s = BelgeyiIptalEt(db, id, false, nullptr);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // Asked only when the cancellation was carried out. The text says that the voucher will not be
    // deleted, so the answers read the other way round from the usual: dgEvet keeps the voucher,
    // and a refusal goes on to MuhasebeFisiniSil.
    if (s == isYapildi &&
        !Onayla(QStringLiteral("İptal ettiğiniz kaydın muhasebe fişi silinmeyecektir. onaylıyor musunuz?"),
                QStringLiteral("MUHASEBE FİŞİ SİL"), Kitaplik::mrTehlike))
        MuhasebeFisiniSil(db, id, OrtakIslemler::YevmiyeServisi());
    // Runs whatever the cancellation returned, so the grid shows the state the database is really
    // in.
    ListeyiHazirla();
}

// The state and the right are tested before the question, so the user is not asked to confirm
// something that would then be turned down. The question names the focused document, and the work
// itself is shared with the invoice list in IptaliGeriAl.
void TBazIslemListe::IptalVazgec() {
    if (!IptalEdilmisOdakta(kIptalVazgecUyarisi, YetkiKontrol::ytDuzelt)) return;
    if (!Onayla(OdakBelgeMetni(*this, "ORJINAL_GENEL_TOPLAM") +
                    QStringLiteral(" Meblağlı Belgenin İPTAL işleminden vazgeçilecektir. Onaylıyor musuzun"),
                QStringLiteral("İPTALDEN VAZGEÇ")))
        return;
    IptaliGeriAl(*this);
}

namespace {

// The help-video pages: one for the current-account voucher lists, one for the instalments.
constexpr const char16_t* kCariFisleriVideosu = u"CARİ FİŞ LİSTELERİ";
constexpr const char16_t* kTaksitVideosu = u"TAKSİT TAHSİLATLARI LİSTESİ";

// clang-format off
constexpr TIslemListesiTanimi kIslemListeleri[] = {
    {"TBazIslemListe_SatisFaturalari", 13, u"SATIŞ FATURALARI LİSTESİ", nullptr},
    {"TBazIslemListe_AlisFaturasi", 11, u"ALIŞ FATURALARI LİSTESİ", nullptr},
    {"TBazIslemListe_SatisIadeFaturalari", 14, u"SATIŞTAN İADE FATURALARI LİSTESİ", nullptr},
    {"TBazIslemListe_AlisIadeleri", 12, u"ALIŞTAN İADE FATURALARI LİSTESİ", nullptr},
    {"TBazIslemListe_AlacakDekontu", 0, u"ALACAK DEKONTLARI LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_BorcDekontu", 1, u"BORÇ DEKONTLARI LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_CariHareket", 129, u"CARİ HAREKET GİRİŞLERİ LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_CariVirman", 2, u"CARİ HESAP VİRMAN DEKONTLARI LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_CariNakitTahsilat", 52, u"CARİ NAKİT TAHSİLAT MAKBUZLARI LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_CariNakitOdeme", 51, u"CARİ NAKİT ÖDEME MAKBUZLARI LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_CariDovizDegerleme", 132, u"CARİ DÖVİZ DEĞERLEME FİŞLERİ LİSTESİ", kCariFisleriVideosu},
    {"TBazIslemListe_TaksitTahsilatlari", 62, u"TAKSİT TAHSİLATLARI LİSTESİ", kTaksitVideosu},
};

// The second number goes to TabloKodu and from there into IslemDetayliSorgusu: 3 for the four
// invoice kinds and 31 for the four delivery note kinds. The names are exact keys, compared with
// case, so the entry spelled with a small d in "Islemdetayli" is found only by that spelling.
constexpr TIslemDetayliTanimi kIslemDetayliListeleri[] = {
    {"TBazIslemDetayli_AlisFaturasi", 11, 3, u"ALIŞ FATURALARI LİSTESİ (DETAYLI)"},
    {"TBazIslemDetayli_SatisFaturalari", 13, 3, u"SATIŞ FATURALARI LİSTESİ (DETAYLI)"},
    {"TBazIslemDetayli_SatisIadeFaturasi", 14, 3, u"SATIŞTAN İADE FATURALARI LİSTESİ (DETAYLI)"},
    {"TBazIslemDetayli_AlisIadeleri", 12, 3, u"ALIŞTAN İADE FATURALARI LİSTESİ (DETAYLI)"},
    {"TBazIslemDetayli_SatisIrsaliyeleri", 22, 31, u"SATIŞ İRSALİYELERİ LİSTESİ (DETAYLI)"},
    {"TBazIslemdetayli_AlisIrsaliyeleri", 21, 31, u"ALIŞ İRSALİYELERİ LİSTESİ (DETAYLI)"},
    {"TBazIslemDetayli_AlisIadeIrsaliyeleri", 133, 31, u"ALIŞ İADE İRSALİYELERİ LİSTESİ (DETAYLI)"},
    {"TBazIslemDetayli_SatistanIadeIrsaliyeleri", 134, 31, u"SATIŞ İADE İRSALİYELERİ LİSTESİ (DETAYLI)"},
};
// clang-format on

// The registry's rows: the document lists, then the detailed ones.
const std::vector<TFrameSinifi>& ListeSatirlari() {
    // Built once and never changed afterwards, so the pointers that IslemListesiSinifi hands out
    // stay valid. The factories capture t by reference, which holds because it refers to an
    // element of a constant array with static lifetime and not to a copy made by the loop.
    static const std::vector<TFrameSinifi> s = [] {
        std::vector<TFrameSinifi> v;
        for (const TIslemListesiTanimi& t : kIslemListeleri)
            v.push_back({QString::fromLatin1(t.Ad), [&t] { return new TBazIslemListe(t); }});
        for (const TIslemDetayliTanimi& t : kIslemDetayliListeleri)
            v.push_back({QString::fromLatin1(t.Ad), [&t] { return new TBazIslemDetayli(t); }});
        return v;
    }();
    return s;
}

} // namespace

// The span looks straight into the static table, so it may be kept for as long as the program
// runs. The same goes for the detailed table in the next function.
std::span<const TIslemListesiTanimi> IslemListesiTanimlari() {
    return kIslemListeleri;
}

std::span<const TIslemDetayliTanimi> IslemDetayliTanimlari() {
    return kIslemDetayliListeleri;
}

// Exact, case-sensitive search in the document lists only; nullptr means that the name is not one
// of them. IslemListesiOrnegi relies on this to tell the two kinds of screen apart.
const TIslemListesiTanimi* IslemListesiTanimi(const QString& Ad) {
    for (const TIslemListesiTanimi& t : kIslemListeleri)
        if (Ad == QLatin1String(t.Ad)) return &t;
    return nullptr;
}

const TIslemDetayliTanimi* IslemDetayliTanimi(const QString& Ad) {
    for (const TIslemDetayliTanimi& t : kIslemDetayliListeleri)
        if (Ad == QLatin1String(t.Ad)) return &t;
    return nullptr;
}

// Unlike the two searches above, this one goes through the joint registry, so it finds the
// detailed lists too. A row found here says nothing about which class its factory creates.
const TFrameSinifi* IslemListesiSinifi(const QString& Ad) {
    for (const TFrameSinifi& s : ListeSatirlari())
        if (s.SinifAdi == Ad) return &s;
    return nullptr;
}

// The first test does more than catch unknown names. IslemListesiSinifi would also find a detailed
// list, whose factory makes a TBazIslemDetayli, and the static_cast to TBazIslemListe would then
// be wrong. Names from kIslemListeleri are the only ones that get past it.
TBazIslemListe* IslemListesiOrnegi(const QString& Ad) {
    if (!IslemListesiTanimi(Ad)) return nullptr;
    return static_cast<TBazIslemListe*>(FrameOrnegi(IslemListesiSinifi(Ad)));
}

// Opens the screen for one account and one period. If it cannot be shown although there is a frame
// host, nothing is changed; without any host it goes on, so the filter is set and the list
// prepared all the same.
void TBazIslemListe::Ac(const QString& CariKodu, const TvxTarihAraligiDegeri& Donem) {
    if (!FrameEkranindaGoster(IslemListesiSinifi(QString::fromLatin1(fTanim.Ad)), true, true, false) &&
        FrameEkrani())
        return;
    // Both filter values have to be in their editors before ListeyiHazirla, because Sorgu reads
    // the band only at that point.
    aCariKodu->SetEditText(CariKodu);
    aTarihAraligi->SetTarihAraligi(Donem);
    ListeyiHazirla();
}

// ---- one row per stock line ---------------------------------------------------------------------------

namespace {

// Built once, like the header columns. Of the numbered special codes this list names only the
// first pair, OZEL_KOD and OZEL_KOD01_ADI, so there is no loop to add the others.
const QStringList& IslemlerSutunlari() {
    static const QStringList s = [] {
        QStringList l = Adlar(
            "TARIH VADE TARIH_ISLEM TESLIM_TARIH YIL AY ISLEM_KODU ISLEM_KODU2 BELGE_NO ACIKLAMA "
            "ORJINAL_DOVIZ "
            "ORJINAL_DOVIZ_CINSI DOVIZ_KURU CARI_KOD CARI_KOD_UNVANI CARI_ADRES_KODU2 "
            "CARI_MUSTERI_TEMSILCISI "
            "CARI_ULASILAN_KAYNAK CARI_OZELKOD1 CARI_OZELKOD1_ACIKLAMA CARI_OZELKOD2 CARI_OZELKOD2_ACIKLAMA "
            "CARI_OZELKOD3 "
            "CARI_OZELKOD3_ACIKLAMA CARI_OZELKOD4 CARI_OZELKOD4_ACIKLAMA VERGI_NO_TCNO KASA_KOD KASA_KOD_ADI "
            "GELIR_KOD "
            "GELIR_KOD_ADI GELIR_GIDER_KOD GIDER_KOD_ADI BANKA_KOD BANKA_KOD_ADI UYE_NO UYE_NO_ADI DEPO_KOD "
            "DEPO_ADI "
            "KUR_FARKI_GELIR KUR_FARKI_GIDER PLASIYER_KODU STOK_KOD STOK_ADI STOK_EK_ACIKLAMA GENIS_ACIKLAMA "
            "STOK_ADI_2_DIL STOK_ADI_3_DIL STOK_ADI_4_DIL STOK_TURU STOK_GRUP_KODU STOK_BARKOD BIRIM "
            "ALISKDVORAN "
            "SATISKDVORAN MIKTAR GIREN_MIKTAR CIKAN_MIKTAR BIRIM_FIYAT2 BIRIM_FIYAT MIKTAR2 "
            "ORJINAL_BIRIM_FIYAT "
            "ORJINAL_BIRIM_FIYAT2 ORJINAL_KDV_DAHIL_FIYAT ORJINAL_NET_BRIM_FIYAT ORJINAL_BRUT_TUTAR "
            "ORJINAL_ISKONTO_TUTAR "
            "ORJINAL_ARA_TOPLAM ORJINAL_KDV_TUTAR ORJINAL_KDV_TEVKIFAT ORJINAL_OTV ORJINAL_STOPAJ "
            "ORJINAL_OZEL_ILETISIM "
            "ORJINAL_GENEL_TOPLAM TOPLAM ISKONTO_TUTAR KDV_TUTAR KDV_TEVKIFAT STOPAJ_TUTAR OTV_TUTAR BORC "
            "ALACAK "
            "GENEL_TOPLAM DOVIZ_CINSI BIRIM_FIYAT_DOVIZ DOVIZ_ISKONTO_TUTAR DOVIZ_KDV_TUTAR "
            "DOVIZ_GENEL_TOPLAM "
            "DOVIZ_TOPLAM RAPOR_DOVIZ_CINSI RAPOR_DOVIZ_KURU RAPOR_DOVIZ_GENEL_TOPLAM ISKONTO_ORAN KDV_ORAN "
            "OTV_ORAN "
            "ID KOD KOD2 ISLEM_ID TABLO_KODU BAGLANTI_ID ENTEGRE_ID ENTEGRE_EDILSIN SATIR_ID ISLEMLISTE_ID "
            "BIRIM_NO "
            "PARTI_SERI_NO GRUP_KODU OZEL_KOD OZEL_KOD01_ADI TAKIP_KODU OZELTARIH1 OZELTARIH2 OZELTARIH3 "
            "OZELTUTAR1 "
            "OZELTUTAR2 OZELTUTAR3 ITHALATDOSYA IHRACATDOSYA");
        return l;
    }();
    return s;
}

} // namespace

// The kind and the title are copied from the row into members because IslemYap needs them after
// the row is out of its reach. TabloKodu is kept for the query, which needs it beside the filter.
TBazIslemDetayli::TBazIslemDetayli(const TIslemDetayliTanimi& Tanim, QWidget* parent)
    : TIslemListesiTabani(QString::fromUtf16(Tanim.Baslik), parent), TabloKodu(Tanim.TabloKodu),
      fKod(Tanim.IslemKodu), fBaslik(QString::fromUtf16(Tanim.Baslik)) {
    EkranAdiniVer(QString::fromLatin1(Tanim.Ad));
    // The branch row is passed although its box is never shown, as IslemBandiKur and IslemFiltresi
    // both expect one.
    IslemBandiKur(kDetayliAdresSatiri, kIslemDetayliSecenegi);
    BelgeSutunlari({{.Alan = "Sn", .Baslik = u"Sn", .Tur = "Integer", .Etiket = 3},
                    {"TARIH", u"Tarih", "DateTime"},
                    {"ISLEM_KODU", u"İşlem Türü", "Integer"},
                    {"BELGE_NO", u"Belge No"},
                    {"CARI_KOD_UNVANI", u"Cari Hesap"},
                    {"STOK_ADI", u"Stok Adı"},
                    {"MIKTAR", u"Miktar", "Float"},
                    {"ORJINAL_NET_BRIM_FIYAT", u"Net Brim Fiyat", "Currency"},
                    {"ORJINAL_ARA_TOPLAM", u"Ara Toplam", "Currency"},
                    {"ORJINAL_KDV_TUTAR", u"KDV", "Currency"},
                    {"ORJINAL_GENEL_TOPLAM", u"Genel Toplam", "Currency"}},
                   IslemlerSutunlari());
    SiraNoSutunu(QStringLiteral("Sn"));
    Etiketle(
        Adlar("TARIH ISLEM_KODU ISLEM_KODU2 BELGE_NO CARI_KOD KASA_KOD GELIR_KOD GELIR_GIDER_KOD BANKA_KOD "
              "ORJINAL_GENEL_TOPLAM ID KOD ISLEM_ID BAGLANTI_ID ENTEGRE_ID"),
        1);
    TurSutunu(QStringLiteral("ISLEM_KODU"));
    TurSutunu(QStringLiteral("ISLEM_KODU2"));
    AltToplam(QStringLiteral("TARIH"), skCount, QStringLiteral("# Adet"));
    for (const char* a : {"ORJINAL_ARA_TOPLAM", "ORJINAL_KDV_TUTAR", "ORJINAL_GENEL_TOPLAM"})
        AltToplam(QString::fromLatin1(a), skSum, QStringLiteral(",0.00;-,0.00;''"));
    // Enter does not open a line; a double click does.
    Grid()->OnKeyDown = nullptr;
    // The filter is the one the document list uses, built from this screen's own tables; the table
    // code is added as a second argument because the filter has no place for it. IslemKodu and
    // TabloKodu are read when the query is built, not when the lambda is made.
    Sorgu = [this] {
        return IslemDetayliSorgusu(
            IslemFiltresi(*this, IslemKodu, kDetayliAdresSatiri, kIslemDetayliSecenegi), TabloKodu);
    };
    bool onay = true;
    IslemYap(bitAyarla, onay);
    IslemYap(bitYeni, onay);
    resize(1000, 600);
}

// Works as in TBazIslemListe, but without a help page to set or branch entries to reset. Any
// operation other than bitAyarla clears the account and the dates.
void TBazIslemDetayli::IslemYap(TBazIslemTipi IslemTipi, bool& Onay) {
    Onay = true;
    if (IslemTipi == bitAyarla) {
        Ayarla(fKod, fBaslik);
        return;
    }
    CariVeTarihleriSifirla();
}

// ---- the invoice list of a family -------------------------------------------------------------------

namespace {

// The invoice list's band: the document and due dates, the line view, the series colouring.
using TFaturaFiltresi = TFiltreSatiri<TFaturaListesiFiltresi>;
// The constructor picks the editors by index 0 to 3, so the order must stay. The two check boxes
// name no filter field: Sorgu reads the line view box directly, and its tick takes effect when the
// list is next prepared, while the colouring box concerns only the drawing.
constexpr TFaturaFiltresi kFaturaFiltreleri[] = {
    TarihAraligiSatiri(u"Tarih Aralığı", tadBuguneKadar, &TFaturaListesiFiltresi::Tarih1,
                       &TFaturaListesiFiltresi::Tarih2, "TarihAraligi"),
    TarihAraligiSatiri(u"Vade Aralığı", tadTumKayitlar, &TFaturaListesiFiltresi::Vade1,
                       &TFaturaListesiFiltresi::Vade2, "VadeAraligi"),
    {.Editor = aeOnay, .Baslik = u"Ayrıntılı Hareketler", .Ad = "aAyrintili", .Degisince = fdYok},
    {.Editor = aeOnay, .Baslik = u"Seriye Göre Renklendir", .Ad = "aRenkliGoster", .Degisince = fdCiz},
};

// The line view's columns in the engine's order (its rows are written by place), each hidden under
// its name but the ones shown with their captions.
const std::vector<TListeSutunu>& AyrintiliSutunlar() {
    // The columns hold bare pointers to their names and captions, so the texts need an owner that
    // outlives them. A deque does not move its elements when it grows at the end; a vector would,
    // and a short string keeps its characters inside the object, so earlier pointers would be left
    // dangling.
    static std::deque<QByteArray> adlar;
    static std::deque<std::u16string> basliklar;
    static const std::vector<TListeSutunu> s = [] {
        const std::pair<const char*, const char16_t*> gorunen[] = {
            {"Tarih", u"Tarih"},      {"IslemTipi", u"İşlem Türü"},
            {"BelgeNo", u"Belge No"}, {"CariKod", u"Cari Hesap"},
            {"StokAdi", u"Stok Adı"}, {"Miktar", u"Miktar"},
            {"Fiyat", u"Fiyat"},      {"UrunTutar", u"Ara Toplam"},
            {"KDV", u"KDV"},          {"GenelToplam", u"Genel Toplam"}};
        std::vector<TListeSutunu> v;
        for (const QString& a : AyrintiliAlanlari()) {
            // A field found in gorunen takes its caption from there, a literal that needs no
            // owner. For any other field the pointer stays null, which marks the column as hidden,
            // and its own name is stored to serve as the caption.
            const char16_t* baslik = nullptr;
            for (const auto& [g, b] : gorunen)
                if (a == QLatin1String(g)) baslik = b;
            const bool gorunur = baslik != nullptr;
            if (!gorunur) {
                basliklar.push_back(a.toStdU16String());
                baslik = basliklar.back().c_str();
            }
            adlar.push_back(a.toLatin1());
            v.push_back({.Alan = adlar.back().constData(), .Baslik = baslik, .Tur = "", .Gorunur = gorunur});
        }
        return v;
    }();
    return s;
}

} // namespace

// Builds the invoice grid together with a second grid for the single lines. It sets up everything
// that does not depend on the family and then settles on fAlisFatura; SetFrameTipi can change the
// family later without rebuilding anything.
TFaturaListe::TFaturaListe(QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grFaturaListe"), QStringLiteral("FATURA LİSTESİ"), parent) {
    FiltreBandiKur(std::span<const TFaturaFiltresi>(kFaturaFiltreleri));
    aTarih = FiltreEditoru<TvxTarihAraligi>(kFaturaFiltreleri[0]);
    aVade = FiltreEditoru<TvxTarihAraligi>(kFaturaFiltreleri[1]);
    aAyrintili = FiltreEditoru<QCheckBox>(kFaturaFiltreleri[2]);
    aRenkliGoster = FiltreEditoru<QCheckBox>(kFaturaFiltreleri[3]);
    // A copy, because the list returned is shared with the document lists and must not gain this
    // screen's two extra names.
    QStringList diger = IslemListesiSutunlari();
    diger << QStringLiteral("CARIUNVANI") << QStringLiteral("TESCARIUNVANI");
    BelgeSutunlari({{.Alan = "Sn", .Baslik = u"Sn.", .Tur = "Integer", .Etiket = 3},
                    {"TARIH", u"Tarih", "DateTime"},
                    {"ISLEM_KODU", u"İşlem Türü", "Integer"},
                    {"BELGE_NO", u"Belge No"},
                    {"CARIUNVANI", u"Cari Hesap"},
                    {"BRUT_TUTAR", u"Ara Toplam", "Currency"},
                    {"KDV_TUTAR", u"KDV", "Currency"},
                    {"TUTAR", u"Genel Toplam", "Currency"},
                    {"DOVIZ_CINSI", u"Döviz - Cinsi", "Integer"}},
                   diger);
    // Columns the header table does not have stay out of its statement.
    for (const QString& yok :
         Adlar("CARI_KOD_UNVANI CARI_ID CARI_ADRES_KODU2 CARI_VERGI_DAIRESI CARI_VERGITC_NO "
               "CARI_CEPTEL1 CARI_CEPTEL2 CARI_ISTEL1 CARI_ISTEL2 CARI_FAKS1 CARI_FAKS2 "
               "CARI_FIRMA_YETKILISI CARI_MUHASEBE_YETKILISI CARI_MUSTERI_TEMSILCISI "
               "CARI_ULASILAN_KAYNAK ORJINAL_BRUT_TUTAR ORJINAL_ISKONTO_TUTAR ORJINAL_ARA_TOPLAM "
               "ORJINAL_KDV_TUTAR ORJINAL_KDV_TEVKIFAT ORJINAL_OTV ORJINAL_STOPAJ "
               "ORJINAL_OZEL_ILETISIM ORJINAL_GENEL_TOPLAM ORJINAL_DOVIZ_CINSI DOVIZ_ARA_TOPLAM "
               "TESLIM_CARI_UNVANI KASA_KOD_ADI GELIR_KOD_ADI GIDER_KOD_ADI BANKA_KOD_ADI "
               "UYE_NO_ADI DEPO_ADI OZEL_KOD01_ADI OZEL_KOD02_ADI OZEL_KOD03_ADI OZEL_KOD04_ADI "
               "OZEL_KOD05_ADI OZEL_KOD06_ADI OZEL_KOD07_ADI OZEL_KOD08_ADI OZEL_KOD09_ADI "
               "OZEL_KOD10_ADI"))
        Etiketle({yok}, 3);
    SiraNoSutunu(QStringLiteral("Sn"));
    // ISLEM_ID, BELGE_NO, ISLEM_KODU, TARIH and TUTAR are among the columns tagged here, and the
    // commands below read them from the focused or selected rows.
    Etiketle(
        Adlar(
            "ISLEM_KODU2 ID ISLEM_ID BAGLANTI_ID ENTEGRE_ID DURUM TARIH ISLEM_KODU BELGE_NO TUTAR CARI_KOD"),
        1);
    TurSutunu(QStringLiteral("ISLEM_KODU"));
    TurSutunu(QStringLiteral("ISLEM_KODU2"));
    AltToplam(QStringLiteral("TARIH"), skCount, QStringLiteral("0 Adet"));
    for (const char* a : {"BRUT_TUTAR", "KDV_TUTAR", "TUTAR"})
        AltToplam(QString::fromLatin1(a), skSum, QStringLiteral("#,##0.00"));
    // Printing, deleting, costing and the product list work on the whole selection through
    // SeciliBelgeler. The cancel commands still take only the focused row.
    Grid()->SetMultiSelect(true);
    auto kirmizi = Grid()->OnCustomDrawCell;
    Grid()->OnCustomDrawCell = [this, kirmizi](TcxGridTableView* v, TcxGridCellDrawInfo& c, bool& d) {
        // Cancelled invoices have no colour of their own here; only the series.
        if (aRenkliGoster->isChecked()) SeriRengiUygula(v, c);
        (void)kirmizi;
        (void)d;
    };

    // Starts hidden and shares the form's layout with the invoice grid, so Sorgu can bring it in
    // or take it out simply by changing its visibility. The cast expects the form's layout to be a
    // box layout.
    grAyrintili = new TcxGridTableView(this);
    grAyrintili->setObjectName(QStringLiteral("grAyrintili"));
    grAyrintili->SetEditing(false);
    MurvaExpress::SutunlariKur(grAyrintili, AyrintiliSutunlar());
    grAyrintili->setVisible(false);
    static_cast<QBoxLayout*>(layout())->addWidget(grAyrintili, 1);
    // Has to follow the creation of grAyrintili, because the method skips the line view while that
    // pointer is null.
    OzelKodSutunlariniAyarla();

    // Opens an empty invoice with -1 in place of a document id, provided that one of the invoice
    // screen kinds has the family's code; otherwise it does nothing. AileKodu is asked at the
    // moment of the click, so a later SetFrameTipi is respected. The lambda is copied into both
    // the button and the frame's add command.
    const auto yeniFatura = [this] {
        for (int t = 0; t < FaturaTurleri::FaturaFrameTipiSayisi; ++t)
            if (FaturaTurleri::BelgeTuruBilgileri(FaturaTurleri::TFaturaFrameTipi(t)).IslemTurKodu ==
                AileKodu()) {
                BelgeAcici::SatirBelgesiniAc(-1, AileKodu(), Grid(), 0);
                break;
            }
    };
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), yeniFatura);
    FrameKontrol1->Komutlar.include(fkEkle).include(fkDuzenle);
    FrameKontrol1->OnKomutEkle = [yeniFatura](QObject*) { yeniFatura(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { SatirAcildi(); };
    Dugme(QStringLiteral("mnYazdir"), QStringLiteral("Fatura Yazdır (Seçilenleri)"),
          [this] { FaturaYazdir(); });
    Dugme(QStringLiteral("mnSil"), QStringLiteral("Fatura Sil (Seçilenleri)"), [this] { FaturaSil(); });
    Dugme(QStringLiteral("mnMaliyet"),
          QStringLiteral("Son Alış Fiyatına Göre Maliyetini Hesapla (Seçilenlerin)"),
          [this] { MaliyetHesapla(); });
    Dugme(QStringLiteral("mnUrun"), QStringLiteral("Ürün Listesini Yazdır (Seçilenleri)"),
          [this] { UrunListesiYazdir(); });
    Dugme(QStringLiteral("mnIptal"), QStringLiteral("İPTAL Et"), [this] { IptalEt(true); });
    Dugme(QStringLiteral("mnVazgec"), QStringLiteral("İPTAL İşleminden Vazgeç"), [this] { IptalVazgec(); });
    Dugme(QStringLiteral("mnIptalSil"), QStringLiteral("İPTAL Edilmiş Belgeyi Sil"),
          [this] { IptalEdilmisiSil(); });
    Dugme(QStringLiteral("mnFissizIptal"), QStringLiteral("Muhasebe Fişini Silmeden İptal Et"),
          [this] { IptalEt(false); });
    // Kept in a member because SetFrameTipi shows or hides it by family. It must therefore be
    // created before the first SetFrameTipi call further down.
    actBagliBelgeleriGoster =
        Dugme(QStringLiteral("actBagliBelgeleriGoster"), QStringLiteral("Bağlı Belgeleri Göster"),
              [this] { BagliBelgeleriGoster(); });
    actBagliBelgeleriGoster->setShortcut(Qt::Key_F11);
    // When the line view is ticked it is filled first, as a side effect of asking for the query.
    // The invoice query is returned in either case, so the upper grid is always refreshed with the
    // same filter.
    Sorgu = [this] {
        if (aAyrintili->isChecked()) AyrintiliDoldur();
        grAyrintili->setVisible(aAyrintili->isChecked());
        // The delivery account's title is asked for only when it is needed. Visible alone would
        // not be enough as a test: a column the grid is grouped by may be hidden and still supply
        // the group headings, hence the second test on GroupIndex.
        TcxGridColumn* teslim = Grid()->ColumnByName(QStringLiteral("grFaturaListeTESCARIUNVANI"));
        return FaturaListesiSorgusu(fFrameTipi, Filtre(),
                                    teslim && (teslim->Visible() || teslim->GroupIndex() >= 0));
    };
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("CariHesap"), CariKaydi.Unvani},
            {QStringLiteral("RaporAdi"), QString::fromUtf16(FaturaListesiTuru(fFrameTipi).RaporBasligi)}};
    };
    SetFrameTipi(fAlisFatura);
    // A line opens its invoice (a cancelled line carries no former kind and opens nothing).
    grAyrintili->OnDblClick = [this](TcxGridTableView* v) {
        // With nothing focused the index is negative and the double click is ignored. The two
        // columns are found by name, so the user may have moved or hidden them.
        const int k = v->FocusedRecordIndex();
        TcxGridColumn* id = v->ColumnByName(QStringLiteral("grAyrintiliIslemID"));
        TcxGridColumn* tur = v->ColumnByName(QStringLiteral("grAyrintiliIslemTipi"));
        if (k >= 0 && id && tur)
            BelgeAcici::SatirBelgesiniAc(v->Value(k, id->Index()).toInt(), v->Value(k, tur->Index()).toInt(),
                                         v, 0);
    };
    resize(1000, 650);
    OtomatikHazirla();
}

// Changes the family, the title and the linked documents button, but does not reload. The rows
// already shown stay until the list is next prepared, when Sorgu picks up the new family.
void TFaturaListe::SetFrameTipi(TFrameTipi Tip) {
    fFrameTipi = Tip;
    setWindowTitle(QString::fromUtf16(FaturaListesiTuru(Tip).Baslik));
    actBagliBelgeleriGoster->setVisible(FaturaListesiTuru(Tip).BagliBelgeler);
}

// The first code stands for the whole family. It decides which invoice screen is used and which
// right is asked for when a command works on the selection.
int TFaturaListe::AileKodu() const {
    return FaturaListesiTuru(fFrameTipi).Kodlar[0];
}

TFaturaListesiFiltresi TFaturaListe::Filtre() const {
    return FiltreyiDoldur(std::span<const TFaturaFiltresi>(kFaturaFiltreleri));
}

// The grid is emptied before the database test, so that without a database it shows nothing
// instead of the lines of an earlier run. The rows are added between BeginUpdate and EndUpdate so
// that the grid need not follow every single value.
void TFaturaListe::AyrintiliDoldur() {
    grAyrintili->SetRecordCount(0);
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    grAyrintili->BeginUpdate();
    for (const TSatir& s :
         Calistir(*Kitaplik::Oturum().FirmaVeritabani, FaturaAyrintiliSorgusu(fFrameTipi, Filtre()))) {
        // Value i goes into column i. The order AyrintiliSatir returns must therefore match the
        // order of AyrintiliAlanlari, from which the columns were made; a change in one needs the
        // same change in the other.
        const std::vector<Variant> r = AyrintiliSatir(fFrameTipi, s);
        const int k = grAyrintili->AppendRecord();
        for (int i = 0; i < int(r.size()); ++i)
            grAyrintili->SetValue(k, i, r[size_t(i)]);
    }
    grAyrintili->EndUpdate();
}

namespace {

// The invoices of the selected rows, each read again: a row whose document is gone or changed its
// id is skipped, so a command never acts on another document than the one selected.
std::vector<std::pair<int, QString>> SeciliBelgeler(const TBelgeListeFormu& L) {
    // The ids and the numbers come as two lists that run in step. value(i) gives an empty number
    // if the second list is shorter, where a plain index would go past its end. Without a database
    // the result is empty, so a caller's loop then does nothing.
    std::vector<std::pair<int, QString>> r;
    const QList<Variant> idler = L.SeciliDegerler(QStringLiteral("ISLEM_ID"));
    const QList<Variant> nolar = L.SeciliDegerler(QStringLiteral("BELGE_NO"));
    if (!Kitaplik::Oturum().FirmaVeritabani) return r;
    for (int i = 0; i < idler.size(); ++i) {
        const int id = idler[i].toInt();
        if (BelgeVar(*Kitaplik::Oturum().FirmaVeritabani, id))
            r.emplace_back(id, nolar.value(i).toString().trimmed());
    }
    return r;
}

} // namespace

// Prints through the invoice screen of the family, which loads the documents one after the other.
// Without the print right or that screen nothing happens.
void TFaturaListe::FaturaYazdir() {
    if (!BelgeYetkisi(YetkiKontrol::ytYazdir, AileKodu())) return;
    TFatura* f = HostFaturasi(AileKodu());
    if (!f) return;
    Kitaplik::EkranArayuzu().KumSaati(
        true, QStringLiteral("Toplu Fatura Yazdırma İşlemi Gerçekleştiriliyor .."), false);
    // An exception ends the printing but not the method: the screen is still set to a new document
    // and the wait message is still taken down. The flag for printing without a preview is reset
    // on both paths, because otherwise it would stay set for a later, unrelated print.
    try {
        for (const auto& [id, no] : SeciliBelgeler(*this)) {
            Kitaplik::EkranArayuzu().KumSaati(true, no + QStringLiteral(" numaralı fatura yazdırılıyor"),
                                              false);
            if (f->DonusturulecekIslemIDler.size() > 1) f->DonusturulecekIslemIDler.resize(1);
            f->Ac(id, false, QString());
            // A declined unsaved-changes question leaves the screen's own document: it is not printed.
            if (f->FrameKontrol1->IslemID != id) break;
            FrxPreview::DirekYazdirIstendi = true; // the next print goes out without the preview
            f->FrameKontrol1->Yazdir();
            FrxPreview::DirekYazdirIstendi = false;
        }
    } catch (const std::exception&) {
        FrxPreview::DirekYazdirIstendi = false; // an error ends the walk
    }
    f->FrameKontrol1KomutYeni();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// Returns false when the right, the database or the consent is missing, or when a deletion failed.
// True means that no deletion failed, which includes a selection in which no document was left to
// delete.
bool TFaturaListe::FaturaSil() {
    // Every selected invoice is deleted through the chain: the right is the family's screen's.
    if (!BelgeYetkisi(YetkiKontrol::ytSil, AileKodu()) || !Kitaplik::Oturum().FirmaVeritabani) return false;
    if (!Onayla(QStringLiteral("Seçtiğiniz Evraklar Toplu Olarak Silinecektir. Onaylıyormusunuz?"),
                QStringLiteral("TOPLU SİLME"), Kitaplik::mrSoru))
        return false;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Toplu Fatura Silme İşlemi Gerçekleştiriliyor .."),
                                      false);
    // The counter service is handed to the chain, so it is declared first and destroyed last. One
    // pair serves the whole selection.
    SayacServisi::TSayacServisi sayac(Kitaplik::Oturum().FirmaVeritabani);
    OrtakIslemler::TBelgeZinciri zincir(*Kitaplik::Oturum().FirmaVeritabani, sayac);
    bool hepsi = true;
    try {
        for (const auto& [id, no] : SeciliBelgeler(*this)) {
            Kitaplik::EkranArayuzu().KumSaati(true, no + QStringLiteral(" numaralı fatura Siliniyor..."),
                                              false);
            zincir.BelgeyiSil(id);
        }
    } catch (const std::exception&) {
        hepsi = false; // the walk ends; the invoices before stay deleted
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // Runs after a failure too, so the user sees which of the selected invoices are gone and which
    // remain.
    ListeyiHazirla();
    return hepsi;
}

// Recalculates the line costs of the selected invoices, each as of its own date. There is no
// database test here because SeciliBelgeler returns nothing without one, and the loop body, which
// uses it, is then never entered.
void TFaturaListe::MaliyetHesapla() {
    if (!BelgeYetkisi(YetkiKontrol::ytDuzelt, AileKodu())) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Faturaların Maliyetleri Hesaplanıyor..."), false);
    for (const auto& [id, no] : SeciliBelgeler(*this)) {
        Kitaplik::EkranArayuzu().KumSaati(true, no + QStringLiteral(" nolu evrak okunuyor..."), false);
        // An invoice whose date reads as null is passed over, since the calculation needs a day to
        // work from.
        if (const Variant tarih = BelgeTarihi(*Kitaplik::Oturum().FirmaVeritabani, id); !tarih.isNull())
            OrtakIslemler::SatirMaliyetleriniHesapla(*Kitaplik::Oturum().FirmaVeritabani, id,
                                                     tarih.toDateTime());
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    ListeyiHazirla();
}

// Urunler is emptied first, so that a call that stops for lack of a database does not leave the
// products of an earlier selection in the member.
void TFaturaListe::UrunListesiYazdir() {
    Urunler.clear();
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Evrakların ürün listesi oluşturuluyor.."), false);
    std::vector<int> idler;
    for (const auto& [id, no] : SeciliBelgeler(*this))
        idler.push_back(id);
    Urunler = BelgeUrunleri(*Kitaplik::Oturum().FirmaVeritabani, idler);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // The report takes its fields by place: the six values must stay in the order of the names
    // passed to TasarimYazdir, with both units before both quantities.
    std::vector<std::vector<QVariant>> kayitlar;
    for (const TUrun& u : Urunler)
        kayitlar.push_back({u.Kodu, u.Adi, u.Birim, u.Birim2, u.Miktar, u.Miktar2});
    TasarimYazdir(QStringLiteral("Fatura Urün Listesi.fr3"), QStringLiteral("FATURA ÜRÜN LİSTESİ"),
                  Adlar("STOK_KODU STOK_ADI BIRIM BIRIM2 MIKTAR MIKTAR2"), std::move(kayitlar));
}

// Works on the focused row, even when several are selected. FisiSil changes the wording of the
// question and is passed on to BelgeyiIptalEt, so the fate of the voucher is decided before the
// work starts. The right is asked for the kind of the row itself, not for the family's code.
void TFaturaListe::IptalEt(bool FisiSil) {
    if (OdakKaydi() < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    const int tur = OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt();
    if (tur == 66) return;
    if (!BelgeYetkisi(YetkiKontrol::ytDuzelt, tur)) return;
    const QString bas = OdakBelgeMetni(*this, "TUTAR");
    if (!Onayla(bas + (FisiSil
                           ? QStringLiteral(" Meblağlı Belge İPTAL edilecek onaylıyormusuzun")
                           : QStringLiteral(
                                 " Meblağlı Belge muhasebe fişi silinmeden İPTAL edilecek onaylıyormusuzun")),
                QStringLiteral("BELGE İPTAL EDİLECEK")))
        return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Seçilen Belge İptal Ediliyor..."), false);
    BelgeyiIptalEt(*Kitaplik::Oturum().FirmaVeritabani, OdakDegeri(QStringLiteral("ISLEM_ID")).toInt(),
                   FisiSil, OrtakIslemler::YevmiyeServisi());
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    ListeyiHazirla();
}

// The same order as in the document list: state and right, then the question, then the shared
// work. Here the question is a fixed text and does not name the document.
void TFaturaListe::IptalVazgec() {
    if (!IptalEdilmisOdakta(kIptalVazgecUyarisi, YetkiKontrol::ytDuzelt)) return;
    if (!Onayla(QStringLiteral("SEÇİLİ İŞLEM GERİ ALINACAKTIR..."),
                QStringLiteral("İPTAL İŞLEMİNDEN VAZGEÇME")))
        return;
    IptaliGeriAl(*this);
}

// Deletes the focused invoice for good, but only if it has already been cancelled. It returns
// false if any test stops it and true once the deletion has gone through.
bool TFaturaListe::IptalEdilmisiSil() {
    if (!IptalEdilmisOdakta(
            QStringLiteral("Bu Kayıt İPTAL kayıt değildir. İptal İşlemini Tamamen Silme Sadece "
                           "İPTAL edilmiş kayıt seçili iken yapılır"),
            YetkiKontrol::ytSil))
        return false;
    const int id = OdakDegeri(QStringLiteral("ISLEM_ID")).toInt();
    // A missing or empty ISLEM_ID turns into 0, so the test on the id keeps a row without a
    // document away from the chain. The consent is asked for first.
    if (!OrtakIslemler::SilmeOnayi() || id <= 0) return false;
    SayacServisi::TSayacServisi sayac(Kitaplik::Oturum().FirmaVeritabani);
    OrtakIslemler::TBelgeZinciri(*Kitaplik::Oturum().FirmaVeritabani, sayac).BelgeyiSil(id);
    ListeyiHazirla();
    return true;
}

// The base method runs first because it sets the captions on the invoice grid that are copied from
// here. The test on grAyrintili allows a call before the line view exists.
void TFaturaListe::OzelKodSutunlariniAyarla() {
    TBelgeListeFormu::OzelKodSutunlariniAyarla();
    if (!grAyrintili || !ProgramAyarlari::AyarKaynagi()) return;
    // The line view's special columns read as the invoice view's.
    const auto kopyala = [this](const QString& Kaynak, const QString& Hedef) {
        TcxGridColumn* k = Grid()->ColumnByName(Grid()->objectName() + Kaynak);
        TcxGridColumn* h = grAyrintili->ColumnByName(grAyrintili->objectName() + Hedef);
        if (k && h) h->SetCaption(k->Caption());
    };
    // The invoice grid leaves the number off its first code while the line view numbers all ten:
    // OZEL_KOD goes to OzelKod1, OZEL_KOD2 to OzelKod2, and so on up to 10.
    for (int i = 1; i <= 10; ++i)
        kopyala(i == 1 ? QStringLiteral("OZEL_KOD") : QStringLiteral("OZEL_KOD%1").arg(i),
                QStringLiteral("OzelKod%1").arg(i));
    for (int i = 1; i <= 3; ++i) {
        kopyala(QStringLiteral("OZELTARIH%1").arg(i), QStringLiteral("OzelTarih%1").arg(i));
        kopyala(QStringLiteral("OZELTUTAR%1").arg(i), QStringLiteral("OzelTutar%1").arg(i));
    }
}

void TFaturaListe::CalismaDoneminiUygula() {
    // The document dates take the working year; the due dates stay.
    aTarih->SetDonem(tadCalisilanYil);
    aTarih->CalismaDoneminiGuncelle();
}

// The other constructor has by now built the screen for fAlisFatura. Switching afterwards is
// enough, because the handlers look the family up when they run.
TFaturaListe::TFaturaListe(TFrameTipi Tip, QWidget* parent) : TFaturaListe(parent) {
    SetFrameTipi(Tip);
}

namespace {

// The family is a template argument, so the factories below need no captures. The screen is
// created without a parent, and whoever calls the factory takes charge of it.
template <TFrameTipi Tip> QWidget* FaturaListesiOlustur(const char* Ad) {
    auto* l = new TFaturaListe(Tip);
    EkranAdiVer(l, QString::fromLatin1(Ad));
    return l;
}

// The two functions at the end address these rows by index, so the income list must stay at 0 and
// the expense list at 1.
const TFrameSinifi kFaturaListeleri[] = {
    {QStringLiteral("TFatura_GelirListe"),
     [] { return FaturaListesiOlustur<fGelirFatura>("TFatura_GelirListe"); }},
    {QStringLiteral("TFatura_GiderListe"),
     [] { return FaturaListesiOlustur<fGiderFatura>("TFatura_GiderListe"); }},
};

} // namespace

std::span<const TFrameSinifi> FaturaListesiSatirlari() {
    return kFaturaListeleri;
}
// The cast holds because the factory in that row creates a TFaturaListe; the same is true of the
// expense list below.
TFaturaListe* Fatura_GelirListeOrnegi() {
    return static_cast<TFaturaListe*>(FrameOrnegi(&kFaturaListeleri[0]));
}
TFaturaListe* Fatura_GiderListeOrnegi() {
    return static_cast<TFaturaListe*>(FrameOrnegi(&kFaturaListeleri[1]));
}
