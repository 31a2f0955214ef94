// Sample window of the document lists: the sales-invoice list with a month of invoices, one of them
// cancelled (drawn red), as the bookkeeper sees it after "Hazırla"; and the all-transactions list.
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/documents/screens/Frame_TumIslemler.h"
#include "platform/ui/GridTableView.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/KodGirisi.h"

KAVLOR_SAMPLE("belge-listesi-satis-faturalari") {
    auto* l = new TBazIslemListe(*IslemListesiTanimi(QStringLiteral("TBazIslemListe_SatisFaturalari")));
    l->aCariKodu->SetEditText(QStringLiteral("120.01.005"));
    TcxGridTableView* g = l->Grid();
    auto yaz = [g](int k, const char* Alan, const Variant& v) {
        if (TcxGridColumn* c = g->ColumnByName(QStringLiteral("grListe") + QString::fromLatin1(Alan)))
            g->SetValue(k, c->Index(), v);
    };
    const struct {
        int Gun, Tur;
        const char* No;
        const char16_t* Cari;
        double Ara;
    } satirlar[] = {{28, 13, "A2024000157", u"YILMAZ GIDA SAN. VE TİC. LTD. ŞTİ.", 12450},
                    {27, 13, "A2024000156", u"DEMİR YAPI MALZEMELERİ A.Ş.", 3820.5},
                    {27, 66, "A2024000155", u"ÖZKAN OTOMOTİV", 1500},
                    {26, 13, "A2024000154", u"ÇELİK MAKİNA İMALAT", 27800},
                    {24, 13, "A2024000153", u"YILMAZ GIDA SAN. VE TİC. LTD. ŞTİ.", 640},
                    {22, 13, "B2024000021", u"ŞAHİN TEKSTİL", 9150.75},
                    {20, 13, "A2024000152", u"GÜNEŞ ECZA DEPOSU", 18300},
                    {18, 13, "A2024000151", u"KARADENİZ NAKLİYAT", 2200}};
    for (const auto& s : satirlar) {
        const int k = g->AppendRecord();
        yaz(k, "TARIH", TDateTime::fromQDate(QDate(2024, 3, s.Gun)));
        yaz(k, "ISLEM_KODU", s.Tur);
        yaz(k, "ISLEM_KODU2", s.Tur == 66 ? 13 : 0);
        yaz(k, "BELGE_NO", QString::fromLatin1(s.No));
        yaz(k, "ORJINAL_DOVIZ_CINSI", 0);
        yaz(k, "CARI_KOD_UNVANI", QString::fromUtf16(s.Cari));
        yaz(k, "ORJINAL_ARA_TOPLAM", Currency::fromDouble(s.Ara));
        yaz(k, "ORJINAL_KDV_TUTAR", Currency::fromDouble(s.Ara * 0.2));
        yaz(k, "ORJINAL_GENEL_TOPLAM", Currency::fromDouble(s.Ara * 1.2));
    }
    l->resize(1280, 640);
    return l;
}

KAVLOR_SAMPLE("tum-islemler") {
    auto* l = new TYonetim_Tum_Islemler_Liste;
    TcxGridTableView* g = l->grListe1();
    const struct {
        int Tur;
        const char* No;
        double Tutar;
    } satirlar[] = {{1, "SF-000124", 1180}, {66, "AF-000031", 590}, {55, "DEVİR", 2500}};
    for (const auto& s : satirlar) {
        const int k = g->AppendRecord();
        g->SetValue(k, l->Sutun(QStringLiteral("SEC")), Variant(false));
        g->SetValue(k, l->Sutun(QStringLiteral("TARIH")), Variant(TDateTime::fromQDate(QDate(2026, 12, 20))));
        g->SetValue(k, l->Sutun(QStringLiteral("ISLEM_KODU")), Variant(s.Tur));
        g->SetValue(k, l->Sutun(QStringLiteral("BELGE_NO")), Variant(QString::fromUtf8(s.No)));
        g->SetValue(k, l->Sutun(QStringLiteral("ORJINAL_GENEL_TOPLAM")),
                    Variant(Currency::fromDouble(s.Tutar)));
    }
    l->resize(1100, 520);
    return l;
}
