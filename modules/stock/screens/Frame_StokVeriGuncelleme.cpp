/*
 * Runs a price import in two steps over one shared row list. SablonAyarla puts a template into
 * fSablon, Hazirla reads the chosen file through it into fSatirlar, Goster paints those rows into
 * the read-only grid, and Kaydet hands the same rows to the store and then resets the screen.
 * Kaydet works on whatever the last Hazirla left behind, so a changed template, file or option
 * reaches the stored rows only after the file is read again.
 */
#include "modules/stock/screens/Frame_StokVeriGuncelleme.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace StokFiyatDosyasi;

namespace {

// clang-format off
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {"SiraNo", u"Sıra No", "Integer"},
    {.Alan = "StokKodu", .Baslik = u"Stok Kodu", .Toplam = skCount, .ToplamBicimi = "0 Adet"},
    {"StokAdi", u"Stok Adı"},
    {"Aciklama", u"Açıklama"},
    {"Baslangic", u"Başlangıç Tarihi", "DateTime"},
    {"Bitis", u"Bitiş Tarihi", "DateTime"},
    {"FiyatGrubu", u"Fiyat Grubu"},
    {"FiyatTipi", u"Fiyat Tipi"},
    {"DovizCinsi", u"Döviz Cinsi"},
    {"Yontem", u"Hesaplama Yöntemi"},
    {"KarOrani", u"Kar Oranı", "Currency"},
    {.Alan = "Fiyati", .Baslik = u"Fiyatı", .Tur = "Float", .Bicim = ",0.00######"},
    {"Aktif", u"Aktif", "Boolean"},
    {"GercekStokKodu", u"Gerçek Stok Kodu"},
    {"Durum", u"Durum"},
};
// clang-format on

using TSecenek = MurvaExpress::TFiltreSatiri<TStok_VeriGuncelleme>;
// How the rows find their cards, and whether the file's first line is a heading: it is only when the
// user says so, a file of data alone keeps its first row.
// clang-format off
const TSecenek kSecenekler[] = {
    {.Uye = &TStok_VeriGuncelleme::aEslestirme, .Grup = u"Seçenekler", .Baslik = u"Eşleştirme Alani", .Ad = "aEslestirme",
     .Secenekler = u"Stok Kodu;Özel Stok Kodu 1;Özel Stok Kodu 2;Özel Stok Kodu 3;Özel Stok Kodu 4;Özel Stok Kodu 5;Özel Stok Kodu 6;Barkod",
     .Degisince = MurvaExpress::fdYok},
    {.Uye = &TStok_VeriGuncelleme::aIlkSatirBaslik, .Grup = u"Seçenekler", .Baslik = u"İlk satır başlık satırıdır", .Ad = "aIlkSatirBaslik",
     .Varsayilan = 1, .Degisince = MurvaExpress::fdYok},
};
// clang-format on

QString YontemMetni(int Y) {
    // A text's position is the method number carried by the file rows, so 1 gives "Son Alış + Kar
    // Oranı"; inserting a text anywhere but at the end would relabel the methods after it.
    static const QStringList m = {QStringLiteral("Sabit"), QStringLiteral("Son Alış + Kar Oranı"),
                                  QStringLiteral("Ort. Alış + Kar Oranı"),
                                  QStringLiteral("Sabit Fiyat + Kar Oranı")};
    // A number outside 0 to 3, such as 4 or -1, gives an empty cell instead of an index beyond the
    // list.
    return Y >= 0 && Y < m.size() ? m[Y] : QString();
}

} // namespace

TStok_VeriGuncelleme::TStok_VeriGuncelleme(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_VeriGuncelleme"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("HARİCİ DOSYADAN STOK FİYATLARINI GÜNCELLE");
    FrameKontrol1->Komutlar = {fkHazirla, fkKayit};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };

    auto* ust = new QHBoxLayout;
    // The template, its name beside its button, and the file, each picked with its button.
    using T = TStok_VeriGuncelleme;
    using MurvaExpress::fdYok;
    // The table is static, so its click handlers capture nothing and reach the screen through the
    // E they are given.
    static constexpr TSecenek kDosyalar[] = {
        {.Uye = &T::aSablon, .Grup = u"Dosyalar", .Baslik = u"Şablon :", .Ad = "aSablon", .Degisince = fdYok},
        {.Grup = u"Dosyalar",
         .Baslik = u"...",
         .Ad = "btnSablonSec",
         .Bayraklar = MurvaExpress::fbYanina,
         .Degisince = fdYok,
         .Tiklaninca =
             [](T& E) {
                 // The search starts from the text already typed and asks for vatStokFiyat
                 // templates, the same kind SablonAyarla looks up, so that a picked code can be
                 // found there.
                 KodGirisi::TSecimIstegi istek;
                 istek.Tur = KodGirisi::slSablon;
                 istek.AltTur = int(vatStokFiyat);
                 istek.AramaMetni = E.aSablon->text().trimmed();
                 istek.SutunAdlari = SablonAlanlari();
                 QString kod;
                 if (KodGirisi::SecimListesiAc(istek, kod)) E.SablonAyarla(kod);
             }},
        {.Uye = &T::aSablonAdi,
         .Grup = u"Dosyalar",
         .Ad = "aSablonAdi",
         .Bayraklar = MurvaExpress::fbYanina | MurvaExpress::fbGenis,
         .Degisince = fdYok},
        {.Uye = &T::aDosya,
         .Grup = u"Dosyalar",
         .Baslik = u"Dosya Seçiniz :",
         .Ad = "aDosya",
         .Degisince = fdYok},
        {.Grup = u"Dosyalar",
         .Baslik = u"...",
         .Ad = "btnDosyaSec",
         .Bayraklar = MurvaExpress::fbYanina | MurvaExpress::fbIlkGenis,
         .Degisince = fdYok,
         .Tiklaninca =
             [](T& E) {
                 // The name is empty when the dialog is cancelled; the path entered before then
                 // stays.
                 const QString d =
                     QFileDialog::getOpenFileName(&E, QStringLiteral("Dosya Seçiniz"), E.aDosya->text());
                 if (!d.isEmpty()) E.aDosya->setText(d);
             }},
    };
    auto* dosyalar = new QGroupBox(QStringLiteral("Dosyaları Seçiniz"), this);
    ust->addWidget(dosyalar, 1);
    MurvaExpress::TFiltreBandi bant(this, ust);
    bant.GrupFormu(QStringLiteral("Dosyalar"), new QFormLayout(dosyalar));
    bant.Kur(std::span<const TSecenek>(kDosyalar), this);
    // Must follow the first Kur, which creates aSablon. editingFinished comes with Enter or on
    // leaving the field and is not raised by the setText in SablonAyarla, so the two do not call
    // each other in a loop. An empty field is passed over: fSablon keeps the last template found.
    connect(aSablon, &QLineEdit::editingFinished, this, [this] {
        if (!aSablon->text().trimmed().isEmpty()) SablonAyarla(aSablon->text());
    });
    bant.Kur(std::span<const TSecenek>(kSecenekler), this);

    grSatirlar = new TcxGridTableView(this);
    grSatirlar->setObjectName(QStringLiteral("grSatirlar"));
    MurvaExpress::SutunlariKur(grSatirlar, kSutunlar);
    grSatirlar->SetEditing(false);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(grSatirlar, 1);
}

// A failed lookup leaves a blank record in fSablon, and its empty KODU is what makes Hazirla
// refuse to read. The typed code stays in aSablon so the user can correct it.
bool TStok_VeriGuncelleme::SablonAyarla(const QString& Kod) {
    Kitaplik::TSablonKaydi s;
    if (!Kitaplik::SablonKaydiOku(Variant(Kod.trimmed()), 0, vatStokFiyat, s)) {
        fSablon = Kitaplik::TSablonKaydi();
        aSablonAdi->clear();
        return false;
    }
    fSablon = s;
    aSablon->setText(s.KODU);
    aSablonAdi->setText(s.SABLON_ADI);
    // The path is replaced only when the code differs from the last one found. With template A
    // loaded and another file picked by hand, confirming A again keeps that file; switching to B
    // brings B's stored location.
    if (s.KODU != fEskiSablonKodu) aDosya->setText(s.DOSYA_KONUM);
    fEskiSablonKodu = s.KODU;
    return true;
}

// The database, template and path checks come before anything is cleared, so a false from one of
// them leaves the earlier rows on the screen and still ready to save.
bool TStok_VeriGuncelleme::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    if (fSablon.KODU.isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Lütfen verilerin alınacağı Şablonu seçiniz."),
                         QStringLiteral("HATA"), Kitaplik::mrTehlike);
        Kitaplik::OdakVer(aSablon);
        return false;
    }
    if (aDosya->text().trimmed().isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Lütfen verilerin alınacağı kaynak dosyayı seçiniz."),
                         QStringLiteral("HATA"), Kitaplik::mrTehlike);
        Kitaplik::OdakVer(aDosya);
        return false;
    }
    fSatirlar.clear();
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Veri Kaynağı Okunuyor.."), false);
    try {
        // The combo's index is cast straight to the enum, so the choices in kSecenekler must keep
        // the enum's order: index 0 is "Stok Kodu", index 7 is "Barkod".
        fSatirlar = DosyaOku(*db, fSablon, aDosya->text().trimmed(),
                             TEslestirmeAlani(aEslestirme->currentIndex()), aIlkSatirBaslik->isChecked());
    } catch (const std::exception& e) {
        // The whole file or nothing: a row that does not read is named, and nothing is kept.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        // fSatirlar was emptied before the read and an exception skips the assignment, so this
        // call empties the grid as well and Kaydet finds nothing to store.
        Goster();
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrTehlike);
        return false;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    Goster();
    return true;
}

// Rebuilds the grid from fSatirlar, grid record i being element i; an empty vector gives an empty
// grid. It has to run after each change of the vector, or the screen shows rows that are no longer
// held.
void TStok_VeriGuncelleme::Goster() {
    grSatirlar->BeginUpdate();
    grSatirlar->SetRecordCount(int(fSatirlar.size()));
    for (int i = 0; i < int(fSatirlar.size()); ++i) {
        const TDosyaSatiri& s = fSatirlar[size_t(i)];
        // The values go in by position: entry c lands in column c of kSutunlar. A column added or
        // moved there needs the same change here, or every value after it falls under the wrong
        // caption.
        const QList<Variant> h = {
            Variant(s.SatirNo),
            Variant(s.StokKodu),
            Variant(s.StokAdi),
            Variant(s.Aciklama),
            HucreDegeri::Tarih(s.Baslangic),
            HucreDegeri::Tarih(s.Bitis),
            Variant(s.FiyatGrubu),
            Variant(s.FiyatTipi == 0 ? QStringLiteral("Alış") : QStringLiteral("Satış")),
            Variant(KavData::DovizKodu(s.DovizCinsi)),
            Variant(YontemMetni(s.HesaplamaYontemi)),
            Variant(s.KarOrani),
            Variant(s.Fiyati),
            Variant(s.Aktif),
            Variant(s.GercekStokKodu),
            Variant(s.Yeni ? QStringLiteral("Yeni") : QString())};
        for (int c = 0; c < h.size(); ++c)
            grSatirlar->SetValue(i, c, h[c]);
    }
    grSatirlar->EndUpdate();
}

// A cancelled save keeps the rows and the template, so the user can save again without reading the
// file; a completed one clears them, so the same rows are not stored twice.
bool TStok_VeriGuncelleme::Kaydet() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db || fSatirlar.empty()) return false;
    Kitaplik::TEkranArayuzu& ekran = Kitaplik::EkranArayuzu();
    ekran.KumSaati(true, QStringLiteral("Fiyatlar Aktarılıyor..."), false);
    // The progress bar with its "İptal": a stop leaves the database as it was.
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = true;
    // The continue flag is raised before the bar starts because it belongs to the session: a stop
    // left over from an earlier run would otherwise end this one at its first row.
    ekran.IslemDurumuBaslat(0, true, true, double(fSatirlar.size()));
    // The guard closes the bar and the wait cursor on every way out, including an exception from
    // DosyayiKaydet.
    const TScopeGuard bitti([&ekran] {
        ekran.IslemDurumuBitir();
        ekran.KumSaati(false, QString(), false);
    });
    // The callback moves the bar on and then returns the session's continue flag, which is how a
    // press on "İptal" reaches the running save.
    const int sonuc =
        DosyayiKaydet(*db, fSatirlar, StokEkranlari::KdvOrani(), [&ekran](int Sira, int, const QString& Ad) {
            ekran.IslemDurumuIlerlet(true, Ad, Sira);
            return Kitaplik::Oturum().Komutlar.IslemDevamEtsin;
        });
    // Only a negative result counts as cancelled; zero goes on as a finished save.
    if (sonuc < 0) {
        Kitaplik::Bildir(QStringLiteral("İşlem iptal edildi. Hiçbir fiyat kaydedilmedi."),
                         QStringLiteral("İPTAL"));
        return false;
    }
    ekran.IslemMesajiGoster(imtIslemTamam, QString(), 900);
    fSatirlar.clear();
    Goster();
    aSablon->clear();
    aSablonAdi->clear();
    aDosya->clear();
    // With the old code forgotten too, choosing the same template again fills in its stored file
    // location, since aDosya has just been cleared.
    fSablon = Kitaplik::TSablonKaydi();
    fEskiSablonKodu.clear();
    return true;
}
