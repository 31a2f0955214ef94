// Sample windows of the document header's remaining entries: an offer's general terms put in from
// a template, an invoice's import and export tab, a production recipe's product, and the import
// file list and card.
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"
#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"
#include "platform/ui/GridTableView.h"
#include "tools/screenshots/Samples.h"

#include <QTabWidget>

namespace {

class TBosAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

TFatura* Belge(FaturaTurleri::TFaturaFrameTipi Tip) {
    static TBosAyarlar ayarlar;
    if (!ProgramAyarlari::AyarKaynagi()) ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto* f = FaturaCerceveOlustur(nullptr, Tip);
    f->resize(1380, 860);
    f->Bas.aDovizKuru->SetEditValue(1.0);
    return f;
}

} // namespace

KAVLOR_SAMPLE("fatura-teklif-genel-sartlar") {
    TFatura* f = Belge(FaturaTurleri::ftTeklifVerilen);
    f->Bas.aCariKodu_BH->SetEditValue(QStringLiteral("120.01.0007"));
    f->Bas.aCariUnvani->SetCaption(QStringLiteral("ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    f->Bas.aFaturaNo->SetEditText(QStringLiteral("T2024000031"));
    f->TabKontrol->setCurrentWidget(f->TabGenelSartlar);
    f->Ek.aGenelSartlarSablonu->SetEditValue(QStringLiteral("GS-01"));
    f->Ek.aGenelSartlarSablonuAdi->SetCaption(QStringLiteral("Standart satış şartları"));
    f->Ek.aGenelSartlar->SetEditValue(QStringLiteral(
        "1. Fiyatlarımıza KDV dahil değildir.\n2. Teslim fabrika çıkışlıdır; nakliye alıcıya aittir.\n"
        "3. Teklifimiz 15 gün geçerlidir."));
    return f;
}

KAVLOR_SAMPLE("fatura-ithalat-ihracat") {
    TFatura* f = Belge(FaturaTurleri::ftAlis);
    f->Bas.aCariKodu_BH->SetEditValue(QStringLiteral("320.01.0003"));
    f->Bas.aCariUnvani->SetCaption(QStringLiteral("ŞANGHAY TEKSTİL İTHALAT A.Ş."));
    f->Bas.aFaturaNo->SetEditText(QStringLiteral("IT-2024-0007"));
    f->AltGirisSekmeleri->setCurrentWidget(f->TabIthalatIhracat);
    f->Ek.aIthalatDosya->SetEditValue(QStringLiteral("İTH-2024-014"));
    f->Ek.aGumrukBeyanNo->SetEditValue(QStringLiteral("24340100IM012345"));
    return f;
}

KAVLOR_SAMPLE("fatura-uretim-recetesi") {
    TFatura* f = Belge(FaturaTurleri::ftUretimRecetesi);
    f->Bas.aStokKod->SetEditValue(QStringLiteral("MAMUL-001"));
    f->Bas.aStokAdi->SetCaption(QStringLiteral("Çalışma Masası 120 × 60"));
    f->Bas.aUretimMiktari->SetEditValue(10);
    f->Bas.aFaturaNo->SetEditText(QStringLiteral("R-0004"));
    return f;
}

KAVLOR_SAMPLE("ithalat-ihracat-listesi") {
    auto* l = new TIthalatIhracatListesiHizli_Sanal;
    TcxGridTableView* g = l->Grid();
    const QList<QStringList> satirlar = {{"3", "İTH-2024-014", "320.01.0003", "Pamuklu kumaş, Şanghay"},
                                         {"2", "İTH-2024-011", "320.01.0005", "Dikiş makinesi yedek parça"},
                                         {"1", "İTH-2024-002", "320.01.0003", "Örme kumaş"}};
    for (const QStringList& s : satirlar) {
        const int r = g->AppendRecord();
        for (auto [alan, i] : {std::pair{"ID", 0}, {"DOSYA_NO", 1}, {"CARI_KOD", 2}, {"ACIKLAMA", 3}})
            g->SetValue(r, g->ColumnByName(g->objectName() + QLatin1String(alan))->Index(), Variant(s[i]));
    }
    return l;
}

KAVLOR_SAMPLE("ithalat-ihracat-detay") {
    auto* k = new TIthalatIhracatDetay_Sanal;
    k->setWindowTitle(QStringLiteral("YENİ İHRACAT DOSYASI"));
    k->AcilanTip = 1;
    k->Editor("DOSYA_NO")->SetEditValue(QStringLiteral("İHR-2024-006"));
    k->Editor("DURUM")->SetEditValue(QStringLiteral("T"));
    k->Editor("CARI_KOD")->SetEditValue(QStringLiteral("120.02.0011"));
    k->aCariUnvani->SetCaption(QStringLiteral("HAMBURG MODA GMBH"));
    k->Editor("ACIKLAMA")->SetEditValue(QStringLiteral("Hazır giyim ihracatı, Hamburg"));
    k->Editor("IADE_ISLEM_TURU")->SetEditValue(QStringLiteral("301"));
    k->Editor("DOVIZ_CINSI")->SetEditValue(2);
    k->Editor("DOVIZ_KURU")->SetEditValue(35.1234);
    k->Editor("DOVIZ_TUTAR")->SetEditValue(12500.0);
    k->Editor("GUMRUK_MUDURLUGU")->SetEditValue(QStringLiteral("Halkalı Gümrük Müdürlüğü"));
    return k;
}

KAVLOR_SAMPLE("fatura-genel-indirim") {
    TFatura* f = Belge(FaturaTurleri::ftSatis);
    f->Bas.aCariKodu_BH->SetEditValue(QStringLiteral("120.01.0007"));
    f->Bas.aCariUnvani->SetCaption(QStringLiteral("ÇAĞLAYAN GIDA TİCARET LTD. ŞTİ."));
    f->Bas.aFaturaNo->SetEditText(QStringLiteral("A2024000112"));
    f->SatirlariTemizle();
    for (const auto& [kod, ad, miktar, fiyat] :
         std::initializer_list<std::tuple<const char*, const char16_t*, double, double>>{
             {"ST-0012", u"ÇAY 1 KG", 4, 125}, {"ST-0031", u"TOZ ŞEKER 5 KG", 2, 250}}) {
        const int i = f->SatirEkle();
        auto& s = f->Hesap.Satirlar[size_t(i)];
        s.grStokKodu = QLatin1String(kod);
        s.grStokAdi = QString::fromUtf16(ad);
        s.grBirim = QStringLiteral("Adet");
        s.grMiktar = miktar;
        s.grBirimFiyat = fiyat;
        s.grKdvOran = Currency(10);
        f->Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
    }
    f->Kalemler.grFaturaModel->Yenile();
    f->AltGirisSekmeleri->setCurrentWidget(f->TabGenelIndirim);
    f->Bas.aISKtutar->SetEditValue(Currency(50));
    return f;
}
