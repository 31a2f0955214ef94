// Sample window of the document screen: a sales invoice of 20 lines to a customer, with its totals.
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "tools/screenshots/Samples.h"

namespace {

// A settings source that reports itself as open and answers null for every field, so the invoice
// screen can ask for settings without a database. Code that reads a setting through it has to cope
// with null.
class TBosAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

} // namespace

KAVLOR_SAMPLE("fatura-satis-20-satir") {
    // Static because only its address is handed to ProgramAyarlari, which may use it after this
    // function has returned. A source that is already registered is kept, and the choice is
    // settled before the frame is created.
    static TBosAyarlar ayarlar;
    if (!ProgramAyarlari::AyarKaynagi()) ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto* f = FaturaCerceveOlustur(nullptr, FaturaTurleri::ftSatis);
    f->resize(1380, 860);
    f->Bas.aCariKodu_BH->SetEditValue(QStringLiteral("120.01.0007"));
    f->Bas.aCariUnvani->SetCaption(QStringLiteral("ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    f->Bas.aAdresi->SetCaption(QStringLiteral("Atatürk Bulvarı No: 112 Çankaya / ANKARA"));
    f->Bas.aFaturaNo->SetEditText(QStringLiteral("A2024000142"));
    f->Bas.aAciklama->SetEditValue(QStringLiteral("Satış Ft. - ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    f->Bas.aDovizKuru->SetEditValue(1.0);
    f->Bas.aDovizKuruRapor->SetEditValue(32.5);
    f->Bas.aAciklama->SetEditValue(QStringLiteral("Satış Ft. - ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    const QStringList adlar = {
        QStringLiteral("Türk Kahvesi 100 g"),   QStringLiteral("Çay Rize Filiz 1 kg"),
        QStringLiteral("Şeker Küp 1 kg"),       QStringLiteral("Zeytinyağı Sızma 1 lt"),
        QStringLiteral("Ayçiçek Yağı 5 lt"),    QStringLiteral("Pirinç Osmancık 2,5 kg"),
        QStringLiteral("Bulgur Pilavlık 1 kg"), QStringLiteral("Kırmızı Mercimek 1 kg"),
        QStringLiteral("Nohut 1 kg"),           QStringLiteral("Makarna Burgu 500 g"),
        QStringLiteral("Un Çok Amaçlı 5 kg"),   QStringLiteral("Domates Salçası 830 g"),
        QStringLiteral("Biber Salçası 650 g"),  QStringLiteral("Beyaz Peynir 1 kg"),
        QStringLiteral("Kaşar Peyniri 500 g"),  QStringLiteral("Tereyağı 250 g"),
        QStringLiteral("Yumurta 30'lu"),        QStringLiteral("Süt Tam Yağlı 1 lt"),
        QStringLiteral("Yoğurt 2 kg"),          QStringLiteral("Ekmeklik Buğday Unu 10 kg")};
    // Starts from an empty list, so that the picture holds exactly the twenty products named
    // above.
    f->SatirlariTemizle();
    for (int i = 0; i < adlar.size(); ++i) {
        const int s = f->SatirEkle();
        // Fetched anew after each SatirEkle, so no reference is held while a row is being added.
        auto& h = f->Hesap.Satirlar[size_t(s)];
        h.grStokKodu = QStringLiteral("ST%1").arg(1001 + i);
        h.grStokAdi = adlar[i];
        // Every fourth line is sold by the case, the others by the piece. The unit and the first
        // unit name are set together to the same text.
        h.grBirim = h.grBirimAdi[0] = i % 4 == 3 ? QStringLiteral("KOLİ") : QStringLiteral("ADET");
        // Spreads the quantities between 1 and 24 without random numbers, so the picture stays the
        // same from run to run: i = 1 gives 8, and i = 4 gives 1 + 28 % 24 = 5.
        h.grMiktar = 1 + (i * 7) % 24;
        h.grBirimFiyat = 12.5 + i * 17.35;
        h.grKdvOran = Currency(i % 5 == 0 ? 20 : 10);
        h.grIskOran[0] = Currency(i % 3 == 0 ? 5 : 0);
        // Called once the quantity, price and rates of the line are in place, as the calculation
        // works from them.
        f->Hesap.SatirHesapla(s, FaturaSatiri::grMiktar);
    }
    // The loop wrote to the rows of Hesap directly and not through the grid, so the model is
    // refreshed once at the end.
    f->Kalemler.grFaturaModel->Yenile();
    f->SutunBasliklariniAyarla();
    return f;
}
