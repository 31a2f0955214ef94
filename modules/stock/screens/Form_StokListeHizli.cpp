/*
 * Shows the stock cards in a modal grid from which one card or several ticked ones are taken.
 * Execute empties the last result, has Listele run the query and shows the form; Secildi copies
 * the outcome from the grid into the public result fields, which hold it until the next Execute.
 * Adding and changing go through the stock card's form, after which the list is queried again and
 * the focus put on the card concerned. Deleting asks first and works by stock code.
 */
#include "modules/stock/screens/Form_StokListeHizli.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/stock/StokKarti.h"
#include "modules/stock/StokListesi.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

using namespace MurvaExpress;

namespace {

constexpr TListeTanimi kTanim("Stok_ListeHizli_Sanal", u"STOK LİSTESİ", "STOK", "grListe", 1040, 520, true);

// Changes the shown text and not the cell's value: 0 appears as "Ticari Mal", 5 as "Yardımcı
// Madde", while 6 or a negative number stays as it is.
void StokTuruSutunu(TcxGridColumn* c) {
    c->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        // The position in this list is the stored number, so entries must keep their order and a
        // new one goes at the end.
        static const QStringList turler = {QStringLiteral("Ticari Mal"), QStringLiteral("Sabit Kıymet"),
                                           QStringLiteral("Gider"),      QStringLiteral("Hizmet"),
                                           QStringLiteral("Hammadde"),   QStringLiteral("Yardımcı Madde")};
        bool sayi = false;
        // toInt gives 0 for an empty or unreadable text; without the flag such a cell would show
        // the first name.
        const int n = Metin.toInt(&sayi);
        if (sayi && n >= 0 && n < turler.size()) Metin = turler[n];
    };
}

// clang-format off
constexpr TListeSutunu kSutunlar[] = {
    {.Alan = "SEC", .Baslik = u"Seç", .Tur = "Boolean", .Alansiz = true, .Genislik = 40},
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "STOK_KODU", .Baslik = u"Stok Kodu", .Toplam = skCount, .ToplamBicimi = "0 Adet"},
    {.Alan = "STOK_KOD_FIRMA", .Baslik = u"Stok Kodu Firma 1", .Gorunur = false},
    {.Alan = "STOK_ADI", .Baslik = u"Stok Adı", .Genislik = 280},
    {.Alan = "STOK_TURU", .Baslik = u"Stok Türü", .Tur = "Integer", .Genislik = 110, .Hazirla = StokTuruSutunu},
    {.Alan = "BARKOD", .Baslik = u"Barkod", .Gorunur = false},
    {.Alan = "BAKIYE_MIKTAR", .Baslik = u"Bakiye Miktarı", .Tur = "Float", .Bicim = ",#.#"},
    {.Alan = "BIRIM", .Baslik = u"Birim", .Genislik = 70},
    {.Alan = "STOK_GRUP_ADI", .Baslik = u"Grup Adı", .Gorunur = false},
    {.Alan = "OZEL_KOD_ACIKLAMA_1", .Baslik = u"Özel Kod 1", .Gorunur = false},
    {.Alan = "OZEL_KOD_ACIKLAMA_2", .Baslik = u"Özel Kod 2", .Gorunur = false},
    {.Alan = "OZEL_KOD_ACIKLAMA_3", .Baslik = u"Özel Kod 3", .Gorunur = false},
    {.Alan = "OZEL_KOD_ACIKLAMA_4", .Baslik = u"Özel Kod 4", .Gorunur = false},
};
// clang-format on

} // namespace

// Measured in the control's own font, so a font set later needs a new call. With an "8" 7 pixels
// wide the result is 30 * 7 + 16 = 226.
int StokKoduGenisligi(const QWidget* Kontrol) {
    // STOK.STOK_KODU holds 30 characters; a code of digits and capitals of that length shows whole.
    return QFontMetrics(Kontrol->font()).horizontalAdvance(QString(30, u'8')) + 16;
}

TStok_ListeHizli_Sanal::TStok_ListeHizli_Sanal(QWidget* parent) : TBazListeFormu(kTanim, parent) {
    SutunlariKur(kSutunlar);
    // The rights are looked up under this name, which differs from the class's own.
    YetkiEkraniAyarla(QStringLiteral("TStok_HizliListesi"));
    SatirsizSecimIptal = true;
    SerbestSorgu(StokListesi::StokListesiSorgusu());
    // Editing is switched on for the tick column, the one column unlocked here.
    Grid()->SetEditing(true);
    if (TcxGridColumn* c = SutunBul(QStringLiteral("SEC"))) c->SetReadOnly(false);
    if (TcxGridColumn* c = SutunBul(QStringLiteral("STOK_KODU"))) c->SetWidth(StokKoduGenisligi(this));
    // Replaces the captions of the column table: i = 1 asks for setting 60 and i = 4 for setting
    // 63.
    for (int i = 1; i <= 4; ++i)
        if (TcxGridColumn* c = SutunBul(QStringLiteral("OZEL_KOD_ACIKLAMA_%1").arg(i)))
            c->SetCaption(
                StokEkranlari::AyarMetni(uint8_t(59 + i), QStringLiteral("Stok Özel Kod (%1)").arg(i)));

    fBaslik = new QLabel(this);
    fBaslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = fBaslik->font();
    f.setBold(true);
    fBaslik->setFont(f);
    fAranan = new QLabel(this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    UstBolum()->addWidget(fBaslik);
    UstBolum()->addStretch();
    UstBolum()->addWidget(new QLabel(QStringLiteral("Aranan :"), this));
    UstBolum()->addWidget(fAranan);

    KomutlariKur({{lkTamam, {}, QStringLiteral("btnTamam")},
                  {lkEkle, [this] { StokEkle(); }, QStringLiteral("btnEkle")},
                  {lkDuzelt, [this] { StokDuzelt(); }, QStringLiteral("btnDuzelt")},
                  {lkSil, [this] { Sil(); }, QStringLiteral("btnSil")},
                  {lkBul, {}, QStringLiteral("btnBul")},
                  {lkIptal, {}, QStringLiteral("btnIptal")}});
}

// The trimmed text is kept so that StokDuzelt can repeat the same search. Blank text counts as no
// search and goes to the query as null, not as an empty string.
void TStok_ListeHizli_Sanal::Listele(const QString& Aranan) {
    fArananMetin = Aranan.trimmed();
    const bool filtreli = !fArananMetin.isEmpty();
    fBaslik->setText(filtreli ? QStringLiteral("STOK HESAPLARI LİSTESİ (FİLTRELİ ARAMA)")
                              : QStringLiteral("STOK HESAPLARI LİSTESİ (KULLANILANLAR)"));
    fAranan->setText(fArananMetin);
    // Turkish upper case on both sides: "ış" finds "IŞIK".
    Baglanti()
        ->Parametre(QStringLiteral("ARANAN"))
        ->SetAsVariant(filtreli ? Variant(Donusumler::BuyukHarfTR(fArananMetin)) : Variant::null());
    // Set on each run along with the search text, before Yenile reads the list with them.
    Baglanti()->Parametre(QStringLiteral("STOKTIPI"))->SetAsVariant(Variant::null());
    Baglanti()->Parametre(QStringLiteral("TARIH"))->SetAsVariant(Variant::null());
    Yenile();
}

// The results are emptied before the access check, so a refused or cancelled call leaves nothing
// of an earlier choice behind.
bool TStok_ListeHizli_Sanal::Execute(const QString& Aranan, bool CokluSecim) {
    StokKodu.clear();
    StokAdi.clear();
    Barkod.clear();
    SecilenStokKodlari.clear();
    BirdenFazlaSecim = false;
    if (!ErisimDenetle()) return false;
    // This visibility is also what Secildi goes by when it decides whether ticks count.
    if (TcxGridColumn* c = SutunBul(QStringLiteral("SEC"))) c->SetVisible(CokluSecim);
    Listele(Aranan);
    // Row 0 is the first row as displayed; RowRecordIndex turns it into the record index that the
    // focus is set by.
    if (Grid()->RecordCount() > 0 && OdakKaydi() < 0)
        Grid()->SetFocusedRecordIndex(Grid()->RowRecordIndex(0));
    return Goster();
}

void TStok_ListeHizli_Sanal::Isaretle(int Kayit, bool Secili) {
    if (TcxGridColumn* c = SutunBul(QStringLiteral("SEC")))
        Grid()->SetValue(Kayit, c->Index(), Variant(Secili));
}

// The record number is tested for its sign alone; the values come from the focused row. With the
// focus on A and ticks on B and C, StokKodu is A, SecilenStokKodlari holds B and C, and
// BirdenFazlaSecim is true, as it is with a single tick.
void TStok_ListeHizli_Sanal::Secildi(int Kayit) {
    SecilenStokKodlari.clear();
    if (Kayit < 0) {
        StokKodu.clear();
        StokAdi.clear();
        Barkod.clear();
        BirdenFazlaSecim = false;
        return;
    }
    TcxGridColumn* sec = SutunBul(QStringLiteral("SEC"));
    TcxGridColumn* kod = SutunBul(QStringLiteral("STOK_KODU"));
    if (sec && sec->Visible())
        for (int k = 0; k < Grid()->RecordCount(); ++k)
            if (Grid()->Value(k, sec->Index()).toBool())
                SecilenStokKodlari << Grid()->Value(k, kod->Index()).toString().trimmed();
    StokKodu = OdakDegeri(QStringLiteral("STOK_KODU")).toString().trimmed();
    StokAdi = OdakDegeri(QStringLiteral("STOK_ADI")).toString().trimmed();
    Barkod = OdakDegeri(QStringLiteral("BARKOD")).toString().trimmed();
    BirdenFazlaSecim = !SecilenStokKodlari.isEmpty();
}

bool TStok_ListeHizli_Sanal::StokEkle() {
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ STOK KARTI"));
    if (!kart->Ac(-1)) return false;
    // Listed without a search text, since the new card need not hold the old one and KaydaGit
    // could then not find it.
    Listele(QString());
    KaydaGit(kart->Kart().ID);
    return true;
}

bool TStok_ListeHizli_Sanal::StokDuzelt() {
    if (OdakKaydi() < 0 || !YetkiVar(YetkiKontrol::ytKayit)) return false;
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(OdakDegeri(QStringLiteral("STOK_ADI")).toString());
    // Taken before the card opens, because the list is read again afterwards and the focus has to
    // be put back by ID.
    const int id = OdakDegeri(QStringLiteral("ID")).toInt();
    if (!kart->Ac(id)) return false;
    Listele(fArananMetin);
    KaydaGit(id);
    return true;
}

bool TStok_ListeHizli_Sanal::Sil() {
    if (!Kitaplik::Oturum().FirmaVeritabani || OdakKaydi() < 0) return false;
    // Code and name are copied out of the focused row first; the question, the check for movements
    // and the deletion then all use the same card.
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    const QString kod = OdakDegeri(QStringLiteral("STOK_KODU")).toString().trimmed();
    const QString ad = OdakDegeri(QStringLiteral("STOK_ADI")).toString().trimmed();
    QString hata;
    const TSilmeOnayi onay{
        .Soru = kod + QStringLiteral(" - ") + ad +
                QStringLiteral(" \nadlı stok kartı ve fiyat tanımları silinecektir. Onaylıyormusunuz ?"),
        .KullanimMetni =
            u'"' + kod +
            QStringLiteral("\" Kodlu kayıt işlem görmüştür.\rÖncelikle bu koda ait işlemleri siliniz."),
        .Kullanimda = [&] { return StokKarti::StokHareketiVar(db, kod); }};
    return OnayliSil(onay, [&](int) { return StokKarti::StokKartiSil(db, kod, hata); });
}

TStok_ListeHizli_Sanal* Stok_ListeHizli_SanalOrnegi() {
    return ListeOrnegi<TStok_ListeHizli_Sanal>();
}
