// Sample windows of the current-account wing: the card of an account with its header and general
// tab filled, and the statement of an account with its carried-forward row and running balances.
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QDate>
#include <QTabWidget>

namespace {

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

CariEkstresi::TEkstreSatiri Hareket(int Sira, int Id, TDateTime Tarih, int Tur, const char* Ad,
                                    const char* BelgeNo, int Borc, int Alacak) {
    CariEkstresi::TEkstreSatiri s;
    s.SiraNo = Sira;
    s.IslemID = Id;
    s.Tarih = Tarih;
    s.Vadesi = Tarih;
    s.IslemTurKodu = Tur;
    s.IslemTurAdi = QString::fromUtf8(Ad);
    s.BelgeNo = QString::fromUtf8(BelgeNo);
    s.Aciklama = Tur == 13 ? QStringLiteral("Satış faturası") : QStringLiteral("Nakit tahsilat");
    s.CariKod = QStringLiteral("120.01.001");
    s.Borc = Currency(Borc);
    s.Alacak = Currency(Alacak);
    return s;
}

} // namespace

KAVLOR_SAMPLE("cari-hesap-karti") {
    auto* k = new TCari_HesapKarti;
    k->setWindowTitle(QStringLiteral("ÇINAR GIDA SAN. VE TİC. LTD. ŞTİ. HESAP DETAYLARI"));
    k->Yukle(-1);
    k->aCariKodu()->SetEditValue(Variant(QStringLiteral("120.01.001")));
    const auto yaz = [k](const char* Alan, const QString& Deger) {
        if (TcxCustomEdit* e = k->Editor(QString::fromLatin1(Alan))) e->SetEditValue(Variant(Deger));
    };
    for (const auto& [alan, deger] : std::initializer_list<std::pair<const char*, Variant>>{
             {"HESAP_TIPI", Variant(0)},
             {"Pasif", Variant(QStringLiteral("F"))},
             {"EFATURA_TABI", Variant(QStringLiteral("T"))},
             {"DOVIZ_CINSI", Variant(0)},
             {"ORJINAL_DOVIZ", Variant(0)},
             {"ULKE", Variant(52)}})
        if (TcxCustomEdit* e = k->Editor(QString::fromLatin1(alan))) e->SetEditValue(deger);
    yaz("UNVANI", QStringLiteral("ÇINAR GIDA SAN. VE TİC. LTD. ŞTİ."));
    yaz("GRUP_KODU", QStringLiteral("TOPTAN"));
    yaz("VERGI_NO_TCNO", QStringLiteral("2340012345"));
    yaz("VERGI_DAIRESI", QStringLiteral("KOZYATAĞI"));
    yaz("FIRMA_YETKILISI", QStringLiteral("Işıl Öztürk"));
    yaz("MUHASEBE_YETKILISI", QStringLiteral("Şükrü Çelik"));
    yaz("ADRES1", QStringLiteral("Atatürk Mah. Gül Sok. No: 7/2"));
    yaz("ADRES_ILILCE", QStringLiteral("ATAŞEHİR / İSTANBUL"));
    yaz("IS_TELEFONU1", QStringLiteral("0216 555 12 34"));
    yaz("EPOSTA", QStringLiteral("muhasebe@cinargida.com.tr"));
    return k;
}

KAVLOR_SAMPLE("cari-hesap-ekstresi") {
    auto* e = new TCari_Hareketler;
    e->resize(1280, 640);
    e->aCariKodu()->SetEditValue(Variant(QStringLiteral("120.01.001")));
    e->aUnvan()->SetCaption(QStringLiteral("ÇINAR GIDA SAN. VE TİC. LTD. ŞTİ."));
    e->aTarihAraligi()->SetDonem(MurvaExpress::tadOzelTarih);
    e->aTarihAraligi()->SetBaslangic(Gun(2024, 1, 1));
    e->aTarihAraligi()->SetBitis(Gun(2024, 12, 31));
    CariEkstresi::TEkstre x;
    CariEkstresi::TEkstreSatiri devir;
    devir.Devir = true;
    devir.SiraNo = 1;
    devir.Tarih = Gun(2024, 1, 1);
    devir.Aciklama = CariEkstresi::DevirAciklamasi(devir.Tarih);
    devir.Alacak = Currency(200);
    x.Satirlar.push_back(devir);
    x.Satirlar.push_back(Hareket(2, 101, Gun(2024, 1, 10), 13, "SATIŞ Ft.", "ÇNR2024000001", 12500, 0));
    x.Satirlar.push_back(Hareket(3, 102, Gun(2024, 2, 5), 52, "Nakit Tahsilat", "T-0007", 0, 8000));
    x.Satirlar.push_back(Hareket(4, 103, Gun(2024, 2, 29), 13, "SATIŞ Ft.", "ÇNR2024000019", 3275, 0));
    x.Satirlar.push_back(Hareket(5, 104, Gun(2024, 3, 14), 52, "Nakit Tahsilat", "T-0011", 0, 7000));
    e->EkstreyiGoster(std::move(x));
    return e;
}

KAVLOR_SAMPLE("cari-hesap-karti-risk") {
    auto* k = new TCari_HesapKarti;
    k->setWindowTitle(QStringLiteral("YENİ CARİ HESAP"));
    k->Yukle(-1);
    if (QTabWidget* t = k->Sayfalar())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == QStringLiteral("Risk / Analiz")) t->setCurrentIndex(i);
    return k;
}
