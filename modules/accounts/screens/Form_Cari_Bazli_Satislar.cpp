#include "modules/accounts/screens/Form_Cari_Bazli_Satislar.h"

#include "modules/accounts/CariRaporlari.h"
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>
#include <QFormLayout>

using namespace CariRaporEkranlari;
using namespace MurvaExpress;

TFatura_Cari_Bazli_Satislar::TFatura_Cari_Bazli_Satislar(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("CARİ HESABA GÖRE SATIŞ LİSTESİ"),
                          QStringLiteral("Fatura Cari Bazlı Satış Listesi"),
                          TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    aTarihAraligi = new TvxTarihAraligi(this);
    aTarihAraligi->SetDonem(tadCalisilanYil);
    FiltreGrubu(QStringLiteral("Tarih Aralığı"))->addRow(aTarihAraligi);
    const QString m = QStringLiteral("String"), p = QStringLiteral("Currency");
    const QString b = QStringLiteral(",0.00;-,0.00;''");
    fSutunlar = {Sutun(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Hesap Kodu"), m),
                 Sutun(QStringLiteral("CARI_KOD_UNVANI"), QStringLiteral("Ünvanı"), m),
                 Sutun(QStringLiteral("ORJINAL_DOVIZ_CINSI"), QStringLiteral("Döviz Cinsi"),
                       QStringLiteral("Integer")),
                 Sutun(QStringLiteral("ADET"), QStringLiteral("Fatura Adet"), QStringLiteral("Integer")),
                 Sutun(QStringLiteral("BRUT_TUTAR"), QStringLiteral("Brüt Tutar"), p, true, b),
                 Sutun(QStringLiteral("ISKONTO_TUTAR"), QStringLiteral("İskonto Tutar"), p, true, b),
                 Sutun(QStringLiteral("ARA_TOPLAM"), QStringLiteral("Ara Toplam"), p, true, b),
                 Sutun(QStringLiteral("KDV_TUTAR"), QStringLiteral("K.D.V."), p, true, b),
                 Sutun(QStringLiteral("OTV"), QStringLiteral("Ö.T.V."), p, false, b),
                 Sutun(QStringLiteral("STOPAJ"), QStringLiteral("STOPAJ"), p, false, b),
                 Sutun(QStringLiteral("OZEL_ILETISIM"), QStringLiteral("ÖZEL İLETİŞİM VERGİSİ"), p, false, b),
                 Sutun(QStringLiteral("GENEL_TOPLAM"), QStringLiteral("GENEL TOPLAM"), p, true, b),
                 Sutun(QStringLiteral("TOPLAM_MIKTAR"), QStringLiteral("TOPLAM MİKTAR"),
                       QStringLiteral("Float"), false, QStringLiteral(",0.########"))};
    DovizCinsiSutunu(fSutunlar[2]);
    for (size_t i = 4; i < 12; ++i)
        AltToplam(fSutunlar[i], skSum, b);
    // "Fatura Listesi" (Diğer İşlemler, also a double click): the account's sales invoices of the
    // same period.
    auto* liste = new QAction(QStringLiteral("Fatura Listesi"), this);
    liste->setObjectName(QStringLiteral("Islem_FaturaListesi"));
    connect(liste, &QAction::triggered, this, [this] { FaturaListesi(); });
    addAction(liste);
    SatirAc = [this] { FaturaListesi(); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    FrameKontrol1->OnDonemDegisti = [this](QObject*) { aTarihAraligi->CalismaDoneminiGuncelle(); };
    RaporDegiskenleri = [this] {
        auto metin = [](TDateTime t) {
            return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ HESABA GÖRE SATIŞ LİSTESİ")));
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant((metin(aTarihAraligi->GetBaslangic()) + QStringLiteral("-") +
                          metin(aTarihAraligi->GetBitis()))
                             .trimmed()));
        return v;
    };
}

void TFatura_Cari_Bazli_Satislar::FrameKontrol1KomutHazirla() {
    const auto satirlar = CariRaporlari::CariBazliSatislar(Veritabani(), aTarihAraligi->GetBaslangic(),
                                                           aTarihAraligi->GetBitis());
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        const Variant d[] = {Variant(s.CariKod),     Variant(s.Unvani),       Variant(s.DovizCinsi),
                             Variant(s.Adet),        Variant(s.BrutTutar),    Variant(s.IskontoTutar),
                             Variant(s.AraToplam),   Variant(s.KdvTutar),     Variant(s.Otv),
                             Variant(s.Stopaj),      Variant(s.OzelIletisim), Variant(s.GenelToplam),
                             Variant(s.ToplamMiktar)};
        for (size_t i = 0; i < fSutunlar.size(); ++i)
            Yaz(r, fSutunlar[i], d[i]);
    }
    Grid()->EndUpdate();
}

void TFatura_Cari_Bazli_Satislar::FaturaListesi() {
    if (OdaktakiSatir() < 0) return;
    IslemListesiOrnegi(QStringLiteral("TBazIslemListe_SatisFaturalari"))
        ->Ac(Odaktaki(fSutunlar[0]).toString().trimmed(), aTarihAraligi->GetTarihAraligi());
}
